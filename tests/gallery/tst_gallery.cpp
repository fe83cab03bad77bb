// The kit at a glance: every widget in its main states, in the light and the
// dark theme, written as PNG files to <build>/gallery/ for a reviewer to look
// at. Animations are frozen so the pictures are stable.

#include "support/gallery/gallery_dir.h"
#include "core/async/latch.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/l10n/localization.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/search_input.h"
#include "core/ui/widgets/shimmer.h"
#include "core/ui/widgets/toast.h"
#include "support/profile/test_profile.h"

#include <QDir>
#include <QGridLayout>
#include <QTableWidget>
#include <QHeaderView>
#include <QToolButton>
#include <QTest>

using namespace vantel;
using namespace vantel::ui;

namespace {

QString outDir() { return vantel::test::galleryDir(); }

// Lays `content` out in a themed frame, freezes animations and saves it.
void shoot(const QString& name, QWidget* content, QSize size)
{
    QWidget frame;
    frame.setAutoFillBackground(true);
    auto* l = new QVBoxLayout(&frame);
    l->setContentsMargins(16, 16, 16, 16);
    l->addWidget(content);
    frame.resize(size);
    frame.show();
    QTest::qWait(30);
    for (auto* loader : frame.findChildren<VantelDotLoader*>())
        loader->setPhase(0.3);
    for (auto* host : frame.findChildren<ShimmerHost*>())
        host->setPhase(0.45);
    QCoreApplication::processEvents();
    const QString scheme = currentTheme().isDark() ? QStringLiteral("dark") : QStringLiteral("light");
    QVERIFY(frame.grab().save(outDir() + u'/' + name + u'-' + scheme + QStringLiteral(".png")));
}

QWidget* column(std::initializer_list<QWidget*> items)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setSpacing(10);
    for (auto* i : items)
        l->addWidget(i);
    l->addStretch(1);
    return w;
}

}  // namespace

class TstGallery : public QObject {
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
        test::TestProfile profile;
        applyTheme(dark ? CustomAppTheme::darkTheme() : CustomAppTheme::lightTheme());

        auto* async = new ElevatedAsyncButton(QStringLiteral("Save changes"));
        async->setAction(std::function<QCoro::Task<>()>([]() -> QCoro::Task<> { co_return; }));
        auto* busy = new ElevatedAsyncButton(QStringLiteral("Saving"));
        SharedCompletion release;  // the busy actions end with the test
        busy->setAction(std::function<QCoro::Task<>()>([release]() -> QCoro::Task<> { co_await release.wait(); }));
        auto* disabled = new ElevatedAsyncButton(QStringLiteral("Disabled"));
        auto* row = new QWidget;
        auto* rl = new QHBoxLayout(row);
        rl->addWidget(new ElevatedBigButton(QStringLiteral("Big button"), [] {}));
        rl->addWidget(new ElevatedHoverButton(QStringLiteral("Hover button"), [] {}));
        rl->addWidget(OutlineButton("save", [] {}));
        rl->addWidget(new OutlineCustomButton(QStringLiteral("Selected"), true));
        rl->addWidget(new OutlineCustomButton(QStringLiteral("Not selected"), false));
        rl->addWidget(SmallButton(QStringLiteral("Small"), [] {}, true, true));
        shoot(QStringLiteral("buttons"),
              column({async, busy, disabled, row, LongButtonIcon(QStringLiteral("Add book"), [] {}),
                      HorizontalTextButton(QStringLiteral("Receipt"), QStringLiteral("R-1042"), [] {}),
                      HorizontalTextButtonCombo(QStringLiteral("Paid"), QStringLiteral("₹ 12,000"), QStringLiteral("of 15,000"))}),
              QSize(900, 520));
        auto* working = new ElevatedAsyncButton(QStringLiteral("Saving"));
        working->setAction(std::function<QCoro::Task<>()>([release]() -> QCoro::Task<> { co_await release.wait(); }));
        working->click();
        shoot(QStringLiteral("button-busy"), column({working}), QSize(400, 120));

