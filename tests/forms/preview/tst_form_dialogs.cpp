// The undertaking document (plain, delta, malformed) and its dialog, and the
// payment dialog's address check and close icon.

#include "core/payment/payment_pop.h"
#include "core/routing/route.h"
#include "core/routing/router.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/preview/form_dialogs.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QStackedWidget>
#include <QToolButton>

using namespace vantel;
using namespace Qt::StringLiterals;

class TestFormDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undertakingDocuments_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("delta");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << u"I agree to the rules.\nSigned."_s << false << u"I agree to the rules.\nSigned."_s;
        QTest::newRow("delta") << uR"([{"insert":"Rules","attributes":{"bold":true}},{"insert":"\n","attributes":{"header":1}},)"
                                  uR"({"insert":"one"},{"insert":"\n","attributes":{"list":"ordered"}},)"
                                  uR"({"insert":"two"},{"insert":"\n","attributes":{"list":"ordered"}},{"insert":{"image":"x.png"}},{"insert":"end\n"}])"_s
                               << true << u"Rules\none\ntwo\nend"_s;
        QTest::newRow("insert in a plain word") << u"Please insert your name"_s << false << u"Please insert your name"_s;
        QTest::newRow("object, not a list") << uR"({"insert":"x"})"_s << false << uR"({"insert":"x"})"_s;
        QTest::newRow("list of non-operations") << uR"([1,{"insert":"x"}])"_s << false << uR"([1,{"insert":"x"}])"_s;
        QTest::newRow("insert of a number") << uR"([{"insert":5}])"_s << false << uR"([{"insert":5}])"_s;
        QTest::newRow("broken json") << uR"([{"insert":"x"})"_s << false << uR"([{"insert":"x"})"_s;
        QTest::newRow("attributes not an object") << uR"([{"insert":"x","attributes":3}])"_s << false
                                                  << uR"([{"insert":"x","attributes":3}])"_s;
    }
    void undertakingDocuments()
    {
        QFETCH(QString, content);
        QFETCH(bool, delta);
        QFETCH(QString, text);
        QCOMPARE(isDeltaDocument(content), delta);
        const auto doc = undertakingDocument(content);
        QCOMPARE(doc->toPlainText(), text);
        if (delta) {
            const QTextBlock first = doc->firstBlock();
            QCOMPARE(first.blockFormat().headingLevel(), 1);
            QCOMPARE(first.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
            const QTextBlock second = first.next();
            QVERIFY(second.textList());
            QCOMPARE(second.textList(), second.next().textList());  // one list of two items
            QCOMPARE(second.textList()->format().style(), QTextListFormat::ListDecimal);
            QVERIFY(!second.next().next().textList());
        }
    }

    void undertakingDialogIsReadOnly()
    {
        QWidget window;
        window.resize(1000, 700);
        window.show();
        bool closed = false;
        const auto open = [&]() -> QCoro::Task<> {
            co_await showFormUndertakingPop(&window, u"Undertaking"_s, uR"([{"insert":"Be good\n"}])"_s);
            closed = true;
        };
        auto task = open();  // the lambda outlives the coroutine
        QTRY_VERIFY(window.findChild<QTextEdit*>(u"undertakingText"_s));
        auto* text = window.findChild<QTextEdit*>(u"undertakingText"_s);
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->toPlainText(), u"Be good"_s);
        if (const QByteArray out = qgetenv("VANTEL_UNDERTAKING_PNG"); !out.isEmpty()) {
            QTest::qWait(400);
            window.grab().save(QString::fromLocal8Bit(out));
        }
        window.findChild<ui::Modal*>()->dismiss();
        QTRY_VERIFY(closed);
    }

    void paymentAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << u"https://pay.example.com/checkout?id=1"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << u"   "_s << false;
        QTest::newRow("http") << u"http://pay.example.com/"_s << false;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("script") << u"javascript:alert(1)"_s << false;
        QTest::newRow("not an address") << u"https://exa mple.com/%zz"_s << false;
    }
    void paymentAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QWidget window;
        window.resize(1000, 700);
        window.show();
        QList<QUrl> loaded;
        setPaymentViewFactoryForTests([&](const QUrl& url) {
            loaded << url;
            return new QWidget;
        });
        showPaymentWebViewDialog(&window, address, 500);
        QCoreApplication::processEvents();
        QCOMPARE(loaded.size(), opens ? 1 : 0);
        QCOMPARE(bool(window.findChild<QWidget*>(u"paymentWebViewDialog"_s)), opens);
        const QList<QWidget*> toasts = ui::visibleToasts(&window);
        QCOMPARE(toasts.size(), opens ? 0 : 1);
        if (!opens) {
            bool said = false;
            for (auto* l : toasts.first()->findChildren<QLabel*>())
                said |= l->text() == u"Invalid payment link"_s;
            QVERIFY(said);
        }
        if (auto* m = window.findChild<ui::Modal*>())
            m->dismiss();
        setPaymentViewFactoryForTests({});
    }

    // The close icon leaves the dialog and the two pages under it, and never
    // the router's last page.
    void paymentCloseLeavesTwoPages_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        QTest::newRow("three pages") << u"/a/b/c"_s << u"a"_s;
        QTest::newRow("two pages") << u"/a/b"_s << u"a"_s;
        QTest::newRow("one page") << u"/a"_s << u"a"_s;
    }
    void paymentCloseLeavesTwoPages()
    {
        QFETCH(QString, start);
        QFETCH(QString, after);
        const auto page = [](const char* name) {
            return [name](const PageContext&) -> QWidget* {
                auto* w = new QWidget;
                w->setObjectName(QLatin1String(name));
                return w;
            };
        };
        RouterConfig config;
        config.initialLocation = start;
        config.routes.push_back(routeWithBuilder(u"/a"_s, u"A"_s, page("a"),
            {routeWithBuilder(u"b"_s, u"B"_s, page("b"), {routeWithBuilder(u"c"_s, u"C"_s, page("c"))})}));
        Router router(std::move(config));
        QWidget window;
        window.resize(1000, 700);
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(&router));
        auto* view = static_cast<QStackedWidget*>(router.widget());
        view->setParent(&window);
        window.show();
        setPaymentViewFactoryForTests([](const QUrl&) { return new QWidget; });
        showPaymentWebViewDialog(view->currentWidget(), u"https://pay.example.com/x"_s, 1200);
        QCoreApplication::processEvents();
        auto* close = window.findChild<QToolButton*>(u"closeButton"_s);
        QVERIFY(close);
        close->click();
        QTRY_VERIFY(!window.findChild<QWidget*>(u"paymentWebViewDialog"_s));
        QTRY_COMPARE(view->currentWidget()->objectName(), after);
        setPaymentViewFactoryForTests({});
    }
};

QTEST_MAIN(TestFormDialogs)
#include "tst_form_dialogs.moc"
