// The failure texts users see.

#include "core/net/error_text.h"
#include "core/state/scope.h"

#include <QtTest>

using namespace vantel;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

std::exception_ptr failure(FailureKind kind, std::optional<int> status = std::nullopt,
                           std::optional<QString> message = std::nullopt)
{
    std::optional<HttpResponse> response;
    if (status)
        response = HttpResponse{*status, nullptr};
    return std::make_exception_ptr(
        RequestFailure(kind, HttpRequest{"GET", u"a/b"_s, {{u"page"_s, u"1"_s}}, {}, {}, 0}, response, nullptr, message));
}

}  // namespace

class TstErrorText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void texts_data();
    void texts();
    void plainInputs();
};

void TstErrorText::texts_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("text");

    using K = FailureKind;
    QTest::newRow("connection timeout") << failure(K::connectionTimeout)
        << u"[Timeout] Connection timeout at a/b. Please check your internet connection."_s;
    QTest::newRow("send timeout") << failure(K::sendTimeout) << u"[Timeout] Send timeout at a/b. Please try again."_s;
    QTest::newRow("receive timeout") << failure(K::receiveTimeout)
        << u"[Timeout] Server took too long to respond at a/b. Try again."_s;
    QTest::newRow("bad certificate") << failure(K::badCertificate)
        << u"[SSL] Invalid certificate at a/b. Connection not secure."_s;
    QTest::newRow("bad response without answer") << failure(K::badResponse) << u"[Response] Bad response at a/b."_s;
    QTest::newRow("cancelled") << failure(K::cancelled) << u"[Cancelled] Request was cancelled at a/b."_s;
    QTest::newRow("connection error") << failure(K::connectionError)
        << u"[Network] No internet connection at a/b. Please check your network."_s;
    QTest::newRow("unknown with message") << failure(K::unknown, std::nullopt, u"boom"_s)
        << u"[Unknown] Unexpected error at a/b: boom"_s;
    QTest::newRow("unknown without message") << failure(K::unknown) << u"[Unknown] Unexpected error at a/b: null"_s;
    QTest::newRow("400") << failure(K::badResponse, 400) << u"[400] Bad request at a/b. Please check your input."_s;
    QTest::newRow("401") << failure(K::badResponse, 401) << u"[401] Unauthorized request at a/b. Please log in again."_s;
    QTest::newRow("403, typographic apostrophe") << failure(K::badResponse, 403)
        << u"[403] Forbidden request at a/b. You don\u2019t have permission to access this resource."_s;
    QTest::newRow("404") << failure(K::badResponse, 404) << u"[404] The requested resource was not found: a/b"_s;
    QTest::newRow("500") << failure(K::badResponse, 500) << u"[500] Server error at a/b. Please try again later."_s;
    QTest::newRow("418") << failure(K::badResponse, 418) << u"[418] Unexpected error at a/b"_s;
    QTest::newRow("502") << failure(K::badResponse, 502) << u"[502] Unexpected error at a/b"_s;
    QTest::newRow("no status") << failure(K::badResponse, 0) << u"[0] Unexpected error at a/b"_s;
    // A failure that carries the answer reads by its status, whatever its kind.
    QTest::newRow("unknown with answer") << failure(K::unknown, 200, u"Failed to decrypt"_s)
        << u"[200] Unexpected error at a/b"_s;
    QTest::newRow("other exception") << std::make_exception_ptr(std::runtime_error("disk full")) << u"disk full"_s;
    QTest::newRow("no exception") << std::exception_ptr() << u"An unknown error occurred."_s;
    QTest::newRow("not an exception") << std::make_exception_ptr(42) << u"An unknown error occurred."_s;
}

void TstErrorText::texts()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, text);
    QCOMPARE(getErrorMessage(error), text);
    // Failed asynchronous values describe themselves the same way.
    if (error)
        QCOMPARE(state::describeFailure(error), text);
}

void TstErrorText::plainInputs()
{
    QCOMPARE(getErrorMessage(u"already a text"_s), u"already a text"_s);
    QCOMPARE(getErrorMessage(nullptr), u"An unknown error occurred."_s);
}

QTEST_MAIN(TstErrorText)
#include "tst_error_text.moc"
