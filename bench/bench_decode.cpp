// Decoding a large list answer into records: our Boost.JSON records against
// simdjson On-Demand (the floor) and QJsonDocument (the Qt default).
//
// The answer is 40,000 book rows (about 27 MB), keys in the service's order,
// which is not the record's, with a few members the record does not read.
// Each contender parses the text and walks it into equivalent structs holding
// QStrings; the parsed document is freed inside the timing, the structs outside.
// (a) parses with vantel::json::parse as the program does; (a') parses the same
// text into one monotonic arena, which spares Boost.JSON a heap block per
// string, array and object and, above all, freeing them one by one.
// Everything is built with the project's flags (no -march), simdjson included.
// Usage: bench_decode [rows] [runs]

#include "core/json/json.h"
#include "core/records/record.h"

#include <simdjson.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct AllBooks {
    VANTEL_RECORD(AllBooks,
        (QString, id, "_id", vantel::required)
        (QString, bookName, "bookName")
        (std::optional<QString>, bookStatus, "bookStatus")
        (QString, author, "author")
        (QString, language, "language")
        (QString, photo, "photo")
        (QString, subject, "subject")
        (QString, billDate, "bill_date")
        (QString, billNumber, "bill_number")
        (QString, purchaseOrderDate, "purchase_order_date")
        (QString, purchaseOrderNumber, "purchase_order_number")
        (QString, supplier, "supplier")
        (QString, publisherPlace, "publisher_place")
        (QString, publicationYear, "publication_year")
        (QString, edition, "edition")
        (QString, accessionNumber, "accession_number")
        (QString, publisher, "publisher")
        (QString, bookQrCode, "book_qr_code")
        (QString, status, "status")
        (boost::json::object, titleMaster, "title_master")
        (std::vector<boost::json::object>, authorMaster, "author_master"));
};

// ---------------------------------------------------------------- the answer

class Random {
public:
    std::uint32_t next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return std::uint32_t(state_ >> 33);
    }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint64_t state_ = 0x5eed;
};

std::string hexId(Random& r)
{
    static const char digits[] = "0123456789abcdef";
    std::string s(24, '0');
    for (char& c : s)
        c = digits[r.below(16)];
    return s;
}

std::string words(Random& r, int count)
{
    static const char* const pool[] = {
        "Principles", "of", "Engineering", "Mathematics", "Applied", "Physics", "Organic",
        "Chemistry", "Introduction", "to", "Algorithms", "Data", "Structures", "Marathi",
        "\\u0935\\u094d\\u092f",  // Devanagari, escaped
        "\xe0\xa4\x87\xe0\xa4\xa4\xe0\xa4\xbf\xe0\xa4\xb9\xe0\xa4\xbe\xe0\xa4\xb8",  // raw UTF-8
        "Handbook", "Modern", "\\\"Selected\\\"", "Essays", "Volume", "Caf\\u00e9", "Systems",
        "Economics", "Accounting", "Geography", "History", "Biology", "Botany", "Zoology"};
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i)
            s += ' ';
        s += pool[r.below(int(std::size(pool)))];
    }
    return s;
}

std::string date(Random& r)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "20%02d-%02d-%02d", 15 + r.below(10), 1 + r.below(12),
                  1 + r.below(28));
    return buf;
}

void member(std::string& out, std::string_view key, const std::string& text)
{
    out += '"';
    out += key;
    out += "\":\"";
    out += text;
    out += "\",";
}

std::string makeAnswer(int rows)
{
    Random r;
    std::string out = R"({"success":true,"count":)" + std::to_string(rows) + R"(,"books":[)";
    out.reserve(std::size_t(rows) * 700);
    for (int i = 0; i < rows; ++i) {
        if (i)
            out += ',';
        out += '{';
        member(out, "_id", hexId(r));
        member(out, "bookName", words(r, 1 + r.below(3)));
        member(out, "author", words(r, 2));
        member(out, "publisher", words(r, 1) + " Press");
        member(out, "language", r.below(3) ? "English" : "Marathi");
        member(out, "subject", words(r, 1));
        member(out, "photo", r.below(4) ? "book/" + hexId(r) + ".jpeg" : std::string());
        out += R"("title_master":{"_id":")" + hexId(r) + R"(","title_name":")" + words(r, 2)
            + "\"},";
        out += R"("author_master":[)";
        for (int a = 0, n = r.below(4) ? 1 : 2; a < n; ++a)
            out += (a ? ",{\"_id\":\"" : "{\"_id\":\"") + hexId(r) + R"(","author_name":")"
                + words(r, 2) + "\"}";
        out += "],";
        member(out, "bill_date", date(r));
        member(out, "bill_number", "INV-" + std::to_string(10000 + r.below(90000)));
        if (r.below(2)) {  // members of empty fields are often left out
            member(out, "purchase_order_date", date(r));
            member(out, "purchase_order_number", "PO/" + std::to_string(r.below(9999)));
        }
        member(out, "supplier", words(r, 1) + " Books");
        member(out, "publisher_place", r.below(2) ? "Pune" : "Mumbai");
        member(out, "publication_year", std::to_string(1990 + r.below(34)));
        member(out, "edition", std::to_string(1 + r.below(9)) + "th");
        member(out, "accession_number", "ACC-" + std::to_string(100000 + i));
        member(out, "book_qr_code",
               "qr/" + hexId(r) + ".png");
        member(out, "status", r.below(5) ? "Available" : "Issued");
        if (r.below(6))
            member(out, "bookStatus", r.below(2) ? "Online" : "Offline");
        else if (r.below(2))
            out += R"("bookStatus":null,)";
        out.back() = '}';
    }
    out += "]}";
    return out;
}

