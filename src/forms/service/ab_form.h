#pragma once

// The form service: fetches every kind of dynamic form, submits the answers
// (with payment where a fee is due), and answers the small checks and
// look-ups of the form pages.
//
// Results, as the form pages rely on them:
//   - fetches and look-ups that feed a holder or provider let failures reach
//     it (a RequestFailure, or a RecordError for an answer of another shape);
//   - submissions that report a message give Answered (success, text) and
//     turn every failure into a false flag; the adds of staff, vendors and
//     students give a flag;
//   - the checks give what their comment says, never throwing.

#include "core/net/service_helpers.h"
#include "core/payment/new_charges.h"
#include "forms/model/form_model.h"
#include "forms/service/form_records.h"
#include "member/hostel/hostel_records.h"

#include <QCoroTask>
#include <QStringList>

#include <boost/json.hpp>

#include <optional>
#include <vector>

namespace vantel {

// The subject-choice form: as read, and with the applicant's saved subjects
// ticked.
struct SubjectForm {
    FormSections asRead;
    FormSections prefilled;
};

// An other-registration form with its event types (each an object with at
// least "value", "amount", "is_foreign" and "fee_heads").
struct OtherRegistrationForm {
    std::vector<boost::json::object> types;
    FormSections sections;
};

// An attendee's earlier answers to an other-registration form: the rows
// ({"key", "value"}) and the further data ("title", "description").
struct OtherRegistrationPrevious {
    std::vector<boost::json::object> rows;
    boost::json::object data;
};

// May this applicant apply? Failed: the service could not tell (transport,
// status, an answer without its flag); callers show "sww", never "already
// applied".
enum class ReApply { allowed, refused, failed };

// The one-time-code check: whether the code was right, and the accounts the
// identity number belongs to.
struct OtpChecked {
    bool verified = false;
    std::vector<UserStudentAccount> accounts;
};

// The seat check: (true, the subjects whose seats are full), or (false, the
// select-group problem found, or nothing).
struct SeatCheck {
    bool success = false;
    QStringList subjects;
};

class AbForm {
public:
    virtual ~AbForm() = default;

    // ---- fetching ----
    // The admission or hostel application form, with its dependency links filled in.
    virtual QCoro::Task<FormSections> getApplicationStudentForm(QString administratorId, QString applicationId) = 0;
    virtual QCoro::Task<FormSections> getDepartStudentForm(QString departmentId) = 0;
    virtual QCoro::Task<FormSections> getEventForm(QString eventId) = 0;
    virtual QCoro::Task<FormSections> getSideEventForm(QString sideEventId) = 0;
    // "flow" is "AFFILIATION" while a trust id is stored, else "INSTITUTE".
    virtual QCoro::Task<FormSections> getStaffForm(QString instituteId, QString formFlow) = 0;
    virtual QCoro::Task<SubjectForm> getSubjectForm(QString applicationId, QString studentId) = 0;
    virtual QCoro::Task<FormSections> getVendorForm(QString formSettingId) = 0;
    virtual QCoro::Task<OneQueFeedbackModel> getFeedbackQuetion(QString feedbackId, QString subjectMasterId) = 0;

    // ---- applications ----
    // `applicationKind` "Admission", anything else a hostel application;
    // `fees` empty when nothing is paid, else its "payable_amount" is the
    // amount. With a fee the answer is the payment page's address.
    virtual QCoro::Task<Answered> applyForApplication(QString instituteId, bool storeAccount, QString applicationId,
                                                      QString userId, FormSections sections, QString applicationKind,
                                                      std::optional<QString> feeStructureId, boost::json::object extra,
                                                      bool paymentAllowed, QString studentId, boost::json::object fees,
                                                      std::optional<NewCharges> charges) = 0;
    // For an applicant without an account: `contact` (the phone number or
    // e-mail typed) goes into the path and the service joins or creates the
    // user; a returned sign-in is committed when `storeAccount` is set.
    virtual QCoro::Task<Answered> applyForApplicationWithPhoneNo(QString instituteId, bool storeAccount,
                                                                 QString contact, QString applicationId,
                                                                 FormSections sections, QString applicationKind,
                                                                 std::optional<QString> feeStructureId,
                                                                 boost::json::object extra, bool paymentAllowed,
                                                                 QString studentId, boost::json::object fees,
                                                                 std::optional<NewCharges> charges) = 0;

