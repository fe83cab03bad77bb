#pragma once

// A window with the program's form routes (and a sign-in page) on a provider
// container whose services talk to the stand-in, for the form page tests.

#include "support/net/net_fixture.h"

#include "core/async/latch.h"
#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/ui/widgets/toast.h"
#include "routes/form_routes.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

namespace vantel::test {

struct FormPageFixture {
    NetFixture f;
    QWidget window;
    std::unique_ptr<Router> router;

    explicit FormPageFixture(QString initial = QStringLiteral("/application-form/a1"), QSize size = QSize(1100, 820))
    {
        DatabaseConfig::resetForTests();
        RouterConfig config;
        config.scope = f.scope.get();
        config.initialLocation = initial;
        config.routes = FormModuleRoutes().routes();
        config.routes.push_back(routeWithBuilder(QStringLiteral("/login"), QStringLiteral("Login"), [](const PageContext&) {
            auto* w = new QWidget;
            w->setObjectName(QStringLiteral("loginPage"));
            return w;
        }));
        router = std::make_unique<Router>(std::move(config));
        window.setProperty("vantelRouter", QVariant::fromValue<QObject*>(router.get()));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(router->widget());
        window.resize(size);
        window.show();
    }
    ~FormPageFixture()
    {
        window.hide();
        router.reset();  // deletes its pages
        f.scope.reset();
        DatabaseConfig::resetForTests();
    }

    // Pushes a named route (not waiting for it to close) and returns the page
    // it shows.
    QWidget* push(const QString& name, QMap<QString, QString> query = {}, std::any extra = {})
    {
        auto task = [](Router* r, QString name, QMap<QString, QString> query, std::any extra) -> QCoro::Task<> {
            co_await r->pushNamed(name, {{QStringLiteral("id"), QStringLiteral("a1")}}, query, std::move(extra));
        }(router.get(), name, std::move(query), std::move(extra));
        detach(std::move(task), "test push");
        QCoreApplication::processEvents();
        return current();
    }
    QWidget* current() const
    {
        auto* stack = qobject_cast<QStackedWidget*>(router->widget());
        return stack ? stack->currentWidget() : router->widget();
    }
    template <class P>
    P* currentAs() const
    {
        QWidget* w = current();
        if (auto* p = qobject_cast<P*>(w))
            return p;
        return w ? w->findChild<P*>() : nullptr;
    }

    // Each toast's texts joined by " | ", oldest first.
    QStringList toasts()
    {
        QStringList out;
        for (QWidget* t : ui::visibleToasts(&window)) {
            QStringList parts;
            for (auto* l : t->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    parts << l->text();
            out << parts.join(QStringLiteral(" | "));
        }
        return out;
    }
    void clearToasts()
    {
        for (QWidget* t : ui::visibleToasts(&window))
            delete t;
    }
};

}  // namespace vantel::test
