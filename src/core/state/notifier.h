#pragma once

#include <functional>
#include <map>
#include <memory>

namespace vantel::state {

// Base of state holders whose changes reach the pages that watch them.
class NotifierBase {
public:
    virtual ~NotifierBase() = default;
    int addListener(std::function<void()> fn)
    {
        const int id = ++m_nextId;
        m_listeners.emplace(id, std::move(fn));
        return id;
    }
    void removeListener(int id) { m_listeners.erase(id); }
    bool disposed() const { return m_disposed; }
    virtual void dispose() { m_disposed = true; m_listeners.clear(); }

    // Lets coroutines check after co_await that the holder still exists.
    std::weak_ptr<bool> aliveToken() const { return m_alive; }

protected:
    void notifyListeners()
    {
        if (m_disposed)
            return;
        auto copy = m_listeners;  // a listener may unsubscribe while told
        for (auto& [id, fn] : copy)
            if (m_listeners.count(id))
                fn();
    }

private:
    std::map<int, std::function<void()>> m_listeners;
    int m_nextId = 0;
    bool m_disposed = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A holder of one immutable state value.
template <typename S>
class StateNotifier : public NotifierBase {
public:
    explicit StateNotifier(S initial = S{}) : m_state(std::move(initial)) {}
    const S& state() const { return m_state; }
    void setState(S s)
    {
        if (disposed())
            return;
        m_state = std::move(s);
        notifyListeners();
    }

private:
    S m_state;
};

}  // namespace vantel::state