    // ---- staff, vendor and collection forms ----
    // `phoneNumber` 0 when none was typed; `location` "Other", "Library",
    // "LibraryTransfer" or another place.
    virtual QCoro::Task<bool> addStaff(QString instituteId, QString trustId, qint64 phoneNumber,
                                       QString existingUserId, QString formFlow, FormSections sections,
                                       QString location) = 0;
    virtual QCoro::Task<bool> addVendorInStore(QString trustId, qint64 phoneNumber, QString existingUserId,
                                               FormSections sections, QStringList vendorCategories) = 0;
    virtual QCoro::Task<bool> addDirectStudentInClass(QString classId, qint64 phoneNumber, QString existingUserId,
                                                      FormSections sections) = 0;
    // Without a fee: (true, the key of the document made from the answers).
    virtual QCoro::Task<Answered> applyGlobalCollectionForm(QString instituteId, QString formId, QString mobile,
                                                            QString name, QString email, FormSections sections,
                                                            boost::json::object fees,
                                                            std::optional<NewCharges> charges) = 0;
    virtual QCoro::Task<Answered> applyCollectionForm(QString studentId, QString formId, FormSections sections,
                                                      boost::json::object fees) = 0;
    virtual QCoro::Task<Answered> applyStudentCollectionForm(QString instituteId, QString formId,
                                                             FormSections sections, boost::json::object fees,
                                                             std::optional<NewCharges> charges) = 0;
    // The rows of an application's spreadsheet data set; failures reach the caller.
    virtual QCoro::Task<std::vector<boost::json::object>> getAppExcelData(QString dataSetId, QString sectionId,
                                                                          QString searchColumn, QString search) = 0;

    // ---- event registrations ----
    // `registrant`: the details of a person registered on the spot, else empty.
    virtual QCoro::Task<Answered> registerEventForm(QString instituteId, QString eventId, QString userId,
                                                    FormSections sections, boost::json::object fees,
                                                    std::optional<NewCharges> charges,
                                                    boost::json::object registrant) = 0;
    virtual QCoro::Task<Answered> registerSideEventForm(QString instituteId, QString sideEventId, QString userId,
                                                        FormSections sections, boost::json::object fees,
                                                        std::optional<NewCharges> charges) = 0;
    virtual QCoro::Task<Answered> otherRegistrationApply(bool edit, QString userId, QString formId, QString eventId,
                                                         FormSections sections, QString abstractTitle,
                                                         QString abstractDescription, boost::json::object eventType,
                                                         QString oldAbstractTitle,
                                                         QString oldAbstractDescription) = 0;
    virtual QCoro::Task<Answered> payOtherRegistrationApply(QString instituteId, QString userId, QString formId,
                                                            QString eventId, FormSections sections,
                                                            boost::json::object fees,
                                                            std::optional<NewCharges> charges, QString abstractTitle,
                                                            QString abstractDescription,
                                                            boost::json::object eventType, QString oldAbstractTitle,
                                                            QString oldAbstractDescription) = 0;
    // Failures reach the caller.
    virtual QCoro::Task<bool> otherRegPaymentValidation(QString formId, QString userId) = 0;
    virtual QCoro::Task<OtherRegistrationPrevious> getOtherRegistrationPreviousData(QString formId,
                                                                                    QString attendeeId) = 0;
    virtual QCoro::Task<OtherRegistrationForm> getOtherRegistration(QString formId) = 0;

    // ---- checks and look-ups ----
    // `applicant`: a phone number, e-mail address or user id; `formKind`
    // "COLLECTION_FORM" for a collection form.
    virtual QCoro::Task<ReApply> checkStudentReApply(QString formId, QString applicant, QString formKind) = 0;
    // (true, the phone registered for the number; empty when the service could
    // not authenticate it), or (false, "sww").
    virtual QCoro::Task<Answered> sendOTPMobAdhar(QString applicationId, QString identityNumber,
                                                  QString identityKey) = 0;
    virtual QCoro::Task<OtpChecked> otpAdharValidation(QString applicationId, QString identityNumber, QString phone,
                                                       QString code, QString identityKey) = 0;
    // (on the enrolment list, the service's text), or (false, "Something went wrong").
    virtual QCoro::Task<Answered> enrollmentValidNo(QString applicationId, QString enrollmentNumber) = 0;
    // (fees pending, the amount as text), or (false, "").
    virtual QCoro::Task<Answered> checkStudentFeesPending(QString applicationId, QString studentId) = 0;
    virtual QCoro::Task<SeatCheck> subjectMaxSeatValidation(QString applicationId, FormSections sections) = 0;
    // An empty list on any failure.
    virtual QCoro::Task<std::vector<MasterSubject>> studentPrefillSubject(QString studentId) = 0;
    // `changedBy` "Staff" or "Student".
    virtual QCoro::Task<Answered> subjectSubjectForm(QString studentId, QString changedBy, FormSections sections) = 0;
    // Failures reach the caller.
    virtual QCoro::Task<std::vector<boost::json::object>> getUserByPhoneNo(qint64 phoneNumber) = 0;
    virtual QCoro::Task<std::vector<AllInstitueLinkHostel>> getLinkendInstitute(QString hostelId) = 0;
    virtual QCoro::Task<std::vector<AllHostelRoom>> getConsectiveBeds(QString hostelId) = 0;
    virtual QCoro::Task<bool> submitOpenFeedbackForm(QString feedbackId, QList<FeedbackQuestion> questions,
                                                     QString flow, QString mobileNumber, QString email,
                                                     QString fullName) = 0;
};

}  // namespace vantel
