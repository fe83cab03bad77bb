#pragma once

// Finds the translation keys the sources use — looked up with tx("key") or
// txLabel("key"), or marked in tables with TX("key") — and checks them
// against the module translation files (<root>/<module>/{en,hi,mr}.json).

#include <QStringList>

namespace vantel::test {

QStringList usedTranslationKeys(const QString& sourceRoot);
// "<language>: <key>" for every used key a language lacks, and for every key
// one language has and another lacks. Empty when all agree.
QStringList missingTranslations(const QString& sourceRoot, const QString& localizationRoot);

}  // namespace vantel::test
