#pragma once

// Where this build gets its updates from, fixed when the program is built:
// the update channel ("direct" checks the package index, "store" never does),
// the package index's https base address, the package's name and the
// running version. Every value is trimmed before use.

#include <QString>
#include <QUrl>

#include <optional>

namespace vantel {

enum class DesktopUpdateChannel { direct, store, unknown };

struct UpdateBuildSettings {
    QString channel;
    QString indexBaseUrl;        // https only
    QString packageName;
    QString appVersion;
    QString downloadPageUrl;     // https only
    QString testIndexBaseUrl;    // the index's test instance, when one is used
    QString testIndexSimpleUrl;  // its simple index, handed to pip as --index-url

    static UpdateBuildSettings fromBuild();
};

class UpdateChannelConfig {
public:
    static const UpdateBuildSettings& settings();
    // Tests: other settings for the rest of the process (nothing: the build's).
    static void setSettingsForTests(std::optional<UpdateBuildSettings> settings);

    static DesktopUpdateChannel channel();
    static bool isDirect() { return channel() == DesktopUpdateChannel::direct; }
    static bool isDirectDesktop() { return isDirect(); }
    // <base>/pypi/<package>/json, or nothing unless the base is an https
    // address with a host and the package name is a valid distribution name.
    static std::optional<QUrl> pypiJsonUri();
    static bool canCheckForUpdates();

    static QString packageName() { return settings().packageName.trimmed(); }
    static QString appVersion() { return settings().appVersion.trimmed(); }
    static QString downloadPageUrl() { return settings().downloadPageUrl.trimmed(); }
    // Whether the index is the test instance (pip then gets its simple index).
    static bool usesTestIndex();
    static QString testIndexSimpleUrl() { return settings().testIndexSimpleUrl.trimmed(); }
};

// A distribution name as pip accepts it: letters and digits, with ".", "_"
// or "-" inside.
bool isValidPackageName(const QString& name);

}  // namespace vantel
