#include "core/workbook/excel_records.h"

#include "core/json/json.h"

namespace vantel {

boost::json::value ExcelFileData::toJson() const
{
    return boost::json::object{
        {"value", json::fromQString(value)},
        {"fomat_key", json::fromQString(fomatKey)},
        {"excel_key", json::fromQString(excelKey)},
        {"db_key", json::fromQString(dbKey)},
    };
}

boost::json::value excelRowToJson(const ExcelRow& row)
{
    boost::json::object o;
    o.reserve(size_t(row.size()));
    for (const ExcelRowEntry& entry : row)
        o[json::fromQString(entry.key)] = entry.cell.toJson();
    return o;
}

boost::json::value UploadCommenExcel::toJson() const
{
    boost::json::array rows;
    rows.reserve(size_t(excelFile.size()));
    for (const ExcelRow& row : excelFile)
        rows.push_back(excelRowToJson(row));
    return boost::json::object{
        {"excel_file", std::move(rows)},
        {"excel_count", excelCount},
        {"excel_sheet_name", json::fromQString(excelSheetName)},
    };
}

}  // namespace vantel
