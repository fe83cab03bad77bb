#pragma once

// A small provider container: providers and keyed families, automatic
// disposal when nothing watches, keep-alive, invalidation of one key or a
// whole family, and overrides at scope creation. UI thread only.

#include "core/state/async_value.h"
#include "core/state/notifier.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vantel::state {

class Scope;
class Ref;

// Turns a family key into text; keys must map one-to-one onto their text.
inline std::string keyText(const QString& k) { return k.toStdString(); }
inline std::string keyText(const QDateTime& k) { return std::to_string(k.toMSecsSinceEpoch()) + '@' + std::to_string(k.offsetFromUtc()); }
inline std::string keyText(const std::string& k) { return k; }
inline std::string keyText(const char* k) { return k; }
template <typename K>
    requires std::is_arithmetic_v<K>
std::string keyText(K k) { return std::to_string(k); }
template <typename K>
    requires requires(const K& k) { k.cacheKey(); }
std::string keyText(const K& k) { return keyText(k.cacheKey()); }
template <typename A, typename B>
std::string keyText(const std::pair<A, B>& k)
{
    const std::string a = keyText(k.first);
    return std::to_string(a.size()) + ':' + a + keyText(k.second);
}

struct ProviderOptions {
    bool keepAlive = false;
    const char* name = "";
};

// One concrete provider: a definition (a family's member or a plain provider).
template <typename T>
struct ProviderHandle {
    const void* id = nullptr;
    std::string key;
    std::function<T(Ref&)> create;
    ProviderOptions options;
    std::any keyValue;  // the family key, for family-wide overrides
};

template <typename T>
class Provider {
public:
    explicit Provider(std::function<T(Ref&)> create, ProviderOptions o = {}) : m_create(std::move(create)), m_options(o) {}
    ProviderHandle<T> handle() const { return {this, {}, m_create, m_options, {}}; }
    operator ProviderHandle<T>() const { return handle(); }
    const void* id() const { return this; }

private:
    std::function<T(Ref&)> m_create;
    ProviderOptions m_options;
};

template <typename T, typename K>
class Family {
public:
    explicit Family(std::function<T(Ref&, const K&)> create, ProviderOptions o = {}) : m_create(std::move(create)), m_options(o) {}
    ProviderHandle<T> operator()(const K& key) const
    {
        auto create = m_create;
        return {this, keyText(key), [create, key](Ref& ref) { return create(ref, key); }, m_options, key};
    }
    const void* id() const { return this; }

private:
    std::function<T(Ref&, const K&)> m_create;
    ProviderOptions m_options;
};

template <typename T>
struct is_notifier_ptr : std::false_type {};
template <typename N>
struct is_notifier_ptr<std::shared_ptr<N>> : std::is_base_of<NotifierBase, N> {};

class ElementBase {
public:
    virtual ~ElementBase() = default;
    const void* id = nullptr;
    std::string key;
    ProviderOptions options;
    bool keptAlive = false;
    int watchers = 0;                      // subscriptions of pages
    std::set<ElementBase*> dependents;     // elements that watch this one
    std::set<ElementBase*> dependencies;   // elements this one watches
    std::vector<std::function<void()>> disposers;
    std::map<int, std::function<void()>> listeners;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // this build; replaced by a rebuild
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);  // the element itself, across rebuilds
    virtual void rebuild(Scope& scope) = 0;
    void runDisposers()
    {
        auto d = std::move(disposers);
        disposers.clear();
        for (auto& f : d)
            f();
    }
};

// Thrown by a Ref whose provider was disposed or rebuilt meanwhile.
class ProviderDisposed : public std::logic_error {
public:
    ProviderDisposed() : std::logic_error("the provider was disposed or rebuilt") {}
};

