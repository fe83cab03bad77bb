#pragma once

#include "core/async/latch.h"
#include "core/routing/route.h"

#include <QPointer>
#include <QStackedWidget>

#include <memory>

namespace vantel {

class Router;
class Navigator;

// The step of a matched chain: which route, where it matched and, for a
// stateful shell, which branch holds the rest of the chain.
struct MatchStep {
    const RouteDef* route = nullptr;
    QString matchedLocation;
    QString fullPath;
    int branch = -1;
};

struct RouteMatch {
    std::vector<MatchStep> steps;
    QMap<QString, QString> pathParameters;
    QString path;
    QString query;
    QMap<QString, QString> queryParameters;
    QString uri;
    bool ok() const { return !steps.empty(); }
    RouterState stateFor(size_t step, const std::any& extra) const;
};

// Given to a stateful shell's board: the branch container and branch switching.
class ShellNavigation : public QObject {
    Q_OBJECT
public:
    ShellNavigation(Router* router, const RouteDef* shell, QWidget* container);
    int currentIndex() const { return m_current; }
    int branchCount() const;
    // Shows branch i at its kept location, or at its first route when new.
    void goBranch(int index);
    QWidget* branchContainer() const { return m_stack; }
    Navigator* navigator(int index);
    const RouteDef* shell() const { return m_shell; }

Q_SIGNALS:
    void currentIndexChanged(int index);

private:
    friend class Router;
    void show(int index);
    Router* m_router;
    const RouteDef* m_shell;
    QStackedWidget* m_stack;
    std::vector<Navigator*> m_navigators;
    int m_current = 0;
};

// One page stack. Only the top page is built; lower pages are built when
// they are uncovered.
class Navigator : public QStackedWidget {
    Q_OBJECT
public:
    struct Entry {
        RouteMatch match;
        size_t step = 0;  // the step of `match` that this entry shows
        std::any extra;
        QPointer<QWidget> page;
        std::shared_ptr<ShellNavigation> shell;  // set for shell entries
        std::optional<SharedResult<std::any>> completion;
        bool failed = false;
        PageBuilder builder;  // set for a page pushed without a route of its own
    };

    Navigator(Router* router, QWidget* parent = nullptr);
    ~Navigator() override;
    int depth() const { return int(m_entries.size()); }
    Entry* top() { return m_entries.empty() ? nullptr : &m_entries.back(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    // Replaces the stack with `entries`, keeping pages that stay the same.
    void setEntries(std::vector<Entry> entries);
    void pushEntry(Entry entry);
    bool pop(std::any result);
    QWidget* currentPage() const;

private:
    friend class Router;
    friend class ShellNavigation;
    void showTop();
    void clearFrom(size_t index);
    Router* m_router;
    std::vector<Entry> m_entries;
    QWidget* m_crash = nullptr;
};

struct RouterConfig {
    state::Scope* scope = nullptr;  // handed to every page built
    std::vector<RouteDef> routes;
    QString initialLocation;
    std::function<std::optional<QString>(const RouterState&)> redirect;  // top-level
    QObject* refreshSignal = nullptr;  // emits changed() to re-run redirects
    int redirectLimit = 5;
    std::function<QWidget*(const QString& location, const QString& message)> errorBuilder;
    std::function<QWidget*()> crashBuilder;  // shown when a page build fails
};

class Router : public QObject {
    Q_OBJECT
public:
    explicit Router(RouterConfig config, QObject* parent = nullptr);
    ~Router() override;

    // The root navigator widget; the router starts at the initial location
    // the first time it is asked for it.
    QWidget* widget();

    void go(const QString& location, std::any extra = {});
    void goNamed(const QString& name, const QMap<QString, QString>& pathParameters = {},
                 const QMap<QString, QString>& query = {}, std::any extra = {});
    QCoro::Task<std::any> push(QString location, std::any extra = {});
    QCoro::Task<std::any> pushNamed(QString name, QMap<QString, QString> pathParameters = {},
                                    QMap<QString, QString> query = {}, std::any extra = {});
    // Pushes a page that has no route (built by `builder` with the values of
    // the current location) onto the innermost shown stack; completes with
    // the value it is popped with. The location does not change.
    QCoro::Task<std::any> pushPage(PageBuilder builder, std::any extra = {});
    bool canPop() const;
    void pop(std::any result = {});
    // The desktop's back (Esc, Alt+Left, the mouse's back button): pops like
    // pop() unless a page it would close refuses it (Page::setRefusesSystemBack).
    // Answers whether it popped.
    bool systemBack();

    // Location of a named route with its parameters (encoded) and query.
    QString namedLocation(const QString& name, const QMap<QString, QString>& pathParameters = {},
                          const QMap<QString, QString>& query = {}) const;
    QString currentLocation() const;
    QStringList routeNames() const;
    QString fullPathOf(const QString& name) const;
    RouteMatch match(const QString& location) const;
    const std::vector<RouteDef>& routes() const { return m_config.routes; }
    state::Scope* scope() const { return m_config.scope; }

    // The router of the tree that `w` belongs to.
    static Router* of(const QWidget* w);

    // Percent-encoding of one path segment and of a query.
    static QString encodeSegment(const QString& s);
    static QString encodeQuery(const QMap<QString, QString>& query);
    // A location made of a route path and ids, each id one encoded segment
    // ("/finance" and "a/b" give "/finance/a%2Fb"): an id never adds or
    // removes segments.
    static QString locationWithIds(const QString& path, const QStringList& ids);

Q_SIGNALS:
    void locationChanged(const QString& location);

public:
    // Where a location leads after every redirect: the matched chain (its
    // uri is the location reached) or the failure the error page shows.
    struct Resolved {
        RouteMatch match;
        QString error;
    };
    Resolved resolve(QString location, const std::any& extra = {}) const;

private:
    friend class Navigator;
    friend class ShellNavigation;
    void apply(const RouteMatch& match, const std::any& extra);
    void showError(const QString& location, const QString& message);
    QWidget* buildPage(const RouteMatch& match, size_t step, const std::any& extra, ShellNavigation** shellOut);
    Navigator* navigatorForPush(const RouteMatch& match, size_t* stepOut);
    Navigator* poppableNavigator() const;
    void installSystemBack();
    bool eventFilter(QObject* watched, QEvent* event) override;
    Q_SLOT void refresh();
    void emitLocation();

    RouterConfig m_config;
    QPointer<Navigator> m_root;
    std::map<QString, QString> m_namePaths;
    bool m_started = false;
    int m_applying = 0;
};

}  // namespace vantel
