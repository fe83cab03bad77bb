#pragma once

// A JSON client bound to one base address. Every call goes through the
// client's steps in order: the request steps of its interceptors, the
// transport, then either the answer steps or, on failure, the retry rule and
// the failure steps.
//
//   auto client = HttpClient::create({base});
//   HttpResponse r = co_await client->get(QStringLiteral("library/books/") + seg(id),
//                                         {{QStringLiteral("page"), QStringLiteral("1")}});
//
// A call completes with the answer or throws RequestFailure. UI thread only.

#include "core/net/http_types.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QNetworkReply;

namespace vantel {

class HttpClient;

// One step of a client's pipeline.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    // Before every attempt (retries included); may change headers and body.
    virtual void onRequest(HttpRequest& request) { Q_UNUSED(request); }
    // Every successful answer. A failure thrown here goes straight to the
    // caller: it is neither retried nor seen by the failure steps.
    virtual QCoro::Task<HttpResponse> onAnswer(HttpResponse response, HttpRequest request);
    // The failure that ends a call, after the retry rule gave up.
    virtual void onFailure(const RequestFailure& failure) { Q_UNUSED(failure); }
};

using RetryDelay = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

struct RetryPolicy {
    int maxRetries = 3;
    std::function<bool(const RequestFailure&)> shouldRetry;
    // Wait before retry number n (1-based).
    std::function<std::chrono::milliseconds(int n)> wait;
    RetryDelay delay;  // how to wait; tests record instead of sleeping
};

class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    struct Options {
        QString baseUrl;
        // Which statuses count as success; 200 to 399 unless given.
        std::function<bool(int)> isSuccess;
    };

    static std::shared_ptr<HttpClient> create(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void addInterceptor(std::shared_ptr<Interceptor> step);
    void setRetryPolicy(RetryPolicy policy);

    QCoro::Task<HttpResponse> get(QString path, Query query = {});
    QCoro::Task<HttpResponse> post(QString path, Query query = {}, Body body = {});
    QCoro::Task<HttpResponse> patch(QString path, Query query = {}, Body body = {});
    QCoro::Task<HttpResponse> del(QString path, Query query = {}, Body body = {});
    QCoro::Task<HttpResponse> send(HttpRequest request);

    // Refuses new calls. With `force`, calls in flight (and those waiting for
    // a retry) fail with the kind "cancelled".
    void close(bool force);
    bool isClosed() const { return m_closed; }
    QString baseUrl() const { return m_options.baseUrl; }

private:
    explicit HttpClient(Options options);
    QCoro::Task<HttpResponse> transport(HttpRequest attempt, HttpRequest original);

    Options m_options;
    std::unique_ptr<QNetworkAccessManager> m_nam;
    std::vector<std::shared_ptr<Interceptor>> m_steps;
    std::optional<RetryPolicy> m_retry;
    std::vector<QPointer<QNetworkReply>> m_inFlight;
    bool m_closed = false;
};

using ClientPtr = std::shared_ptr<HttpClient>;

// The full address of a relative path: joined to the base as text (a base
// without a trailing "/" keeps its last segment), the path's own "?query"
// kept, `query` appended percent-encoded.
QUrl joinUrl(const QString& base, const QString& path, const Query& query);

// Percent-encodes everything but unreserved characters, "+" included.
QString percentEncode(const QString& text);

// Whether a relative path holds a "." or ".." segment (also percent-encoded).
// The client refuses to send such a path: Qt would drop the segment.
bool hasDotSegment(const QString& path);

}  // namespace vantel
