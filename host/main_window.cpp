#include "main_window.h"

#include <QAction>
#include <QMenuBar>

namespace vantel {

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Vantel"));
    resize(1300, 900);
    setMinimumSize(360, 480);
    auto* appMenu = menuBar()->addMenu(QStringLiteral("&Vantel"));
    m_checkUpdates = appMenu->addAction(QStringLiteral("Check for Updates…"));
    connect(m_checkUpdates, &QAction::triggered, this, &MainWindow::checkForUpdates);
    m_checkUpdates->setEnabled(false);  // until the updater says checks are possible
    appMenu->addSeparator();
    m_quit = appMenu->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, this, &QWidget::close);
    m_host = new QWidget;
    setCentralWidget(m_host);
}

void MainWindow::setUpdaterReady(bool ready) { m_checkUpdates->setEnabled(ready); }

void MainWindow::quit() { m_quit->trigger(); }

}  // namespace vantel
