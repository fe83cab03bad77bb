#pragma once

// Activity shown as small animated dot grids. VantelDotLoader is the one
// configurable loader; the wrappers fix its settings for the common places.

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace vantel::ui {

enum class VantelLoaderSize { tiny, small, medium, large, xlarge };
enum class VantelLoaderSemantic { primary, onPrimary, secondary, success, warning, error, info, neutral };
enum class DotLoaderPattern { breathe, pulseRings, equalizer, wave, orbit, heartbeat };

double resolveLoaderPx(VantelLoaderSize size);
// (active, inactive) from the theme's loader tokens; given colours win.
std::pair<QColor, QColor> resolveLoaderColors(VantelLoaderSemantic semantic, std::optional<QColor> color = {},
                                              std::optional<QColor> trackColor = {});
// Intensity and scale (0..1) of dot (row, column) at `phase` (0..1 of the
// 1.2-second cycle).
std::pair<double, double> dotFrame(DotLoaderPattern pattern, int rows, int columns, int row, int column, double phase);
// Set by tests and by platforms that ask for reduced motion.
void setReducedMotion(bool on);
bool reducedMotion();

struct DotLoaderConfig {
    VantelLoaderSize size = VantelLoaderSize::medium;
    VantelLoaderSemantic semantic = VantelLoaderSemantic::primary;
    DotLoaderPattern pattern = DotLoaderPattern::pulseRings;
    int rows = 5;
    int columns = 5;
    double dotRadius = 3.2;
    double dotSpacing = 3.0;
    std::optional<QColor> color;
    std::optional<QColor> trackColor;
    QString label;  // "Loading" when empty
    bool liveRegion = true;
};

class VantelDotLoader : public QWidget {
    Q_OBJECT
public:
    explicit VantelDotLoader(DotLoaderConfig config = {}, QWidget* parent = nullptr);
    const DotLoaderConfig& config() const { return m_config; }
    QSize sizeHint() const override;
    // Freezes the animation at `phase` (the gallery's screenshots).
    void setPhase(double phase);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    DotLoaderConfig m_config;
    QTimer m_tick;
    qint64 m_start = 0;
    std::optional<double> m_fixedPhase;
};

VantelDotLoader* VantelAsyncButtonLoader(QColor color, QWidget* parent = nullptr);
// Centred in the space it is given.
QWidget* VantelFullPageLoader(VantelLoaderSize size = VantelLoaderSize::large, std::optional<QColor> color = {},
                              const QString& label = {}, QWidget* parent = nullptr);
VantelDotLoader* VantelInlineDotLoader(std::optional<QColor> color = {}, std::optional<QColor> track = {},
                                       QWidget* parent = nullptr);
VantelDotLoader* VantelListItemLoader(QWidget* parent = nullptr);
// The page-level default: a large full-page loader.
QWidget* LoadingIndicator(QWidget* parent = nullptr);
// The role-root rebuild page's loader.
VantelDotLoader* SwitchingAccountLoader(QWidget* parent = nullptr);

}  // namespace vantel::ui
