#pragma once

#include "core/net/api_clients.h"
#include "forms/service/ab_form.h"
#include "forms/service/session_handover.h"

#include <memory>

namespace vantel {

class ServiceLocal;

// Holds the three clients, the accounts store (where an applicant signed in
// by an application is kept) and the session commit; no state between calls.
// Ids and typed text placed in paths go through seg(): an e-mail address
// holding "/" or "?" stays one segment.
class ServiceForm : public AbForm {
public:
    ServiceForm(ApiClients clients, std::shared_ptr<ServiceLocal> accounts, FormSessionCommit commit);

    QCoro::Task<FormSections> getApplicationStudentForm(QString administratorId, QString applicationId) override;
    QCoro::Task<FormSections> getDepartStudentForm(QString departmentId) override;
    QCoro::Task<FormSections> getEventForm(QString eventId) override;
    QCoro::Task<FormSections> getSideEventForm(QString sideEventId) override;
    QCoro::Task<FormSections> getStaffForm(QString instituteId, QString formFlow) override;
    QCoro::Task<SubjectForm> getSubjectForm(QString applicationId, QString studentId) override;
    QCoro::Task<FormSections> getVendorForm(QString formSettingId) override;
    QCoro::Task<OneQueFeedbackModel> getFeedbackQuetion(QString feedbackId, QString subjectMasterId) override;

    QCoro::Task<Answered> applyForApplication(QString instituteId, bool storeAccount, QString applicationId,
                                              QString userId, FormSections sections, QString applicationKind,
                                              std::optional<QString> feeStructureId, boost::json::object extra,
                                              bool paymentAllowed, QString studentId, boost::json::object fees,
                                              std::optional<NewCharges> charges) override;
    QCoro::Task<Answered> applyForApplicationWithPhoneNo(QString instituteId, bool storeAccount, QString contact,
                                                         QString applicationId, FormSections sections,
                                                         QString applicationKind,
                                                         std::optional<QString> feeStructureId,
                                                         boost::json::object extra, bool paymentAllowed,
                                                         QString studentId, boost::json::object fees,
                                                         std::optional<NewCharges> charges) override;

    QCoro::Task<bool> addStaff(QString instituteId, QString trustId, qint64 phoneNumber, QString existingUserId,
                               QString formFlow, FormSections sections, QString location) override;
    QCoro::Task<bool> addVendorInStore(QString trustId, qint64 phoneNumber, QString existingUserId,
                                       FormSections sections, QStringList vendorCategories) override;
    QCoro::Task<bool> addDirectStudentInClass(QString classId, qint64 phoneNumber, QString existingUserId,
                                              FormSections sections) override;
    QCoro::Task<Answered> applyGlobalCollectionForm(QString instituteId, QString formId, QString mobile, QString name,
                                                    QString email, FormSections sections, boost::json::object fees,
                                                    std::optional<NewCharges> charges) override;
    QCoro::Task<Answered> applyCollectionForm(QString studentId, QString formId, FormSections sections,
                                              boost::json::object fees) override;
    QCoro::Task<Answered> applyStudentCollectionForm(QString instituteId, QString formId, FormSections sections,
                                                     boost::json::object fees,
                                                     std::optional<NewCharges> charges) override;
    QCoro::Task<std::vector<boost::json::object>> getAppExcelData(QString dataSetId, QString sectionId,
                                                                  QString searchColumn, QString search) override;

    QCoro::Task<Answered> registerEventForm(QString instituteId, QString eventId, QString userId,
                                            FormSections sections, boost::json::object fees,
                                            std::optional<NewCharges> charges,
                                            boost::json::object registrant) override;
    QCoro::Task<Answered> registerSideEventForm(QString instituteId, QString sideEventId, QString userId,
                                                FormSections sections, boost::json::object fees,
                                                std::optional<NewCharges> charges) override;
    QCoro::Task<Answered> otherRegistrationApply(bool edit, QString userId, QString formId, QString eventId,
                                                 FormSections sections, QString abstractTitle,
                                                 QString abstractDescription, boost::json::object eventType,
                                                 QString oldAbstractTitle, QString oldAbstractDescription) override;
    QCoro::Task<Answered> payOtherRegistrationApply(QString instituteId, QString userId, QString formId,
                                                    QString eventId, FormSections sections, boost::json::object fees,
                                                    std::optional<NewCharges> charges, QString abstractTitle,
                                                    QString abstractDescription, boost::json::object eventType,
                                                    QString oldAbstractTitle,
                                                    QString oldAbstractDescription) override;
    QCoro::Task<bool> otherRegPaymentValidation(QString formId, QString userId) override;
    QCoro::Task<OtherRegistrationPrevious> getOtherRegistrationPreviousData(QString formId,
                                                                            QString attendeeId) override;
    QCoro::Task<OtherRegistrationForm> getOtherRegistration(QString formId) override;

    QCoro::Task<ReApply> checkStudentReApply(QString formId, QString applicant, QString formKind) override;
    QCoro::Task<Answered> sendOTPMobAdhar(QString applicationId, QString identityNumber,
                                          QString identityKey) override;
    QCoro::Task<OtpChecked> otpAdharValidation(QString applicationId, QString identityNumber, QString phone,
                                               QString code, QString identityKey) override;
    QCoro::Task<Answered> enrollmentValidNo(QString applicationId, QString enrollmentNumber) override;
    QCoro::Task<Answered> checkStudentFeesPending(QString applicationId, QString studentId) override;
    QCoro::Task<SeatCheck> subjectMaxSeatValidation(QString applicationId, FormSections sections) override;
    QCoro::Task<std::vector<MasterSubject>> studentPrefillSubject(QString studentId) override;
    QCoro::Task<Answered> subjectSubjectForm(QString studentId, QString changedBy, FormSections sections) override;
    QCoro::Task<std::vector<boost::json::object>> getUserByPhoneNo(qint64 phoneNumber) override;
    QCoro::Task<std::vector<AllInstitueLinkHostel>> getLinkendInstitute(QString hostelId) override;
    QCoro::Task<std::vector<AllHostelRoom>> getConsectiveBeds(QString hostelId) override;
    QCoro::Task<bool> submitOpenFeedbackForm(QString feedbackId, QList<FeedbackQuestion> questions, QString flow,
                                             QString mobileNumber, QString email, QString fullName) override;

    // The subject-choice prefill: ticks the subjects the prefill list names
    // (elements {subject field id: subject id}, first pair only) in their
    // fields, counting the fields' rules down, and replaces the chosen
    // subjects of each group it touches.
    static FormSections applySubjectPrefill(const FormSections& sections, const boost::json::array& prefill);

    // The path of an application without a fee: `applicant` is the user id
    // (`byPhone` false) or the phone number or e-mail typed (`byPhone` true).
    static QString applicationPath(bool byPhone, const QString& applicationKind, bool hasFeeStructure,
                                   bool paymentAllowed, const QString& applicant, const QString& applicationId);

private:
    ApiClients m_c;
    std::shared_ptr<ServiceLocal> m_accounts;
    FormSessionCommit m_commit;
};

// Waits until the accounts store is open, then builds one ServiceForm for all
// its watchers; built again when a client or the store is.
extern const state::Provider<state::AsyncHolderPtr<std::shared_ptr<AbForm>>> serviceFormProvider;

// The form service for a provider's load: waits for it while it is built.
QCoro::Task<std::shared_ptr<AbForm>> awaitFormService(state::Ref ref);

}  // namespace vantel
