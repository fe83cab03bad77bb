// Single-file uploads through the v2 client, and the file dialogs that pick
// what is uploaded.

#include "support/net/net_fixture.h"

#include "core/net/file_pick.h"
#include "core/net/upload_service.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace vantel;
using namespace vantel::test;
using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

QFileDialog* openDialog()
{
    QFileDialog* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                found = d;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

// Picks `pick` in the open file dialog as a user would, or cancels it when
// `pick` is empty. False (with the dialog cancelled) when that did not work,
// so that the caller fails instead of waiting for ever.
bool answerDialog(const QString& pick)
{
    QFileDialog* d = openDialog();
    if (!d)
        return false;
    if (pick.isEmpty()) {
        d->reject();
        return true;
    }
    // The name field is typed into; selectFile() leaves a focused field alone.
    auto* name = d->findChild<QLineEdit*>(u"fileNameEdit"_s);
    bool picked = false;
    if (name) {
        name->setText(pick);
        picked = QTest::qWaitFor([&] { return d->selectedFiles() == QStringList{pick}; });
        if (picked)
            static_cast<QDialog*>(d)->accept();
        picked = picked && QTest::qWaitFor([&] { return !d->isVisible(); });
    }
    if (!picked)
        d->reject();
    return picked;
}

}  // namespace

class TstUpload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void upload_data();
    void upload();
    void twoUploadsGetDifferentNames();
    void pickerKeepsPreviousFileOnCancel();
    void pickReadsTheBytes();
};

void TstUpload::upload_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fromPath");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("storedName");  // pattern after "<ms>_"; empty: no request
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<QString>("key");

    const QByteArray ok = R"({"imageKey": "files/abc.pdf"})";
    QTest::newRow("bytes") << u"Fee receipt (final).v2.PDF"_s << false << 200 << ok << u"Fee_receipt_final_v2.PDF"_s
                           << u"application/pdf"_s << u"files/abc.pdf"_s;
    QTest::newRow("from a path") << u"photo.png"_s << true << 200 << ok << u"photo.png"_s << u"image/png"_s
                                 << u"files/abc.pdf"_s;
    QTest::newRow("unknown extension") << u"data.zzqx"_s << false << 200 << ok << u"data.zzqx"_s
                                       << u"application/octet-stream"_s << u"files/abc.pdf"_s;
    QTest::newRow("answer without imageKey") << u"a.pdf"_s << false << 200 << R"({"key": "x"})"_ba << u"a.pdf"_s
                                             << u"application/pdf"_s << QString();
    QTest::newRow("imageKey not text") << u"a.pdf"_s << false << 200 << R"({"imageKey": 7})"_ba << u"a.pdf"_s
                                       << u"application/pdf"_s << QString();
    QTest::newRow("rejected, not retried") << u"a.pdf"_s << false << 503 << ok << u"a.pdf"_s << u"application/pdf"_s
                                           << QString();
}

