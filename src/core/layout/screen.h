#pragma once

#include <QSizeF>

namespace vantel {

enum class Breakpoint { mobile, tablet, desktop, largeDesktop };

// Break points 576, 768 and 1280 logical pixels.
Breakpoint breakpointFor(double width);
// The design size the adapter scales against for a window width.
QSizeF designSizeFor(double width, QSizeF storedDesignSize);
// "designSize" preference text to a size; empty or malformed gives 1300 x 900.
QSizeF parseDesignSize(const QString& text);

// Design units to logical pixels for the current window.
class ScreenAdapter {
public:
    static void update(QSizeF window, QSizeF design);
    static double scaleWidth() ;
    static double scaleHeight();
    static double w(double v) { return v * scaleWidth(); }
    static double h(double v) { return v * scaleHeight(); }
    static double sp(double v) { return v * scaleWidth(); }
    static double r(double v);
    static Breakpoint breakpoint();
    static bool showScrollBars() { return breakpoint() >= Breakpoint::desktop; }
};

}  // namespace vantel
