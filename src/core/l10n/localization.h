#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace vantel {

// Translation files under "assets/localization" (en, hi, mr). The chosen
// locale is saved under the preference "locale".
class Localization {
public:
    static QStringList supportedLocales();  // "en", "hi", "mr"
    // Loads the saved locale (else the system's when supported, else English).
    static QCoro::Task<> init();
    static QString locale();
    static void setLocale(const QString& code);  // saves it
    // The text of `key` in the current locale; English, then the key, as fallbacks.
    static QString text(const QString& key);
    // Every key of one locale's file.
    static QStringList keys(const QString& locale);
};

// Looks up a translation key.
inline QString tx(const char* key) { return Localization::text(QString::fromLatin1(key)); }

// Doubles "&" so that buttons, tabs, check boxes and menus show it instead of
// taking it as a keyboard-shortcut mark.
inline QString escapeMnemonic(QString text) { return text.replace(u'&', QStringLiteral("&&")); }
// A translated label for such a widget.
inline QString txLabel(const char* key) { return escapeMnemonic(tx(key)); }

// Marks a translation key written into a table, to be looked up later with
// Localization::text: the key check of the tests finds it.
#define TX(key) key

}  // namespace vantel
