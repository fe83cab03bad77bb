#include "forms/frame/form_sizes.h"

#include "core/layout/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantel {

double formWindowWidth(const QWidget* context)
{
    if (context && context->window() && context->window()->width() > 0)
        return context->window()->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1280;
}

double formButtonWidth(const QWidget* context)
{
    const double w = formWindowWidth(context);
    switch (breakpointFor(w)) {
    case Breakpoint::mobile: return w;
    case Breakpoint::tablet: return 0.8 * w;
    default: return 0.5 * w;
    }
}

int formColumnCount(const QWidget* context)
{
    return breakpointFor(formWindowWidth(context)) == Breakpoint::mobile ? 1 : 2;
}

}  // namespace vantel