        TextFieldOptions required;
        required.requiredMark = QStringLiteral("*");
        required.maxLines = 1;
        required.validator = [](const QString& t) { return t.isEmpty() ? QStringLiteral("Please enter a name") : QString(); };
        auto* failing = new EditTextFormField(QStringLiteral("Book name"), QStringLiteral("Enter the book name"), required);
        failing->validate();
        TextFieldOptions optional;
        optional.requiredMark = QStringLiteral("(Optional)");
        optional.initialValue = QStringLiteral("A multi-line\ndescription");
        TextFieldOptions readOnly;
        readOnly.readOnly = true;
        readOnly.maxLines = 1;
        readOnly.initialValue = QStringLiteral("Read only");
        shoot(QStringLiteral("fields"),
              column({failing, new EditTextFormField(QStringLiteral("Description"), QStringLiteral("Describe"), optional),
                      new EditTextFormField(QStringLiteral("Issued on"), QString(), readOnly),
                      new EditDropDownMenu<int>(QStringLiteral("Series"), QStringLiteral("Select a series"),
                                                {{1, QStringLiteral("Science")}, {2, QStringLiteral("Arts")}}, {}, 2),
                      new EditMultiDropDownMenu(QStringLiteral("Classes"), QStringLiteral("Select classes"),
                                                {QStringLiteral("All"), QStringLiteral("c1_FY"), QStringLiteral("c2_SY")},
                                                {QStringLiteral("c1_FY"), QStringLiteral("c2_SY")}),
                      EmptyDropdown(QStringLiteral("Subject"), QStringLiteral("Please Select Department First")),
                      new SearchInput({}, QStringLiteral("Search books")), new MultiTextInputs(QStringLiteral("Links"), {QStringLiteral("first")})}),
              QSize(700, 900));

        auto* loaders = new QWidget;
        auto* ll = new QHBoxLayout(loaders);
        for (auto pattern : {DotLoaderPattern::breathe, DotLoaderPattern::pulseRings, DotLoaderPattern::equalizer,
                             DotLoaderPattern::wave, DotLoaderPattern::orbit, DotLoaderPattern::heartbeat})
            ll->addWidget(new VantelDotLoader({VantelLoaderSize::large, VantelLoaderSemantic::primary, pattern, 5, 5, 3.2, 3.0, std::nullopt, std::nullopt, QString(), true}));
        ll->addWidget(VantelListItemLoader());
        ll->addWidget(VantelInlineDotLoader());
        shoot(QStringLiteral("loaders"), loaders, QSize(700, 140));

        shoot(QStringLiteral("skeletons"),
              column({ShimmerPaginatedRows(3), ShimmerTable(2, 4, {3, 1}), ShimmerKeyValueBlock(3), ShimmerGrid(3, 3),
                      ShimmerPaginationFooter(), ShimmerProgressValueTrack(0.426, 10)}),
              QSize(800, 900));

        // The other skeleton layouts: rows and tiles in one host, cards, blocks.
        auto* rows = column({ShimmerStaffRow(), ShimmerFinanceListRow(), ShimmerFinanceListRow({.showIndex = true, .squareAvatar = true, .showSecondary = false, .showTrailingIcon = true}),
                             ShimmerCommentRow(true), ShimmerNotificationTile(true), ShimmerNotificationTile(false),
                             ShimmerTodaysActivityRow(true), ShimmerStatTile(true), ShimmerDesignationCard(), ShimmerCalendarStrip()});
        shoot(QStringLiteral("skeleton-rows"), column({new ShimmerHost(rows, QStringLiteral("Loading")), ShimmerSelectionRow(true, true, 36)}),
              QSize(800, 1000));
        auto* cards = new QWidget;
        auto* cardsLayout = new QHBoxLayout(cards);
        cardsLayout->addWidget(new ShimmerHost(ShimmerPostCard(), QStringLiteral("Loading post")), 1, Qt::AlignTop);
        cardsLayout->addWidget(column({ShimmerTimetableList(), ShimmerInfoCard(true, true, 3), ShimmerMenuCard()}), 1);
        shoot(QStringLiteral("skeleton-cards"), cards, QSize(1100, 760));
        shoot(QStringLiteral("skeleton-blocks"),
              column({ShimmerTopBar(true, true, true, true), ShimmerPostComposer(), ShimmerSliverAvatarRowGrid(),
                      ShimmerSliverVideoRowList(), ShimmerRecommendationPanel(), ShimmerFinanceList(1),
                      ShimmerDesignationList(1, QStringLiteral("Loading designations"))}),
              QSize(900, 1250));

