#include "support/standin/standin_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <sys/socket.h>

#include "support/standin/http_parsing.h"

// Why a small HTTP/1.1 server on QTcpServer rather than QHttpServer 6.4: the
// faults the client must survive (a reset in the middle of the body, a body
// shorter than its Content-Length, a connection closed without any answer) and
// delayed answers need the socket itself, and the request target must be
// recorded byte for byte to check the client's percent-encoding. QHttpServer 6.4
// hands its handler a request already turned into a QUrl and expects the answer
// before the handler returns (its handler signature changed again in 6.5). The
// subset needed here is small: a request line, headers, a Content-Length body,
// keep-alive; no chunked bodies, no pipelining beyond answering in order.

namespace vantel::test {

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 256 * 1024 * 1024;
constexpr int kResetAfterMs = 50;  // lets the client read the partial body first

QString normalisedPattern(const QString& pattern)
{
    return pattern.startsWith(u'/') ? pattern.mid(1) : pattern;
}

bool hasBody(int status)
{
    return !(status < 200 || status == 204 || status == 304);
}

// A close with a zero linger time sends a TCP reset instead of a normal end.
void resetConnection(QTcpSocket* socket)
{
    const qintptr fd = socket->socketDescriptor();
    if (fd >= 0) {
        linger l{1, 0};
        ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }
    socket->abort();
}

}  // namespace

QString RecordedRequest::queryValue(const QString& name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return value.isNull() ? QString("") : value;
    return {};
}

const FormPart* RecordedRequest::part(const QString& name) const
{
    for (const FormPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

Reply Reply::json(int status, const vantel::json::bj::value& body)
{
    Reply r;
    r.status = status;
    r.body = vantel::json::toBytes(body);
    return r;
}

Reply Reply::redirect(const QString& location, int status)
{
    Reply r;
    r.status = status;
    r.contentType.clear();
    r.headers.append({"Location", location.toUtf8()});
    return r;
}

Reply Reply::fail(Fault fault)
{
    Reply r;
    r.fault = fault;
    r.body = R"({"message":"this answer is broken on purpose"})";
    return r;
}

struct StandInService::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
    int serial = 0;
    bool busy = false;  // an answer is pending; later requests wait in the buffer
};

StandInService::StandInService(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &StandInService::accept);
}

StandInService::~StandInService() = default;

bool StandInService::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 StandInService::port() const { return m_server->serverPort(); }

QUrl StandInService::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

QString StandInService::base(const QString& version) const
{
    return baseUrl().toString() + QStringLiteral("/api/") + version + u'/';
}

QString StandInService::fileBase() const { return baseUrl().toString() + QStringLiteral("/files/"); }

void StandInService::on(const QByteArray& method, const QString& pathPattern, const Reply& reply)
{
    on(method, pathPattern, [reply](const RecordedRequest&) { return reply; });
}

void StandInService::on(const QByteArray& method, const QString& pathPattern, Handler handler)
{
    m_routes.append({method, normalisedPattern(pathPattern), std::move(handler), {}});
}

void StandInService::queue(const QByteArray& method, const QString& pathPattern, QList<Reply> replies)
{
    if (replies.isEmpty())
        return;
    auto remaining = std::make_shared<QList<Reply>>(std::move(replies));
    on(method, pathPattern, [remaining](const RecordedRequest&) {
        return remaining->size() > 1 ? remaining->takeFirst() : remaining->first();
    });
}

void StandInService::clearRoutes() { m_routes.clear(); }

int StandInService::count(const QByteArray& method, const QString& pathPattern) const
{
    const QString pattern = normalisedPattern(pathPattern);
    int n = 0;
    for (const RecordedRequest& r : m_requests)
        if (r.method == method && http::globMatch(pattern, r.path))
            ++n;
    return n;
}

bool StandInService::waitForRequests(int n, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= n; }, timeoutMs);
}

