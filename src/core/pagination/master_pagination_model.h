#pragma once

#include "core/net/page_size.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vantel {

// The state of one paged list. Immutable: changes make a new value. The rows
// are shared between successive states, so a state change does not copy them.
template <typename T>
class MasterPaginationModel {
public:
    struct Changes {
        std::optional<std::vector<T>> posts = std::nullopt;
        std::optional<int> page = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<bool> initialLoaded = std::nullopt;
        std::optional<bool> isPaginationLoading = std::nullopt;
    };

    // The state of a list before its first page: no rows, page 1.
    MasterPaginationModel() = default;
    MasterPaginationModel(std::vector<T> posts, int page, QString errorMessage, bool initialLoaded,
                          bool isPaginationLoading)
        : m_posts(std::make_shared<const std::vector<T>>(std::move(posts))),
          m_page(page),
          m_errorMessage(std::move(errorMessage)),
          m_initialLoaded(initialLoaded),
          m_isPaginationLoading(isPaginationLoading)
    {
    }

    // The rows loaded so far, in page order.
    const std::vector<T>& posts() const { return *m_posts; }
    // The next page to fetch, from 1.
    int page() const { return m_page; }
    // The failure text of the last load; empty when it did not fail.
    const QString& errorMessage() const { return m_errorMessage; }
    // False until the first load has ended, however it ended.
    bool initialLoaded() const { return m_initialLoaded; }
    // True while a page after the first is outstanding.
    bool isPaginationLoading() const { return m_isPaginationLoading; }

    // The whole list counts as failed: a failure with at most one page of rows
    // shown (a failing second page after exactly one full page included).
    bool refershError() const { return !m_errorMessage.isEmpty() && m_posts->size() <= size_t(masterPageSize); }

    MasterPaginationModel copyWith(Changes c) const
    {
        MasterPaginationModel out = *this;
        if (c.posts)
            out.m_posts = std::make_shared<const std::vector<T>>(std::move(*c.posts));
        if (c.page)
            out.m_page = *c.page;
        if (c.errorMessage)
            out.m_errorMessage = std::move(*c.errorMessage);
        if (c.initialLoaded)
            out.m_initialLoaded = *c.initialLoaded;
        if (c.isPaginationLoading)
            out.m_isPaginationLoading = *c.isPaginationLoading;
        return out;
    }

    friend bool operator==(const MasterPaginationModel& a, const MasterPaginationModel& b)
    {
        return a.m_page == b.m_page && a.m_errorMessage == b.m_errorMessage && a.m_initialLoaded == b.m_initialLoaded
            && a.m_isPaginationLoading == b.m_isPaginationLoading
            && (a.m_posts == b.m_posts || *a.m_posts == *b.m_posts);
    }

private:
    std::shared_ptr<const std::vector<T>> m_posts = std::make_shared<const std::vector<T>>();
    int m_page = 1;
    QString m_errorMessage;
    bool m_initialLoaded = false;
    bool m_isPaginationLoading = false;
};

}  // namespace vantel
