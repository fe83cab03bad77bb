#pragma once

// The part of the public-website editors where an administrator chooses the
// pictures that rotate behind the site's landing page and the site's theme
// colour. It holds no data of its own: the editor page gives the image keys
// and the colour in (setImages, setSiteColor) and receives every change.

#include <QColor>
#include <QCoroTask>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantel::theme {

// "#RRGGBB" (upper case) for an opaque colour: the ARGB value's hexadecimal
// digits without the first two.
QString siteThemeColorToHex(const QColor& color);
// "#" stands for "0xFF"; the rest is read as an integer (hexadecimal after
// "0x", decimal otherwise) whose low four bytes are alpha, red, green, blue.
// Empty or unreadable text gives no colour.
std::optional<QColor> hexToSiteThemeColor(const std::optional<QString>& text);

class SiteBackgroundThemeSection : public QWidget {
    Q_OBJECT
public:
    using PickOne = std::function<QCoro::Task<std::optional<QString>>()>;
    using PickSeveral = std::function<QCoro::Task<QStringList>()>;
    using OpenImage = std::function<void(QWidget* context, const QString& key)>;

    SiteBackgroundThemeSection(QStringList images, std::function<void(QStringList)> onImagesChanged,
                               std::optional<QColor> siteColor, std::function<void(QColor)> onColorChanged,
                               PickOne pickOne, PickSeveral pickSeveral = {}, QWidget* parent = nullptr);

    void setImages(QStringList images);
    void setSiteColor(std::optional<QColor> color);
    // How a picture opens (a tap on it or "view"); by default a large preview
    // in a dialog.
    void setOpenImage(OpenImage open) { m_openImage = std::move(open); }

    QStringList images() const { return m_images; }
    std::optional<QColor> siteColor() const { return m_color; }

    // The actions of the section's buttons (public for tests).
    QCoro::Task<> addImages();
    QCoro::Task<> replaceImage(int index);
    void removeImage(int index);
    QCoro::Task<bool> pickColor();
    void openImage(const QString& key);

    // Columns of the card grid for an available width: width / 296, 1..3.
    static int columnsFor(double width);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void rebuildCards();
    void updateColorRow();
    QStringList m_images;
    std::function<void(QStringList)> m_onImagesChanged;
    std::optional<QColor> m_color;
    std::function<void(QColor)> m_onColorChanged;
    PickOne m_pickOne;
    PickSeveral m_pickSeveral;
    OpenImage m_openImage;
    QWidget* m_empty = nullptr;
    class CardGrid* m_grid = nullptr;
    QWidget* m_colorRow = nullptr;
    QLabel* m_colorText = nullptr;
};

}  // namespace vantel::theme
