#include "core/net/request_log.h"

#include <QReadWriteLock>

namespace vantel {

namespace {

struct SecretPrefixes {
    QReadWriteLock lock;
    QStringList prefixes;
};

SecretPrefixes& secretPrefixes()
{
    static SecretPrefixes s;
    return s;
}

}  // namespace

void addSecretPathPrefix(const QString& prefix)
{
    auto& s = secretPrefixes();
    QWriteLocker locker(&s.lock);
    if (!s.prefixes.contains(prefix))
        s.prefixes << prefix;
}

QString redactedPath(const QString& path)
{
    auto& s = secretPrefixes();
    QReadLocker locker(&s.lock);
    for (const QString& prefix : s.prefixes) {
        if (!path.startsWith(prefix))
            continue;
        qsizetype end = path.size();
        for (const QChar stop : {u'/', u'?'})
            if (const qsizetype at = path.indexOf(stop, prefix.size()); at >= 0 && at < end)
                end = at;
        if (end > prefix.size())
            return path.left(prefix.size()) + QStringLiteral("***") + path.mid(end);
    }
    return path;
}

bool isHarmlessQueryName(QStringView name) { return name == u"page" || name == u"limit"; }

namespace {

// "page=1&otp=1234" -> "page=1&otp=***"
QString maskQueryText(const QString& raw)
{
    QStringList out;
    for (const QString& pair : raw.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        const QString name = eq < 0 ? pair : pair.left(eq);
        out << (eq >= 0 && !isHarmlessQueryName(name) ? name + QStringLiteral("=***") : pair);
    }
    return out.join(u'&');
}

}  // namespace

QString redactedTarget(const QString& path, const Query& query)
{
    QString target = redactedPath(path);
    QStringList parts;
    if (const qsizetype q = target.indexOf(u'?'); q >= 0) {
        parts << maskQueryText(target.mid(q + 1));
        target.truncate(q);
    }
    for (const auto& [name, value] : query)
        parts << (value.isNull() ? name : name + u'=' + (isHarmlessQueryName(name) ? value : QStringLiteral("***")));
    parts.removeAll(QString());
    return parts.isEmpty() ? target : target + u'?' + parts.join(u'&');
}

void logRequest(const HttpRequest& request, int status, const RequestFailure* failure, qint64 ms)
{
    if (!lcNet().isDebugEnabled())
        return;
    QString outcome;
    if (failure && failure->kind != FailureKind::badResponse)
        outcome = QString::fromLatin1(failureKindName(failure->kind));
    else
        outcome = QString::number(status);
    qCDebug(lcNet).noquote() << QString::fromLatin1(request.method) << redactedTarget(request.path, request.query)
                             << "->" << outcome << QStringLiteral("(%1 ms)").arg(ms);
}

}  // namespace vantel
