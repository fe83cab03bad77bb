#include "core/app/bootstrap.h"

#include "core/app/core_providers.h"
#include "core/app/restart.h"
#include "core/app/role_modules.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/error_text.h"
#include "core/storage/local_storage_service.h"
#include "core/storage/record_database.h"
#include "core/theme/theme_controller.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vantel {

AuthRole persistedRole()
{
    const std::pair<QString, AuthRole> order[] = {
        {LocalStorageService::userIdGet(), AuthRole::user},
        {LocalStorageService::insIdGet(), AuthRole::institute},
        {LocalStorageService::societyIdGet(), AuthRole::society},
        {LocalStorageService::adminIdGet(), AuthRole::admin},
        {LocalStorageService::eventIdGet(), AuthRole::eventOrganiser},
        {LocalStorageService::eventUserIdGet(), AuthRole::eventAttendee},
    };
    for (const auto& [value, role] : order)
        if (!value.isEmpty())
            return role;
    return AuthRole::unauthenticated;
}

QWidget* makeBootstrapSplash()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("BootstrapSplash"));
    auto* layout = new QVBoxLayout(w);
    layout->addStretch(1);
    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/vantel_windows.png")));
    logo->setScaledContents(true);
    logo->setFixedSize(72, 72);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(20);
    auto* loader = ui::VantelFullPageLoader(ui::VantelLoaderSize::medium);
    layout->addWidget(loader, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return w;
}

QWidget* makeBootstrapErrorScreen(const QString& failure)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("BootstrapErrorScreen"));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addStretch(1);
    auto* title = new ui::StyledLabel(QStringLiteral("Couldn't start the app."), ui::TextStyle::headlineMediumTwo, ui::role::onSurface());
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addSpacing(8);
    auto* detail = new ui::StyledLabel(failure, ui::TextStyle::bodyMedium);
    detail->setWordWrap(true);
    detail->setAlignment(Qt::AlignCenter);
    layout->addWidget(detail);
    layout->addSpacing(20);
    auto* retry = new QPushButton(QStringLiteral("Retry"));
    retry->setObjectName(QStringLiteral("retryButton"));
    retry->setCursor(Qt::PointingHandCursor);
    retry->setMinimumWidth(160);
    // Retry rebuilds the tree below the root directly, without the teardown.
    QObject::connect(retry, &QPushButton::clicked, w, [w] {
        if (auto* root = AppRoot::of(w))
            root->restart();
    });
    layout->addWidget(retry, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return w;
}

// ---- BootstrapGate ----

BootstrapGate::BootstrapGate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BootstrapGate"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    show(makeBootstrapSplash());
    detach(ensureAllReady(), "start-up");
}

void BootstrapGate::show(QWidget* w)
{
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = w;
    layout()->addWidget(w);
}

QCoro::Task<> BootstrapGate::ensureAllReady()
{
    QPointer<BootstrapGate> self(this);
    QString failure;
    AuthRole role = AuthRole::unauthenticated;
    try {
        co_await LocalStorageService::init();
        role = persistedRole();
        co_await RoleModules::load(role);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        if (failure.isEmpty())
            failure = QStringLiteral("unknown failure");
    } catch (...) {
        failure = QStringLiteral("unknown failure");
    }
    if (!self)
        co_return;
    m_role = role;
    if (!failure.isEmpty()) {
        show(makeBootstrapErrorScreen(failure));
        co_return;
    }
    try {
        show(new AppBootstrap(role));
    } catch (const std::exception& e) {
        show(makeBootstrapErrorScreen(QString::fromUtf8(e.what())));
    }
    Q_EMIT ready();
}

// ---- AppBootstrap ----

AppBootstrap::AppBootstrap(AuthRole role, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AppBootstrap"));
    m_notifier = new AppAuthNotifier;
    if (role != AuthRole::unauthenticated)
        m_notifier->setRole(role);
    AppAuthNotifier::setCurrent(m_notifier);
    const auto modules = RoleModules::modulesFor(role);
    AppAuthNotifier* notifier = m_notifier;
    // The router is read lazily: the scope exists first so that the router
    // can hand it to every page it builds.
    m_scope = new state::Scope({state::Override::value<AppAuthNotifier*>(authNotifierProvider, notifier),
                                state::Override::with<Router*>(routerProvider, [this](state::Ref&) { return m_router.get(); })},
                               this);
    m_router = buildAppRouter(m_notifier, modules, m_scope);
    Router* router = m_router.get();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new MyApp(router, m_scope));
}

AppBootstrap::~AppBootstrap()
{
    // Pages go first, then the scope (which closes the clients), the
    // notifier and the router.
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto* c : children)
        delete c;
    delete m_scope;
    delete m_notifier;
    m_router.reset();
}

// ---- MyApp ----

MyApp::MyApp(Router* router, state::Scope* scope, QWidget* parent) : QWidget(parent), m_scope(scope)
{
    setObjectName(QStringLiteral("MyApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* routed = router->widget();
    layout->addWidget(routed);
    setRootContext(routed);
    m_scope->watch(designSizeProvider, this, [this] { rescale(); });
    rescale();
    // The stored theme, and every later change of it, restyles all windows.
    theme::followTheme(m_scope, this);
}

void MyApp::rescale()
{
    const QSizeF stored = m_scope->read(designSizeProvider)->state();
    const double w = width() > 0 ? width() : 1300;
    ScreenAdapter::update(QSizeF(size()), designSizeFor(w, stored));
    ui::rescaleTheme();
}

void MyApp::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    rescale();
}

// ---- start ----

QCoro::Task<> startApplication(QWidget* window)
{
    QPointer<QWidget> win(window);
    QString failure;
    // The stores and the translations open together; a failure of one is
    // reported after all have ended.
    auto run = [](QCoro::Task<> t, QString* out) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            if (out->isEmpty())
                *out = QString::fromUtf8(e.what());
        }
    };
    installFailureTexts();
    // The built-in light look until the theme engine applies a stored theme.
    ui::applyTheme(ui::CustomAppTheme::lightTheme());
    auto a = run(LocalStorageService::init(), &failure);
    auto b = run(Localization::init(), &failure);
    auto c = run(DatabaseConfig::init(), &failure);
    co_await std::move(a);
    co_await std::move(b);
    co_await std::move(c);
    if (!win)
        co_return;
    auto* layout = win->layout() ? win->layout() : new QVBoxLayout(win);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!failure.isEmpty()) {
        // Without this the program would open no window at all.
        layout->addWidget(makeBootstrapErrorScreen(failure));
        co_return;
    }
    layout->addWidget(new AppRoot([](AppRoot*) { return new BootstrapGate; }));
}

void shutdownApplication()
{
    LocalStorageService::writePendingNow();
    DatabaseConfig::closeAll();
}

}  // namespace vantel
