#include "core/ui/widgets/dot_loader.h"

#include "core/layout/screen.h"
#include "core/ui/theme/theme.h"

#include <QDateTime>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace vantel::ui {

namespace {
bool& reduced()
{
    static bool r = false;
    return r;
}
constexpr double kCycleMs = 1200;
}  // namespace

void setReducedMotion(bool on) { reduced() = on; }
bool reducedMotion() { return reduced(); }

double resolveLoaderPx(VantelLoaderSize size)
{
    switch (size) {
    case VantelLoaderSize::tiny: return ScreenAdapter::r(14);
    case VantelLoaderSize::small: return ScreenAdapter::r(18);
    case VantelLoaderSize::medium: return ScreenAdapter::r(28);
    case VantelLoaderSize::large: return ScreenAdapter::r(48);
    case VantelLoaderSize::xlarge: return ScreenAdapter::r(72);
    }
    return ScreenAdapter::r(28);
}

std::pair<QColor, QColor> resolveLoaderColors(VantelLoaderSemantic semantic, std::optional<QColor> color,
                                              std::optional<QColor> trackColor)
{
    const AppLoaderTokens& t = currentTheme().loader;
    std::pair<QColor, QColor> pair;
    switch (semantic) {
    case VantelLoaderSemantic::primary: pair = {t.primary, t.primarySoft}; break;
    case VantelLoaderSemantic::onPrimary: pair = {t.onPrimary, t.onPrimarySoft}; break;
    case VantelLoaderSemantic::secondary: pair = {t.secondary, t.secondarySoft}; break;
    case VantelLoaderSemantic::success: pair = {t.success, t.successSoft}; break;
    case VantelLoaderSemantic::warning: pair = {t.warning, t.warningSoft}; break;
    case VantelLoaderSemantic::error: pair = {t.error, t.errorSoft}; break;
    case VantelLoaderSemantic::info: pair = {t.info, t.infoSoft}; break;
    case VantelLoaderSemantic::neutral: pair = {t.neutral, t.neutralSoft}; break;
    }
    if (color)
        pair.first = *color;
    if (trackColor)
        pair.second = *trackColor;
    return pair;
}

std::pair<double, double> dotFrame(DotLoaderPattern pattern, int rows, int columns, int row, int column, double phase)
{
    using std::numbers::pi;
    const double cr = (rows - 1) / 2.0, cc = (columns - 1) / 2.0;
    const double dist = std::hypot(row - cr, column - cc);
    const double maxDist = std::max(1e-6, std::hypot(cr, cc));
    auto wave = [](double x) { return 0.5 + 0.5 * std::cos(2 * pi * x); };  // 1 at x = 0
    double intensity = 0;
    switch (pattern) {
    case DotLoaderPattern::breathe:
        intensity = 0.5 - 0.5 * std::cos(2 * pi * phase);
        break;
    case DotLoaderPattern::pulseRings:
        intensity = wave(dist / maxDist * 0.5 - phase);
        break;
    case DotLoaderPattern::equalizer: {
        const double level = 0.5 - 0.5 * std::cos(2 * pi * (phase - column / double(std::max(1, columns)) * 0.6));
        const double fromBottom = (rows - 1 - row) / double(std::max(1, rows - 1));
        intensity = fromBottom <= level + 1e-9 ? 1.0 : 0.15;
        break;
    }
    case DotLoaderPattern::wave:
        intensity = std::pow(wave(column / double(std::max(1, columns)) - phase), 3);
        break;
    case DotLoaderPattern::orbit: {
        const double angle = std::atan2(row - cr, column - cc) / (2 * pi) + 0.5;  // 0..1
        double d = std::fmod(angle - phase + 2.0, 1.0);
        intensity = dist < 0.5 ? 0.3 : std::pow(1 - d, 3);
        break;
    }
    case DotLoaderPattern::heartbeat: {
        const double beat = std::max(std::exp(-std::pow((phase - 0.15) * 14, 2)), std::exp(-std::pow((phase - 0.4) * 14, 2)));
        intensity = beat * (1 - 0.6 * dist / maxDist);
        break;
    }
    }
    intensity = std::clamp(intensity, 0.0, 1.0);
    return {intensity, 0.55 + 0.45 * intensity};
}

