#include "forms/preview/preview_text_cache.h"

#include "core/app/restart.h"

#include <QHash>

#include <boost/json.hpp>

namespace vantel {

namespace {
QHash<QString, QString>& displayTexts()
{
    static QHash<QString, QString> map;
    return map;
}
QHash<QString, bool>& linkFlags()
{
    static QHash<QString, bool> map;
    return map;
}

QString elementText(const boost::json::value& v)
{
    if (const auto* s = v.if_string())
        return QString::fromUtf8(s->data(), qsizetype(s->size()));
    return QString::fromStdString(boost::json::serialize(v));
}

QString convert(const QString& text)
{
    boost::system::error_code ec;
    const QByteArray utf8 = text.toUtf8();
    const boost::json::value v = boost::json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), ec);
    if (ec || !v.is_array())
        return text;
    QStringList parts;
    for (const auto& e : v.get_array())
        parts << elementText(e);
    return parts.join(QStringLiteral(", "));
}

// Old answers must not show up under the next identity.
[[maybe_unused]] const bool previewTeardown = [] {
    SessionTeardown::addStep([]() -> QCoro::Task<> {
        PreviewTextCache::clear();
        co_return;
    });
    return true;
}();
}  // namespace

const QRegularExpression& previewUrlRegex()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^((http|https):\/\/)?([A-Za-z0-9-]+\.)+[A-Za-z]{2,}(\/[\w.-]*)*(\?[a-zA-Z0-9-._%=&]*)?$)"));
    return re;
}

QString PreviewTextCache::displayValue(const QString& text)
{
    auto& map = displayTexts();
    if (auto it = map.constFind(text); it != map.constEnd())
        return *it;
    const QString shown = convert(text);
    map.insert(text, shown);
    return shown;
}

bool PreviewTextCache::isUrl(const QString& text)
{
    auto& map = linkFlags();
    if (auto it = map.constFind(text); it != map.constEnd())
        return *it;
    const bool link = previewUrlRegex().match(text).hasMatch();
    map.insert(text, link);
    return link;
}

void PreviewTextCache::clear()
{
    displayTexts().clear();
    linkFlags().clear();
}

int PreviewTextCache::displayEntries() { return int(displayTexts().size()); }
int PreviewTextCache::linkEntries() { return int(linkFlags().size()); }

}  // namespace vantel
