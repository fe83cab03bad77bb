// The widgets of the updater, the payment, the account switch, the imports
// and the page furniture, light and dark, written as PNG files beside the
// kit's gallery (<build>/gallery/) for a reviewer to look at.

#include "support/gallery/gallery_dir.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/app_barcode_listener.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/common_month_calendar.h"
#include "core/ui/widgets/component_app_bar.h"
#include "core/ui/widgets/crop_my_image.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/edit_single_choice_chip.h"
#include "core/ui/widgets/excel_map_pop.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/switching_user_dialoge.h"
#include "core/update/desktop_update_action.h"
#include "core/update/update_channel.h"
#include "core/payment/payment_pop.h"
#include "core/storage/record_database.h"
#include "support/net/net_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

using namespace vantel;
using namespace vantel::ui;

namespace {

QString outDir() { return vantel::test::galleryDir(); }

void freeze(QWidget* w)
{
    for (auto* loader : w->findChildren<VantelDotLoader*>())
        loader->setPhase(0.3);
    for (auto* host : w->findChildren<ShimmerHost*>())
        host->setPhase(0.45);
    QCoreApplication::processEvents();
}

QString scheme() { return currentTheme().isDark() ? QStringLiteral("dark") : QStringLiteral("light"); }

void shoot(const QString& name, QWidget* content, QSize size)
{
    QWidget frame;
    frame.setAutoFillBackground(true);
    auto* l = new QVBoxLayout(&frame);
    l->setContentsMargins(16, 16, 16, 16);
    l->addWidget(content);
    frame.resize(size);
    frame.show();
    QTest::qWait(40);
    freeze(&frame);
    QVERIFY(frame.grab().save(outDir() + u'/' + name + u'-' + scheme() + QStringLiteral(".png")));
}

// A window with a dialog open in it.
void shootWindow(const QString& name, QWidget& window)
{
    QTest::qWait(120);
    freeze(&window);
    QVERIFY(window.grab().save(outDir() + u'/' + name + u'-' + scheme() + QStringLiteral(".png")));
}

QWidget* column(std::initializer_list<QWidget*> items)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setSpacing(12);
    for (auto* i : items)
        l->addWidget(i);
    l->addStretch(1);
    return w;
}

