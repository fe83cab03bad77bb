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
    // The shape's own opacity under the sweep (a progress track's 0.38).
    void setOpacity(double opacity) { m_opacity = opacity; }
    double opacity() const { return m_opacity; }
    QSize sizeHint() const override;
    // A new width (layouts that size their lines from the space they get).
    void setShapeWidth(double width);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Outline m_outline;
    double m_radius;
    double m_width;
    double m_height;
    double m_opacity = 1.0;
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

// A card box (the card decoration) inside a skeleton. Outside a host it is
// drawn as a card; inside one it is masked like the shapes, so the whole card
// shimmers and its inner shapes show only by their faint edges.
class ShimmerCard : public QWidget {
    Q_OBJECT
public:
    explicit ShimmerCard(double radius, QWidget* parent = nullptr);
    double radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_radius;
};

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

// More rows (no host of their own).
QWidget* ShimmerStaffRow();
struct FinanceRowOptions {
    bool showIndex = false;
    bool showAvatar = true;
    bool squareAvatar = false;
    bool showSecondary = true;
    bool showAmount = true;
    bool showStatus = true;
    bool showTrailingIcon = false;
    double avatarSize = 40;
    double minHeight = 68;
};
QWidget* ShimmerFinanceListRow(const FinanceRowOptions& options = {});
QWidget* ShimmerCommentRow(bool showActions = true);
// The padding defaults to g3 left and right, g2 top and bottom.
QWidget* ShimmerNotificationTile(bool showAction = false, std::optional<QMargins> padding = {});
QWidget* ShimmerTodaysActivityRow(bool showSubtitle = true, std::optional<QMargins> padding = {});
QWidget* ShimmerSelectionRow(bool squareLeading = false, bool showTrailing = true, double leadingSize = 36);
QWidget* ShimmerStatTile(bool squareIcon = false);
QWidget* ShimmerDesignationCard();
QWidget* ShimmerTimetableCard();
QWidget* ShimmerPostCard();
// 80 high: a month header and day cells as many as fit (4 to 10).
QWidget* ShimmerCalendarStrip();
int calendarStripDayCount(double innerWidth, double gap);
// The width-dependent first lines: clamp(fraction × W, low, high).
double clampedLineWidth(double available, double fraction, double low, double high);

// More lists and blocks, each in one host.
QWidget* ShimmerStaffList();
QWidget* ShimmerFinanceList(int count, const FinanceRowOptions& options = {});
QWidget* ShimmerPostList();
QWidget* ShimmerCommentList(bool showActions = true);
QWidget* ShimmerTimetableList();
QWidget* ShimmerDesignationList(int count, const QString& label);
QWidget* ShimmerInfoCard(bool showLeading = true, bool showTrailing = true, int lineCount = 3,
                         std::optional<QMargins> padding = {});
QWidget* ShimmerTopBar(bool showLeading = false, bool showSearch = true, bool showActions = true, bool showSubtitle = true);
QWidget* ShimmerPostComposer();
QWidget* ShimmerRecommendationPanel();
QWidget* ShimmerSliverAvatarRowGrid();
QWidget* ShimmerSliverVideoRowList();
QWidget* ShimmerMenuCard();
// Plain placeholders of the network images (no shimmer).
QWidget* CircleSkeleton();
QWidget* Rectangekeleton();
QWidget* BoxSkeleton(std::optional<double> height = {}, std::optional<double> width = {});

}  // namespace vantel::ui
