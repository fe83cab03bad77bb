#include "core/routing/router.h"

#include "core/log/log.h"

#include "core/routing/page.h"
#include "core/routing/page_registry.h"
#include "core/routing/page_transition.h"

#include <QDebug>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace vantel {

namespace {

QStringList segments(const QString& path) { return path.split(u'/', Qt::SkipEmptyParts); }

QString joinPath(const QString& prefix, const QStringList& segs)
{
    QString out = prefix == QLatin1String("/") ? QString() : prefix;
    for (const auto& s : segs)
        out += u'/' + s;
    return out.isEmpty() ? QStringLiteral("/") : out;
}

QString decode(const QString& s) { return QUrl::fromPercentEncoding(s.toUtf8()); }

QMap<QString, QString> parseQuery(const QString& query)
{
    QMap<QString, QString> out;
    for (const auto& part : query.split(u'&', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(u'=');
        if (eq < 0)
            out.insert(decode(part), QString());
        else
            out.insert(decode(part.left(eq)), decode(part.mid(eq + 1)));
    }
    return out;
}

bool matchList(const std::vector<RouteDef>& routes, const QStringList& segs, int pos, const QString& matched,
               const QString& full, std::vector<MatchStep>& steps, QMap<QString, QString>& params)
{
    for (const auto& r : routes) {
        if (r.kind == RouteDef::Kind::Plain) {
            const QStringList rs = segments(r.path);
            if (pos + rs.size() > segs.size())
                continue;
            QMap<QString, QString> captured;
            bool ok = true;
            for (int i = 0; i < rs.size() && ok; ++i) {
                const QString& pattern = rs[i];
                const QString value = decode(segs[pos + i]);
                if (pattern.startsWith(u':'))
                    captured.insert(pattern.mid(1), value);
                else
                    ok = pattern == value;
            }
            if (!ok)
                continue;
            const QString m = joinPath(matched, segs.mid(pos, rs.size()));
            const QString f = joinPath(full, rs);
            auto saved = params;
            for (auto it = captured.begin(); it != captured.end(); ++it)
                params.insert(it.key(), it.value());
            steps.push_back({&r, m, f, -1});
            if (pos + rs.size() == segs.size())
                return true;
            if (matchList(r.children, segs, pos + int(rs.size()), m, f, steps, params))
                return true;
            steps.pop_back();
            params = saved;
        } else if (r.kind == RouteDef::Kind::Shell) {
            steps.push_back({&r, matched, full, 0});
            if (matchList(r.children, segs, pos, matched, full, steps, params))
                return true;
            steps.pop_back();
        } else {
            for (size_t b = 0; b < r.branches.size(); ++b) {
                steps.push_back({&r, matched, full, int(b)});
                if (matchList(r.branches[b], segs, pos, matched, full, steps, params))
                    return true;
                steps.pop_back();
            }
        }
    }
    return false;
}

void collectNames(const std::vector<RouteDef>& routes, const QString& full, std::map<QString, QString>& out)
{
    for (const auto& r : routes) {
        if (r.kind == RouteDef::Kind::Plain) {
            const QString f = joinPath(full, segments(r.path));
            if (!r.name.isEmpty() && !out.count(r.name))
                out[r.name] = f;
            collectNames(r.children, f, out);
        } else if (r.kind == RouteDef::Kind::Shell) {
            collectNames(r.children, full, out);
        } else {
            for (const auto& b : r.branches)
                collectNames(b, full, out);
        }
    }
}

// The first location a branch shows: its first plain route.
QString firstLocation(const std::vector<RouteDef>& routes, const QString& prefix)
{
    for (const auto& r : routes) {
        if (r.kind == RouteDef::Kind::Plain)
            return joinPath(prefix, segments(r.path));
        if (r.kind == RouteDef::Kind::Shell)
            return firstLocation(r.children, prefix);
        if (!r.branches.empty())
            return firstLocation(r.branches.front(), prefix);
    }
    return prefix;
}

}  // namespace

// ---- RouterState / RouteMatch ----

QString RouterState::requirePath(const QString& key) const
{
    if (!pathParameters.contains(key))
        throw RouteBuildError("missing path parameter " + key.toStdString());
    return pathParameters.value(key);
}

QString RouterState::requireQuery(const QString& key) const
{
    if (!queryParameters.contains(key))
        throw RouteBuildError("missing query parameter " + key.toStdString());
    return queryParameters.value(key);
}

std::optional<QString> RouterState::optionalQuery(const QString& key) const
{
    if (!queryParameters.contains(key))
        return std::nullopt;
    return queryParameters.value(key);
}

RouterState RouteMatch::stateFor(size_t step, const std::any& extra) const
{
    RouterState s;
    s.uri = uri;
    s.path = path;
    s.query = query;
    s.queryParameters = queryParameters;
    s.pathParameters = pathParameters;
    s.extra = extra;
    if (step < steps.size()) {
        s.matchedLocation = steps[step].matchedLocation;
        s.fullPath = steps[step].fullPath;
        s.name = steps[step].route->name;
    } else {
        s.matchedLocation = path;
    }
    return s;
}

// ---- route table builders ----

RouteDef route(QString path, QString name, QString pageClass, std::vector<RouteDef> children)
{
    RouteDef r;
    r.path = std::move(path);
    r.name = std::move(name);
    r.pageClass = std::move(pageClass);
    r.children = std::move(children);
    return r;
}

RouteDef routeWithBuilder(QString path, QString name, PageBuilder builder, std::vector<RouteDef> children)
{
    RouteDef r;
    r.path = std::move(path);
    r.name = std::move(name);
    r.builder = std::move(builder);
    r.children = std::move(children);
    return r;
}

RouteDef withRedirect(RouteDef r, Redirect redirect)
{
    r.redirect = std::move(redirect);
    return r;
}

RouteDef shellRoute(ShellBuilder frame, std::vector<RouteDef> children)
{
    RouteDef r;
    r.kind = RouteDef::Kind::Shell;
    r.shellBuilder = std::move(frame);
    r.children = std::move(children);
    return r;
}

RouteDef statefulShellRoute(ShellBuilder board, std::vector<std::vector<RouteDef>> branches)
{
    RouteDef r;
    r.kind = RouteDef::Kind::StatefulShell;
    r.shellBuilder = std::move(board);
    r.branches = std::move(branches);
    return r;
}

std::optional<QString> redirectIfExtraMissingAny(const RouterState& state, bool present)
{
    if (present)
        return std::nullopt;
    const QString& m = state.matchedLocation;
    const int slash = m.lastIndexOf(u'/');
    const QString parent = slash <= 0 ? QStringLiteral("/") : m.left(slash);
    if (!state.query.isEmpty())
        return parent + u'?' + state.query;
    return parent;
}

// ---- ShellNavigation ----

ShellNavigation::ShellNavigation(Router* router, const RouteDef* shell, QWidget* container)
    : QObject(container), m_router(router), m_shell(shell), m_stack(new QStackedWidget(container))
{
    const int n = branchCount();
    m_navigators.assign(size_t(n), nullptr);
}

int ShellNavigation::branchCount() const
{
    return m_shell->kind == RouteDef::Kind::StatefulShell ? int(m_shell->branches.size()) : 1;
}

Navigator* ShellNavigation::navigator(int index)
{
    if (index < 0 || index >= branchCount())
        return nullptr;
    auto& nav = m_navigators[size_t(index)];
    if (!nav) {
        nav = new Navigator(m_router, m_stack);
        m_stack->addWidget(nav);
    }
    return nav;
}

void ShellNavigation::show(int index)
{
    Navigator* nav = navigator(index);
    if (!nav)
        return;
    m_stack->setCurrentWidget(nav);
    if (m_current != index) {
        m_current = index;
        Q_EMIT currentIndexChanged(index);
    }
}

void ShellNavigation::goBranch(int index)
{
    Navigator* nav = navigator(index);
    if (!nav)
        return;
    if (nav->depth() > 0) {
        show(index);
        m_router->emitLocation();
        return;
    }
    const auto& routes = m_shell->kind == RouteDef::Kind::StatefulShell ? m_shell->branches[size_t(index)] : m_shell->children;
    m_router->go(firstLocation(routes, QStringLiteral("/")));
}

// ---- Navigator ----

Navigator::Navigator(Router* router, QWidget* parent) : QStackedWidget(parent), m_router(router) {}

Navigator::~Navigator()
{
    for (auto& e : m_entries)
        if (e.completion)
            e.completion->complete({});
}

QWidget* Navigator::currentPage() const { return currentWidget(); }

void Navigator::clearFrom(size_t index)
{
    while (m_entries.size() > index) {
        auto e = std::move(m_entries.back());
        m_entries.pop_back();
        if (e.page) {
            removeWidget(e.page);
            e.page->deleteLater();
        }
        if (e.completion)
            e.completion->complete({});
    }
}

void Navigator::setEntries(std::vector<Entry> entries)
{
    size_t keep = 0;
    while (keep < entries.size() && keep < m_entries.size()) {
        const auto& a = m_entries[keep];
        const auto& b = entries[keep];
        const bool isTop = keep + 1 == entries.size();
        const bool sameStep = !a.match.steps.empty() && !b.match.steps.empty()
                              && a.match.steps[a.step].route == b.match.steps[b.step].route
                              && a.match.steps[a.step].matchedLocation == b.match.steps[b.step].matchedLocation;
        const bool isShell = !b.match.steps.empty() && b.match.steps[b.step].route->kind != RouteDef::Kind::Plain;
        if (!sameStep || a.failed || a.builder)
            break;
        // A page is rebuilt when it is the target and its location or extra changed.
        if (isTop && !isShell && (a.match.uri != b.match.uri || b.extra.has_value()))
            break;
        ++keep;
    }
    clearFrom(keep);
    for (size_t i = 0; i < keep; ++i) {
        m_entries[i].match = entries[i].match;
        if (entries[i].extra.has_value())
            m_entries[i].extra = entries[i].extra;
    }
    for (size_t i = keep; i < entries.size(); ++i)
        m_entries.push_back(std::move(entries[i]));
    // Pages below the top are built only when uncovered.
    for (size_t i = 0; i + 1 < m_entries.size(); ++i) {
        auto& e = m_entries[i];
        if (e.page && !e.shell && i >= keep) {
            removeWidget(e.page);
            e.page->deleteLater();
            e.page = nullptr;
        }
    }
    showTop();
}

void Navigator::pushEntry(Entry entry)
{
    m_entries.push_back(std::move(entry));
    showTop();
}

bool Navigator::pop(std::any result)
{
    if (m_entries.size() <= 1)
        return false;
    auto e = std::move(m_entries.back());
    m_entries.pop_back();
    if (e.page) {
        const RouteDef* r = e.match.steps.empty() ? nullptr : e.match.steps[e.step].route;
        if (r && !r->noTransition)
            PageTransition::leave(this, e.page);
        removeWidget(e.page);
        e.page->deleteLater();
    }
    showTop();
    if (e.completion)
        e.completion->complete(std::move(result));
    return true;
}

void Navigator::showTop()
{
    if (m_crash) {
        removeWidget(m_crash);
        m_crash->deleteLater();
        m_crash = nullptr;
    }
    auto* e = top();
    if (!e)
        return;
    if (!e->page) {
        try {
            ShellNavigation* shell = nullptr;
            QWidget* page = nullptr;
            if (e->builder) {
                PageContext context;
                context.scope = m_router->m_config.scope;
                context.router = m_router;
                context.route = e->match.stateFor(e->match.steps.size(), e->extra);
                page = e->builder(context);
            } else {
                page = m_router->buildPage(e->match, e->step, e->extra, &shell);
            }
            e->page = page;
            if (shell)
                e->shell = std::shared_ptr<ShellNavigation>(shell, [](ShellNavigation*) {});
            addWidget(page);
            const RouteDef* r = e->match.steps.empty() ? nullptr : e->match.steps[e->step].route;
            if (r && !r->noTransition && (!m_router->m_applying || depth() > 1))
                PageTransition::enter(page);
        } catch (const std::exception& ex) {
            qCWarning(lcRouting).noquote() << "page failed to build at" << e->match.path << ":" << ex.what();
            e->failed = true;
            m_crash = m_router->m_config.crashBuilder ? m_router->m_config.crashBuilder() : new QLabel(QStringLiteral("Something went wrong"));
            addWidget(m_crash);
            setCurrentWidget(m_crash);
            return;
        }
    }
    setCurrentWidget(e->page);
}

// ---- Router ----

Router::Router(RouterConfig config, QObject* parent) : QObject(parent), m_config(std::move(config))
{
    collectNames(m_config.routes, QStringLiteral("/"), m_namePaths);
    // Every notification re-runs the redirects for the current location.
    if (m_config.refreshSignal)
        connect(m_config.refreshSignal, SIGNAL(changed()), this, SLOT(refresh()));
}

Router::~Router()
{
    if (m_root)
        delete m_root.data();
}

QWidget* Router::widget()
{
    if (!m_root) {
        m_root = new Navigator(this);
        m_root->setProperty("vantelRouter", QVariant::fromValue<QObject*>(this));
        installSystemBack();
    }
    if (!m_started) {
        m_started = true;
        go(m_config.initialLocation);
    }
    return m_root;
}

Router* Router::of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property("vantelRouter");
        if (v.isValid())
            return qobject_cast<Router*>(v.value<QObject*>());
    }
    return nullptr;
}

