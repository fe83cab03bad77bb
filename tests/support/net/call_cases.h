#pragma once

// One service call run against the stand-in service and checked: what it
// gives, and the first request it sent (method, path, query, body in member
// order). Service tests keep their cases as tables and run each row here.

#include "core/json/json.h"
#include "support/net/net_fixture.h"

#include <boost/json.hpp>

#include <QStringList>

#include <functional>

namespace vantel::test {

struct CallCheck {
    QByteArray method;  // empty: nothing may be sent
    QString path;       // as sent, without the query; "*": not checked
    QByteArray query;   // as sent; "*": not checked
    // The body without "requestLogId": its exact JSON (member order
    // included); "keys:a,b" for its top-level keys in order; "" for none;
    // "*" not checked.
    QByteArray body;
    int status = 200;    // of the stand-in's answer
    QByteArray answer;   // the stand-in's answer
    // What the call gives: the text (each "*" standing for any text), or
    // "fails: X" for a failure whose text holds X.
    QString result;
};

// `body` without its "requestLogId" member, the other members in order.
inline boost::json::value withoutLogId(const boost::json::value& body)
{
    const boost::json::object* o = body.if_object();
    if (!o)
        return body;
    boost::json::object out;
    for (const auto& member : *o)
        if (member.key() != "requestLogId")
            out[member.key()] = member.value();
    return out;
}

// The top-level keys of `body`, in order, joined by ",".
inline QString keysOf(const boost::json::value& body)
{
    QStringList keys;
    if (const boost::json::object* o = body.if_object())
        for (const auto& member : *o)
            keys << json::toQString(member.key());
    return keys.join(u',');
}

// `pattern` with each "*" standing for any text.
inline bool globMatch(const QString& pattern, const QString& given)
{
    // A null text starts with nothing but a null text: compare an empty one.
    const QString text = given.isNull() ? QStringLiteral("") : given;
    const QStringList pieces = pattern.split(u'*');
    if (pieces.size() == 1)
        return pattern == text;
    if (!text.startsWith(pieces.first()) || !text.endsWith(pieces.last()))
        return false;
    qsizetype at = pieces.first().size();
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        at = text.indexOf(pieces.at(i), at);
        if (at < 0)
            return false;
        at += pieces.at(i).size();
    }
    return at <= text.size() - pieces.last().size();
}

// "fails: " and the failure's message and text.
inline QString failureOf(const Settled<QString>& got)
{
    if (got.failure)
        return QStringLiteral("fails: ") + got.failure->message.value_or(QString()) + u' '
            + QString::fromUtf8(got.failure->what());
    return QStringLiteral("fails: ") + got.other;
}

namespace detail {

inline QString serialized(const boost::json::value& v) { return QString::fromStdString(boost::json::serialize(v)); }

// Runs and checks one case; QVERIFY2 returns from here on the first miss.
inline void runCall(NetFixture& f, const QString& name, const std::function<QCoro::Task<QString>()>& run,
                    const CallCheck& c)
{
    using namespace Qt::StringLiterals;
    f.service.clearRoutes();
    f.service.clearRequests();
    Reply reply;
    reply.status = c.status;
    reply.body = c.answer;
    f.service.on(c.method.isEmpty() ? QByteArray("GET") : c.method, QStringLiteral("*"), reply);
    const Settled<QString> got = await(run());
    const QString result = got.ok ? *got.value : failureOf(got);
    if (c.result.startsWith(u"fails: "))
        QVERIFY2(!got.ok && result.contains(c.result.mid(7)), qPrintable(name + u": "_s + result));
    else
        QVERIFY2(got.ok && globMatch(c.result, result), qPrintable(name + u": "_s + result + u" != "_s + c.result));

    const QList<RecordedRequest> sent = f.service.requests();
    if (c.method.isEmpty()) {
        QVERIFY2(sent.isEmpty(), qPrintable(name + u": something was sent"_s));
        return;
    }
    // Reads are retried by the client; the first request is the one sent.
    QVERIFY2(!sent.isEmpty(), qPrintable(name + u": nothing sent"_s));
    const RecordedRequest& r = sent.first();
    QVERIFY2(r.method == c.method, qPrintable(name + u": "_s + QString::fromLatin1(r.method)));
    const QString path = QString::fromLatin1(r.target).section(u'?', 0, 0);
    if (c.path != u"*")
        QVERIFY2(path == c.path, qPrintable(name + u": "_s + path));
    if (c.query != "*")
        QVERIFY2(r.rawQuery == c.query, qPrintable(name + u": "_s + QString::fromLatin1(r.rawQuery)));
    const boost::json::value body = withoutLogId(r.body);
    if (c.body.startsWith("keys:")) {
        QVERIFY2(keysOf(body) == QString::fromLatin1(c.body.mid(5)), qPrintable(name + u": keys "_s + keysOf(body)));
    } else if (c.body != "*") {
        const bool none = body.is_null() || (body.is_object() && body.as_object().empty());
        // Members in the order sent: the service reads some bodies by position.
        const bool same = c.body.isEmpty() ? none : serialized(body) == serialized(json::parse(c.body));
        QVERIFY2(same, qPrintable(name + u": body "_s + serialized(body)));
    }
    if (c.method != "GET")
        QVERIFY2(sent.size() == 1, qPrintable(name + u": a change was sent more than once"_s));
}

}  // namespace detail

// Runs every case, stopping at the first that fails. `Case` has `name` and
// `run` (called with `service`) and the members of CallCheck, or gives them
// through `checkOf(case)`.
template <class Cases, class Service, class CheckOf>
void runCallCases(NetFixture& f, const Cases& cases, const Service& service, CheckOf checkOf)
{
    for (const auto& c : cases) {
        detail::runCall(f, QString::fromLatin1(c.name), [&] { return c.run(service); }, checkOf(c));
        if (QTest::currentTestFailed())
            return;
    }
}

}  // namespace vantel::test
