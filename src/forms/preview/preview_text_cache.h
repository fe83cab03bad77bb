#pragma once

// The display texts of preview answers, worked out once per distinct text:
// a JSON list becomes its elements joined with ", ", anything else stays as
// stored; and whether a display text is a web address. Process-wide, UI
// thread only; emptied when the session is torn down.

#include <QRegularExpression>
#include <QString>

namespace vantel {

// The whole text is a web address: an optional "http://" or "https://",
// dot-ended labels, a final part of two or more letters, path parts and an
// optional query.
const QRegularExpression& previewUrlRegex();

class PreviewTextCache {
public:
    static QString displayValue(const QString& text);
    static bool isUrl(const QString& text);
    static void clear();
    // Tests: the number of entries of each map.
    static int displayEntries();
    static int linkEntries();
};

}  // namespace vantel
