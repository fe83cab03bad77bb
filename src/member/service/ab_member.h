#pragma once

// The member modules' REST service: one coroutine per call. Reads let every
// failure reach the caller (a provider's error state); changes give true when
// the request completed and false on any failure, without reading the answer;
// the few checks with a result of their own say so.

#include "core/net/service_helpers.h"
#include "core/payment/new_charges.h"
#include "core/workbook/excel_records.h"
#include "member/department/academic_batch.h"
#include "member/finance/shollership.h"
#include "member/records/export_records.h"
#include "member/records/fee_card.h"
#include "member/records/fee_records.h"
#include "member/records/member_records.h"
#include "member/records/master_required.h"
#include "member/records/staff_designation.h"
#include "member/records/staff_leave.h"
#include "member/records/staff_office_records.h"
#include "member/records/staff_timetable.h"
#include "member/records/student_designation.h"
#include "member/records/student_message.h"
#include "member/records/ward_records.h"

#include <QCoroTask>
#include <QStringList>
#include <QTime>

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

    // ---- staff activities (v1) ----

    // "act", required.
    virtual QCoro::Task<SActivityDetail> getAcivitiyDetail(QString activityId) = 0;
    // Adds a document to the flow's list, or, with a card id (the old file key,
    // or an "other" document's id), replaces that one.
    virtual QCoro::Task<bool> addEditActivityDetail(QString activityId, std::optional<QString> cardId, QString name,
                                                    QString flow, QString fileKey) = 0;
    virtual QCoro::Task<bool> deleteActivityDetail(QString activityId, QString cardId, QString flow) = 0;
    // A page of a staff member's activities ("all_act").
    virtual QCoro::Task<std::vector<StaffAllAct>> getStaffActivity(QString staffId, QString flow,
                                                                   std::optional<QString> search, int page) = 0;
    // False, with nothing sent, when the batch has no universal batch.
    virtual QCoro::Task<bool> addStaffAcivity(QString departmentId, QString staffId, QString name, QString type,
                                              std::optional<QString> date, AcademicBatch batch,
                                              std::optional<DsiteMouCollbration> mou) = 0;
    virtual QCoro::Task<bool> deleteStaffActivity(QString activityId) = 0;
    // A page of an institute's classes ("all_classes").
    virtual QCoro::Task<std::vector<MasterClassroom>> getInsAllClasses(QString instituteId,
                                                                       std::optional<QString> search, int page) = 0;

    // ---- staff projects and library (v1, v3) ----

    // A page of the projects recorded under an owner ("all_act").
    virtual QCoro::Task<std::vector<StaffProjectModel>> getStaffProject(QString ownerId, QString flow,
                                                                        std::optional<QString> search, int page) = 0;
    virtual QCoro::Task<bool> addStaffProject(QString departmentId, AddStaffProj project) = 0;
    virtual QCoro::Task<bool> deleteStaffProject(QString staffId, QString departmentId, QString projectId) = 0;
    // A page of a staff member's past issues ("history").
    virtual QCoro::Task<std::vector<StaffBook>> getStaffLibraryHistory(QString staffId, std::optional<QString> search,
                                                                       int page) = 0;
    // A page of the books a staff member holds ("borrow").
    virtual QCoro::Task<std::vector<StaffBook>> getStaffLibraryBorrow(QString staffId, std::optional<QString> search,
                                                                      int page) = 0;

    // ---- inward and outward letters (v2) ----

    // Pages of "outward": the register's lists (register id) and a staff
    // member's received and sent lists (staff id).
    virtual QCoro::Task<std::vector<MyInward>> getPendinInward(QString id, std::optional<QString> search, int page) = 0;
    virtual QCoro::Task<std::vector<MyInward>> getApprovedInward(QString id, std::optional<QString> search, int page) = 0;
    virtual QCoro::Task<std::vector<MyOutward>> getPendingOutward(QString id, std::optional<QString> search, int page) = 0;
    virtual QCoro::Task<std::vector<MyOutward>> getApprovedOutward(QString id, std::optional<QString> search,
                                                                   int page) = 0;
    virtual QCoro::Task<std::vector<RtpOutward>> getRTBOutward(QString id, std::optional<QString> search, int page) = 0;
    virtual QCoro::Task<std::vector<InwardOutward>> getInwardOutwardRequest(QString id, std::optional<QString> search,
                                                                           int page) = 0;
    virtual QCoro::Task<std::vector<InwardOutward>> getInwardOutwardApprove(QString id, std::optional<QString> search,
                                                                           int page) = 0;
    virtual QCoro::Task<std::vector<InwardOutward>> getInwardOutwardSendRequest(QString id,
                                                                               std::optional<QString> search,
                                                                               int page) = 0;
    virtual QCoro::Task<std::vector<InwardOutward>> getInwardOutwardSendApprove(QString id,
                                                                               std::optional<QString> search,
                                                                               int page) = 0;
    // "inoutward", required.
    virtual QCoro::Task<InoutwardCount> getInwardOutwardCount(QString instituteId) = 0;
    // "outward", required.
    virtual QCoro::Task<WardDetail> getWardDetail(QString letterId) = 0;
    // The kind is sent upper-cased.
    virtual QCoro::Task<bool> addMyOutward(QString registerId, QString outwardType, QString subject, QString body,
                                           QStringList imageKeys, QStringList attachmentKeys, QString prepareBy,
                                           std::vector<WardApprover> approvers) = 0;
    // On the outward path, marked "isInward": "ADD_MANUAL"; the kind is sent
    // upper-cased and the date as "yyyy-MM-dd".
    virtual QCoro::Task<bool> addMyInward(QString registerId, QString inwardType, QString name, QString number,
                                          QDate date, QStringList attachmentKeys, QString prepareBy,
                                          std::vector<WardApprover> approvers) = 0;
    virtual QCoro::Task<bool> publishToDashboard(QString letterId) = 0;
    virtual QCoro::Task<bool> resendToRejectStaffWard(QString letterId) = 0;

    // ---- staff timetable (v3) ----

    // The slots of the key's staff member (`cId`) on its date ("staffSchedlue").
    virtual QCoro::Task<std::vector<StaffSchedlue>> getScheduleStaff(ReqTimeTable request) = 0;
    // "syncScheduleList", required.
    virtual QCoro::Task<SyncStaffScheduleList> getStaffWeekTimeTable(QString staffId) = 0;
    // Times travel as the 12-hour clock texts ("01:05 Pm"); no block is null.
    virtual QCoro::Task<bool> addStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId,
                                                std::optional<QString> blockId) = 0;
    virtual QCoro::Task<bool> editStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId,
                                                 QString slotId, QString dayId, std::optional<QString> blockId) = 0;
    virtual QCoro::Task<bool> deleteStaffTimeTable(QString dayId, QString slotId) = 0;
    // Staff free to replace a teacher ("st_list"); empty times ask for the
    // whole day.
    virtual QCoro::Task<std::vector<ReplaceStList>> getReplaceStaffList(QString instituteId, QString weekday,
                                                                        QString date, QString from, QString to) = 0;

    // ---- staff leaves and transfer ----

    // Pages of a staff member's leave requests ("all_leave"); every row is
    // read with its "staff" member dropped.
    virtual QCoro::Task<std::vector<LmsAllLeave>> getLeavesStaff(QString staffId, int page) = 0;
    virtual QCoro::Task<std::vector<LmsAllLeave>> getcompensitionOff(QString staffId, int page) = 0;
    virtual QCoro::Task<bool> addLeavesStaff(QString staffId, LeaveRequest request) = 0;
    // `dates`: every day of the request, "dd/MM/yyyy".
    virtual QCoro::Task<bool> addCoOffLeaveStaff(QString staffId, QString reason, QStringList dates,
                                                 std::optional<QString> attach) = 0;
    virtual QCoro::Task<bool> deleteLeavesStaff(QString leaveId) = 0;
    // (true, the service's message), or (false, "Error") on any failure,
    // a missing or non-text message included.
    virtual QCoro::Task<Answered> transferStaff(QString staffId, QString reason) = 0;

    // ---- messages to students (v2) ----

    // `audience`: the form's choice ("Only Student", "Only Parents",
    // "Parent / Student"); a workbook's members follow the others.
    virtual QCoro::Task<bool> sendAllMessageStudent(QString instituteId, QString channel, QStringList studentIds,
                                                    QString staffId, QString senderType, QString title,
                                                    QString text, QStringList documentKeys, QString audience,
                                                    std::optional<UploadCommenExcel> workbook) = 0;
    // A page of the messages sent ("all_message").
    virtual QCoro::Task<std::vector<AllMessage>> getStudentFromStaffMessage(QString instituteId, QString flow,
                                                                           int page) = 0;
    // `onOff`: "On" or "Off".
    virtual QCoro::Task<bool> trunOnOffStudMessApproReject(QString instituteId, QString onOff) = 0;

    // ---- server-made exports (v3) ----

    // A page of a module's exports ("excel_arr"); an unknown flow fails at
    // once, with nothing sent.
    virtual QCoro::Task<std::vector<MasterDataExportProcess>> getExcelProcessData(QString ownerId, QString flow,
                                                                                  std::optional<QString> search,
                                                                                  int page) = 0;
    // "history_detail", required; an unknown flow fails at once.
    virtual QCoro::Task<MasterDataExportDetail> getOneExcelProcessData(QString processId, QString flow) = 0;
};

}  // namespace vantel
