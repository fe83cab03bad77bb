#include "core/records/record_codec.h"

namespace vantel::records {

std::string_view kindOf(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return "null";
    case boost::json::kind::bool_:
        return "boolean";
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return "number";
    case boost::json::kind::string:
        return "string";
    case boost::json::kind::array:
        return "array";
    case boost::json::kind::object:
        return "object";
    }
    return "value";
}

void wrongType(std::string_view expected, const boost::json::value& got)
{
    std::string text = " has the wrong type (expected ";
    text += expected;
    text += ", got ";
    text += kindOf(got);
    text += ')';
    throw ValueFault{std::move(text)};
}

void outOfRange(const boost::json::value& got)
{
    throw ValueFault{" is out of range (" + boost::json::serialize(got) + ")"};
}

void badDate(const boost::json::string& got)
{
    throw ValueFault{" is not an ISO-8601 date-time (" + boost::json::serialize(got) + ")"};
}

std::string memberMessage(std::string_view record, std::string_view key, std::string_view rest)
{
    std::string text(record);
    text += ": member \"";
    text += key;
    text += '"';
    text += rest;
    return text;
}

}  // namespace vantel::records
