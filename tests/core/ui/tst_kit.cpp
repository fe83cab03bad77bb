// The interface kit's rules: toast texts and kinds, button locks and
// cooldowns, modal dismissal, picture cache sizes, small utilities, the
// asynchronous value view's states and the dropdown search.

#include "core/async/latch.h"
#include "core/state/scope.h"
#include "core/ui/render/api_data_handler.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/theme.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "core/ui/widgets/toast.h"
#include "support/profile/test_profile.h"

#include <QTest>

#include <stdexcept>

using namespace vantel;
using namespace vantel::ui;

Q_DECLARE_METATYPE(std::optional<QString>)

class TstKit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { applyTheme(CustomAppTheme::lightTheme()); }

    void toastTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QString>>("description");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::optional<QString>>("shownDescription");
        const QString sixty(60, u'a');
        const QString sixtyOne(61, u'b');
        const QString spaceAt45 = QString(45, u'c') + u' ' + QString(30, u'd');
        const QString spaceAt20 = QString(20, u'e') + u' ' + QString(50, u'f');
        QTest::newRow("empty error") << QString() << std::optional<QString>() << int(SnackBarKind::error) << QStringLiteral("Error") << std::optional<QString>();
        QTest::newRow("empty info") << QString() << std::optional<QString>() << int(SnackBarKind::info) << QStringLiteral("Info") << std::optional<QString>();
        QTest::newRow("exactly 60") << sixty << std::optional<QString>() << int(SnackBarKind::success) << sixty << std::optional<QString>();
        QTest::newRow("61 without spaces") << sixtyOne << std::optional<QString>() << int(SnackBarKind::info)
                                           << QString(60, u'b') + QChar(0x2026) << std::optional<QString>(sixtyOne);
        QTest::newRow("cut at the space at 45") << spaceAt45 << std::optional<QString>(QStringLiteral("more")) << int(SnackBarKind::info)
                                                << QString(45, u'c') + QChar(0x2026)
                                                << std::optional<QString>(spaceAt45 + QStringLiteral("\n\nmore"));
        QTest::newRow("space at 20 is too early") << spaceAt20 << std::optional<QString>() << int(SnackBarKind::info)
                                                  << spaceAt20.left(60) + QChar(0x2026) << std::optional<QString>(spaceAt20);
    }
    void toastTexts()
    {
        QFETCH(QString, title);
        QFETCH(std::optional<QString>, description);
        QFETCH(int, kind);
        const ToastTexts t = resolveToastTexts(title, description, SnackBarKind(kind));
        QFETCH(QString, shown);
        QFETCH(std::optional<QString>, shownDescription);
        QCOMPARE(t.title, shown);
        QCOMPARE(t.description, shownDescription);
    }

    void toastKinds()
    {
        QCOMPARE(kindFor(QColor::fromRgba(0xFF16A34A)), SnackBarKind::success);
        QCOMPARE(kindFor(StandardColors::green), SnackBarKind::success);
        QCOMPARE(kindFor(StandardColors::red), SnackBarKind::error);
        QCOMPARE(kindFor(AppColor::error), SnackBarKind::error);
        QCOMPARE(kindFor(StandardColors::orange), SnackBarKind::warning);
        QCOMPARE(kindFor(AppColor::warning), SnackBarKind::warning);
        QCOMPARE(kindFor(StandardColors::blue), SnackBarKind::info);
        QCOMPARE(kindFor(StandardColors::grey), SnackBarKind::info);
        QCOMPARE(kindFor(QColor::fromRgba(0xFF43A047)), SnackBarKind::info);  // a shade of green is not the swatch
    }

    void toastsShowAndSoundRetriesAfterAMissingFile()
    {
        QWidget window;
        window.resize(900, 600);
        window.show();
        SuccessSound::setSourceForTests(QStringLiteral("qrc:/assets/sounds/missing.wav"));
        const int before = SuccessSound::loadAttempts();
        successToast(&window, QStringLiteral("Saved"), StandardColors::green);
        successToast(&window, QStringLiteral("Saved again"), StandardColors::green);
        QCOMPARE(SuccessSound::loadAttempts(), before + 2);  // the failed load was dropped
        successToast(&window, QStringLiteral("Note"), StandardColors::grey);
        QCOMPARE(SuccessSound::loadAttempts(), before + 2);  // no sound for info
        const auto toasts = visibleToasts(&window);
        QCOMPARE(toasts.size(), 3);
        QCOMPARE(toasts[0]->property("toastKind").toInt(), int(SnackBarKind::success));
        QCOMPARE(toasts[2]->property("toastKind").toInt(), int(SnackBarKind::info));
        QVERIFY(toasts[0]->x() + toasts[0]->width() > 800);  // top right
        QVERIFY(toasts[0]->y() < 20);
        QTRY_COMPARE_WITH_TIMEOUT(visibleToasts(&window).size(), 0, 5000);  // gone after 3 s
        SuccessSound::setSourceForTests(QStringLiteral("qrc:/assets/sounds/success_snackbar.wav"));
    }

    void bigButtonLock()
    {
        int calls = 0;
        ElevatedBigButton locked(QStringLiteral("Go"), [&] { ++calls; }, std::chrono::milliseconds(300));
        locked.click();
        QTest::qWait(60);
        locked.click();
        QCOMPARE(calls, 1);
        QTRY_VERIFY(!locked.locked());
        locked.click();
        QCOMPARE(calls, 2);
        int free = 0;
        ElevatedBigButton unlocked(QStringLiteral("Go"), [&] { ++free; }, std::chrono::milliseconds(0));
        unlocked.click();
        unlocked.click();
        QCOMPARE(free, 2);
    }

    void asyncButtonBusyUntilCooldown()
    {
        ElevatedAsyncButton button(QStringLiteral("Save"));
        button.setCooldown(std::chrono::milliseconds(250));
        SharedResult<int> answer;
        int runs = 0;
        std::vector<int> results;
        button.setAction<int>([&]() -> QCoro::Task<int> {
            ++runs;
            co_return co_await answer.wait();
        }, [&](int r) { results.push_back(r); });
        QVERIFY(button.isEnabled());
        button.click();
        QVERIFY(button.busy());
        button.click();  // refused while busy
        QCOMPARE(runs, 1);
        answer.complete(7);
        QTRY_COMPARE(results, std::vector<int>{7});
        QVERIFY(button.busy());  // the cooldown runs
        button.click();
        QCOMPARE(runs, 1);
        QTRY_VERIFY(!button.busy());
        // A failing action: no onSuccess, busy ends after the cooldown all the same.
        button.setAction<int>([]() -> QCoro::Task<int> {
            throw std::runtime_error("refused");
            co_return 0;
        }, [&](int r) { results.push_back(r); });
        button.click();
        QTRY_VERIFY(!button.busy());
        QCOMPARE(results.size(), size_t(1));
        // Without an action the button is disabled.
        ElevatedAsyncButton none(QStringLiteral("Nothing"));
        QVERIFY(!none.isEnabled());
    }

    void modalBarrierAndResults()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        auto dismissed = [&]() -> QCoro::Task<bool> {
            auto r = co_await showModal<int>(&window, [](Modal*) { return dialogPanel(new QLabel(QStringLiteral("x"))); });
            co_return !r.has_value();
        };
        auto t1 = dismissed();
        auto* modal = window.findChild<Modal*>();
        QVERIFY(modal);
        QVERIFY(modal->geometry() == window.rect());  // the whole window
        modal->tapBarrier();
        QVERIFY(QCoro::waitFor(std::move(t1)));

        auto valued = [&]() -> QCoro::Task<int> {
            auto r = co_await showModal<int>(&window, [](Modal* m) {
                QTimer::singleShot(0, m, [m] { m->close(42); });
                return new QLabel(QStringLiteral("y"));
            });
            co_return r.value_or(-1);
        };
        QCOMPARE(QCoro::waitFor(valued()), 42);

        // The confirmation dialog: "confirm" gives true once.
        auto confirmed = [&]() -> QCoro::Task<int> {
            auto r = co_await showConfirmationDialog(&window);
            co_return r ? int(*r) : -1;
        };
        auto t3 = confirmed();
        QTRY_VERIFY(window.findChild<QAbstractButton*>(QStringLiteral("confirmButton")));
        auto* confirm = window.findChild<QAbstractButton*>(QStringLiteral("confirmButton"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("confirmMessage"))->text().endsWith(u'?'));
        confirm->click();
        QCOMPARE(QCoro::waitFor(std::move(t3)), 1);

        // A progress dialog cannot be dismissed by the barrier; closing it ends it.
        {
            ProgressOverlay overlay = showActionProgressSkeleton(&window);
            QVERIFY(overlay.isOpen());
            overlay.modal()->tapBarrier();
            QVERIFY(overlay.isOpen());
            QCOMPARE(overlay.modal()->findChild<QLabel*>(QStringLiteral("progressMessage"))->text(), QStringLiteral("Please wait..."));
        }
        QTRY_VERIFY(!window.findChild<Modal*>());
    }

    void cacheSizes_data()
    {
        QTest::addColumn<bool>("hasWindow");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QList<int>>("dims");
        QTest::newRow("42 at ratio 2") << true << 2.0 << 42.0 << 42.0 << QList<int>{84, 84, 168, 168};
        QTest::newRow("3000 wide clamps") << true << 2.0 << 3000.0 << 10.0 << QList<int>{4096, 20, 4096, 40};
        QTest::newRow("no window information") << false << std::nan("") << 0.0 << -5.0 << QList<int>{360, 640, 720, 1280};
        QTest::newRow("halves round away from zero") << true << 1.0 << 10.5 << 0.4 << QList<int>{11, 1, 22, 2};
    }
    void cacheSizes()
    {
        QFETCH(bool, hasWindow);
        QFETCH(double, ratio);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QList<int>, dims);
        const auto window = hasWindow ? std::optional<QSizeF>(QSizeF(1300, 900)) : std::nullopt;
        const CacheDims d = cacheDimsFor(window, ratio, width, height);
        QCOMPARE((QList<int>{d.memWidth, d.memHeight, d.diskWidth, d.diskHeight}), dims);
    }

    void pictureCacheIsPrivateAndAddressesResolve()
    {
        test::TestProfile profile;
        const QFileInfo folder(CustomCacheManager::instance()->folder());
        QVERIFY(folder.isDir());
        QVERIFY(!folder.filePath().startsWith(QDir::tempPath() + u'/'));
        QCOMPARE(int(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther)), 0);
        QCOMPARE(resolveImageUrl(QStringLiteral("  https://x.org/a.png ")), QStringLiteral("https://x.org/a.png"));
        QCOMPARE(resolveImageUrl(QStringLiteral("DATA:image/png;base64,AA")), QStringLiteral("DATA:image/png;base64,AA"));
        QVERIFY(resolveImageUrl(QStringLiteral("pic/1.png")).endsWith(QStringLiteral("files/pic/1.png")));
        QCOMPARE(resolveImageUrl(QStringLiteral("   ")), QString());
        std::unique_ptr<MyImage> empty(MyImage::normalImage(QString(), 40, 40));
        QCOMPARE(empty->showing(), MyImage::Showing::fallback);
        std::unique_ptr<MyImage> cover(MyImage::coverPhotoImage(QString(), 40, 40));
        QCOMPARE(cover->showing(), MyImage::Showing::empty);
        QCOMPARE(CustomCacheManager::instance()->running(), 0);  // no download for an empty path
    }

    void utilities()
    {
        QVERIFY(MyUtils::isValidEmail(QStringLiteral("first.last-name@mail.example.in")));
        QVERIFY(MyUtils::isValidEmail(QStringLiteral("a_b@x.co")));
        QVERIFY(!MyUtils::isValidEmail(QStringLiteral("name@example.abcde")));
        QVERIFY(!MyUtils::isValidEmail(QStringLiteral("name+tag@example.com")));
        QVERIFY(!MyUtils::isValidEmail(QStringLiteral("name@example")));
        QVERIFY(!MyUtils::isValidEmail(QStringLiteral("x@y.com trailing")));
        QCOMPARE(toCapitalized(QStringLiteral("hELLo")), QStringLiteral("Hello"));
        QCOMPARE(toCapitalized(QStringLiteral("a")), QStringLiteral("A"));
        QCOMPARE(toCapitalized(QString()), QString());
        QCOMPARE(toLetter(25), QStringLiteral("Z"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, toLetter(26));
        QVERIFY(isImage(QStringLiteral("photo.JPG")));
        QVERIFY(!isImage(QStringLiteral("scan.pdf")));
        QVERIFY(!isImage(QStringLiteral("photo")));
        QVERIFY(isImage(QStringLiteral("png")));
        const QString random = generateRandomString();
        QCOMPARE(random.size(), 6);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-zA-Z]{6}$")).match(random).hasMatch());
        QCOMPARE(scrollPadding(768), 0.0);
        QVERIFY(scrollPadding(769) > 0);
        QVERIFY(!MyUtils::openLink(QStringLiteral("file:///etc/passwd")));
        QVERIFY(!MyUtils::openLink(QStringLiteral("javascript:alert(1)")));
    }

    void dropdownSearchAndItems()
    {
        QVERIFY(dropdownMatches(QStringLiteral("Computer Science"), QStringLiteral("ter sci")));
        QVERIFY(!dropdownMatches(QStringLiteral("Computer Science"), QStringLiteral("com sci")));
        EditDropDownMenu<QString> menu(QStringLiteral("Pick"), QStringLiteral("Choose"),
                                       {{QStringLiteral("a"), QStringLiteral("A")}, {QStringLiteral("b"), QStringLiteral("B")},
                                        {QStringLiteral("a"), QStringLiteral("A again")}},
                                       {}, QStringLiteral("c"));
        QCOMPARE(menu.labels(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(menu.shownText(), QStringLiteral("Choose"));  // c is not an item
        menu.setValue(QStringLiteral("b"));
        QCOMPARE(menu.shownText(), QStringLiteral("B"));
        EditMultiDropDownMenu multi(QStringLiteral("Many"), QStringLiteral("Choose"),
                                    {QStringLiteral("All"), QStringLiteral("A_1"), QStringLiteral("B_2")});
        multi.tapOption(QStringLiteral("All"));
        QCOMPARE(multi.chosen().size(), 3);
        multi.tapOption(QStringLiteral("All"));
        QVERIFY(multi.chosen().isEmpty());
        multi.tapOption(QStringLiteral("A_1"));
        multi.tapOption(QStringLiteral("B_2"));
        QCOMPARE(multi.shownText(), QStringLiteral("1, 2"));

        // A dropdown that goes away with its menu open (its page closed).
        auto* open = new EditDropDownMenu<int>(QStringLiteral("Pick"), QStringLiteral("Choose"), {{1, QStringLiteral("One")}});
        open->show();
        open->openMenu();
        QVERIFY(open->menu());
        delete open;
    }

    void asyncViewStates()
    {
        state::Scope scope;
        auto answers = std::make_shared<std::vector<SharedResult<QString>>>();
        const auto provider = state::asyncProvider<QString>([answers](state::Ref&) -> QCoro::Task<QString> {
            SharedResult<QString> a;
            answers->push_back(a);
            co_return co_await a.wait();
        });
        {
            AsyncView<QString> view(scope, provider.handle(), [](const QString& s) { return new QLabel(s); });
            QCOMPARE(view.showing(), AsyncViewBase::Showing::loading);
            QVERIFY(view.current()->objectName() == QStringLiteral("LoadingIndicator"));
            answers->back().fail(std::make_exception_ptr(std::runtime_error("broken")));
            QTRY_COMPARE(view.showing(), AsyncViewBase::Showing::error);
            auto* page = qobject_cast<ErrorPage*>(view.current());
            QVERIFY(page);
            QCOMPARE(page->message(), QStringLiteral("broken"));
            QCOMPARE(page->copyText(), QStringLiteral("broken null"));
            // Retry rebuilds the provider; the failure stays until the new result.
            page->retryButton()->click();
            QTRY_COMPARE(answers->size(), size_t(2));
            QCOMPARE(view.showing(), AsyncViewBase::Showing::error);
            answers->back().complete(QStringLiteral("value"));
            QTRY_COMPARE(view.showing(), AsyncViewBase::Showing::data);
            QCOMPARE(qobject_cast<QLabel*>(view.current())->text(), QStringLiteral("value"));
        }
        {
            // A custom error widget replaces the error page.
            AsyncView<QString> view(scope, provider.handle(), [](const QString& s) { return new QLabel(s); },
                                    {.errorWidget = [](const QString& e) { return new QLabel(QStringLiteral("custom ") + e); }});
            view.invalidate();
            answers->back().fail(std::make_exception_ptr(std::runtime_error("x")));
            QTRY_VERIFY(qobject_cast<QLabel*>(view.current()) && qobject_cast<QLabel*>(view.current())->text() == QStringLiteral("custom x"));
        }
        for (auto& a : *answers)
            a.fail(std::make_exception_ptr(std::runtime_error("over")));
        QCoreApplication::processEvents();
    }

    // A dropdown's values that failed to load: a box titled and saying
    // "Error"; a tap on it loads again.
    void dropDownApiDataFailureRetriesOnTap()
    {
        state::Scope scope;
        auto answers = std::make_shared<std::vector<SharedResult<QStringList>>>();
        const auto provider = state::asyncProvider<QStringList>([answers](state::Ref&) -> QCoro::Task<QStringList> {
            SharedResult<QStringList> a;
            answers->push_back(a);
            co_return co_await a.wait();
        });
        std::unique_ptr<QWidget> view(ApiDataHandler::handleDropDownApiData<QStringList>(
            scope, provider.handle(), [](const QStringList& l) { return new QLabel(l.join(u',')); }));
        view->resize(400, 200);
        view->show();
        answers->back().fail(std::make_exception_ptr(std::runtime_error("offline")));
        QWidget* box = nullptr;
        QTRY_VERIFY((box = view->findChild<QWidget*>(QStringLiteral("emptyDropdownBox"))));
        QCOMPARE(view->findChild<StyledLabel*>(QStringLiteral("emptyDropdownTitle"))->fullText(), QStringLiteral("Error"));
        QCOMPARE(view->findChild<StyledLabel*>(QStringLiteral("emptyDropdownMessage"))->fullText(), QStringLiteral("Error"));
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_COMPARE(answers->size(), size_t(2));
        answers->back().complete({QStringLiteral("a"), QStringLiteral("b")});
        QTRY_VERIFY(view->findChild<QLabel*>() && view->findChild<QLabel*>()->text() == QStringLiteral("a,b"));
    }

    // The end marker of a paged list asks at most once per frame, only when
    // enough of it shows, and not when the list ended or the marker went
    // before the frame was over.
    void sentinelAsksOncePerFrame_data()
    {
        QTest::addColumn<QList<double>>("reports");
        QTest::addColumn<bool>("endsBeforeFrame");
        QTest::addColumn<bool>("goneBeforeFrame");
        QTest::addColumn<int>("calls");
        QTest::newRow("half of it, twice in one frame") << QList<double>{0.5, 0.5} << false << false << 1;
        QTest::newRow("0.5 % of it") << QList<double>{0.005} << false << false << 0;
        QTest::newRow("exactly 1 %") << QList<double>{0.01} << false << false << 1;
        QTest::newRow("list ended before the frame") << QList<double>{1.0} << true << false << 0;
        QTest::newRow("removed before the frame") << QList<double>{1.0} << false << true << 0;
    }
    void sentinelAsksOncePerFrame()
    {
        QFETCH(QList<double>, reports);
        QFETCH(bool, endsBeforeFrame);
        QFETCH(bool, goneBeforeFrame);
        QFETCH(int, calls);
        int loads = 0;
        bool more = true;
        auto* sentinel = new SliverPaginationSentinel([&] { ++loads; }, [&] { return more; });
        for (double r : reports)
            sentinel->visibilityChanged(r);
        more = !endsBeforeFrame;
        if (goneBeforeFrame)
            delete sentinel;
        QCoreApplication::processEvents();
        QCOMPARE(loads, calls);
        if (!goneBeforeFrame) {
            QVERIFY(!sentinel->requestPending());
            delete sentinel;
        }
        // Where the marker stands: 32 below the last row.
        QCOMPARE(SliverPaginationSentinel::visibleFractionAt(0, 0, 32), 1.0);
        QCOMPARE(SliverPaginationSentinel::visibleFractionAt(984, 1000, 32), 0.5);
        QCOMPARE(SliverPaginationSentinel::visibleFractionAt(900, 1000, 32), 0.0);
    }

    // The caller keeps the value of EditDropDownMenu2: a choice is only told.
    // The search-as-you-type field: suggestions filtered by label, a choice,
    // editing drops it, leaving with no choice clears the text, the clear
    // icon empties both.
    void selectionFields()
    {
        std::vector<int> told;
        EditDropDownMenu2<int> menu(QStringLiteral("Series"), QStringLiteral("Choose"), {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}},
                                    [&](const int& v) { told.push_back(v); }, 1);
        menu.choose(1);
        QCOMPARE(told, std::vector<int>{2});
        QCOMPARE(menu.shownText(), QStringLiteral("One"));
        menu.setSelected(2);
        QCOMPARE(menu.shownText(), QStringLiteral("Two"));

        using Record = DropSelectionWidget::Record;
        QStringList asked;
        QList<Record> chosen;
        DropSelectionWidget pick(
            QStringLiteral("Member"), QStringLiteral("Search"),
            [&asked](QString text) -> QCoro::Task<QList<Record>> {
                asked << text;
                co_return QList<Record>{{{QStringLiteral("showValue"), QStringLiteral("Asha Rao")}, {QStringLiteral("id"), QStringLiteral("7")}},
                                        {{QStringLiteral("showValue"), QStringLiteral("Ravi Kumar")}}};
            },
            {}, [&chosen](const Record& r) { chosen << r; });
        pick.show();
        pick.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pick));
        auto* line = static_cast<QLineEdit*>(pick.field()->input());
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("ash"));
        QTRY_COMPARE(pick.suggestions(), QStringList{QStringLiteral("Asha Rao")});
        QCOMPARE(asked.last(), QStringLiteral("ash"));
        pick.choose(0);
        QCOMPARE(pick.selected().value(QStringLiteral("id")), QStringLiteral("7"));
        QCOMPARE(pick.text(), QStringLiteral("Asha Rao"));
        QCOMPARE(chosen.size(), 1);
        line->setFocus();
        QTest::keyClick(line, Qt::Key_Backspace);
        QVERIFY(pick.selected().isEmpty());  // edited: the choice is gone
        line->clearFocus();
        QCOMPARE(pick.text(), QString());  // left without a choice
        pick.setSelected({{QStringLiteral("showValue"), QStringLiteral("Ravi Kumar")}});
        QTRY_COMPARE_WITH_TIMEOUT(pick.text(), QStringLiteral("Ravi Kumar"), 3000);  // a preset shows after two seconds
        line->findChild<QAction*>(QStringLiteral("clearSelection"))->trigger();
        QVERIFY(pick.selected().isEmpty());
        QCOMPARE(pick.text(), QString());
    }

    // The like toggle takes the answer of its action as its state and ignores
    // taps while the answer is awaited.
    void likeToggleTakesTheAnswer()
    {
        std::vector<bool> given;
        SharedResult<bool> answer;
        AnimatedLikeButton like(false, [&](bool liked) -> QCoro::Task<bool> {
            given.push_back(liked);
            co_return co_await answer.wait();
        }, QStringLiteral("Share"), {}, QStringLiteral("assets/svg/share.svg"));
        like.resize(like.sizeHint());
        like.show();
        QTest::mouseClick(&like, Qt::LeftButton);
        QTest::mouseClick(&like, Qt::LeftButton);
        QCOMPARE(given, std::vector<bool>{false});
        QVERIFY(like.pending());
        answer.complete(true);
        QTRY_VERIFY(like.isLiked());
        QVERIFY(!like.pending());
    }

    void crashScreenCountsDown()
    {
        int restarts = 0;
        {
            AppCustomErrorScreen screen([&](QWidget*) { ++restarts; });
            QCOMPARE(screen.secondsLeft(), 5);
            QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 7000);
        }
        {
            AppCustomErrorScreen screen([&](QWidget*) { ++restarts; });
            QTest::qWait(1100);
        }  // removed early: no restart
        QTest::qWait(50);
        QCOMPARE(restarts, 1);
    }
};

QTEST_MAIN(TstKit)
#include "tst_kit.moc"
