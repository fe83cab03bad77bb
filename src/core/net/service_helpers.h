#pragma once

// Helpers that keep a module service's operations to a few lines.
//
//   QCoro::Task<std::vector<AllBooks>> ServiceLibrary::getBooks(QString libraryId, int page, QString search)
//   {
//       co_return co_await readPage<AllBooks>(m_c.v1, u"library/"_s + seg(libraryId) + u"/books"_s,
//                                             pageQuery(page, search), "books");
//   }
//   QCoro::Task<bool> ServiceLibrary::deleteBook(QString id)
//   {
//       co_return co_await change(m_c.v1, "DELETE", u"library/book/"_s + seg(id));
//   }
//   QCoro::Task<Answered> ServiceLibrary::issueBook(QString id, QString memberId)
//   {
//       co_return co_await changeWithMessage(m_c.v2, "PATCH", u"library/book/"_s + seg(id) + u"/issue"_s,
//                                            bj::object{{"member", json::fromQString(memberId)}});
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

// "page", "limit" and, when not empty, "search". Without a limit: the paged
// lists' page size (masterPageSize).
Query pageQuery(int page, const QString& search = {});
Query pageQuery(int page, int limit, const QString& search);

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

// A change that answers with a message: (success, message).
struct Answered {
    bool success = false;
    QString message;
    friend bool operator==(const Answered&, const Answered&) = default;
};

// What a change-with-message gives back on failure, as its Part says.
struct MessageRule {
    std::string member = "message";       // the answer member whose text form is the message
    std::optional<QString> failureText;   // on failure: this text; none: the failure's text (getErrorMessage)
};

// The change, then (true, the text form of the answer's member — "null" when
// absent, as the service's other clients write it) or (false, the failure
// text of `rule`) on any failure.
QCoro::Task<Answered> changeWithMessage(ClientPtr client, QByteArray method, QString path, Body body = {},
                                        Query query = {}, MessageRule rule = {});

// The change, then `read` applied to the answer: its result, or nothing on
// any failure (`read` throwing included). For the changes that read one member
// of their answer.
template <class R>
QCoro::Task<std::optional<R>> changeReading(ClientPtr client, QByteArray method, QString path, Body body,
                                            Query query, std::function<R(const boost::json::value&)> read)
{
    HttpRequest request(std::move(method), std::move(path), std::move(query), std::move(body));
    std::exception_ptr fault;
    try {
        const HttpResponse answer = co_await client->send(request);
        co_return read(answer.body);
    } catch (...) {
        fault = std::current_exception();
    }
    net_detail::logChangeFailure(request.method, request.path, fault);
    co_return std::nullopt;
}

}  // namespace vantel
