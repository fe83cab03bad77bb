#include "forms/preview/form_preview_gate.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/app_navigation.h"
#include "core/state/scope.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "forms/render/field_renderers.h"
#include "forms/service/form_submission.h"
#include "forms/service/service_form.h"

#include <QHBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

void redToast(QWidget* context, const QString& title, const std::optional<QString>& detail = std::nullopt)
{
    ui::notifyToast(context, title, detail, ui::SnackBarKind::error);
}

// Validates every shown renderer of the form; the error texts of those that
// failed (empty texts included), or nothing when all passed.
std::optional<QStringList> failedFields(QWidget* root)
{
    if (!root)
        return std::nullopt;
    QStringList failed;
    bool ok = true;
    for (auto* r : root->findChildren<FormFieldRenderer*>()) {
        if (!(r->isVisibleTo(root) || !root->isVisible()))
            continue;
        if (!r->validate()) {
            ok = false;
            failed << r->errorText();
        }
    }
    if (ok)
        return std::nullopt;
    return failed;
}

}  // namespace

PreviewIds previewIds(const std::optional<UserStudentAccount>& selected, const std::optional<AuthAccount>& chosen)
{
    PreviewIds ids;
    const bool student = selected && !selected->studentFirstName.trimmed().isEmpty();
    if (chosen)
        ids.userId = chosen->user.id;
    else if (student)
        ids.userId = selected->user.id;
    else if (selected)
        ids.userId = selected->id;
    if (student)
        ids.studentId = selected->id;
    return ids;
}

boost::json::object previewExtraData(const FormPreviewInputs& in)
{
    boost::json::object extra;
    const std::string number = in.identityNumber.toStdString();
    if (in.admissionVia && !in.admissionVia->mapped.isEmpty())
        extra[in.admissionVia->mapped.first().formChecklistKey.toStdString()] = number;
    else
        extra["aadhar_num"] = number;
    if (!in.newAccountReason.isEmpty())
        extra["user_account_reason"] = in.newAccountReason.toStdString();
    extra["isEnrollmentOn"] = in.enrollToggle;
    extra["isDirectAttach"] = in.directAttachClass.has_value() && in.directLinkedStructure.has_value();
    return extra;
}

QCoro::Task<std::optional<FormPreviewDestination>> runFormPreviewGate(QPointer<QWidget> context, FormPreviewInputs in,
                                                                    FormServiceGetter service)
{
    // The select-group choices are judged as the applicant left them; only
    // sound choices are normalised (as the submission itself does).
    PreparedSections prepared = prepareSectionsForSubmit(in.sections);
    if (prepared.error) {
        redToast(context, *prepared.error);
        co_return std::nullopt;
    }
    if (std::optional<QStringList> failed = failedFields(in.formRoot)) {
        if (failed->isEmpty())
            redToast(context, tx("sww"));
        for (const QString& text : *failed)
            redToast(context, text.isEmpty() ? u"Check Required Fields"_s : text);
        co_return std::nullopt;
    }
    const boost::json::object extra = previewExtraData(in);

    SeatCheck seats;
    {
        ui::ProgressOverlay overlay = ui::showActionProgressSkeleton(context);
        try {
            std::shared_ptr<AbForm> form = co_await service();
            if (form)
                seats = co_await form->subjectMaxSeatValidation(in.applicationId, prepared.sections);
        } catch (const std::exception&) {
            seats = {};
        }
    }
    if (!context)
        co_return std::nullopt;
    if (!seats.success) {
        redToast(context, tx("sww"));
        co_return std::nullopt;
    }
    if (!seats.subjects.isEmpty()) {
        for (const QString& name : seats.subjects)
            redToast(context, u"All seats for "_s + name + u" are full."_s, u"Please select another subject"_s);
        co_return std::nullopt;
    }

    const PreviewIds ids = previewIds(in.selectedAccount, in.chosenAuthAccount);
    ApplicationFormPreviewArgs args;
    args.sections = prepared.sections;
    args.userId = ids.userId;
    args.phoneOrEmail = in.phoneOrEmail;
    args.flow = in.flow;
    args.applicationType = in.applicationType;
    args.extraData = extra;
    args.paymentAllow = in.paymentAllow;
    args.fSId = in.fSId;
    args.applyFor = in.hostel ? u"Hostel"_s : u"Admission"_s;
    args.instituteId = in.instituteId;
    args.studentId = ids.studentId;
    args.directAttachClass = in.directAttachClass;
    args.directLinkedStructure = in.directLinkedStructure;
    if (in.hostel)
        co_return FormPreviewDestination(BedPreferenceArgs{in.applicationId, in.hostelUnitId, in.hostelId, std::move(args)});
    co_return FormPreviewDestination(std::move(args));
}

namespace {
QCoro::Task<> awaitPage(QCoro::Task<std::any> page) { co_await std::move(page); }
}  // namespace

void openFormPreviewDestination(QWidget* context, const FormPreviewInputs& in, FormPreviewDestination destination)
{
    if (!context || !Router::of(context))
        return;
    AppNavigation nav(context);
    if (auto* bed = std::get_if<BedPreferenceArgs>(&destination))
        detach(awaitPage(nav.toApplicationFormBedPreference(std::any(*bed), in.fSId, in.flow, in.hostelId, in.applicationId)),
               "bed preference");
    else
        detach(awaitPage(nav.toApplicationFormPreview(std::any(std::get<ApplicationFormPreviewArgs>(destination)),
                                                      in.fSId, in.flow, in.applicationId)),
               "application preview");
}

namespace {
QCoro::Task<std::shared_ptr<AbForm>> awaitService(QPointer<state::Scope> scope)
{
    if (!scope)
        co_return std::shared_ptr<AbForm>();
    // Held while waiting, so the provider stays while it is built.
    const state::AsyncHolderPtr<std::shared_ptr<AbForm>> holder = scope->read(serviceFormProvider);
    while (holder->state().isLoading()) {
        SharedCompletion settled;
        const int listener = holder->addListener([settled]() mutable { settled.complete({}); });
        co_await settled.wait();
        holder->removeListener(listener);
    }
    if (!holder->state().data)
        co_return std::shared_ptr<AbForm>();
    co_return *holder->state().data;
}
}  // namespace

FormServiceGetter formServiceOf(state::Scope& scope)
{
    QPointer<state::Scope> sc(&scope);
    return [sc] { return awaitService(sc); };
}

namespace {
QCoro::Task<> pressGate(QPointer<QWidget> self, FormPreviewInputs in, FormServiceGetter service)
{
    std::optional<FormPreviewDestination> destination = co_await runFormPreviewGate(self, in, std::move(service));
    if (destination && self)
        openFormPreviewDestination(self, in, std::move(*destination));
}
}  // namespace

FormPreviewButton::FormPreviewButton(std::function<FormPreviewInputs()> inputs, FormServiceGetter service, QWidget* parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_service(std::move(service))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* button = new ui::ElevatedBigButton(tx("preview"), [this] {
        if (m_inputs && m_service)
            detach(pressGate(QPointer<QWidget>(this), m_inputs(), m_service), "preview gate");
    });
    button->setObjectName(u"previewButton"_s);
    button->setColors(ui::scheme().primary, ui::scheme().onPrimary);
    button->setFixedHeight(int(ScreenAdapter::h(50)));
    button->setFixedWidth(int(formButtonWidth(this)));
    m_button = button;
    row->addWidget(button, 0, Qt::AlignHCenter);
}

}  // namespace vantel
