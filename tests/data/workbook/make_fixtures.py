#!/usr/bin/env python3
"""Writes the workbook fixtures of tst_workbook next to this script.

Only zipfile and XML text: each fixture holds just the parts a reader needs,
so a failing case can be read in this file.
"""
import io
import os
import struct
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"


def entry(name, compress=zipfile.ZIP_DEFLATED):
    # A fixed time keeps the fixtures identical from one run to the next.
    info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
    info.compress_type = compress
    return info


def write_zip(name, parts, target=None):
    with zipfile.ZipFile(target or os.path.join(HERE, name), "w") as z:
        for part, data in parts.items():
            z.writestr(entry(part), data)


def sheet_xml(rows, extra=""):
    return f'<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="{MAIN}">{extra}<sheetData>{rows}</sheetData></worksheet>'


def xlsx_parts(sheets, shared=None, styles=None, workbook_pr=""):
    """sheets: list of (name, sheet xml, state or None, target)."""
    entries = "".join(
        f'<sheet name="{n}" sheetId="{i + 1}" r:id="rId{i + 1}"{f" state={chr(34)}{st}{chr(34)}" if st else ""}/>'
        for i, (n, _, st, _) in enumerate(sheets))
    rels = "".join(
        f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="{t}"/>'
        for i, (_, _, _, t) in enumerate(sheets))
    parts = {
        "[Content_Types].xml": '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>',
        "_rels/.rels": f'<?xml version="1.0"?><Relationships xmlns="{PKG}"><Relationship Id="r1" Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        "xl/workbook.xml": f'<?xml version="1.0"?><workbook xmlns="{MAIN}" xmlns:r="{REL}">{workbook_pr}<sheets>{entries}</sheets></workbook>',
    }
    if shared is not None:
        rels += f'<Relationship Id="rIdS" Type="{REL}/sharedStrings" Target="sharedStrings.xml"/>'
        parts["xl/sharedStrings.xml"] = f'<?xml version="1.0"?><sst xmlns="{MAIN}">{shared}</sst>'
    if styles is not None:
        rels += f'<Relationship Id="rIdT" Type="{REL}/styles" Target="styles.xml"/>'
        parts["xl/styles.xml"] = f'<?xml version="1.0"?><styleSheet xmlns="{MAIN}">{styles}</styleSheet>'
    parts["xl/_rels/workbook.xml.rels"] = f'<?xml version="1.0"?><Relationships xmlns="{PKG}">{rels}</Relationships>'
    for _, xml, _, target in sheets:
        parts["xl/" + target.lstrip("/").removeprefix("xl/")] = xml
    return parts


def one_sheet(name, rows, **kw):
    return xlsx_parts([(name, sheet_xml(rows), None, "worksheets/sheet1.xml")], **kw)


def inline(ref, text):
    return f'<c r="{ref}" t="inlineStr"><is><t>{text}</t></is></c>'


def titles(*names):
    cols = "ABCDEFGHIJ"
    return '<row r="1">' + "".join(inline(f"{cols[i]}1", n) for i, n in enumerate(names)) + "</row>"


# Shared strings: plain, rich runs with a phonetic guide, an escaped carriage
# return, and an empty string (which reads as an empty cell).
write_zip("shared_strings.xlsx", one_sheet(
    "Students",
    '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>'
    '<row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2" t="s"><v>3</v></c></row>'
    '<row r="3"><c r="A3" t="s"><v>4</v></c><c r="B3" t="s"><v>0</v></c></row>',
    shared='<si><t>Name</t></si><si><t>Note</t></si>'
           '<si><r><t xml:space="preserve">Asha </t></r><r><rPr><b/></rPr><t>Rao</t></r><rPh sb="0" eb="1"><t>ASHA</t></rPh></si>'
           '<si><t>line_x000D_break _x005F_x0041_</t></si><si><t/></si>'))

write_zip("cell_types.xlsx", one_sheet(
    "Types",
    titles("Phone", "Score", "Ratio", "Passed", "Formula", "Error")
    + '<row r="2"><c r="A2"><v>9876543210</v></c><c r="B2"><v>42.0</v></c><c r="C2"><v>0.30000000000000004</v></c>'
      '<c r="D2" t="b"><v>1</v></c><c r="E2" t="str"><f>A2&amp;""</f><v>ok</v></c><c r="F2" t="e"><v>#N/A</v></c></row>'
    + '<row r="3"><c r="A3"><v>-1.5E+3</v></c><c r="B3"><v>1E+20</v></c><c r="C3"><v>0.000001</v></c>'
      '<c r="D3" t="b"><v>0</v></c><c r="E3" t="inlineStr"><is><r><t>a</t></r><r><t xml:space="preserve"> b</t></r></is></c>'
      '<c r="F3"><v>12abc</v></c></row>'))

