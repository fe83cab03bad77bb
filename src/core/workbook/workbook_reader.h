#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <variant>

namespace vantel {

// One cell of a read sheet: empty, text, number or truth value. Date and time
// cells arrive as text already.
using WorkbookCell = std::variant<std::monostate, QString, double, bool>;
using WorkbookRow = QList<WorkbookCell>;

// A sheet as a table from its first row and first column. Rows that hold at
// least one value all have the sheet's width (the last column with a value);
// a row without any value is an empty list; rows after the last value are
// left out.
struct WorkbookSheet {
    QString name;
    QList<WorkbookRow> rows;
};

struct WorkbookReadResult {
    QList<WorkbookSheet> sheets;  // in the workbook's order; hidden sheets left out
    QString error;                // one line for the user; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Reads an .xlsx workbook or an OpenDocument spreadsheet from its bytes. Date
// cells are written with `dateFormat` (a QDate pattern such as "dd/MM/yyyy"),
// followed by " HH:mm:ss" when they carry a time of day; time cells are written
// "HH:mm:ss". Anything else, an old .xls file included, fails with
// "Spreadsheet format unsupported"; a damaged package, or a row number, cell
// reference or count that is not a whole number, with "The workbook is
// damaged (...)". Limits fail with "The workbook is too large to read (...)":
// unpacking stops at 64 MiB per part and 200 MiB in all; a cell may not lie
// past row 1,048,576 or column XFD; and all sheets together may hold at most
// 1,000 sheets, 2,000,000 cells (rows padded to their sheet's width) and
// 2,000,000 rows (the empty rows above a sheet's last value included). A
// sheet listed twice is read and counted twice. Repeat and space counts of an
// OpenDocument file above 2,147,483,647 are refused too.
// Keeps no state: large files can be read on a worker thread.
WorkbookReadResult readWorkbook(const QByteArray& bytes, const QString& dateFormat = QStringLiteral("yyyy-MM-dd"));

// The text of a cell: empty, the text, "true"/"false", or the number as a
// spreadsheet shows it (whole numbers without a decimal part, others with at
// most 15 significant digits).
QString cellText(const WorkbookCell& cell);

}  // namespace vantel
