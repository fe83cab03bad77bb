#pragma once

// A stand-in for the remote REST service, served on 127.0.0.1 for the service
// tests and for running the program locally. Answers are scripted per method and
// path; every request is recorded as the service saw it; an answer can be
// delayed or broken on purpose (dropped connection, reset in the middle of the
// body, body shorter than its Content-Length).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "core/json/json.h"

class QTcpServer;
class QTcpSocket;

namespace vantel::test {

struct FormPart {
    QString name;
    QString filename;  // empty for plain fields
    QByteArray contentType;
    QByteArray content;
};

struct RecordedRequest {
    QByteArray method;
    int connection = 0;  // which TCP connection carried it, counted from 1
    QByteArray target;  // request target exactly as sent: "/api/v1/x?a=1"
    // Percent-decoded path without the leading "/" and without the query, the
    // same form as the patterns given to on(): "api/v1/library/books/42".
    QString path;
    QByteArray rawQuery;  // as sent, without "?"
    // Decoded like a form-reading web service would: "%2B" is "+", a bare "+"
    // is a space. So a client that forgets to encode "+" shows up here.
    QList<QPair<QString, QString>> query;
    QMap<QByteArray, QByteArray> headers;  // names lower-cased; repeats joined by ", "
    QByteArray rawBody;
    vantel::json::bj::value body;  // parsed when the body is JSON text, else null
    bool multipart = false;
    QList<FormPart> parts;  // multipart/form-data parts in order

    // First query value of that name, null QString when absent.
    QString queryValue(const QString& name) const;
    // First part of that name, nullptr when absent.
    const FormPart* part(const QString& name) const;
};

struct Reply {
    enum Fault {
        None,
        // Close the connection without answering. Qt's HTTP stack then sends the
        // request once more on a new connection, so one client request arrives
        // twice; when the second is dropped too the client fails.
        Drop,
        ResetMidBody,  // send the head and half of the body, then reset the connection
        ShortBody,     // announce the full Content-Length, send half the body, then close
    };

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    // Extra answer headers; one named like an automatic header replaces it.
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    Fault fault = None;

    static Reply json(int status, const vantel::json::bj::value& body);
    static Reply redirect(const QString& location, int status = 302);
    static Reply fail(Fault fault);
};

using Handler = std::function<Reply(const RecordedRequest&)>;

class StandInService : public QObject {
    Q_OBJECT
public:
    explicit StandInService(QObject* parent = nullptr);
    ~StandInService() override;

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QUrl baseUrl() const;                       // http://127.0.0.1:PORT
    QString base(const QString& version) const;  // base("v1") -> http://127.0.0.1:PORT/api/v1/
    QString fileBase() const;                   // http://127.0.0.1:PORT/files/

    // Routes match the method exactly and the decoded path against a pattern in
    // which '*' stands for any run of characters ("/" included); a leading "/"
    // in the pattern is ignored. The route registered last wins, so a test can
    // replace an answer. Unmatched requests get 404 {"message":"no route"}.
    void on(const QByteArray& method, const QString& pathPattern, const Reply& reply);
    void on(const QByteArray& method, const QString& pathPattern, Handler handler);
    // Answers in order; the last one repeats.
    void queue(const QByteArray& method, const QString& pathPattern, QList<Reply> replies);
    void clearRoutes();

    QList<RecordedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    int count(const QByteArray& method, const QString& pathPattern) const;
    // Runs the event loop until n requests are recorded in all.
    bool waitForRequests(int n, int timeoutMs = 5000);

    // Reads DIR/routes.json (see tests/support/fixtures/routes.json): a list of
    // {"method", "path", "status", "file" | "body", "contentType", "when",
    // "whenQuery"} ("whenQuery": query values the request must carry);
    // "file" is read relative to DIR; "when", an object, limits the entry to
    // requests whose JSON body holds each of its members with that value
    // (other requests fall through to the next matching entry). Adds the
    // routes; false with a message on error.
    bool loadFixtures(const QString& dir, QString* error = nullptr);

Q_SIGNALS:
    void requestReceived();

private:
    struct Route {
        QByteArray method;
        QString pattern;
        Handler handler;
        std::function<bool(const RecordedRequest&)> when;  // empty: every request
    };
    struct Connection;

    void accept();
    void readFrom(const std::shared_ptr<Connection>& c);
    void answer(const std::shared_ptr<Connection>& c, const RecordedRequest& request, bool closeAfter);
    void send(const std::shared_ptr<Connection>& c, const Reply& reply, bool closeAfter);
    Reply route(const RecordedRequest& request);

    QTcpServer* m_server = nullptr;
    QList<Route> m_routes;
    QList<RecordedRequest> m_requests;
    int m_connections = 0;
};

}  // namespace vantel::test