# Gaps: a missing column, cells without references, a missing row, styled
# cells without a value and empty rows at the end.
write_zip("gaps.xlsx", one_sheet(
    "Gaps",
    '<row r="1">' + inline("A1", "a") + inline("C1", "c") + "</row>"
    '<row r="2"><c t="inlineStr"><is><t>x</t></is></c><c t="inlineStr"><is><t>y</t></is></c><c r="E2"><v>5</v></c></row>'
    '<row r="4">' + inline("B4", "only b") + "</row>"
    '<row r="5"><c r="A5" s="0"/></row>'
    '<row r="6"><c r="A6"><v></v></c><c r="B6" t="inlineStr"><is><t></t></is></c></row>'))

DATE_STYLES = (
    '<numFmts count="4">'
    '<numFmt numFmtId="164" formatCode="dd/mm/yyyy\\ hh:mm"/>'
    '<numFmt numFmtId="165" formatCode="[$-409]h:mm\\ AM/PM;@"/>'
    '<numFmt numFmtId="166" formatCode="0.00&quot; days&quot;"/>'
    '<numFmt numFmtId="167" formatCode="mmm\\-yy"/>'
    '</numFmts>'
    '<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>'
    '<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/>'
    '<xf numFmtId="166"/><xf numFmtId="167"/></cellXfs>')

write_zip("dates.xlsx", one_sheet(
    "Dates",
    titles("Date", "Stamp", "Time", "Days", "Month", "Early", "Leap", "Plain", "Typed")
    + '<row r="2"><c r="A2" s="1"><v>45306</v></c><c r="B2" s="2"><v>45306.75</v></c><c r="C2" s="3"><v>0.5</v></c>'
      '<c r="D2" s="4"><v>12.5</v></c><c r="E2" s="5"><v>45306</v></c><c r="F2" s="1"><v>59</v></c>'
      '<c r="G2" s="1"><v>61</v></c><c r="H2" s="0"><v>45306</v></c><c r="I2" t="d"><v>2024-01-15T00:00:00</v></c></row>',
    styles=DATE_STYLES))

write_zip("dates_1904.xlsx", one_sheet(
    "Dates", titles("Date") + '<row r="2"><c r="A2" s="1"><v>0</v></c></row>',
    styles=DATE_STYLES, workbook_pr='<workbookPr date1904="1"/>'))

# Sheets come in the workbook's order, not the order of their files; hidden
# sheets and chart sheets are not read.
two = xlsx_parts([
    ("Second", sheet_xml(titles("B") + '<row r="2"><c r="A2"><v>3</v></c></row>'), None, "worksheets/sheet2.xml"),
    ("First", sheet_xml(titles("A") + '<row r="2"><c r="A2"><v>1</v></c></row>'), None, "/xl/worksheets/sheet1.xml"),
    ("Lists", sheet_xml(titles("Hidden")), "hidden", "worksheets/sheet3.xml"),
])
two["xl/workbook.xml"] = two["xl/workbook.xml"].replace(
    "</sheets>", '<sheet name="Chart" sheetId="9" r:id="rIdC"/></sheets>')
two["xl/_rels/workbook.xml.rels"] = two["xl/_rels/workbook.xml.rels"].replace(
    "</Relationships>",
    f'<Relationship Id="rIdC" Type="{REL}/chartsheet" Target="chartsheets/sheet1.xml"/></Relationships>')
write_zip("two_sheets.xlsx", two)

write_zip("header_only.xlsx", one_sheet("Only", titles("Name", "Roll")))

# Failures.
with open(os.path.join(HERE, "legacy.xls"), "wb") as f:
    f.write(bytes.fromhex("D0CF11E0A1B11AE1") + bytes(504))
