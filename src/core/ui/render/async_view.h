#pragma once

// Renders an asynchronous provider value: a loader while it loads, ErrorPage
// with retry when it failed, the data builder's widget when it arrived. On a
// refresh of the same key the previous data or failure stays on screen until
// the new result arrives (skipLoadingOnRefresh); a new key shows the loader.

#include "core/state/watch.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace vantel::ui {

class AsyncViewBase : public QWidget {
    Q_OBJECT
public:
    enum class Showing { none, loading, error, data };
    explicit AsyncViewBase(QWidget* parent = nullptr);
    Showing showing() const { return m_showing; }
    QWidget* current() const { return m_current; }

protected:
    void show(Showing what, QWidget* w);
    Showing m_showing = Showing::none;

private:
    QPointer<QWidget> m_current;
};

struct AsyncViewOptions {
    std::function<QWidget*()> loadingWidget;                // default: LoadingIndicator
    std::function<QWidget*(const QString& error)> errorWidget;  // default: ErrorPage
    bool skipLoadingOnRefresh = true;
    std::function<QCoro::Task<>()> onRetry;                 // default: rebuild the provider
};

template <typename T>
class AsyncView : public AsyncViewBase {
public:
    using Handle = state::ProviderHandle<state::AsyncHolderPtr<T>>;
    AsyncView(state::Scope& scope, Handle handle, std::function<QWidget*(const T&)> data, AsyncViewOptions options = {},
              QWidget* parent = nullptr)
        : AsyncViewBase(parent), m_data(std::move(data)), m_options(std::move(options))
    {
        m_watch.watch(scope, std::move(handle), this, [this] { render(); });
        render();
    }
    // Another key: shows the loader until its value arrives.
    void rekey(Handle handle)
    {
        m_newKey = true;
        m_watch.rekey(std::move(handle));
    }
    void invalidate() { m_watch.invalidate(); }
    const state::Watch<state::AsyncHolderPtr<T>>& watch() const { return m_watch; }

private:
    static QCoro::Task<> retryByInvalidating(QPointer<AsyncView> self)
    {
        if (self)
            self->m_watch.invalidate();
        co_return;
    }

    void render()
    {
        const state::AsyncValue<T>& v = (*m_watch)->state();
        const bool keep = m_options.skipLoadingOnRefresh && !m_newKey
                          && (m_showing == Showing::data || m_showing == Showing::error);
        if (v.isLoading()) {
            if (keep)
                return;  // the previous data or failure stays until the new result
            show(Showing::loading, m_options.loadingWidget ? m_options.loadingWidget() : LoadingIndicator());
            return;
        }
        m_newKey = false;
        if (v.hasError()) {
            if (m_options.errorWidget) {
                show(Showing::error, m_options.errorWidget(v.error));
                return;
            }
            QPointer<AsyncView> self(this);
            auto retry = m_options.onRetry ? m_options.onRetry
                                           : std::function<QCoro::Task<>()>([self] { return retryByInvalidating(self); });
            show(Showing::error, new ErrorPage(retry, v.exception ? v.exception : std::make_exception_ptr(std::runtime_error(v.error.toStdString()))));
            return;
        }
        show(Showing::data, m_data(*v.data));
    }

    state::Watch<state::AsyncHolderPtr<T>> m_watch;
    std::function<QWidget*(const T&)> m_data;
    AsyncViewOptions m_options;
    bool m_newKey = false;
};

}  // namespace vantel::ui
