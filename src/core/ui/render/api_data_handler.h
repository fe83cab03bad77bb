#pragma once

// The uniform ways of showing a value that loads, fails or arrives, and a
// paged list in its states. Each operation builds the kit's view for it:
// AsyncView for a single value, PagedList for a paged family. Pages may also
// build those views directly; these are the names module code calls.
//
//   layout->addWidget(ApiDataHandler::handleApiData<Profile>(scope(), profileProvider(id),
//       [](const Profile& p) { return new ProfileCard(p); }));

#include "core/layout/screen.h"
#include "core/ui/render/async_view.h"
#include "core/ui/render/paged_list.h"
#include "core/ui/widgets/dropdowns.h"

namespace vantel::ui {

struct HandleApiDataOptions {
    // Shown instead of the ErrorPage when given.
    std::function<QWidget*(const QString& error)> errorWidget;
    // Shown instead of the standard LoadingIndicator when given.
    std::function<QWidget*()> loadingWidget;
    // On an asked-for refresh the previous data or failure stays on screen.
    bool skipLoadingOnRefresh = true;
};

struct ApiDataHandler {
    // A single value: loader, ErrorPage with `onRetry` (default: rebuild the
    // provider), the data builder's widget.
    template <typename T>
    static AsyncView<T>* handleApiData(state::Scope& scope, typename AsyncView<T>::Handle handle,
                                       std::function<QWidget*(const T&)> data, std::function<QCoro::Task<>()> onRetry = {},
                                       HandleApiDataOptions options = {})
    {
        AsyncViewOptions o;
        o.loadingWidget = std::move(options.loadingWidget);
        o.errorWidget = std::move(options.errorWidget);
        o.skipLoadingOnRefresh = options.skipLoadingOnRefresh;
        o.onRetry = std::move(onRetry);
        return new AsyncView<T>(scope, std::move(handle), std::move(data), std::move(o));
    }

    // The value behind a dropdown: a failure shows an EmptyDropdown titled
    // and saying "Error", whose tap runs `onRetry` (default: rebuild).
    template <typename T>
    static AsyncView<T>* handleDropDownApiData(state::Scope& scope, typename AsyncView<T>::Handle handle,
                                               std::function<QWidget*(const T&)> data, std::function<void()> onRetry = {})
    {
        auto view = std::make_shared<QPointer<AsyncView<T>>>();
        AsyncViewOptions o;
        o.errorWidget = [view, onRetry](const QString&) {
            return EmptyDropdown(QStringLiteral("Error"), QStringLiteral("Error"), [view, onRetry] {
                if (onRetry)
                    onRetry();
                else if (*view)
                    (*view)->invalidate();
            });
        };
        auto* w = new AsyncView<T>(scope, std::move(handle), std::move(data), std::move(o));
        *view = w;
        return w;
    }

    // A paged list: rows skeleton (or `loadingWidget`) until the first page,
    // the ErrorPage that refreshes from page 1, "no_data_found", the rows,
    // the loading or retry footer, the next page near the end.
    template <typename T>
    static PagedList<T>* handlePaginatedApiData(state::Scope& scope, typename PagedList<T>::KeyFor keyFor,
                                                std::vector<Column<T>> columns, std::function<QWidget*()> loadingWidget = {},
                                                PagedListOptions options = {})
    {
        options.loadingWidget = std::move(loadingWidget);
        return new PagedList<T>(scope, std::move(keyFor), std::move(columns), std::move(options));
    }

    // As handlePaginatedApiData with the default skeleton, each row padded
    // `scrollPadding` on the right.
    template <typename T>
    static PagedList<T>* handlePaginatedWithApiData(state::Scope& scope, typename PagedList<T>::KeyFor keyFor,
                                                    std::vector<Column<T>> columns, int scrollPadding = 0,
                                                    PagedListOptions options = {})
    {
        options.loadingWidget = {};
        options.scrollPadding = scrollPadding;
        return new PagedList<T>(scope, std::move(keyFor), std::move(columns), std::move(options));
    }

    // A paged grid of cards in `crossAccessCount` columns: the grid skeleton
    // (three rows of cards, or 6 for one column), cells padded `right`
    // (design units) on the right.
    template <typename T>
    static PagedList<T>* handleCustomGridPaginatedApiData(state::Scope& scope, typename PagedList<T>::KeyFor keyFor,
                                                          std::vector<Column<T>> columns, int crossAccessCount = 3,
                                                          double right = 36, PagedListOptions options = {})
    {
        options.grid = true;
        options.crossAccessCount = crossAccessCount;
        options.scrollPadding = int(ScreenAdapter::w(right));
        return new PagedList<T>(scope, std::move(keyFor), std::move(columns), std::move(options));
    }
};

}  // namespace vantel::ui
