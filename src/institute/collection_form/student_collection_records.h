#pragma once

// The collection forms open to a student, as their list reads them.

#include "core/records/record.h"
#include "member/records/converters.h"
#include "member/records/member_records.h"

#include <QDateTime>

#include <optional>

namespace vantel {

// The form a row points at.
struct CollectionAppId {
    VANTEL_RECORD(CollectionAppId,
        (QString, id, "_id")
        (QString, applicationName, "applicationName")
        (QString, applicationStartDate, "applicationStartDate")
        (QString, applicationEndDate, "applicationEndDate")
        (Converted<MasterInstituteConverter>, institute, "institute"));
};

// One collection form of a student, with what the student did with it.
struct StudentCollectionModel {
    VANTEL_RECORD(StudentCollectionModel,
        (std::optional<CollectionAppId>, appId, "appId")
        (QString, submissionStatus, "submission_status")
        (QString, formKey, "form_key")
        (QString, id, "_id")
        (std::optional<QDateTime>, applyOn, "apply_on"));
};

}  // namespace vantel
