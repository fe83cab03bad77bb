#include "core/json/json.h"

#include <boost/json/basic_parser_impl.hpp>

#include <charconv>
#include <cmath>
#include <memory>
#include <string>


namespace vantel::json {

namespace {
bj::parse_options options()
{
    bj::parse_options o;
    o.max_depth = 512;
    return o;
}

// The document builder of Boost.JSON's own parser, except for numbers with a
// fraction or an exponent. Boost 1.81 rounds those imprecisely (a double it
// wrote can read back one unit in the last place off) and reads numbers past
// the double range as Infinity or NaN, which it then writes as text no JSON
// reader takes. std::from_chars rounds correctly; a number past the range is
// refused as an exponent overflow.
struct DocumentBuilder {
    [[maybe_unused]] static constexpr std::size_t max_object_size = bj::object::max_size();
    [[maybe_unused]] static constexpr std::size_t max_array_size = bj::array::max_size();
    [[maybe_unused]] static constexpr std::size_t max_key_size = bj::string::max_size();
    [[maybe_unused]] static constexpr std::size_t max_string_size = bj::string::max_size();

    bj::value_stack st;
    std::string numberStart;  // a number's text before its last part, if it came in parts

    DocumentBuilder(unsigned char* buffer, std::size_t size) : st(bj::storage_ptr(), buffer, size) {}

    bool on_document_begin(bj::error_code&) { return true; }
    bool on_document_end(bj::error_code&) { return true; }
    bool on_object_begin(bj::error_code&) { return true; }
    bool on_object_end(std::size_t n, bj::error_code&)
    {
        st.push_object(n);
        return true;
    }
    bool on_array_begin(bj::error_code&) { return true; }
    bool on_array_end(std::size_t n, bj::error_code&)
    {
        st.push_array(n);
        return true;
    }
    bool on_key_part(bj::string_view s, std::size_t, bj::error_code&)
    {
        st.push_chars(s);
        return true;
    }
    bool on_key(bj::string_view s, std::size_t, bj::error_code&)
    {
        st.push_key(s);
        return true;
    }
    bool on_string_part(bj::string_view s, std::size_t, bj::error_code&)
    {
        st.push_chars(s);
        return true;
    }
    bool on_string(bj::string_view s, std::size_t, bj::error_code&)
    {
        st.push_string(s);
        return true;
    }
    bool on_number_part(bj::string_view s, bj::error_code&)
    {
        numberStart.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, bj::string_view, bj::error_code&)
    {
        numberStart.clear();
        st.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, bj::string_view, bj::error_code&)
    {
        numberStart.clear();
        st.push_uint64(u);
        return true;
    }
    bool on_double(double rough, bj::string_view s, bj::error_code& ec)
    {
        std::string_view text(s.data(), s.size());
        if (!numberStart.empty()) {
            numberStart.append(s.data(), s.size());
            text = numberStart;
        }
        double d = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
        if (error == std::errc::result_out_of_range && std::isfinite(rough) && std::fabs(rough) < 1) {
            d = text.starts_with('-') ? -0.0 : 0.0;  // too small: zero, as before
        } else if (error != std::errc() || end != text.data() + text.size()) {
            ec = bj::error::exponent_overflow;
            return false;
        }
        numberStart.clear();
        st.push_double(d);
        return true;
    }
    bool on_bool(bool b, bj::error_code&)
    {
        st.push_bool(b);
        return true;
    }
    bool on_null(bj::error_code&)
    {
        st.push_null();
        return true;
    }
    bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
    bool on_comment(bj::string_view, bj::error_code&) { return true; }
};

// bj::parse with the builder above.
bj::value parseDocument(std::string_view text, bj::error_code& ec, bj::storage_ptr storage)
{
    unsigned char buffer[BOOST_JSON_STACK_BUFFER_SIZE];
    bj::basic_parser<DocumentBuilder> parser(options(), buffer, sizeof buffer);
    parser.handler().st.reset(std::move(storage));
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size())
        ec = bj::error::extra_data;
    if (ec)
        return nullptr;
    return parser.handler().st.release();
}
}  // namespace

// Parsed answers go into one arena: allocating and freeing a node at a time
// costs more than the parse itself on large lists.
bj::value parse(std::string_view text)
{
    bj::error_code ec;
    bj::value v = parseDocument(text, ec, bj::make_shared_resource<bj::monotonic_resource>());
    if (ec)
        throw boost::system::system_error(ec);
    return v;
}

bj::value parse(const QByteArray& text) { return parse(view(text)); }

bool tryParse(std::string_view text, bj::value& out, std::string* error)
{
    return tryParse(text, out, error, bj::make_shared_resource<bj::monotonic_resource>());
}

bool tryParse(std::string_view text, bj::value& out, std::string* error, bj::storage_ptr storage)
{
    boost::system::error_code ec;
    bj::value parsed = parseDocument(text, ec, std::move(storage));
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
