#include "core/ui/theme/tokens.h"

namespace vantel::ui {

AppRadius AppRadius::lerp(const AppRadius& o, double t) const
{
    auto l = [t](double a, double b) { return a + (b - a) * t; };
    return {l(xs, o.xs), l(sm, o.sm), l(md, o.md), l(pill, o.pill)};
}

AppSpacing AppSpacing::lerp(const AppSpacing& o, double t) const
{
    auto l = [t](double a, double b) { return a + (b - a) * t; };
    return {l(xxs, o.xxs), l(xs, o.xs), l(sm, o.sm), l(md, o.md), l(lg, o.lg),
            l(xl, o.xl),   l(x2l, o.x2l), l(x3l, o.x3l), l(x4l, o.x4l)};
}

QEasingCurve AppMotion::curveOut() const
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1, 1));
    return c;
}

QEasingCurve AppMotion::curveInOut() const
{
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.645, 0.045), QPointF(0.355, 1.0), QPointF(1, 1));
    return c;
}

AppElevation AppElevation::light()
{
    AppElevation e;
    e.level1 = {{argb(0x06102A45), 1, 6}};
    e.level2 = {{argb(0x09102A45), 4, 12}};
    e.level3 = {{argb(0x0D102A45), 8, 20}};
    e.level4 = {{argb(0x12102A45), 14, 30}};
    return e;
}

AppElevation AppElevation::dark()
{
    AppElevation e;
    e.level1 = {{argb(0x73000000), 2, 8}};
    e.level2 = {{argb(0x80000000), 6, 16}};
    e.level3 = {{argb(0x99000000), 12, 26}};
    e.level4 = {{argb(0xB3000000), 20, 40}};
    return e;
}

AppLoaderTokens AppLoaderTokens::fromColorScheme(const ColorScheme& s)
{
    AppLoaderTokens t;
    t.primary = s.primary;
    t.primarySoft = withAlpha(s.primary, 0.18);
    t.onPrimary = s.onPrimary;
    t.onPrimarySoft = withAlpha(s.onPrimary, 0.28);
    t.secondary = s.secondary;
    t.secondarySoft = withAlpha(s.secondary, 0.18);
    t.success = argb(0xFF16A34A);
    t.successSoft = argb(0xFFDCFCE7);
    t.warning = argb(0xFFF59E0B);
    t.warningSoft = argb(0xFFFEF3C7);
    t.error = s.error;
    t.errorSoft = s.errorContainer.isValid() ? s.errorContainer : s.error;
    t.info = argb(0xFF0284C7);
    t.infoSoft = argb(0xFFE0F2FE);
    t.neutral = s.onSurfaceVariantOr();
    t.neutralSoft = s.surfaceContainerHigh.isValid() ? s.surfaceContainerHigh : s.surface;
    return t;
}

AppLoaderTokens AppLoaderTokens::lerp(const AppLoaderTokens& o, double t) const
{
    AppLoaderTokens r;
    QColor AppLoaderTokens::*all[] = {
        &AppLoaderTokens::primary,     &AppLoaderTokens::primarySoft, &AppLoaderTokens::onPrimary,
        &AppLoaderTokens::onPrimarySoft, &AppLoaderTokens::secondary, &AppLoaderTokens::secondarySoft,
        &AppLoaderTokens::success,     &AppLoaderTokens::successSoft, &AppLoaderTokens::warning,
        &AppLoaderTokens::warningSoft, &AppLoaderTokens::error,       &AppLoaderTokens::errorSoft,
        &AppLoaderTokens::info,        &AppLoaderTokens::infoSoft,    &AppLoaderTokens::neutral,
        &AppLoaderTokens::neutralSoft};
    for (auto m : all)
        r.*m = lerpColor(this->*m, o.*m, t);
    return r;
}

QFont::Weight fontWeight(int w)
{
    if (w >= 800)
        return QFont::ExtraBold;
    if (w >= 700)
        return QFont::Bold;
    if (w >= 600)
        return QFont::DemiBold;
    if (w >= 500)
        return QFont::Medium;
    return QFont::Normal;
}

}  // namespace vantel::ui