// What a provider's body sees: watch other providers, register clean-ups. A
// small handle that can be copied and kept: it stays safe to hold after the
// provider is gone. While the build it belongs to lives (until the provider is
// disposed or rebuilt) every call works; afterwards `isAlive()` is false and
// every other call throws ProviderDisposed.
//
// An asynchronous load may suspend. After a suspension these stay valid: the
// load's own captures and parameters (the family key and `ref` are owned by
// the coroutine that runs the load, not by the caller), and `ref` itself,
// subject to the rule above. What the load reached through references it did
// not own (a page, a local of the code that created the provider) may be gone.
class Ref {
public:
    Ref(Scope& scope, ElementBase& element);
    template <typename T>
    T watch(const ProviderHandle<T>& other);
    template <typename T>
    T read(const ProviderHandle<T>& other);
    template <typename T>
    T watch(const Provider<T>& other) { return watch(other.handle()); }
    template <typename T>
    T read(const Provider<T>& other) { return read(other.handle()); }
    void onDispose(std::function<void()> fn) { element().disposers.push_back(std::move(fn)); }
    void keepAlive() { element().keptAlive = true; }
    // Ends a keep-alive hold: the provider goes once nothing watches it.
    void releaseKeepAlive();
    void invalidateSelf();
    Scope& scope() const;
    bool isAlive() const;
    // A token that expires when this build of the provider is disposed or rebuilt.
    std::weak_ptr<bool> aliveToken() const { return m_alive; }
    const std::any& previous() const { return m_previous; }
    void setPrevious(std::any p) { m_previous = std::move(p); }

private:
    ElementBase& element() const;
    QPointer<Scope> m_scope;
    ElementBase* m_element;
    std::weak_ptr<bool> m_alive;
    std::any m_previous;
};

template <typename T>
class Element : public ElementBase {
public:
    std::function<T(Ref&)> create;
    std::optional<T> value;
    int notifierListener = 0;

    ~Element() override
    {
        detachNotifier();
        if constexpr (is_notifier_ptr<T>::value) {
            if (value && *value)
                (*value)->dispose();
        }
    }
    void rebuild(Scope& scope) override;
    void build(Scope& scope, std::any previous = {});
    void detachNotifier()
    {
        if constexpr (is_notifier_ptr<T>::value) {
            if (value && *value && notifierListener)
                (*value)->removeListener(notifierListener);
        }
        notifierListener = 0;
    }
};

struct Override {
    const void* id = nullptr;
    bool wholeFamily = false;
    std::string key;
    std::any create;  // std::function<T(Ref&)>, or for a whole family std::function<T(Ref&, const std::any&)>

    template <typename T>
    static Override value(const ProviderHandle<T>& h, T v)
    {
        return {h.id, false, h.key, std::function<T(Ref&)>([v](Ref&) { return v; })};
    }
    template <typename T>
    static Override with(const ProviderHandle<T>& h, std::function<T(Ref&)> f)
    {
        return {h.id, false, h.key, std::move(f)};
    }
    template <typename T, typename K>
    static Override family(const Family<T, K>& f, std::function<T(Ref&, const K&)> create)
    {
        return {f.id(), true, {}, std::function<T(Ref&, const std::any&)>([create](Ref& r, const std::any& k) {
                    return create(r, std::any_cast<const K&>(k));
                })};
    }
};

class Subscription;

class Scope : public QObject {
    Q_OBJECT
public:
    explicit Scope(std::vector<Override> overrides = {}, QObject* parent = nullptr);
    ~Scope() override;

    template <typename T>
    T read(const ProviderHandle<T>& h) { return *element(h).value; }
    template <typename T>
    T read(const Provider<T>& p) { return read(p.handle()); }
    template <typename T>
    T watch(const Provider<T>& p, QObject* owner, std::function<void()> onChange = {}) { return watch(p.handle(), owner, std::move(onChange)); }
    template <typename T>
    void invalidate(const Provider<T>& p) { invalidateKey(p.id(), {}); }

    // Keeps the provider alive while `owner` lives; `onChange` runs after each
    // change of the value (or of the state holder it holds).
    template <typename T>
    T watch(const ProviderHandle<T>& h, QObject* owner, std::function<void()> onChange = {});
    // The same, giving the subscription (a child of `owner`; deleting it ends
    // the watch). Pages use state::Watch, which is built on this.
    template <typename T>
    QObject* subscribe(const ProviderHandle<T>& h, QObject* owner, std::function<void()> onChange = {});

