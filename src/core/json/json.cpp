#include "core/json/json.h"


namespace vantel::json {

namespace {
bj::parse_options options()
{
    bj::parse_options o;
    o.max_depth = 512;
    return o;
}
}  // namespace

bj::value parse(std::string_view text)
{
    return bj::parse(text, {}, options());
}

bj::value parse(const QByteArray& text) { return parse(view(text)); }

bool tryParse(std::string_view text, bj::value& out, std::string* error)
{
    boost::system::error_code ec;
    out = bj::parse(text, ec, {}, options());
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

QString stringOf(const bj::value& v, std::string_view key)
{
    if (const auto* o = v.if_object())
        if (const auto* m = o->if_contains(key))
            if (const auto* s = m->if_string())
                return toQString(*s);
    return {};
}

}  // namespace vantel::json
