#include "member/records/upload_excel.h"

#include "core/json/json.h"

namespace vantel {

namespace {
boost::json::array rowsToJson(const QList<ExcelRow>& rows)
{
    boost::json::array out;
    out.reserve(size_t(rows.size()));
    for (const ExcelRow& row : rows)
        out.push_back(excelRowToJson(row));
    return out;
}

QString rowsText(const QList<ExcelRow>& rows) { return QString::fromStdString(json::serialize(rowsToJson(rows))); }
}  // namespace

boost::json::value UploadMCQExcel::toJson() const
{
    return boost::json::object{
        {"excel_arr", rowsToJson(excelFile)},
        {"excel_count", excelCount},
    };
}

QString UploadMCQExcel::toString() const
{
    return QStringLiteral("UploadMCQExcel(excelFile: ") + rowsText(excelFile) + QStringLiteral(", excelCount: ")
        + QString::number(excelCount) + u')';
}

boost::json::value UploadShollershipExcel::toJson() const
{
    return boost::json::object{
        {"excel_file", rowsToJson(excelFile)},
        {"excel_count", excelCount},
        {"excel_sheet_name", json::fromQString(excelSheetName)},
        {"scholar_batch", json::fromQString(scholarBatch)},
    };
}

QString UploadShollershipExcel::toString() const
{
    return QStringLiteral("UploadShollershipExcel(excelFile: ") + rowsText(excelFile)
        + QStringLiteral(", excelCount: ") + QString::number(excelCount) + QStringLiteral(", excelSheetName: ")
        + excelSheetName + QStringLiteral(", scholarBatch: ") + scholarBatch + u')';
}

}  // namespace vantel
