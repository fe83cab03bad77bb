#pragma once

// How each field type of a record is read from JSON, written back and shown in
// a record's text form. The record machinery (record.h) only decides whether a
// member is absent; everything about a present value happens here.

#include "core/json/json.h"
#include "core/records/boxed.h"
#include "core/records/iso_date.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantel {

// A JSON value that does not fit a record. The message names the record and the
// member, e.g. `StaffMaster: member "_id" is missing` or, for a nested record,
// `MasterClassroom: member "classTeacher": StaffMaster: member "_id" is null`.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Specialise for a field type of your own:
//   static void read(const boost::json::value& v, T& out);  // v is never null
//   static boost::json::value write(const T& value);
//   static void appendText(QString& out, const T& value);
// On a value that does not fit, call records::wrongType or throw records::ValueFault.
template <class T, class Enable = void>
struct JsonCodec;

namespace records {

// Raised by codecs; the record reader catches it and puts the record's name and
// the member's key in front. `text` continues the phrase `member "key"`, so it
// starts with a space (" is null") or a colon.
struct ValueFault {
    std::string text;
};

std::string_view kindOf(const boost::json::value& v);
[[noreturn]] void wrongType(std::string_view expected, const boost::json::value& got);
[[noreturn]] void outOfRange(const boost::json::value& got);
[[noreturn]] void badDate(const boost::json::string& got);
// "Name: member "key"" followed by `rest`.
std::string memberMessage(std::string_view record, std::string_view key, std::string_view rest);

// Any JSON number, truncated toward zero (the service sends whole numbers as
// 12.0 at times, and phone numbers exceed 32 bits).
inline std::int64_t wholeNumber(const boost::json::value& v)
{
    switch (v.kind()) {
    case boost::json::kind::int64:
        return v.get_int64();
    case boost::json::kind::uint64:
        if (v.get_uint64() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            outOfRange(v);
        return std::int64_t(v.get_uint64());
    case boost::json::kind::double_: {
        const double d = v.get_double();
        if (!(d >= -0x1p63 && d < 0x1p63))
            outOfRange(v);
        return std::int64_t(d);  // the conversion truncates toward zero
    }
    default:
        wrongType("number", v);
    }
}

}  // namespace records

template <>
struct JsonCodec<QString> {
    static void read(const boost::json::value& v, QString& out)
    {
        const boost::json::string* s = v.if_string();
        if (!s)
            records::wrongType("string", v);
        out = json::toQString(*s);
    }
    static boost::json::value write(const QString& value) { return json::fromQString(value); }
    static void appendText(QString& out, const QString& value) { out += value; }
};

template <>
struct JsonCodec<bool> {
    static void read(const boost::json::value& v, bool& out)
    {
        const bool* b = v.if_bool();
        if (!b)
            records::wrongType("boolean", v);
        out = *b;
    }
    static boost::json::value write(bool value) { return value; }
    static void appendText(QString& out, bool value) { out += value ? u"true" : u"false"; }
};

// Whole numbers: qint64 for anything that may be large, int where the service's
// value is known to be small (a value outside int fails the read).
template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>>> {
    static void read(const boost::json::value& v, T& out)
    {
        const std::int64_t n = records::wholeNumber(v);
        if constexpr (sizeof(T) < sizeof(std::int64_t)) {
            if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
                records::outOfRange(v);
        }
        out = T(n);
    }
    static boost::json::value write(T value) { return std::int64_t(value); }
    static void appendText(QString& out, T value) { out += QString::number(value); }
};

template <>
struct JsonCodec<double> {
    static void read(const boost::json::value& v, double& out)
    {
        switch (v.kind()) {
        case boost::json::kind::double_:
            out = v.get_double();
            return;
        case boost::json::kind::int64:
            out = double(v.get_int64());
            return;
        case boost::json::kind::uint64:
            out = double(v.get_uint64());
            return;
        default:
            records::wrongType("number", v);
        }
    }
    static boost::json::value write(double value) { return value; }
    static void appendText(QString& out, double value)
    {
        out += QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
};

// Dates travel as ISO-8601 text; see parseIsoDateTime for the forms read. A
// defaulted date that was absent stays invalid and is written as null.
template <>
struct JsonCodec<QDateTime> {
    static void read(const boost::json::value& v, QDateTime& out)
    {
        const boost::json::string* s = v.if_string();
        if (!s)
            records::wrongType("date-time text", v);
        out = records::parseIsoDateTime(*s);
        if (!out.isValid())
            records::badDate(*s);
    }
    static boost::json::value write(const QDateTime& value)
    {
        if (!value.isValid())
            return nullptr;
        return json::fromQString(records::formatIsoDateTime(value));
    }
    static void appendText(QString& out, const QDateTime& value)
    {
        out += value.isValid() ? records::formatIsoDateTime(value) : QStringLiteral("null");
    }
};

// Free JSON that records only carry and hand back.
template <>
struct JsonCodec<boost::json::value> {
    static void read(const boost::json::value& v, boost::json::value& out) { out = v; }
    static boost::json::value write(const boost::json::value& value) { return value; }
    static void appendText(QString& out, const boost::json::value& value)
    {
        out += QString::fromStdString(boost::json::serialize(value));
    }
};

template <>
struct JsonCodec<boost::json::object> {
    static void read(const boost::json::value& v, boost::json::object& out)
    {
        const boost::json::object* o = v.if_object();
        if (!o)
            records::wrongType("object", v);
        out = *o;
    }
    static boost::json::value write(const boost::json::object& value) { return value; }
    static void appendText(QString& out, const boost::json::object& value)
    {
        out += QString::fromStdString(boost::json::serialize(value));
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void read(const boost::json::value& v, std::optional<T>& out)
    {
        if (v.is_null()) {
            out.reset();
            return;
        }
        JsonCodec<T>::read(v, out.emplace());
    }
    static boost::json::value write(const std::optional<T>& value)
    {
        return value ? JsonCodec<T>::write(*value) : boost::json::value();
    }
    static void appendText(QString& out, const std::optional<T>& value)
    {
        if (value)
            JsonCodec<T>::appendText(out, *value);
        else
            out += u"null";
    }
};

template <class T>
struct JsonCodec<Boxed<T>> {
    static void read(const boost::json::value& v, Boxed<T>& out)
    {
        if (v.is_null()) {
            out.reset();
            return;
        }
        T value;
        JsonCodec<T>::read(v, value);
        out = Boxed<T>(std::move(value));
    }
    static boost::json::value write(const Boxed<T>& value)
    {
        return value ? JsonCodec<T>::write(*value) : boost::json::value();
    }
    static void appendText(QString& out, const Boxed<T>& value)
    {
        if (value)
            JsonCodec<T>::appendText(out, *value);
        else
            out += u"null";
    }
};

namespace records {

// A JSON array read element by element; an element that does not fit fails the
// whole list, and the message says which element.
template <class List>
struct ListCodec {
    using Element = typename List::value_type;

