#pragma once

// Loading placeholders: grey shapes in the layout of the content to come with
// a light band sweeping across them. ShimmerHost sweeps the gradient over
// every shape below it and is one accessible "loading" element; the shapes
// only give the outline. Sizes are logical pixels; gaps and radii come from
// the theme's tokens.

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;

namespace vantel::ui {

QColor shimmerBaseColorFor();
QColor shimmerHighlightColorFor();

// One shape. Outside a host it is drawn white.
class ShimmerShape : public QWidget {
    Q_OBJECT
public:
    enum class Outline { rounded, circle };
    // width < 0: as wide as the parent gives (up to the available width).
    ShimmerShape(double width, double height, Outline outline, double radius, QWidget* parent = nullptr);
    Outline outline() const { return m_outline; }
    double radius() const { return m_radius; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Outline m_outline;
    double m_radius;
    double m_width;
    double m_height;
};

ShimmerShape* ShimmerBlock(std::optional<double> width, double height, std::optional<double> radius = {});
ShimmerShape* ShimmerLine(std::optional<double> width, double height);
ShimmerShape* ShimmerCircle(double diameter);
ShimmerShape* ShimmerRoundedRect(std::optional<double> width, double height, std::optional<double> radius = {});
ShimmerShape* ShimmerImageFrame(std::optional<double> width, double height);
ShimmerShape* ShimmerButtonSlot(std::optional<double> width, double height);
ShimmerShape* ShimmerBadge(double width, double height);
ShimmerShape* ShimmerDivider();
ShimmerShape* ShimmerTableCell(std::optional<double> width = {});
ShimmerShape* ShimmerInlineLabel();
QWidget* ShimmerIconChip(double width, double height);
QWidget* ShimmerFieldOutline();
QWidget* ShimmerParagraph();

// Sweeps the shimmer over the shapes of `child`; one accessible node with
// `label`, a live region; its own repaint area.
class ShimmerHost : public QWidget {
    Q_OBJECT
public:
    ShimmerHost(QWidget* child, const QString& label, std::optional<QMargins> padding = {}, QWidget* parent = nullptr);
    // Freezes the sweep at `t` (0..1 of the 1.5-second period; screenshots).
    void setPhase(double t);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QTimer m_tick;
    qint64 m_start = 0;
    std::optional<double> m_fixedPhase;
};

// The value text of a progress track: 0.426 gives "43%".
QString progressText(double value);
QWidget* ShimmerProgressValueTrack(double value, double height);

// ---- skeleton layouts ----

QWidget* ShimmerListRow(bool showLeading = true, bool showTrailing = true);
QWidget* ShimmerDetailRow(bool showLeading = true, bool showTrailing = true, bool showSubtitle = true);
QWidget* ShimmerStudentRow(bool showBadge = true, double minHeight = 64);
QWidget* ShimmerTableRow(int columnCount, std::vector<int> flexes = {});
QWidget* ShimmerGridCard();
QWidget* ShimmerPaginatedRows(int count = 8, bool showLeading = true, bool showTrailing = true, bool showSubtitle = true,
                              std::optional<QMargins> padding = {});
QWidget* ShimmerSliverList(int count);
QWidget* ShimmerStudentList(int count, bool showBadge = true);
QWidget* ShimmerTable(int rowCount, int columnCount, std::vector<int> flexes = {});
QWidget* ShimmerKeyValueBlock(int count, bool showTitle = true);
QWidget* ShimmerFormSection(int columns);
QWidget* ShimmerDialogBody(double width, int fieldCount, int rowCount);
// crossAccessCount columns, itemCount cards.
QWidget* ShimmerGrid(int itemCount, int crossAccessCount);
QWidget* ShimmerActionButton(double width, double height);
QWidget* ShimmerDropdown(double width, double height);
// A centred list-item loader (no shimmer).
QWidget* ShimmerPaginationFooter();
// Plain placeholders of the network images (no shimmer).
QWidget* CircleSkeleton();
QWidget* Rectangekeleton();
QWidget* BoxSkeleton(std::optional<double> height = {}, std::optional<double> width = {});

}  // namespace vantel::ui
