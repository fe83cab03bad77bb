#include "core/layout/screen.h"

#include "core/json/json.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace vantel {

namespace {
struct Factors {
    double sw = 1.0, sh = 1.0;
    double width = 1300;
};
Factors& factors()
{
    static Factors f;
    return f;
}
}  // namespace

Breakpoint breakpointFor(double w)
{
    if (w <= 576)
        return Breakpoint::mobile;
    if (w <= 768)
        return Breakpoint::tablet;
    if (w <= 1280)
        return Breakpoint::desktop;
    return Breakpoint::largeDesktop;
}

QSizeF designSizeFor(double w, QSizeF stored)
{
    if (w <= 576)
        return {375, 812};
    if (w <= 768)
        return {600, 1024};
    return stored;
}

QSizeF parseDesignSize(const QString& text)
{
    const QSizeF fallback(1300, 900);
    if (text.trimmed().isEmpty())
        return fallback;
    boost::json::value v;
    if (!json::tryParse(text.toStdString(), v) || !v.is_object())
        return fallback;
    auto number = [&v](const char* key) -> double {
        const auto* m = v.as_object().if_contains(key);
        if (!m)
            return NAN;
        if (m->is_double())
            return m->as_double();
        if (m->is_int64())
            return double(m->as_int64());
        if (m->is_uint64())
            return double(m->as_uint64());
        return NAN;
    };
    const double w = number("width"), h = number("height");
    // A broken stored size must not break the root of the interface.
    if (!std::isfinite(w) || !std::isfinite(h) || w <= 0 || h <= 0)
        return fallback;
    return {w, h};
}

void ScreenAdapter::update(QSizeF window, QSizeF design)
{
    auto& f = factors();
    if (window.isEmpty())
        window = design;
    f.sw = window.width() / design.width();
    f.sh = window.height() / design.height();
    f.width = window.width();
}

double ScreenAdapter::scaleWidth() { return factors().sw; }
double ScreenAdapter::scaleHeight() { return factors().sh; }
double ScreenAdapter::r(double v) { return v * std::min(factors().sw, factors().sh); }
Breakpoint ScreenAdapter::breakpoint() { return breakpointFor(factors().width); }

}  // namespace vantel
