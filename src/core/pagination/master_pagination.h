#pragma once

// One paged list: loads the first page at once, appends later pages on demand,
// ends at a short page, drops answers a refresh made stale and keeps the failure
// text of the page that failed so that the screen can offer a retry.
//
// Lists live in auto-disposed provider families, usually keyed by MasterRequired:
//
//   const state::Family<MasterPaginationPtr<Book>, MasterRequired> booksProvider(
//       [](state::Ref& ref, const MasterRequired& key) {
//           auto service = ref.watch(libraryServiceProvider);
//           return std::make_shared<MasterPagination<Book>>(
//               [service, key](int page) { return service->books(key.id, page, key.search); });
//       });
//
// Disposing the provider disposes the holder; answers arriving after that are
// dropped. UI thread only.

#include "core/async/latch.h"
#include "core/pagination/master_pagination_model.h"
#include "core/state/scope.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace vantel {

namespace pagination {
// Faults of the program itself (a logic error, an empty fetch function, memory
// exhaustion) are not shown as a list failure; they reach whoever runs the load.
bool isProgramFault(std::exception_ptr e);
}  // namespace pagination

template <typename T>
class MasterPagination : public state::StateNotifier<MasterPaginationModel<T>> {
public:
    // Fetches one page (from 1) of at most masterPageSize rows.
    using Fetch = std::function<QCoro::Task<std::vector<T>>(int page)>;

    explicit MasterPagination(Fetch fetch) : m_fetch(std::move(fetch)) { detach(getPosts(), "paged list: first page"); }

    // Loads the page named by the state's `page`; does nothing while a load is
    // outstanding or after the last page.
    QCoro::Task<> getPosts();

    bool canLoadMore() const { return m_hasMore && !m_busy && this->state().errorMessage().isEmpty(); }
    // A later page failed while rows are shown.
    bool hasPaginationError() const
    {
        return !this->state().errorMessage().isEmpty() && !this->state().posts().empty();
    }

    // The scroll sentinel and prefetch: starts the next page when one can load.
    void maybeLoadNextPage()
    {
        if (canLoadMore())
            detach(getPosts(), "paged list: next page");
    }

    // Fetches the failed page again; does nothing while loading or without a failure.
    QCoro::Task<> retry();

    // Starts over from page 1; every outstanding load becomes stale.
    QCoro::Task<> onRefresh();

private:
    Fetch m_fetch;
    bool m_busy = false;
    bool m_hasMore = true;
    int m_generation = 0;  // raised by every load and refresh; older answers are stale
};

template <typename T>
using MasterPaginationPtr = std::shared_ptr<MasterPagination<T>>;

template <typename T>
QCoro::Task<> MasterPagination<T>::getPosts()
{
    if (this->disposed() || m_busy || !m_hasMore)
        co_return;
    m_busy = true;
    const int generation = ++m_generation;
    const int page = this->state().page();
    if (page != 1)
        this->setState(this->state().copyWith({.errorMessage = QString(), .isPaginationLoading = true}));

    const std::weak_ptr<bool> alive = this->aliveToken();
    // A copy of the function: its captures must outlive this holder when the
    // provider is disposed while the call is outstanding.
    const Fetch fetch = m_fetch;
    std::vector<T> rows;
    std::exception_ptr failure;
    try {
        rows = co_await fetch(page);
    } catch (...) {
        failure = std::current_exception();
    }

    if (alive.expired()) {  // the holder itself is gone: touch nothing
        if (failure && pagination::isProgramFault(failure))
            std::rethrow_exception(failure);
        co_return;
    }
    const bool current = generation == m_generation;
    // Cleared before the state changes, so listeners see a consistent canLoadMore.
    if (current)
        m_busy = false;
    if (failure && pagination::isProgramFault(failure))
        std::rethrow_exception(failure);
    if (this->disposed() || !current)
        co_return;

    if (failure) {
        this->setState(this->state().copyWith({.errorMessage = state::describeFailure(failure),
                                               .initialLoaded = true,
                                               .isPaginationLoading = false}));
        co_return;
    }

    if (int(rows.size()) < masterPageSize)
        m_hasMore = false;
    const auto& old = this->state();
    if (rows.empty()) {
        this->setState(old.copyWith(
            {.page = page, .errorMessage = QString(), .initialLoaded = true, .isPaginationLoading = false}));
        co_return;
    }
    // Appended in place to the rows the states share: no copy of the rows before.
    this->setState(MasterPaginationModel<T>(old.posts().appended(std::move(rows)), old.page() + 1, QString(), true, false));
}

template <typename T>
QCoro::Task<> MasterPagination<T>::retry()
{
    if (m_busy || this->state().errorMessage().isEmpty())
        co_return;
    this->setState(this->state().copyWith({.errorMessage = QString()}));
    co_await getPosts();
}

template <typename T>
QCoro::Task<> MasterPagination<T>::onRefresh()
{
    m_hasMore = true;
    m_busy = false;
    ++m_generation;
    this->setState(MasterPaginationModel<T>());
    co_await getPosts();
}

}  // namespace vantel
