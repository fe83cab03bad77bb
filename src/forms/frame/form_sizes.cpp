#include "forms/frame/form_sizes.h"

#include "core/layout/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantel {

namespace {

// W times the factor of the window's class: mobile, tablet, wider.
double share(double w, double tablet, double wider)
{
    switch (breakpointFor(w)) {
    case Breakpoint::mobile: return w;
    case Breakpoint::tablet: return tablet * w;
    default: return wider * w;
    }
}

}  // namespace

double formWindowWidth(const QWidget* context)
{
    if (context && context->window() && context->window()->width() > 0)
        return context->window()->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1280;
}

double formFieldWidth(const QWidget* context) { return share(formWindowWidth(context), 0.4, 0.27); }

int formFieldWidth(int windowWidth) { return int(share(windowWidth, 0.4, 0.27)); }

double formButtonWidth(const QWidget* context) { return share(formWindowWidth(context), 0.8, 0.5); }

double previewFieldWidth(const QWidget* context) { return share(formWindowWidth(context), 0.4, 0.25); }

double previewTopPadding(const QWidget* context)
{
    return ScreenAdapter::w(breakpointFor(formWindowWidth(context)) <= Breakpoint::tablet ? 16 : 120);
}

int formColumnCount(const QWidget* context)
{
    return breakpointFor(formWindowWidth(context)) == Breakpoint::mobile ? 1 : 2;
}

}  // namespace vantel
