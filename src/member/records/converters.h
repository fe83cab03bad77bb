#pragma once

// Fields that the service sends either as a bare id or as a whole object.
// Declare such a field as Converted<Converter>:
//
//   (Converted<MasterClassConverter>, staffSubjectClass, "class")
//
// Reading: null gives none; a text gives a record of that kind whose `id` is
// the text and whose other fields hold the reader's defaults; an object is
// read whole; any other value fails with the converter's format error.
// Writing: none gives null, a record its whole object, so a record that
// arrived as a bare id is written back whole, with default fields.

#include "core/records/record.h"
#include "member/records/member_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantel {

// A value of a kind a converter does not accept (a number, a list, a boolean).
class ConverterFormatError : public RecordError {
public:
    using RecordError::RecordError;
};

namespace converters {
template <class R>
struct IdOrObject {
    using Value = R;

    static std::optional<R> fromJson(const boost::json::value& v, std::string_view formatError)
    {
        if (v.is_null())
            return std::nullopt;
        if (const boost::json::string* id = v.if_string()) {
            R r;
            r.id = json::toQString(*id);
            return r;
        }
        if (v.is_object())
            return vantel::fromJson<R>(v);
        throw ConverterFormatError(std::string(formatError));
    }
    static boost::json::value toJson(const std::optional<R>& value)
    {
        return value ? vantel::toJson(*value) : boost::json::value();
    }
};
}  // namespace converters

struct MasterInstituteConverter : converters::IdOrObject<MasterInstitute> {
    static constexpr std::string_view formatError = "Invalid type for institute";
    static std::optional<MasterInstitute> fromJson(const boost::json::value& v) { return IdOrObject::fromJson(v, formatError); }
};

struct MasterClassConverter : converters::IdOrObject<MasterClassroom> {
    static constexpr std::string_view formatError = "Invalid type for class";
    static std::optional<MasterClassroom> fromJson(const boost::json::value& v) { return IdOrObject::fromJson(v, formatError); }
};

struct MasterDepartmentConverter : converters::IdOrObject<MasterDepartment> {
    static constexpr std::string_view formatError = "Invalid type for department";
    static std::optional<MasterDepartment> fromJson(const boost::json::value& v) { return IdOrObject::fromJson(v, formatError); }
};

struct BatchMasterModelConverter : converters::IdOrObject<BatchMasterModel> {
    static constexpr std::string_view formatError = "Invalid type for batch";
    static std::optional<BatchMasterModel> fromJson(const boost::json::value& v) { return IdOrObject::fromJson(v, formatError); }
};

// The staff converter's message names the institute, as the service's other
// clients word it.
struct StaffMasterConverter : converters::IdOrObject<StaffMaster> {
    static constexpr std::string_view formatError = "Invalid type for institute";
    static std::optional<StaffMaster> fromJson(const boost::json::value& v) { return IdOrObject::fromJson(v, formatError); }
};

// An optional record read and written through `Converter`; otherwise an
// ordinary std::optional.
template <class Converter>
class Converted : public std::optional<typename Converter::Value> {
    using Base = std::optional<typename Converter::Value>;

public:
    using Base::Base;
    using Base::operator=;
    Converted(Base value) : Base(std::move(value)) {}

    friend bool operator==(const Converted& a, const Converted& b)
    {
        return static_cast<const Base&>(a) == static_cast<const Base&>(b);
    }
};

template <class Converter>
struct JsonCodec<Converted<Converter>> {
    static void read(const boost::json::value& v, Converted<Converter>& out) { out = Converter::fromJson(v); }
    static boost::json::value write(const Converted<Converter>& value) { return Converter::toJson(value); }
    static void appendText(QString& out, const Converted<Converter>& value)
    {
        if (value)
            JsonCodec<typename Converter::Value>::appendText(out, *value);
        else
            out += u"null";
    }
};

}  // namespace vantel
