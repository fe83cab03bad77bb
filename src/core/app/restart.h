#pragma once

#include "core/async/latch.h"
#include "core/session/session.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantel {

// The restartable root: rebuilds its whole subtree with a new identity.
class AppRoot : public QWidget {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(AppRoot*)>;
    explicit AppRoot(Factory factory, QWidget* parent = nullptr);
    // Disposes the current tree and builds a new one (after the current event).
    void restart();
    QWidget* tree() const { return m_tree; }
    int generation() const { return m_generation; }
    static AppRoot* of(const QWidget* w);
    static AppRoot* current();

Q_SIGNALS:
    void rebuilt();

private:
    void build();
    Factory m_factory;
    QPointer<QWidget> m_tree;
    int m_generation = 0;
    bool m_pending = false;
};

// Empties the process-wide caches that would carry the old identity into the
// new tree. Each step is guarded; a failing step is skipped.
class SessionTeardown {
public:
    static QCoro::Task<> run();
    // Other parts (image and file caches, form previews) add their clean-ups.
    static void addStep(std::function<QCoro::Task<>()> step);
};

QCoro::Task<> restartMyApp(QPointer<QWidget> context);

// One session-expired dialog however many requests fail at once.
class SessionExpiredHandler {
public:
    static QCoro::Task<> show();
    static bool running();
};


// The crash screen: counts down five seconds, then restarts the interface.
QWidget* makeCrashScreen();

}  // namespace vantel