        // Feed toggles, fee badges, glass, sign-in and option fields, the
        // caller-kept dropdown, the member look-up, a dropdown that failed.
        auto* toggles = new QWidget;
        auto* tl = new QHBoxLayout(toggles);
        auto noop = [](bool liked) -> QCoro::Task<bool> { co_return !liked; };
        tl->addWidget(new AnimatedLikeButton(false, noop, QStringLiteral("Need Help"), {}, QStringLiteral("assets/svg/help.svg")));
        tl->addWidget(new AnimatedLikeButton(true, noop, QStringLiteral("Answer"), {}, QStringLiteral("assets/svg/comment.svg")));
        tl->addWidget(new AnimatedLikeButton(false, noop, QStringLiteral("Share"), {}, QStringLiteral("assets/svg/share.svg")));
        auto* saved = new AnimatedLikeButton(true, noop, tx("save"), QStringLiteral("assets/svg/bookmark_filled.svg"),
                                             QStringLiteral("assets/svg/bookmark.svg"));
        saved->setBurstPhase(0.3);
        tl->addWidget(saved);
        tl->addSpacing(30);
        tl->addWidget(new PolyGoneWidget(argb(0xFFB7E4C7), argb(0xFFD8F3DC), QStringLiteral("Paid"), QStringLiteral("₹ 4,500")));
        tl->addWidget(new PolyGoneWidget(argb(0xFFFFD6A5), argb(0xFFFFE8CC), QStringLiteral("Pending")));
        auto* backdrop = new QLabel;
        backdrop->setAutoFillBackground(true);
        backdrop->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #3a7bd5, stop:1 #00d2ff);"));
        backdrop->setFixedSize(220, 100);
        auto* glass = new GlassMorphism(new QLabel(QStringLiteral("  Glass card")), 0.2, 0.2, backdrop);
        glass->setGeometry(30, 20, 160, 60);
        tl->addWidget(backdrop);
        tl->addStretch(1);
        LeadFieldOptions user{.iconAsset = QStringLiteral("assets/svg/phone.svg"), .placeholder = QStringLiteral("Enter your phone number"),
                              .title = QStringLiteral("Phone number"), .numberKeyboard = true};
        LeadFieldOptions password{.iconAsset = QStringLiteral("assets/svg/lockon.svg"), .placeholder = QStringLiteral("Enter your password"),
                                  .title = QStringLiteral("Password"), .validator = [](const QString& t) {
                                      return t.isEmpty() ? QStringLiteral("Please enter your password") : QString();
                                  }, .obscureText = true};
        auto* passwordField = new LeadTextformField(password);
        passwordField->validate();
        auto* remove = new QToolButton;
        remove->setIcon(hugeQIcon(IconName::close, scheme().error, 18));
        auto* member = new DropSelectionWidget(QStringLiteral("Member"), QStringLiteral("Search a member by name"),
                                               [](QString) -> QCoro::Task<QList<DropSelectionWidget::Record>> { co_return {}; });
        member->field()->setText(QStringLiteral("Asha Rao"));
        shoot(QStringLiteral("widgets-more"),
              column({toggles, new LeadTextformField(user), passwordField,
                      new OptionTextFormField(QStringLiteral("Option 1"), QStringLiteral("Library hours"), remove, 35),
                      new EditDropDownMenu2<int>(QStringLiteral("Series"), QStringLiteral("Select a series"),
                                                 {{1, QStringLiteral("Science")}, {2, QStringLiteral("Arts")}}, [](const int&) {}, 1),
                      member, EmptyDropdown(QStringLiteral("Error"), QStringLiteral("Error"), [] {})}),
              QSize(800, 820));

