#include "core/hooks/debounce.h"

#include <QPalette>
#include <QSet>
#include <QWidget>

namespace vantel {

namespace {
QSet<Debouncer*>& live()
{
    static QSet<Debouncer*> s;
    return s;
}
}  // namespace

Debouncer::Debouncer(QObject* parent, int delayMs) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    });
    live().insert(this);
}

Debouncer::~Debouncer() { live().remove(this); }

void Debouncer::call(std::function<void()> action)
{
    m_action = std::move(action);
    m_timer.start();
}

void Debouncer::call(int delayMs, std::function<void()> action)
{
    m_timer.setInterval(delayMs);
    call(std::move(action));
}

void Debouncer::cancel()
{
    m_timer.stop();
    m_action = nullptr;
}

void Debouncer::flush()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    auto action = std::move(m_action);
    m_action = nullptr;
    if (action)
        action();
}

void Debouncer::cancelAll()
{
    const auto all = live();
    for (auto* d : all)
        d->cancel();
}

void useDebouncedCleanup(QObject* owner, Debouncer* debouncer)
{
    QObject::connect(owner, &QObject::destroyed, debouncer, [debouncer] { debouncer->cancel(); });
}

bool isDarkPalette(const QWidget* widget)
{
    const QPalette p = widget ? widget->palette() : QPalette();
    return p.color(QPalette::Window).lightness() < 128;
}

SidebarController* useSidebarXController(QObject* owner, bool extended, int selectedIndex)
{
    if (auto* c = owner->findChild<SidebarController*>(QString(), Qt::FindDirectChildrenOnly))
        return c;
    return new SidebarController(selectedIndex, extended, owner);
}

}  // namespace vantel
