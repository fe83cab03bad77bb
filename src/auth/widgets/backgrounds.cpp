#include "auth/widgets/backgrounds.h"

#include "core/layout/screen.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/dot_loader.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vantel::auth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

bool animationsOn() { return !qEnvironmentVariableIsSet("VANTEL_TEST_MODE") && !ui::reducedMotion(); }

// Uniform reals in [0, 1) and integers below a bound, from a seeded generator.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : m_gen(seed) {}
    double real() { return double(m_gen() >> 5) * (1.0 / 134217728.0); }  // 27 bits
    int below(int bound) { return int(m_gen() % std::uint32_t(bound)); }

private:
    std::mt19937 m_gen;
};

const std::vector<QColor>& palette(int which)
{
    static const std::vector<QColor> blue{ui::argb(0xFF4285F4), ui::argb(0xFF5C6BC0), ui::argb(0xFF7E57C2), ui::argb(0xFF42A5F5)};
    static const std::vector<QColor> yellow{ui::argb(0xFFFBBC05), ui::argb(0xFFFF9800), ui::argb(0xFFFFB74D), ui::argb(0xFFFFCA28)};
    static const std::vector<QColor> red{ui::argb(0xFFEA4335), ui::argb(0xFFE91E63), ui::argb(0xFFFF5252), ui::argb(0xFFF06292)};
    static const std::vector<QColor> purple{ui::argb(0xFF9C27B0), ui::argb(0xFF7E57C2), ui::argb(0xFFBA68C8)};
    switch (which) {
    case 0: return blue;
    case 1: return yellow;
    case 2: return red;
    default: return purple;
    }
}

QColor at(quint32 argb, double opacity)
{
    QColor c = ui::argb(argb);
    c.setAlphaF(float(opacity));
    return c;
}

QRadialGradient glow(QSizeF size, double ax, double ay, double radius, QColor a, QColor b)
{
    const QPointF centre(size.width() / 2 * (1 + ax), size.height() / 2 * (1 + ay));
    QRadialGradient g(centre, radius * std::min(size.width(), size.height()));
    g.setColorAt(0, a);
    g.setColorAt(0.5, b);
    QColor clear = b;
    clear.setAlpha(0);
    g.setColorAt(1, clear);
    return g;
}

}  // namespace

// ---- pointer ----

void PointerPosition::setValue(std::optional<QPointF> v)
{
    if (v == m_value)
        return;
    m_value = v;
    Q_EMIT changed();
}

// ---- particles ----

std::vector<BurstParticle> generateParticles()
{
    Draws draw(42);
    std::vector<BurstParticle> out;
    out.reserve(600);
    while (out.size() < 600) {
        const double u = draw.real();
        const double orbit = std::pow(draw.real(), 0.58) * 0.86 + 0.16;
        if (orbit < 0.24 && draw.real() < 0.6)
            continue;
        BurstParticle p;
        p.orbit = orbit;
        p.angle = u * kTwoPi;
        int which = 0;
        if (p.angle < kPi / 2)
            which = 0;
        else if (p.angle < kPi)
            which = 1;
        else if (p.angle < 3 * kPi / 2)
            which = 2;
        else
            which = draw.real() >= 0.55 ? 2 : 0;
        const double m = std::min({p.angle, std::abs(p.angle - kPi / 2), std::abs(p.angle - kPi),
                                   std::abs(p.angle - 3 * kPi / 2), kTwoPi - p.angle});
        if (m < 0.22 && draw.real() < 0.3)
            which = 3;
        const auto& colors = palette(which);
        p.color = colors[size_t(draw.below(int(colors.size())))];
        p.length = draw.real() * 5 + 2;
        p.width = draw.real() * 1.1 + 0.7;
        const double sign = draw.below(2) == 0 ? 1.0 : -1.0;
        p.spin = sign * (draw.real() * 0.035 + 0.015);
        p.opacity = draw.real() * 0.52 + 0.08;
        if (orbit > 0.85)
            p.opacity *= std::clamp(1 - (orbit - 0.85) / 0.15, 0.0, 1.0);
        if (orbit < 0.3)
            p.opacity *= std::clamp((orbit - 0.16) / 0.14, 0.0, 1.0);
        p.tilt = draw.real() * 0.5 - 0.25;
        p.wobble = draw.real() * 7 + 2;
        p.depth = orbit * 0.1 + 0.02;
        out.push_back(p);
    }
    return out;
}

