#pragma once

// Free JSON that a form record only carries and hands back (repeated-group
// rows, fee segments, a check box's undertaking text). Read once, then shared
// and never changed: copying a record copies a pointer, and the member order
// the service sent is kept for the rules that read the first pair.

#include "core/records/record.h"

#include <boost/json.hpp>

#include <memory>
#include <type_traits>

namespace vantel {

template <class J>
class SharedJson {
public:
    SharedJson() = default;  // null, or an empty object or list
    SharedJson(J value) : p_(std::make_shared<const J>(std::move(value))) {}

    // The empty text, shared: the default of a field's "value".
    static SharedJson emptyText()
        requires std::is_same_v<J, boost::json::value>
    {
        static const SharedJson text{J(boost::json::string())};
        return text;
    }

    const J& get() const { return p_ ? *p_ : empty(); }
    const J& operator*() const { return get(); }
    const J* operator->() const { return &get(); }

    // Equal by content; the same shared value is equal without a look.
    friend bool operator==(const SharedJson& a, const SharedJson& b) { return a.p_ == b.p_ || a.get() == b.get(); }

private:
    static const J& empty()
    {
        static const J none;
        return none;
    }
    std::shared_ptr<const J> p_;
};

using JsonValue = SharedJson<boost::json::value>;
using JsonObject = SharedJson<boost::json::object>;

namespace records {
// A copy that owns its memory: answers are parsed into arenas that end with
// the read.
inline boost::json::value ownedCopy(const boost::json::value& v) { return boost::json::value(v, boost::json::storage_ptr()); }
inline boost::json::object ownedCopy(const boost::json::object& o) { return boost::json::object(o, boost::json::storage_ptr()); }
inline boost::json::array ownedCopy(const boost::json::array& a) { return boost::json::array(a, boost::json::storage_ptr()); }
}  // namespace records

// Any JSON value, kept as it came (a null reads as absent: the default).
template <>
struct JsonCodec<JsonValue> {
    static void read(const boost::json::value& v, JsonValue& out) { out = JsonValue(records::ownedCopy(v)); }
    static boost::json::value write(const JsonValue& value) { return value.get(); }
    static void appendText(QString& out, const JsonValue& value)
    {
        out += QString::fromStdString(boost::json::serialize(value.get()));
    }
};

// A JSON object, kept as it came; anything else fails the read.
template <>
struct JsonCodec<JsonObject> {
    static void read(const boost::json::value& v, JsonObject& out)
    {
        const boost::json::object* o = v.if_object();
        if (!o)
            records::wrongType("object", v);
        out = JsonObject(records::ownedCopy(*o));
    }
    static boost::json::value write(const JsonObject& value) { return value.get(); }
    static void appendText(QString& out, const JsonObject& value)
    {
        out += QString::fromStdString(boost::json::serialize(value.get()));
    }
};

}  // namespace vantel
