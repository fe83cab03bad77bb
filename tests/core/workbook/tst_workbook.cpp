#include "core/json/json.h"
#include "core/workbook/excel_processs.h"
#include "core/workbook/workbook_reader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <sys/resource.h>

using namespace vantel;

Q_DECLARE_METATYPE(QList<vantel::WorkbookSheet>)

namespace {

// The process's peak resident memory so far.
qint64 peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray fixture(const QString& name)
{
    if (name.isEmpty())
        return {};
    QFile f(QStringLiteral(VANTEL_TEST_DATA_DIR "/workbook/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// A sheet as lines of cells: text in quotes (with \r, \n, \t written out),
// numbers and truth values bare, empty cells as "_", rows without any value
// as "(blank)".
QString describe(const QList<WorkbookSheet>& sheets)
{
    QStringList lines;
    for (const WorkbookSheet& sheet : sheets) {
        lines << "[" + sheet.name + "]";
        for (const WorkbookRow& row : sheet.rows) {
            QStringList cells;
            for (const WorkbookCell& cell : row) {
                if (std::holds_alternative<std::monostate>(cell))
                    cells << "_";
                else if (const QString* text = std::get_if<QString>(&cell))
                    cells << '"' + QString(*text).replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t") + '"';
                else
                    cells << cellText(cell);
            }
            lines << (cells.isEmpty() ? "(blank)" : cells.join(' '));
        }
    }
    return lines.join('\n');
}

// Rows as "key0=value@title | key1=...", with fomatKey and dbKey required empty.
QStringList describe(const QList<ExcelRow>& rows)
{
    QStringList out;
    for (const ExcelRow& row : rows) {
        QStringList entries;
        for (const ExcelRowEntry& e : row) {
            QString s = e.key + "=" + e.cell.value + "@" + e.cell.excelKey;
            if (!e.cell.fomatKey.isEmpty() || !e.cell.dbKey.isEmpty())
                s += " (mapped!)";
            entries << s;
        }
        out << entries.join(" | ");
    }
    return out;
}

WorkbookSheet sheet(const QString& name, std::initializer_list<std::initializer_list<WorkbookCell>> rows)
{
    WorkbookSheet s{name, {}};
    for (const auto& row : rows)
        s.rows.append(WorkbookRow(row));
    return s;
}

const WorkbookCell _{};

}  // namespace

class TestWorkbook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readWorkbook_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("dateFormat");
        QTest::addColumn<QString>("expected");  // the sheets, or "error: " and the message's start

        const QString iso = "yyyy-MM-dd";
        QTest::newRow("shared strings") << "shared_strings.xlsx" << iso
                                        << "[Students]\n"
                                           "\"Name\" \"Note\"\n"
                                           "\"Asha Rao\" \"line\\rbreak _x0041_\"\n"
                                           "_ \"Name\"";
        QTest::newRow("inline strings, numbers, truths, formulas, errors")
            << "cell_types.xlsx" << iso
            << "[Types]\n"
               "\"Phone\" \"Score\" \"Ratio\" \"Passed\" \"Formula\" \"Error\"\n"
               "9876543210 42 0.3 true \"ok\" \"#N/A\"\n"
               "-1500 1e+20 1e-06 false \"a b\" \"12abc\"";
        QTest::newRow("gaps, empty cells, empty trailing rows") << "gaps.xlsx" << iso
                                                                << "[Gaps]\n"
                                                                   "\"a\" _ \"c\" _ _\n"
                                                                   "\"x\" \"y\" _ _ 5\n"
                                                                   "(blank)\n"
                                                                   "_ \"only b\" _ _ _";
        const QString dateTitles = "\"Date\" \"Stamp\" \"Time\" \"Days\" \"Month\" \"Early\" \"Leap\" \"Plain\" \"Typed\"\n";
        QTest::newRow("dates, times and look-alike formats")
            << "dates.xlsx" << iso
            << "[Dates]\n" + dateTitles
                   + "\"2024-01-15\" \"2024-01-15 18:00:00\" \"12:00:00\" 12.5 \"2024-01-15\" \"1900-02-28\" "
                     "\"1900-03-01\" 45306 \"2024-01-15\"";
        QTest::newRow("dates in the caller's pattern")
            << "dates.xlsx" << "dd/MM/yyyy"
            << "[Dates]\n" + dateTitles
                   + "\"15/01/2024\" \"15/01/2024 18:00:00\" \"12:00:00\" 12.5 \"15/01/2024\" \"28/02/1900\" "
                     "\"01/03/1900\" 45306 \"15/01/2024\"";
        QTest::newRow("1904 date system") << "dates_1904.xlsx" << iso << "[Dates]\n\"Date\"\n\"1904-01-01\"";
        QTest::newRow("workbook order, hidden and chart sheets left out")
            << "two_sheets.xlsx" << iso << "[Second]\n\"B\"\n3\n[First]\n\"A\"\n1";
        QTest::newRow("header only") << "header_only.xlsx" << iso << "[Only]\n\"Name\" \"Roll\"";
        QTest::newRow("OpenDocument") << "sample.ods" << iso
                                      << "[Marks]\n"
                                         "\"Name\" \"Mark\" \"Date\" \"Passed\"\n"
                                         "\"Asha\" 42 \"2024-01-15\" true\n"
                                         "\"a   b\\tc\\nl2\\nl3\" 7 7 _\n"
                                         "(blank)\n"
                                         "(blank)\n"
                                         "_ _ _ \"#DIV/0!\"\n"
                                         "[Times]\n"
                                         "\"13:45:00\" 0.15 12.5 \"2024-01-15 18:30:00\" _ 9876543210";

        const QString unsupported = "error: Spreadsheet format unsupported";
        const QString isDamaged = "error: The workbook is damaged (";
        const QString tooLarge = "error: The workbook is too large to read (";
        QTest::newRow("no bytes") << "" << iso << unsupported;
        QTest::newRow("old .xls") << "legacy.xls" << iso << unsupported;
        QTest::newRow("zip without a workbook") << "not_a_workbook.zip" << iso << unsupported;
        QTest::newRow("OpenDocument text") << "text_document.odt" << iso << unsupported;
        QTest::newRow("truncated zip") << "truncated.xlsx" << iso << isDamaged;
        QTest::newRow("malformed sheet") << "bad_xml.xlsx" << iso << isDamaged;
        QTest::newRow("document type declaration") << "dtd.xlsx" << iso << isDamaged;
        QTest::newRow("missing shared string") << "missing_shared_string.xlsx" << iso << isDamaged;
        QTest::newRow("oversize part") << "oversize_entry.xlsx" << iso << tooLarge;
        // Refused either by its checksum or by the count of unpacked bytes.
        QTest::newRow("part larger than it claims") << "lying_size.xlsx" << iso << "error: The workbook is";
        QTest::newRow("repeated cells past the cell limit") << "cell_bomb.ods" << iso << tooLarge;
        QTest::newRow("repeated spaces") << "space_bomb.ods" << iso << tooLarge;

        // Limits of the workbook as a whole, and numbers past every integer type.
        const QString beyondEdge = tooLarge + "a cell lies beyond row 1048576 or column XFD)";
        QTest::newRow("one part listed as many sheets with far rows")
            << "row_bomb.xlsx" << iso << tooLarge + "more than 2000000 rows)";
        QTest::newRow("tables with a million empty rows each")
            << "row_bomb.ods" << iso << tooLarge + "more than 2000000 rows)";
        QTest::newRow("a hundred thousand sheets") << "sheet_list_bomb.xlsx" << iso << tooLarge + "more than 1000 sheets)";
        QTest::newRow("row number past 64 bits") << "huge_row.xlsx" << iso << beyondEdge;
        QTest::newRow("cell reference past 64 bits") << "huge_reference.xlsx" << iso << beyondEdge;
        QTest::newRow("rows counting on from the 64-bit edge") << "row_overflow.xlsx" << iso << beyondEdge;
        QTest::newRow("negative row number") << "bad_row_number.xlsx" << iso << isDamaged;
        QTest::newRow("row repeat past 64 bits")
            << "huge_row_repeat.ods" << iso << tooLarge + "a repeat count of more than 2147483647)";
        QTest::newRow("column repeat past 64 bits")
            << "huge_column_repeat.ods" << iso << tooLarge + "a repeat count of more than 2147483647)";
        QTest::newRow("negative repeat") << "bad_repeat.ods" << iso << isDamaged;
        QTest::newRow("space count at the 64-bit edge")
            << "space_overflow.ods" << iso << tooLarge + "a space count of more than 2147483647)";
    }

    void readWorkbook()
    {
        QFETCH(QString, file);
        QFETCH(QString, dateFormat);
        QFETCH(QString, expected);
        const QByteArray bytes = fixture(file);
        const qint64 peakBefore = peakMemoryKiB();
        QElapsedTimer clock;
        clock.start();
        const WorkbookReadResult result = vantel::readWorkbook(bytes, dateFormat);
        // Every file, however it is made, is read or refused in bounded time
        // and memory (generous bounds: sanitizers slow and fatten the build).
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed()) + " ms"));
        QVERIFY2(peakMemoryKiB() - peakBefore < 512 * 1024,
                 qPrintable(QString::number((peakMemoryKiB() - peakBefore) / 1024) + " MiB more at the peak"));
        if (expected.startsWith("error: ")) {
            QVERIFY2(result.error.startsWith(expected.mid(7)), qPrintable(result.error));
            QVERIFY(result.sheets.isEmpty());
        } else {
            QVERIFY2(result.ok(), qPrintable(result.error));
            QCOMPARE(describe(result.sheets), expected);
        }
    }

    void rawProcessData_data()
    {
        QTest::addColumn<QList<WorkbookSheet>>("sheets");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("title row only") << QList{sheet("S", {{QString("Name"), QString("Roll")}})} << QStringList{};
        QTest::newRow("untitled middle column left out")
            << QList{sheet("S", {{QString("Name"), _, QString("Total")}, {QString("Asha"), QString("x"), QString(" 12 ")}})}
            << QStringList{"key0=Asha@Name | key1=12@Total"};
        QTest::newRow("short row keeps its own cells")
            << QList{sheet("S", {{QString("A"), QString("B"), QString("C")}, {QString("1")}})}
            << QStringList{"key0=1@A"};
        QTest::newRow("sheets in order")
            << QList{sheet("One", {{QString("A")}, {QString("a1")}, {QString("a2")}}),
                     sheet("Two", {{QString("B")}, {QString("b1")}, {QString("b2")}})}
            << QStringList{"key0=a1@A", "key0=a2@A", "key0=b1@B", "key0=b2@B"};
        QTest::newRow("empty cells under titles still make a row")
            << QList{sheet("S", {{QString("A"), QString("B")}, {_, QString("   ")}})}
            << QStringList{"key0=@A | key1=@B"};
        QTest::newRow("row without a titled cell dropped")
            << QList{sheet("S", {{_, QString("B")}, {QString("x")}, {}, {QString("y"), QString("z")}})}
            << QStringList{"key0=z@B"};
        QTest::newRow("cell past the title row left out")
            << QList{sheet("S", {{QString("A")}, {QString("1"), QString("stray note")}})}
            << QStringList{"key0=1@A"};
        QTest::newRow("titles kept as written, numbers and truths as text")
            << QList{sheet("S", {{QString(" Name "), 2024.0, QString("Passed")}, {QString(" x "), 42.0, true}})}
            << QStringList{"key0=x@ Name  | key1=42@2024 | key2=true@Passed"};
        QTest::newRow("sheet without rows skipped")
            << QList{WorkbookSheet{"Empty", {}}, sheet("S", {{QString("A")}, {9876543210.0}})}
            << QStringList{"key0=9876543210@A"};
    }

    void rawProcessData()
    {
        QFETCH(QList<WorkbookSheet>, sheets);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(ExcelProcesss::rawProcessData(sheets)), expected);
    }

    // Every row of a sheet carries the keys of all its titled columns, even
    // when its own cells in the last columns are empty.
    void readAndProcessKeepsColumnKeys()
    {
        const WorkbookReadResult result = vantel::readWorkbook(fixture("gaps.xlsx"));
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(describe(ExcelProcesss::rawProcessData(result.sheets)),
                 (QStringList{"key0=x@a | key1=@c", "key0=@a | key1=@c"}));
    }

    void uploadRecordJson()
    {
        UploadCommenExcel upload;
        upload.excelFile = {
            {{"key0", {"Asha", "Student Name", "Name", "name"}}, {"key1", {"12", "Roll", "Roll No", "roll_no"}}},
        };
        upload.excelCount = 2;
        upload.excelSheetName = "students.xlsx";
        QCOMPARE(QString::fromStdString(json::serialize(upload.toJson())),
                 R"({"excel_file":[{"key0":{"value":"Asha","fomat_key":"Student Name","excel_key":"Name","db_key":"name"},)"
                 R"("key1":{"value":"12","fomat_key":"Roll","excel_key":"Roll No","db_key":"roll_no"}}],)"
                 R"("excel_count":2,"excel_sheet_name":"students.xlsx"})");
    }
};

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