    template <typename T>
    void invalidate(const ProviderHandle<T>& h) { invalidateKey(h.id, h.key); }
    void invalidateKey(const void* id, const std::string& key);
    void invalidateFamily(const void* familyId);
    template <typename T, typename K>
    void invalidate(const Family<T, K>& f) { invalidateFamily(f.id()); }

    bool exists(const void* id, const std::string& key = {}) const { return m_elements.count({id, key}) != 0; }
    int size() const { return int(m_elements.size()); }

    // Internal, used by Ref and Element.
    template <typename T>
    Element<T>& element(const ProviderHandle<T>& h);
    void scheduleDisposeCheck(ElementBase* e);
    void notifyChanged(ElementBase* e);
    void unsubscribe(ElementBase* e, int id);

private:
    void disposeElement(ElementBase* e);
    const Override* findOverride(const void* id, const std::string& key) const;

    std::map<std::pair<const void*, std::string>, std::unique_ptr<ElementBase>> m_elements;
    std::vector<Override> m_overrides;
    std::set<ElementBase*> m_pendingChecks;
    bool m_checkScheduled = false;
    bool m_disposing = false;
    int m_nextListener = 0;
};

// Removes the page's subscription when its owner goes away.
class Subscription : public QObject {
    Q_OBJECT
public:
    Subscription(Scope* scope, ElementBase* e, int id, QObject* owner)
        : QObject(owner), m_scope(scope), m_element(e), m_id(id), m_alive(e->lifetime) {}
    ~Subscription() override
    {
        if (m_scope && !m_alive.expired())
            m_scope->unsubscribe(m_element, m_id);
    }

private:
    QPointer<Scope> m_scope;
    ElementBase* m_element;
    int m_id;
    std::weak_ptr<bool> m_alive;
};

// ---- implementation ----

template <typename T>
Element<T>& Scope::element(const ProviderHandle<T>& h)
{
    Q_ASSERT(!m_disposing);
    auto k = std::make_pair(h.id, h.key);
    auto it = m_elements.find(k);
    if (it != m_elements.end())
        return static_cast<Element<T>&>(*it->second);
    auto e = std::make_unique<Element<T>>();
    e->id = h.id;
    e->key = h.key;
    e->options = h.options;
    e->keptAlive = h.options.keepAlive;
    e->create = h.create;
    if (const Override* o = findOverride(h.id, h.key)) {
        if (auto* f = std::any_cast<std::function<T(Ref&)>>(&o->create); f && *f)
            e->create = *f;
        if (auto* f = std::any_cast<std::function<T(Ref&, const std::any&)>>(&o->create); f && *f) {
            auto fn = *f;
            auto key = h.keyValue;
            e->create = [fn, key](Ref& r) { return fn(r, key); };
        }
    }
    auto& ref = *e;
    m_elements.emplace(k, std::move(e));
    ref.build(*this);
    scheduleDisposeCheck(&ref);
    return ref;
}

template <typename T>
QObject* Scope::subscribe(const ProviderHandle<T>& h, QObject* owner, std::function<void()> onChange)
{
    auto& e = element(h);
    const int id = ++m_nextListener;
    e.listeners.emplace(id, onChange ? std::move(onChange) : [] {});
    ++e.watchers;
    return new Subscription(this, &e, id, owner);
}

template <typename T>
T Scope::watch(const ProviderHandle<T>& h, QObject* owner, std::function<void()> onChange)
{
    subscribe(h, owner, std::move(onChange));
    return *element(h).value;
}

template <typename T>
void Element<T>::build(Scope& scope, std::any previous)
{
    Ref ref(scope, *this);
    ref.setPrevious(std::move(previous));
    value = create(ref);
    if constexpr (is_notifier_ptr<T>::value) {
        if (*value) {
            ElementBase* self = this;
            Scope* sc = &scope;
            notifierListener = (*value)->addListener([sc, self] { sc->notifyChanged(self); });
        }
    }
}

