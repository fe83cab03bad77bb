#include "core/net/http_client.h"

#include "core/net/once_body.h"
#include "core/net/request_log.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>
#include <QCoroNetworkReply>

#include <zlib.h>

#include <limits>

namespace vantel {

namespace {

constexpr const char* kCancelledProperty = "vantelCancelled";

// Answers at least this long are parsed on a pool thread: Boost.JSON reads
// about 5 ms per MiB here, so shorter answers never hold the UI loop for long
// and are not worth the hand-over. Compressed answers inflate to several
// times their size, so they move over sooner.
constexpr qsizetype kOffThreadParseBytes = 1024 * 1024;
constexpr qsizetype kOffThreadCompressedBytes = 64 * 1024;

// The client inflates answers itself (Qt would hand over a gzip answer cut
// short as if it were whole); this bounds what a small answer may inflate to.
constexpr qsizetype kMaxInflatedBytes = 1024LL * 1024 * 1024;

bool defaultSuccess(int status) { return status >= 200 && status < 400; }

enum class Inflate { ok, truncated, damaged, tooLarge };

// gzip or zlib ("deflate" as most servers send it), or raw deflate.
Inflate inflateBody(const QByteArray& in, QByteArray& out)
{
    for (const int windowBits : {15 + 32, -15}) {
        z_stream z{};
        if (inflateInit2(&z, windowBits) != Z_OK)
            return Inflate::damaged;
        out.clear();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        int rc = Z_OK;
        qsizetype produced = 0;
        out.resize(std::max<qsizetype>(in.size() * 4, 4096));
        while (rc == Z_OK) {
            if (produced == out.size()) {
                if (out.size() >= kMaxInflatedBytes) {
                    inflateEnd(&z);
                    return Inflate::tooLarge;
                }
                out.resize(std::min(out.size() * 2, kMaxInflatedBytes));
            }
            z.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
            z.avail_out = uInt(std::min<qsizetype>(out.size() - produced, std::numeric_limits<uInt>::max()));
            const uInt before = z.avail_out;
            rc = inflate(&z, Z_NO_FLUSH);
            produced += before - z.avail_out;
            if (rc == Z_BUF_ERROR && z.avail_in == 0)
                break;  // input ended before the stream did
            if (rc == Z_BUF_ERROR)
                rc = Z_OK;
        }
        inflateEnd(&z);
        out.truncate(produced);
        if (rc == Z_STREAM_END)
            return Inflate::ok;
        if (rc == Z_OK || rc == Z_BUF_ERROR)
            return Inflate::truncated;
        if (windowBits < 0)
            return Inflate::damaged;
        // Not a zlib or gzip header: try raw deflate once.
    }
    return Inflate::damaged;
}

// An answer made ready for the caller: inflated, parsed when it is JSON, and
// read into records when the request has a decoder.
struct Prepared {
    enum class Status { ok, truncated, damaged, tooLarge, badJson };
    Status status = Status::ok;
    std::string error;
    bool parsed = false;
    boost::json::value value;
    QByteArray text;  // the answer when it is not (valid) JSON
    std::any decoded;
    std::exception_ptr decodeError;
};

Prepared prepareAnswer(QByteArray raw, const QByteArray& encoding, bool jsonAnswer, const AnswerDecoder& decode)
{
    Prepared p;
    if (!encoding.isEmpty() && encoding != "identity" && !raw.isEmpty()) {
        QByteArray inflated;
        switch (inflateBody(raw, inflated)) {
        case Inflate::ok:
            raw = std::move(inflated);
            break;
        case Inflate::truncated:
            p.status = Prepared::Status::truncated;
            return p;
        case Inflate::damaged:
            p.status = Prepared::Status::damaged;
            return p;
        case Inflate::tooLarge:
            p.status = Prepared::Status::tooLarge;
            return p;
        }
    }
    if (!jsonAnswer || raw.isEmpty()) {
        p.text = std::move(raw);
        return p;
    }
    if (!decode) {
        p.parsed = json::tryParse(json::view(raw), p.value, &p.error);
        if (!p.parsed) {
            p.status = Prepared::Status::badJson;
            p.text = std::move(raw);
        }
        return p;
    }
    // The answer lives only while the decoder reads it: a private arena
    // without shared ownership spares a reference count on every node.
    boost::json::monotonic_resource arena;
    boost::json::value answer;
    if (!json::tryParse(json::view(raw), answer, &p.error, boost::json::storage_ptr(&arena))) {
        p.status = Prepared::Status::badJson;
        p.text = std::move(raw);
        return p;
    }
    p.parsed = true;
    if (const auto* object = answer.if_object(); object && object->contains("encrypt")) {
        // The answer step decrypts (and decodes) it; it must outlive the arena.
        json::adopt(p.value, boost::json::value(answer, boost::json::storage_ptr()));
        return p;
    }
    try {
        p.decoded = decode(answer);
    } catch (...) {
        p.decodeError = std::current_exception();
    }
    return p;
}

QCoro::Task<Prepared> prepareAnswerOffThread(QByteArray raw, QByteArray encoding, bool jsonAnswer, AnswerDecoder decode)
{
    const qsizetype threshold = encoding.isEmpty() ? kOffThreadParseBytes : kOffThreadCompressedBytes;
    if (raw.size() < threshold)
        co_return prepareAnswer(std::move(raw), encoding, jsonAnswer, decode);
    // Handed back by pointer: QFuture::takeResult copies its result, and a
    // copy of a large tree would cost the UI thread what the worker saved.
    QFuture<std::shared_ptr<Prepared>> work = QtConcurrent::run([raw = std::move(raw), encoding, jsonAnswer, decode]() mutable {
        return std::make_shared<Prepared>(prepareAnswer(std::move(raw), encoding, jsonAnswer, decode));
    });
    co_await work;
    co_return std::move(*work.takeResult());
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

}  // namespace

QCoro::Task<HttpResponse> Interceptor::onAnswer(HttpResponse response, HttpRequest)
{
    co_return std::move(response);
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

bool hasDotSegment(const QString& path)
{
    const QStringView bare = QStringView(path).left(path.indexOf(u'?') < 0 ? path.size() : path.indexOf(u'?'));
    for (const QStringView segment : bare.split(u'/')) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded == u"." || decoded == u"..")
            return true;
    }
    return false;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    auto self = shared_from_this();  // calls in flight keep the client alive
    request.retries = 0;
    const HttpRequest original = request;
    if (hasDotSegment(original.path)) {
        // Qt's URL layer decodes "%2E" and then drops "." and ".." segments,
        // so such an id would reach another resource; it is never sent.
        const QString message = QString::fromLatin1("A path segment cannot be \".\" or \"..\"");
        throw RequestFailure(FailureKind::unknown, original, std::nullopt,
                             std::make_exception_ptr(FormatError(message.toStdString())), message);
    }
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
            co_return std::move(response);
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
    for (const auto& [name, value] : attempt.headers)
        req.setRawHeader(name, value);

