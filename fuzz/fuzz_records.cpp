// A list answer read into records the way readPage reads it (parsed into a
// private arena, the list taken from a member, read element by element), then
// written back with toJson, sent through text as a request body would be, and
// read again: the second read must give the same records.

#include "core/json/json.h"
#include "core/records/record.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace vantel;

struct Badge {
    VANTEL_RECORD(Badge,
        (QString, id, "_id", required)
        (qint64, points, "points"));
};

// Every field type the record toolkit reads.
struct Entry {
    VANTEL_RECORD(Entry,
        (QString, id, "_id", required)
        (QString, status, "status", "Not Active")
        (bool, active, "active")
        (int, rank, "rank")
        (qint64, phone, "phone")
        (double, ratio, "ratio")
        (QDateTime, createdAt, "createdAt")
        (std::optional<QDateTime>, closedAt, "closed_at")
        (std::optional<int>, seats, "seats")
        (boost::json::value, extra, "extra")
        (boost::json::object, meta, "meta")
        (Badge, badge, "badge")
        (Boxed<Entry>, parent, "parent")
        (std::vector<Badge>, badges, "badges")
        (QList<double>, scores, "scores")
        (QStringList, tags, "tags"));
};

// The member the list sits under, as readPage takes it.
const boost::json::value* memberOf(const boost::json::value& answer, std::string_view member)
{
    const auto* o = answer.if_object();
    if (!o)
        throw RecordError("answer: expected an object");
    const boost::json::value* v = o->if_contains(member);
    return v && !v->is_null() ? v : nullptr;
}

[[noreturn]] void mismatch(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "records round trip: %s\n%s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<Entry> first;
    {
        boost::json::monotonic_resource arena;
        boost::json::value answer;
        if (!json::tryParse(text, answer, nullptr, boost::json::storage_ptr(&arena)))
            return 0;
        try {
            const boost::json::value* list = memberOf(answer, "entries");
            if (!list)
                return 0;
            first = fromJsonList<Entry>(*list);
        } catch (const RecordError&) {
            return 0;  // an answer that does not fit is refused, as it should be
        }
    }
    for (const Entry& e : first)
        (void)e.toString();

    const std::string written = json::serialize(toJson(first));
    boost::json::value reparsed;
    std::string error;
    if (!json::tryParse(written, reparsed, &error))
        mismatch("the written list is not JSON", error + "\n" + written);
    std::vector<Entry> second;
    try {
        second = fromJsonList<Entry>(reparsed);
    } catch (const RecordError& e) {
        mismatch("the written list does not read back", std::string(e.what()) + "\n" + written);
    }
    if (second != first)
        mismatch("the list read back differs", written + "\n" + json::serialize(toJson(second)));
    return 0;
}
