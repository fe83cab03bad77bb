#include "core/json/json.h"

#include <memory>


namespace vantel::json {

namespace {
bj::parse_options options()
{
    bj::parse_options o;
    o.max_depth = 512;
    return o;
}
}  // namespace

// Parsed answers go into one arena: allocating and freeing a node at a time
// costs more than the parse itself on large lists.
bj::value parse(std::string_view text)
{
    return bj::parse(text, bj::make_shared_resource<bj::monotonic_resource>(), options());
}

bj::value parse(const QByteArray& text) { return parse(view(text)); }

bool tryParse(std::string_view text, bj::value& out, std::string* error)
{
    return tryParse(text, out, error, bj::make_shared_resource<bj::monotonic_resource>());
}

bool tryParse(std::string_view text, bj::value& out, std::string* error, bj::storage_ptr storage)
{
    boost::system::error_code ec;
    bj::value parsed = bj::parse(text, ec, std::move(storage), options());
    adopt(out, std::move(parsed));
    if (ec) {
        if (error)
            *error = ec.message();
        out = nullptr;
        return false;
    }
    return true;
}

std::string serialize(const bj::value& v) { return bj::serialize(v); }

QByteArray toBytes(const bj::value& v)
{
    const std::string s = bj::serialize(v);
    return QByteArray(s.data(), qsizetype(s.size()));
}

QString textForm(const bj::value& v)
{
    switch (v.kind()) {
    case bj::kind::string:
        return toQString(v.get_string());
    case bj::kind::null:
        return QStringLiteral("null");
    case bj::kind::bool_:
        return v.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case bj::kind::int64:
        return QString::number(v.get_int64());
    case bj::kind::uint64:
        return QString::number(v.get_uint64());
    case bj::kind::double_: {
        const double d = v.get_double();
        QString t = QString::number(d, 'g', 17);
        // The shortest text that reads back as the same number.
        for (int precision = 1; precision <= 17; ++precision) {
            const QString candidate = QString::number(d, 'g', precision);
            if (candidate.toDouble() == d) {
                t = candidate;
                break;
            }
        }
        if (!t.contains(u'.') && !t.contains(u'e') && !t.contains(u"inf") && !t.contains(u"nan"))
            t += QStringLiteral(".0");
        return t;
    }
    case bj::kind::array:
    case bj::kind::object:
        return QString::fromStdString(bj::serialize(v));
    }
    return {};
}

QString stringOf(const bj::value& v, std::string_view key)
{
    if (const auto* o = v.if_object())
        if (const auto* m = o->if_contains(key))
            if (const auto* s = m->if_string())
                return toQString(*s);
    return {};
}

}  // namespace vantel::json
