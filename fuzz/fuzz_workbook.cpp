// The workbook reader on arbitrary bytes. An input that starts with "@@" is a
// package written out as text, part by part:
//
//   @@xl/workbook.xml
//   <workbook ...>
//   @@xl/_rels/workbook.xml.rels
//   ...
//
// and is packed here into a zip with correct checksums, so that mutations
// reach the XML readers instead of dying at the checksum. Anything else goes
// to the reader as it is (zip packages, old .xls files, text).

#include "core/workbook/workbook_reader.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace vantel;

std::uint32_t crc32(const QByteArray& data)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : data)
        c = table[(c ^ std::uint8_t(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put16(QByteArray& out, std::uint32_t v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8 & 0xFF));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A zip of stored (uncompressed) parts.
QByteArray zipOf(const QList<std::pair<QByteArray, QByteArray>>& parts)
{
    QByteArray out;
    QByteArray directory;
    for (const auto& [name, data] : parts) {
        const std::uint32_t offset = std::uint32_t(out.size());
        const std::uint32_t crc = crc32(data);
        put32(out, 0x04034B50);
        put16(out, 20);  // version needed
        put16(out, 0);   // flags
        put16(out, 0);   // stored
        put32(out, 0);   // time and date
        put32(out, crc);
        put32(out, std::uint32_t(data.size()));
        put32(out, std::uint32_t(data.size()));
        put16(out, std::uint32_t(name.size()));
        put16(out, 0);
        out.append(name).append(data);

        put32(directory, 0x02014B50);
        put16(directory, 20);  // made by
        put16(directory, 20);  // version needed
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, std::uint32_t(data.size()));
        put32(directory, std::uint32_t(data.size()));
        put16(directory, std::uint32_t(name.size()));
        put16(directory, 0);  // extra
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory.append(name);
    }
    const std::uint32_t directoryOffset = std::uint32_t(out.size());
    out.append(directory);
    put32(out, 0x06054B50);
    put16(out, 0);
    put16(out, 0);
    put16(out, std::uint32_t(parts.size()));
    put16(out, std::uint32_t(parts.size()));
    put32(out, std::uint32_t(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

QByteArray packageOf(const QByteArray& text)
{
    QList<std::pair<QByteArray, QByteArray>> parts;
    qsizetype at = 2;
    while (at <= text.size() && parts.size() < 64) {
        const qsizetype lineEnd = text.indexOf('\n', at);
        if (lineEnd < 0)
            break;
        const QByteArray name = text.mid(at, lineEnd - at);
        qsizetype next = text.indexOf("\n@@", lineEnd + 1);
        const qsizetype end = next < 0 ? text.size() : next;
        parts.append({name, text.mid(lineEnd + 1, end - lineEnd - 1)});
        if (next < 0)
            break;
        at = next + 3;
    }
    return zipOf(parts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray bytes = input.startsWith("@@") ? packageOf(input) : input;
    const WorkbookReadResult result = readWorkbook(bytes, QStringLiteral("dd/MM/yyyy"));

    // What the header promises of a read workbook: its shape and its limits.
    if (result.sheets.size() > 1000) {
        std::fprintf(stderr, "more sheets than the limit\n");
        std::abort();
    }
    qint64 rows = 0;
    qint64 cells = 0;
    for (const WorkbookSheet& sheet : result.sheets) {
        qsizetype width = -1;
        rows += sheet.rows.size();
        for (const WorkbookRow& row : sheet.rows) {
            cells += row.size();
            if (row.isEmpty())
                continue;
            if (width >= 0 && row.size() != width) {
                std::fprintf(stderr, "rows of one sheet differ in width\n");
                std::abort();
            }
            width = row.size();
            for (const WorkbookCell& cell : row)
                (void)cellText(cell);
        }
        if (!sheet.rows.isEmpty() && sheet.rows.last().isEmpty()) {
            std::fprintf(stderr, "a sheet ends in an empty row\n");
            std::abort();
        }
    }
    if (rows > 2'000'000 || cells > 2'000'000) {
        std::fprintf(stderr, "more rows or cells than the limits\n");
        std::abort();
    }
    if (!result.ok() && !result.sheets.isEmpty()) {
        std::fprintf(stderr, "a failed read kept sheets\n");
        std::abort();
    }
    return 0;
}
