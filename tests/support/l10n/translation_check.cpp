#include "support/l10n/translation_check.h"

#include "core/json/json.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace vantel::test {

namespace {

QSet<QString> keysOf(const QString& localizationRoot, const QString& language)
{
    QSet<QString> keys;
    QDirIterator it(localizationRoot, {language + QStringLiteral(".json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        boost::json::value v;
        if (!json::tryParse(json::view(f.readAll()), v) || !v.is_object())
            continue;
        for (const auto& member : v.get_object())
            keys.insert(json::toQString(member.key()));
    }
    return keys;
}

}  // namespace

QStringList usedTranslationKeys(const QString& sourceRoot)
{
    static const QRegularExpression use(QStringLiteral("\\b(?:tx|txLabel|TX)\\(\\s*\"([^\"]+)\"\\s*\\)"));
    QSet<QString> used;
    QDirIterator it(sourceRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = use.globalMatch(text); m.hasNext();)
            used.insert(m.next().captured(1));
    }
    QStringList out(used.begin(), used.end());
    out.sort();
    return out;
}

QStringList missingTranslations(const QString& sourceRoot, const QString& localizationRoot)
{
    const QStringList languages{QStringLiteral("en"), QStringLiteral("hi"), QStringLiteral("mr")};
    QSet<QString> all;
    std::vector<QSet<QString>> perLanguage;
    for (const QString& language : languages) {
        perLanguage.push_back(keysOf(localizationRoot, language));
        all.unite(perLanguage.back());
    }
    for (const QString& key : usedTranslationKeys(sourceRoot))
        all.insert(key);
    QStringList out;
    for (size_t i = 0; i < perLanguage.size(); ++i)
        for (const QString& key : all)
            if (!perLanguage[i].contains(key))
                out << languages[int(i)] + QStringLiteral(": ") + key;
    out.sort();
    return out;
}

}  // namespace vantel::test
