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
inline constexpr qint64 kMaxCells = 2'000'000;
inline constexpr qint64 kMaxRows = 1'048'576;
inline constexpr qint64 kMaxColumns = 16'384;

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

// Collects the valued cells of one sheet and shapes them into rows. The cell
// budget is shared by all sheets of a workbook.
class SheetBuilder {
public:
    explicit SheetBuilder(qint64& cellsUsed) : m_cellsUsed(cellsUsed) {}
    // Empty cells are ignored: they neither widen a row nor add one.
    void set(qint64 row, qint64 column, WorkbookCell value);
    QList<WorkbookRow> finish();

private:
    qint64& m_cellsUsed;
    QList<WorkbookRow> m_rows;
    qsizetype m_width = 0;
};

// Pulls the next token; a document type declaration or malformed XML fails as
// a damaged workbook naming `part`.
QXmlStreamReader::TokenType nextToken(QXmlStreamReader& xml, const QString& part);

std::optional<double> parseNumber(QStringView text);
// `date` with `dateFormat`, and " HH:mm:ss" when secondsOfDay is not 0.
QString dateText(QDate date, int secondsOfDay, const QString& dateFormat);
// A duration or time of day as HH:mm:ss; hours may pass 23.
QString timeText(qint64 seconds);

QList<WorkbookSheet> readXlsx(ZipParts& zip, const QString& dateFormat);
QList<WorkbookSheet> readOds(ZipParts& zip, const QString& dateFormat);

}  // namespace vantel::workbook_detail
