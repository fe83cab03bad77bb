#include "core/ui/theme/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace vantel::ui {

namespace {
struct Loaded {
    QString family;
    bool shipped = false;
};

const Loaded& loaded()
{
    static const Loaded l = [] {
        Loaded out;
        // Resources compiled into the library (assets/fonts/rubik/*.woff).
        const QDir dir(QStringLiteral(":/assets/fonts/rubik"));
        for (const QString& f : dir.entryList({QStringLiteral("*.woff"), QStringLiteral("*.ttf")}, QDir::Files)) {
            const int id = QFontDatabase::addApplicationFont(dir.filePath(f));
            if (id >= 0 && out.family.isEmpty()) {
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty())
                    out.family = families.first();
            }
        }
        out.shipped = !out.family.isEmpty();
        if (out.family.isEmpty()) {
            // No shipped font (a build without the setup script's fonts): the
            // system's sans-serif font.
            const QStringList families = QFontDatabase::families();
            for (const char* candidate : {"Rubik", "DejaVu Sans", "Noto Sans", "Liberation Sans"})
                if (families.contains(QString::fromLatin1(candidate))) {
                    out.family = QString::fromLatin1(candidate);
                    break;
                }
            if (out.family.isEmpty())
                out.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        }
        return out;
    }();
    return l;
}
}  // namespace

QString interfaceFontFamily() { return loaded().family; }
bool shippedFontLoaded() { return loaded().shipped; }

QStringList interfaceFontFamilies(const QString& preferred)
{
    QStringList out;
    if (!preferred.isEmpty())
        out << preferred;
    out << interfaceFontFamily() << QStringLiteral("Noto Sans Devanagari") << QStringLiteral("DejaVu Sans");
    out.removeDuplicates();
    return out;
}

}  // namespace vantel::ui