// ---- painter ----

double AntigravityBurstPainter::dashAlpha(double opacity, QPointF at, std::optional<QPointF> pointer)
{
    double alpha = opacity;
    if (pointer) {
        const double dx = at.x() - pointer->x(), dy = at.y() - pointer->y();
        const double d2 = dx * dx + dy * dy;
        if (d2 < 19600)
            alpha = std::clamp(alpha + (1 - std::sqrt(d2) / 140) * 0.25, 0.0, 1.0);
    }
    return alpha;
}

void AntigravityBurstPainter::rebuildShaders(QSizeF size, bool dark)
{
    ++m_builds;
    m_baseShader = QLinearGradient(QPointF(0, 0), QPointF(size.width(), size.height()));
    if (dark) {
        m_baseShader.setColorAt(0, ui::argb(0xFF0E1014));
        m_baseShader.setColorAt(0.55, ui::argb(0xFF121419));
        m_baseShader.setColorAt(1, ui::argb(0xFF0B0D11));
        m_glowShaders = {glow(size, -0.55, -0.55, 0.75, at(0xFFE91E63, 0.18), at(0xFFAD1457, 0.08)),
                         glow(size, 0.65, 0.05, 0.75, at(0xFF1E88E5, 0.2), at(0xFF3949AB, 0.1)),
                         glow(size, -0.6, 0.65, 0.7, at(0xFFFFB300, 0.14), at(0xFFFF8F00, 0.07))};
    } else {
        m_baseShader.setColorAt(0, ui::argb(0xFFFDFDFE));
        m_baseShader.setColorAt(0.55, ui::argb(0xFFF7F8FA));
        m_baseShader.setColorAt(1, ui::argb(0xFFFBFAFC));
        m_glowShaders = {glow(size, -0.55, -0.55, 0.75, at(0xFFFCE4EC, 0.45), at(0xFFF8BBD0, 0.14)),
                         glow(size, 0.65, 0.05, 0.75, at(0xFFE3F2FD, 0.5), at(0xFFE8EAF6, 0.18)),
                         glow(size, -0.6, 0.65, 0.7, at(0xFFFFFDE7, 0.55), at(0xFFFFF9C4, 0.18))};
    }
}

void AntigravityBurstPainter::paint(QPainter& p, QSizeF size, double controllerValue, MouseFx& mouse, bool isDark,
                                    const std::vector<BurstParticle>& particles)
{
    const double w = size.width(), h = size.height();
    mouse.size = size;
    if (m_lastSize != size || m_lastIsDark != isDark) {
        m_lastSize = size;
        m_lastIsDark = isDark;
        rebuildShaders(size, isDark);
    }
    const QRectF all(0, 0, w, h);
    p.setPen(Qt::NoPen);
    p.fillRect(all, m_baseShader);
    for (const auto& g : m_glowShaders)
        p.fillRect(all, g);

    const QPointF centre = QPointF(0.5 * w, 0.48 * h) + mouse.parallax * 0.05;
    const double reach = std::sqrt(w * w + h * h) * 0.58;
    const double t = controllerValue * kTwoPi;
    const double drift = 0.05 * t;
    const std::optional<QPointF> pointer = mouse.active && mouse.position ? mouse.position : std::nullopt;

    p.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    for (const BurstParticle& d : particles) {
        const double a = d.angle + drift + d.spin * t;
        const double r = d.orbit * reach + std::sin(d.angle + t) * d.wobble;
        const double x = centre.x() + std::cos(a) * r + mouse.parallax.x() * d.depth;
        const double y = centre.y() + std::sin(a) * r + mouse.parallax.y() * d.depth;
        if (x < -10 || x > w + 10 || y < -10 || y > h + 10)
            continue;
        const double alpha = dashAlpha(d.opacity, QPointF(x, y), pointer);
        QColor c = d.color;
        c.setAlphaF(float(alpha));
        pen.setColor(c);
        pen.setWidthF(d.width);
        p.setPen(pen);
        const double theta = a + d.tilt;
        const double half = d.length / 2;
        p.drawLine(QPointF(x - std::cos(theta) * half, y - std::sin(theta) * half),
                   QPointF(x + std::cos(theta) * half, y + std::sin(theta) * half));
    }
    if (pointer) {
        QRadialGradient g(*pointer, 180);
        g.setColorAt(0, QColor(255, 255, 255, int(0.18 * 255)));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(*pointer, 180, 180);
    }
}

