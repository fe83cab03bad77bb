#pragma once

// JSON records. One declaration per record gives its members, its reader, its
// writer, value equality and its text form:
//
//   struct BatchFilter {
//       VANTEL_RECORD(BatchFilter,
//           (QString, bid, "_id", required)
//           (QString, batchName, "batchName")
//           (QString, activeBatch, "activeBatch", "Not Active")
//           (qint64, studentCount, "student_count")
//           (std::optional<QDateTime>, createdAt, "createdAt")
//           (std::vector<StaffMaster>, staff, "staff")
//           (Boxed<BatchFilter>, parent, "parent"));
//   };
//
//   BatchFilter b = vantel::fromJson<BatchFilter>(value);     // throws RecordError
//   auto page = vantel::listOf<BatchFilter>(answer, "batches");
//   boost::json::value v = vantel::toJson(b);                 // every key, in order
//   QString t = b.toString();  // BatchFilter(bid: 7, batchName: 2024-25, ...)
//
// An entry is (type, member, "json key"[, rule]). A member that is absent or
// null:
//   - no rule: keeps its default: empty text, 0, false, empty list, an invalid
//     date, a null JSON value, an empty object, a default record; none for
//     std::optional and Boxed;
//   - `required`: fails the whole read;
//   - any other value, e.g. "Not Active": takes that value.
// A present value of the wrong JSON type fails the whole read under every rule
// (numbers sent as text included). Keys the record does not declare are ignored.
//
// Field types: QString; bool; int and qint64 (any JSON number, truncated toward
// zero; a value outside the type fails); double (any JSON number); QDateTime
// (ISO-8601 text, see iso_date.h); boost::json::value (carried as is);
// boost::json::object; another record; std::optional<T>, or Boxed<T> for a
// record that nests its own kind; std::vector<T> and QList<T> (QStringList) of
// any of these. Another type gets a JsonCodec specialisation (record_codec.h).
// A type with a comma in it (std::map<A, B>) needs an alias first.
//
// The writer emits every key in declaration order: null for an empty optional
// or an invalid date, the default for an absent defaulted member.

#include "core/records/record_codec.h"

#include <boost/json.hpp>

#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantel {

struct Required {};
inline constexpr Required required{};

template <class T>
concept Record = requires {
    T::vantelFields();
    T::vantelRecordName;
};

// A record that is only ever sent declares VANTEL_WRITE_ONLY after its
// entries: it keeps its writer, equality and text form, and reading one does
// not compile.
template <class T>
concept ReadableRecord = Record<T> && !requires { T::vantelWriteOnly; };

namespace records::detail {

template <class M>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Type = V;
};

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool isOptional<Boxed<T>> = true;

template <auto Member, bool IsRequired>
struct Field {
    using Type = typename MemberOf<decltype(Member)>::Type;
    static constexpr auto member = Member;
    static constexpr bool isRequired = IsRequired;
    static_assert(!(IsRequired && isOptional<Type>), "an optional member cannot be required");
    std::string_view name;
    std::string_view key;
};

// `Rule` is the type of the entry's fourth element, if any.
template <auto Member, class Rule = void>
constexpr auto field(std::string_view name, std::string_view key)
{
    return Field<Member, std::is_same_v<std::remove_cvref_t<Rule>, Required>>{name, key};
}

// The member's initial value: the type's own default unless the entry gives one.
template <class T, class... Args>
T initial(Args&&... args)
{
    if constexpr (sizeof...(Args) == 0)
        return T{};
    else if constexpr ((std::is_same_v<std::remove_cvref_t<Args>, Required> && ...))
        return T{};
    else
        return T(std::forward<Args>(args)...);
}

template <class T>
inline constexpr auto fieldsOf = T::vantelFields();