    static void read(const boost::json::value& v, List& out)
    {
        const boost::json::array* a = v.if_array();
        if (!a)
            wrongType("array", v);
        out.clear();
        out.reserve(qsizetype(a->size()));
        std::size_t i = 0;
        try {
            for (const boost::json::value& e : *a) {
                out.emplace_back();
                JsonCodec<Element>::read(e, out.back());
                ++i;
            }
        } catch (const ValueFault& f) {
            throw ValueFault{" element " + std::to_string(i) + f.text};
        } catch (const RecordError& e) {
            throw ValueFault{" element " + std::to_string(i) + ": " + e.what()};
        }
    }
    static boost::json::value write(const List& value)
    {
        boost::json::array a;
        a.reserve(std::size_t(value.size()));
        for (const Element& e : value)
            a.push_back(JsonCodec<Element>::write(e));
        return a;
    }
    static void appendText(QString& out, const List& value)
    {
        out += u'[';
        bool first = true;
        for (const Element& e : value) {
            if (!first)
                out += u", ";
            first = false;
            JsonCodec<Element>::appendText(out, e);
        }
        out += u']';
    }
};

}  // namespace records

template <class T>
struct JsonCodec<std::vector<T>> : records::ListCodec<std::vector<T>> {};
template <class T>
struct JsonCodec<QList<T>> : records::ListCodec<QList<T>> {};

}  // namespace vantel
