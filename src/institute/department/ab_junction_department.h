#pragma once

// The institute's department service, as far as the shared master lists read
// it: whole lists of a department's batches, classes, subject and paper
// masters, and one department's detail. Reads let failures reach the caller.

#include "institute/department/department_records.h"
#include "member/classroom/custom_classroom_model.h"
#include "member/records/member_records.h"

#include <QCoroTask>
#include <QStringList>

#include <vector>

namespace vantel {

struct PaperMasterList {
    std::vector<PaperMaster> papers;
    QStringList semList;  // the semester types, as texts
};

class AbJunctionDepartment {
public:
    virtual ~AbJunctionDepartment() = default;

    virtual QCoro::Task<std::vector<MasterDepartment>> getDepartment() = 0;
    virtual QCoro::Task<DepartmentDetail> getDepartmentDetail(QString departmentId) = 0;
    virtual QCoro::Task<std::vector<BatchMasterModel>> getAllDepartBatch(QString departmentId) = 0;
    virtual QCoro::Task<std::vector<MasterClassroom>> getDepartmentClasses(QString batchId) = 0;
    // `archived`: "No" for the active masters, "Yes" for the archived ones.
    virtual QCoro::Task<std::vector<MasterSubject>> getDSubjectMaster(QString departmentId, QString archived) = 0;
    virtual QCoro::Task<std::vector<CustomClassroomModel>> getClassroomByCMId(QString classMasterId) = 0;
    // An empty subject id or semester type restricts nothing.
    virtual QCoro::Task<PaperMasterList> getPaperMaster(QString departmentId, QString subjectId,
                                                        QString semType) = 0;
};

}  // namespace vantel
