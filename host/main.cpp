#include "main_window.h"

#include "core/app/app_router.h"
#include "core/app/bootstrap.h"
#include "core/app/role_modules.h"
#include "core/app/termination.h"
#include "core/async/latch.h"
#include "core/update/desktop_update_action.h"
#include "core/update/desktop_update_service.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantel"));
    QApplication::setOrganizationName(QStringLiteral("Vantel"));

    // A location given on the command line opens first (a link such as
    // "/application-form/<id>").
    if (const QStringList args = QApplication::arguments(); args.size() > 1 && args.at(1).startsWith(u'/'))
        vantel::setStartLocation(args.at(1));

    int status = 0;
    {
        vantel::MainWindow window;
        // The update menu: enabled while the updater can check; its action
        // runs a check whose outcome the update pill and dialog show.
        auto* updateMenu = vantel::UpdateMenuChannel::instance();
        QObject::connect(updateMenu, &vantel::UpdateMenuChannel::updaterReadyChanged, &window,
                         &vantel::MainWindow::setUpdaterReady);
        QObject::connect(&window, &vantel::MainWindow::checkForUpdates, updateMenu,
                         &vantel::UpdateMenuChannel::requestCheck);
        vantel::DesktopUpdateActionOverlay::install(window.host());
        // A signal (log-out, kill) quits like the menu's Quit.
        vantel::onTerminationSignal(&window, [&window] { window.quit(); });
        window.show();
        vantel::detach(vantel::startApplication(window.host()), "start-up");
        vantel::detach([]() -> QCoro::Task<> { co_await vantel::DesktopUpdateService::instance()->initialize(); }(),
                       "updater");
        status = app.exec();
    }  // the interface goes first: its providers write what they still hold
    vantel::shutdownApplication();
    return status;
}
