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
