// The file picker as a page uses it: a stand-in for the platform's file
// dialogs, uploads to the stand-in service, the progress dialog, the retry
// question of cropped images and the failure toasts, offscreen.

#include "support/net/net_fixture.h"

#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "member/files/system_file_picker.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QToolButton>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;

namespace {

// Hands out the picks a test queued; none when the queue is empty (the
// dialog was cancelled).
class FakePicks : public FilePickSource {
public:
    std::optional<PickedFile> one;
    std::optional<std::vector<PickedFile>> many;
    int asked = 0;
    QCoro::Task<std::optional<PickedFile>> pickOne(FileKind) override
    {
        ++asked;
        co_return one;
    }
    QCoro::Task<std::optional<std::vector<PickedFile>>> pickMany(FileKind) override
    {
        ++asked;
        co_return many;
    }
};

PickedFile file(const QString& name, QByteArray bytes)
{
    PickedFile f;
    f.name = name;
    f.size = bytes.size();
    f.bytes = std::move(bytes);
    return f;
}

PickedFile picture()
{
    QImage img(320, 180, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return file(u"photo.png"_s, bytes);
}

// Another dialog of the page; `closed` turns true when it closes.
QCoro::Task<> openOther(QWidget* window, bool* closed)
{
    co_await ui::showModal<int>(window, [](ui::Modal*) { return ui::dialogPanel(new QWidget); });
    *closed = true;
}

Reply stored(const char* key) { return Reply::json(200, boost::json::object{{"imageKey", key}}); }
Reply refused() { return Reply::json(400, boost::json::object{{"message", "refused"}}); }

struct Setup {
    NetFixture f;
    std::shared_ptr<FakePicks> picks = std::make_shared<FakePicks>();
    QWidget window;
    Setup()
    {
        RetryDelay delay = [log = f.waits](std::chrono::milliseconds d) { return recordWait(log, d); };
        f.scope = std::make_unique<state::Scope>(std::vector<state::Override>{
            state::Override::value(retryDelayProvider.handle(), delay),
            state::Override::value(filePickSourceProvider.handle(), std::shared_ptr<FilePickSource>(picks))});
        window.resize(1200, 800);
        window.show();
    }
    int uploads() const
    {
        int n = 0;
        for (const RecordedRequest& r : f.service.requests())
            n += r.path == u"api/v2/all-images/onefile";
        return n;
    }
    template <class W>
    W* clickable(const QString& name)
    {
        W* w = nullptr;
        (void)QTest::qWaitFor([&] { return (w = window.findChild<W*>(name)) != nullptr; }, 5000);
        return w;
    }
};

}  // namespace

class TestSystemFilePicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cancelledPickShowsNothing()
    {
        Setup s;
        const auto key = QCoro::waitFor(SystemFilePicker::pickPdfFile(&s.window, *s.f.scope));
        QVERIFY(!key);
        QCOMPARE(s.picks->asked, 1);
        QVERIFY(!s.window.findChild<ui::Modal*>());
        QVERIFY(ui::visibleToasts(&s.window).isEmpty());
        QCOMPARE(s.uploads(), 0);
    }

    // The second of three files fails: the others are kept, in order, and one
    // toast tells of the failure.
    void manyFilesGoOnAfterAFailure()
    {
        Setup s;
        s.picks->many = std::vector<PickedFile>{file(u"a.pdf"_s, "a"), file(u"b.pdf"_s, "b"), file(u"c.pdf"_s, "c")};
        s.f.service.queue("PATCH", u"api/v2/all-images/onefile"_s, {stored("k1"), refused(), stored("k3")});
        const auto keys = QCoro::waitFor(SystemFilePicker::pickMultiAnyFile(&s.window, *s.f.scope));
        QVERIFY(keys);
        QCOMPARE(*keys, (QStringList{u"k1"_s, u"k3"_s}));
        QCOMPARE(s.uploads(), 3);
        QCOMPARE(ui::visibleToasts(&s.window).size(), 1);
        QTRY_VERIFY(!s.window.findChild<ui::Modal*>());
    }

    // Three failed uploads of a cropped picture: the question twice (both
    // answered "Retry"), then the toast; the size shows in the progress text.
    void croppedUploadGetsThreeAttempts()
    {
        Setup s;
        s.picks->one = picture();
        s.f.service.on("PATCH", u"api/v2/all-images/onefile"_s, refused());
        auto run = SystemFilePicker::pickCropImageFile(&s.window, *s.f.scope, 16.0 / 9.0);
        QTest::qWait(600);  // the crop dialog's tap lock
        auto* crop = s.clickable<QAbstractButton>(u"cropButton"_s);
        QVERIFY(crop);
        crop->click();
        auto* use = s.clickable<QAbstractButton>(u"useImage"_s);
        QVERIFY(use);
        QTest::qWait(600);
        use->click();

        int questions = 0;
        for (int i = 0; i < 2; ++i) {
            auto* retry = s.clickable<QAbstractButton>(u"retryButton"_s);
            QVERIFY2(retry, "no retry question");
            ++questions;
            retry->click();
            QTRY_VERIFY(!retry->isVisible() || retry->window() != &s.window);
            QTest::qWait(50);
        }
        const auto key = QCoro::waitFor(std::move(run));
        QVERIFY(!key);
        QCOMPARE(questions, 2);
        QVERIFY(!s.window.findChild<QAbstractButton*>(u"retryButton"_s));
        QCOMPARE(s.uploads(), 3);
        QCOMPARE(ui::visibleToasts(&s.window).size(), 1);
        QVERIFY(SystemFilePicker::uploadingSizeText(250000) == u"Uploading (244.1 KB)"_s);
    }

    // The user hides the progress dialog and opens another dialog meanwhile:
    // the end of the upload closes neither.
    void handClosedProgressClosesNothingElse()
    {
        Setup s;
        s.picks->one = file(u"plan.xlsx"_s, "x");
        Reply slow = stored("k1");
        slow.delayMs = 600;
        s.f.service.on("PATCH", u"api/v2/all-images/onefile"_s, slow);
        auto run = SystemFilePicker::pickExcelFile(&s.window, *s.f.scope);
        auto* hide = s.clickable<QToolButton>(u"progressClose"_s);
        QVERIFY(hide);
        hide->click();
        bool otherClosed = false;
        auto other = openOther(&s.window, &otherClosed);
        const auto key = QCoro::waitFor(std::move(run));
        QCOMPARE(key.value_or(QString()), u"k1"_s);
        QTest::qWait(100);
        QVERIFY(!otherClosed);
        const auto open = s.window.findChildren<ui::Modal*>();
        QCOMPARE(open.size(), 1);
        open.first()->dismiss();
        QCoro::waitFor(std::move(other));
        QVERIFY(otherClosed);
    }
};

QTEST_MAIN(TestSystemFilePicker)
#include "tst_system_file_picker.moc"