// ---- shadows ----

void paintPanelShadows(QPainter& p, const PanelShadow& s)
{
    const QColor base = ui::scheme().shadowOr();
    struct Layer {
        double opacity, blur, spread, dy;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Layer& l : {Layer{0.05, 50, -4, 24}, Layer{0.02, 16, -2, 8}}) {
        const int steps = 10;
        for (int i = steps; i >= 1; --i) {
            const double grow = l.spread + l.blur * i / (2.0 * steps);
            QColor c = base;
            c.setAlphaF(float(l.opacity / steps));
            p.setBrush(c);
            const QRectF r = s.rect.adjusted(-grow, -grow + l.dy, grow, grow + l.dy);
            p.drawRoundedRect(r, std::max(0.0, s.radius + grow), std::max(0.0, s.radius + grow));
        }
    }
    p.restore();
}

// ---- AntigravityBackground ----

AntigravityBackground::AntigravityBackground(PointerPosition* pointer, QWidget* parent)
    : QWidget(parent), m_particles(generateParticles())
{
    setObjectName(QStringLiteral("AntigravityBackground"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clock.start();
    m_timer.setInterval(33);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        onTick();
        update();
    });
    setPointer(pointer);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

AntigravityBackground::~AntigravityBackground()
{
    m_timer.stop();
    disconnect(m_pointerConnection);
}

void AntigravityBackground::setPointer(PointerPosition* pointer)
{
    if (pointer == m_pointer && m_pointerConnection)
        return;
    disconnect(m_pointerConnection);
    m_pointer = pointer;
    if (pointer)
        m_pointerConnection = connect(pointer, &PointerPosition::changed, this, [this] { syncMouseFromWidget(); });
    syncMouseFromWidget();
}

void AntigravityBackground::setPanelShadow(std::optional<PanelShadow> shadow)
{
    m_shadow = shadow;
    update();
}

void AntigravityBackground::syncMouseFromWidget()
{
    m_mouse.position = m_pointer ? m_pointer->value() : std::nullopt;
    m_mouse.active = m_mouse.position.has_value();
}

double AntigravityBackground::controllerValue() const
{
    if (m_fixedValue)
        return *m_fixedValue;
    return double(m_clock.elapsed() % kCycleMs) / kCycleMs;
}

void AntigravityBackground::setControllerValue(std::optional<double> value)
{
    m_fixedValue = value;
    update();
}

void AntigravityBackground::onTick()
{
    if (!m_mouse.size)
        return;
    const QPointF centre(m_mouse.size->width() / 2, m_mouse.size->height() / 2);
    const QPointF target = m_mouse.active && m_mouse.position ? *m_mouse.position - centre : QPointF();
    m_mouse.parallax += (target - m_mouse.parallax) * 0.06;
}

void AntigravityBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    m_painter.paint(p, QSizeF(size()), controllerValue(), m_mouse, ui::scheme().dark, m_particles);
    // The glass's own backdrop leaves its shadow out.
    if (m_shadow && !property("renderingBackdrop").toBool())
        paintPanelShadows(p, *m_shadow);
}

void AntigravityBackground::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (animationsOn())
        m_timer.start();
}

void AntigravityBackground::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_timer.stop();
}

// ---- StaticLightBackground ----

StaticLightBackground::StaticLightBackground(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StaticLightBackground"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void StaticLightBackground::setPanelShadow(std::optional<PanelShadow> shadow)
{
    m_shadow = shadow;
    update();
}

void StaticLightBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ui::ColorScheme& s = ui::scheme();
    QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
    g.setColorAt(0, s.surface);
    g.setColorAt(0.55, s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface);
    g.setColorAt(1, s.surfaceContainer.isValid() ? s.surfaceContainer : s.surface);
    p.fillRect(rect(), g);
    if (m_shadow)
        paintPanelShadows(p, *m_shadow);
}

// ---- PictureBackground ----

