#pragma once

// The window's message strip: one line of text at the bottom centre of the
// window, for a few seconds. A newer message replaces the one on screen.

#include <QString>

#include <chrono>

class QWidget;

namespace vantel::ui {

void showSnackBar(QWidget* context, const QString& text, std::chrono::milliseconds duration = std::chrono::seconds(4));
// The message on screen in the window of `context` (tests), or empty.
QString visibleSnackBarText(QWidget* context);

}  // namespace vantel::ui
