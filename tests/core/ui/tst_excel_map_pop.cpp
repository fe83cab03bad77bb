// The workbook column-mapping dialog: mapping rules, and the whole dialog on
// a workbook written by the test whose data row is longer than its title row.

#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/excel_map_pop.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "core/json/json.h"
#include "support/profile/test_profile.h"

#include <QAbstractButton>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using namespace vantel;
using namespace vantel::ui;

namespace {

// A stored (uncompressed) zip archive.
QByteArray zip(const QList<QPair<QString, QByteArray>>& files)
{
    QByteArray out, central;
    auto le16 = [](QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& b, quint32 v) { le16(b, quint16(v & 0xffff)); le16(b, quint16(v >> 16)); };
    for (const auto& [name, data] : files) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        const quint32 offset = quint32(out.size());
        const QByteArray n = name.toUtf8();
        le32(out, 0x04034b50); le16(out, 20); le16(out, 0); le16(out, 0); le16(out, 0); le16(out, 0);
        le32(out, crc); le32(out, quint32(data.size())); le32(out, quint32(data.size())); le16(out, quint16(n.size())); le16(out, 0);
        out += n + data;
        le32(central, 0x02014b50); le16(central, 20); le16(central, 20); le16(central, 0); le16(central, 0); le16(central, 0);
        le16(central, 0); le32(central, crc); le32(central, quint32(data.size())); le32(central, quint32(data.size()));
        le16(central, quint16(n.size())); le16(central, 0); le16(central, 0); le16(central, 0); le16(central, 0); le32(central, 0);
        le32(central, offset);
        central += n;
    }
    const quint32 at = quint32(out.size());
    out += central;
    le32(out, 0x06054b50); le16(out, 0); le16(out, 0); le16(out, quint16(files.size())); le16(out, quint16(files.size()));
    le32(out, quint32(central.size())); le32(out, at); le16(out, 0);
    return out;
}

// One sheet of inline-string cells.
QByteArray xlsx(const QList<QStringList>& rows)
{
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (int r = 0; r < rows.size(); ++r) {
        sheet += QStringLiteral("<row r=\"%1\">").arg(r + 1).toUtf8();
        for (int c = 0; c < rows[r].size(); ++c)
            sheet += QStringLiteral("<c r=\"%1%2\" t=\"inlineStr\"><is><t>%3</t></is></c>")
                         .arg(QChar(u'A' + c)).arg(r + 1).arg(rows[r][c].toHtmlEscaped()).toUtf8();
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    return zip({
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"Students\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheet},
    });
}

ExcelRow rowOf(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    ExcelRow r;
    for (const auto& [title, value] : cells)
        r.append({QStringLiteral("key%1").arg(r.size()), ExcelFileData{QString::fromUtf8(value), {}, QString::fromUtf8(title), {}}});
    return r;
}

QString db(const QString& f) { return f.toLower().replace(u' ', u'_'); }

}  // namespace

