// OpenDocument spreadsheets (.ods).

#include "core/workbook/workbook_parts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <cmath>

namespace vantel::workbook_detail {

namespace {

const QString kContentPart = QStringLiteral("content.xml");
const QString kOfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kTableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kTextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kStyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kCalcExtNs = QStringLiteral("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");

// "text:s" stands for runs of spaces; more than this many in one document is
// not a table of names and numbers but an attempt to fill memory.
constexpr qint64 kMaxExpandedSpaces = 1'000'000;

struct Reader {
    QXmlStreamReader xml;
    QString dateFormat;
    ReadBudget budget;
    qint64 expandedSpaces = 0;

    bool isElement(const QString& ns, QStringView name) const
    {
        return xml.namespaceUri() == ns && xml.name() == name;
    }

    QXmlStreamReader::TokenType next() { return nextToken(xml, kContentPart); }

    // A count attribute, 1 when absent. Counts no writer makes are refused
    // rather than read as something else.
    qint64 countOf(const QString& ns, QLatin1String name, const QString& what)
    {
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView text = a.value(ns, name);
        if (text.isEmpty())
            return 1;
        const qint64 n = parseCount(text, kMaxCount, kContentPart, what);
        if (n > kMaxCount)
            tooLarge(what + QStringLiteral(" of more than 2147483647"));
        return n;
    }

    // Repeat counts are capped: a sheet has at most kMaxRows rows and
    // kMaxColumns columns, and writers repeat empty rows up to that edge (or
    // a larger one of their own).
    qint64 repeatCount(QLatin1String name, qint64 cap)
    {
        return std::min(countOf(kTableNs, name, QStringLiteral("a repeat count")), cap);
    }

    // One paragraph (or heading, span, link) of a cell, entered at its start.
    void readParagraph(QString& out)
    {
        for (int depth = 1; depth > 0;) {
            const auto token = next();
            if (token == QXmlStreamReader::Characters) {
                out += xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                if (isElement(kTextNs, u"s")) {
                    const qint64 n = countOf(kTextNs, QLatin1String("c"), QStringLiteral("a space count"));
                    expandedSpaces += n;
                    if (expandedSpaces > kMaxExpandedSpaces)
                        tooLarge(QStringLiteral("too many repeated spaces"));
                    out += QString(qsizetype(n), u' ');
                    xml.skipCurrentElement();
                } else if (isElement(kTextNs, u"tab")) {
                    out += u'\t';
                    xml.skipCurrentElement();
                } else if (isElement(kTextNs, u"line-break")) {
                    out += u'\n';
                    xml.skipCurrentElement();
                } else if (isElement(kOfficeNs, u"annotation") || isElement(kTextNs, u"note")) {
                    xml.skipCurrentElement();
                } else {
                    ++depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::EndDocument) {
                break;
            }
        }
    }

    // The paragraphs of a cell, one per line; comments are left out.
    QString readCellText()
    {
        QString text;
        bool first = true;
        for (int depth = 1; depth > 0;) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement) {
                if (isElement(kTextNs, u"p") || isElement(kTextNs, u"h")) {
                    if (!first)
                        text += u'\n';
                    first = false;
                    readParagraph(text);
                } else {
                    xml.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::EndDocument) {
                break;
            }
        }
        return text;
    }

    static std::optional<QString> durationText(QStringView value)
    {
        static const QRegularExpression pattern(
            QStringLiteral(R"(^P(?:(\d{1,6})D)?(?:T(?:(\d{1,7})H)?(?:(\d{1,9})M)?(?:(\d{1,11}(?:\.\d*)?)S)?)?$)"));
        const auto m = pattern.match(value.toString());
        if (!m.hasMatch())
            return std::nullopt;
        const qint64 seconds = ((m.capturedView(1).toLongLong() * 24 + m.capturedView(2).toLongLong()) * 60
                                + m.capturedView(3).toLongLong()) * 60
                               + std::llround(m.capturedView(4).toDouble());
        return timeText(seconds);
    }

    std::optional<QString> isoDateText(QStringView value) const
    {
        const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        int seconds = 0;
        if (value.size() > 10) {
            const QTime time = QTime::fromString(value.mid(11, 8).toString(), QStringLiteral("HH:mm:ss"));
            if (value[10] != u'T' || !time.isValid())
                return std::nullopt;
            seconds = time.msecsSinceStartOfDay() / 1000;
        }
        return dateText(date, seconds, dateFormat);
    }

