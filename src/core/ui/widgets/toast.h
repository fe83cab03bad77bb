#pragma once

// Toasts: short coloured notices at the top right of the window that close
// by themselves after 3 seconds and never block the page. A success toast
// also plays a short sound (silent where there is no audio device).

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace vantel::ui {

enum class SnackBarKind { info, success, warning, error };

// The toolkit's standard swatches callers pass to successToast.
namespace StandardColors {
inline const QColor green = QColor::fromRgba(0xFF4CAF50);
inline const QColor red = QColor::fromRgba(0xFFF44336);
inline const QColor orange = QColor::fromRgba(0xFFFF9800);
inline const QColor grey = QColor::fromRgba(0xFF9E9E9E);
inline const QColor blue = QColor::fromRgba(0xFF2196F3);
}  // namespace StandardColors

// Signal colours of the palette that the kind test accepts.
namespace AppColor {
inline const QColor success = QColor::fromRgba(0xFF16A34A);
inline const QColor error = QColor::fromRgba(0xFFDC2626);
inline const QColor warning = QColor::fromRgba(0xFFF59E0B);
inline const QColor onePrimary = QColor::fromRgba(0xFF123A5F);
inline const QColor tertiaryPrimary = QColor::fromRgba(0xFFD9E8F5);
inline const QColor textPrimary = QColor::fromRgba(0xFF1A2432);
inline const QColor appBarBackground = QColor::fromRgba(0xFF0C1A2B);
inline const QColor scaffoldBackground = QColor::fromRgba(0xFFEEF3F8);
}  // namespace AppColor

SnackBarKind kindFor(const QColor& color);

struct ToastTexts {
    QString title;
    std::optional<QString> description;
};
// An empty title becomes the kind's default; a title over 60 UTF-16 units is
// cut (at the last space after index 30 and at or before 60, else at 60) and
// followed by "…", and the whole title moves into the description.
ToastTexts resolveToastTexts(const QString& title, const std::optional<QString>& description, SnackBarKind kind);

// Shows one toast in the window of `context` (the root context when null).
void notifyToast(QWidget* context, const QString& title, const std::optional<QString>& description, SnackBarKind kind);
// The colour only picks the kind.
void successToast(QWidget* context, const QString& message, const QColor& color,
                  const std::optional<QString>& description = std::nullopt);

// The toasts on screen in `window`, newest last (tests and the gallery).
QList<QWidget*> visibleToasts(QWidget* window);

// The success sound: one process-wide player, loaded at first use; a failed
// load is dropped so that the next success toast tries again.
class SuccessSound {
public:
    static void play();
    static int loadAttempts();
    static void setSourceForTests(const QString& url);
};

}  // namespace vantel::ui
