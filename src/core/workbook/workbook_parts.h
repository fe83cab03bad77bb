#pragma once

// Shared pieces of the workbook readers; not for use outside src/core/workbook.

#include "core/workbook/workbook_reader.h"

#include <QBuffer>
#include <QDate>
#include <QHash>
#include <QXmlStreamReader>

#include <quazip/quazip.h>

#include <optional>

namespace vantel::workbook_detail {

inline constexpr qint64 kMaxPartBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxTotalBytes = 200LL * 1024 * 1024;
// The edge of one sheet.
inline constexpr qint64 kMaxRows = 1'048'576;
inline constexpr qint64 kMaxColumns = 16'384;
// What all sheets of one workbook may hold together: a cell costs about 32
// bytes and a row, empty or not, about 24, so a workbook stays under roughly
// 120 MB besides its text. Sheets are counted because each one costs a part
// to unpack and parse, and one part may be listed many times.
inline constexpr qint64 kMaxCells = 2'000'000;
inline constexpr qint64 kMaxWorkbookRows = 2'000'000;
inline constexpr qint64 kMaxSheets = 1'000;
// Repeat and space counts above this come from no writer (they use 32-bit
// counters); below it they are capped where they meet a limit.
inline constexpr qint64 kMaxCount = 2'147'483'647;

// Thrown inside the readers and turned into WorkbookReadResult::error.
struct WorkbookError {
    QString message;
};
[[noreturn]] void unsupported();
[[noreturn]] void damaged(const QString& detail);
[[noreturn]] void tooLarge(const QString& detail);

// The parts of a zip package, unpacked one at a time within the size bounds.
class ZipParts {
public:
    explicit ZipParts(const QByteArray& bytes);
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    // Part names are matched without regard to case, as the package format
    // asks.
    bool contains(const QString& name) const;
    QByteArray read(const QString& name);

private:
    QBuffer m_buffer;
    QuaZip m_zip;
    QHash<QString, QString> m_names;  // lower case -> name in the archive
    qint64 m_unpacked = 0;
};

// The cells, rows and sheets read so far from one workbook, checked before
// anything is allocated for them.
class ReadBudget {
public:
    void addSheet();
    void addRows(qint64 n);
    void addCells(qint64 n);

private:
    qint64 m_sheets = 0;
    qint64 m_rows = 0;
    qint64 m_cells = 0;
};

// Collects the valued cells of one sheet and shapes them into rows, within
// the budget shared by all sheets of the workbook.
class SheetBuilder {
public:
    // Counts the sheet itself.
    explicit SheetBuilder(ReadBudget& budget);
    // Empty cells are ignored: they neither widen a row nor add one.
    void set(qint64 row, qint64 column, WorkbookCell value);
    QList<WorkbookRow> finish();

private:
    ReadBudget& m_budget;
    QList<WorkbookRow> m_rows;
    qsizetype m_width = 0;
};

// Pulls the next token; a document type declaration or malformed XML fails as
// a damaged workbook naming `part`.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader& xml, const QString& part);

std::optional<double> parseNumber(QStringView text);
// A whole number of at least 1 written in decimal digits (spaces around
// allowed); anything else fails as damaged, naming `what` in `part`. Values
// past `max`, however many digits they have, read as max + 1.
qint64 parseCount(QStringView text, qint64 max, const QString& part, const QString& what);
// `date` with `dateFormat`, and " HH:mm:ss" when secondsOfDay is not 0.
QString dateText(QDate date, int secondsOfDay, const QString& dateFormat);
// A duration or time of day as HH:mm:ss; hours may pass 23.
QString timeText(qint64 seconds);

QList<WorkbookSheet> readXlsx(ZipParts& zip, const QString& dateFormat);
QList<WorkbookSheet> readOds(ZipParts& zip, const QString& dateFormat);

}  // namespace vantel::workbook_detail
