#pragma once

// The named text styles, box decorations and icons every page uses. They
// follow the theme in force and the design-unit scaling; nothing is cached.

#include "core/ui/theme/theme.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <optional>

class QPainter;

namespace vantel::ui {

enum class TextStyle { headlineLarge, headlineMediumTwo, headlineMediumOne, bodyLarge, headlineSmall, bodyMedium, bodySmall, title };

// The font of a style: its design size times the text factor.
QFont textFont(TextStyle style);
QColor textColor(TextStyle style);
double textSize(TextStyle style);  // design units, before scaling
int textWeight(TextStyle style);

// A label in one of the styles that follows theme and scale changes. Text is
// plain unless asked otherwise (text from the service must never be rich).
class StyledLabel : public QLabel {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor()>;
    explicit StyledLabel(const QString& text, TextStyle style = TextStyle::bodyMedium, ColorFn color = {},
                         QWidget* parent = nullptr);
    void setStyle(TextStyle style, ColorFn color = {});
    void setWeight(int cssWeight);
    void setSizeOverride(double designSize);  // font size in design units instead of the style's
    void setColor(ColorFn color);
    // Keeps at most `lines` lines, the last cut with "…" (0: no limit).
    void setMaxLines(int lines);
    void setFullText(const QString& text);
    QString fullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void restyle();
    void relayoutText();
    TextStyle m_style;
    ColorFn m_color;
    std::optional<int> m_weight;
    std::optional<double> m_size;
    int m_maxLines = 0;
    QString m_full;
};

// Colour roles as functions, for StyledLabel and friends.
namespace role {
inline StyledLabel::ColorFn onSurface() { return [] { return scheme().onSurface; }; }
inline StyledLabel::ColorFn onSurfaceVariant() { return [] { return scheme().onSurfaceVariantOr(); }; }
inline StyledLabel::ColorFn primary() { return [] { return scheme().primary; }; }
inline StyledLabel::ColorFn error() { return [] { return scheme().error; }; }
inline StyledLabel::ColorFn onPrimary() { return [] { return scheme().onPrimary; }; }
inline StyledLabel::ColorFn fixed(QColor c) { return [c] { return c; }; }
}  // namespace role

// The default corner radius of inputs, cards and pictures: 12 design units
// times the radius factor, computed at first use and kept for the process.
struct StaticAppSize {
    static double defaultRadius();
};

// ---- decorations ----

struct BoxDecoration {
    QColor fill;
    QColor border;
    double borderWidth = 0;
    double radius = 8;
    Shadows shadows;
};
BoxDecoration boxDecoration();
BoxDecoration dialogeboxDecoration();
BoxDecoration interactiveBoxDecoration(bool hovered = false);
// Paints shadows, fill and border of `d` inside `rect` (shadows outside it).
void paintDecoration(QPainter& p, const QRectF& rect, const BoxDecoration& d);

// ---- icons ----

// The stroke icons the kit draws (24-unit artwork, 1.5 strokes).
enum class IconName {
    none, search, close, check, checkCircle, info, warning, error, refresh, copy, add, addBox, arrowDown, file, zip,
    menu, report, hourglass, schedule, cancel, taskDone, download, question, image
};
// The icon at `size` logical pixels (default 22 × the width factor) in
// `color` (default on-surface-variant). IconName::none draws the fallback
// (eight rays) and says so on the console.
QPixmap hugeIcon(IconName icon, std::optional<QColor> color = {}, std::optional<double> size = {});
QIcon hugeQIcon(IconName icon, std::optional<QColor> color = {}, double size = 20);
// An SVG picture from the program's resources, tinted with `color` (or, in a
// dark theme, with on-surface-variant). A blank path or a picture that fails
// to load gives an empty (transparent) picture of the size.
QPixmap svgIcon(const QString& resourcePath, QSize size, std::optional<QColor> color = {});

}  // namespace vantel::ui
