#pragma once

// Small helpers pages share.

#include <QString>
#include <QUrl>

class QWidget;

namespace vantel::ui {

namespace MyUtils {
// The whole text is an e-mail address: name characters (letters, digits,
// "_", "-", "."), "@", dot-ended groups, then a 2-4 character ending.
bool isValidEmail(const QString& text);
// Opens an http or https address in the system browser; anything else is
// refused (false).
bool openLink(const QString& address);
}  // namespace MyUtils

// The first character upper case, the rest lower case.
QString toCapitalized(const QString& text);
// Six characters of [0-9a-zA-Z]: a local key of on-screen state, not a secret.
QString generateRandomString();
// 0..25 to "A".."Z"; anything else throws std::out_of_range("Index must be between 0 and 25").
QString toLetter(int index);
// True for file names ending in .jpg, .jpeg or .png (any case).
bool isImage(const QString& fileName);
// The horizontal padding of scrolling pages: 0 up to 768 logical pixels of
// window width, else 26 × the width factor.
double scrollPadding(double windowWidth);
bool isLight();
bool isDark();

}  // namespace vantel::ui
