#include "forms/model/form_model.h"

namespace vantel {

void SubjectEntry::insert(const QString& key, const QString& value)
{
    for (auto& pair : m_pairs)
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    m_pairs.append({key, value});
}

bool operator==(const SubjectEntry& a, const SubjectEntry& b)
{
    if (a.m_pairs.size() != b.m_pairs.size())
        return false;
    if (a.m_pairs == b.m_pairs)
        return true;
    // Keys are unique within an entry: the same pairs in another order.
    for (const auto& pair : a.m_pairs)
        if (!b.m_pairs.contains(pair))
            return false;
    return true;
}

void JsonCodec<SubjectEntry>::read(const boost::json::value& v, SubjectEntry& out)
{
    const boost::json::object* o = v.if_object();
    if (!o)
        records::wrongType("object", v);
    SubjectEntry entry;
    for (const auto& member : *o) {
        const boost::json::string* text = member.value().if_string();
        if (!text)
            throw records::ValueFault{": subject entry \"" + std::string(member.key()) + "\" is "
                                      + std::string(records::kindOf(member.value())) + ", not a string"};
        entry.insert(json::toQString(member.key()), json::toQString(*text));
    }
    out = std::move(entry);
}

boost::json::value JsonCodec<SubjectEntry>::write(const SubjectEntry& value)
{
    boost::json::object o;
    o.reserve(size_t(value.pairs().size()));
    for (const auto& [key, text] : value.pairs())
        o[json::fromQString(key)] = json::fromQString(text);
    return o;
}

void JsonCodec<SubjectEntry>::appendText(QString& out, const SubjectEntry& value)
{
    out += u'{';
    bool first = true;
    for (const auto& [key, text] : value.pairs()) {
        if (!first)
            out += u", ";
        first = false;
        out += key + QStringLiteral(": ") + text;
    }
    out += u'}';
}

double OptionPoints::points(const QString& option) const
{
    const boost::json::value* v = m_points->if_contains(json::fromQString(option));
    if (!v)
        return 0;
    switch (v->kind()) {
    case boost::json::kind::int64:
        return double(v->get_int64());
    case boost::json::kind::uint64:
        return double(v->get_uint64());
    case boost::json::kind::double_:
        return v->get_double();
    default:
        return 0;
    }
}

void JsonCodec<OptionPoints>::read(const boost::json::value& v, OptionPoints& out)
{
    const boost::json::object* o = v.if_object();
    if (!o)
        records::wrongType("object", v);
    for (const auto& member : *o)
        if (!member.value().is_number())
            throw records::ValueFault{": points of \"" + std::string(member.key()) + "\" are "
                                      + std::string(records::kindOf(member.value())) + ", not a number"};
    out = OptionPoints(records::ownedCopy(*o));
}

FormSections readSections(const boost::json::value& list)
{
    FormSections out;
    try {
        JsonCodec<FormSections>::read(list, out);
    } catch (const records::ValueFault& f) {
        throw RecordError("FormSection list" + f.text);
    }
    return out;
}

}  // namespace vantel
