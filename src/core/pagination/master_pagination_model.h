#pragma once

#include "core/net/page_size.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vantel {

// The rows of one paged-list state: the first `size()` rows of a store that
// successive states of the same list share. Appending a page adds to the store
// in place when this is its longest view, so a page costs the same at row 20
// as at row 9,980; older views keep their own length and never see the new
// rows. The store is a deque: appending never moves a row, so a reference to a
// row stays valid as long as some view holds the store. UI thread only.
template <typename T>
class PagedRows {
    using Store = std::deque<T>;

public:
    using value_type = T;
    using size_type = std::size_t;
    using const_reference = const T&;
    using const_iterator = typename Store::const_iterator;
    using iterator = const_iterator;

    PagedRows() = default;
    explicit PagedRows(std::vector<T> rows) { *this = PagedRows().appended(std::move(rows)); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](size_t i) const { return (*m_store)[i]; }
    const T& at(size_t i) const
    {
        if (i >= m_size)
            throw std::out_of_range("PagedRows::at");
        return (*m_store)[i];
    }
    const T& front() const { return at(0); }
    const T& back() const { return at(m_size - 1); }
    const_iterator begin() const { return store().begin(); }
    const_iterator end() const { return store().begin() + typename Store::difference_type(m_size); }

    std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

    // This view with `rows` after it. The store is shared when no other view
    // has added to it past this one; otherwise this view's rows are copied first.
    PagedRows appended(std::vector<T> rows) const
    {
        if (rows.empty())
            return *this;
        PagedRows out;
        if (m_store && m_store->size() == m_size)
            out.m_store = m_store;
        else
            out.m_store = std::make_shared<Store>(begin(), end());
        out.m_store->insert(out.m_store->end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        out.m_size = m_size + rows.size();
        return out;
    }

    // The same rows (of the same store, or equal one by one).
    friend bool operator==(const PagedRows& a, const PagedRows& b)
    {
        return a.m_size == b.m_size && (a.m_store == b.m_store || std::equal(a.begin(), a.end(), b.begin()));
    }
    friend bool operator==(const PagedRows& a, const std::vector<T>& b)
    {
        return a.m_size == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    const Store& store() const
    {
        static const Store none;
        return m_store ? *m_store : none;
    }
    std::shared_ptr<Store> m_store;
    size_t m_size = 0;
};

// The state of one paged list. Immutable: changes make a new value. The rows
// are shared between successive states, so neither a state change nor an
// appended page copies the rows before it.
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
        : MasterPaginationModel(PagedRows<T>(std::move(posts)), page, std::move(errorMessage), initialLoaded,
                                isPaginationLoading)
    {
    }
    MasterPaginationModel(PagedRows<T> posts, int page, QString errorMessage, bool initialLoaded,
                          bool isPaginationLoading)
        : m_posts(std::move(posts)),
          m_page(page),
          m_errorMessage(std::move(errorMessage)),
          m_initialLoaded(initialLoaded),
          m_isPaginationLoading(isPaginationLoading)
    {
    }

    // The rows loaded so far, in page order.
    const PagedRows<T>& posts() const { return m_posts; }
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
    bool refershError() const { return !m_errorMessage.isEmpty() && m_posts.size() <= size_t(masterPageSize); }

    MasterPaginationModel copyWith(Changes c) const
    {
        MasterPaginationModel out = *this;
        if (c.posts)
            out.m_posts = PagedRows<T>(std::move(*c.posts));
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
            && a.m_isPaginationLoading == b.m_isPaginationLoading && a.m_posts == b.m_posts;
    }

private:
    PagedRows<T> m_posts;
    int m_page = 1;
    QString m_errorMessage;
    bool m_initialLoaded = false;
    bool m_isPaginationLoading = false;
};

}  // namespace vantel
