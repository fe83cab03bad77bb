#pragma once

// The member modules' REST service: one coroutine per call. Reads let every
// failure reach the caller (a provider's error state); changes give true when
// the request completed and false on any failure, without reading the answer;
// the few checks with a result of their own say so.

#include "core/payment/new_charges.h"
#include "member/finance/shollership.h"
#include "member/records/fee_card.h"
#include "member/records/fee_records.h"
#include "member/records/member_records.h"
#include "member/records/staff_designation.h"
#include "member/records/student_designation.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantel {

// (allowed, message) of a bank-access check.
struct BankAccess {
    bool allowed = false;
    QString message;
    friend bool operator==(const BankAccess&, const BankAccess&) = default;
};

class AbMember {
public:
    virtual ~AbMember() = default;

    // ---- shared lookups ----

    // The institute's universal batches ("all_batch").
    virtual QCoro::Task<std::vector<BatchMasterModel>> getAllInsUniBatch(QString instituteId) = 0;
    // A page of a batch's class rooms ("cls_list").
    virtual QCoro::Task<std::vector<MasterClassroom>> getClassRoom(QString batchId, int page,
                                                                   std::optional<QString> search) = 0;
    // A page of an institute's academic departments ("all_depart").
    virtual QCoro::Task<std::vector<MasterDepartment>> getAllAcademicDepart(QString instituteId,
                                                                            std::optional<QString> search, int page) = 0;
    // All academic departments of an institute ("all_depart").
    virtual QCoro::Task<std::vector<MasterDepartment>> getAcademicDepart(QString instituteId) = 0;
    // An academic department's standards ("all_classes").
    virtual QCoro::Task<std::vector<MasterDClass>> getAcademicStandardMaster(QString departmentId) = 0;
    // An academic department's universal batches ("all_batch").
    virtual QCoro::Task<std::vector<BatchMasterModel>> getAcademicBatch(QString departmentId) = 0;
    // A page of standards with their divisions ("classMaster").
    virtual QCoro::Task<std::vector<MasterStandard>> getStandardMasterByDBatch(QString id, QString batchId, int page,
                                                                               std::optional<QString> search) = 0;
    // An institute's normal departments ("department_list").
    virtual QCoro::Task<std::vector<Depart>> getInsDepartment(QString instituteId) = 0;
    // A department's class masters ("class_master"); the archived flag is sent as it is.
    virtual QCoro::Task<std::vector<MasterClassMaster>> getAllClassMasterByDIdIns(QString id, QString archived) = 0;
    // The students a message filter selects ("all_student"); a PATCH read.
    virtual QCoro::Task<std::vector<MasterStudent>> getApplyFilterStudent(QString id, QString departmentChoice,
                                                                          QString departmentId, QString batchChoice,
                                                                          QString batchId, QStringList classMasterIds,
                                                                          QString category) = 0;
    // The students of an academic class master ("all_students"); a PATCH read.
    virtual QCoro::Task<std::vector<MasterStudent>> getApplyFilterAcademicStudent(QString departmentId,
                                                                                  QString classMasterId) = 0;
    // Applications by department, class master and batch ("all_apps").
    virtual QCoro::Task<std::vector<shollership::Application>> getApplicationDBtachClass(QString instituteId,
                                                                                         QString departmentId,
                                                                                         QString classMasterId,
                                                                                         QString batchId) = 0;
    virtual QCoro::Task<bool> linkBatchToUniBatch(bool unlink, QString universalBatchId, QString batchId) = 0;
    virtual QCoro::Task<bool> followStaffUser(QString userId) = 0;

    // ---- designations ----

    // The member "staff" of the answer; a missing one fails.
    virtual QCoro::Task<StaffDesination> getStaffDesination(QString staffId) = 0;
    // The whole answer.
    virtual QCoro::Task<StudentMasterDesignation> getStudentDesignation(QString studentId) = 0;

    // ---- fee cards ----

    // "array"; absent or null gives an empty list.
    virtual QCoro::Task<std::vector<StudentAdmissionFee>> getStudentAdmissionFees(QString studentId) = 0;
    // "new_charges"; absent or null gives none.
    virtual QCoro::Task<std::optional<NewCharges>> getInsPaymentCharges(QString instituteId) = 0;
    // The admission-fee statistics ("student", required).
    virtual QCoro::Task<StudentStats> getStudentFeesCount(QString studentId, QString instituteId) = 0;
    // The other-fee totals ("student") with no counts; absent or null gives
    // the zero statistics.
    virtual QCoro::Task<StudentStats> getStudentOtherFeesCount(QString studentId) = 0;
    // A page of approved students ("studentIns"); a selected field label is
    // sent as its request key.
    virtual QCoro::Task<std::vector<StudentIn>> getInsAllStudent(QString instituteId, std::optional<QString> search,
                                                                 int page, QString selectedField = {}) = 0;

    virtual QCoro::Task<bool> allowInstammentPayement(QString instituteId, QString studentId, QString access) = 0;
    // `kind`: "Normal", "Admission", "Hostel", "HostelAdmission", "Goverment"
    // or "Schollership"; picks the path.
    virtual QCoro::Task<bool> collectInsatllment(QString studentId, QString administrationId, QString applicationId,
                                                 CollectInstallment request, QString kind) = 0;
    virtual QCoro::Task<bool> dropAdmissionCard(QString cardId, QString studentId) = 0;
    virtual QCoro::Task<bool> addSchollerShip(QString cardId, QString scholarshipNumber) = 0;
    virtual QCoro::Task<bool> transferGovCard(bool toApplicable, QString cardId, QString installmentId,
                                              qint64 amount) = 0;
    virtual QCoro::Task<bool> addAdmissionCard(QString studentId, QString structureId, QString applicationId) = 0;
    virtual QCoro::Task<bool> admissionFeesCardRemark(QString cardId, QString remark) = 0;
    // True when the number is not registered yet ("count" is 0); false
    // otherwise and on any failure.
    virtual QCoro::Task<bool> schollershipValidation(QString scholarshipNumber) = 0;
    // Allowed when the service neither denies nor restricts the bank; any
    // failure gives (false, its text).
    virtual QCoro::Task<BankAccess> checkBankAccess(QString financeId, QString moduleId, QString flow,
                                                    QString studentId) = 0;
};

}  // namespace vantel
