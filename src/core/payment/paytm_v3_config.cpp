#include "core/payment/paytm_v3_config.h"

#include "core/env/app_env.h"
#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/net/api_clients.h"
#include "core/net/service_helpers.h"
#include "core/payment/payment_pop.h"
#include "core/ui/widgets/toast.h"

#include "payment_config.h"

#include <QLoggingCategory>

#include <map>

Q_LOGGING_CATEGORY(lcPayment, "vantel.payment")

namespace vantel {

namespace bj = boost::json;
using json::fromQString;

namespace {

const NewCharges& requireCharges(const std::optional<NewCharges>& charges)
{
    if (!charges)
        throw PaymentError("the payment has no charges");
    return *charges;
}

bj::array objects(const std::vector<bj::object>& list)
{
    bj::array a;
    for (const auto& o : list)
        a.emplace_back(o);
    return a;
}

std::map<std::string, const void*>& refreshed()
{
    static std::map<std::string, const void*> lists;
    return lists;
}

}  // namespace

bj::object chargeObject(const NewCharges& c)
{
    return bj::object{{"num_platform_percent", c.platformCharges.percentage},
                      {"num_platform_max", c.platformCharges.maximum},
                      {"num_trans_pecent", c.transactionCharges.percentage},
                      {"num_trans_max", c.transactionCharges.maximum},
                      {"num_app_max", c.applicationCharges}};
}

bj::object generateMisFeesBody(const GenerateMisFeesPaytmRequired& r)
{
    const NewCharges& charges = requireCharges(r.charges);
    const bj::object& fee = r.generateMisStudentFee;
    bj::object body;
    body["form_no"] = fromQString(r.examFormNo.trimmed());
    body["amount"] = r.amount;
    body["amount_nocharges"] = r.amountnocharges;
    body["type"] = fromQString(r.payFlow);
    body["isApk"] = "DESKTOP";
    body["paidBy"] = fee.contains("sid") ? fee.at("sid") : bj::value("");
    body["paidTo"] = fromQString(r.insId);
    body["institute"] = fromQString(r.insId);
    body["flow"] = fromQString(r.flow);
    // The fee record's own members win, "amount" among them.
    for (const auto& [key, value] : fee)
        body[key] = value;
    const bj::value* modules = fee.if_contains("all_ofid");
    const bj::array moduleList = modules && modules->is_array() ? modules->get_array() : bj::array();
    body["error_multiple_modules"] = moduleList;
    body["moduleId"] = !moduleList.empty() && moduleList.front().is_string() ? moduleList.front() : bj::value("");
    body["charge"] = chargeObject(charges);
    return body;
}

bj::object studentOtherFeesBody(const OtherFeesPaytmRequired& r)
{
    const NewCharges& charges = requireCharges(r.charges);
    return bj::object{{"type", fromQString(r.payFlow)},
                      {"amount", r.amount},
                      {"amount_nocharges", r.amountnocharges},
                      {"paidBy", fromQString(r.studentId)},
                      {"paidTo", fromQString(r.insId)},
                      {"moduleId", fromQString(r.moduleId)},
                      {"form_no", ""},
                      {"rid", fromQString(r.rid)},
                      {"isApk", "DESKTOP"},
                      {"charge", chargeObject(charges)}};
}

bj::object collectFeeRequestBody(const CollectRequestRequired& r)
{
    const NewCharges& charges = requireCharges(r.newCharges);
    return bj::object{{"type", "Requested_To_Finance"},
                      {"amount", fromQString(r.price)},
                      {"paidBy", fromQString(r.paidBy)},
                      {"paidTo", fromQString(r.paidTo)},
                      {"moduleId", fromQString(r.appId)},
                      {"name", "quorin11"},
                      {"narration", fromQString(r.narration)},
                      {"isApk", "DESKTOP"},
                      {"charge", chargeObject(charges)}};
}

bj::object studentCertificateBody(const StudentCertRequired& r)
{
    const NewCharges& charges = requireCharges(r.charges);
    return bj::object{{"type", "Certificate"},
                      {"amount", r.price},
                      {"amount_nocharges", r.withCharges},
                      {"paidBy", fromQString(r.studentId)},
                      {"paidTo", fromQString(r.insId)},
                      {"name", ""},
                      {"cert_type", fromQString(r.certType)},
                      {"cert_content", fromQString(r.reason)},
                      {"is_original", r.isOriginal},
                      {"clearance_dynamic_data", objects(r.model)},
                      {"isApk", "DESKTOP"},
                      {"charge", chargeObject(charges)}};
}

bj::object studentAdmissionBody(const AdmissionPayRequiremenet& r)
{
    const NewCharges& charges = requireCharges(r.newCharges);
    return bj::object{{"type", r.isHostel ? "Hostel" : "Admission"},
                      {"amount", fromQString(r.price)},
                      {"paidBy", fromQString(r.paidBy)},
                      {"paidTo", fromQString(r.paidTo)},
                      {"moduleId", fromQString(r.moduleId)},
                      {"name", "quorin11"},
                      {"narration", fromQString(r.narration)},
                      {"section_id", fromQString(r.sectionId)},
                      {"payment_installment", fromQString(r.paymentInstallmenet)},
                      {"payment_card_type", fromQString(r.paymentCardType)},
                      {"payment_remain_1", fromQString(r.paymentRemain1)},
                      {"ad_status_id", fromQString(r.adStatusId)},
                      {"payment_card_id", fromQString(r.paymentCardId)},
                      {"payment_remain_fees", r.paymentRemainFees},
                      {"fee_arr", objects(r.feeArr)},
                      {"exempt_arr", objects(r.exemptArr)},
                      {"isApk", "DESKTOP"},
                      {"charge", chargeObject(charges)}};
}

PaymentToken readPaymentToken(const bj::value& answer)
{
    const auto* o = answer.if_object();
    if (!o)
        throw PaymentError("the payment answer is not an object");
    auto text = [](const bj::value* v, const char* what) {
        if (!v || !v->is_string())
            throw PaymentError(std::string("the payment answer has no ") + what);
        return json::toQString(v->get_string());
    };
    const auto* portal = o->if_contains("open_portal");
    const auto* response = o->if_contains("response");
    const auto* responseObject = response ? response->if_object() : nullptr;
    PaymentToken t;
    if (portal && portal->is_string() && portal->get_string() == "PHONE_PE") {
        t.phonePe = true;
        t.redirectUrl = text(responseObject ? responseObject->if_contains("redirectUrl") : nullptr, "redirect address");
        return t;
    }
    t.orderId = text(o->if_contains("order"), "order id");
    const auto* body = responseObject ? responseObject->if_contains("body") : nullptr;
    const auto* bodyObject = body ? body->if_object() : nullptr;
    t.txnToken = text(bodyObject ? bodyObject->if_contains("txnToken") : nullptr, "transaction token");
    return t;
}

bool isHttpsUrl(const QUrl& url) { return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty(); }

QUrl paytmCheckoutUrl(const QString& checkoutPage, const QString& gatewayHost, const QString& mid, const QString& orderId,
                      const QString& txnToken, const QString& amount)
{
    QUrl page(checkoutPage.trimmed(), QUrl::StrictMode);
    if (!isHttpsUrl(page))
        throw PaymentError("the payment checkout page is not an https address");
    if (!isHttpsUrl(QUrl(gatewayHost.trimmed(), QUrl::StrictMode)))
        throw PaymentError("the payment gateway host is not an https address");
    const QString query = QStringLiteral("host=") + percentEncode(gatewayHost.trimmed()) + QStringLiteral("&mid=")
        + percentEncode(mid) + QStringLiteral("&orderId=") + percentEncode(orderId) + QStringLiteral("&txnToken=")
        + percentEncode(txnToken) + QStringLiteral("&amount=") + percentEncode(amount);
    page.setQuery(query, QUrl::StrictMode);
    return page;
}

// ---- PaytmV3Config ----

QCoro::Task<PaymentToken> PaytmV3Config::requestToken(bj::object body)
{
    auto client = m_client;
    const HttpResponse answer = co_await client->post(QString::fromLatin1(path), Query(), bj::value(std::move(body)));
    co_return readPaymentToken(answer.body);
}

QCoro::Task<> PaytmV3Config::openGateway(QPointer<QWidget> context, PaymentToken token, QString amount)
{
    if (!context)
        co_return;
    if (token.phonePe) {
        co_await phonePePaymentPop(context, token.redirectUrl);
        co_return;
    }
    co_await paytmPaymentPop(context, token.orderId, amount, token.txnToken, AppEnv::instance().paytm);
}

QCoro::Task<> PaytmV3Config::generateMisFees(QWidget* context, GenerateMisFeesPaytmRequired r)
{
    QPointer<QWidget> ctx(context);
    auto body = generateMisFeesBody(r);
    const PaymentToken token = co_await requestToken(std::move(body));
    co_await openGateway(ctx, token, QString::number(r.amount));
}

QCoro::Task<> PaytmV3Config::studentOtherFees(QWidget* context, OtherFeesPaytmRequired r)
{
    QPointer<QWidget> ctx(context);
    auto body = studentOtherFeesBody(r);
    const PaymentToken token = co_await requestToken(std::move(body));
    co_await openGateway(ctx, token, QString::number(r.amount));
}

QCoro::Task<> PaytmV3Config::generateStudentCertificateTxnToken(QWidget* context, StudentCertRequired r)
{
    QPointer<QWidget> ctx(context);
    auto body = studentCertificateBody(r);
    const PaymentToken token = co_await requestToken(std::move(body));
    co_await openGateway(ctx, token, QString::number(r.price));
}

QCoro::Task<> PaytmV3Config::reportingFailure(QPointer<QWidget> context, QCoro::Task<> work)
{
    bool failed = false;
    try {
        co_await std::move(work);
    } catch (const std::exception& e) {
        qCWarning(lcPayment) << "payment could not start:" << e.what();
        failed = true;
    }
    // A failure no longer passes silently: the user is told it did not start.
    if (failed && context)
        ui::successToast(context, tx("sww"), ui::AppColor::error);
}

QCoro::Task<> PaytmV3Config::collectFeeRequestPay(QWidget* context, CollectRequestRequired r)
{
    QPointer<QWidget> ctx(context);
    co_await reportingFailure(ctx, [](PaytmV3Config* self, QPointer<QWidget> ctx, CollectRequestRequired r) -> QCoro::Task<> {
        auto body = collectFeeRequestBody(r);
        const PaymentToken token = co_await self->requestToken(std::move(body));
        co_await self->openGateway(ctx, token, r.price);
    }(this, ctx, std::move(r)));
}

QCoro::Task<> PaytmV3Config::studentAdmissionPayment(QWidget* context, AdmissionPayRequiremenet r)
{
    QPointer<QWidget> ctx(context);
    co_await reportingFailure(ctx, [](PaytmV3Config* self, QPointer<QWidget> ctx, AdmissionPayRequiremenet r) -> QCoro::Task<> {
        auto body = studentAdmissionBody(r);
        const PaymentToken token = co_await self->requestToken(std::move(body));
        co_await self->openGateway(ctx, token, r.price);
    }(this, ctx, std::move(r)));
}

const state::Provider<std::shared_ptr<PaytmV3Config>> paytmProvider(
    [](state::Ref& ref) { return std::make_shared<PaytmV3Config>(ref.watch(apiClientV3Provider)); },
    {false, "paytmProvider"});

const state::Family<state::AsyncHolderPtr<std::optional<NewCharges>>, QString> getInsChargesProvider =
    state::asyncFamily<std::optional<NewCharges>, QString>(
        [](state::Ref& ref, const QString& instituteId) -> QCoro::Task<std::optional<NewCharges>> {
            ClientPtr client = ref.read(apiClientV3Provider);
            return readOne<NewCharges>(client, QStringLiteral("admission/one/institute/charges/") + seg(instituteId)
                                                   + QStringLiteral("/query"),
                                       {}, "new_charges");
        },
        {true, "getInsChargesProvider"});

// ---- refreshed lists ----

void registerPaymentRefreshedList(const char* name, const void* providerOrFamilyId)
{
    refreshed()[name] = providerOrFamilyId;
}

QStringList paymentRefreshedLists(bool phonePe)
{
    using namespace PaymentLists;
    QStringList names{QString::fromLatin1(studentAdmissionFees), QString::fromLatin1(studentOtherFees),
                      QString::fromLatin1(userOneApplication), QString::fromLatin1(studentCertificate),
                      QString::fromLatin1(allFeeCollectionRequest)};
    if (phonePe)
        names << QString::fromLatin1(otherOutstanding) << QString::fromLatin1(otherAllFeeReceipt);
    return names;
}

void refreshPaymentLists(state::Scope& scope, bool phonePe)
{
    for (const QString& name : paymentRefreshedLists(phonePe)) {
        const auto it = refreshed().find(name.toStdString());
        if (it != refreshed().end())
            scope.invalidateFamily(it->second);
    }
}

}  // namespace vantel