// ---------------------------------------------------------------- contenders

std::size_t checksum(const std::vector<AllBooks>& books)
{
    std::size_t sum = books.size();
    for (const AllBooks& b : books)
        sum += std::size_t(b.bookName.size() + b.accessionNumber.size()) + b.authorMaster.size()
            + (b.bookStatus ? 1 : 0) + (b.titleMaster.empty() ? 0 : 1);
    return sum;
}

std::vector<AllBooks> decodeRecords(std::string_view text)
{
    const boost::json::value answer = vantel::json::parse(text);
    return vantel::listOf<AllBooks>(answer, "books");
}

// The answer in one arena, freed as a whole; the records copy what they keep.
boost::json::value parseInArena(std::string_view text)
{
    boost::json::parse_options options;
    options.max_depth = 512;
    return boost::json::parse(
        text, boost::json::make_shared_resource<boost::json::monotonic_resource>(), options);
}

std::vector<AllBooks> decodeRecordsArena(std::string_view text)
{
    const boost::json::value answer = parseInArena(text);
    return vantel::listOf<AllBooks>(answer, "books");
}

// What the HTTP client does for a list read: the answer in a private arena
// (no shared ownership, so no reference count per node) that lives only while
// the records are read.
std::vector<AllBooks> decodeRecordsClientPath(std::string_view text)
{
    boost::json::monotonic_resource arena;
    boost::json::value answer;
    std::string error;
    if (!vantel::json::tryParse(text, answer, &error, boost::json::storage_ptr(&arena)))
        return {};
    return vantel::listOf<AllBooks>(answer, "books");
}

// The same fields for the other two; each keeps the masters in its own natural
// form (simdjson: the raw JSON text, the cheapest faithful copy; Qt: QJsonObject).
template <class Map>
struct PlainBook {
    QString id, bookName;
    std::optional<QString> bookStatus;
    QString author, language, photo, subject, billDate, billNumber, purchaseOrderDate,
        purchaseOrderNumber, supplier, publisherPlace, publicationYear, edition, accessionNumber,
        publisher, bookQrCode, status;
    Map titleMaster;
    std::vector<Map> authorMaster;
};

template <class Map>
std::size_t checksum(const std::vector<PlainBook<Map>>& books)
{
    std::size_t sum = books.size();
    for (const auto& b : books)
        sum += std::size_t(b.bookName.size() + b.accessionNumber.size()) + b.authorMaster.size()
            + (b.bookStatus ? 1 : 0) + (b.titleMaster.size() ? 1 : 0);
    return sum;
}

using SimdBook = PlainBook<std::string>;

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::vector<SimdBook> decodeSimdjson(simdjson::ondemand::parser& parser,
                                    const simdjson::padded_string& text)
{
    using namespace simdjson;
    static constexpr std::string_view keys[] = {
        "_id", "bookName", "bookStatus", "author", "language", "photo", "subject",
        "bill_date", "bill_number", "purchase_order_date", "purchase_order_number", "supplier",
        "publisher_place", "publication_year", "edition", "accession_number", "publisher",
        "book_qr_code", "status", "title_master", "author_master"};
    std::vector<SimdBook> out;
    ondemand::document doc = parser.iterate(text);
    ondemand::array books = doc["books"].get_array();
    for (ondemand::object row : books) {
        SimdBook& b = out.emplace_back();
        QString* texts[] = {&b.id, &b.bookName, nullptr, &b.author, &b.language, &b.photo,
                            &b.subject, &b.billDate, &b.billNumber, &b.purchaseOrderDate,
                            &b.purchaseOrderNumber, &b.supplier, &b.publisherPlace,
                            &b.publicationYear, &b.edition, &b.accessionNumber, &b.publisher,
                            &b.bookQrCode, &b.status};
        for (ondemand::field f : row) {
            const std::string_view key = f.unescaped_key();
            const auto* k = std::find(std::begin(keys), std::end(keys), key);
            const auto index = k - std::begin(keys);
            ondemand::value v = f.value();
            if (k == std::end(keys)) {
                continue;
            } else if (index == 2) {
                if (!v.is_null())
                    b.bookStatus = fromView(v.get_string());
            } else if (index < 19) {
                *texts[index] = fromView(v.get_string());
            } else if (index == 19) {
                ondemand::object title = v.get_object();
                b.titleMaster = std::string(title.raw_json().value());
            } else {
                for (ondemand::object a : v.get_array())
                    b.authorMaster.emplace_back(a.raw_json().value());
            }
        }
    }
    return out;
}