class TestExcelMapPop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mappingRules()
    {
        ExcelColumnMapping m({"Name", "Roll No", "Class"}, db, true);
        m.setRows({rowOf({{"Student", "asha"}, {"Roll", "7"}, {"Div", "a"}}), rowOf({{"Student", "ravi"}, {"Roll", "8"}, {"Div", "b"}})});
        m.choose(QStringLiteral("Student"), QStringLiteral("Name"));
        QCOMPARE(m.choicesFor(QStringLiteral("Roll")), (QStringList{"Roll No", "Class"}));  // Name is taken
        QCOMPARE(m.choicesFor(QStringLiteral("Student")), (QStringList{"Name", "Roll No", "Class"}));
        m.choose(QStringLiteral("Student"), QStringLiteral("Class"));  // a second field frees the first
        QCOMPARE(m.mappedFields(), QStringList{"Class"});
        QCOMPARE(m.rows()[1][0].cell.value, QStringLiteral("RAVI"));  // upper-cased when mapped
        m.clear(QStringLiteral("Student"));
        QCOMPARE(m.rows()[1][0].cell.value, QStringLiteral("RAVI"));  // and stays so
        QVERIFY(m.rows()[1][0].cell.dbKey.isEmpty());
        m.choose(QStringLiteral("Div"), QStringLiteral("Class"));
        m.choose(QStringLiteral("Student"), QStringLiteral("Name"));
        const UploadCommenExcel up = m.upload(QStringLiteral("list.xlsx"));
        QCOMPARE(up.excelCount, qint64(2));
        QCOMPARE(up.excelFile.size(), 2);
        QCOMPARE(up.excelFile[0].size(), 2);  // only mapped cells, keyed without gaps
        QCOMPARE(up.excelFile[0][0].key, QStringLiteral("key0"));
        QCOMPARE(up.excelFile[0][1].key, QStringLiteral("key1"));
        QCOMPARE(up.excelFile[0][1].cell.dbKey, QStringLiteral("class"));
        QCOMPARE(up.excelFile[0][1].cell.value, QStringLiteral("A"));
    }

    // A row longer than the title row: its untitled extra cell is left out
    // and the import goes on.
    void wholeDialog()
    {
        test::TestProfile profile;
        QWidget window;
        window.resize(1100, 900);
        window.show();
        int picks = 0;
        ExcelPopOptions o;
        o.pick = [&picks]() -> QCoro::Task<std::optional<PickedFile>> {
            ++picks;
            PickedFile f;
            f.name = QStringLiteral("students.xlsx");
            f.bytes = xlsx({{"Name", "Roll"}, {"Asha", "7", "stray"}, {"Ravi", "8"}});
            co_return f;
        };
        auto run = pullOutExcelDataPop(&window, {"Full Name", "Roll No"}, db, {"Full Name"}, o);
        QTRY_VERIFY(window.findChild<DropDownBase*>(QStringLiteral("dd_Name")));
        QCOMPARE(picks, 1);  // opened by itself, once
        auto* names = window.findChild<DropDownBase*>(QStringLiteral("dd_Name"));
        QCOMPARE(names->labels(), (QStringList{"Full Name *", "Roll No"}));
        names->choose(0);
        QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("clearMapping")));
        auto* upload = window.findChild<QAbstractButton*>(QStringLiteral("uploadButton"));
        QVERIFY(upload && upload->isEnabled());
        upload->click();
        const auto result = QCoro::waitFor(std::move(run));
        QVERIFY(result);
        QCOMPARE(result->excelSheetName, QStringLiteral("students.xlsx"));
        QCOMPARE(result->excelCount, qint64(1));
        QCOMPARE(json::serialize(result->toJson()),
                 std::string("{\"excel_file\":[{\"key0\":{\"value\":\"Asha\",\"fomat_key\":\"Full Name\",\"excel_key\":\"Name\",\"db_key\":\"full_name\"}},"
                             "{\"key0\":{\"value\":\"Ravi\",\"fomat_key\":\"Full Name\",\"excel_key\":\"Name\",\"db_key\":\"full_name\"}}],"
                             "\"excel_count\":1,\"excel_sheet_name\":\"students.xlsx\"}"));
    }

    void unreadableFile()
    {
        test::TestProfile profile;
        QWidget window;
        window.resize(1100, 900);
        window.show();
        ExcelPopOptions o;
        o.pick = []() -> QCoro::Task<std::optional<PickedFile>> {
            PickedFile f;
            f.name = QStringLiteral("old.xls");
            f.bytes = QByteArray("\xD0\xCF\x11\xE0 old binary workbook", 24);
            co_return f;
        };
        auto run = pullOutExcelDataPop(&window, {"Name"}, db, {}, o);
        QTRY_COMPARE(visibleToasts(&window).size(), 1);
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("importCard")));
        for (auto* m : window.findChildren<Modal*>())
            m->dismiss();
        QVERIFY(!QCoro::waitFor(std::move(run)));
    }
};

QTEST_MAIN(TestExcelMapPop)
#include "tst_excel_map_pop.moc"
