#include "core/l10n/localization.h"

#include "core/json/json.h"
#include "core/storage/local_storage_service.h"

#include <QFile>
#include <QLocale>

#include <map>

namespace vantel {

namespace {

struct State {
    QString locale = QStringLiteral("en");
    std::map<QString, std::map<QString, QString>> tables;
};

State& l10nState()
{
    static State s;
    return s;
}

const std::map<QString, QString>& table(const QString& code)
{
    auto& s = l10nState();
    auto it = s.tables.find(code);
    if (it != s.tables.end())
        return it->second;
    std::map<QString, QString> t;
    QFile f(QStringLiteral(":/assets/localization/%1.json").arg(code));
    if (f.open(QIODevice::ReadOnly)) {
        boost::json::value v;
        if (json::tryParse(json::view(f.readAll()), v) && v.is_object())
            for (const auto& e : v.as_object())
                if (e.value().is_string())
                    t.emplace(json::toQString(e.key()), json::toQString(e.value().as_string()));
    }
    return s.tables.emplace(code, std::move(t)).first->second;
}

}  // namespace

QStringList Localization::supportedLocales() { return {QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("mr")}; }

QCoro::Task<> Localization::init()
{
    co_await LocalStorageService::init();
    QString saved = LocalStorageService::stringGet(QStringLiteral("locale"));
    // Stored as a language code, optionally with a country ("en_IN").
    saved = saved.section(u'_', 0, 0).section(u'-', 0, 0);
    if (!supportedLocales().contains(saved)) {
        const QString system = QLocale::system().name().section(u'_', 0, 0);
        saved = supportedLocales().contains(system) ? system : QStringLiteral("en");
    }
    l10nState().locale = saved;
    table(saved);
    table(QStringLiteral("en"));
}

QString Localization::locale() { return l10nState().locale; }

void Localization::setLocale(const QString& code)
{
    if (!supportedLocales().contains(code))
        return;
    l10nState().locale = code;
    LocalStorageService::stringSet(QStringLiteral("locale"), code);
}

QString Localization::text(const QString& key)
{
    const auto& t = table(l10nState().locale);
    if (auto it = t.find(key); it != t.end())
        return it->second;
    const auto& en = table(QStringLiteral("en"));
    if (auto it = en.find(key); it != en.end())
        return it->second;
    return key;
}

QStringList Localization::keys(const QString& locale)
{
    QStringList out;
    for (const auto& [k, v] : table(locale))
        out << k;
    return out;
}

}  // namespace vantel
