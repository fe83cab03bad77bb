#pragma once

// A department's batches as its activity and memorandum forms list them, and
// a department's memoranda of understanding and collaborations.

#include "member/records/member_records.h"

namespace vantel {

// A batch of an academic department; "u_batch" is the universal batch it is
// linked to (a batch of the same kind).
struct AcademicBatch {
    VANTEL_RECORD(AcademicBatch,
        (QString, id, "_id", required)
        (QString, batchName, "batchName")
        (QString, batchStatus, "batchStatus")
        (Boxed<AcademicBatch>, acadenicBatch, "u_batch")
        (std::optional<StaffMaster>, batchHead, "batch_head"));
};

// A memorandum of understanding or collaboration of a department.
struct DsiteMouCollbration {
    VANTEL_RECORD(DsiteMouCollbration,
        (QString, srn, "srn")
        (QString, orgName, "org_name")
        (QString, institutionIndustry, "institution_industry")
        (QString, durations, "durations")
        (QString, link, "link")
        (QString, attach, "attach")
        (BatchMasterModel, batch, "batch", required)
        (qint64, studentCount, "student_count")
        (qint64, staffCount, "staff_count")
        (QString, id, "_id", required));
};

}  // namespace vantel
