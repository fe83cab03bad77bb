#include "core/workbook/excel_processs.h"

namespace vantel {

QList<ExcelRow> ExcelProcesss::rawProcessData(const QList<WorkbookSheet>& sheets)
{
    QList<ExcelRow> result;
    for (const WorkbookSheet& sheet : sheets) {
        if (sheet.rows.isEmpty())
            continue;
        QStringList titles;
        for (const WorkbookCell& cell : sheet.rows.first())
            titles.append(cellText(cell));

        for (qsizetype r = 1; r < sheet.rows.size(); ++r) {
            const WorkbookRow& cells = sheet.rows[r];
            ExcelRow row;
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const QString title = titles.value(i);
                if (title.isEmpty())
                    continue;
                row.append({QStringLiteral("key%1").arg(row.size()),
                            ExcelFileData{cellText(cells[i]).trimmed(), {}, title, {}}});
            }
            if (!row.isEmpty())
                result.append(std::move(row));
        }
    }
    return result;
}

}  // namespace vantel