    // The client inflates answers itself, so that one cut short is seen.
    req.setRawHeader("Accept-Encoding", "gzip, deflate");
    OnceBody* body = nullptr;
    if (const auto* json = attempt.json(); json && !json->is_null()) {
        body = OnceBody::bytes(json::toBytes(*json));
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    } else if (const auto* form = std::get_if<MultipartBody>(&attempt.body)) {
        QString error;
        const OnceBody::Multipart multipart = OnceBody::multipart(*form, &error);
        if (!multipart.body)
            throw RequestFailure(FailureKind::unknown, original, std::nullopt,
                                 std::make_exception_ptr(std::runtime_error(error.toStdString())), error);
        body = multipart.body;
        req.setHeader(QNetworkRequest::ContentTypeHeader, multipart.contentType);
    } else {
        body = OnceBody::bytes({});
    }
    req.setHeader(QNetworkRequest::ContentLengthHeader, body->length());
    QNetworkReply* raw = m_nam->sendCustomRequest(req, attempt.method, body);
    body->setParent(raw);
    std::unique_ptr<QNetworkReply, DeleteLater> reply(raw);

    auto sslFailed = std::make_shared<bool>(false);
    QObject::connect(raw, &QNetworkReply::sslErrors, raw, [sslFailed](const QList<QSslError>&) { *sslFailed = true; });
    std::erase_if(m_inFlight, [](const QPointer<QNetworkReply>& r) { return !r || r->isFinished(); });
    m_inFlight.emplace_back(raw);
    if (m_closed)
        raw->setProperty(kCancelledProperty, true);