void StandInService::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        auto c = std::make_shared<Connection>();
        c->socket = socket;
        c->serial = ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { readFrom(c); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void StandInService::readFrom(const std::shared_ptr<Connection>& c)
{
    QTcpSocket* socket = c->socket;
    if (!socket)
        return;
    c->buffer += socket->readAll();

    while (!c->busy && socket->state() == QAbstractSocket::ConnectedState) {
        const qsizetype headEnd = c->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (c->buffer.size() > kMaxHead)
                send(c, Reply::json(431, {{"message", "request head too large"}}), true);
            return;
        }
        http::RequestHead head;
        if (!http::parseHead(c->buffer.left(headEnd), head)) {
            send(c, Reply::json(400, {{"message", "malformed request"}}), true);
            return;
        }
        if (head.headers.contains("transfer-encoding")) {
            send(c, Reply::json(501, {{"message", "chunked bodies are not read here"}}), true);
            return;
        }
        bool lengthOk = true;
        const qsizetype length = head.headers.contains("content-length")
            ? head.headers.value("content-length").toLongLong(&lengthOk)
            : 0;
        if (!lengthOk || length < 0 || length > kMaxBody) {
            send(c, Reply::json(413, {{"message", "bad content length"}}), true);
            return;
        }
        const qsizetype bodyStart = headEnd + 4;
        if (c->buffer.size() < bodyStart + length)
            return;  // wait for the rest of the body

        RecordedRequest r;
        r.method = head.method;
        r.connection = c->serial;
        r.target = head.target;
        const qsizetype q = head.target.indexOf('?');
        const QByteArray rawPath = q < 0 ? head.target : head.target.left(q);
        r.rawQuery = q < 0 ? QByteArray() : head.target.mid(q + 1);
        r.path = normalisedPattern(http::decode(rawPath, false));
        r.query = http::parseQuery(r.rawQuery);
        r.headers = head.headers;
        r.rawBody = c->buffer.mid(bodyStart, length);
        c->buffer.remove(0, bodyStart + length);

        const QByteArray contentType = r.headers.value("content-type");
        if (contentType.toLower().startsWith("multipart/form-data")) {
            r.multipart = true;
            http::parseMultipart(contentType, r.rawBody, r.parts);
        } else if (!r.rawBody.isEmpty()) {
            vantel::json::tryParse(vantel::json::view(r.rawBody), r.body);
        }

        const QByteArray connection = r.headers.value("connection").toLower();
        const bool closeAfter = connection.contains("close")
            || (head.version == "HTTP/1.0" && !connection.contains("keep-alive"));

        m_requests.append(r);
        Q_EMIT requestReceived();
        answer(c, r, closeAfter);
    }
}

Reply StandInService::route(const RecordedRequest& request)
{
    for (auto it = m_routes.crbegin(); it != m_routes.crend(); ++it) {
        if (it->method != request.method || !http::globMatch(it->pattern, request.path))
            continue;
        if (it->when && !it->when(request))
            continue;
        const Handler handler = it->handler;  // the handler may change the routes
        try {
            return handler(request);
        } catch (const std::exception& e) {
            return Reply::json(500, {{"message", e.what()}});
        }
    }
    return Reply::json(404, {{"message", "no route"}});
}

void StandInService::answer(const std::shared_ptr<Connection>& c, const RecordedRequest& request, bool closeAfter)
{
    const Reply reply = route(request);
    if (reply.delayMs <= 0) {
        send(c, reply, closeAfter);
        return;
    }
    c->busy = true;
    QTimer::singleShot(reply.delayMs, c->socket.data(), [this, c, reply, closeAfter] {
        c->busy = false;
        send(c, reply, closeAfter);
        if (!closeAfter && reply.fault == Reply::None)
            readFrom(c);  // requests that arrived meanwhile
    });
}

void StandInService::send(const std::shared_ptr<Connection>& c, const Reply& reply, bool closeAfter)
{
    QTcpSocket* socket = c->socket;
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;

    if (reply.fault == Reply::Drop) {
        c->busy = true;  // nothing more is read from this connection
        socket->disconnectFromHost();
        return;
    }

    const bool withBody = hasBody(reply.status);
    const QByteArray body = withBody ? reply.body : QByteArray();
    // A short body announces at least one byte, so that it falls short even
    // when the scripted body is empty.
    const qsizetype announced = reply.fault == Reply::ShortBody ? qMax<qsizetype>(body.size(), 1) : body.size();
    QList<QPair<QByteArray, QByteArray>> headers;
    if (withBody && !reply.contentType.isEmpty())
        headers.append({"Content-Type", reply.contentType});
    if (withBody)
        headers.append({"Content-Length", QByteArray::number(announced)});
    headers.append({"Connection", QByteArray(closeAfter ? "close" : "keep-alive")});
    for (const auto& extra : reply.headers) {
        headers.removeIf([&](const auto& h) { return h.first.compare(extra.first, Qt::CaseInsensitive) == 0; });
        headers.append(extra);
    }

    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + http::reasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";

    switch (reply.fault) {
    case Reply::None:
        socket->write(out + body);
        if (closeAfter)
            socket->disconnectFromHost();
        return;
    case Reply::ShortBody:
        c->busy = true;
        socket->write(out + body.left(body.size() / 2));
        socket->disconnectFromHost();  // writes what is buffered, then ends normally
        return;
    case Reply::ResetMidBody: {
        c->busy = true;
        socket->write(out + body.left(body.size() / 2));
        socket->flush();
        QPointer<QTcpSocket> guarded = socket;
        QTimer::singleShot(kResetAfterMs, socket, [guarded] {
            if (guarded)
                resetConnection(guarded);
        });
        return;
    }
    case Reply::Drop:
        return;
    }
}

