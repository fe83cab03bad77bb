// The barcode listener with synthetic key events and a clock the test moves.

#include "core/ui/widgets/app_barcode_listener.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace vantel::ui;

namespace {

struct Key {
    qint64 at;  // ms
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Key k(qint64 at, int key, QString text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) { return {at, key, std::move(text), m}; }

}  // namespace

class TestBarcodeListener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bursts_data()
    {
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<bool>>("handled");
        QTest::newRow("one burst")
            << QList<Key>{k(0, Qt::Key_4, "4"), k(20, Qt::Key_5, "5"), k(40, Qt::Key_1, "1"), k(60, Qt::Key_2, "2"), k(80, Qt::Key_Return)}
            << QStringList{"4512"} << QList<bool>{true, true, true, true, true};
        QTest::newRow("a pause starts a new code")
            << QList<Key>{k(0, Qt::Key_4, "4"), k(20, Qt::Key_5, "5"), k(320, Qt::Key_1, "1"), k(340, Qt::Key_2, "2"), k(360, Qt::Key_Enter)}
            << QStringList{"12"} << QList<bool>{true, true, true, true, true};
        QTest::newRow("enter alone") << QList<Key>{k(0, Qt::Key_Return)} << QStringList{} << QList<bool>{false};
        QTest::newRow("enter too late") << QList<Key>{k(0, Qt::Key_7, "7"), k(250, Qt::Key_Return)} << QStringList{}
                                        << QList<bool>{true, false};
        QTest::newRow("shift without text")
            << QList<Key>{k(0, Qt::Key_A, {}, Qt::ShiftModifier), k(10, Qt::Key_B), k(20, Qt::Key_Return)} << QStringList{"Ab"}
            << QList<bool>{true, true, true};
        QTest::newRow("tab kept, escape passed on")
            << QList<Key>{k(0, Qt::Key_1, "1"), k(10, Qt::Key_Tab, "\t"), k(20, Qt::Key_Escape, "\x1b"), k(30, Qt::Key_2, "2"), k(40, Qt::Key_Return)}
            << QStringList{"1\t2"} << QList<bool>{true, true, false, true, true};
    }
    void bursts()
    {
        QFETCH(QList<Key>, keys);
        QFETCH(QStringList, codes);
        QFETCH(QList<bool>, handled);
        QStringList scanned;
        qint64 now = 0;
        AppBarcodeListener listener(new QWidget, [&scanned](const QString& c) { scanned << c; });
        listener.setClock([&now] { return now; });
        QList<bool> taken;
        for (const Key& key : keys) {
            now = key.at;
            taken << listener.handleKeyEvent(QKeyEvent(QEvent::KeyPress, key.key, key.modifiers, key.text));
        }
        QCOMPARE(scanned, codes);
        QCOMPARE(taken, handled);
        if (!codes.isEmpty())
            QCOMPARE(listener.bufferLength(), 0);
    }

    // Through the window as the keyboard delivers keys: with a button focused
    // the burst is a code; with a text input focused it goes into the input.
    void focusDecides()
    {
        QWidget window;
        auto* l = new QVBoxLayout(&window);
        auto* input = new QLineEdit;
        auto* button = new QPushButton(QStringLiteral("OK"));
        l->addWidget(input);
        l->addWidget(button);
        QStringList scanned;
        l->addWidget(new AppBarcodeListener(new QWidget, [&scanned](const QString& c) { scanned << c; }));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        for (const char c : {'9', '8'})
            QTest::keyClick(window.windowHandle(), c);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(scanned, QStringList{QStringLiteral("98")});
        input->setFocus();
        for (const char c : {'5', '5'})
            QTest::keyClick(window.windowHandle(), c);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QCOMPARE(scanned.size(), 1);
        QCOMPARE(input->text(), QStringLiteral("55"));
    }
};

QTEST_MAIN(TestBarcodeListener)
#include "tst_barcode_listener.moc"
