#pragma once

// The one way pages watch a provider. A member of the page:
//
//   state::Watch<MasterPaginationPtr<Book>> m_books;
//   m_books.watch(scope(), booksProvider(key), this, [this] { render(); });
//   m_books->state().posts()           // always the current holder
//   m_books.rekey(booksProvider(key.withSearch(text)));   // a new search
//   m_books.invalidate();              // after a save or delete
//
// After an invalidation (or a change of what the provider watches) the scope
// builds a new value, a new state holder for holder providers; the handle
// follows it, so a page never keeps a disposed holder. Watching stops when the
// handle or its owner goes, whichever is first.

#include "core/state/scope.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace vantel::state {

template <typename T>
class Watch {
public:
    Watch() = default;
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { stop(); }

    // Starts watching `handle` for `owner`; `onChange` runs after every change
    // of the value (or of the state holder it holds). Watching something else
    // first stops the earlier watch.
    void watch(Scope& scope, ProviderHandle<T> handle, QObject* owner, std::function<void()> onChange = {})
    {
        stop();
        m_scope = &scope;
        m_owner = owner;
        m_onChange = std::move(onChange);
        subscribe(std::move(handle));
    }
    template <typename P>
        requires std::is_convertible_v<const P&, ProviderHandle<T>>
    void watch(Scope& scope, const P& provider, QObject* owner, std::function<void()> onChange = {})
    {
        watch(scope, ProviderHandle<T>(provider), owner, std::move(onChange));
    }

    // Watches another member of the same family (a new search text, another
    // id), keeping the scope, owner and callback; the callback runs once.
    void rekey(ProviderHandle<T> handle)
    {
        if (!m_scope)
            throw std::logic_error("Watch::rekey before watch");
        if (m_handle && m_handle->id == handle.id && m_handle->key == handle.key)
            return;
        unsubscribe();
        subscribe(std::move(handle));
        changed();
    }

    // Rebuilds the watched provider (after a save or a delete); the handle
    // then holds the new value and the callback runs.
    void invalidate()
    {
        if (m_scope && m_handle)
            m_scope->invalidate(*m_handle);
    }

    bool isWatching() const { return m_value.has_value() && m_scope; }
    const T& get() const
    {
        if (!m_value)
            throw std::logic_error("Watch read before watch");
        return *m_value;
    }
    const T& operator*() const { return get(); }
    // For holder values (shared pointers): `watch->state()`.
    const T& operator->() const { return get(); }
    const ProviderHandle<T>& handle() const { return *m_handle; }

    void stop()
    {
        unsubscribe();
        m_value.reset();
        m_handle.reset();
    }

private:
    void subscribe(ProviderHandle<T> handle)
    {
        m_handle = std::move(handle);
        m_subscription = m_scope->subscribe(*m_handle, m_owner, [this] { changed(); });
        m_value = m_scope->read(*m_handle);
    }
    void unsubscribe()
    {
        if (m_subscription)
            delete m_subscription.data();
        m_subscription = nullptr;
    }
    void changed()
    {
        if (!m_scope || !m_handle)
            return;
        m_value = m_scope->read(*m_handle);
        if (m_onChange)
            m_onChange();
    }

    QPointer<Scope> m_scope;
    QObject* m_owner = nullptr;
    std::function<void()> m_onChange;
    std::optional<ProviderHandle<T>> m_handle;
    QPointer<QObject> m_subscription;
    std::optional<T> m_value;
};

}  // namespace vantel::state