PictureBackground::PictureBackground(const QString& picture, QWidget* parent)
    : QWidget(parent), m_image(QStringLiteral(":/") + picture)
{
    setObjectName(QStringLiteral("PictureBackground"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBackground::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_image.isNull()) {
        p.fillRect(rect(), ui::scheme().surface);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(rect()), m_image);
}

// ---- blur ----

namespace {
void boxPass(QImage& img, int radius, bool horizontal)
{
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    std::vector<quint32> line(static_cast<std::size_t>(length), 0u);
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i] : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
        };
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = pixel(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](quint32 c, int sign) {
            sum[0] += sign * int(qAlpha(c));
            sum[1] += sign * int(qRed(c));
            sum[2] += sign * int(qGreen(c));
            sum[3] += sign * int(qBlue(c));
        };
        const int window = 2 * radius + 1;
        for (int i = -radius; i <= radius; ++i)
            add(line[size_t(std::clamp(i, 0, length - 1))], 1);
        for (int i = 0; i < length; ++i) {
            pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            add(line[size_t(std::clamp(i - radius, 0, length - 1))], -1);
            add(line[size_t(std::clamp(i + radius + 1, 0, length - 1))], 1);
        }
    }
}
}  // namespace

QImage blurred(const QImage& source, double sigma)
{
    if (source.isNull())
        return source;
    const int factor = 4;
    QImage small = source.scaled(std::max(1, source.width() / factor), std::max(1, source.height() / factor),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double s = sigma / factor;
    const int radius = std::max(1, int(std::lround((std::sqrt(4 * s * s + 1) - 1) / 2)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(small, radius, true);
        boxPass(small, radius, false);
    }
    return small.scaled(source.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- LoginGlassPanel ----

LoginGlassPanel::LoginGlassPanel(QWidget* content, QWidget* backdrop, QWidget* parent)
    : QWidget(parent), m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("LoginGlassPanel"));
    if (backdrop)
        setAttribute(Qt::WA_OpaquePaintEvent);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(content);
    m_refresh.setInterval(250);
    connect(&m_refresh, &QTimer::timeout, this, &LoginGlassPanel::refreshBackdrop);
    ui::onThemeChanged(this, [this] { refreshBackdrop(); }, false);
}

void LoginGlassPanel::refreshBackdrop()
{
    if (!m_backdrop || size().isEmpty() || !isVisible())
        return;
    const QPoint origin = m_backdrop->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    m_backdrop->setProperty("renderingBackdrop", true);
    m_backdrop->render(&img, QPoint(), QRegion(QRect(origin, size())), QWidget::DrawWindowBackground);
    m_backdrop->setProperty("renderingBackdrop", false);
    m_sharp = img;
    m_blurred = blurred(img, 30);
    update();
}

void LoginGlassPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = ScreenAdapter::r(28);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (m_backdrop) {
        if (!m_sharp.isNull()) {
            p.drawImage(QPoint(0, 0), m_sharp);  // the corners outside the glass
            p.save();
            p.setClipPath(shape);
            p.drawImage(QPoint(0, 0), m_blurred);
            p.restore();
        } else {
            p.fillRect(rect(), ui::scheme().surface);
        }
    }
    const ui::ColorScheme& s = ui::scheme();
    QColor fill, border;
    if (s.dark) {
        fill = ui::withAlpha(s.surfaceContainerHigh.isValid() ? s.surfaceContainerHigh : s.surface, 0.55);
        border = ui::withAlpha(s.outlineVariant.isValid() ? s.outlineVariant : s.onBackground, 0.35);
    } else {
        fill = ui::withAlpha(Qt::white, 0.45);
        border = ui::withAlpha(Qt::white, 0.5);
    }
    p.setBrush(fill);
    p.setPen(QPen(border, 1));
    p.drawPath(shape);
}

void LoginGlassPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    refreshBackdrop();
}

void LoginGlassPanel::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    refreshBackdrop();
}

void LoginGlassPanel::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refreshBackdrop();
    if (m_backdrop && animationsOn())
        m_refresh.start();
}

void LoginGlassPanel::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_refresh.stop();
}

void fillBehind(QWidget* stage, QWidget* background)
{
    struct Fill : QObject {
        QWidget* bg;
        explicit Fill(QWidget* b) : bg(b) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                bg->setGeometry(static_cast<QWidget*>(o)->rect());
            return false;
        }
    };
    auto* fill = new Fill(background);
    fill->setParent(stage);
    stage->installEventFilter(fill);
    background->lower();
}

}  // namespace vantel::auth
