#include "core/app/restart.h"

#include "core/log/log.h"

#include "core/hooks/debounce.h"
#include "core/session/session.h"
#include "core/routing/router.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>


#include <any>
#include <optional>

namespace vantel {

namespace {
QPointer<AppRoot>& currentRoot()
{
    static QPointer<AppRoot> r;
    return r;
}
std::vector<std::function<QCoro::Task<>()>>& steps()
{
    static std::vector<std::function<QCoro::Task<>()>> s;
    return s;
}
}  // namespace

AppRoot::AppRoot(Factory factory, QWidget* parent) : QWidget(parent), m_factory(std::move(factory))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    currentRoot() = this;
    build();
}

void AppRoot::build()
{
    ++m_generation;
    m_tree = m_factory(this);
    layout()->addWidget(m_tree);
    Q_EMIT rebuilt();
}

void AppRoot::restart()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        if (m_tree) {
            m_tree->hide();
            delete m_tree.data();
        }
        build();
    });
}

AppRoot* AppRoot::of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* r = qobject_cast<const AppRoot*>(p))
            return const_cast<AppRoot*>(r);
    return nullptr;
}

AppRoot* AppRoot::current() { return currentRoot().data(); }

void SessionTeardown::addStep(std::function<QCoro::Task<>()> step) { steps().push_back(std::move(step)); }

QCoro::Task<> SessionTeardown::run()
{
    try {
        QPixmapCache::clear();
    } catch (...) {
    }
    for (auto& step : steps()) {
        try {
            co_await step();
        } catch (const std::exception& e) {
            qCWarning(lcApp) << "teardown step failed:" << e.what();
        } catch (...) {
        }
    }
    try {
        Debouncer::cancelAll();
    } catch (...) {
    }
}

QCoro::Task<> restartMyApp(QPointer<QWidget> context)
{
    co_await SessionTeardown::run();
    AppRoot* root = context ? AppRoot::of(context) : nullptr;
    if (!root)
        root = AppRoot::current();
    if (!root)
        throw std::runtime_error("no restartable root above the context");
    root->restart();
}


// ---- session expiry ----

namespace {

// The body of the session-expired dialog, shown through showModal: only
// "OK" closes it (no barrier tap, no Escape).
QWidget* sessionDialog(ui::Modal* modal)
{
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::StyledLabel(QStringLiteral("Session expired"), ui::TextStyle::headlineLarge));
    layout->addSpacing(10);
    auto* text = new ui::StyledLabel(QStringLiteral("Session expired. Please login again."), ui::TextStyle::bodyLarge);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addSpacing(18);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setProperty("kind", QStringLiteral("text"));
    ok->setCursor(Qt::PointingHandCursor);
    QObject::connect(ok, &QPushButton::clicked, modal, [modal] { modal->close(std::any(true)); });
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    QWidget* panel = ui::dialogPanel(body, 420);
    panel->setObjectName(QStringLiteral("SessionExpiredDialog"));
    panel->setAccessibleName(QStringLiteral("Session expired"));
    return panel;
}

std::optional<SharedCompletion>& flowSlot()
{
    static std::optional<SharedCompletion> s;
    return s;
}

QCoro::Task<> clearAndGoLogin()
{
    try {
        co_await LocalStorageService::deleteAll();
    } catch (...) {
    }
    QPointer<QWidget> ctx = rootContext();
    if (ctx) {
        try {
            co_await restartMyApp(ctx);
            co_return;
        } catch (...) {
        }
    }
    if (ctx)
        if (auto* r = Router::of(ctx))
            r->goNamed(QStringLiteral("Login"));
}

QCoro::Task<> runFlow(SharedCompletion done)
{
    bool failed = false;
    try {
        QPointer<QWidget> ctx = rootContext();
        if (ctx)
            co_await ui::showModal<bool>(ctx, sessionDialog, {.barrierDismissible = false});
        co_await clearAndGoLogin();
    } catch (...) {
        failed = true;
    }
    if (failed) {
        try {
            co_await clearAndGoLogin();
        } catch (...) {
        }
    }
    flowSlot().reset();
    done.complete({});
}

}  // namespace

QCoro::Task<> SessionExpiredHandler::show()
{
    if (!flowSlot()) {
        flowSlot().emplace();
        auto flow = *flowSlot();
        runFlow(flow);
        co_await flow.wait();
        co_return;
    }
    auto flow = *flowSlot();
    co_await flow.wait();
}

bool SessionExpiredHandler::running() { return flowSlot().has_value(); }

// The network layer reports an expired session through SessionEvents.
[[maybe_unused]] const bool sessionExpiryInstalled = [] {
    SessionEvents::setSessionExpiredHandler([] { return SessionExpiredHandler::show(); });
    return true;
}();

// ---- crash screen ----

QWidget* makeCrashScreen()
{
    return new ui::AppCustomErrorScreen([](QWidget* screen) { detach(restartMyApp(screen), "restart"); });
}

// The restart empties the picture cache, so a new identity never sees the
// old one's pictures.
[[maybe_unused]] const bool imageCacheTeardown = [] {
    SessionTeardown::addStep([]() -> QCoro::Task<> {
        ui::CustomCacheManager::instance()->emptyCache();
        co_return;
    });
    return true;
}();

}  // namespace vantel