// Length and the first and last four bytes: cheap, and enough to tell a
// record's keys apart; the rare clash costs one more probe.
constexpr std::uint32_t keyHash(std::string_view key)
{
    const auto load4 = [](const char* p) {
        return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8
            | std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
    };
    const std::size_t n = key.size();
    std::uint64_t h = n;
    if (n >= 4) {
        h ^= std::uint64_t(load4(key.data())) << 32 | load4(key.data() + n - 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            h ^= std::uint64_t(std::uint8_t(key[i])) << (8 * i + 32);
    }
    return std::uint32_t((h * 0x9E3779B97F4A7C15ull) >> 32);
}

// A record's keys in an open-addressing table built at compile time. The reader
// walks an object's members once, in the order they came, and finds each one's
// field here: Boost.JSON's own lookup (hash every key, chase pointers) made up
// most of the reading time of a large list.
template <class T>
struct KeyTable {
    static constexpr std::size_t count =
        std::tuple_size_v<std::remove_cvref_t<decltype(fieldsOf<T>)>>;
    static_assert(count < 255, "a record has at most 254 members");
    static constexpr std::size_t size = std::bit_ceil(std::max<std::size_t>(8, count * 4));
    static constexpr std::uint8_t empty = 255;

    static constexpr std::array<std::string_view, count> keys =
        std::apply([](const auto&... f) { return std::array<std::string_view, count>{f.key...}; },
                   fieldsOf<T>);

    static_assert(
        [] {
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t j = i + 1; j < count; ++j)
                    if (keys[i] == keys[j])
                        return false;
            return true;
        }(),
        "two members of a record read the same JSON key");

    static constexpr std::array<std::uint8_t, size> buckets = [] {
        std::array<std::uint8_t, size> s{};
        s.fill(empty);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = keyHash(keys[i]) & (size - 1);
            while (s[at] != empty)
                at = (at + 1) & (size - 1);
            s[at] = std::uint8_t(i);
        }
        return s;
    }();

    // The field index of `key`, or `count` for a key the record does not read.
    static std::size_t find(std::string_view key)
    {
        std::size_t at = keyHash(key) & (size - 1);
        for (;;) {
            const std::uint8_t i = buckets[at];
            if (i == empty)
                return count;
            if (keys[i] == key)
                return i;
            at = (at + 1) & (size - 1);
        }
    }
};

template <class T, std::size_t I>
void readAt(const boost::json::value& v, T& out)
{
    using F = std::remove_cvref_t<decltype(std::get<I>(fieldsOf<T>))>;
    using Type = typename F::Type;
    if (v.is_null()) {
        if constexpr (F::isRequired)
            throw ValueFault{" is null"};
        return;
    }
    if constexpr (Record<Type> && !F::isRequired)
        out.*F::member = Type{};  // a present object replaces a declared default whole
    JsonCodec<Type>::read(v, out.*F::member);
}

template <class T>
struct RecordReader {
    using Keys = KeyTable<T>;
    using ReadFn = void (*)(const boost::json::value&, T&);

    static constexpr auto readers = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<ReadFn, Keys::count>{&readAt<T, I>...};
    }(std::make_index_sequence<Keys::count>{});

    static constexpr std::array<bool, Keys::count> isRequired =
        std::apply([](const auto&... f) { return std::array<bool, Keys::count>{f.isRequired...}; },
                   fieldsOf<T>);
    static constexpr std::size_t requiredCount =
        std::size_t(std::count(isRequired.begin(), isRequired.end(), true));

    // Reads into a default-constructed record. Absent members keep their
    // defaults, so only required ones need counting (keys are unique).
    static void read(const boost::json::object& o, T& out)
    {
        std::size_t current = 0;
        try {
            [[maybe_unused]] std::size_t requiredSeen = 0;
            for (const boost::json::key_value_pair& member : o) {
                current = Keys::find(member.key());
                if (current == Keys::count)
                    continue;
                readers[current](member.value(), out);
                if constexpr (requiredCount > 0)
                    requiredSeen += isRequired[current];
            }
            if constexpr (requiredCount > 0) {
                if (requiredSeen != requiredCount) {
                    current = 0;
                    while (!isRequired[current] || o.contains(Keys::keys[current]))
                        ++current;
                    throw ValueFault{" is missing"};
                }
            }
        } catch (const ValueFault& f) {
            throw RecordError(memberMessage(T::vantelRecordName, Keys::keys[current], f.text));
        } catch (const RecordError& e) {
            throw RecordError(memberMessage(T::vantelRecordName, Keys::keys[current],
                                            std::string(": ") + e.what()));
        }
    }
};

template <class T>
void readRecord(const boost::json::object& o, T& out)
{
    RecordReader<T>::read(o, out);
}

template <class T>
boost::json::object writeRecord(const T& r)
{
    boost::json::object o;
    std::apply(
        [&](const auto&... f) {
            o.reserve(sizeof...(f));
            ((o.emplace(f.key, JsonCodec<typename std::remove_cvref_t<decltype(f)>::Type>::write(
                                   r.*std::remove_cvref_t<decltype(f)>::member))),
             ...);
        },
        fieldsOf<T>);
    return o;
}

template <class T>
void appendRecordText(QString& out, const T& r)
{
    out += QLatin1String(T::vantelRecordName.data(), qsizetype(T::vantelRecordName.size()));
    out += u'(';
    bool first = true;
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    using F = std::remove_cvref_t<decltype(f)>;
                    if (!first)
                        out += u", ";
                    first = false;
                    out += QLatin1String(f.name.data(), qsizetype(f.name.size()));
                    out += u": ";
                    JsonCodec<typename F::Type>::appendText(out, r.*F::member);
                }(),
                ...);
        },
        fieldsOf<T>);
    out += u')';
}

}  // namespace records::detail