        auto* chips = new QWidget;
        auto* cl = new QHBoxLayout(chips);
        cl->addWidget(new StatusChip(AppStatusKind::completed, QStringLiteral("Completed")));
        cl->addWidget(new StatusChip(AppStatusKind::current, QStringLiteral("Current")));
        cl->addWidget(new StatusChip(AppStatusKind::pending, QStringLiteral("Pending")));
        cl->addWidget(new StatusChip(AppStatusKind::rejected, QStringLiteral("Rejected")));
        cl->addStretch(1);
        auto* images = new QWidget;
        auto* il = new QHBoxLayout(images);
        il->addWidget(MyImage::circularImage(QString()));
        il->addWidget(MyImage::rectangeImage(QString()));
        il->addWidget(MyImage::normalImage(QString(), 60, 60));
        il->addWidget(CircleSkeleton());
        il->addWidget(Rectangekeleton());
        il->addWidget(ExcelPdfZipIcon(QStringLiteral("report.pdf")));
        il->addWidget(ExcelPdfZipIcon(QStringLiteral("report.zip")));
        il->addWidget(ExcelPdfZipIcon(QStringLiteral("report.xlsx")));
        il->addStretch(1);
        shoot(QStringLiteral("display"),
              column({AleartTitle(QStringLiteral("Fee Receipt")), chips,
                      HorizontalText(QStringLiteral("Accession number"), QStringLiteral("ACC-2291")), images,
                      MenuSmallWidget(), new CommentHoverTile(new QLabel(QStringLiteral("A hover tile")), [] {})}),
              QSize(700, 420));

        shoot(QStringLiteral("error-page"),
              new ErrorPage([]() -> QCoro::Task<> { co_return; },
                            QStringLiteral("[404] The requested resource was not found: library/books/12")),
              QSize(700, 420));
        shoot(QStringLiteral("crash-screen"), new AppCustomErrorScreen({}), QSize(500, 360));
        auto* empty = new MEmptyPage;
        empty->setScaleForTests(1.0);
        shoot(QStringLiteral("empty-page"), empty, QSize(500, 400));

        // Toasts, the confirmation dialog and the progress dialog over a page.
        {
            QWidget window;
            window.setAutoFillBackground(true);
            window.resize(900, 560);
            auto* wl = new QVBoxLayout(&window);
            wl->addWidget(ShimmerPaginatedRows(5));
            window.show();
            notifyToast(&window, QStringLiteral("Saved"), std::nullopt, SnackBarKind::success);
            notifyToast(&window, QStringLiteral("Something went wrong"), QStringLiteral("[500] Server error at library/books."),
                        SnackBarKind::error);
            notifyToast(&window, QStringLiteral("A very long title that goes on and on past the sixty characters it may show"),
                        std::nullopt, SnackBarKind::warning);
            notifyToast(&window, QStringLiteral("Note"), std::nullopt, SnackBarKind::info);
            QTest::qWait(30);
            QVERIFY(window.grab().save(outDir() + QStringLiteral("/toasts-") + (dark ? "dark" : "light") + QStringLiteral(".png")));
            auto confirm = showConfirmationDialog(&window);
            QTest::qWait(250);  // past the opening fade
            QVERIFY(window.grab().save(outDir() + QStringLiteral("/confirm-") + (dark ? "dark" : "light") + QStringLiteral(".png")));
            window.findChild<Modal*>()->dismiss();
            ProgressOverlay progress = showActionProgressSkeleton(&window);
            for (auto* l : window.findChildren<VantelDotLoader*>())
                l->setPhase(0.3);
            QTest::qWait(250);
            QVERIFY(window.grab().save(outDir() + QStringLiteral("/progress-") + (dark ? "dark" : "light") + QStringLiteral(".png")));
            progress.close();
            QTest::qWait(10);
        }
        release.complete({});
        QTest::qWait(10);
    }
};

QTEST_MAIN(TstGallery)
#include "tst_gallery.moc"
