#include "member/records/export_records.h"

namespace vantel {

MasterDataExportProcess MasterDataExportDetail::asProcess() const
{
    MasterDataExportProcess p;
    p.id = id;
    p.excelType = excelType;
    p.excelFileName = excelFileName;
    p.excelFile = excelFile;
    p.historyTypeExport = historyTypeExport;
    p.workingStatus = workingStatus;
    p.totalRecords = totalRecords;
    p.processedRecords = processedRecords;
    p.progress = progress;
    p.isError = isError;
    p.createdAt = createdAt;
    p.errorCount = errorCount;
    return p;
}

}  // namespace vantel
