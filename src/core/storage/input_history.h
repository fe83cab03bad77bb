#pragma once

#include "core/state/scope.h"
#include "core/storage/record_database.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace vantel {

class Debouncer;

// The earlier inputs of text fields, per field key: the newest first, at most
// ten, no two equal when letter case is ignored. Each key's list is read from
// the store "autofill_history" on first use and written back 250 ms after its
// last change. Database failures are thrown by the call that needed the read;
// failed writes are logged. UI thread only.
class AutofillHistoryService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* storeName = "autofill_history";
    static constexpr int maxEntries = 10;
    static constexpr int writeDelayMs = 250;

    explicit AutofillHistoryService(std::shared_ptr<RecordDatabase> database, QObject* parent = nullptr);
    ~AutofillHistoryService() override;  // writes what is still pending

    // Records an entered value (trimmed; blank values are ignored) as the newest.
    void push(const QString& key, const QString& value);
    // Drops a value, compared without regard to letter case.
    void remove(const QString& key, const QString& value);
    // `onList` receives the key's list at once, then after every change, until
    // `context` is destroyed or the service is disposed.
    void watch(const QString& key, QObject* context, std::function<void(const QStringList&)> onList);

    // Writes every pending change now and ends all watches. Later calls do nothing.
    void dispose();

private:
    struct Listener {
        std::function<void(const QStringList&)> onList;
        QMetaObject::Connection contextGone;
    };

    void hydrate(const QString& key);
    void changed(const QString& key, QStringList list);
    void flush(const QString& key);
    void stopListening(const QString& key, int id);

    std::shared_ptr<RecordDatabase> m_db;
    std::map<QString, QStringList> m_cache;
    QSet<QString> m_loaded;
    QSet<QString> m_dirty;  // changed but not yet written
    std::map<QString, std::map<int, Listener>> m_watchers;
    std::map<QString, QPointer<Debouncer>> m_writers;  // one pending write per key
    int m_nextListener = 0;
    bool m_disposed = false;
};

// The input history service on "autofill_history.db"; its disposal writes
// pending changes. Lives as long as the provider container.
extern const state::Provider<state::AsyncHolderPtr<std::shared_ptr<AutofillHistoryService>>>
    autofillHistoryServiceProvider;
// One field key's list, following every change.
extern const state::Family<state::AsyncHolderPtr<QStringList>, QString> autofillHistoryProvider;

}  // namespace vantel
