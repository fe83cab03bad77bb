#pragma once

// The answer the benchmarks read: a list of student rows under "data", about
// `targetBytes` of JSON text, each row with texts, numbers, a list and an
// object, as list answers of the service look.

#include "core/json/json.h"

#include <QByteArray>

namespace vantel::bench {

inline QByteArray makeStudentAnswer(qsizetype targetBytes)
{
    namespace bj = boost::json;
    bj::array rows;
    qsizetype approx = 0;
    for (std::int64_t i = 0; approx < targetBytes; ++i) {
        bj::object row;
        row["id"] = i;
        row["name"] = "Student " + std::to_string(i);
        row["roll"] = 100000 + i;
        row["phone"] = std::int64_t(919800000000) + i;
        row["fee"] = 1250.5 + double(i % 97);
        row["paid"] = i % 3 == 0;
        row["address"] = "House " + std::to_string(i % 500) + ", Sector " + std::to_string(i % 40)
            + ", Some Long Road Name, District Town";
        row["marks"] = bj::array{int(i % 100), int((i * 7) % 100), int((i * 13) % 100), int((i * 17) % 100),
                                 int((i * 29) % 100)};
        row["guardian"] = bj::object{{"name", "Guardian " + std::to_string(i)},
                                     {"relation", i % 2 ? "Father" : "Mother"},
                                     {"verified", nullptr}};
        approx += qsizetype(bj::serialize(row).size()) + 1;
        rows.push_back(std::move(row));
    }
    return json::toBytes(bj::object{{"status", true}, {"message", "Fetched"}, {"data", std::move(rows)}});
}

}  // namespace vantel::bench