write_zip("not_a_workbook.zip", {"readme.txt": "hello"})
buf = io.BytesIO()
write_zip(None, one_sheet("S", titles("A")), target=buf)
with open(os.path.join(HERE, "truncated.xlsx"), "wb") as f:
    f.write(buf.getvalue()[: len(buf.getvalue()) // 2])
write_zip("bad_xml.xlsx", xlsx_parts([("S", "<worksheet><sheetData><row><c>", None, "worksheets/sheet1.xml")]))
write_zip("dtd.xlsx", xlsx_parts([("S",
    '<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa">]><worksheet xmlns="' + MAIN
    + '"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&a;</t></is></c></row></sheetData></worksheet>',
    None, "worksheets/sheet1.xml")]))
write_zip("missing_shared_string.xlsx", one_sheet("S", '<row r="1"><c r="A1" t="s"><v>7</v></c></row>', shared=""))

# A sheet part that unpacks to 65 MiB of blanks (about 64 KiB packed).
big = sheet_xml(titles("A")).replace("<sheetData>", "<sheetData>" + " " * (65 * 1024 * 1024))
write_zip("oversize_entry.xlsx", one_sheet("S", titles("A")) | {"xl/worksheets/sheet1.xml": big})

# The same part, but the archive claims it unpacks to 1000 bytes.
write_zip("lying_size.xlsx", one_sheet("S", titles("A")) | {"xl/worksheets/sheet1.xml": big})
with open(os.path.join(HERE, "lying_size.xlsx"), "r+b") as f:
    data = bytearray(f.read())
    with zipfile.ZipFile(io.BytesIO(bytes(data))) as z:
        info = z.getinfo("xl/worksheets/sheet1.xml")
        local = info.header_offset
    struct.pack_into("<I", data, local + 22, 1000)
    pos = 0
    while True:
        pos = data.find(b"PK\x01\x02", pos)
        if pos < 0:
            break
        name_len = struct.unpack_from("<H", data, pos + 28)[0]
        if data[pos + 46:pos + 46 + name_len] == b"xl/worksheets/sheet1.xml":
            struct.pack_into("<I", data, pos + 24, 1000)
        pos += 4
    f.seek(0)
    f.write(data)

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
CALCEXT = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"


def ods(name, styles, tables):
    content = (f'<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="{OFFICE}" '
               f'xmlns:table="{TABLE}" xmlns:text="{TEXT}" xmlns:style="{STYLE}" xmlns:calcext="{CALCEXT}" office:version="1.3">'
               f'<office:automatic-styles>{styles}</office:automatic-styles>'
               f'<office:body><office:spreadsheet>{tables}</office:spreadsheet></office:body></office:document-content>')
    with zipfile.ZipFile(os.path.join(HERE, name), "w") as z:
        z.writestr(entry("mimetype", zipfile.ZIP_STORED), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr(entry("content.xml"), content)


def s(text):
    return f'<table:table-cell office:value-type="string"><text:p>{text}</text:p></table:table-cell>'


def f(value, repeat=1):
    rep = f' table:number-columns-repeated="{repeat}"' if repeat > 1 else ""
    return f'<table:table-cell{rep} office:value-type="float" office:value="{value}"><text:p>{value}</text:p></table:table-cell>'


EMPTY = '<table:table-cell/>'

ods("sample.ods",
    '<style:style style:name="ta1" style:family="table"><style:table-properties table:display="true"/></style:style>'
    '<style:style style:name="ta2" style:family="table"><style:table-properties table:display="false"/></style:style>',
    '<table:table table:name="Marks" table:style-name="ta1">'
    '<table:table-column table:number-columns-repeated="4"/>'
    '<table:table-header-rows><table:table-row>' + s("Name") + s("Mark") + s("Date") + s("Passed") + '</table:table-row></table:table-header-rows>'
    '<table:table-row><table:table-cell office:value-type="string"><office:annotation><text:p>a comment</text:p></office:annotation>'
    '<text:p>Asha</text:p></table:table-cell>' + f("42")
    + '<table:table-cell office:value-type="date" office:date-value="2024-01-15"><text:p>15/01/24</text:p></table:table-cell>'
      '<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>TRUE</text:p></table:table-cell></table:table-row>'
    '<table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="3"/>b<text:tab/>c</text:p>'
    '<text:p><text:span>l2</text:span><text:line-break/>l3</text:p></table:table-cell>' + f("7", 2) + '</table:table-row>'
    '<table:table-row table:number-rows-repeated="2">' + EMPTY + '</table:table-row>'
    '<table:table-row><table:table-cell table:number-columns-repeated="3"/>'
    '<table:table-cell office:value-type="float" office:value="0" calcext:value-type="error"><text:p>#DIV/0!</text:p></table:table-cell></table:table-row>'
    '<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/></table:table-row>'
    '</table:table>'
    '<table:table table:name="Lookup" table:style-name="ta2"><table:table-row>' + s("hidden") + '</table:table-row></table:table>'
    '<table:table table:name="Times"><table:table-row>'
    '<table:table-cell office:value-type="time" office:time-value="PT13H45M00S"/>'
    '<table:table-cell office:value-type="percentage" office:value="0.15"/>'
    '<table:table-cell office:value-type="currency" office:value="12.5"/>'
    '<table:table-cell office:value-type="date" office:date-value="2024-01-15T18:30:00"/>'
    '<table:covered-table-cell/>' + f("9876543210")
    + '</table:table-row></table:table>')

# One valued cell repeated over every column of a thousand rows.
ods("cell_bomb.ods", "",
    '<table:table table:name="Bomb"><table:table-row table:number-rows-repeated="1000">'
    + f("1", 16384) + '</table:table-row></table:table>')

# Runs of spaces that would unpack to gigabytes of text.
ods("space_bomb.ods", "",
    '<table:table table:name="Spaces"><table:table-row><table:table-cell office:value-type="string"><text:p>'
    + '<text:s text:c="2000000000"/>' + '</text:p></table:table-cell></table:table-row></table:table>')

# A text document is not a spreadsheet.
with zipfile.ZipFile(os.path.join(HERE, "text_document.odt"), "w") as z:
    z.writestr(entry("mimetype", zipfile.ZIP_STORED), "application/vnd.oasis.opendocument.text")
    z.writestr(entry("content.xml"), f'<?xml version="1.0"?><office:document-content xmlns:office="{OFFICE}">'
               '<office:body><office:text/></office:body></office:document-content>')

# Limits of the whole workbook. A few hundred bytes each; read without limits
# they would take gigabytes or overflow counters.

# One part listed as a thousand sheets, each with a value in the last row: a
# million empty rows per sheet.
far = sheet_xml('<row r="1048576"><c r="A1048576"><v>1</v></c></row>')
write_zip("row_bomb.xlsx", xlsx_parts([(f"S{i}", far, None, "worksheets/sheet1.xml") for i in range(1000)]))

# A hundred thousand sheets, all the same empty part.
listed = xlsx_parts([("S", sheet_xml(""), None, "worksheets/sheet1.xml")])
listed["xl/workbook.xml"] = listed["xl/workbook.xml"].replace(
    "</sheets>", '<sheet name="S" r:id="rId1"/>' * 100000 + "</sheets>")
write_zip("sheet_list_bomb.xlsx", listed)

# Row numbers and references past every integer type, and a row number at
# the 64-bit edge followed by rows that count on from it.
write_zip("huge_row.xlsx", one_sheet("S", '<row r="99999999999999999999"><c><v>1</v></c></row>'))
write_zip("huge_reference.xlsx", one_sheet("S", '<row r="1"><c r="A99999999999999999999"><v>1</v></c></row>'))
write_zip("row_overflow.xlsx", one_sheet("S", '<row r="9223372036854775807"/><row/><row/>'))
write_zip("bad_row_number.xlsx", one_sheet("S", '<row r="-3"><c r="A1"><v>1</v></c></row>'))

# A thousand tables, each with a value under a million empty rows.
ods("row_bomb.ods", "", "".join(
    f'<table:table table:name="T{i}"><table:table-row table:number-rows-repeated="1048575"/>'
    f'<table:table-row>{f("1")}</table:table-row></table:table>' for i in range(1000)))

ods("huge_row_repeat.ods", "",
    '<table:table table:name="T"><table:table-row table:number-rows-repeated="99999999999999999999"/>'
    f'<table:table-row>{f("1")}</table:table-row></table:table>')
ods("huge_column_repeat.ods", "",
    '<table:table table:name="T"><table:table-row><table:table-cell table:number-columns-repeated="99999999999999999999"/>'
    f'{f("1")}</table:table-row></table:table>')
ods("bad_repeat.ods", "",
    f'<table:table table:name="T"><table:table-row table:number-rows-repeated="-3">{f("1")}</table:table-row></table:table>')
ods("space_overflow.ods", "",
    '<table:table table:name="T"><table:table-row><table:table-cell office:value-type="string"><text:p>'
    '<text:s/><text:s text:c="9223372036854775807"/></text:p></table:table-cell></table:table-row></table:table>')
