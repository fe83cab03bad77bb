#pragma once

#include "core/net/api_clients.h"
#include "member/service/ab_member.h"

namespace vantel {

// Holds the three clients and nothing else: no cache, no state between calls.
class ServiceMember : public AbMember {
public:
    explicit ServiceMember(ApiClients clients);

    QCoro::Task<std::vector<BatchMasterModel>> getAllInsUniBatch(QString instituteId) override;
    QCoro::Task<std::vector<MasterClassroom>> getClassRoom(QString batchId, int page,
                                                           std::optional<QString> search) override;
    QCoro::Task<std::vector<MasterDepartment>> getAllAcademicDepart(QString instituteId, std::optional<QString> search,
                                                                    int page) override;
    QCoro::Task<std::vector<MasterDepartment>> getAcademicDepart(QString instituteId) override;
    QCoro::Task<std::vector<MasterDClass>> getAcademicStandardMaster(QString departmentId) override;
    QCoro::Task<std::vector<BatchMasterModel>> getAcademicBatch(QString departmentId) override;
    QCoro::Task<std::vector<MasterStandard>> getStandardMasterByDBatch(QString id, QString batchId, int page,
                                                                       std::optional<QString> search) override;
    QCoro::Task<std::vector<Depart>> getInsDepartment(QString instituteId) override;
    QCoro::Task<std::vector<MasterClassMaster>> getAllClassMasterByDIdIns(QString id, QString archived) override;
    QCoro::Task<std::vector<MasterStudent>> getApplyFilterStudent(QString id, QString departmentChoice,
                                                                  QString departmentId, QString batchChoice,
                                                                  QString batchId, QStringList classMasterIds,
                                                                  QString category) override;
    QCoro::Task<std::vector<MasterStudent>> getApplyFilterAcademicStudent(QString departmentId,
                                                                          QString classMasterId) override;
    QCoro::Task<std::vector<shollership::Application>> getApplicationDBtachClass(QString instituteId,
                                                                                 QString departmentId,
                                                                                 QString classMasterId,
                                                                                 QString batchId) override;
    QCoro::Task<bool> linkBatchToUniBatch(bool unlink, QString universalBatchId, QString batchId) override;
    QCoro::Task<bool> followStaffUser(QString userId) override;

    QCoro::Task<StaffDesination> getStaffDesination(QString staffId) override;
    QCoro::Task<StudentMasterDesignation> getStudentDesignation(QString studentId) override;

    QCoro::Task<std::vector<StudentAdmissionFee>> getStudentAdmissionFees(QString studentId) override;
    QCoro::Task<std::optional<NewCharges>> getInsPaymentCharges(QString instituteId) override;
    QCoro::Task<StudentStats> getStudentFeesCount(QString studentId, QString instituteId) override;
    QCoro::Task<StudentStats> getStudentOtherFeesCount(QString studentId) override;
    QCoro::Task<std::vector<StudentIn>> getInsAllStudent(QString instituteId, std::optional<QString> search, int page,
                                                         QString selectedField = {}) override;
    QCoro::Task<bool> allowInstammentPayement(QString instituteId, QString studentId, QString access) override;
    QCoro::Task<bool> collectInsatllment(QString studentId, QString administrationId, QString applicationId,
                                         CollectInstallment request, QString kind) override;
    QCoro::Task<bool> dropAdmissionCard(QString cardId, QString studentId) override;
    QCoro::Task<bool> addSchollerShip(QString cardId, QString scholarshipNumber) override;
    QCoro::Task<bool> transferGovCard(bool toApplicable, QString cardId, QString installmentId, qint64 amount) override;
    QCoro::Task<bool> addAdmissionCard(QString studentId, QString structureId, QString applicationId) override;
    QCoro::Task<bool> admissionFeesCardRemark(QString cardId, QString remark) override;
    QCoro::Task<bool> schollershipValidation(QString scholarshipNumber) override;
    QCoro::Task<BankAccess> checkBankAccess(QString financeId, QString moduleId, QString flow,
                                            QString studentId) override;

