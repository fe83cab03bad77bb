#include "core/net/http_client.h"

#include "core/net/request_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroNetworkReply>

namespace vantel {

namespace {

constexpr const char* kCancelledProperty = "vantelCancelled";

// Answers at least this long are parsed on a pool thread: Boost.JSON reads
// about 5 ms per MiB here, so shorter answers never hold the UI loop for long
// and are not worth the hand-over.
constexpr qsizetype kOffThreadParseBytes = 1024 * 1024;

// Qt refuses gzip answers that inflate beyond 10 MiB with a high ratio; list
// answers of the service can be larger than that.
constexpr qint64 kDecompressionCheckThreshold = 256LL * 1024 * 1024;

bool defaultSuccess(int status) { return status >= 200 && status < 400; }

struct Parsed {
    bool ok = true;
    boost::json::value value;
    std::string error;
    std::any decoded;
    std::exception_ptr decodeError;
};

Parsed parseBody(const QByteArray& raw, const AnswerDecoder& decode)
{
    Parsed p;
    if (!decode) {
        p.ok = json::tryParse(json::view(raw), p.value, &p.error);
        return p;
    }
    // The answer lives only while the decoder reads it: a private arena
    // without shared ownership spares a reference count on every node.
    boost::json::monotonic_resource arena;
    boost::json::value answer;
    p.ok = json::tryParse(json::view(raw), answer, &p.error, boost::json::storage_ptr(&arena));
    if (!p.ok)
        return p;
    if (const auto* object = answer.if_object(); object && object->contains("encrypt")) {
        // The answer step decrypts it; it must outlive the arena.
        p.value = boost::json::value(answer, boost::json::storage_ptr());
        return p;
    }
    try {
        p.decoded = decode(answer);
    } catch (...) {
        p.decodeError = std::current_exception();
    }
    return p;
}

QCoro::Task<Parsed> parseAnswer(QByteArray raw, AnswerDecoder decode)
{
    if (raw.size() < kOffThreadParseBytes)
        co_return parseBody(raw, decode);
    // A named future: awaiting a temporary one corrupts memory with GCC 12.
    QFuture<Parsed> parsing = QtConcurrent::run([raw, decode] { return parseBody(raw, decode); });
    co_await parsing;
    co_return parsing.takeResult();
}

bool isJsonContentType(const QByteArray& contentType)
{
    const QByteArray t = contentType.toLower();
    return t.contains("json");
}

boost::json::value asText(const QByteArray& raw)
{
    if (raw.isEmpty())
        return nullptr;
    return boost::json::string(raw.constData(), size_t(raw.size()));
}

// Qt's error codes 1-199 are transport failures. The others are derived from
// the status (400 becomes a "protocol" error), which is judged on its own
// when there is one.
bool isTransportError(QNetworkReply::NetworkError e, bool hasStatus)
{
    const int code = int(e);
    return (code >= 1 && code < 200) || (!hasStatus && code >= 200);
}

struct DeleteLater {
    void operator()(QObject* o) const
    {
        if (o)
            o->deleteLater();
    }
};

QHttpMultiPart* buildMultipart(const MultipartBody& body, QString* error)
{
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Quotes and line breaks would end the header value early.
    auto quoted = [](QString s) {
        s.remove(u'\r');
        s.remove(u'\n');
        s.replace(u'"', QStringLiteral("%22"));
        return u'"' + s + u'"';
    };
    for (const MultipartPart& p : body.parts) {
        QHttpPart part;
        QString disposition = QStringLiteral("form-data; name=") + quoted(p.name);
        if (!p.fileName.isEmpty())
            disposition += QStringLiteral("; filename=") + quoted(p.fileName);
        part.setRawHeader("Content-Disposition", disposition.toUtf8());
        if (!p.contentType.isEmpty())
            part.setRawHeader("Content-Type", p.contentType.toUtf8());
        if (!p.filePath.isEmpty()) {
            auto* file = new QFile(p.filePath, multipart);
            if (!file->open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("Cannot read the file to upload: ") + file->errorString();
                delete multipart;
                return nullptr;
            }
            part.setBodyDevice(file);
        } else {
            part.setBody(p.bytes);
        }
        multipart->append(part);
    }
    return multipart;
}

}  // namespace

QCoro::Task<HttpResponse> Interceptor::onAnswer(HttpResponse response, HttpRequest)
{
    co_return response;
}

QString percentEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QUrl joinUrl(const QString& base, const QString& path, const Query& query)
{
    QString relative = path;
    QStringList queryParts;
    if (const qsizetype q = relative.indexOf(u'?'); q >= 0) {
        queryParts << relative.mid(q + 1);
        relative.truncate(q);
    }
    QString full = base;
    if (full.endsWith(u'/') && relative.startsWith(u'/'))
        relative.remove(0, 1);
    else if (!full.endsWith(u'/') && !relative.isEmpty() && !relative.startsWith(u'/'))
        full += u'/';
    full += relative;
    for (const auto& [name, value] : query)
        queryParts << (value.isNull() ? percentEncode(name) : percentEncode(name) + u'=' + percentEncode(value));
    queryParts.removeAll(QString());

    QUrl url(full, QUrl::TolerantMode);
    if (!queryParts.isEmpty())
        url.setQuery(queryParts.join(u'&'), QUrl::TolerantMode);
    return url;
}

std::shared_ptr<HttpClient> HttpClient::create(Options options)
{
    return std::shared_ptr<HttpClient>(new HttpClient(std::move(options)));
}

HttpClient::HttpClient(Options options) : m_options(std::move(options)), m_nam(std::make_unique<QNetworkAccessManager>())
{
    if (!m_options.isSuccess)
        m_options.isSuccess = defaultSuccess;
    // A redirect to another origin must not receive the bearer token; Qt's
    // default policy would re-send it there.
    m_nam->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> step) { m_steps.push_back(std::move(step)); }

void HttpClient::setRetryPolicy(RetryPolicy policy) { m_retry = std::move(policy); }

QCoro::Task<HttpResponse> HttpClient::get(QString path, Query query)
{
    return send({"GET", std::move(path), std::move(query), {}, {}, 0});
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, Query query, Body body)
{
    return send({"POST", std::move(path), std::move(query), std::move(body), {}, 0});
}

QCoro::Task<HttpResponse> HttpClient::patch(QString path, Query query, Body body)
{
    return send({"PATCH", std::move(path), std::move(query), std::move(body), {}, 0});
}

QCoro::Task<HttpResponse> HttpClient::del(QString path, Query query, Body body)
{
    return send({"DELETE", std::move(path), std::move(query), std::move(body), {}, 0});
}

void HttpClient::close(bool force)
{
    m_closed = true;
    if (!force)
        return;
    // The abort is posted rather than done here: it completes the callers'
    // coroutines, and close() runs while the provider container is being torn
    // down. The flag makes an answer that lands meanwhile count as cancelled.
    for (const QPointer<QNetworkReply>& reply : m_inFlight) {
        if (!reply || reply->isFinished())
            continue;
        reply->setProperty(kCancelledProperty, true);
        QTimer::singleShot(0, reply.data(), [r = reply] {
            if (r && !r->isFinished())
                r->abort();
        });
    }
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    auto self = shared_from_this();  // calls in flight keep the client alive
    request.retries = 0;
    const HttpRequest original = request;
    const auto steps = m_steps;
    for (int n = 0;; ++n) {
        std::optional<RequestFailure> failure;
        HttpResponse response;
        try {
            if (m_closed)
                throw RequestFailure(FailureKind::cancelled, original, std::nullopt, nullptr,
                                     QString::fromLatin1("The client is closed"));
            HttpRequest attempt = original;
            attempt.retries = n;
            for (const auto& step : steps)
                step->onRequest(attempt);
            response = co_await transport(std::move(attempt), original);
        } catch (const RequestFailure& f) {
            failure = f;
        } catch (const std::exception& e) {
            failure = RequestFailure(FailureKind::unknown, original, std::nullopt, std::current_exception(),
                                     QString::fromUtf8(e.what()));
        }

        if (!failure) {
            for (const auto& step : steps)
                response = co_await step->onAnswer(std::move(response), original);
            co_return response;
        }

        if (m_retry && n + 1 <= m_retry->maxRetries && m_retry->shouldRetry && m_retry->shouldRetry(*failure)) {
            const auto wait = m_retry->wait ? m_retry->wait(n + 1) : std::chrono::milliseconds(0);
            if (m_retry->delay)
                co_await m_retry->delay(wait);
            continue;
        }
        for (const auto& step : steps)
            step->onFailure(*failure);
        throw *failure;
    }
}

QCoro::Task<HttpResponse> HttpClient::transport(HttpRequest attempt, HttpRequest original)
{
    QNetworkRequest req(joinUrl(m_options.baseUrl, attempt.path, attempt.query));
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    req.setDecompressedSafetyCheckThreshold(kDecompressionCheckThreshold);
    for (const auto& [name, value] : attempt.headers)
        req.setRawHeader(name, value);

    QByteArray data;
    bool hasData = false;
    QHttpMultiPart* multipart = nullptr;
    if (const auto* body = attempt.json(); body && !body->is_null()) {
        data = json::toBytes(*body);
        hasData = true;
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    } else if (const auto* form = std::get_if<MultipartBody>(&attempt.body)) {
        QString error;
        multipart = buildMultipart(*form, &error);
        if (!multipart)
            throw RequestFailure(FailureKind::unknown, original, std::nullopt,
                                 std::make_exception_ptr(std::runtime_error(error.toStdString())), error);
    }

    QNetworkReply* raw = nullptr;
    const QByteArray& method = attempt.method;
    if (multipart) {
        raw = method == "POST" ? m_nam->post(req, multipart) : m_nam->sendCustomRequest(req, method, multipart);
        multipart->setParent(raw);
    } else if (method == "GET" && !hasData) {
        raw = m_nam->get(req);
    } else if (method == "POST") {
        raw = m_nam->post(req, data);
    } else {
        // PATCH and DELETE with a JSON body: deleteResource() would drop it.
        raw = m_nam->sendCustomRequest(req, method, data);
    }
    std::unique_ptr<QNetworkReply, DeleteLater> reply(raw);

    auto sslFailed = std::make_shared<bool>(false);
    QObject::connect(raw, &QNetworkReply::sslErrors, raw, [sslFailed](const QList<QSslError>&) { *sslFailed = true; });
    std::erase_if(m_inFlight, [](const QPointer<QNetworkReply>& r) { return !r || r->isFinished(); });
    m_inFlight.emplace_back(raw);
    if (m_closed)
        raw->setProperty(kCancelledProperty, true);

    QElapsedTimer clock;
    clock.start();
    co_await qCoro(raw).waitForFinished();

    const QVariant statusAttribute = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QNetworkReply::NetworkError error = raw->error();
    const bool cancelled = raw->property(kCancelledProperty).toBool();
    const QByteArray rawBody = cancelled ? QByteArray() : raw->readAll();

    auto fail = [&](FailureKind kind, std::optional<HttpResponse> response, std::exception_ptr cause,
                    std::optional<QString> message) {
        RequestFailure f(kind, original, std::move(response), std::move(cause), std::move(message));
        logRequest(original, status, &f, clock.elapsed());
        return f;
    };
    // Qt's error texts may quote the address; its query can hold secrets.
    const QString errorText = [&] {
        QString t = raw->errorString();
        const QUrl url = raw->request().url();
        const auto bare = QUrl::RemoveQuery | QUrl::RemoveUserInfo;
        t.replace(url.toString(), url.toString(bare));
        t.replace(url.toDisplayString(), url.toDisplayString(bare));
        t.replace(QString::fromUtf8(url.toEncoded()), QString::fromUtf8(url.toEncoded(bare)));
        return t;
    }();
    auto transportCause = [&] { return std::make_exception_ptr(std::runtime_error(errorText.toStdString())); };

    if (cancelled)
        throw fail(FailureKind::cancelled, std::nullopt, nullptr, QString::fromLatin1("The request was cancelled"));

    if (error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError) {
        // The answer is a redirect this client refuses to follow.
        throw fail(FailureKind::badResponse, HttpResponse{status, asText(rawBody)}, transportCause(), errorText);
    }
    if (isTransportError(error, statusAttribute.isValid())) {
        FailureKind kind = FailureKind::connectionError;
        if (error == QNetworkReply::TimeoutError)
            kind = FailureKind::connectionTimeout;
        else if (error == QNetworkReply::OperationCanceledError)
            kind = FailureKind::receiveTimeout;  // no abort of ours: a transfer time-out
        else if (error == QNetworkReply::SslHandshakeFailedError && *sslFailed)
            kind = FailureKind::badCertificate;
        else if (int(error) >= 200)
            kind = FailureKind::unknown;
        throw fail(kind, std::nullopt, transportCause(), errorText);
    }

    // Qt ends an answer whose connection was reset mid-body without an error,
    // so the length is checked here. (Qt drops the body of a redirect status,
    // so those are not measured.)
    const QByteArray announced = raw->rawHeader("Content-Length");
    const bool redirectStatus = status >= 300 && status < 400;
    if (!announced.isEmpty() && !redirectStatus && raw->rawHeader("Content-Encoding").isEmpty()) {
        bool ok = false;
        const qint64 length = announced.trimmed().toLongLong(&ok);
        if (ok && length != rawBody.size())
            throw fail(FailureKind::connectionError, std::nullopt,
                       std::make_exception_ptr(std::runtime_error("answer length differs from its Content-Length")),
                       QString::fromLatin1("The connection closed before the whole answer arrived"));
    }

    const bool jsonAnswer = isJsonContentType(raw->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    reply.reset();

    if (!statusAttribute.isValid())
        throw fail(FailureKind::badResponse, HttpResponse{0, asText(rawBody)}, nullptr,
                   QString::fromLatin1("The answer has no status"));

    const bool success = m_options.isSuccess(status);
    HttpResponse response{status, nullptr};
    if (jsonAnswer && !rawBody.isEmpty()) {
        // Only a successful answer is decoded: a failure keeps its body.
        AnswerDecoder decoder = success ? original.decode : AnswerDecoder();
        Parsed parsed = co_await parseAnswer(rawBody, decoder);
        if (parsed.ok) {
            response.body = std::move(parsed.value);
            response.decoded = std::move(parsed.decoded);
            response.decodeError = parsed.decodeError;
        } else if (success) {
            const QString message = QString::fromLatin1("The answer is not valid JSON: ") + QString::fromStdString(parsed.error);
            throw fail(FailureKind::unknown, std::nullopt,
                       std::make_exception_ptr(FormatError(message.toStdString())), message);
        } else {
            response.body = asText(rawBody);  // e.g. an HTML error page of a proxy
        }
    } else {
        response.body = asText(rawBody);
    }

    if (!success)
        throw fail(FailureKind::badResponse, std::move(response), nullptr, std::nullopt);
    logRequest(original, status, nullptr, clock.elapsed());
    co_return response;
}

}  // namespace vantel
