#pragma once

// Upload bodies made from a mapped workbook (UploadCommenExcel, with its cells
// ExcelFileData, lives with the workbook reader). Only ever written; every
// member is always written.

#include "core/workbook/excel_records.h"

#include <boost/json/value.hpp>

#include <QList>
#include <QString>

namespace vantel {

// Rows and count of an UploadCommenExcel, written under "excel_arr".
struct UploadMCQExcel {
    QList<ExcelRow> excelFile;
    qint64 excelCount = 0;

    static UploadMCQExcel from(const UploadCommenExcel& upload) { return {upload.excelFile, upload.excelCount}; }

    friend bool operator==(const UploadMCQExcel&, const UploadMCQExcel&) = default;
    // {"excel_arr", "excel_count"}.
    boost::json::value toJson() const;
    QString toString() const;
};

// An UploadCommenExcel with the universal batch chosen for a scholarship import.
struct UploadShollershipExcel {
    QList<ExcelRow> excelFile;
    qint64 excelCount = 0;
    QString excelSheetName;
    QString scholarBatch;

    static UploadShollershipExcel from(const UploadCommenExcel& upload, const QString& scholarBatch)
    {
        return {upload.excelFile, upload.excelCount, upload.excelSheetName, scholarBatch};
    }

    friend bool operator==(const UploadShollershipExcel&, const UploadShollershipExcel&) = default;
    // {"excel_file", "excel_count", "excel_sheet_name", "scholar_batch"}.
    boost::json::value toJson() const;
    QString toString() const;
};

}  // namespace vantel
