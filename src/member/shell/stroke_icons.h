#pragma once

// Vector stroke icons kept as lists of drawing elements (24-unit artwork,
// 1.5 strokes in the current colour), drawn through QtSvg.

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

namespace vantel {

// One drawing element: "path", "circle" or "ellipse" and its SVG attributes
// ("d", "cx", "cy", "r", "rx", "ry", "stroke", "strokeWidth", ...).
struct IconElement {
    QString kind;
    QList<QPair<QString, QString>> attributes;
    friend bool operator==(const IconElement&, const IconElement&) = default;
};
using StrokeIcon = std::vector<IconElement>;
using StrokeIconPtr = std::shared_ptr<const StrokeIcon>;

// Icon `number` (1 to 56) of the designation catalogue; rows with the same
// number share one list. Out of range: none.
StrokeIconPtr designationIcon(int number);

// The shell's other icons.
enum class ShellIcon {
    dashboard, explore, member, notification, switchAccount, tutorials, support, institute, settings, profile, logOut,
    staffGuide, taskBoxes, megaphone, books, chart, reportDiagram, personCard, branchMerge, language, sun, cloudMoon,
    back, chevronDown, threeLines, arrowForward, twoLines, feesCard, search
};
StrokeIconPtr shellIcon(ShellIcon icon);
// The same drawing with heavier strokes (a selected side-bar tile).
StrokeIconPtr boldIcon(ShellIcon icon);

// The icon drawn at `size` logical pixels in `color`; `icon` must be one of
// the lists above (they live for the whole run), as drawings are cached by
// its address.
QPixmap drawStrokeIcon(const StrokeIcon& icon, const QColor& color, double size);
QIcon strokeQIcon(const StrokeIcon& icon, const QColor& color, double size = 20);

}  // namespace vantel
