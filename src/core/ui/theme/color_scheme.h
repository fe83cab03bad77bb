#pragma once

// A plain colour-scheme value: the Material 3 roles the widgets read, plus the
// signal colours attached to every theme. The two built-in schemes are values
// of it; a later theme engine builds others from a stored configuration and
// hands them to applyTheme (theme.h).

#include <QColor>

namespace vantel::ui {

struct ColorScheme {
    bool dark = false;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    QColor onSurfaceVariant, outline, outlineVariant, shadow, scrim;
    QColor inverseSurface, onInverseSurface, inversePrimary, surfaceTint;
    QColor background, onBackground;  // legacy roles

    // Roles a scheme may leave unset fall back as the widgets expect.
    QColor onSurfaceVariantOr() const { return onSurfaceVariant.isValid() ? onSurfaceVariant : onSurface; }
    QColor outlineVariantOr() const { return outlineVariant.isValid() ? outlineVariant : onBackground; }
    QColor shadowOr() const { return shadow.isValid() ? shadow : QColor(Qt::black); }

    static ColorScheme light();  // the built-in light scheme
    static ColorScheme darkScheme();  // the built-in dark scheme
};

// The signal colours (success, warning, error, info and their containers).
struct SemanticColors {
    QColor diffAdded, diffRemoved, skill, success, warning, error, info;
    QColor onSuccess, onWarning, onError, onInfo;
    QColor successContainer, onSuccessContainer, warningContainer, onWarningContainer;
    QColor errorContainer, onErrorContainer, infoContainer, onInfoContainer;

    static SemanticColors light();
    static SemanticColors dark();
    SemanticColors lerp(const SemanticColors& other, double t) const;
};

// `c` with its alpha replaced by `a` (0..1), red, green and blue kept.
QColor withAlpha(const QColor& c, double a);
// `top` composited over the opaque `bottom`.
QColor blend(const QColor& top, const QColor& bottom);
QColor lerpColor(const QColor& a, const QColor& b, double t);
// 0xAARRGGBB
inline QColor argb(quint32 v) { return QColor::fromRgba(v); }

}  // namespace vantel::ui