void TstUpload::upload()
{
    QFETCH(QString, fileName);
    QFETCH(bool, fromPath);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, storedName);
    QFETCH(QString, contentType);
    QFETCH(QString, key);

    NetFixture f;
    f.setToken(u"abc"_s);
    LocalStorageService::insIdSet(u"ins-1"_s);
    Reply r;
    r.status = status;
    r.body = answer;
    f.service.on("PATCH", u"api/v2/all-images/onefile"_s, r);

    const QByteArray content = "%PDF-1.4 content";
    QTemporaryDir dir;
    QString path;
    if (fromPath) {
        path = dir.filePath(u"on-disk.bin"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    auto service = f.scope->read(serviceCoreProvider);
    const QString got = fromPath ? QCoro::waitFor(service->uploadImageToAws(fileName, path, {}))
                                 : QCoro::waitFor(service->uploadFileToAws(fileName, content));
    QCOMPARE(got, key);

    QCOMPARE(int(f.service.requests().size()), 1);
    const RecordedRequest sent = f.service.requests().constFirst();
    QCOMPARE(sent.headers.value("authorization"), "Bearer abc"_ba);
    QVERIFY(sent.multipart);
    QCOMPARE(int(sent.parts.size()), 1);  // no requestLogId part
    const FormPart* part = sent.part(u"file"_s);
    QVERIFY(part);
    QCOMPARE(part->content, content);
    QCOMPARE(QString::fromUtf8(part->contentType), contentType);
    QVERIFY2(QRegularExpression(u"^\\d{13,}_"_s + QRegularExpression::escape(storedName) + u'$').match(part->filename).hasMatch(),
             qPrintable(part->filename));
}

void TstUpload::twoUploadsGetDifferentNames()
{
    NetFixture f;
    f.service.on("PATCH", u"api/v2/all-images/onefile"_s, Reply::json(200, {{"imageKey", "k"}}));
    auto service = f.scope->read(serviceCoreProvider);
    QCOMPARE(QCoro::waitFor(service->uploadImageToAws(u"a.png"_s, {}, {})), QString());  // nothing to send
    QCOMPARE(int(f.service.requests().size()), 0);

    QCoro::waitFor(service->uploadFileToAws(u"a.png"_s, "x"));
    QTest::qWait(2);
    QCoro::waitFor(service->uploadFileToAws(u"a.png"_s, "x"));
    const auto requests = f.service.requests();
    QCOMPARE(int(requests.size()), 2);
    QVERIFY(requests[0].part(u"file"_s)->filename != requests[1].part(u"file"_s)->filename);
}

void TstUpload::pickerKeepsPreviousFileOnCancel()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(u"first.png"_s);
    const QString second = dir.filePath(u"second.png"_s);
    for (const QString& p : {first, second}) {
        QFile file(p);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
    }

    state::Scope scope;
    QObject form;
    auto holder = scope.watch(fileTakeProvider(u"DashboardPostSection"_s), &form);

    struct Step {
        QString pick;  // empty: cancel the dialog
        QString held;  // file name held afterwards
    };
    for (const Step& step : {Step{first, u"first.png"_s}, Step{{}, u"first.png"_s}, Step{second, u"second.png"_s}}) {
        auto picking = holder->picImageFile();
        QVERIFY(answerDialog(step.pick));
        QCoro::waitFor(std::move(picking));
        QVERIFY(holder->state());
        QCOMPARE(holder->state()->name, step.held);
        QVERIFY(!holder->state()->bytes);  // the holder keeps the path only
    }
    holder->deleteImage();
    QVERIFY(!holder->state());

    // A dialog answered after its form has gone is dropped.
    auto gone = std::make_unique<QObject>();
    std::weak_ptr<FilePickerNotifier> weak = scope.watch(fileTakeProvider(u"record-1"_s), gone.get());
    auto late = weak.lock()->picAllFile();
    gone.reset();
    QVERIFY(QTest::qWaitFor([&] { return weak.expired(); }));
    QVERIFY(answerDialog(first));
    QCoro::waitFor(std::move(late));
    QVERIFY(!scope.exists(fileTakeProvider.id(), "record-1"));
}

void TstUpload::pickReadsTheBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"doc.pdf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF body");
    file.close();

    PickFilesSystem picker;
    auto picking = picker.pickPdfFile();
    QVERIFY(answerDialog(path));
    const auto picked = QCoro::waitFor(std::move(picking));
    QVERIFY(picked);
    QCOMPARE(picked->name, u"doc.pdf"_s);
    QCOMPARE(picked->bytes, std::optional("%PDF body"_ba));
    QCOMPARE(picked->size, qint64(9));

    auto cancelled = picker.pickMultiAnyFile();
    QVERIFY(answerDialog({}));
    QVERIFY(!QCoro::waitFor(std::move(cancelled)));
}

QTEST_MAIN(TstUpload)
#include "tst_upload.moc"
