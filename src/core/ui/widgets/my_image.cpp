#include "core/ui/widgets/my_image.h"

#include "core/layout/screen.h"
#include "core/net/api_config_resolver.h"
#include "core/storage/app_paths.h"
#include "core/ui/theme/theme.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>

namespace vantel::ui {

CacheDims cacheDimsFor(std::optional<QSizeF> window, double dpr, double width, double height)
{
    const QSizeF win = window.value_or(QSizeF(360, 640));
    if (!std::isfinite(dpr) || dpr <= 0)
        dpr = 1;
    auto safe = [](double v, double fallback) {
        if (std::isfinite(v) && v > 0)
            return v;
        if (std::isfinite(fallback) && fallback > 0)
            return fallback;
        return 1.0;
    };
    auto clamp = [](double v) { return int(std::clamp<double>(std::round(v), 1, 4096)); };
    const double w = safe(width, win.width()), h = safe(height, win.height());
    const int mw = clamp(w * dpr), mh = clamp(h * dpr);
    return {mw, mh, clamp(2.0 * mw), clamp(2.0 * mh)};
}

QString resolveImageUrl(const QString& path)
{
    const QString t = path.trimmed();
    if (t.isEmpty())
        return {};
    const QString lower = t.toLower();
    for (const char* prefix : {"http://", "https://", "blob:", "data:"})
        if (lower.startsWith(QLatin1String(prefix)))
            return t;
    return ApiConfigResolver::resolvedCdnUrl() + t;
}

// ---- cache ----

CustomCacheManager* CustomCacheManager::instance()
{
    static CustomCacheManager* m = new CustomCacheManager;
    return m;
}

CustomCacheManager::CustomCacheManager()
{
    // The user's own cache folder, never the shared temporary folder: other
    // users could read or plant pictures there.
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = AppPaths::dataDir() + QStringLiteral("/cache");
    m_dir = base + QStringLiteral("/VantelCacheKey");
    AppPaths::ensurePrivateDir(m_dir);
    m_net.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    prune();
}

QString CustomCacheManager::fileFor(const QString& key) const
{
    return m_dir + u'/' + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

namespace {
QImage decode(const QString& file, const CacheDims& dims)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (full.isValid()) {
        const QSize target = full.scaled(QSize(dims.memWidth, dims.memHeight), Qt::KeepAspectRatioByExpanding);
        if (target.width() < full.width())
            reader.setScaledSize(target);
    }
    return reader.read();
}
}  // namespace

void CustomCacheManager::load(const QString& key, const QString& url, CacheDims dims, QObject* receiver, Done done)
{
    const QString file = fileFor(key);
    const QFileInfo info(file);
    if (info.exists() && info.lastModified().secsTo(QDateTime::currentDateTime()) < 7 * 24 * 3600) {
        QImage img = decode(file, dims);
        if (!img.isNull()) {
            done(std::move(img));
            return;
        }
    }
    const QUrl u(url);
    if (url.isEmpty() || !u.isValid() || (u.scheme() != QLatin1String("http") && u.scheme() != QLatin1String("https"))) {
        done(QImage());
        return;
    }
    auto& waiters = m_waiting[key];
    waiters.push_back({receiver, dims, std::move(done)});
    if (waiters.size() > 1)
        return;  // one download per picture
    m_queue.emplace_back(key, url);
    startNext();
}

void CustomCacheManager::startNext()
{
    while (m_running < maxConcurrent && !m_queue.empty()) {
        auto [key, url] = m_queue.front();
        m_queue.pop_front();
        ++m_running;
        QNetworkRequest request{QUrl(url)};
        request.setTransferTimeout(30000);
        QNetworkReply* reply = m_net.get(request);
        connect(reply, &QNetworkReply::finished, this, [this, reply, key] {
            reply->deleteLater();
            --m_running;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            finish(key, reply->error() == QNetworkReply::NoError && status < 300 ? reply->readAll() : QByteArray());
            startNext();
        });
    }
}

void CustomCacheManager::finish(const QString& key, const QByteArray& bytes)
{
    auto waiters = std::move(m_waiting[key]);
    m_waiting.erase(key);
    QImage full;
    if (!bytes.isEmpty())
        full.loadFromData(bytes);
    if (!full.isNull()) {
        // Kept on disk at no more than the largest size asked for.
        int dw = 1, dh = 1;
        for (const auto& w : waiters) {
            dw = std::max(dw, w.dims.diskWidth);
            dh = std::max(dh, w.dims.diskHeight);
        }
        QImage kept = full.width() > dw || full.height() > dh ? full.scaled(dw, dh, Qt::KeepAspectRatio, Qt::SmoothTransformation) : full;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        kept.save(&buffer, "PNG");
        AppPaths::writePrivateFile(fileFor(key), png);
        prune();
    }
    for (auto& w : waiters) {
        if (!w.receiver)
            continue;
        if (full.isNull()) {
            w.done(QImage());
            continue;
        }
        const QSize target = full.size().scaled(QSize(w.dims.memWidth, w.dims.memHeight), Qt::KeepAspectRatioByExpanding);
        w.done(target.width() < full.width() ? full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : full);
    }
}

void CustomCacheManager::prune()
{
    QDir dir(m_dir);
    QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Time);  // newest first
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < files.size(); ++i)
        if (i >= maxFiles || files[i].lastModified().secsTo(now) >= 7 * 24 * 3600)
            QFile::remove(files[i].filePath());
}

