#include "core/ui/theme/color_scheme.h"

#include <cmath>

namespace vantel::ui {

QColor withAlpha(const QColor& c, double a)
{
    QColor out = c;
    out.setAlpha(int(std::lround(std::clamp(a, 0.0, 1.0) * 255)));
    return out;
}

QColor blend(const QColor& top, const QColor& bottom)
{
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())), 1.0f);
}

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    auto l = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(l(a.red(), b.red()), l(a.green(), b.green()), l(a.blue(), b.blue()), l(a.alpha(), b.alpha()));
}

ColorScheme ColorScheme::light()
{
    ColorScheme s;
    s.dark = false;
    s.primary = argb(0xFF123A5F);
    s.onPrimary = argb(0xFFFFFFFF);
    s.primaryContainer = argb(0xFFD9E8F5);
    s.onPrimaryContainer = argb(0xFF0B243D);
    s.secondary = argb(0xFF245A84);
    s.onSecondary = argb(0xFFFFFFFF);
    s.secondaryContainer = argb(0xFFE1ECF5);
    s.onSecondaryContainer = argb(0xFF153B5F);
    s.tertiary = argb(0xFF2A6F8F);
    s.onTertiary = argb(0xFFFFFFFF);
    s.tertiaryContainer = argb(0xFFD8EBF2);
    s.onTertiaryContainer = argb(0xFF17465A);
    s.error = argb(0xFFDC2626);
    s.onError = argb(0xFFFFFFFF);
    s.errorContainer = argb(0xFFFEE2E2);
    s.onErrorContainer = argb(0xFF7F1D1D);
    s.surface = argb(0xFFFAFBFD);
    s.onSurface = argb(0xFF1A2432);
    s.surfaceContainerLowest = argb(0xFFFAFBFD);
    s.surfaceContainerLow = argb(0xFFF7F9FC);
    s.surfaceContainer = argb(0xFFF1F5F9);
    s.surfaceContainerHigh = argb(0xFFE8EFF6);
    s.surfaceContainerHighest = argb(0xFFDDE7F0);
    s.onSurfaceVariant = argb(0xFF526275);
    s.outline = argb(0xFFA8B6C6);
    s.outlineVariant = argb(0xFFD0DBE8);
    s.shadow = argb(0x1A102A45);
    s.scrim = argb(0x800F172A);
    s.inverseSurface = argb(0xFF1A2432);
    s.onInverseSurface = argb(0xFFF7F9FC);
    s.inversePrimary = argb(0xFF5F7FE8);
    s.surfaceTint = argb(0xFF123A5F);
    s.background = argb(0xFFFFFFFF);
    s.onBackground = argb(0xFF000000);
    return s;
}

ColorScheme ColorScheme::darkScheme()
{
    ColorScheme s;
    s.dark = true;
    s.primary = argb(0xFF5F7FE8);
    s.onPrimary = argb(0xFFFFFFFF);
    s.primaryContainer = argb(0xFF1B244A);
    s.onPrimaryContainer = argb(0xFFDCE5FF);
    s.secondary = argb(0xFF9BB8FF);
    s.onSecondary = argb(0xFF111214);
    s.secondaryContainer = argb(0xFF202A57);
    s.onSecondaryContainer = argb(0xFFE7EDFF);
    s.tertiary = argb(0xFF8B83F6);
    s.onTertiary = argb(0xFFFFFFFF);
    s.tertiaryContainer = argb(0xFF29254F);
    s.onTertiaryContainer = argb(0xFFE6E3FF);
    s.error = argb(0xFFFF8A6B);
    s.onError = argb(0xFF2A0E08);
    s.errorContainer = argb(0xFF4A1E16);
    s.onErrorContainer = argb(0xFFFFDED6);
    s.surface = argb(0xFF18191B);
    s.onSurface = argb(0xFFF4F4F5);
    s.surfaceContainerLowest = argb(0xFF0B0C0E);
    s.surfaceContainerLow = argb(0xFF111214);
    s.surfaceContainer = argb(0xFF18191B);
    s.surfaceContainerHigh = argb(0xFF202124);
    s.surfaceContainerHighest = argb(0xFF303238);
    s.onSurfaceVariant = argb(0xFFB7BAC2);
    s.outline = argb(0xFF303238);
    s.outlineVariant = argb(0xFF24262A);
    s.shadow = argb(0xB3000000);
    s.scrim = argb(0xD9000000);
    s.inverseSurface = argb(0xFFF4F4F5);
    s.onInverseSurface = argb(0xFF18191B);
    s.inversePrimary = argb(0xFF7897FF);
    s.surfaceTint = argb(0xFF5F7FE8);
    s.background = argb(0xFF121212);
    s.onBackground = argb(0xFFFFFFFF);
    return s;
}

