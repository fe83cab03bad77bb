#include "forms/pages/preview/preview_application_page.h"

#include "core/async/latch.h"
#include "core/format/number_format.h"
#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/net/api_config_resolver.h"
#include "core/routing/app_navigation.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/pages/collection/form_collection_payment.h"
#include "forms/preview/form_dialogs.h"
#include "forms/preview/preview_widgets.h"
#include "forms/render/form_utils.h"
#include "forms/rules/dependency_rules.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>


namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

const QString kReportThisError = u"Report this Error"_s;

void redToast(QWidget* context, const QString& title, const std::optional<QString>& description = std::nullopt)
{
    ui::successToast(context, title, ui::AppColor::error, description);
}

}  // namespace

QList<bj::object> previewFeeList(const FormSections& shownSections, const std::optional<MasterClassroom>& directAttachClass,
                                 const std::optional<AllStructure>& directLinkedStructure)
{
    if (directAttachClass && directLinkedStructure) {
        const qint64 first = directLinkedStructure->oneInstallments ? directLinkedStructure->oneInstallments->fees : 0;
        return {bj::object{{"payable_amount", first}}};
    }
    return collectionFeeRows(shownSections);
}

QString applyButtonLabel(const QList<bj::object>& fees)
{
    if (fees.isEmpty())
        return txLabel("apply");
    const bj::object& first = fees.first();
    QString amount;
    if (const std::optional<qint64> whole = collectionPayableAmount(first))
        amount = QString::number(*whole);
    else if (const bj::value* v = first.if_contains("payable_amount"))
        amount = json::textForm(*v);
    return u"Rs. "_s + amount + u" Pay & Apply"_s;
}

// ---- the apply button ----

PreviewApplyButton::PreviewApplyButton(PreviewApplyInputs inputs, FormServiceGetter service, ui::EditTextFormField* name,
                                       ui::EditTextFormField* email, QWidget* parent)
    : QWidget(parent), m_in(std::move(inputs)), m_service(std::move(service)), m_name(name), m_email(email)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_button = new ui::ElevatedAsyncButton(applyButtonLabel(m_in.fees));
    m_button->setObjectName(u"applyButton"_s);
    m_button->setColors(ui::scheme().primary, ui::scheme().onPrimary);
    m_button->setFixedHeight(int(ScreenAdapter::h(50)));
    m_button->setFixedWidth(int(formButtonWidth(this)));
    QPointer<PreviewApplyButton> self(this);
    m_button->setAction<Result>([self]() { return handleApply(self); },
                                [self](Result result) {
                                    if (self)
                                        self->handleResult(std::move(result));
                                });
    row->addWidget(m_button, 0, Qt::AlignHCenter);
}

QCoro::Task<PreviewApplyButton::Result> PreviewApplyButton::handleApply(QPointer<PreviewApplyButton> self)
{
    if (!self)
        co_return std::nullopt;
    const PreviewApplyInputs in = self->m_in;
    const bj::object fee = in.fees.isEmpty() ? bj::object() : bj::object(in.fees.first(), bj::storage_ptr());
    // An amount the gateway cannot take is refused before anything is sent.
    if (!fee.empty() && !collectionPayableAmount(fee)) {
        redToast(self, tx("sww"));
        co_return std::nullopt;
    }
    const FormServiceGetter getService = self->m_service;
    std::shared_ptr<AbForm> service = getService ? co_await getService() : nullptr;
    if (!self)
        co_return std::nullopt;
    if (!service) {
        redToast(self, tx("sww"));
        co_return std::nullopt;
    }
    const QString applicant = !in.phoneOrEmail.isEmpty() ? in.phoneOrEmail : in.userId;
    const ReApply allowed = co_await service->checkStudentReApply(in.applicationId, applicant, in.applicationType);
    if (!self)
        co_return std::nullopt;
    if (allowed == ReApply::failed) {
        // The service could not tell; the applicant has not been refused.
        redToast(self, tx("sww"));
        co_return std::nullopt;
    }
    if (allowed == ReApply::refused)
        co_return Answered{false, u"You have already applied for this application with "_s + in.phoneOrEmail};
    if (in.collectionForm())
        co_return co_await applyCollectionForm(self, std::move(service), fee);
    co_return co_await applyAdmissionForm(self, std::move(service), fee);
}

