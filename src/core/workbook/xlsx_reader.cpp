// .xlsx (Office Open XML) workbooks.

#include "core/workbook/workbook_parts.h"

#include <QDateTime>
#include <QDir>

#include <cmath>

namespace vantel::workbook_detail {

namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRels = QStringLiteral("xl/_rels/workbook.xml.rels");

enum class NumberKind { Number, Date, Time };

struct Relationship {
    QString type;
    QString target;  // part name inside the package
};

struct SheetEntry {
    QString name;
    QString relationshipId;
};

struct WorkbookInfo {
    QList<SheetEntry> sheets;  // visible ones, in order
    bool date1904 = false;
};

struct CellContext {
    QStringList sharedStrings;
    QList<NumberKind> styleKinds;  // by cell style index
    bool date1904 = false;
    QString dateFormat;
};

bool isTrue(QStringView v)
{
    return v == u"1" || v == u"true";
}

// Strings may carry characters that XML cannot hold written as _xHHHH_
// ("_x000D_" for a carriage return); "_x005F_" stands for the underscore.
QString decodeEscapes(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (i + 7 <= text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 7;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// The text of a shared or inline string: its <t> runs, without the phonetic
// guides (<rPh>) that East Asian workbooks add.
QString readRichText(QXmlStreamReader& xml, const QString& part)
{
    QString text;
    for (int depth = 1; depth > 0;) {
        const auto token = nextToken(xml, part);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"t") {
                text += xml.readElementText();
            } else if (xml.name() == u"rPh") {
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
    return decodeEscapes(text);
}

QString resolveTarget(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    return QDir::cleanPath(base + QLatin1Char('/') + target);
}

QHash<QString, Relationship> readRelationships(ZipParts& zip, const QString& part, const QString& base)
{
    QHash<QString, Relationship> result;
    QXmlStreamReader xml(zip.read(part));
    while (nextToken(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.isStartElement() && xml.name() == u"Relationship") {
            const auto a = xml.attributes();
            if (a.value(QLatin1String("TargetMode")) == u"External")
                continue;
            result.insert(a.value(QLatin1String("Id")).toString(),
                          {a.value(QLatin1String("Type")).toString(), resolveTarget(base, a.value(QLatin1String("Target")).toString())});
        }
    }
    return result;
}

QString targetOfType(const QHash<QString, Relationship>& rels, QStringView typeSuffix)
{
    for (const Relationship& r : rels) {
        if (r.type.endsWith(typeSuffix))
            return r.target;
    }
    return {};
}

WorkbookInfo readWorkbookPart(ZipParts& zip)
{
    WorkbookInfo info;
    QXmlStreamReader xml(zip.read(kWorkbookPart));
    while (nextToken(xml, kWorkbookPart) != QXmlStreamReader::EndDocument) {
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == u"workbookPr") {
            info.date1904 = isTrue(a.value(QLatin1String("date1904")));
        } else if (xml.name() == u"sheet") {
            // Hidden sheets hold lookup lists and workings the user never sees.
            if (a.value(QLatin1String("state")) == u"hidden" || a.value(QLatin1String("state")) == u"veryHidden")
                continue;
            // Listed sheets are counted here already: the list alone could
            // fill memory long before the sheets are read.
            if (info.sheets.size() >= kMaxSheets)
                tooLarge(QStringLiteral("more than 1000 sheets"));
            SheetEntry entry{a.value(QLatin1String("name")).toString(), {}};
            for (const QXmlStreamAttribute& attr : a) {
                if (attr.name() == u"id" && !attr.namespaceUri().isEmpty())
                    entry.relationshipId = attr.value().toString();
            }
            info.sheets.append(entry);
        }
    }
    return info;
}

QStringList readSharedStrings(ZipParts& zip, const QString& part)
{
    QStringList strings;
    QXmlStreamReader xml(zip.read(part));
    while (nextToken(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.isStartElement() && xml.name() == u"si") {
            // More texts than cells can ever use only take memory.
            if (strings.size() >= kMaxCells)
                tooLarge(QStringLiteral("more than 2000000 shared texts"));
            strings.append(readRichText(xml, part));
        }
    }
    return strings;
}

NumberKind builtInFormatKind(int id)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Number;
}

// Whether a format code shows a date, a time or a plain number: its date and
// time letters count only outside quoted text, escapes, fill and padding
// characters and [bracketed] colours or locales.
NumberKind formatCodeKind(const QString& code)
{
    bool date = false;
    bool time = false;
    bool month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            // Elapsed time: [h], [mm], [ss].
            const QString inner = code.mid(i + 1, (end < 0 ? code.size() : end) - i - 1).toLower();
            if (!inner.isEmpty() && (inner[0] == u'h' || inner[0] == u'm' || inner[0] == u's'))
                time = true;
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else {
            switch (c.toLower().unicode()) {
            case 'y':
            case 'd':
                date = true;
                break;
            case 'h':
            case 's':
                time = true;
                break;
            case 'm':
                month = true;
                break;
            default:
                break;
            }
        }
    }
    if (date || (month && !time))
        return NumberKind::Date;
    return time ? NumberKind::Time : NumberKind::Number;
}

QList<NumberKind> readStyleKinds(ZipParts& zip, const QString& part)
{
    QHash<int, NumberKind> customFormats;
    QList<NumberKind> kinds;
    bool inCellFormats = false;
    QXmlStreamReader xml(zip.read(part));
    while (nextToken(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.name() == u"numFmt") {
                customFormats.insert(a.value(QLatin1String("numFmtId")).toInt(), formatCodeKind(a.value(QLatin1String("formatCode")).toString()));
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = true;
            } else if (inCellFormats && xml.name() == u"xf") {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                kinds.append(customFormats.value(id, builtInFormatKind(id)));
            }
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellFormats = false;
        }
    }
    return kinds;
}

