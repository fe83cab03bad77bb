#pragma once

#include "core/workbook/excel_records.h"
#include "core/workbook/workbook_reader.h"

namespace vantel {

class ExcelProcesss {
public:
    // Turns sheets into import rows. The first row of each sheet holds the
    // column titles; each later row becomes one row keyed "key0", "key1", ...
    // over the columns with a non-empty title, each cell holding its trimmed
    // text and the column's title. Cells in untitled columns, including any
    // past the title row, are left out; a row left with no cell is dropped.
    // Rows of all sheets follow each other in sheet order.
    //
    // Callers show the "Processing Data" info toast before calling.
    static QList<ExcelRow> rawProcessData(const QList<WorkbookSheet>& sheets);
};

}  // namespace vantel
