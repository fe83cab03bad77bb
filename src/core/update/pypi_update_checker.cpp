#include "core/update/pypi_update_checker.h"

#include "core/json/json.h"
#include "core/update/desktop_version.h"
#include "core/update/update_channel.h"
#include "core/update/update_log.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <QCoroNetworkReply>

#include <memory>



namespace vantel {

namespace bj = boost::json;

namespace {

constexpr qint64 kMaxDescriptionBytes = 32LL * 1024 * 1024;

QList<ReleaseFile> filesOf(const bj::value& list)
{
    QList<ReleaseFile> files;
    const auto* array = list.if_array();
    if (!array)
        return files;
    for (const auto& item : *array) {
        const auto* o = item.if_object();
        if (!o)
            continue;
        ReleaseFile f;
        if (const auto* name = o->if_contains("filename"); name && name->is_string())
            f.filename = json::toQString(name->get_string());
        if (const auto* digests = o->if_contains("digests"); digests && digests->is_object())
            if (const auto* sha = digests->get_object().if_contains("sha256"); sha && sha->is_string())
                f.sha256 = json::toQString(sha->get_string()).toLower();
        if (const auto* y = o->if_contains("yanked"); y && y->is_bool())
            f.yanked = y->get_bool();
        files.append(f);
    }
    return files;
}

// A non-empty list whose every entry is a withdrawn file.
bool allFilesYanked(const bj::value& list)
{
    const auto* array = list.if_array();
    if (!array || array->empty())
        return false;
    for (const auto& item : *array) {
        const auto* o = item.if_object();
        const auto* y = o ? o->if_contains("yanked") : nullptr;
        if (!y || !y->is_bool() || !y->get_bool())
            return false;
    }
    return true;
}

}  // namespace

std::optional<LatestRelease> resolveLatestStable(const bj::value& description)
{
    const auto* root = description.if_object();
    if (!root)
        return std::nullopt;
    if (const auto* releases = root->if_contains("releases"); releases && releases->is_object()) {
        std::optional<DesktopVersion> best;
        const bj::value* bestFiles = nullptr;
        for (const auto& [key, files] : releases->get_object()) {
            if (allFilesYanked(files))
                continue;
            const auto v = DesktopVersion::tryParse(json::toQString(key));
            if (!v || v->isPreRelease())
                continue;
            if (!best || *v > *best) {
                best = v;
                bestFiles = &files;
            }
        }
        if (best)
            return LatestRelease{best->raw(), filesOf(*bestFiles)};
    }
    if (const auto* info = root->if_contains("info"); info && info->is_object()) {
        if (const auto* version = info->get_object().if_contains("version"); version && version->is_string()) {
            const QString text = json::toQString(version->get_string());
            const auto v = DesktopVersion::tryParse(text);
            if (v && !v->isPreRelease()) {
                // The top-level "urls" lists the files of the version "info" names.
                const auto* urls = root->if_contains("urls");
                return LatestRelease{text, urls ? filesOf(*urls) : QList<ReleaseFile>()};
            }
        }
    }
    return std::nullopt;
}

PypiUpdateChecker::PypiUpdateChecker(IndexFetcher fetcher) : m_fetch(fetcher ? std::move(fetcher) : networkFetcher()) {}

QCoro::Task<std::optional<PypiCheckResult>> PypiUpdateChecker::check() const
{
    const auto uri = UpdateChannelConfig::pypiJsonUri();
    if (!UpdateChannelConfig::canCheckForUpdates() || !uri)
        co_return std::nullopt;
    auto fetch = m_fetch;  // the checker may go while the request runs
    const QString current = UpdateChannelConfig::appVersion();
    try {
        const IndexAnswer answer = co_await fetch(*uri);
        if (!answer.ok) {
            qCInfo(lcUpdate).noquote() << "PyPI update check failed:" << answer.failureKind << answer.failureMessage;
            co_return std::nullopt;
        }
        bj::value description;
        if (!json::tryParse(json::view(answer.body), description) || !description.is_object())
            co_return std::nullopt;
        const auto latest = resolveLatestStable(description);
        if (!latest) {
            qCInfo(lcUpdate) << "PyPI update check: no stable version found in metadata.";
            co_return std::nullopt;
        }
        const bool newer = DesktopVersion::isNewer(latest->version, current);
        qCInfo(lcUpdate).noquote() << "PyPI update check: current=" + current + " latest=" + latest->version
                + " newer=" + (newer ? QStringLiteral("true") : QStringLiteral("false"));
        co_return PypiCheckResult{latest->version, newer, latest->files};
    } catch (const std::exception& e) {
        qCWarning(lcUpdate) << "PyPI update check unexpected error:" << e.what();
    }
    co_return std::nullopt;
}

IndexFetcher PypiUpdateChecker::networkFetcher()
{
    return [](QUrl url) -> QCoro::Task<IndexAnswer> {
        // A client of its own for this one request, closed when it ends.
        auto manager = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "application/json");
        request.setTransferTimeout(15000);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QPointer<QNetworkReply> reply = manager->get(request);
        bool tooLarge = false;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [&tooLarge, r = reply.data()](qint64 received, qint64 total) {
            if (received > kMaxDescriptionBytes || total > kMaxDescriptionBytes) {
                tooLarge = true;
                r->abort();
            }
        });
        co_await qCoro(reply.data()).waitForFinished();
        IndexAnswer answer;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (tooLarge) {
            answer.failureKind = QStringLiteral("too large");
            answer.failureMessage = QStringLiteral("the description exceeds 32 MiB");
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            answer.failureKind = QStringLiteral("timeout");
            answer.failureMessage = reply->errorString();
        } else if (reply->error() != QNetworkReply::NoError && status == 0) {
            answer.failureKind = QStringLiteral("network");
            answer.failureMessage = reply->errorString();
        } else if (status < 200 || status > 299) {
            answer.failureKind = QStringLiteral("status");
            answer.failureMessage = QStringLiteral("HTTP %1").arg(status);
        } else if (reply->url().scheme() != u"https") {
            answer.failureKind = QStringLiteral("insecure");
            answer.failureMessage = QStringLiteral("the answer did not come over https");
        } else {
            answer.ok = true;
            answer.body = reply->readAll();
        }
        reply->deleteLater();
        co_return answer;
    };
}

}  // namespace vantel