using QtBook = PlainBook<QJsonObject>;

std::vector<QtBook> decodeQt(const QByteArray& text)
{
    std::vector<QtBook> out;
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    const QJsonArray books = doc.object().value(QLatin1String("books")).toArray();
    out.reserve(std::size_t(books.size()));
    for (const QJsonValue& row : books) {
        const QJsonObject o = row.toObject();
        QtBook& b = out.emplace_back();
        const auto text = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
        b.id = text("_id");
        b.bookName = text("bookName");
        if (const QJsonValue s = o.value(QLatin1String("bookStatus")); s.isString())
            b.bookStatus = s.toString();
        b.author = text("author");
        b.language = text("language");
        b.photo = text("photo");
        b.subject = text("subject");
        b.billDate = text("bill_date");
        b.billNumber = text("bill_number");
        b.purchaseOrderDate = text("purchase_order_date");
        b.purchaseOrderNumber = text("purchase_order_number");
        b.supplier = text("supplier");
        b.publisherPlace = text("publisher_place");
        b.publicationYear = text("publication_year");
        b.edition = text("edition");
        b.accessionNumber = text("accession_number");
        b.publisher = text("publisher");
        b.bookQrCode = text("book_qr_code");
        b.status = text("status");
        b.titleMaster = o.value(QLatin1String("title_master")).toObject();
        for (const QJsonValue& a : o.value(QLatin1String("author_master")).toArray())
            b.authorMaster.push_back(a.toObject());
    }
    return out;
}

// ---------------------------------------------------------------- timing

// One timed decode: the rows' checksum and the milliseconds it took. The rows
// are freed outside the timing.
template <class Decode>
std::pair<double, std::size_t> timeOnce(Decode decode)
{
    const auto start = std::chrono::steady_clock::now();
    auto rows = decode();
    const auto end = std::chrono::steady_clock::now();
    const std::size_t sum = checksum(rows);
    rows = {};
    // glibc defers merging freed small blocks until the next large request;
    // make that request here so that no run pays for an earlier one's frees.
    void* volatile block = std::malloc(64 * 1024);
    std::free(block);
    return {std::chrono::duration<double, std::milli>(end - start).count(), sum};
}

struct Contender {
    const char* name;
    std::function<std::pair<double, std::size_t>()> run;
    std::vector<double> times = {};
    std::size_t checksum = 0;

    double median()
    {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    const std::string text = makeAnswer(rows);
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    const simdjson::padded_string padded(text);
    simdjson::ondemand::parser parser;
    std::printf("answer: %d rows, %.1f MB, median of %d runs\n", rows,
                double(text.size()) / 1e6, runs);

    const boost::json::value parsed = vantel::json::parse(text);
    std::vector<Contender> all;
    const auto add = [&](const char* name, auto decode) {
        all.push_back({name, [decode] { return timeOnce(decode); }});
    };
    add("(a)  json::parse + records", [&] { return decodeRecords(text); });
    add("(a') arena parse + records", [&] { return decodeRecordsArena(text); });
    add("(b)  simdjson On-Demand", [&] { return decodeSimdjson(parser, padded); });
    add("(c)  QJsonDocument", [&] { return decodeQt(bytes); });
    add("(d)  client path: private arena", [&] { return decodeRecordsClientPath(text); });
    // Where the records' time goes.
    add("     json::parse alone", [&] {
        vantel::json::parse(text);
        return std::vector<AllBooks>();
    });
    add("     arena parse alone", [&] {
        parseInArena(text);
        return std::vector<AllBooks>();
    });
    add("     records from a parsed answer",
        [&] { return vantel::listOf<AllBooks>(parsed, "books"); });

    // Round robin, so that a busy moment of the machine hits every contender.
    for (int i = 0; i < runs; ++i) {
        for (Contender& c : all) {
            const auto [ms, sum] = c.run();
            c.times.push_back(ms);
            c.checksum = sum;
        }
    }
    for (Contender& c : all)
        std::printf("%-34s %7.1f ms\n", c.name, c.median());
    const double a = all[0].median(), arena = all[1].median(), simd = all[2].median(),
                 qt = all[3].median(), client = all[4].median();
    std::printf("(a)  / simdjson %5.2fx   (a)  / QJsonDocument %5.2fx\n", a / simd, a / qt);
    std::printf("(a') / simdjson %5.2fx   (a') / QJsonDocument %5.2fx\n", arena / simd, arena / qt);
    std::printf("(d)  / simdjson %5.2fx   (d)  / QJsonDocument %5.2fx\n", client / simd, client / qt);
    std::printf("goal: at most 2.5x simdjson, below 1x QJsonDocument\n");
    if (all[0].checksum != all[1].checksum || all[0].checksum != all[2].checksum
        || all[0].checksum != all[3].checksum || all[0].checksum != all[4].checksum
        || all[0].checksum != all[7].checksum) {
        std::printf("the contenders read different data\n");
        return 1;
    }
    return 0;
}
