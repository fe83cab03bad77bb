#include "core/workbook/workbook_reader.h"

#include "core/workbook/workbook_parts.h"

#include <quazip/quazipfile.h>

#include <cmath>
#include <limits>

namespace vantel {

namespace workbook_detail {

void unsupported()
{
    throw WorkbookError{QStringLiteral("Spreadsheet format unsupported")};
}

void damaged(const QString& detail)
{
    throw WorkbookError{QStringLiteral("The workbook is damaged (%1)").arg(detail)};
}

void tooLarge(const QString& detail)
{
    throw WorkbookError{QStringLiteral("The workbook is too large to read (%1)").arg(detail)};
}

ZipParts::ZipParts(const QByteArray& bytes) : m_zip(&m_buffer)
{
    // Old .xls files, text and anything else that is not a zip package.
    if (!bytes.startsWith("PK\x03\x04"))
        unsupported();
    m_buffer.setData(bytes);
    if (!m_zip.open(QuaZip::mdUnzip))
        damaged(QStringLiteral("the zip directory cannot be read"));
    const QStringList names = m_zip.getFileNameList();
    if (m_zip.getZipError() != UNZ_OK)
        damaged(QStringLiteral("the zip directory cannot be read"));
    for (const QString& name : names)
        m_names.insert(name.toLower(), name);
}

bool ZipParts::contains(const QString& name) const
{
    return m_names.contains(name.toLower());
}

QByteArray ZipParts::read(const QString& name)
{
    const QString stored = m_names.value(name.toLower());
    if (stored.isEmpty() || !m_zip.setCurrentFile(stored, QuaZip::csSensitive))
        damaged(name + QStringLiteral(" is missing"));
    QuaZipFileInfo64 info;
    if (!m_zip.getCurrentFileInfo(&info))
        damaged(name + QStringLiteral(" cannot be read"));
    const auto checkSize = [&](quint64 size) {
        if (size > quint64(kMaxPartBytes))
            tooLarge(name + QStringLiteral(" unpacks to more than 64 MiB"));
        if (size + quint64(m_unpacked) > quint64(kMaxTotalBytes))
            tooLarge(QStringLiteral("it unpacks to more than 200 MiB"));
    };
    checkSize(info.uncompressedSize);

    QuaZipFile file(&m_zip);
    if (!file.open(QIODevice::ReadOnly))
        damaged(name + QStringLiteral(" cannot be unpacked"));
    // The sizes in the archive are only claims: count what really inflates.
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            damaged(name + QStringLiteral(" cannot be unpacked"));
        if (n == 0)
            break;
        checkSize(quint64(data.size()) + quint64(n));
        data.append(chunk, qsizetype(n));
    }
    file.close();
    if (file.getZipError() != UNZ_OK)
        damaged(name + QStringLiteral(" fails its checksum"));
    m_unpacked += data.size();
    return data;
}

void ReadBudget::addSheet()
{
    if (++m_sheets > kMaxSheets)
        tooLarge(QStringLiteral("more than 1000 sheets"));
}

void ReadBudget::addRows(qint64 n)
{
    m_rows += n;
    if (m_rows > kMaxWorkbookRows)
        tooLarge(QStringLiteral("more than 2000000 rows"));
}

void ReadBudget::addCells(qint64 n)
{
    m_cells += n;
    if (m_cells > kMaxCells)
        tooLarge(QStringLiteral("more than 2000000 cells"));
}

SheetBuilder::SheetBuilder(ReadBudget& budget) : m_budget(budget)
{
    m_budget.addSheet();
}

void SheetBuilder::set(qint64 row, qint64 column, WorkbookCell value)
{
    if (std::holds_alternative<std::monostate>(value))
        return;
    if (const QString* text = std::get_if<QString>(&value); text && text->isEmpty())
        return;
    if (row < 0 || column < 0 || row >= kMaxRows || column >= kMaxColumns)
        tooLarge(QStringLiteral("a cell lies beyond row 1048576 or column XFD"));
    // Counted before they are allocated: the empty rows above a value cost
    // memory too.
    if (row >= m_rows.size()) {
        m_budget.addRows(row + 1 - m_rows.size());
        m_rows.resize(qsizetype(row) + 1);
    }
    WorkbookRow& cells = m_rows[qsizetype(row)];
    if (column >= cells.size()) {
        m_budget.addCells(column + 1 - cells.size());
        cells.resize(qsizetype(column) + 1);
    }
    cells[qsizetype(column)] = std::move(value);
    m_width = std::max(m_width, cells.size());
}

QList<WorkbookRow> SheetBuilder::finish()
{
    for (const WorkbookRow& cells : std::as_const(m_rows)) {
        if (!cells.isEmpty())
            m_budget.addCells(m_width - cells.size());
    }
    for (WorkbookRow& cells : m_rows) {
        if (!cells.isEmpty())
            cells.resize(m_width);
    }
    return std::move(m_rows);
}

QXmlStreamReader::TokenType nextToken(QXmlStreamReader& xml, const QString& part)
{
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::DTD)
        damaged(part + QStringLiteral(": document type declarations are not allowed"));
    if (token == QXmlStreamReader::Invalid)
        damaged(part + QStringLiteral(": ") + xml.errorString());
    return token;
}

std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

qint64 parseCount(QStringView text, qint64 max, const QString& part, const QString& what)
{
    const QStringView digits = text.trimmed();
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            damaged(part + QStringLiteral(": ") + what + QStringLiteral(" is not a whole number"));
        // Stops growing past max (far below the 64-bit range), so no number of
        // digits overflows.
        if (n <= max)
            n = n * 10 + (c.unicode() - u'0');
    }
    if (digits.isEmpty() || n < 1)
        damaged(part + QStringLiteral(": ") + what + QStringLiteral(" is not a whole number"));
    return std::min(n, max + 1);
}

QString dateText(QDate date, int secondsOfDay, const QString& dateFormat)
{
    QString text = QLocale::c().toString(date, dateFormat);
    if (secondsOfDay != 0)
        text += QLatin1Char(' ') + timeText(secondsOfDay);
    return text;
}

QString timeText(qint64 seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace workbook_detail

WorkbookReadResult readWorkbook(const QByteArray& bytes, const QString& dateFormat)
{
    using namespace workbook_detail;
    WorkbookReadResult result;
    try {
        ZipParts zip(bytes);
        if (zip.contains(QStringLiteral("xl/workbook.xml")))
            result.sheets = readXlsx(zip, dateFormat);
        else if (zip.contains(QStringLiteral("content.xml")))
            result.sheets = readOds(zip, dateFormat);
        else
            unsupported();
    } catch (const WorkbookError& e) {
        result.sheets.clear();
        result.error = e.message;
    } catch (const std::bad_alloc&) {
        result.sheets.clear();
        result.error = QStringLiteral("The workbook is too large to read (out of memory)");
    }
    return result;
}

QString cellText(const WorkbookCell& cell)
{
    if (const QString* text = std::get_if<QString>(&cell))
        return *text;
    if (const bool* truth = std::get_if<bool>(&cell))
        return *truth ? QStringLiteral("true") : QStringLiteral("false");
    if (const double* number = std::get_if<double>(&cell)) {
        // Whole numbers (phone and roll numbers among them) keep every digit
        // and no ".0"; others show the 15 digits a spreadsheet shows, so a
        // stored 0.30000000000000004 reads 0.3.
        if (std::trunc(*number) == *number && std::fabs(*number) < 1e15)
            return QString::number(qint64(*number));
        return QString::number(*number, 'g', 15);
    }
    return {};
}

}  // namespace vantel
