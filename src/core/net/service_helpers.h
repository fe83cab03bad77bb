#pragma once

// Helpers that keep a module service's operations to a few lines.
//
//   QCoro::Task<std::vector<AllBooks>> ServiceLibrary::getBooks(QString libraryId, int page, QString search)
//   {
//       co_return co_await readPage<AllBooks>(m_v1, u"library/"_s + seg(libraryId) + u"/books"_s,
//                                             pageQuery(page, 20, search), "books");
//   }
//   QCoro::Task<bool> ServiceLibrary::deleteBook(QString id)
//   {
//       co_return co_await change(m_v1, "DELETE", u"library/book/"_s + seg(id));
//   }
//
// Reads let failures propagate (a RequestFailure; an answer that does not fit
// the record fails as kind "unknown" whose cause is the RecordError); changes
// give false on any failure and log it without headers or bodies.

#include "core/net/http_client.h"
#include "core/records/record.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantel {

// An id or other text as one path segment: everything but unreserved
// characters is percent-encoded, so "/", "?" and "#" cannot change the path.
// An id "." or ".." cannot travel as a segment at all (Qt's URL layer drops
// it): the client refuses such a request instead of reaching another resource.
QString seg(const QString& id);

// "page", "limit" and, when not empty, "search".
Query pageQuery(int page, int limit, const QString& search = {});

namespace net_detail {
[[noreturn]] void rethrowAsFailure(const HttpRequest& request, std::exception_ptr e);
// `member` of the answer, or the answer itself when `member` is empty.
// Nothing when the member is absent or null.
const boost::json::value* memberOf(const boost::json::value& answer, std::string_view member);
// Wraps a record that does not fit into the call's failure.
void logChangeFailure(const QByteArray& method, const QString& path, std::exception_ptr e);
}  // namespace net_detail

namespace net_detail {
// GET and read the answer with `read` on the thread that parses it (a pool
// thread for large answers); the parsed answer is then dropped. A record that
// does not fit fails as kind "unknown" whose cause is the RecordError.
template <class R>
QCoro::Task<R> readDecoded(ClientPtr client, HttpRequest request, std::function<R(const boost::json::value&)> read)
{
    request.decode = [read](const boost::json::value& answer) { return std::any(read(answer)); };
    HttpResponse answer = co_await client->send(request);
    std::exception_ptr fault = answer.decodeError;
    if (!fault) {
        if (answer.decoded.has_value())
            co_return std::any_cast<R>(std::move(answer.decoded));
        try {
            co_return read(answer.body);  // an answer the pipeline did not decode (not JSON)
        } catch (const RecordError&) {
            fault = std::current_exception();
        }
    }
    rethrowAsFailure(request, fault);
}
}  // namespace net_detail

// GET and read the list under `member` (empty: the answer is the list). A
// missing or non-list member fails like a bad element.
template <Record T>
QCoro::Task<std::vector<T>> readPage(ClientPtr client, QString path, Query query, std::string member)
{
    return net_detail::readDecoded<std::vector<T>>(
        std::move(client), HttpRequest("GET", std::move(path), std::move(query)),
        [member = std::move(member)](const boost::json::value& answer) -> std::vector<T> {
            const boost::json::value* list = net_detail::memberOf(answer, member);
            if (!list)
                throw RecordError(std::string(T::vantelRecordName) + " list: member \"" + member + "\" is missing");
            return fromJsonList<T>(*list);
        });
}

// GET and read one record under `member` (empty: the answer itself); nothing
// when that member is absent or null.
template <Record T>
QCoro::Task<std::optional<T>> readOne(ClientPtr client, QString path, Query query, std::string member)
{
    return net_detail::readDecoded<std::optional<T>>(
        std::move(client), HttpRequest("GET", std::move(path), std::move(query)),
        [member = std::move(member)](const boost::json::value& answer) -> std::optional<T> {
            const boost::json::value* value = net_detail::memberOf(answer, member);
            if (!value)
                return std::nullopt;
            return fromJson<T>(*value);
        });
}

// POST, PATCH or DELETE (or any method): true when the call succeeded, false
// on any failure.
QCoro::Task<bool> change(ClientPtr client, QByteArray method, QString path, Body body = {}, Query query = {});

}  // namespace vantel
