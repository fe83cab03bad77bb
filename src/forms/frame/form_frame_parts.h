#pragma once

// Small painted pieces and helpers of the form frame (form_frame.h); only
// the frame's own sources use them.

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;
class QVariantAnimation;

namespace vantel {

namespace ui {
class KitButton;
class StyledLabel;
}  // namespace ui

namespace frame_parts {

inline int px(double v) { return int(v + 0.5); }
QColor alpha(QColor c, double a);
bool isMobile(double windowWidth);
// A value per screen class: mobile, tablet, desktop, large.
double responsive(double windowWidth, double mobile, double tablet, double desktop, double large);

// A plain label of `size` sp at a CSS weight.
ui::StyledLabel* label(const QString& text, double size, int weight, QColor color);

// Room around a card for its shadow (the same in both modes, so the two
// modes lay out alike).
QMargins shadowRoom();
// The height of the footer's shadow strip.
int footerShadowRoom();
// A card: surface fill; light: the card shadow; dark: a 1-unit border.
void paintCard(QPainter& p, const QRectF& rect, double radius);

// The footer's filled navy button (disabled without an action) and its
// outlined back button.
ui::KitButton* navyButton(const QString& label, std::function<void()> onTap);
ui::KitButton* outlinedButton(const QString& label, std::function<void()> onTap);

QPixmap schoolIcon(QColor color, int size);

// "<name> (v-1.0.518)" on a tinted pill.
// A long name wraps: the badge is as tall as its text needs at its width.
class CourseBadge : public QWidget {
    Q_OBJECT
public:
    explicit CourseBadge(const QString& text, QWidget* parent = nullptr);
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QFont textFontNow() const;
    QMargins padding() const;
    QString m_text;
};

// A thin rounded bar filled to `value` (0 to 1).
class ProgressTrack : public QWidget {
    Q_OBJECT
public:
    explicit ProgressTrack(int height, QWidget* parent = nullptr);
    double value() const { return m_value; }
    void setValue(double v);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    double m_value = 0;
};

// The tinted box with an info icon and one line of text.
class InfoBox : public QWidget {
    Q_OBJECT
public:
    explicit InfoBox(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A step's circle: filled with the primary colour when done or current,
// outlined otherwise; a check when done, else the step number.
class StepDot : public QWidget {
    Q_OBJECT
public:
    enum class State { done, current, upcoming };
    StepDot(int number, State state, bool animate, QWidget* parent = nullptr);
    State state() const { return m_state; }
    double scale() const { return m_scale; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int m_number;
    State m_state;
    double m_scale;
};

}  // namespace frame_parts
}  // namespace vantel
