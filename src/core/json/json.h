#pragma once

// The one JSON value type of the program. Boost.JSON keeps member order, which
// record writers and the theme share string rely on.
#include <boost/json.hpp>

#include <QByteArray>
#include <QString>

namespace vantel::json {

namespace bj = boost::json;

// Parses text with a nesting limit high enough for form models (the library's
// default stops at 32). Throws boost::system::system_error on malformed text,
// a number beyond the range of a double included ("exponent overflow").
bj::value parse(std::string_view text);
bj::value parse(const QByteArray& text);
// Same, but returns false (and leaves `out` null) instead of throwing.
bool tryParse(std::string_view text, bj::value& out, std::string* error = nullptr);
// Same, into the given storage (for example a caller's own arena that outlives
// every use of `out`).
bool tryParse(std::string_view text, bj::value& out, std::string* error, bj::storage_ptr storage);

// Puts `from` into `to`, which takes `from`'s memory resource. Plain
// assignment between values of different resources copies the whole tree node
// by node (tens of milliseconds for a large answer); this never copies.
inline void adopt(bj::value& to, bj::value&& from)
{
    if (&to == &from)
        return;
    std::destroy_at(&to);
    std::construct_at(&to, std::move(from));
}

std::string serialize(const bj::value& v);
QByteArray toBytes(const bj::value& v);

inline std::string_view view(const QByteArray& b) { return {b.constData(), size_t(b.size())}; }
inline QString toQString(bj::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline bj::string fromQString(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return bj::string(u.constData(), size_t(u.size()));
}

// Member of an object as text; empty when absent or not a string.
QString stringOf(const bj::value& v, std::string_view key);

// The text form of any value, as the service's other clients print it: text
// as it is, "null", "true"/"false", integers as digits, reals in their
// shortest form with a decimal point ("12.0", "0.5"), objects and lists as
// compact JSON.
QString textForm(const bj::value& v);

}  // namespace vantel::json
