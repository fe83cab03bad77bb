#pragma once

// A release version of the package index, read leniently: an optional
// leading "v", an optional epoch ("1!") that is dropped, the dotted numbers,
// and a rest that makes it a pre-release unless it is a post-release marker
// (".post1", "post", "POST2").

#include <QList>
#include <QString>

#include <optional>

namespace vantel {

class DesktopVersion {
public:
    static std::optional<DesktopVersion> tryParse(const QString& text);
    // False when either does not parse or the candidate is a pre-release.
    static bool isNewer(const QString& candidate, const QString& current);

    // Numbers position by position (a missing one counts as 0), then a
    // pre-release below the release of the same numbers.
    int compareTo(const DesktopVersion& other) const;

    const QList<qint64>& parts() const { return m_parts; }
    bool isPreRelease() const { return m_preRelease; }
    const QString& raw() const { return m_raw; }

    friend bool operator==(const DesktopVersion& a, const DesktopVersion& b) { return a.compareTo(b) == 0; }
    friend bool operator<(const DesktopVersion& a, const DesktopVersion& b) { return a.compareTo(b) < 0; }
    friend bool operator<=(const DesktopVersion& a, const DesktopVersion& b) { return a.compareTo(b) <= 0; }
    friend bool operator>(const DesktopVersion& a, const DesktopVersion& b) { return a.compareTo(b) > 0; }
    friend bool operator>=(const DesktopVersion& a, const DesktopVersion& b) { return a.compareTo(b) >= 0; }

private:
    QList<qint64> m_parts;
    bool m_preRelease = false;
    QString m_raw;
};

}  // namespace vantel