template <Record T>
struct JsonCodec<T> {
    static void read(const boost::json::value& v, T& out)
        requires ReadableRecord<T>
    {
        const boost::json::object* o = v.if_object();
        if (!o)
            records::wrongType("object", v);
        records::detail::readRecord(*o, out);
    }
    static boost::json::value write(const T& value) { return records::detail::writeRecord(value); }
    static void appendText(QString& out, const T& value)
    {
        records::detail::appendRecordText(out, value);
    }
};

// Reads one record from a JSON object; throws RecordError.
template <ReadableRecord T>
T fromJson(const boost::json::value& v)
{
    const boost::json::object* o = v.if_object();
    if (!o)
        throw RecordError(std::string(T::vantelRecordName) + ": expected an object, got "
                          + std::string(records::kindOf(v)));
    T out;
    records::detail::readRecord(*o, out);
    return out;
}

// Any record, list of records or other field value as JSON.
template <class T>
boost::json::value toJson(const T& value)
{
    return JsonCodec<T>::write(value);
}

// Reads a JSON array of objects; one bad element fails the whole list.
template <ReadableRecord T>
std::vector<T> fromJsonList(const boost::json::value& array)
{
    std::vector<T> out;
    try {
        JsonCodec<std::vector<T>>::read(array, out);
    } catch (const records::ValueFault& f) {
        throw RecordError(std::string(T::vantelRecordName) + " list" + f.text);
    }
    return out;
}

// Reads the list under `key` of a list answer, e.g. listOf<AllBooks>(answer,
// "books"); a missing or non-list member fails like a bad element.
template <ReadableRecord T>
std::vector<T> listOf(const boost::json::value& answer, std::string_view key)
{
    std::vector<T> out;
    try {
        const boost::json::object* o = answer.if_object();
        if (!o)
            records::wrongType("object", answer);
        const boost::json::value* v = o->if_contains(key);
        if (!v)
            throw records::ValueFault{" is missing"};
        JsonCodec<std::vector<T>>::read(*v, out);
    } catch (const records::ValueFault& f) {
        throw RecordError(records::memberMessage("answer", key, f.text));
    }
    return out;
}

}  // namespace vantel

// Two passes over the entries "(a, b, c) (d, e, f)": each macro handles one
// entry and hands the rest to its twin, so there is no limit on the count; the
// trailing "()" ends the walk.
#define VANTEL_RECORD_MEMBER_(type, name, key, ...) \
    type name = ::vantel::records::detail::initial<type>(__VA_ARGS__);
#define VANTEL_RECORD_MEMBERS_A_(...) \
    __VA_OPT__(VANTEL_RECORD_MEMBER_(__VA_ARGS__) VANTEL_RECORD_MEMBERS_B_)
#define VANTEL_RECORD_MEMBERS_B_(...) \
    __VA_OPT__(VANTEL_RECORD_MEMBER_(__VA_ARGS__) VANTEL_RECORD_MEMBERS_A_)

#define VANTEL_RECORD_FIELD_(type, name, key, ...)                                      \
    ::vantel::records::detail::field<&VantelRecordSelf::name __VA_OPT__(, decltype(__VA_ARGS__))>( \
        #name, key),
#define VANTEL_RECORD_FIELDS_A_(...) \
    __VA_OPT__(VANTEL_RECORD_FIELD_(__VA_ARGS__) VANTEL_RECORD_FIELDS_B_)
#define VANTEL_RECORD_FIELDS_B_(...) \
    __VA_OPT__(VANTEL_RECORD_FIELD_(__VA_ARGS__) VANTEL_RECORD_FIELDS_A_)

// toString is a template only so that it is instantiated where it is used, not
// in every file that includes a record.
#define VANTEL_RECORD(Name, entries)                                            \
    using VantelRecordSelf = Name;                                              \
    VANTEL_RECORD_MEMBERS_A_ entries()                                          \
    static constexpr std::string_view vantelRecordName = #Name;                 \
    static constexpr auto vantelFields()                                        \
    {                                                                           \
        return std::tuple{VANTEL_RECORD_FIELDS_A_ entries()};                   \
    }                                                                           \
    template <class Self = Name>                                                \
    QString toString() const                                                    \
    {                                                                           \
        QString out;                                                            \
        ::vantel::records::detail::appendRecordText(out, static_cast<const Self&>(*this)); \
        return out;                                                             \
    }                                                                           \
    [[maybe_unused]] friend bool operator==(const Name&, const Name&) = default

#define VANTEL_WRITE_ONLY static constexpr bool vantelWriteOnly = true
