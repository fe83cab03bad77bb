#include "core/state/scope.h"

#include <QPointer>
#include <QTimer>

namespace vantel::state {

namespace {
std::function<QString(std::exception_ptr)>& describer()
{
    static std::function<QString(std::exception_ptr)> fn;
    return fn;
}
}  // namespace

QString describeFailure(std::exception_ptr e)
{
    if (describer())
        return describer()(e);
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

void setFailureDescriber(std::function<QString(std::exception_ptr)> fn) { describer() = std::move(fn); }


Scope::Scope(std::vector<Override> overrides, QObject* parent) : QObject(parent), m_overrides(std::move(overrides)) {}

Scope::~Scope()
{
    m_disposing = true;
    // Dispose dependents before what they depend on.
    while (!m_elements.empty()) {
        ElementBase* victim = nullptr;
        for (auto& [k, e] : m_elements)
            if (e->dependents.empty()) {
                victim = e.get();
                break;
            }
        if (!victim)
            victim = m_elements.begin()->second.get();
        victim->dependents.clear();
        disposeElement(victim);
    }
}

const Override* Scope::findOverride(const void* id, const std::string& key) const
{
    for (const auto& o : m_overrides)
        if (o.id == id && (o.wholeFamily || o.key == key))
            return &o;
    return nullptr;
}

void Scope::scheduleDisposeCheck(ElementBase* e)
{
    if (m_disposing)
        return;
    m_pendingChecks.insert(e);
    if (m_checkScheduled)
        return;
    m_checkScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_checkScheduled = false;
        auto pending = std::move(m_pendingChecks);
        m_pendingChecks.clear();
        // Disposing one element can free others; walk until nothing changes.
        bool changed = true;
        while (changed) {
            changed = false;
            for (auto it = pending.begin(); it != pending.end();) {
                ElementBase* e = *it;
                bool present = false;
                for (auto& [k, v] : m_elements)
                    if (v.get() == e) {
                        present = true;
                        break;
                    }
                if (!present) {
                    it = pending.erase(it);
                    continue;
                }
                if (e->watchers == 0 && e->dependents.empty() && !e->keptAlive) {
                    for (auto* d : e->dependencies)
                        pending.insert(d);
                    pending.erase(it);
                    disposeElement(e);
                    changed = true;
                    break;
                }
                ++it;
            }
        }
    });
}

void Scope::disposeElement(ElementBase* e)
{
    auto key = std::make_pair(e->id, e->key);
    auto it = m_elements.find(key);
    if (it == m_elements.end())
        return;
    std::unique_ptr<ElementBase> owned = std::move(it->second);
    m_elements.erase(it);
    for (auto* d : e->dependencies)
        d->dependents.erase(e);
    for (auto* d : e->dependents)
        d->dependencies.erase(e);
    *e->alive = false;
    e->listeners.clear();
    e->runDisposers();
    m_pendingChecks.erase(e);
    for (auto* d : owned->dependencies)
        scheduleDisposeCheck(d);
    // The value's destructor may dispose a state holder; done last.
}

void Scope::notifyChanged(ElementBase* e)
{
    auto listeners = e->listeners;
    auto alive = std::weak_ptr<bool>(e->alive);
    for (auto& [id, fn] : listeners) {
        if (alive.expired())
            return;
        if (e->listeners.count(id))
            fn();
    }
    if (alive.expired())
        return;
    auto dependents = e->dependents;
    for (auto* d : dependents)
        invalidateKey(d->id, d->key);
}

void Scope::invalidateKey(const void* id, const std::string& key)
{
    auto it = m_elements.find({id, key});
    if (it == m_elements.end())
        return;
    ElementBase* e = it->second.get();
    if (e->watchers == 0 && e->dependents.empty() && !e->keptAlive) {
        disposeElement(e);
        return;
    }
    e->rebuild(*this);
    notifyChanged(e);
}

void Scope::invalidateFamily(const void* familyId)
{
    std::vector<std::string> keys;
    for (auto& [k, e] : m_elements)
        if (k.first == familyId)
            keys.push_back(k.second);
    for (const auto& key : keys)
        invalidateKey(familyId, key);
}

void Scope::unsubscribe(ElementBase* e, int id)
{
    if (m_disposing)
        return;
    if (e->listeners.erase(id)) {
        --e->watchers;
        scheduleDisposeCheck(e);
    }
}

Ref::Ref(Scope& scope, ElementBase& element) : m_scope(&scope), m_element(&element), m_alive(element.alive) {}

bool Ref::isAlive() const { return m_scope && !m_alive.expired(); }

ElementBase& Ref::element() const
{
    if (!isAlive())
        throw ProviderDisposed();
    return *m_element;
}

Scope& Ref::scope() const
{
    if (!m_scope)
        throw ProviderDisposed();
    return *m_scope;
}

void Ref::releaseKeepAlive()
{
    ElementBase& self = element();
    self.keptAlive = false;
    scope().scheduleDisposeCheck(&self);
}

void cacheFor(Ref& ref, std::chrono::milliseconds duration)
{
    ref.keepAlive();
    auto timer = std::make_shared<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, &ref.scope(), [ref]() mutable {
        if (ref.isAlive())
            ref.releaseKeepAlive();
    });
    timer->start(duration);
    ref.onDispose([timer] { timer->stop(); });
}

void Ref::invalidateSelf()
{
    ElementBase& self = element();
    QPointer<Scope> scope(m_scope);
    auto id = self.id;
    auto key = self.key;
    QTimer::singleShot(0, m_scope.data(), [scope, id, key] {
        if (scope)
            scope->invalidateKey(id, key);
    });
}

}  // namespace vantel::state
