#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace vantel {

// One debouncer per widget: a new call replaces the pending one. It dies with
// its parent, so an action never runs after its page is gone.
class Debouncer : public QObject {
    Q_OBJECT
public:
    explicit Debouncer(QObject* parent, int delayMs = 1000);
    ~Debouncer() override;
    void call(std::function<void()> action);
    void call(int delayMs, std::function<void()> action);
    void cancel();
    bool pending() const { return m_timer.isActive(); }
    void flush();  // runs a pending action now

    // Cancels every pending action of the program (the restart's teardown).
    static void cancelAll();

private:
    QTimer m_timer;
    std::function<void()> m_action;
};

// Per-element state hooks of the pages.
// Cancels `debouncer`'s pending action when `owner` goes away.
void useDebouncedCleanup(QObject* owner, Debouncer* debouncer);
// The first value when the widget's palette is light, else the second.
template <typename T>
T useBrightnessValue(const class QWidget* widget, T light, T dark);

bool isDarkPalette(const QWidget* widget);

template <typename T>
T useBrightnessValue(const QWidget* widget, T light, T dark)
{
    return isDarkPalette(widget) ? dark : light;
}

// The side bar's controller: created once per element with the given values;
// later arguments do not reach it.
class SidebarController : public QObject {
    Q_OBJECT
public:
    SidebarController(int selectedIndex, bool extended, QObject* parent)
        : QObject(parent), m_selected(selectedIndex), m_extended(extended) {}
    int selectedIndex() const { return m_selected; }
    bool extended() const { return m_extended; }
    // A selection is announced as `selected` (also when the index is the
    // current one: a tile tapped again runs its action again); extending and
    // collapsing only as `extendedChanged`, so a toggle never re-runs the
    // selected tile's action. `changed` follows both.
    void selectIndex(int i)
    {
        m_selected = i;
        Q_EMIT selected(i);
        Q_EMIT changed();
    }
    void setExtended(bool e)
    {
        if (e == m_extended)
            return;
        m_extended = e;
        Q_EMIT extendedChanged(e);
        Q_EMIT changed();
    }
    void toggleExtended() { setExtended(!m_extended); }
    // Follows the shell without announcing a selection.
    void syncIndex(int i) { m_selected = i; }
Q_SIGNALS:
    void selected(int index);
    void extendedChanged(bool extended);
    void changed();

private:
    int m_selected;
    bool m_extended;
};

SidebarController* useSidebarXController(QObject* owner, bool extended, int selectedIndex);

}  // namespace vantel
