#pragma once

// Server-made exports: one row of a module's export list, one process in
// detail with the rows it rejected, and a finished export file.

#include "core/records/record.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace vantel {

struct MasterDataExportProcess {
    VANTEL_RECORD(MasterDataExportProcess,
        (QString, id, "_id")
        (QString, excelType, "excel_type")
        (QString, excelFileName, "excel_file_name")
        (QString, excelFile, "excel_file")
        (QString, historyTypeExport, "history_type_export")
        (QString, workingStatus, "working_status")
        (qint64, totalRecords, "total_records")
        (qint64, processedRecords, "processed_records")
        (qint64, progress, "progress")
        (QString, isError, "is_error")
        (QDateTime, createdAt, "created_at", required)
        (qint64, errorCount, "error_count"));
};

// A source row the export rejected.
struct ErrorRow {
    VANTEL_RECORD(ErrorRow,
        (qint64, rowNumber, "row_number")
        (QString, column, "column")
        (boost::json::value, value, "value")
        (QString, message, "message")
        (QString, id, "_id"));
};

struct MasterDataExportDetail {
    VANTEL_RECORD(MasterDataExportDetail,
        (QString, id, "_id", required)
        (QString, excelType, "excel_type")
        (QString, excelFile, "excel_file")
        (QString, excelFileName, "excel_file_name")
        (QString, historyTypeExport, "history_type_export")
        (QString, customJobId, "custom_job_id")
        (QString, workingStatus, "working_status")
        (qint64, totalRecords, "total_records")
        (qint64, processedRecords, "processed_records")
        (qint64, progress, "progress")
        (bool, isDeleted, "isDeleted")
        (boost::json::value, deletedAt, "deletedAt")
        (QString, department, "department")
        (QString, isError, "is_error")
        (QDateTime, createdAt, "created_at", required)
        (std::vector<ErrorRow>, errorRows, "error_rows")
        (qint64, v, "__v")
        (qint64, errorCount, "error_count")
        (std::optional<QDateTime>, completedAt, "completed_at"));

    // The list row the card of a detail shows.
    MasterDataExportProcess asProcess() const;
};

struct MasterAllExcel {
    VANTEL_RECORD(MasterAllExcel,
        (QString, excelFile, "excel_file")
        (QString, excelFileName, "excel_file_name")
        (QString, id, "_id")
        (std::optional<QDateTime>, createdAt, "created_at"));
};

}  // namespace vantel