QCoro::Task<PreviewApplyButton::Result> PreviewApplyButton::applyAdmissionForm(QPointer<PreviewApplyButton> self,
                                                                              std::shared_ptr<AbForm> service, bj::object fee)
{
    const PreviewApplyInputs in = self->m_in;
    std::optional<NewCharges> charges;
    if (!fee.empty()) {
        charges = co_await showFormCollectipPayment(self, in.instituteId, *collectionPayableAmount(fee));
        if (!self || !charges)
            co_return std::nullopt;
    }
    const bool saveLocally = in.flow.isEmpty();
    if (!in.userId.isEmpty())
        co_return co_await service->applyForApplication(in.instituteId, saveLocally, in.applicationId, in.userId, in.sections,
                                                        in.applyFor, in.fSId, in.extraData, in.paymentAllow, in.studentId,
                                                        fee, charges);
    co_return co_await service->applyForApplicationWithPhoneNo(in.instituteId, saveLocally, in.phoneOrEmail, in.applicationId,
                                                               in.sections, in.applyFor, in.fSId, in.extraData,
                                                               in.paymentAllow, in.studentId, fee, charges);
}

QCoro::Task<PreviewApplyButton::Result> PreviewApplyButton::applyCollectionForm(QPointer<PreviewApplyButton> self,
                                                                               std::shared_ptr<AbForm> service, bj::object fee)
{
    const PreviewApplyInputs in = self->m_in;
    const QString name = self->m_name ? self->m_name->text().trimmed() : QString();
    const QString email = self->m_email ? self->m_email->text().trimmed() : QString();
    if (name.isEmpty()) {
        redToast(self, u"Please Enter Name"_s);
        co_return std::nullopt;
    }
    if (email.isEmpty()) {
        redToast(self, u"Please Enter Email"_s);
        co_return std::nullopt;
    }
    std::optional<NewCharges> charges;
    if (!fee.empty()) {
        charges = co_await showFormCollectipPayment(self, in.instituteId, *collectionPayableAmount(fee));
        if (!self || !charges)
            co_return std::nullopt;
    }
    co_return co_await service->applyGlobalCollectionForm(in.instituteId, in.applicationId, in.phoneOrEmail, name, email,
                                                          in.sections, fee, charges);
}

void PreviewApplyButton::handleResult(Result result)
{
    if (!result)
        return;
    if (!result->success) {
        // The preview stays as it is; the applicant may press again.
        redToast(this, kReportThisError, result->message);
        return;
    }
    if (m_in.flow.isEmpty() || !m_in.fees.isEmpty()) {
        if (m_in.collectionForm())
            handleCollectionFormResult(result->message);
        else
            handleAdmissionResult(result->message);
        return;
    }
    // Opened from inside the program without a fee: back to where the form
    // was opened (past the bed preference page of a hostel application).
    Router* router = Router::of(this);
    const int pages = m_in.applyFor == u"Hostel" ? 3 : 2;
    for (int i = 0; router && i < pages && router->canPop(); ++i)
        router->pop();
}

void PreviewApplyButton::handleAdmissionResult(const QString& text)
{
    if (!m_in.fees.isEmpty()) {
        showPaymentWebViewDialog(this, text, 1200);
        return;
    }
    ui::successToast(this, text, ui::AppColor::success);
    AppNavigation(this).toLogin();
}

void PreviewApplyButton::handleCollectionFormResult(const QString& text)
{
    const bool withFee = !m_in.fees.isEmpty();
    if (!text.isEmpty()) {
        const QString address = withFee ? text : ApiConfigResolver::resolvedCdnUrl() + text;
        showPaymentWebViewDialog(this, address, withFee ? 1200 : 500);
    } else {
        ui::successToast(this, u"Applied Successfully"_s, ui::AppColor::warning, u"No Pdf Generate"_s);
    }
    // With a fee nothing is confirmed until the payment is made.
    if (!withFee)
        ui::successToast(this, text, ui::AppColor::success);
}

// ---- the page ----

