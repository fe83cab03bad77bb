#pragma once

// Pictures stored on the service as keys or relative paths: resolved against
// the file address, downloaded through one disk cache in the user's own cache
// folder (owner-only), decoded at the size they are shown, and replaced by
// the shipped default picture when there is nothing to show or they fail.

#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <optional>

namespace vantel::ui {

// Memory size (decoded) and disk size (kept) of one picture, each 1..4096.
struct CacheDims {
    int memWidth, memHeight, diskWidth, diskHeight;
    bool operator==(const CacheDims&) const = default;
};
// `window` absent: 360 × 640; a ratio not finite or not above 0 counts as 1;
// a size not finite or not above 0 falls back to the window's.
CacheDims cacheDimsFor(std::optional<QSizeF> window, double devicePixelRatio, double width, double height);

// The process-wide disk cache: "VantelCacheKey" in the user's cache folder,
// 7 days, at most 1000 files, at most 10 downloads at once (the rest wait),
// one download per address however many ask. No bearer token is sent.
class CustomCacheManager : public QObject {
    Q_OBJECT
public:
    static CustomCacheManager* instance();
    using Done = std::function<void(QImage)>;  // a null image on failure
    // The picture for `key` (its stored path) at `url`, decoded at `dims`.
    void load(const QString& key, const QString& url, CacheDims dims, QObject* receiver, Done done);
    void emptyCache();
    QString folder() const { return m_dir; }
    int running() const { return m_running; }
    int queued() const { return int(m_queue.size()); }
    static constexpr int maxConcurrent = 10;
    static constexpr int maxFiles = 1000;

private:
    CustomCacheManager();
    struct Waiter {
        QPointer<QObject> receiver;
        CacheDims dims;
        Done done;
    };
    QString fileFor(const QString& key) const;
    void startNext();
    void finish(const QString& key, const QByteArray& bytes);
    void prune();
    QNetworkAccessManager m_net;
    QString m_dir;
    std::deque<std::pair<QString, QString>> m_queue;  // key, url
    std::map<QString, std::vector<Waiter>> m_waiting;
    int m_running = 0;
};

// The address to download: trimmed; web, blob and data addresses as they
// are; anything else appended to the file address.
QString resolveImageUrl(const QString& path);

enum class ImageShape { plain, circle, rounded, cover };

// One network picture in one of the four shapes.
class MyImage : public QWidget {
    Q_OBJECT
public:
    MyImage(const QString& path, ImageShape shape, std::optional<double> height = {}, std::optional<double> width = {},
            QWidget* parent = nullptr);
    static MyImage* normalImage(const QString& path, std::optional<double> height = {}, std::optional<double> width = {});
    static MyImage* circularImage(const QString& path, std::optional<double> height = {}, std::optional<double> width = {});
    static MyImage* rectangeImage(const QString& path, std::optional<double> height = {}, std::optional<double> width = {});
    static MyImage* coverPhotoImage(const QString& path, std::optional<double> height = {}, std::optional<double> width = {},
                                    const QString& coverPhoto = {});
    enum class Showing { placeholder, picture, fallback, empty };
    Showing showing() const { return m_showing; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_path;
    ImageShape m_shape;
    QImage m_image;
    Showing m_showing = Showing::placeholder;
    QString m_cover;
};

}  // namespace vantel::ui