// A serial day number (days since the workbook's epoch, the time of day as
// the fraction) as date or time text; nothing when it names no real date.
std::optional<QString> serialDateText(double serial, NumberKind kind, const CellContext& ctx)
{
    if (serial < 0 || serial > 2958466)  // 9999-12-31
        return std::nullopt;
    const qint64 total = std::llround(serial * 86400);
    const qint64 days = total / 86400;
    const int seconds = int(total % 86400);
    if (kind == NumberKind::Time)
        return timeText(seconds);
    QDate date;
    if (ctx.date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)  // the 1900 system counts a 29 February 1900 that never was
        date = QDate(1899, 12, 30).addDays(days);
    else if (days >= 1 && days < 60)
        date = QDate(1899, 12, 31).addDays(days);
    if (!date.isValid())
        return std::nullopt;
    return dateText(date, seconds, ctx.dateFormat);
}

std::optional<QString> isoDateText(const QString& text, const QString& dateFormat)
{
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    int seconds = 0;
    if (text.size() > 10) {
        const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            return std::nullopt;
        seconds = time.msecsSinceStartOfDay() / 1000;
    }
    return dateText(date, seconds, dateFormat);
}

// The column of a cell reference such as "B12"; the row it names is checked
// but not used, since the row element says where the cell goes.
qint64 columnOfReference(QStringView ref, const QString& part)
{
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = QChar(ref[i]).toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        column = column * 26 + (c - u'A' + 1);
        if (column > kMaxColumns)
            tooLarge(QStringLiteral("a cell lies beyond row 1048576 or column XFD"));
    }
    if (i == 0)
        damaged(part + QStringLiteral(": a cell reference has no column"));
    if (parseCount(ref.mid(i), kMaxRows, part, QStringLiteral("a cell reference")) > kMaxRows)
        tooLarge(QStringLiteral("a cell lies beyond row 1048576 or column XFD"));
    return column - 1;
}