PreviewStudentApplicationFormPage::PreviewStudentApplicationFormPage(const PageContext& context) : Page(context)
{
    setObjectName(u"previewApplicationPage"_s);
    // The header's edit button is the way back to the form.
    setRefusesSystemBack(true);

    const FormSections sections = values().get<FormSections>(u"sections");
    const auto directClass = values().get<std::optional<MasterClassroom>>(u"directAttachClass");
    const auto directStructure = values().get<std::optional<AllStructure>>(u"directLinkedStructure");

    PreviewApplyInputs in;
    in.applicationId = values().text(u"id");
    in.instituteId = values().text(u"instituteId");
    in.phoneOrEmail = values().text(u"phoneOrEmail");
    in.userId = values().text(u"userId");
    in.flow = values().text(u"flow");
    in.applyFor = values().text(u"applyFor");
    in.applicationType = values().text(u"applicationType");
    in.fSId = values().get<std::optional<QString>>(u"fSId");
    in.studentId = values().text(u"studentId");
    in.paymentAllow = values().flag(u"paymentAllow");
    in.extraData = values().get<bj::object>(u"extraData");
    in.sections = filterDependentSections(sections);
    in.fees = previewFeeList(in.sections, directClass, directStructure);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    root->addWidget(scroll);
    auto* canvas = new QWidget;
    auto* col = new QVBoxLayout(canvas);
    m_column = col;
    col->setSpacing(0);
    scroll->setWidget(canvas);

    col->addWidget(new PreviewFormHeader);
    col->addSpacing(int(ScreenAdapter::h(12)));

    auto* answers = new QWidget;
    auto* answersCol = new QVBoxLayout(answers);
    answersCol->setContentsMargins(0, 0, 0, 0);
    answersCol->setSpacing(0);
    answersCol->addWidget(new PreviewSectionFields(in.sections));
    answersCol->addWidget(new PreviewSubjectSection(in.sections));
    if (hasPointEnabledDropdown(in.sections)) {
        answersCol->addSpacing(int(ScreenAdapter::h(12)));
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        answersCol->addWidget(line);
        answersCol->addSpacing(int(ScreenAdapter::h(8)));
        auto* points = new QHBoxLayout;
        points->addWidget(new ui::StyledLabel(u"Total Points"_s, ui::TextStyle::headlineMediumOne), 1);
        auto* total = new ui::StyledLabel(formNumberText(computeDropdownPointsTotal(in.sections), WholeNumberText::withoutPoint), ui::TextStyle::headlineMediumOne);
        total->setObjectName(u"totalPoints"_s);
        total->setWeight(700);
        points->addWidget(total);
        answersCol->addLayout(points);
        answersCol->addSpacing(int(ScreenAdapter::h(4)));
    }
    col->addWidget(new ModernFormCard(answers));

    ui::EditTextFormField* name = nullptr;
    ui::EditTextFormField* email = nullptr;
    if (in.collectionForm()) {
        col->addSpacing(int(ScreenAdapter::h(16)));
        auto* entries = new PreviewCollectionFormFields(previewFieldWidth(this));
        name = entries->nameEntry();
        email = entries->emailEntry();
        col->addWidget(new ModernFormCard(entries));
    }
    if (directClass && directStructure) {
        col->addSpacing(int(ScreenAdapter::h(16)));
        col->addWidget(new DirectAttachClassCard(*directClass));
    }
    col->addSpacing(int(ScreenAdapter::h(20)));
    m_apply = new PreviewApplyButton(std::move(in), formServiceOf(scope()), name, email);
    col->addWidget(m_apply);
    col->addSpacing(int(ScreenAdapter::h(20)));
    col->addStretch(1);
    fitToWindow();
}

// The margins and the button follow the window's screen class.
void PreviewStudentApplicationFormPage::fitToWindow()
{
    const int side = int(previewTopPadding(this));
    m_column->setContentsMargins(side, int(ScreenAdapter::h(16)), side, 0);
    m_apply->button()->setFixedWidth(int(formButtonWidth(this)));
}

void PreviewStudentApplicationFormPage::resizeEvent(QResizeEvent* e)
{
    Page::resizeEvent(e);
    fitToWindow();
}

VANTEL_REGISTER(application_preview_pages)
{
    registerPage<PreviewStudentApplicationFormPage>("PreviewStudentApplicationFormPage");
}

}  // namespace vantel