void CustomCacheManager::emptyCache()
{
    QDir dir(m_dir);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        QFile::remove(f.filePath());
}

// ---- MyImage ----

MyImage::MyImage(const QString& path, ImageShape shape, std::optional<double> height, std::optional<double> width,
                 QWidget* parent)
    : QWidget(parent), m_path(path), m_shape(shape)
{
    setObjectName(QStringLiteral("MyImage"));
    double w = width.value_or(0), h = height.value_or(0);
    if (shape == ImageShape::circle || shape == ImageShape::rounded) {
        const double d = shape == ImageShape::circle ? 42 : 52;
        w = width.value_or(ScreenAdapter::w(d));
        h = height.value_or(ScreenAdapter::h(d));
    }
    if (w > 0)
        setFixedWidth(int(std::lround(w)));
    if (h > 0)
        setFixedHeight(int(std::lround(h)));
    if (path.isEmpty()) {
        m_showing = shape == ImageShape::cover ? Showing::empty : Showing::fallback;
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::optional<QSizeF> window = screen ? std::optional<QSizeF>(screen->availableSize()) : std::nullopt;
    const double dpr = screen ? screen->devicePixelRatio() : 1.0;
    const double dw = w > 0 ? w : window.value_or(QSizeF(360, 640)).width();
    const double dh = h > 0 ? h : dw * 9 / 16;
    QPointer<MyImage> self(this);
    CustomCacheManager::instance()->load(path, resolveImageUrl(path), cacheDimsFor(window, dpr, dw, dh), this,
                                         [self](QImage img) {
                                             if (!self)
                                                 return;
                                             self->m_image = std::move(img);
                                             self->m_showing = self->m_image.isNull() ? Showing::fallback : Showing::picture;
                                             self->update();
                                         });
}

MyImage* MyImage::normalImage(const QString& p, std::optional<double> h, std::optional<double> w)
{
    return new MyImage(p, ImageShape::plain, h, w);
}
MyImage* MyImage::circularImage(const QString& p, std::optional<double> h, std::optional<double> w)
{
    return new MyImage(p, ImageShape::circle, h, w);
}
MyImage* MyImage::rectangeImage(const QString& p, std::optional<double> h, std::optional<double> w)
{
    return new MyImage(p, ImageShape::rounded, h, w);
}
MyImage* MyImage::coverPhotoImage(const QString& p, std::optional<double> h, std::optional<double> w, const QString& coverPhoto)
{
    auto* m = new MyImage(p, ImageShape::cover, h, w);
    m->m_cover = coverPhoto;
    return m;
}

void MyImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    const double radius = ScreenAdapter::r(currentTheme().radii.md);
    QPainterPath clip;
    switch (m_shape) {
    case ImageShape::circle: clip.addEllipse(r); break;
    case ImageShape::plain:
    case ImageShape::rounded:
    case ImageShape::cover: clip.addRoundedRect(r, radius, radius); break;
    }
    if (m_showing == Showing::placeholder) {
        p.fillPath(clip, withAlpha(scheme().primaryContainer, 0.34));
        return;
    }
    if (m_showing == Showing::empty) {
        if (!m_cover.isEmpty()) {
            p.setClipPath(clip);
            p.drawImage(r, QImage(m_cover.startsWith(u':') ? m_cover : QStringLiteral(":/") + m_cover));
        }
        return;
    }
    static const QImage fallback(QStringLiteral(":/assets/images/profile_pic.png"));
    const QImage& img = m_showing == Showing::picture ? m_image : fallback;
    if (m_showing == Showing::fallback && m_shape != ImageShape::plain) {
        QPainterPath circle;
        const double d = std::min(r.width(), r.height());
        circle.addEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        clip = circle;
    }
    p.setClipPath(clip);
    QSizeF s = img.size();
    if (m_shape == ImageShape::cover)
        s.scale(r.size(), Qt::KeepAspectRatioByExpanding);
    else
        s.scale(r.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(r.center().x() - s.width() / 2, r.center().y() - s.height() / 2, s.width(), s.height()), img);
}

}  // namespace vantel::ui