SemanticColors SemanticColors::light()
{
    SemanticColors c;
    c.diffAdded = argb(0xFF16A34A);
    c.diffRemoved = argb(0xFFDC2626);
    c.skill = argb(0xFF123A5F);
    c.success = argb(0xFF16A34A);
    c.warning = argb(0xFFF59E0B);
    c.error = argb(0xFFDC2626);
    c.info = argb(0xFF2196F3);
    c.onSuccess = c.onWarning = c.onError = c.onInfo = argb(0xFFFFFFFF);
    c.successContainer = argb(0xFFE8F5E9);
    c.onSuccessContainer = argb(0xFF1B5E20);
    c.warningContainer = argb(0xFFFFF8E1);
    c.onWarningContainer = argb(0xFF5D4037);
    c.errorContainer = argb(0xFFFFEBEE);
    c.onErrorContainer = argb(0xFFB71C1C);
    c.infoContainer = argb(0xFFEDE8FF);
    c.onInfoContainer = argb(0xFF7C5FCC);
    return c;
}

SemanticColors SemanticColors::dark()
{
    SemanticColors c;
    c.diffAdded = argb(0xFF67B7A4);
    c.diffRemoved = argb(0xFFFC6A5D);
    c.skill = argb(0xFF5482FF);
    c.success = argb(0xFF4CCB91);
    c.warning = argb(0xFFF4B06D);
    c.error = argb(0xFFFF8A6B);
    c.info = argb(0xFF64B5F6);
    c.onSuccess = argb(0xFF003918);
    c.onWarning = argb(0xFF3E2A00);
    c.onError = argb(0xFF4D0000);
    c.onInfo = argb(0xFF001A33);
    c.successContainer = argb(0xFF14532D);
    c.onSuccessContainer = argb(0xFFBBF7D0);
    c.warningContainer = argb(0xFF513A1A);
    c.onWarningContainer = argb(0xFFFFE0B2);
    c.errorContainer = argb(0xFF5C1A1A);
    c.onErrorContainer = argb(0xFFFFCDD2);
    c.infoContainer = argb(0xFF1A2D4D);
    c.onInfoContainer = argb(0xFFBBDEFB);
    return c;
}

SemanticColors SemanticColors::lerp(const SemanticColors& o, double t) const
{
    SemanticColors r;
    QColor SemanticColors::*all[] = {
        &SemanticColors::diffAdded,        &SemanticColors::diffRemoved,        &SemanticColors::skill,
        &SemanticColors::success,          &SemanticColors::warning,            &SemanticColors::error,
        &SemanticColors::info,             &SemanticColors::onSuccess,          &SemanticColors::onWarning,
        &SemanticColors::onError,          &SemanticColors::onInfo,             &SemanticColors::successContainer,
        &SemanticColors::onSuccessContainer, &SemanticColors::warningContainer, &SemanticColors::onWarningContainer,
        &SemanticColors::errorContainer,   &SemanticColors::onErrorContainer,   &SemanticColors::infoContainer,
        &SemanticColors::onInfoContainer};
    for (auto m : all)
        r.*m = lerpColor(this->*m, o.*m, t);
    return r;
}

}  // namespace vantel::ui
