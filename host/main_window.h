#pragma once

#include <QMainWindow>

namespace vantel {

// The program's window: the application fills it; the menu carries
// "Check for Updates…", enabled while the updater says it is ready.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    QWidget* host() const { return m_host; }

public Q_SLOTS:
    void setUpdaterReady(bool ready);
    // The menu's Quit.
    void quit();

Q_SIGNALS:
    void checkForUpdates();

private:
    QWidget* m_host;
    class QAction* m_checkUpdates;
    class QAction* m_quit;
};

}  // namespace vantel
