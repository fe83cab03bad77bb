#pragma once

#include <any>
#include <exception>
#include <functional>

// Values that travel through the HTTP clients: the request a service makes,
// the answer it gets, and the failure it gets instead.

#include "core/json/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace vantel {

// Query parameters in order. Values are percent-encoded by the client ("+"
// included); a null QString value sends the bare key ("?flag"), an empty one
// sends "flag=".
using Query = QList<QPair<QString, QString>>;

// One part of a multipart/form-data body. The content comes from `bytes`, or,
// when `filePath` is set, from that file, opened afresh for every attempt.
struct MultipartPart {
    QString name;
    QString fileName;     // empty for a plain field
    QString contentType;  // e.g. "image/png"; empty for a plain field
    QByteArray bytes;
    QString filePath;
};

struct MultipartBody {
    QList<MultipartPart> parts;
};

// No body, a JSON value (normally an object), or a multipart form.
using Body = std::variant<std::monostate, boost::json::value, MultipartBody>;

// Reads a successful answer into what the caller wants (records) while the
// parsed answer still exists; the answer itself is not kept. Runs on the
// thread that parsed the answer.
using AnswerDecoder = std::function<std::any(const boost::json::value&)>;

struct HttpRequest {
    HttpRequest(QByteArray m = {}, QString p = {}, Query q = {}, Body b = {},
                QList<QPair<QByteArray, QByteArray>> h = {}, int r = 0)
        : method(std::move(m)), path(std::move(p)), query(std::move(q)), body(std::move(b)), headers(std::move(h)), retries(r)
    {
    }
    QByteArray method;  // "GET", "POST", "PATCH", "DELETE"
    QString path;       // relative to the client's base address; may carry "?query"
    Query query;
    Body body;
    // Added by the request step; never kept in a failure.
    QList<QPair<QByteArray, QByteArray>> headers;
    int retries = 0;  // retries made before this attempt
    AnswerDecoder decode;  // optional

    bool isMultipart() const { return std::holds_alternative<MultipartBody>(body); }
    const boost::json::value* json() const { return std::get_if<boost::json::value>(&body); }
};

struct HttpResponse {
    HttpResponse(int s = 0, boost::json::value b = nullptr) : status(s), body(std::move(b)) {}
    HttpResponse(const HttpResponse&) = default;
    HttpResponse& operator=(const HttpResponse&) = default;
    HttpResponse(HttpResponse&&) = default;
    // The body keeps the memory resource it was parsed into: moving an answer
    // along never copies its tree.
    HttpResponse& operator=(HttpResponse&& other) noexcept
    {
        status = other.status;
        json::adopt(body, std::move(other.body));
        location = std::move(other.location);
        decoded = std::move(other.decoded);
        decodeError = std::move(other.decodeError);
        return *this;
    }

    int status = 0;
    boost::json::value body;  // parsed JSON; a text answer that is not JSON is a string; empty is null
    QUrl location;  // a redirect answer's target (redirects to another origin are not followed)
    // Set instead of `body` when the request had a decoder (and the answer was
    // not encrypted): its result, or what it threw.
    std::any decoded;
    std::exception_ptr decodeError;
};

enum class FailureKind {
    badResponse,  // an answer whose status is not a success
    cancelled,    // the client was closed while the request was in flight
    connectionError,
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    unknown,  // anything else: unreadable answer, failed decryption, ...
};

const char* failureKindName(FailureKind kind);

// Malformed data: an answer announced as JSON that does not parse, or a
// record that does not fit the answer. Never worth a retry.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a failed call completes with. The request is the caller's request
// (method, relative path, query, body) without the headers the pipeline added,
// so a failure can be shown or logged without leaking the token. Do not log
// `request.body`: it may hold passwords.
class RequestFailure : public std::exception {
public:
    RequestFailure(FailureKind kind, HttpRequest request, std::optional<HttpResponse> response = std::nullopt,
                   std::exception_ptr cause = nullptr, std::optional<QString> message = std::nullopt);

    FailureKind kind;
    HttpRequest request;
    std::optional<HttpResponse> response;
    std::exception_ptr cause;
    std::optional<QString> message;

    int status() const { return response ? response->status : 0; }
    bool causeIsFormatError() const;
    // Kind, method, path (without query) and status; nothing secret.
    const char* what() const noexcept override;

private:
    std::string m_what;
};

}  // namespace vantel
