#pragma once

// Small shared display pieces.

#include "core/ui/theme/text_styles.h"

#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantel::ui {

// "title: value" on one line.
QWidget* HorizontalText(const QString& title, const std::optional<QString>& value, double verticalPadding = 0,
                        std::optional<QColor> valueColor = {}, std::optional<QColor> titleColor = {},
                        bool selectable = false);

// Status kinds at positions 0 to 10; the four the system produces are named.
// A rejection sits at position 5, the one drawn as a failure (red, a cross).
enum class AppStatusKind { completed, current, pending, approved, verified, rejected, paid, done, inProgress, issued, info };
struct StatusChipLook {
    QColor fill, foreground;
    IconName icon;
};
StatusChipLook statusChipLook(AppStatusKind kind);
class StatusChip : public QWidget {
    Q_OBJECT
public:
    StatusChip(AppStatusKind kind, const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    AppStatusKind m_kind;
    QString m_label;
};

// The title row of dialogs with a close button; a title that looks like a
// key (contains "_" or is all lower case) is translated.
QWidget* AleartTitle(const QString& title, QList<QWidget*> actions = {}, std::function<void()> onClose = {});
QString aleartTitleText(const QString& title);

// The menu icon and the translated "menu".
QWidget* MenuSmallWidget(std::optional<QColor> color = {});
// The file-type icon of a report file.
QWidget* ExcelPdfZipIcon(const QString& fileName);

// A card that paints the interactive decoration and reports hover and taps.
class CommentHoverTile : public QWidget {
    Q_OBJECT
public:
    explicit CommentHoverTile(QWidget* child, std::function<void()> onTap = {}, QWidget* parent = nullptr);
    bool hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

// Builds its content from whether the pointer is over it; the content is
// built again only when that changes.
class HoverBuilder : public QWidget {
    Q_OBJECT
public:
    explicit HoverBuilder(std::function<QWidget*(bool hovered)> builder, QWidget* parent = nullptr);
    bool hovered() const { return m_hovered; }
    QWidget* content() const { return m_content; }

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void rebuild();
    std::function<QWidget*(bool)> m_builder;
    QPointer<QWidget> m_content;
    bool m_hovered = false;
};

// Frosted glass: what lies behind is blurred (sigma 3), a white tint runs
// from the top-left to the bottom-right corner over it, the child on top.
class GlassMorphism : public QWidget {
    Q_OBJECT
public:
    explicit GlassMorphism(QWidget* child, double startOpacity = 0.2, double endOpacity = 0.2, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_start, m_end;
    bool m_rendering = false;
};

// The clip shape of PolyGoneWidget: a pentagon through (0, H/3), (W/2, 0),
// (W, H/3), (4W/5, H) and (W/5, H).
struct MyPolygon {
    static QPainterPath getClip(const QSizeF& size);
};

// A badge of two pentagons (the back one upside down) with a title and a
// subtitle, or a green thumbs-up when the subtitle is empty (fee views).
class PolyGoneWidget : public QWidget {
    Q_OBJECT
public:
    PolyGoneWidget(QColor backColor, QColor frontColor, const QString& title, const QString& subtitle = {},
                   QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_back, m_front;
    QString m_title, m_subtitle;
};

// The end marker of a paged list. The list reports how much of the marker is
// in view; a report of at least `visibleFraction` while more rows can load
// asks for the next page once, after the current frame, and only if more
// rows can still load then. At most one call per frame; none while one is
// scheduled; none once the sentinel is gone.
class SliverPaginationSentinel : public QObject {
    Q_OBJECT
public:
    SliverPaginationSentinel(std::function<void()> onLoadMore, std::function<bool()> canLoadMore,
                             double height = 32, double visibleFraction = 0.01, QObject* parent = nullptr);
    double height() const { return m_height; }
    bool requestPending() const { return m_requestPending; }
    void visibilityChanged(double visibleFraction);
    // The fraction of the marker in view when it stands `height` below the
    // last row of a list scrolled to `value` of `maximum`.
    static double visibleFractionAt(int value, int maximum, double height);

private:
    std::function<void()> m_onLoadMore;
    std::function<bool()> m_canLoadMore;
    double m_height;
    double m_visibleFraction;
    bool m_requestPending = false;
};

}  // namespace vantel::ui
