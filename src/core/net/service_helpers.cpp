#include "core/net/service_helpers.h"

#include "core/net/error_text.h"
#include "core/net/page_size.h"
#include "core/net/request_log.h"

namespace vantel {

QString seg(const QString& id) { return percentEncode(id); }

Query pageQuery(int page, const QString& search) { return pageQuery(page, masterPageSize, search); }

Query pageQuery(int page, int limit, const QString& search)
{
    Query q{{QStringLiteral("page"), QString::number(page)}, {QStringLiteral("limit"), QString::number(limit)}};
    if (!search.isEmpty())
        q.append({QStringLiteral("search"), search});
    return q;
}

namespace net_detail {

const boost::json::value* memberOf(const boost::json::value& answer, std::string_view member)
{
    const boost::json::value* v = &answer;
    if (!member.empty()) {
        const auto* o = answer.if_object();
        if (!o)
            throw RecordError("answer: expected an object, got " + std::string(records::kindOf(answer)));
        v = o->if_contains(member);
    }
    return v && !v->is_null() ? v : nullptr;
}

void rethrowAsFailure(const HttpRequest& request, std::exception_ptr e)
{
    QString message;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        message = QString::fromUtf8(ex.what());
    } catch (...) {
    }
    throw RequestFailure(FailureKind::unknown, request, std::nullopt, e, message);
}

void logChangeFailure(const QByteArray& method, const QString& path, std::exception_ptr e)
{
    // what() of a failure names kind, status, method and path only.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        qCWarning(lcNet).noquote() << "change failed:" << ex.what();
    } catch (...) {
        qCWarning(lcNet).noquote() << "change failed:" << QString::fromLatin1(method)
                                   << redactedTarget(path, {});
    }
}

}  // namespace net_detail

QCoro::Task<bool> change(ClientPtr client, QByteArray method, QString path, Body body, Query query)
{
    HttpRequest request{method, path, query, std::move(body), {}, 0};
    std::exception_ptr fault;
    try {
        co_await client->send(std::move(request));
        co_return true;
    } catch (...) {
        fault = std::current_exception();
    }
    net_detail::logChangeFailure(method, path, fault);
    co_return false;
}

QCoro::Task<Answered> changeWithMessage(ClientPtr client, QByteArray method, QString path, Body body, Query query,
                                        MessageRule rule)
{
    HttpRequest request(std::move(method), std::move(path), std::move(query), std::move(body));
    std::exception_ptr fault;
    try {
        const HttpResponse answer = co_await client->send(request);
        const auto* object = answer.body.if_object();
        const boost::json::value* member = object ? object->if_contains(rule.member) : nullptr;
        co_return Answered{true, member ? json::textForm(*member) : QStringLiteral("null")};
    } catch (...) {
        fault = std::current_exception();
    }
    net_detail::logChangeFailure(request.method, request.path, fault);
    co_return Answered{false, rule.failureText ? *rule.failureText : getErrorMessage(fault)};
}

}  // namespace vantel
