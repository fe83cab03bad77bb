// The pieces a module is written with, used as a module would: a service on
// the helpers, its provider, a paged-list family, and a page-like owner that
// watches the list through a handle.

#include "support/net/net_fixture.h"

#include "core/net/error_text.h"
#include "core/net/service_helpers.h"
#include "core/pagination/master_pagination.h"
#include "core/state/watch.h"

#include <QTest>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

struct Book {
    VANTEL_RECORD(Book, (QString, id, "_id", required)(QString, title, "title"));
};

class ServiceBooks {
public:
    explicit ServiceBooks(ApiClients c) : m_c(std::move(c)) {}
    QCoro::Task<std::vector<Book>> books(QString shelf, int page, QString search)
    {
        return readPage<Book>(m_c.v1, u"shelf/"_s + seg(shelf) + u"/books"_s, pageQuery(page, search), "books");
    }
    QCoro::Task<bool> remove(QString id) { return change(m_c.v1, "DELETE", u"book/"_s + seg(id)); }

private:
    ApiClients m_c;
};

const auto serviceBooksProvider = serviceProvider<ServiceBooks>("serviceBooksProvider");

using BookList = MasterPaginationPtr<Book>;
struct ShelfKey {
    QString shelf;
    QString search;
    std::string cacheKey() const { return (shelf + u'\n' + search).toStdString(); }
};
const state::Family<BookList, ShelfKey> booksProvider([](state::Ref& ref, const ShelfKey& key) {
    auto service = ref.watch(serviceBooksProvider);
    return std::make_shared<MasterPagination<Book>>(
        [service, key](int page) { return service->books(key.shelf, page, key.search); });
});

// The stand-in's shelf: a list that deletes change.
void serveShelf(StandInService& service, std::shared_ptr<QStringList> titles)
{
    service.on("GET", u"api/v1/shelf/s1/books"_s, [titles](const RecordedRequest& r) {
        bj::array rows;
        const QString search = r.queryValue(u"search"_s);
        for (const QString& t : *titles)
            if (search.isNull() || t.contains(search))
                rows.push_back(bj::object{{"_id", json::fromQString(t)}, {"title", json::fromQString(t)}});
        return Reply::json(200, {{"books", rows}});
    });
    service.on("DELETE", u"api/v1/book/*"_s, [titles](const RecordedRequest& r) {
        titles->removeAll(r.path.section(u'/', -1));
        return Reply::json(200, {{"message", "Deleted"}});
    });
}

QStringList titlesOf(const BookList& list)
{
    QStringList out;
    for (const Book& b : list->state().posts())
        out << b.title;
    return out;
}

}  // namespace

class TestModuleToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A page that watches a list keeps showing the current one after a
    // delete (invalidation builds a new holder) and after a search (a new key).
    void watchFollowsInvalidationAndRekey()
    {
        NetFixture f;
        auto titles = std::make_shared<QStringList>(QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s});
        serveShelf(f.service, titles);
        QObject page;
        int changes = 0;
        state::Watch<BookList> books;
        books.watch(*f.scope, booksProvider(ShelfKey{u"s1"_s, {}}), &page, [&] { ++changes; });
        QVERIFY(waitForList(*books));
        QCOMPARE(titlesOf(*books), (QStringList{u"alpha"_s, u"beta"_s, u"gamma"_s}));

        const BookList before = *books;
        QVERIFY(QCoro::waitFor(f.scope->read(serviceBooksProvider)->remove(u"beta"_s)));
        books.invalidate();
        QVERIFY(*books != before);
        QVERIFY(before->disposed());
        QVERIFY(waitForList(*books));
        QCOMPARE(titlesOf(*books), (QStringList{u"alpha"_s, u"gamma"_s}));

        const int seen = changes;
        books.rekey(booksProvider(ShelfKey{u"s1"_s, u"gam"_s}));
        QVERIFY(changes > seen);
        QVERIFY(waitForList(*books));
        QCOMPARE(titlesOf(*books), QStringList{u"gamma"_s});

        // The first key's list is released once nothing watches it.
        QTRY_VERIFY(!f.scope->exists(booksProvider.id(), state::keyText(ShelfKey{u"s1"_s, {}})));
    }

    // A page that goes stops watching; the list goes with it.
    void watchEndsWithItsOwner()
    {
        NetFixture f;
        serveShelf(f.service, std::make_shared<QStringList>(QStringList{u"alpha"_s}));
        auto* page = new QObject;
        state::Watch<BookList> books;
        books.watch(*f.scope, booksProvider(ShelfKey{u"s1"_s, {}}), page);
        QVERIFY(waitForList(*books));
        books.invalidate();  // a rebuild must not strand the subscription
        delete page;
        QTRY_VERIFY(!f.scope->exists(booksProvider.id(), state::keyText(ShelfKey{u"s1"_s, {}})));
    }

    void changeWithMessage_data()
    {
        QTest::addColumn<int>("status");       // 0: the connection drops
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("fixedFailure");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");  // "*" : the failure's text
        QTest::newRow("success with a message") << 200 << R"({"message":"Book issued"})"_ba << false << true << u"Book issued"_s;
        QTest::newRow("success without one") << 200 << R"({"ok":true})"_ba << false << true << u"null"_s;
        QTest::newRow("success, a number") << 201 << R"({"message":12})"_ba << false << true << u"12"_s;
        QTest::newRow("failure status") << 500 << R"({"message":"Server down"})"_ba << false << false << u"*"_s;
        QTest::newRow("failure, fixed text") << 404 << R"({})"_ba << true << false << u"Something went wrong"_s;
        QTest::newRow("dropped connection") << 0 << QByteArray() << false << false << u"*"_s;
    }
    void changeWithMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(bool, fixedFailure);
        QFETCH(bool, success);
        QFETCH(QString, message);
        NetFixture f;
        Reply reply = status ? Reply::json(status, json::parse(answer)) : Reply::fail(Reply::Drop);
        f.service.on("PATCH", u"api/v1/book/7/issue"_s, reply);
        MessageRule rule;
        if (fixedFailure)
            rule.failureText = u"Something went wrong"_s;
        const Answered result = QCoro::waitFor(
            vantel::changeWithMessage(f.v1(), "PATCH", u"book/7/issue"_s, bj::object{{"member", "m1"}}, {}, rule));
        QCOMPARE(result.success, success);
        if (message == u"*") {
            QVERIFY(!result.message.isEmpty());
            QVERIFY2(result.message.contains(status ? u"[500]"_s : u"book/7/issue"_s), qPrintable(result.message));
        } else {
            QCOMPARE(result.message, message);
        }
        QCOMPARE(f.service.count("PATCH", u"api/v1/book/7/issue"_s), 1);
        QCOMPARE(f.service.requests().constLast().body.at("member"), bj::value("m1"));
    }
};

QTEST_MAIN(TestModuleToolkit)
#include "tst_module_toolkit.moc"
