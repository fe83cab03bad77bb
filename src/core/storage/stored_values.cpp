#include "core/storage/stored_values.h"

#include "core/json/json.h"

namespace vantel {

std::optional<boost::json::object> preferencesFromBytes(const QByteArray& bytes)
{
    boost::json::value v;
    if (!json::tryParse(json::view(bytes), v) || !v.is_object())
        return std::nullopt;
    // Out of the parse arena, which would otherwise live as long as the values.
    return boost::json::object(std::move(v.as_object()), boost::json::storage_ptr());
}

PrimaryUser storedAccountFromJson(const boost::json::value& row)
{
    boost::json::value v = row;
    if (auto* o = v.if_object())
        (*o)["sessionId"] = "";
    return fromJson<PrimaryUser>(v);
}

QStringList inputHistoryFromJson(const boost::json::value& stored)
{
    QStringList list;
    if (const auto* array = stored.if_array()) {
        for (const auto& item : *array)
            if (const auto* s = item.if_string())
                list.append(json::toQString(*s));
    }
    return list;
}

}  // namespace vantel
