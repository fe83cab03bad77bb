#pragma once

// Set-up of the sign-in tests: a throwaway profile with its record databases,
// the stand-in service as the three addresses, and the program's tree.

#include "auth/service_auth.h"
#include "core/app/bootstrap.h"
#include "core/app/restart.h"
#include "core/routing/router.h"
#include "core/storage/record_database.h"
#include "core/storage/service_local.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "support/net/net_fixture.h"

#include <QApplication>
#include <QTest>

namespace vantel::test {

struct AuthFixture {
    NetFixture net;

    AuthFixture()
    {
        DatabaseConfig::resetForTests();
        QCoro::waitFor(DatabaseConfig::init());
    }
    ~AuthFixture() { DatabaseConfig::resetForTests(); }

    // The fixtures of the run command (the demo accounts).
    void loadDemoFixtures()
    {
        QString error;
        if (!net.service.loadFixtures(QStringLiteral(VANTEL_SOURCE_DIR "/tests/support/fixtures"), &error))
            qFatal("fixtures: %s", qPrintable(error));
    }

    std::shared_ptr<ServiceLocal> accounts()
    {
        return std::make_shared<ServiceLocal>(QCoro::waitFor(DatabaseConfig::getDatabaseInstance(DatabaseConfig::scannedSerialNo())));
    }
    std::shared_ptr<ServiceAuth> service()
    {
        return std::make_shared<ServiceAuth>(ApiClients{net.v1(), net.v2(), net.scope->read(apiClientV3Provider)}, accounts());
    }
};

// The program's tree in a window, as started.
struct Tree {
    QWidget window;
    AppRoot* root;

    explicit Tree(QSize size = QSize(1300, 860))
    {
        auto* l = new QVBoxLayout(&window);
        l->setContentsMargins(0, 0, 0, 0);
        root = new AppRoot([](AppRoot*) { return new BootstrapGate; });
        l->addWidget(root);
        window.resize(size);
        window.show();
    }
    AppBootstrap* bootstrap() const
    {
        auto* gate = qobject_cast<BootstrapGate*>(root->tree());
        return gate ? qobject_cast<AppBootstrap*>(gate->content()) : nullptr;
    }
    Router* router() const { return bootstrap() ? bootstrap()->router() : nullptr; }
    QString location() const { return router() ? router()->currentLocation() : QString(); }
    template <class P>
    P* page() const
    {
        return window.findChild<P*>();
    }
    ui::Modal* modal() const
    {
        for (auto* m : window.findChildren<ui::Modal*>())
            if (m->isVisible())
                return m;
        return nullptr;
    }
    QStringList toastTitles() const
    {
        QStringList out;
        for (QWidget* t : ui::visibleToasts(const_cast<QWidget*>(&window)))
            if (auto* label = t->findChild<ui::StyledLabel*>(QStringLiteral("toastTitle")))
                out << label->fullText();
        return out;
    }
};

}  // namespace vantel::test
