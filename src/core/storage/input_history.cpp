#include "core/storage/input_history.h"

#include "core/log/log.h"

#include "core/hooks/debounce.h"
#include "core/json/json.h"
#include "core/storage/stored_values.h"

#include <QDebug>

namespace vantel {

namespace {
QString historyStore() { return QString::fromLatin1(AutofillHistoryService::storeName); }
}  // namespace

AutofillHistoryService::AutofillHistoryService(std::shared_ptr<RecordDatabase> database, QObject* parent)
    : QObject(parent), m_db(std::move(database))
{
}

AutofillHistoryService::~AutofillHistoryService() { dispose(); }

void AutofillHistoryService::hydrate(const QString& key)
{
    if (m_loaded.contains(key))
        return;
    QStringList list;
    if (const auto stored = m_db->get(historyStore(), key))
        list = inputHistoryFromJson(*stored);
    m_cache[key] = list;
    m_loaded.insert(key);
}

void AutofillHistoryService::push(const QString& key, const QString& value)
{
    if (m_disposed)
        return;
    const QString entry = value.trimmed();
    if (entry.isEmpty())
        return;
    hydrate(key);
    const QStringList& old = m_cache[key];
    const QString lower = entry.toLower();
    QStringList next{entry};
    for (const QString& e : old) {
        if (next.size() == maxEntries)
            break;
        if (e.toLower() != lower)
            next.append(e);
    }
    if (next == old)  // the newest value again, same letter case
        return;
    changed(key, std::move(next));
}

void AutofillHistoryService::remove(const QString& key, const QString& value)
{
    if (m_disposed)
        return;
    hydrate(key);
    const QStringList& old = m_cache[key];
    if (old.isEmpty())
        return;
    const QString lower = value.toLower();
    QStringList next;
    for (const QString& e : old)
        if (e.toLower() != lower)
            next.append(e);
    if (next.size() == old.size())
        return;
    changed(key, std::move(next));
}

void AutofillHistoryService::changed(const QString& key, QStringList list)
{
    m_cache[key] = list;
    m_dirty.insert(key);
    if (auto it = m_watchers.find(key); it != m_watchers.end()) {
        const auto ids = it->second;  // a listener may stop listening while told
        for (const auto& [id, listener] : ids) {
            auto w = m_watchers.find(key);
            if (w == m_watchers.end() || !w->second.count(id))
                continue;
            listener.onList(list);  // QStringList is shared copy-on-write: the field's copy never changes
        }
    }
    auto& writer = m_writers[key];
    if (!writer)
        writer = new Debouncer(this, writeDelayMs);
    writer->call([this, key] {
        try {
            flush(key);
        } catch (const std::exception& e) {
            qCWarning(lcStorage).noquote() << "input history of" << key << "was not written:" << e.what();
        }
    });
}

void AutofillHistoryService::flush(const QString& key)
{
    m_dirty.remove(key);
    boost::json::array array;
    for (const QString& e : m_cache[key])
        array.emplace_back(json::fromQString(e));
    m_db->put(historyStore(), key, array);
}

void AutofillHistoryService::watch(const QString& key, QObject* context,
                                   std::function<void(const QStringList&)> onList)
{
    if (m_disposed)
        return;
    hydrate(key);
    const int id = ++m_nextListener;
    Listener listener{onList, {}};
    listener.contextGone =
        connect(context, &QObject::destroyed, this, [this, key, id] { stopListening(key, id); });
    m_watchers[key].emplace(id, std::move(listener));
    onList(m_cache[key]);
}

void AutofillHistoryService::stopListening(const QString& key, int id)
{
    auto it = m_watchers.find(key);
    if (it == m_watchers.end())
        return;
    it->second.erase(id);
    if (it->second.empty())
        m_watchers.erase(it);
}

void AutofillHistoryService::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    // Pending changes are written now rather than dropped: a value entered just
    // before the interface restarts stays in the history. The dirty set, not the
    // timers, decides: a restart cancels every debouncer before disposal.
    for (auto& [key, writer] : m_writers)
        if (writer)
            writer->cancel();
    const auto dirty = m_dirty;
    for (const QString& key : dirty) {
        try {
            flush(key);
        } catch (const std::exception& e) {
            qCWarning(lcStorage).noquote() << "input history of" << key << "was not written:" << e.what();
        }
    }
    for (auto& [key, listeners] : m_watchers)
        for (auto& [id, listener] : listeners)
            disconnect(listener.contextGone);
    m_watchers.clear();
    m_cache.clear();
    m_loaded.clear();
}

const state::Provider<state::AsyncHolderPtr<std::shared_ptr<AutofillHistoryService>>> autofillHistoryServiceProvider =
    state::asyncProvider<std::shared_ptr<AutofillHistoryService>>(
        [](state::Ref& ref) -> QCoro::Task<std::shared_ptr<AutofillHistoryService>> {
            // Registered before the first suspension, while `ref` is valid.
            auto built = std::make_shared<std::weak_ptr<AutofillHistoryService>>();
            ref.onDispose([built] {
                if (auto service = built->lock())
                    service->dispose();
            });
            auto db = co_await DatabaseConfig::getDatabaseInstance(
                QString::fromLatin1(DatabaseConfig::autofillHistoryDb));
            auto service = std::make_shared<AutofillHistoryService>(db);
            *built = service;
            co_return service;
        },
        {true, "autofillHistoryServiceProvider"});

const state::Family<state::AsyncHolderPtr<QStringList>, QString> autofillHistoryProvider(
    [](state::Ref& ref, const QString& key) {
        using Value = state::AsyncValue<QStringList>;
        auto holder = std::make_shared<state::AsyncHolder<QStringList>>(Value::loading());
        // Rebuilt when the service's value arrives.
        const auto service = ref.watch(autofillHistoryServiceProvider)->state();
        if (service.hasError()) {
            holder->setState(Value::withError(service.error, service.exception));
            return holder;
        }
        if (!service.data || !*service.data)
            return holder;
        auto context = std::make_shared<QObject>();  // the watch ends with this build
        ref.onDispose([context]() mutable { context.reset(); });
        std::weak_ptr<state::AsyncHolder<QStringList>> weak = holder;
        try {
            (*service.data)->watch(key, context.get(), [weak](const QStringList& list) {
                if (auto h = weak.lock())
                    h->setState(Value::withData(list));
            });
        } catch (...) {
            const auto e = std::current_exception();
            holder->setState(Value::withError(state::describeFailure(e), e));
        }
        return holder;
    },
    {true, "autofillHistoryProvider"});

}  // namespace vantel
