#pragma once

// Finds the newest stable release of the package in the package index's JSON
// description ("<base>/pypi/<name>/json") and compares it with the running
// version. The index is reached through a fetcher: the network one in the
// program, a stand-in in tests.

#include <boost/json/value.hpp>

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace vantel {

// One file of a release as the index lists it.
struct ReleaseFile {
    QString filename;
    QString sha256;  // lower-case hex; empty when the index gave none
    bool yanked = false;
    friend bool operator==(const ReleaseFile&, const ReleaseFile&) = default;
};

struct PypiCheckResult {
    QString latest;  // the latest stable version's text as the index wrote it
    bool newer = false;
    QList<ReleaseFile> files;  // the latest version's files, for checking a download
};

// The latest stable release of a JSON description: the greatest release
// that parses, is not a pre-release and has not had all of its files
// withdrawn; else "info"."version" when it is a stable version.
struct LatestRelease {
    QString version;
    QList<ReleaseFile> files;
};
std::optional<LatestRelease> resolveLatestStable(const boost::json::value& description);

// What a fetch gave: the body of a 2xx answer, or a failure.
struct IndexAnswer {
    bool ok = false;
    QByteArray body;
    QString failureKind;     // "timeout", "network", "status", "too large", ...
    QString failureMessage;
};
using IndexFetcher = std::function<QCoro::Task<IndexAnswer>(QUrl)>;

class PypiUpdateChecker {
public:
    explicit PypiUpdateChecker(IndexFetcher fetcher = {});
    // Nothing when checks are off, the request failed or the description
    // holds no stable version. Never throws.
    QCoro::Task<std::optional<PypiCheckResult>> check() const;

    // A one-off client per call: no token, "Accept: application/json",
    // 15 s without progress ends it, redirects never leave https, answers
    // over 32 MiB are refused.
    static IndexFetcher networkFetcher();

private:
    IndexFetcher m_fetch;
};

}  // namespace vantel
