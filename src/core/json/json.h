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

}  // namespace vantel::json
