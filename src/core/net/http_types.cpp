#include "core/net/http_types.h"

#include "core/net/request_log.h"

#include "core/records/record_codec.h"

namespace vantel {

const char* failureKindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::badResponse:
        return "badResponse";
    case FailureKind::cancelled:
        return "cancelled";
    case FailureKind::connectionError:
        return "connectionError";
    case FailureKind::connectionTimeout:
        return "connectionTimeout";
    case FailureKind::sendTimeout:
        return "sendTimeout";
    case FailureKind::receiveTimeout:
        return "receiveTimeout";
    case FailureKind::badCertificate:
        return "badCertificate";
    case FailureKind::unknown:
        return "unknown";
    }
    return "unknown";
}

RequestFailure::RequestFailure(FailureKind k, HttpRequest r, std::optional<HttpResponse> resp, std::exception_ptr c,
                               std::optional<QString> m)
    : kind(k)
    , request(std::move(r))
    , response(std::move(resp))
    , cause(std::move(c))
    , message(std::move(m))
{
    request.headers.clear();
    QString path = redactedPath(request.path);
    if (const qsizetype q = path.indexOf(u'?'); q >= 0)
        path.truncate(q);
    m_what = std::string(failureKindName(kind));
    if (response)
        m_what += ' ' + std::to_string(response->status);
    m_what += ' ' + request.method.toStdString() + ' ' + path.toStdString();
    if (message)
        m_what += ": " + message->toStdString();
}

bool RequestFailure::causeIsFormatError() const
{
    if (!cause)
        return false;
    try {
        std::rethrow_exception(cause);
    } catch (const FormatError&) {
        return true;
    } catch (const RecordError&) {
        return true;
    } catch (...) {
        return false;
    }
}

const char* RequestFailure::what() const noexcept { return m_what.c_str(); }

}  // namespace vantel
