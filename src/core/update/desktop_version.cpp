#include "core/update/desktop_version.h"

#include <QRegularExpression>

namespace vantel {

std::optional<DesktopVersion> DesktopVersion::tryParse(const QString& text)
{
    const QString raw = text.trimmed();
    if (raw.isEmpty())
        return std::nullopt;
    QString t = raw;
    if (t.startsWith(u'v') || t.startsWith(u'V'))
        t.remove(0, 1);
    if (const qsizetype bang = t.indexOf(u'!'); bang >= 0)
        t.remove(0, bang + 1);
    static const QRegularExpression numbers(QStringLiteral("^(\\d+(?:\\.\\d+)*)"));
    const auto m = numbers.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    DesktopVersion v;
    for (const QString& piece : m.captured(1).split(u'.')) {
        bool ok = false;
        const qint64 n = piece.toLongLong(&ok);
        v.m_parts.append(ok ? n : 0);  // a piece too long to read counts as 0
    }
    const QString rest = t.mid(m.capturedLength(1)).trimmed();
    static const QRegularExpression post(QStringLiteral("^\\.?post\\d*$"), QRegularExpression::CaseInsensitiveOption);
    v.m_preRelease = !rest.isEmpty() && !post.match(rest).hasMatch();
    v.m_raw = raw;
    return v;
}

int DesktopVersion::compareTo(const DesktopVersion& other) const
{
    const qsizetype n = std::max(m_parts.size(), other.m_parts.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 a = m_parts.value(i, 0);
        const qint64 b = other.m_parts.value(i, 0);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (m_preRelease == other.m_preRelease)
        return 0;
    return m_preRelease ? -1 : 1;
}

bool DesktopVersion::isNewer(const QString& candidate, const QString& current)
{
    const auto c = tryParse(candidate);
    const auto r = tryParse(current);
    if (!c || !r || c->isPreRelease())
        return false;
    return *c > *r;
}

}  // namespace vantel
