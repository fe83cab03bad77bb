#pragma once

#include <QString>
#include <QStringList>

namespace vantel::ui {

// Loads the interface font shipped with the program (Rubik, under
// ":/assets/fonts"); once per process. The family to use: Rubik when it
// loaded, else a system sans-serif font.
QString interfaceFontFamily();
// The families in order of use: the interface font, then a Devanagari font
// for Hindi and Marathi, then a general fallback.
QStringList interfaceFontFamilies(const QString& preferred = {});
bool shippedFontLoaded();

}  // namespace vantel::ui
