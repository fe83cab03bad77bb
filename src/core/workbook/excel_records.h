#pragma once

#include <boost/json/value.hpp>

#include <QList>
#include <QString>

namespace vantel {

// One cell of an imported workbook row.
struct ExcelFileData {
    QString value;     // the cell's text
    QString fomatKey;  // the caller's field title chosen for the column; empty until mapped
    QString excelKey;  // the title of the cell's column
    QString dbKey;     // the service's field key chosen for the column; empty until mapped

    friend bool operator==(const ExcelFileData&, const ExcelFileData&) = default;

    // {"value", "fomat_key", "excel_key", "db_key"}, all four always written.
    boost::json::value toJson() const;
};

struct ExcelRowEntry {
    QString key;  // "key0", "key1", ...
    ExcelFileData cell;

    friend bool operator==(const ExcelRowEntry&, const ExcelRowEntry&) = default;
};

// A row: column keys to cells, in column order. A list rather than a map so
// that "key10" stays after "key9".
using ExcelRow = QList<ExcelRowEntry>;

boost::json::value excelRowToJson(const ExcelRow& row);

// An uploaded workbook.
struct UploadCommenExcel {
    QList<ExcelRow> excelFile;
    qint64 excelCount = 0;
    QString excelSheetName;

    friend bool operator==(const UploadCommenExcel&, const UploadCommenExcel&) = default;

    // {"excel_file", "excel_count", "excel_sheet_name"}.
    boost::json::value toJson() const;
};

}  // namespace vantel