QString Router::encodeSegment(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

QString Router::encodeQuery(const QMap<QString, QString>& query)
{
    QStringList parts;
    for (auto it = query.begin(); it != query.end(); ++it)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + u'='
                     + QString::fromLatin1(QUrl::toPercentEncoding(it.value()));
    return parts.join(u'&');
}

QString Router::locationWithIds(const QString& path, const QStringList& ids)
{
    QString out = path.endsWith(u'/') ? path.chopped(1) : path;
    for (const QString& id : ids)
        out += u'/' + encodeSegment(id);
    return out;
}

QStringList Router::routeNames() const
{
    QStringList out;
    for (const auto& [name, path] : m_namePaths)
        out << name;
    return out;
}

QString Router::fullPathOf(const QString& name) const
{
    auto it = m_namePaths.find(name);
    return it == m_namePaths.end() ? QString() : it->second;
}

QString Router::namedLocation(const QString& name, const QMap<QString, QString>& pathParameters,
                              const QMap<QString, QString>& query) const
{
    auto it = m_namePaths.find(name);
    if (it == m_namePaths.end())
        throw std::invalid_argument("no route named " + name.toStdString());
    QStringList out;
    for (const auto& seg : segments(it->second)) {
        if (seg.startsWith(u':')) {
            const QString key = seg.mid(1);
            if (!pathParameters.contains(key))
                throw std::invalid_argument("missing path parameter " + key.toStdString() + " for " + name.toStdString());
            out << encodeSegment(pathParameters.value(key));
        } else {
            out << seg;
        }
    }
    QString loc = u'/' + out.join(u'/');
    if (!query.isEmpty())
        loc += u'?' + encodeQuery(query);
    return loc;
}

RouteMatch Router::match(const QString& location) const
{
    RouteMatch m;
    const int q = location.indexOf(u'?');
    m.path = q < 0 ? location : location.left(q);
    m.query = q < 0 ? QString() : location.mid(q + 1);
    if (m.path.isEmpty())
        m.path = QStringLiteral("/");
    m.queryParameters = parseQuery(m.query);
    m.uri = location;
    matchList(m_config.routes, segments(m.path), 0, QStringLiteral("/"), QStringLiteral("/"), m.steps, m.pathParameters);
    // A chain that ends in a shell shows no page of its own.
    if (!m.steps.empty() && m.steps.back().route->kind != RouteDef::Kind::Plain)
        m.steps.clear();
    return m;
}

Router::Resolved Router::resolve(QString location, const std::any& extra) const
{
    int redirects = 0;
    for (;;) {
        RouteMatch m = match(location);
        if (m_config.redirect) {
            RouterState s = m.stateFor(m.steps.empty() ? 0 : m.steps.size() - 1, extra);
            if (m.steps.empty())
                s.matchedLocation = m.path;
            if (auto to = m_config.redirect(s); to && *to != location) {
                if (++redirects > m_config.redirectLimit)
                    return {{}, QStringLiteral("too many redirects: %1").arg(location)};
                location = *to;
                continue;
            }
        }
        if (!m.ok())
            return {m, QStringLiteral("no routes for location: %1").arg(location)};
        bool redirected = false;
        for (size_t i = 0; i < m.steps.size(); ++i) {
            const auto* r = m.steps[i].route;
            if (!r->redirect)
                continue;
            if (auto to = r->redirect(m.stateFor(i, extra)); to && *to != location) {
                if (++redirects > m_config.redirectLimit)
                    return {{}, QStringLiteral("too many redirects: %1").arg(location)};
                location = *to;
                redirected = true;
                break;
            }
        }
        if (!redirected)
            return {m, {}};
    }
}

QWidget* Router::buildPage(const RouteMatch& match, size_t step, const std::any& extra, ShellNavigation** shellOut)
{
    const MatchStep& ms = match.steps[step];
    const RouteDef* r = ms.route;
    PageContext context{m_config.scope, this, match.stateFor(step, extra), {}, nullptr};
    // The route layer checks the declared values: a page never sees a
    // missing required value or an extra object of the wrong type.
    context.values = readRouteValues(r->args, context.route);
    if (r->kind == RouteDef::Kind::Plain) {
        if (r->builder)
            return r->builder(context);
        return PageRegistry::build(r->pageClass, context);
    }
    auto container = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(container.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* shell = new ShellNavigation(this, r, container.get());
    context.shell = shell;
    QWidget* frame = nullptr;
    if (r->shellBuilder)
        frame = r->shellBuilder(context, shell);
    else if (!r->pageClass.isEmpty())
        frame = PageRegistry::build(r->pageClass, context);
    if (!frame || frame == shell->branchContainer()) {
        layout->addWidget(shell->branchContainer());
    } else {
        // The frame places the branch container itself; `container` owns the shell.
        layout->addWidget(frame);
    }
    *shellOut = shell;
    return container.release();
}

void Router::apply(const RouteMatch& m, const std::any& extra)
{
    ++m_applying;
    Navigator* nav = m_root;
    std::vector<Navigator::Entry> entries;
    const size_t last = m.steps.size() - 1;
    for (size_t s = 0; s < m.steps.size(); ++s) {
        Navigator::Entry e;
        e.match = m;
        e.step = s;
        if (s == last)
            e.extra = extra;
        const bool shell = m.steps[s].route->kind != RouteDef::Kind::Plain;
        entries.push_back(std::move(e));
        if (shell) {
            nav->setEntries(std::move(entries));
            entries.clear();
            auto* top = nav->top();
            if (!top || !top->shell)
                break;  // the shell failed to build and shows the crash screen
            ShellNavigation* sn = top->shell.get();
            const int branch = std::max(0, m.steps[s].branch);
            Navigator* next = sn->navigator(branch);
            sn->show(branch);
            nav = next;
        }
    }
    if (!entries.empty())
        nav->setEntries(std::move(entries));
    --m_applying;
    emitLocation();
}

void Router::showError(const QString& location, const QString& message)
{
    Navigator::Entry e;
    e.match.uri = location;
    e.match.path = location;
    e.page = m_config.errorBuilder ? m_config.errorBuilder(location, message.isEmpty() ? QStringLiteral("Unknown error") : message)
                                   : new QLabel(message);
    m_root->clearFrom(0);
    m_root->addWidget(e.page);
    m_root->m_entries.push_back(std::move(e));
    m_root->showTop();
    emitLocation();
}

void Router::go(const QString& location, std::any extra)
{
    if (!m_root) {
        m_config.initialLocation = location;
        return;
    }
    m_started = true;
    const Resolved r = resolve(location, extra);
    if (!r.error.isEmpty()) {
        showError(location, r.error);
        return;
    }
    apply(r.match, extra);
}

void Router::goNamed(const QString& name, const QMap<QString, QString>& pathParameters,
                     const QMap<QString, QString>& query, std::any extra)
{
    go(namedLocation(name, pathParameters, query), std::move(extra));
}

Navigator* Router::navigatorForPush(const RouteMatch& m, size_t* stepOut)
{
    *stepOut = m.steps.size() - 1;
    // Inside the shell that is on screen the page goes onto that branch's stack.
    Navigator* nav = m_root;
    for (size_t s = 0; s < m.steps.size(); ++s) {
        if (m.steps[s].route->kind == RouteDef::Kind::Plain)
            continue;
        auto* top = nav->top();
        if (!top || !top->shell || top->shell->shell() != m.steps[s].route)
            break;
        const int branch = std::max(0, m.steps[s].branch);
        top->shell->show(branch);
        nav = top->shell->navigator(branch);
    }
    return nav;
}

QCoro::Task<std::any> Router::push(QString location, std::any extra)
{
    const Resolved r = resolve(location, extra);
    if (!r.error.isEmpty()) {
        showError(location, r.error);
        co_return std::any{};
    }
    size_t step = 0;
    Navigator* nav = navigatorForPush(r.match, &step);
    Navigator::Entry e;
    e.match = r.match;
    e.step = step;
    e.extra = extra;
    SharedResult<std::any> done;
    e.completion = done;
    nav->pushEntry(std::move(e));
    emitLocation();
    std::any result = co_await done.wait();
    co_return std::move(result);
}

QCoro::Task<std::any> Router::pushNamed(QString name, QMap<QString, QString> pathParameters,
                                        QMap<QString, QString> query, std::any extra)
{
    co_return co_await push(namedLocation(name, pathParameters, query), std::move(extra));
}

QCoro::Task<std::any> Router::pushPage(PageBuilder builder, std::any extra)
{
    // The innermost shown stack that has a page.
    Navigator* nav = m_root;
    for (Navigator* n = m_root; n;) {
        if (n->depth() > 0)
            nav = n;
        auto* top = n->top();
        n = top && top->shell ? top->shell->navigator(top->shell->currentIndex()) : nullptr;
    }
    if (!nav)
        co_return std::any{};
    Navigator::Entry e;
    if (auto* top = nav->top())
        e.match = top->match;  // the route values of the page below
    e.step = e.match.steps.empty() ? 0 : e.match.steps.size() - 1;
    e.extra = std::move(extra);
    e.builder = std::move(builder);
    SharedResult<std::any> done;
    e.completion = done;
    nav->pushEntry(std::move(e));
    emitLocation();
    std::any result = co_await done.wait();
    co_return std::move(result);
}

// The innermost shown navigator that has a page to pop.
Navigator* Router::poppableNavigator() const
{
    Navigator* nav = m_root;
    Navigator* deepest = nullptr;
    while (nav) {
        if (nav->depth() > 1)
            deepest = nav;
        auto* top = nav->top();
        nav = top && top->shell ? top->shell->navigator(top->shell->currentIndex()) : nullptr;
    }
    return deepest;
}

bool Router::canPop() const { return poppableNavigator() != nullptr; }

void Router::pop(std::any result)
{
    if (Navigator* nav = poppableNavigator()) {
        nav->pop(std::move(result));
        emitLocation();
    }
}

bool Router::systemBack()
{
    Navigator* nav = poppableNavigator();
    if (!nav)
        return false;
    // An in-window dialog over the pages takes the back for itself.
    if (m_root) {
        for (const QWidget* child : m_root->window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->property("vantelModal").toBool())
                return false;
    }
    // Every page that popping would close, from the popped entry down
    // through the shells it shows, may refuse.
    for (Navigator* n = nav; n;) {
        auto* top = n->top();
        if (!top)
            break;
        if (Page::refusesSystemBack(top->page))
            return false;
        n = top->shell ? top->shell->navigator(top->shell->currentIndex()) : nullptr;
    }
    pop();
    return true;
}

void Router::installSystemBack()
{
    // Only while the focus is in this router's tree: a dialog (its own
    // window) keeps Esc for itself.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back)}) {
        auto* shortcut = new QShortcut(keys, m_root);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] { systemBack(); });
    }
    if (qApp)
        qApp->installEventFilter(this);
}

bool Router::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && m_root) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (mouse->button() == Qt::BackButton && w && (w == m_root || m_root->isAncestorOf(w))
            && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            systemBack();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QString Router::currentLocation() const
{
    Navigator* nav = m_root;
    QString loc;
    while (nav) {
        auto* top = nav->top();
        if (!top)
            break;
        loc = top->match.uri;
        nav = top->shell ? top->shell->navigator(top->shell->currentIndex()) : nullptr;
        if (nav && nav->depth() == 0)
            break;
    }
    return loc;
}

void Router::refresh()
{
    if (!m_root || !m_started)
        return;
    const QString current = currentLocation();
    const Resolved r = resolve(current, {});
    if (!r.error.isEmpty()) {
        showError(current, r.error);
        return;
    }
    if (r.match.uri != current)
        apply(r.match, {});
}

void Router::emitLocation() { Q_EMIT locationChanged(currentLocation()); }

}  // namespace vantel