    // A cell, entered at its start; the value is read from the typed
    // attributes, the text only for text cells and what has no type.
    WorkbookCell readCell()
    {
        const auto a = xml.attributes();
        const QString type = a.value(kOfficeNs, QLatin1String("value-type")).toString();
        const bool isError = a.value(kCalcExtNs, QLatin1String("value-type")) == u"error";
        const QString value = a.value(kOfficeNs, QLatin1String("value")).toString();
        const QString dateValue = a.value(kOfficeNs, QLatin1String("date-value")).toString();
        const QString timeValue = a.value(kOfficeNs, QLatin1String("time-value")).toString();
        const QString boolValue = a.value(kOfficeNs, QLatin1String("boolean-value")).toString();
        const bool hasStringValue = a.hasAttribute(kOfficeNs, QLatin1String("string-value"));
        const QString stringValue = a.value(kOfficeNs, QLatin1String("string-value")).toString();
        const QString text = readCellText();

        if (isError)
            return text;
        if (type == u"float" || type == u"percentage" || type == u"currency") {
            if (const std::optional<double> number = parseNumber(value))
                return *number;
        } else if (type == u"date") {
            if (std::optional<QString> t = isoDateText(dateValue))
                return *t;
        } else if (type == u"time") {
            if (std::optional<QString> t = durationText(timeValue))
                return *t;
        } else if (type == u"boolean") {
            if (boolValue == u"true" || boolValue == u"false")
                return boolValue == u"true";
        } else if (type == u"string" && hasStringValue) {
            return stringValue;
        }
        return text;
    }

    // A row, entered at its start: its valued cells by column.
    QList<std::pair<qint64, WorkbookCell>> readRow()
    {
        QList<std::pair<qint64, WorkbookCell>> cells;
        qint64 column = 0;
        for (int depth = 1; depth > 0;) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement) {
                if (isElement(kTableNs, u"table-cell") || isElement(kTableNs, u"covered-table-cell")) {
                    const qint64 repeat = repeatCount(QLatin1String("number-columns-repeated"), kMaxColumns);
                    const WorkbookCell cell = readCell();
                    const QString* text = std::get_if<QString>(&cell);
                    if (!std::holds_alternative<std::monostate>(cell) && !(text && text->isEmpty())) {
                        if (column + repeat > kMaxColumns)
                            tooLarge(QStringLiteral("a cell lies beyond row 1048576 or column XFD"));
                        for (qint64 k = 0; k < repeat; ++k)
                            cells.append({column + k, cell});
                    }
                    column = std::min(column + repeat, kMaxColumns + 1);
                } else {
                    xml.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::EndDocument) {
                break;
            }
        }
        return cells;
    }

    // A table, entered at its start. Rows may sit in header-row, row-group
    // and rows wrappers; everything else (columns, shapes, forms) is skipped.
    QList<WorkbookRow> readTable()
    {
        SheetBuilder builder(budget);
        qint64 row = 0;
        for (int depth = 1; depth > 0;) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement) {
                if (isElement(kTableNs, u"table-row")) {
                    const qint64 repeat = repeatCount(QLatin1String("number-rows-repeated"), kMaxRows);
                    const auto cells = readRow();
                    // The builder refuses rows past the last one and cells
                    // past the budget, so a repeated valued row is bounded.
                    for (qint64 r = 0; r < repeat && !cells.isEmpty(); ++r) {
                        for (const auto& [column, cell] : cells)
                            builder.set(row + r, column, cell);
                    }
                    row = std::min(row + repeat, kMaxRows + 1);
                } else if (isElement(kTableNs, u"table-header-rows") || isElement(kTableNs, u"table-row-group")
                           || isElement(kTableNs, u"table-rows")) {
                    ++depth;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::EndDocument) {
                break;
            }
        }
        return builder.finish();
    }
};

}  // namespace

QList<WorkbookSheet> readOds(ZipParts& zip, const QString& dateFormat)
{
    Reader reader;
    reader.dateFormat = dateFormat;
    reader.xml.addData(zip.read(kContentPart));
    QXmlStreamReader& xml = reader.xml;

    QSet<QString> hiddenTableStyles;
    QString tableStyle;
    bool spreadsheet = false;
    QList<WorkbookSheet> sheets;
    while (reader.next() != QXmlStreamReader::EndDocument) {
        if (!xml.isStartElement())
            continue;
        if (reader.isElement(kStyleNs, u"style")) {
            tableStyle = xml.attributes().value(kStyleNs, QLatin1String("family")) == u"table"
                             ? xml.attributes().value(kStyleNs, QLatin1String("name")).toString()
                             : QString();
        } else if (reader.isElement(kStyleNs, u"table-properties")) {
            // Hidden sheets hold lookup lists and workings the user never sees.
            if (!tableStyle.isEmpty() && xml.attributes().value(kTableNs, QLatin1String("display")) == u"false")
                hiddenTableStyles.insert(tableStyle);
        } else if (reader.isElement(kOfficeNs, u"spreadsheet")) {
            spreadsheet = true;
        } else if (spreadsheet && reader.isElement(kTableNs, u"table")) {
            const QString name = xml.attributes().value(kTableNs, QLatin1String("name")).toString();
            const bool hidden = hiddenTableStyles.contains(xml.attributes().value(kTableNs, QLatin1String("style-name")).toString());
            if (hidden)
                xml.skipCurrentElement();
            else
                sheets.append({name, reader.readTable()});
        }
    }
    if (!spreadsheet)
        unsupported();  // a text document or a presentation
    return sheets;
}

}  // namespace vantel::workbook_detail
