#pragma once

// The preview of a filled admission, hostel or collection application: the
// answers read-only with the fee or points they carry, and the apply button
// that checks the applicant has not applied before, asks for the charges
// when a fee is due, submits, and then opens the payment page, shows the
// generated document, confirms and sends the applicant to the sign-in page,
// or closes the form when it was opened from inside the program.

#include "core/net/service_helpers.h"
#include "core/routing/page.h"
#include "forms/preview/form_preview_gate.h"
#include "routes/form_routes.h"

#include <QPointer>

class QVBoxLayout;

#include <optional>

namespace vantel {

namespace ui {
class ElevatedAsyncButton;
class EditTextFormField;
}

// The fee rows of a preview: with a direct attach one row holding the
// structure's first installment (0 when it has none), else the fee link of
// every answered fee-linked field, in section and field order. Only the
// first is ever paid, and only when its amount is whole rupees.
QList<boost::json::object> previewFeeList(const FormSections& shownSections,
                                          const std::optional<MasterClassroom>& directAttachClass,
                                          const std::optional<AllStructure>& directLinkedStructure);
// "Rs. " + the first row's amount + " Pay & Apply", or the translated "apply".
QString applyButtonLabel(const QList<boost::json::object>& fees);

// What the apply button submits.
struct PreviewApplyInputs {
    QString applicationId;
    QString instituteId;
    QString phoneOrEmail;
    QString userId;
    QString flow;
    QString applyFor;
    QString applicationType;
    std::optional<QString> fSId;
    QString studentId;
    bool paymentAllow = false;
    boost::json::object extraData;
    FormSections sections;  // the shown sections
    QList<boost::json::object> fees;
    bool collectionForm() const { return applicationType == u"COLLECTION_FORM"; }
};

class PreviewApplyButton : public QWidget {
    Q_OBJECT
public:
    // `name` and `email`: the collection form's entries (null otherwise).
    PreviewApplyButton(PreviewApplyInputs inputs, FormServiceGetter service, ui::EditTextFormField* name,
                       ui::EditTextFormField* email, QWidget* parent = nullptr);
    ui::ElevatedAsyncButton* button() const { return m_button; }

    using Result = std::optional<Answered>;
    // The apply action: none when it stopped before a submission (a toast
    // said why) or the charges dialog was closed.
    static QCoro::Task<Result> handleApply(QPointer<PreviewApplyButton> self);
    void handleResult(Result result);

private:
    static QCoro::Task<Result> applyAdmissionForm(QPointer<PreviewApplyButton> self, std::shared_ptr<AbForm> service,
                                                  boost::json::object fee);
    static QCoro::Task<Result> applyCollectionForm(QPointer<PreviewApplyButton> self, std::shared_ptr<AbForm> service,
                                                   boost::json::object fee);
    void handleAdmissionResult(const QString& text);
    void handleCollectionFormResult(const QString& text);

    PreviewApplyInputs m_in;
    FormServiceGetter m_service;
    QPointer<ui::EditTextFormField> m_name;
    QPointer<ui::EditTextFormField> m_email;
    ui::ElevatedAsyncButton* m_button;
};

class PreviewStudentApplicationFormPage : public Page {
    Q_OBJECT
public:
    explicit PreviewStudentApplicationFormPage(const PageContext& context);
    PreviewApplyButton* applyButton() const { return m_apply; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitToWindow();
    QVBoxLayout* m_column;
    PreviewApplyButton* m_apply;
};

}  // namespace vantel
