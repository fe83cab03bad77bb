#include "core/ui/util/my_utils.h"

#include "core/ui/theme/theme.h"
#include "core/layout/screen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <random>
#include <stdexcept>

namespace vantel::ui {

bool MyUtils::isValidEmail(const QString& text)
{
    // "^[\w-\.]+@([\w-]+\.)+[\w-]{2,4}$" as written is refused by PCRE2 (a
    // range "\w-\." inside a class); the hyphen goes last instead.
    static const QRegularExpression re(QStringLiteral("^[\\w.\\-]+@([\\w\\-]+\\.)+[\\w\\-]{2,4}$"));
    return re.match(text).hasMatch();
}

bool MyUtils::openLink(const QString& address)
{
    const QUrl url(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

QString toCapitalized(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QString generateRandomString()
{
    static const QString chars = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::mt19937 gen(std::random_device{}());
    std::uniform_int_distribution<int> pick(0, int(chars.size()) - 1);
    QString out;
    for (int i = 0; i < 6; ++i)
        out += chars[pick(gen)];
    return out;
}

QString toLetter(int index)
{
    if (index < 0 || index > 25)
        throw std::out_of_range("Index must be between 0 and 25");
    return QString(QChar(u'A' + index));
}

bool isImage(const QString& fileName)
{
    const int dot = int(fileName.lastIndexOf(u'.'));
    const QString ext = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    return ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("png");
}

double scrollPadding(double windowWidth) { return windowWidth <= 768 ? 0 : 26 * ScreenAdapter::scaleWidth(); }

bool isLight() { return !currentTheme().isDark(); }
bool isDark() { return currentTheme().isDark(); }

}  // namespace vantel::ui
