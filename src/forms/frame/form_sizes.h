#pragma once

// Responsive sizes of the form and preview pages, by the screen class of the
// window `context` is shown in (the primary screen's width when it has none).

class QWidget;

namespace vantel {

// The width the sizes are taken from, in logical pixels.
double formWindowWidth(const QWidget* context);
// Width of the preview and apply buttons: W, 0.8 W, then 0.5 W.
double formButtonWidth(const QWidget* context);
// Columns of the preview answer grids: 1 on mobile, else 2.
int formColumnCount(const QWidget* context);

}  // namespace vantel