WorkbookCell readCell(QXmlStreamReader& xml, const QString& part, const CellContext& ctx)
{
    const auto a = xml.attributes();
    const QString type = a.value(QLatin1String("t")).toString();
    const int style = a.value(QLatin1String("s")).toInt();
    QString value;
    QString inlineText;
    bool hasValue = false;
    for (int depth = 1; depth > 0;) {
        const auto token = nextToken(xml, part);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == u"is") {
                inlineText = readRichText(xml, part);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::EndDocument) {
            break;
        }
    }
    if (!hasValue)
        return {};

    if (type == u"s") {
        bool ok = false;
        const qsizetype index = value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= ctx.sharedStrings.size())
            damaged(part + QStringLiteral(": a cell refers to a missing shared text"));
        return ctx.sharedStrings[index];
    }
    if (type == u"inlineStr")
        return inlineText;
    if (type == u"str" || type == u"e")  // formula text, error code such as #N/A
        return decodeEscapes(value);
    if (type == u"b")
        return isTrue(value.trimmed());
    if (type == u"d")
        return isoDateText(value.trimmed(), ctx.dateFormat).value_or(value);
    if (value.trimmed().isEmpty())
        return {};
    const std::optional<double> number = parseNumber(value);
    if (!number)
        return value;
    const NumberKind kind = style >= 0 && style < ctx.styleKinds.size() ? ctx.styleKinds[style] : NumberKind::Number;
    if (kind != NumberKind::Number) {
        if (std::optional<QString> text = serialDateText(*number, kind, ctx))
            return *text;
    }
    return *number;
}

QList<WorkbookRow> readSheet(ZipParts& zip, const QString& part, const CellContext& ctx, ReadBudget& budget)
{
    SheetBuilder builder(budget);
    QXmlStreamReader xml(zip.read(part));
    qint64 row = -1;
    qint64 nextColumn = 0;
    while (nextToken(xml, part) != QXmlStreamReader::EndDocument) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            // Row and cell references are optional; without them the next
            // row or column follows. Rows past the edge are refused even
            // without cells, so that counting on from them cannot overflow.
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView r = a.value(QLatin1String("r"));
            row = r.isEmpty() ? row + 1 : parseCount(r, kMaxRows, part, QStringLiteral("a row number")) - 1;
            if (row >= kMaxRows)
                tooLarge(QStringLiteral("a cell lies beyond row 1048576 or column XFD"));
            nextColumn = 0;
        } else if (xml.name() == u"c") {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringView r = a.value(QLatin1String("r"));
            const qint64 at = r.isEmpty() ? nextColumn : columnOfReference(r, part);
            nextColumn = at + 1;
            builder.set(std::max<qint64>(row, 0), at, readCell(xml, part, ctx));
        }
    }
    return builder.finish();
}

}  // namespace

QList<WorkbookSheet> readXlsx(ZipParts& zip, const QString& dateFormat)
{
    const WorkbookInfo info = readWorkbookPart(zip);
    if (!zip.contains(kWorkbookRels))
        damaged(kWorkbookRels + QStringLiteral(" is missing"));
    const QHash<QString, Relationship> rels = readRelationships(zip, kWorkbookRels, QStringLiteral("xl"));

    CellContext ctx;
    ctx.date1904 = info.date1904;
    ctx.dateFormat = dateFormat;
    const QString sharedPart = targetOfType(rels, u"/sharedStrings");
    if (!sharedPart.isEmpty() && zip.contains(sharedPart))
        ctx.sharedStrings = readSharedStrings(zip, sharedPart);
    const QString stylesPart = targetOfType(rels, u"/styles");
    if (!stylesPart.isEmpty() && zip.contains(stylesPart))
        ctx.styleKinds = readStyleKinds(zip, stylesPart);

    QList<WorkbookSheet> sheets;
    // A part listed twice is read twice and counts twice.
    ReadBudget budget;
    for (const SheetEntry& entry : info.sheets) {
        const Relationship rel = rels.value(entry.relationshipId);
        if (!rel.type.endsWith(u"/worksheet"))
            continue;  // chart sheets and dialog sheets hold no cells
        sheets.append({entry.name, readSheet(zip, rel.target, ctx, budget)});
    }
    return sheets;
}

}  // namespace vantel::workbook_detail
