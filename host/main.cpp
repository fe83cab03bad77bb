#include "main_window.h"

#include "core/app/bootstrap.h"
#include "core/app/role_modules.h"
#include "core/async/latch.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantel"));
    QApplication::setOrganizationName(QStringLiteral("Vantel"));

    vantel::registerProgramModules();

    vantel::MainWindow window;
    QObject::connect(&window, &vantel::MainWindow::checkForUpdates, [] { qInfo() << "update check requested"; });
    window.show();
    vantel::detach(vantel::startApplication(window.host()), "start-up");
    return app.exec();
}
