#pragma once

// Reads of the member modules' services beyond readPage and readOne: a read
// sent with another method (the filtered-student lookups are PATCH reads), a
// member that must be there (a missing "staff" fails, it never gives an empty
// record) and the few lists whose absence means empty.

#include "core/json/json.h"
#include "core/net/service_helpers.h"

#include <QStringList>

#include <string>
#include <vector>

namespace vantel::member_reads {

// `member` of the answer (empty: the whole answer), which must be present and
// an object, read as T.
template <ReadableRecord T>
QCoro::Task<T> readRequired(ClientPtr client, HttpRequest request, std::string member)
{
    return net_detail::readDecoded<T>(std::move(client), std::move(request),
                                      [member = std::move(member)](const boost::json::value& answer) -> T {
                                          const boost::json::value* value = net_detail::memberOf(answer, member);
                                          if (!value)
                                              throw RecordError(records::memberMessage("answer", member, " is missing"));
                                          return fromJson<T>(*value);
                                      });
}

// The list under `member`. Absent or null fails, or gives an empty list when
// `absentIsEmpty`.
template <ReadableRecord T>
QCoro::Task<std::vector<T>> readList(ClientPtr client, HttpRequest request, std::string member, bool absentIsEmpty = false)
{
    return net_detail::readDecoded<std::vector<T>>(
        std::move(client), std::move(request),
        [member = std::move(member), absentIsEmpty](const boost::json::value& answer) -> std::vector<T> {
            const boost::json::value* list = net_detail::memberOf(answer, member);
            if (!list) {
                if (absentIsEmpty)
                    return {};
                throw RecordError(std::string(T::vantelRecordName) + " list: member \"" + member + "\" is missing");
            }
            return fromJsonList<T>(*list);
        });
}

// Any other reading of the answer, on the thread that parsed it.
template <class R>
QCoro::Task<R> readWith(ClientPtr client, HttpRequest request, std::function<R(const boost::json::value&)> read)
{
    return net_detail::readDecoded<R>(std::move(client), std::move(request), std::move(read));
}

// A query value the client sends as "key=" (a null QString would go as a bare key).
inline QString orEmpty(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The texts as a JSON list of strings.
inline boost::json::value textArray(const QStringList& texts)
{
    boost::json::array a;
    a.reserve(size_t(texts.size()));
    for (const QString& t : texts)
        a.push_back(json::fromQString(t));
    return a;
}

}  // namespace vantel::member_reads