    QCoro::Task<SActivityDetail> getAcivitiyDetail(QString activityId) override;
    QCoro::Task<bool> addEditActivityDetail(QString activityId, std::optional<QString> cardId, QString name, QString flow, QString fileKey) override;
    QCoro::Task<bool> deleteActivityDetail(QString activityId, QString cardId, QString flow) override;
    QCoro::Task<std::vector<StaffAllAct>> getStaffActivity(QString staffId, QString flow, std::optional<QString> search, int page) override;
    QCoro::Task<bool> addStaffAcivity(QString departmentId, QString staffId, QString name, QString type, std::optional<QString> date, AcademicBatch batch, std::optional<DsiteMouCollbration> mou) override;
    QCoro::Task<bool> deleteStaffActivity(QString activityId) override;
    QCoro::Task<std::vector<MasterClassroom>> getInsAllClasses(QString instituteId, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<StaffProjectModel>> getStaffProject(QString ownerId, QString flow, std::optional<QString> search, int page) override;
    QCoro::Task<bool> addStaffProject(QString departmentId, AddStaffProj project) override;
    QCoro::Task<bool> deleteStaffProject(QString staffId, QString departmentId, QString projectId) override;
    QCoro::Task<std::vector<StaffBook>> getStaffLibraryHistory(QString staffId, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<StaffBook>> getStaffLibraryBorrow(QString staffId, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<MyInward>> getPendinInward(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<MyInward>> getApprovedInward(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<MyOutward>> getPendingOutward(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<MyOutward>> getApprovedOutward(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<RtpOutward>> getRTBOutward(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<InwardOutward>> getInwardOutwardRequest(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<InwardOutward>> getInwardOutwardApprove(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<InwardOutward>> getInwardOutwardSendRequest(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<std::vector<InwardOutward>> getInwardOutwardSendApprove(QString id, std::optional<QString> search, int page) override;
    QCoro::Task<InoutwardCount> getInwardOutwardCount(QString instituteId) override;
    QCoro::Task<WardDetail> getWardDetail(QString letterId) override;
    QCoro::Task<bool> addMyOutward(QString registerId, QString outwardType, QString subject, QString body, QStringList imageKeys, QStringList attachmentKeys, QString prepareBy, std::vector<WardApprover> approvers) override;
    QCoro::Task<bool> addMyInward(QString registerId, QString inwardType, QString name, QString number, QDate date, QStringList attachmentKeys, QString prepareBy, std::vector<WardApprover> approvers) override;
    QCoro::Task<bool> publishToDashboard(QString letterId) override;
    QCoro::Task<bool> resendToRejectStaffWard(QString letterId) override;
    QCoro::Task<std::vector<StaffSchedlue>> getScheduleStaff(ReqTimeTable request) override;
    QCoro::Task<SyncStaffScheduleList> getStaffWeekTimeTable(QString staffId) override;
    QCoro::Task<bool> addStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId, std::optional<QString> blockId) override;
    QCoro::Task<bool> editStaffTimeTable(QString weekday, QTime from, QTime to, QString subjectId, QString slotId, QString dayId, std::optional<QString> blockId) override;
    QCoro::Task<bool> deleteStaffTimeTable(QString dayId, QString slotId) override;
    QCoro::Task<std::vector<ReplaceStList>> getReplaceStaffList(QString instituteId, QString weekday, QString date, QString from, QString to) override;
    QCoro::Task<std::vector<LmsAllLeave>> getLeavesStaff(QString staffId, int page) override;
    QCoro::Task<std::vector<LmsAllLeave>> getcompensitionOff(QString staffId, int page) override;
    QCoro::Task<bool> addLeavesStaff(QString staffId, LeaveRequest request) override;
    QCoro::Task<bool> addCoOffLeaveStaff(QString staffId, QString reason, QStringList dates, std::optional<QString> attach) override;
    QCoro::Task<bool> deleteLeavesStaff(QString leaveId) override;
    QCoro::Task<Answered> transferStaff(QString staffId, QString reason) override;
    QCoro::Task<bool> sendAllMessageStudent(QString instituteId, QString channel, QStringList studentIds, QString staffId, QString senderType, QString title, QString text, QStringList documentKeys, QString audience, std::optional<UploadCommenExcel> workbook) override;
    QCoro::Task<std::vector<AllMessage>> getStudentFromStaffMessage(QString instituteId, QString flow, int page) override;
    QCoro::Task<bool> trunOnOffStudMessApproReject(QString instituteId, QString onOff) override;
    QCoro::Task<std::vector<MasterDataExportProcess>> getExcelProcessData(QString ownerId, QString flow, std::optional<QString> search, int page) override;
    QCoro::Task<MasterDataExportDetail> getOneExcelProcessData(QString processId, QString flow) override;

    // The path word of an export flow ("Carriculam" is spelt so), compared
    // exactly; none for any other flow.
    static std::optional<QString> exportPathWord(const QString& flow);
    // The body of addStaffAcivity; throws when the batch has no universal
    // batch.
    static boost::json::object addStaffAcivityBody(const QString& departmentId, const QString& staffId,
                                                   const QString& name, const QString& type,
                                                   const std::optional<QString>& date, const AcademicBatch& batch,
                                                   const std::optional<DsiteMouCollbration>& mou);
    // The audience key of a form choice; empty when none matches.
    static QString sentTypeFor(const QString& audience);

    // The body of getApplyFilterStudent, in the service's order.
    static boost::json::object applyFilterBody(const QString& departmentChoice, const QString& departmentId,
                                               const QString& batchChoice, const QString& batchId,
                                               const QStringList& classMasterIds, const QString& category);
    // The path of collectInsatllment for a kind of collection.
    static QString collectPath(const QString& kind, const QString& studentId, const QString& administrationId,
                               const QString& applicationId);

private:
    ApiClients m_c;
};

}  // namespace vantel
