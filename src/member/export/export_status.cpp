#include "member/export/export_status.h"

#include "core/json/json.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/toast.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

QString statusLabel(const QString& status)
{
    if (status.trimmed().isEmpty())
        return u"Pending"_s;
    const QString s = status.toLower();
    if (s.contains(u"failed") || s.contains(u"error"))
        return u"Failed"_s;
    if (s.contains(u"fetching"))
        return u"Fetching"_s;
    if (s.contains(u"processing"))
        return u"Processing"_s;
    if (s.contains(u"pending"))
        return u"Pending"_s;
    if (s.contains(u"completed"))
        return u"Completed"_s;
    QStringList pieces = status.split(u'_');
    for (QString& piece : pieces)
        if (!piece.isEmpty())
            piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    return pieces.join(u' ');
}

StatusTone statusTone(const QString& status)
{
    const QString s = status.toLower();
    if (s.contains(u"completed"))
        return StatusTone::completed;
    if (s.contains(u"processing"))
        return StatusTone::processing;
    if (s.contains(u"failed") || s.contains(u"error"))
        return StatusTone::failed;
    if (s.contains(u"fetching") || s.contains(u"pending"))
        return StatusTone::waiting;
    return StatusTone::neutral;
}

QColor statusColor(const QString& status)
{
    const ui::ColorScheme& scheme = ui::scheme();
    switch (statusTone(status)) {
    case StatusTone::completed: return ui::AppColor::success;
    case StatusTone::processing: return ui::StandardColors::blue;
    case StatusTone::failed: return scheme.error;
    case StatusTone::waiting: return ui::StandardColors::orange;
    case StatusTone::neutral: break;
    }
    return scheme.outline.isValid() ? scheme.outline : scheme.onBackground;
}

int clampedProgress(qint64 progress) { return int(std::clamp<qint64>(progress, 0, 100)); }

bool hasFailed(const QString& status, const QString& fileLink)
{
    return fileLink.isEmpty() && statusLabel(status) == u"Failed";
}

QString formatDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    return QLocale(QLocale::English).toString(value.toLocalTime(), u"dd MMM yyyy, hh:mm AP"_s);
}

QString dashFallback(const QString& text) { return text.trimmed().isEmpty() ? u"--"_s : text; }

QString valueText(const boost::json::value& value)
{
    if (value.is_null())
        return {};
    if (const auto* s = value.if_string())
        return json::toQString(*s);
    if (value.is_bool())
        return value.get_bool() ? u"true"_s : u"false"_s;
    if (value.is_int64())
        return QString::number(value.get_int64());
    if (value.is_uint64())
        return QString::number(value.get_uint64());
    if (value.is_double())
        return QString::number(value.get_double(), 'g', 15);
    return QString::fromStdString(boost::json::serialize(value));
}

}  // namespace vantel::export_view