QByteArray picture()
{
    QImage img(640, 420, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 640, 420);
    g.setColorAt(0, QColor(0xFF2E7D32));
    g.setColorAt(1, QColor(0xFF1565C0));
    p.fillRect(img.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

}  // namespace

class TstGalleryCore10 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gallery_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void gallery()
    {
        QFETCH(bool, dark);
        test::NetFixture f;
        applyTheme(dark ? CustomAppTheme::darkTheme() : CustomAppTheme::lightTheme());
        UpdateBuildSettings s;
        s.channel = QStringLiteral("direct");
        s.indexBaseUrl = QStringLiteral("https://index.example.test");
        s.packageName = QStringLiteral("vantel");
        s.appVersion = QStringLiteral("1.0.518.559");
        UpdateChannelConfig::setSettingsForTests(s);

        // Update pills in their phases.
        QList<QWidget*> pills;
        for (auto phase : {DesktopUpdatePhase::available, DesktopUpdatePhase::installing, DesktopUpdatePhase::restartRequired,
                           DesktopUpdatePhase::failed}) {
            auto* pill = new UpdatePill;
            pill->setStatus({phase, QStringLiteral("1.0.600"), {}});
            pills << pill;
        }
        auto* pillRow = new QWidget;
        auto* pr = new QHBoxLayout(pillRow);
        for (auto* p : pills)
            pr->addWidget(p);
        pr->addStretch(1);
        shoot(QStringLiteral("update-pill"), column({pillRow}), QSize(760, 110));

        QWidget window;
        window.resize(1100, 760);
        window.setAutoFillBackground(true);
        window.show();
        DesktopUpdateService service;
        service.setStatus({DesktopUpdatePhase::available, QStringLiteral("1.0.600"), {}});
        DesktopUpdateActionOverlay::install(&window, &service);
        auto dialog = showDesktopUpdateDialog(&window, &service);
        shootWindow(QStringLiteral("update-dialog"), window);
        for (auto* m : window.findChildren<Modal*>())
            m->dismiss();
        QCoro::waitFor(std::move(dialog));

        // The payment dialog (the page itself is the gateway's; a placeholder here).
        setPaymentViewFactoryForTests([](const QUrl& url) {
            auto* w = new QLabel(QStringLiteral("gateway page: ") + url.host());
            w->setAlignment(Qt::AlignCenter);
            return w;
        });
        auto pay = phonePePaymentPop(&window, QStringLiteral("https://gateway.example.test/pay"));
        shootWindow(QStringLiteral("payment-dialog"), window);
        for (auto* m : window.findChildren<Modal*>())
            m->dismiss();
        QCoro::waitFor(std::move(pay));
        setPaymentViewFactoryForTests({});

        // The account switch with stored accounts.
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
        auto holder = f.scope->read(localDataBaseProvider);
        test::waitForValue(holder);
        for (auto [id, name, kind] : {std::tuple{"u1", "Asha Patil", "User"}, std::tuple{"i1", "Sunrise College", "Ins"},
                                      std::tuple{"s1", "Lake Trust", "Society"}}) {
            PrimaryUser u;
            u.userId = QString::fromLatin1(id);
            u.sessionId = QStringLiteral("t");
            u.name = QString::fromLatin1(name);
            u.userName = QString::fromLatin1(name).toLower().replace(u' ', u'.');
            u.typeLogin = QString::fromLatin1(kind);
            QCoro::waitFor((*holder->state().data)->saveUserToLocal(u));
        }
        LocalStorageService::userIdSet(QStringLiteral("u1"));
        auto sw = switchingLocalUserDialoge(&window, {}, f.scope.get());
        QTest::qWait(200);
        shootWindow(QStringLiteral("account-switch"), window);
        for (auto* m : window.findChildren<Modal*>())
            m->dismiss();
        QCoro::waitFor(std::move(sw));
        f.scope->invalidate(localDataBaseProvider);

        // The crop dialog.
        PickedFile file;
        file.name = QStringLiteral("photo.png");
        file.bytes = picture();
        file.size = file.bytes->size();
        auto crop = cropMyImage(&window, file, 1.0);
        shootWindow(QStringLiteral("crop-dialog"), window);
        for (auto* m : window.findChildren<Modal*>())
            m->dismiss();
        QCoro::waitFor(std::move(crop));
        DatabaseConfig::resetForTests();

        // Chips, bars and segmented choosers.
        auto chosen = std::make_shared<ChoiceValue>(QStringLiteral("Yes"));
        auto* required = new EditSingleChoiceChip(QStringLiteral("required"), {"Yes", "No"}, std::make_shared<ChoiceValue>(), true);
        required->validate();
        auto index = std::make_shared<IndexValue>(1);
        auto text = std::make_shared<TextValue>(QStringLiteral("b"));
        shoot(QStringLiteral("chips-and-bars"),
              column({new ComponentAppBar(QStringLiteral("All Books"), {new ElevatedBigButton(QStringLiteral("Add book"), [] {}),
                                                                         ComponentAppBar::spacer(10),
                                                                         new ElevatedBigButton(QStringLiteral("Export"), [] {})}),
                      new BackTopBar(QStringLiteral("Library settings")),
                      new EditSingleChoiceChip(QStringLiteral("back"), {"Yes", "No"}, chosen, false), required,
                      new EditMultiChoiceChip(QString(), {"Exam", "Fee", "Other"}, {"Exam", "Other"}, {}, false),
                      new SlidingTopBar(index, {"back", "close", "upload"}),
                      new CustomSegmented(text, {{"back", "a"}, {"close", "b"}, {"upload", "c"}}),
                      new CustomMultiSegmented({"x"}, {{"Monthly", "x"}, {"Weekly", "y"}, {"Daily", "z"}}, false, {})}),
              QSize(900, 760));

        CalendarEventController events;
        events.add({QStringLiteral("Sports day"), QDate(2025, 3, 7), QColor(0xFF43A047), {}});
        events.add({QStringLiteral("Holi"), QDate(2025, 3, 14), QColor(0xFFE53935), {}});
        events.add({QStringLiteral("Exams begin"), QDate(2025, 3, 24), {}, {}});
        auto month = std::make_shared<DateValue>(QDate(2025, 3, 1));
        shoot(QStringLiteral("month-calendar"),
              column({new OnlyMonthWidget(month), new CommonMonthCalendar(&events, QDate(2025, 3, 1), {}, {}, {}, 1.6)}),
              QSize(820, 700));

        shoot(QStringLiteral("attachments"),
              column({new MultiImageWithDocs({"notice/circular.pdf", "photos/a.png", "photos/b.jpg", "sheets/marks.xlsx"},
                                             [](int) {})}),
              QSize(700, 420));
        UpdateChannelConfig::setSettingsForTests(std::nullopt);
    }
};

QTEST_MAIN(TstGalleryCore10)
#include "tst_gallery_core10.moc"
