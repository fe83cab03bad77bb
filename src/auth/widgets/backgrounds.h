#pragma once

// The backgrounds of the sign-in screens: the animated ring of dashes of the
// wide sign-in page, the still gradient of the compact one, a picture
// stretched over the window, and the frosted glass panel that holds a form.

#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPointer>
#include <QRadialGradient>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace vantel::auth {

// The pointer's place in the page, or none while it is outside.
class PointerPosition : public QObject {
    Q_OBJECT
public:
    std::optional<QPointF> value() const { return m_value; }
    void setValue(std::optional<QPointF> v);
Q_SIGNALS:
    void changed();

private:
    std::optional<QPointF> m_value;
};

// One dash of the ring; fixed once made.
struct BurstParticle {
    double angle = 0;    // base angle, radians
    double orbit = 0;    // distance from the centre, fraction of the reach
    double spin = 0;     // own angular speed, radians per radian of phase
    double length = 0;   // logical pixels
    double width = 0;    // stroke width
    double opacity = 0;  // base opacity
    QColor color;
    double tilt = 0;     // direction relative to the orbit, radians
    double wobble = 0;   // radial wobble, logical pixels
    double depth = 0;    // parallax factor
};

// The pointer state the tick and the painter share.
struct MouseFx {
    std::optional<QPointF> position;
    bool active = false;
    QPointF parallax;
    std::optional<QSizeF> size;
};

// 600 dashes from a generator seeded with 42: every start shows the same ring.
std::vector<BurstParticle> generateParticles();

// Paints one frame; keeps the four gradients until the size or the
// brightness changes.
class AntigravityBurstPainter {
public:
    void paint(QPainter& p, QSizeF size, double controllerValue, MouseFx& mouse, bool isDark,
               const std::vector<BurstParticle>& particles);
    int shaderBuilds() const { return m_builds; }
    // The alpha a dash at (x, y) gets with the pointer at `pointer`.
    static double dashAlpha(double opacity, QPointF at, std::optional<QPointF> pointer);

private:
    void rebuildShaders(QSizeF size, bool isDark);
    std::optional<QSizeF> m_lastSize;
    std::optional<bool> m_lastIsDark;
    QLinearGradient m_baseShader;
    std::array<QRadialGradient, 3> m_glowShaders;
    int m_builds = 0;
};

// Where the glass panel stands, for the soft shadows drawn under it.
struct PanelShadow {
    QRectF rect;
    double radius = 28;
};

class AntigravityBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCycleMs = 20000;
    explicit AntigravityBackground(PointerPosition* pointer, QWidget* parent = nullptr);
    ~AntigravityBackground() override;

    // Another pointer source: stops listening to the old one.
    void setPointer(PointerPosition* pointer);
    void setPanelShadow(std::optional<PanelShadow> shadow);

    const std::vector<BurstParticle>& particles() const { return m_particles; }
    const MouseFx& mouse() const { return m_mouse; }
    double controllerValue() const;
    // Tests and screenshots: a fixed phase instead of the clock.
    void setControllerValue(std::optional<double> value);
    // One tick of the controller (step 3 of the animation).
    void onTick();
    int shaderBuilds() const { return m_painter.shaderBuilds(); }
    bool running() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void syncMouseFromWidget();
    QPointer<PointerPosition> m_pointer;
    QMetaObject::Connection m_pointerConnection;
    std::vector<BurstParticle> m_particles;
    MouseFx m_mouse;
    AntigravityBurstPainter m_painter;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::optional<double> m_fixedValue;
    std::optional<PanelShadow> m_shadow;
};

// The compact layout's still gradient (surface, low container, container).
class StaticLightBackground : public QWidget {
    Q_OBJECT
public:
    explicit StaticLightBackground(QWidget* parent = nullptr);
    void setPanelShadow(std::optional<PanelShadow> shadow);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::optional<PanelShadow> m_shadow;
};

// A picture of the program's resources stretched over the whole widget.
class PictureBackground : public QWidget {
    Q_OBJECT
public:
    explicit PictureBackground(const QString& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_image;
};

// Draws the glass panel's two soft shadows around `rect`.
void paintPanelShadows(QPainter& p, const PanelShadow& shadow);

// A Gaussian-like blur (three box passes on a quarter-size copy).
QImage blurred(const QImage& source, double sigma);

// Keeps `background` covering the whole of `stage`, behind its other
// children, as the stage is resized.
void fillBehind(QWidget* stage, QWidget* background);

// The frosted glass panel of the sign-in page: rounded 28, its fill and
// border, and, in the wide layout, the blurred backdrop of `backdrop`
// beneath it. With a backdrop it paints every pixel it covers.
class LoginGlassPanel : public QWidget {
    Q_OBJECT
public:
    LoginGlassPanel(QWidget* content, QWidget* backdrop, QWidget* parent = nullptr);
    // Renders the backdrop again (the panel also does so on its own timer).
    void refreshBackdrop();
    bool blursBackdrop() const { return m_backdrop != nullptr; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QPointer<QWidget> m_backdrop;
    QImage m_sharp;
    QImage m_blurred;
    QTimer m_refresh;
};

}  // namespace vantel::auth
