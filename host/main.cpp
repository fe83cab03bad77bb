#include "main_window.h"

#include "core/app/bootstrap.h"
#include "core/app/role_modules.h"
#include "core/app/termination.h"
#include "core/async/latch.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantel"));
    QApplication::setOrganizationName(QStringLiteral("Vantel"));

    int status = 0;
    {
        vantel::MainWindow window;
        QObject::connect(&window, &vantel::MainWindow::checkForUpdates, [] { qInfo() << "update check requested"; });
        // A signal (log-out, kill) quits like the menu's Quit.
        vantel::onTerminationSignal(&window, [&window] { window.quit(); });
        window.show();
        vantel::detach(vantel::startApplication(window.host()), "start-up");
        status = app.exec();
    }  // the interface goes first: its providers write what they still hold
    vantel::shutdownApplication();
    return status;
}