VantelDotLoader::VantelDotLoader(DotLoaderConfig config, QWidget* parent) : QWidget(parent), m_config(std::move(config))
{
    setAccessibleName(m_config.label.isEmpty() ? QStringLiteral("Loading") : m_config.label);
    setProperty("liveRegion", m_config.liveRegion);
    const int side = int(std::lround(resolveLoaderPx(m_config.size)));
    setFixedSize(side, side);
    m_tick.setInterval(16);
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_start = QDateTime::currentMSecsSinceEpoch();
    onThemeChanged(this, [this] { update(); }, false);
}

QSize VantelDotLoader::sizeHint() const { return size(); }

void VantelDotLoader::setPhase(double phase)
{
    m_fixedPhase = phase;
    m_tick.stop();
    update();
}

void VantelDotLoader::showEvent(QShowEvent*)
{
    if (!m_fixedPhase && !reducedMotion())
        m_tick.start();
}

void VantelDotLoader::hideEvent(QHideEvent*) { m_tick.stop(); }

void VantelDotLoader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const auto [active, inactive] = resolveLoaderColors(m_config.semantic, m_config.color, m_config.trackColor);
    const QRectF box = rect();
    if (reducedMotion()) {
        p.setBrush(withAlpha(active, 0.55 * active.alphaF()));
        p.drawEllipse(box);
        return;
    }
    const int rows = std::max(1, m_config.rows), cols = std::max(1, m_config.columns);
    const double r = m_config.dotRadius, gap = m_config.dotSpacing;
    const double gw = cols * 2 * r + (cols - 1) * gap, gh = rows * 2 * r + (rows - 1) * gap;
    const double scale = std::min(box.width() / gw, box.height() / gh);
    const double ox = (box.width() - gw * scale) / 2, oy = (box.height() - gh * scale) / 2;
    const double phase = m_fixedPhase ? *m_fixedPhase
                                      : std::fmod((QDateTime::currentMSecsSinceEpoch() - m_start) / kCycleMs, 1.0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const auto [intensity, dotScale] = dotFrame(m_config.pattern, rows, cols, row, col, phase);
            p.setBrush(lerpColor(inactive, active, intensity));
            const double cx = ox + (r + col * (2 * r + gap)) * scale;
            const double cy = oy + (r + row * (2 * r + gap)) * scale;
            const double rr = r * dotScale * scale;
            p.drawEllipse(QPointF(cx, cy), rr, rr);
        }
}

VantelDotLoader* VantelAsyncButtonLoader(QColor color, QWidget* parent)
{
    return new VantelDotLoader({VantelLoaderSize::small, VantelLoaderSemantic::onPrimary, DotLoaderPattern::breathe, 3, 3,
                                1.6, 1.2, color, withAlpha(color, 0.28), QStringLiteral("Processing"), true},
                               parent);
}

QWidget* VantelFullPageLoader(VantelLoaderSize size, std::optional<QColor> color, const QString& label, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    auto* loader = new VantelDotLoader({size, VantelLoaderSemantic::primary, DotLoaderPattern::pulseRings, 5, 5, 3.2, 3.0,
                                        color, std::nullopt, label.isEmpty() ? QStringLiteral("Loading") : label, true});
    l->addWidget(loader, 0, Qt::AlignCenter);
    l->addStretch(1);
    box->setObjectName(QStringLiteral("VantelFullPageLoader"));
    return box;
}

VantelDotLoader* VantelInlineDotLoader(std::optional<QColor> color, std::optional<QColor> track, QWidget* parent)
{
    return new VantelDotLoader({VantelLoaderSize::tiny, VantelLoaderSemantic::primary, DotLoaderPattern::equalizer, 3, 5,
                                1.4, 1.0, color, track, QStringLiteral("Loading"), true},
                               parent);
}

VantelDotLoader* VantelListItemLoader(QWidget* parent)
{
    return new VantelDotLoader({VantelLoaderSize::medium, VantelLoaderSemantic::neutral, DotLoaderPattern::wave, 3, 7, 2.0,
                                2.0, std::nullopt, std::nullopt, QStringLiteral("Loading more"), false},
                               parent);
}

QWidget* LoadingIndicator(QWidget* parent)
{
    QWidget* w = VantelFullPageLoader(VantelLoaderSize::large, std::nullopt, {}, parent);
    w->setObjectName(QStringLiteral("LoadingIndicator"));
    return w;
}

VantelDotLoader* SwitchingAccountLoader(QWidget* parent)
{
    return new VantelDotLoader({VantelLoaderSize::large, VantelLoaderSemantic::primary, DotLoaderPattern::orbit, 5, 5, 3.2,
                                3.0, std::nullopt, std::nullopt, QStringLiteral("Switching account"), true},
                               parent);
}

}  // namespace vantel::ui