    // The answer is taken as it arrives: reading 30 MB at the end in one go
    // would hold the UI loop for a frame or more.
    auto received = std::make_shared<QByteArray>();
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, received] {
        if (received->isEmpty()) {
            bool ok = false;
            const qint64 announced = raw->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && announced > 0 && announced < (qint64(1) << 31))
                received->reserve(qsizetype(announced));
        }
        received->append(raw->readAll());
    });

    QElapsedTimer clock;
    clock.start();
    co_await qCoro(raw).waitForFinished();

    const QVariant statusAttribute = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QNetworkReply::NetworkError error = raw->error();
    const bool cancelled = raw->property(kCancelledProperty).toBool();
    if (!cancelled)
        received->append(raw->readAll());
    QByteArray rawBody = cancelled ? QByteArray() : std::move(*received);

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

    if (error == QNetworkReply::InsecureRedirectError) {
        // A redirect to another origin is not followed (the token stays
        // home); the caller gets the redirect answer itself.
        HttpResponse response{status, asText(rawBody)};
        response.location = raw->url().resolved(QUrl::fromEncoded(raw->rawHeader("Location")));
        if (!m_options.isSuccess(status))
            throw fail(FailureKind::badResponse, std::move(response), nullptr, std::nullopt);
        logRequest(original, status, nullptr, clock.elapsed());
        co_return std::move(response);
    }
    if (error == QNetworkReply::TooManyRedirectsError)
        throw fail(FailureKind::badResponse, HttpResponse{status, asText(rawBody)}, transportCause(), errorText);
    if (error == QNetworkReply::ContentReSendError) {
        // The connection closed before any answer byte and Qt wanted to send
        // the request again; it is never resent behind the caller's back.
        throw fail(FailureKind::connectionError, std::nullopt, transportCause(),
                   QString::fromLatin1("The connection closed before an answer arrived"));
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

    const auto cutShort = [&] {
        return fail(FailureKind::connectionError, std::nullopt,
                    std::make_exception_ptr(std::runtime_error("answer shorter than announced")),
                    QString::fromLatin1("The connection closed before the whole answer arrived"));
    };
    // Qt ends an answer whose connection was reset mid-body without an error,
    // so the length is checked here; the client inflates answers itself, so
    // this is the length on the wire. (Qt drops the body of a redirect
    // status, so those are not measured.)
    const QByteArray announced = raw->rawHeader("Content-Length");
    const bool redirectStatus = status >= 300 && status < 400;
    if (!announced.isEmpty() && !redirectStatus) {
        bool ok = false;
        const qint64 length = announced.trimmed().toLongLong(&ok);
        if (ok && length != rawBody.size())
            throw cutShort();
    }

    const bool jsonAnswer = isJsonContentType(raw->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    const QByteArray encoding = raw->rawHeader("Content-Encoding").trimmed().toLower();
    reply.reset();

    if (!statusAttribute.isValid())
        throw fail(FailureKind::badResponse, HttpResponse{0, asText(rawBody)}, nullptr,
                   QString::fromLatin1("The answer has no status"));

    const bool success = m_options.isSuccess(status);
    // Only a successful answer is decoded: a failure keeps its body.
    const AnswerDecoder decoder = success ? original.decode : AnswerDecoder();
    Prepared prepared = co_await prepareAnswerOffThread(std::move(rawBody), encoding, jsonAnswer, decoder);
    switch (prepared.status) {
    case Prepared::Status::ok:
        break;
    case Prepared::Status::truncated:
        throw cutShort();
    case Prepared::Status::damaged:
    case Prepared::Status::tooLarge: {
        const QString message = prepared.status == Prepared::Status::damaged
            ? QString::fromLatin1("The compressed answer is damaged")
            : QString::fromLatin1("The answer inflates beyond the size this client reads");
        throw fail(FailureKind::unknown, std::nullopt, std::make_exception_ptr(FormatError(message.toStdString())),
                   message);
    }
    case Prepared::Status::badJson:
        if (success) {
            const QString message = QString::fromLatin1("The answer is not valid JSON: ") + QString::fromStdString(prepared.error);
            throw fail(FailureKind::unknown, std::nullopt,
                       std::make_exception_ptr(FormatError(message.toStdString())), message);
        }
        break;  // e.g. an HTML error page of a proxy: kept as text
    }
    HttpResponse response{status, prepared.parsed ? std::move(prepared.value) : asText(prepared.text)};
    response.decoded = std::move(prepared.decoded);
    response.decodeError = prepared.decodeError;

    if (!success)
        throw fail(FailureKind::badResponse, std::move(response), nullptr, std::nullopt);
    logRequest(original, status, nullptr, clock.elapsed());
    co_return std::move(response);
}

}  // namespace vantel
