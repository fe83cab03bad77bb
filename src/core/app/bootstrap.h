#pragma once

#include "core/app/app_router.h"
#include "core/state/scope.h"

#include <QCoroTask>
#include <QWidget>

#include <memory>

namespace vantel {

// The role the preferences name: the first non-empty role key decides.
AuthRole persistedRole();

// Reads the stored role, loads its module, then builds AppBootstrap. Shows a
// splash meanwhile and "Couldn't start the app." with "Retry" on failure.
class BootstrapGate : public QWidget {
    Q_OBJECT
public:
    explicit BootstrapGate(QWidget* parent = nullptr);
    AuthRole role() const { return m_role; }
    QWidget* content() const { return m_content; }

Q_SIGNALS:
    void ready();

private:
    QCoro::Task<> ensureAllReady();
    void show(QWidget* w);
    AuthRole m_role = AuthRole::unauthenticated;
    QWidget* m_content = nullptr;
};

// One tree's notifier, router and provider scope, around MyApp.
class AppBootstrap : public QWidget {
    Q_OBJECT
public:
    AppBootstrap(AuthRole role, QWidget* parent = nullptr);
    ~AppBootstrap() override;
    AppAuthNotifier* notifier() const { return m_notifier; }
    Router* router() const { return m_router.get(); }
    state::Scope* scope() const { return m_scope; }

private:
    AppAuthNotifier* m_notifier;
    std::unique_ptr<Router> m_router;
    state::Scope* m_scope;
};

// The application root: break points, design-size scaling, the routed page.
class MyApp : public QWidget {
    Q_OBJECT
public:
    MyApp(Router* router, state::Scope* scope, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rescale();
    state::Scope* m_scope;
};

QWidget* makeBootstrapSplash();
QWidget* makeBootstrapErrorScreen(const QString& failure);

// The program's start: opens the stores and runs the root in `window`.
QCoro::Task<> startApplication(QWidget* window);
// The program's end, after the interface is gone (its providers write pending
// input history when they are disposed): writes pending preferences and
// closes the record databases.
void shutdownApplication();

}  // namespace vantel
