#include "institute/settings/setting_form_records.h"

namespace vantel {

void JsonCodec<DependencyLinks>::read(const boost::json::value& v, DependencyLinks& out)
{
    const boost::json::object* o = v.if_object();
    if (!o)
        records::wrongType("object", v);
    DependencyLinks links;
    for (const auto& member : *o) {
        QStringList answers;
        if (!member.value().is_null()) {
            try {
                JsonCodec<QStringList>::read(member.value(), answers);
            } catch (const records::ValueFault& f) {
                throw records::ValueFault{": link \"" + std::string(member.key()) + "\"" + f.text};
            }
        }
        links.append(json::toQString(member.key()), std::move(answers));
    }
    out = std::move(links);
}

boost::json::value JsonCodec<DependencyLinks>::write(const DependencyLinks& value)
{
    boost::json::object o;
    for (const auto& [target, answers] : value.targets())
        o[json::fromQString(target)] = JsonCodec<QStringList>::write(answers);
    return o;
}

void JsonCodec<DependencyLinks>::appendText(QString& out, const DependencyLinks& value)
{
    out += u'{';
    bool first = true;
    for (const auto& [target, answers] : value.targets()) {
        if (!first)
            out += u", ";
        first = false;
        out += target + QStringLiteral(": [") + answers.join(u", ") + u']';
    }
    out += u'}';
}

}  // namespace vantel