template <typename T>
void Element<T>::rebuild(Scope& scope)
{
    detachNotifier();
    runDisposers();
    for (auto* d : dependencies)
        d->dependents.erase(this);
    auto oldDeps = dependencies;
    dependencies.clear();
    *alive = false;
    alive = std::make_shared<bool>(true);
    std::any previous;
    if (value)
        previous = *value;
    if constexpr (is_notifier_ptr<T>::value) {
        if (value && *value)
            (*value)->dispose();
    }
    build(scope, std::move(previous));
    for (auto* d : oldDeps)
        scope.scheduleDisposeCheck(d);
}

template <typename T>
T Ref::watch(const ProviderHandle<T>& other)
{
    ElementBase& self = element();
    auto& e = scope().element(other);
    e.dependents.insert(&self);
    self.dependencies.insert(&e);
    return *e.value;
}

template <typename T>
T Ref::read(const ProviderHandle<T>& other)
{
    element();  // throws when this build is gone
    return scope().read(other);
}

// Keeps the provider that calls it (in its body) alive for at least `duration`
// after it was built, even when nothing watches it; afterwards it goes as
// soon as nothing watches it. A provider disposed earlier (say, invalidated)
// leaves no timer behind.
void cacheFor(Ref& ref, std::chrono::milliseconds duration);

// ---- asynchronous providers ----

// Formats a failure for AsyncValue::error; the network layer installs the
// failure texts of the service calls.
QString describeFailure(std::exception_ptr e);
void setFailureDescriber(std::function<QString(std::exception_ptr)> fn);

template <typename T>
class AsyncHolder : public StateNotifier<AsyncValue<T>> {
public:
    using StateNotifier<AsyncValue<T>>::StateNotifier;
};

template <typename T>
using AsyncHolderPtr = std::shared_ptr<AsyncHolder<T>>;

namespace detail {
// Runs one load. The coroutine owns the load (with its captures), the key the
// load was bound to, and the Ref, so all of them outlive every suspension of
// the load.
template <typename T>
QCoro::Task<> runLoad(std::function<QCoro::Task<T>(Ref&)> load, Ref ref, std::weak_ptr<AsyncHolder<T>> weak,
                      std::optional<T> previous)
{
    const std::weak_ptr<bool> alive = ref.aliveToken();
    try {
        T v = co_await load(ref);
        auto h = weak.lock();
        if (h && !alive.expired())
            h->setState(AsyncValue<T>::withData(std::move(v)));
    } catch (...) {
        auto e = std::current_exception();
        auto h = weak.lock();
        if (h && !alive.expired())
            h->setState(AsyncValue<T>::withError(describeFailure(e), e, std::move(previous)));
    }
}

template <typename T>
AsyncHolderPtr<T> startAsync(Ref& ref, std::function<QCoro::Task<T>(Ref&)> load)
{
    std::optional<T> previousData;
    if (const auto* prev = std::any_cast<AsyncHolderPtr<T>>(&ref.previous()); prev && *prev)
        previousData = (*prev)->state().data;
    auto holder = std::make_shared<AsyncHolder<T>>(AsyncValue<T>::loading(previousData));
    Ref owned = ref;
    owned.setPrevious({});
    runLoad<T>(std::move(load), std::move(owned), holder, std::move(previousData));
    return holder;
}
}  // namespace detail

// A provider whose value is loaded by a coroutine.
template <typename T>
Provider<AsyncHolderPtr<T>> asyncProvider(std::function<QCoro::Task<T>(Ref&)> load, ProviderOptions o = {})
{
    return Provider<AsyncHolderPtr<T>>([load](Ref& ref) { return detail::startAsync<T>(ref, load); }, o);
}

template <typename T, typename K>
Family<AsyncHolderPtr<T>, K> asyncFamily(std::function<QCoro::Task<T>(Ref&, const K&)> load, ProviderOptions o = {})
{
    return Family<AsyncHolderPtr<T>, K>(
        [load](Ref& ref, const K& key) {
            // The key is a copy held by the wrapper, which the running load owns.
            return detail::startAsync<T>(ref, [load, key](Ref& r) { return load(r, key); });
        },
        o);
}

}  // namespace vantel::state
