#pragma once

// Online payment: one token request ("payment/combined/generateTxnToken" on
// the v3 address) lets the service pick the gateway; its answer opens either
// the gateway's checkout page (paytmPaymentPop) or the other gateway's
// redirect page (phonePePaymentPop). Closing a dialog refreshes the lists
// that show fees, receipts, applications, certificates and requests.
//
//   auto payment = scope.read(paytmProvider);
//   co_await payment->studentOtherFees(this, request);   // throws on failure

#include "core/net/http_client.h"
#include "core/payment/payment_records.h"
#include "core/state/scope.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

#include <stdexcept>

class QWidget;

namespace vantel {

// A payment that could not start: no charges, a failed request, an answer
// without what the gateway needs, or a page address that is not https.
class PaymentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The charge object of every token request.
boost::json::object chargeObject(const NewCharges& charges);

// The token request bodies; each throws PaymentError without charges.
boost::json::object generateMisFeesBody(const GenerateMisFeesPaytmRequired& r);
boost::json::object studentOtherFeesBody(const OtherFeesPaytmRequired& r);
boost::json::object collectFeeRequestBody(const CollectRequestRequired& r);
boost::json::object studentCertificateBody(const StudentCertRequired& r);
boost::json::object studentAdmissionBody(const AdmissionPayRequiremenet& r);

// What the token request answered.
struct PaymentToken {
    bool phonePe = false;
    QString redirectUrl;  // phonePe
    QString orderId;      // otherwise
    QString txnToken;
};
// Throws PaymentError when the chosen gateway's members are missing.
PaymentToken readPaymentToken(const boost::json::value& answer);

// An absolute https address with a host.
bool isHttpsUrl(const QUrl& url);
// The checkout page with "?host=&mid=&orderId=&txnToken=&amount=" in this
// order, each value percent-encoded. Throws PaymentError unless both the page
// and the gateway host are https addresses.
QUrl paytmCheckoutUrl(const QString& checkoutPage, const QString& gatewayHost, const QString& mid,
                      const QString& orderId, const QString& txnToken, const QString& amount);

class PaytmV3Config {
public:
    static constexpr const char* path = "payment/combined/generateTxnToken";
    explicit PaytmV3Config(ClientPtr v3) : m_client(std::move(v3)) {}

    // These three let failures reach the caller (PaymentError or RequestFailure).
    QCoro::Task<> generateMisFees(QWidget* context, GenerateMisFeesPaytmRequired r);
    QCoro::Task<> studentOtherFees(QWidget* context, OtherFeesPaytmRequired r);
    QCoro::Task<> generateStudentCertificateTxnToken(QWidget* context, StudentCertRequired r);
    // These two report a failure with the red "sww" toast.
    QCoro::Task<> collectFeeRequestPay(QWidget* context, CollectRequestRequired r);
    QCoro::Task<> studentAdmissionPayment(QWidget* context, AdmissionPayRequiremenet r);

private:
    QCoro::Task<PaymentToken> requestToken(boost::json::object body);
    QCoro::Task<> openGateway(QPointer<QWidget> context, PaymentToken token, QString amount);
    QCoro::Task<> reportingFailure(QPointer<QWidget> context, QCoro::Task<> work);
    ClientPtr m_client;
};

extern const state::Provider<std::shared_ptr<PaytmV3Config>> paytmProvider;
// An institute's charges, fetched once per provider container and institute.
extern const state::Family<state::AsyncHolderPtr<std::optional<NewCharges>>, QString> getInsChargesProvider;

// The lists the payment dialogs refresh, by their providers' names. Their
// modules register them (`registerPaymentRefreshedList` in their
// registration block); a name nobody registered is skipped.
namespace PaymentLists {
inline constexpr const char* studentAdmissionFees = "getStudentAdmissionFeesProvider";
inline constexpr const char* studentOtherFees = "getStudentOtherFeesProvider";
inline constexpr const char* userOneApplication = "getUserOneApplicationProvider";
inline constexpr const char* studentCertificate = "getStudentCertificateProvider";
inline constexpr const char* allFeeCollectionRequest = "getAllFeeCollectionRequestProvider";
inline constexpr const char* otherOutstanding = "getOtherOutstandingProvider";
inline constexpr const char* otherAllFeeReceipt = "getOtherAllFeeReceiptProvider";
}  // namespace PaymentLists
void registerPaymentRefreshedList(const char* name, const void* providerOrFamilyId);
// The five lists of the gateway dialog, seven with the redirect dialog.
QStringList paymentRefreshedLists(bool phonePe);
void refreshPaymentLists(state::Scope& scope, bool phonePe);

}  // namespace vantel
