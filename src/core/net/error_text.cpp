#include "core/net/error_text.h"

#include "core/state/scope.h"

namespace vantel {

namespace {

const QString& unknownError()
{
    static const QString t = QStringLiteral("An unknown error occurred.");
    return t;
}

QString withoutResponse(const RequestFailure& f, const QString& path)
{
    switch (f.kind) {
    case FailureKind::connectionTimeout:
        return QStringLiteral("[Timeout] Connection timeout at ") + path
            + QStringLiteral(". Please check your internet connection.");
    case FailureKind::sendTimeout:
        return QStringLiteral("[Timeout] Send timeout at ") + path + QStringLiteral(". Please try again.");
    case FailureKind::receiveTimeout:
        return QStringLiteral("[Timeout] Server took too long to respond at ") + path + QStringLiteral(". Try again.");
    case FailureKind::badCertificate:
        return QStringLiteral("[SSL] Invalid certificate at ") + path + QStringLiteral(". Connection not secure.");
    case FailureKind::badResponse:
        return QStringLiteral("[Response] Bad response at ") + path + u'.';
    case FailureKind::cancelled:
        return QStringLiteral("[Cancelled] Request was cancelled at ") + path + u'.';
    case FailureKind::connectionError:
        return QStringLiteral("[Network] No internet connection at ") + path
            + QStringLiteral(". Please check your network.");
    case FailureKind::unknown:
        break;
    }
    return QStringLiteral("[Unknown] Unexpected error at ") + path + QStringLiteral(": ")
        + (f.message ? *f.message : QStringLiteral("null"));
}

QString withResponse(int status, const QString& path)
{
    const QString code = u'[' + QString::number(status);
    switch (status) {
    case 400:
        return code + QStringLiteral("] Bad request at ") + path + QStringLiteral(". Please check your input.");
    case 401:
        return code + QStringLiteral("] Unauthorized request at ") + path + QStringLiteral(". Please log in again.");
    case 403:
        return code + QStringLiteral("] Forbidden request at ") + path
            + QStringLiteral(". You don\u2019t have permission to access this resource.");
    case 404:
        return code + QStringLiteral("] The requested resource was not found: ") + path;
    case 500:
        return code + QStringLiteral("] Server error at ") + path + QStringLiteral(". Please try again later.");
    default:
        return code + QStringLiteral("] Unexpected error at ") + path;
    }
}

[[maybe_unused]] const bool installed = [] {
    installFailureTexts();
    return true;
}();

}  // namespace

QString getErrorMessage(const RequestFailure& failure)
{
    if (failure.response)
        return withResponse(failure.response->status, failure.request.path);
    return withoutResponse(failure, failure.request.path);
}

QString getErrorMessage(std::exception_ptr failure)
{
    if (!failure)
        return unknownError();
    try {
        std::rethrow_exception(failure);
    } catch (const RequestFailure& f) {
        return getErrorMessage(f);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? unknownError() : text;
    } catch (...) {
        return unknownError();
    }
}

QString getErrorMessage(const QString& text) { return text.isEmpty() ? unknownError() : text; }

QString getErrorMessage(std::nullptr_t) { return unknownError(); }

void installFailureTexts()
{
    state::setFailureDescriber([](std::exception_ptr e) { return getErrorMessage(std::move(e)); });
}

}  // namespace vantel
