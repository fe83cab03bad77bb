#pragma once

#include "core/net/api_clients.h"
#include "institute/department/ab_junction_department.h"

namespace vantel {

// Holds the three clients and the institute id it works for.
class ServiceJunctionDepartment : public AbJunctionDepartment {
public:
    ServiceJunctionDepartment(ApiClients clients, QString instituteId);

    QCoro::Task<std::vector<MasterDepartment>> getDepartment() override;
    QCoro::Task<DepartmentDetail> getDepartmentDetail(QString departmentId) override;
    QCoro::Task<std::vector<BatchMasterModel>> getAllDepartBatch(QString departmentId) override;
    QCoro::Task<std::vector<MasterClassroom>> getDepartmentClasses(QString batchId) override;
    QCoro::Task<std::vector<MasterSubject>> getDSubjectMaster(QString departmentId, QString archived) override;
    QCoro::Task<std::vector<CustomClassroomModel>> getClassroomByCMId(QString classMasterId) override;
    QCoro::Task<PaperMasterList> getPaperMaster(QString departmentId, QString subjectId, QString semType) override;

private:
    ApiClients m_c;
    QString m_instituteId;
};

// The stored institute id, or the stored event id when none is stored; read
// when the provider is built (a new sign-in restarts the tree).
extern const state::Provider<std::shared_ptr<AbJunctionDepartment>> serviceJunctionDepartmentProvider;

}  // namespace vantel
