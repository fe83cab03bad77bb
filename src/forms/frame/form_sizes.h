#pragma once

// Responsive sizes of the form and preview pages, by the screen class of the
// window `context` is shown in (the primary screen's width when it has none).
// W is that window's width.

class QWidget;

namespace vantel {

// The width the sizes are taken from, in logical pixels.
double formWindowWidth(const QWidget* context);
// Width of the application page's input fields: W, 0.4 W, then 0.27 W.
double formFieldWidth(const QWidget* context);
int formFieldWidth(int windowWidth);
// Width of the preview and apply buttons: W, 0.8 W, then 0.5 W.
double formButtonWidth(const QWidget* context);
// Width of one answer cell of the application preview: W, 0.4 W, then 0.25 W.
double previewFieldWidth(const QWidget* context);
// The side margins of the application preview's column (despite the name):
// 16 w up to tablets, 120 w wider.
double previewTopPadding(const QWidget* context);
// Columns of the preview answer grids: 1 on mobile, else 2.
int formColumnCount(const QWidget* context);

}  // namespace vantel