bool StandInService::loadFixtures(const QString& dir, QString* error)
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };

    const QDir root(dir);
    QFile file(root.filePath(QStringLiteral("routes.json")));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
    vantel::json::bj::value doc;
    std::string parseError;
    if (!vantel::json::tryParse(vantel::json::view(file.readAll()), doc, &parseError))
        return fail(QStringLiteral("%1: %2").arg(file.fileName(), QString::fromStdString(parseError)));
    const auto* entries = doc.if_array();
    if (!entries)
        return fail(QStringLiteral("%1: expected a list of routes").arg(file.fileName()));

    QList<Route> loaded;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& entry = (*entries)[i];
        const QString where = QStringLiteral("%1, route %2").arg(file.fileName()).arg(i);
        const QString method = vantel::json::stringOf(entry, "method");
        const QString path = vantel::json::stringOf(entry, "path");
        if (method.isEmpty() || path.isEmpty())
            return fail(where + QStringLiteral(": \"method\" and \"path\" are required"));

        Reply reply;
        if (const auto* obj = entry.if_object()) {
            if (const auto* status = obj->if_contains("status")) {
                if (!status->is_int64())
                    return fail(where + QStringLiteral(": \"status\" must be an integer"));
                reply.status = int(status->as_int64());
            }
            if (const auto* body = obj->if_contains("body"))
                reply.body = vantel::json::toBytes(*body);
        }
        const QString bodyFile = vantel::json::stringOf(entry, "file");
        if (!bodyFile.isEmpty()) {
            QFile f(root.filePath(bodyFile));
            if (!f.open(QIODevice::ReadOnly))
                return fail(where + QStringLiteral(": cannot read %1").arg(f.fileName()));
            reply.body = f.readAll();
            const QString suffix = QFileInfo(bodyFile).suffix().toLower();
            if (suffix != u"json")
                reply.contentType = suffix == u"png"                     ? "image/png"
                    : (suffix == u"jpg" || suffix == u"jpeg")           ? "image/jpeg"
                    : suffix == u"pdf"                                  ? "application/pdf"
                    : suffix == u"txt"                                  ? "text/plain; charset=utf-8"
                                                                        : "application/octet-stream";
        }
        const QString contentType = vantel::json::stringOf(entry, "contentType");
        if (!contentType.isEmpty())
            reply.contentType = contentType.toUtf8();

        std::function<bool(const RecordedRequest&)> when;
        if (const auto* obj = entry.if_object(); obj && obj->contains("when")) {
            const auto* members = obj->at("when").if_object();
            if (!members)
                return fail(where + QStringLiteral(": \"when\" must be an object"));
            when = [members = *members](const RecordedRequest& request) {
                const auto* body = request.body.if_object();
                if (!body)
                    return false;
                for (const auto& m : members) {
                    const auto* v = body->if_contains(m.key());
                    if (!v || *v != m.value())
                        return false;
                }
                return true;
            };
        }
        // "whenQuery": the entry answers only requests whose query holds each
        // of its members with that text value.
        if (const auto* obj = entry.if_object(); obj && obj->contains("whenQuery")) {
            const auto* members = obj->at("whenQuery").if_object();
            if (!members)
                return fail(where + QStringLiteral(": \"whenQuery\" must be an object"));
            QList<QPair<QString, QString>> wanted;
            for (const auto& m : *members) {
                if (!m.value().is_string())
                    return fail(where + QStringLiteral(": \"whenQuery\" values must be texts"));
                wanted.append({QString::fromUtf8(m.key().data(), qsizetype(m.key().size())),
                               QString::fromUtf8(m.value().get_string().data(), qsizetype(m.value().get_string().size()))});
            }
            when = [bodyWhen = std::move(when), wanted](const RecordedRequest& request) {
                if (bodyWhen && !bodyWhen(request))
                    return false;
                for (const auto& w : wanted)
                    if (!request.query.contains(w))
                        return false;
                return true;
            };
        }
        loaded.append(Route{method.toUtf8(), normalisedPattern(path),
                            [reply](const RecordedRequest&) { return reply; }, std::move(when)});
    }
    // Earlier entries win, as a reader of the file expects; routes added later win.
    for (auto it = loaded.crbegin(); it != loaded.crend(); ++it)
        m_routes.append(*it);
    return true;
}

}  // namespace vantel::test
