#pragma once

#include <QString>

#include <string>

namespace vantel {

// Key of the list provider families of many modules: the list's owner ids,
// its search text and its flow. Two keys are equal when all four texts are.
struct MasterRequired {
    QString id;
    QString search;
    QString flow;
    QString insId;

    friend bool operator==(const MasterRequired&, const MasterRequired&) = default;

    // One text per key. Each part carries its length, so ("a|b", "c") and
    // ("a", "b|c") never meet in the provider container.
    std::string cacheKey() const
    {
        std::string out;
        for (const QString* part : {&id, &search, &flow, &insId}) {
            const std::string utf8 = part->toStdString();
            out += std::to_string(utf8.size());
            out += ':';
            out += utf8;
        }
        return out;
    }
};

}  // namespace vantel
