#pragma once

// Month views: CommonMonthCalendar (a grid of days with their events, a
// coloured month header with previous and next arrows and a band of week-day
// names, Monday first) and OnlyMonthWidget (the month switcher alone, over a
// date the page owns). Month and day names are English texts.

#include "core/state/notifier.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace vantel::ui {

struct CalendarEvent {
    QString title;
    QDate date;
    QColor color;
    std::any payload;  // the caller's record
};

// The events the calendar shows; the caller fills it.
class CalendarEventController : public QObject {
    Q_OBJECT
public:
    void add(CalendarEvent e);
    void addAll(const QList<CalendarEvent>& events);
    void clear();
    QList<CalendarEvent> eventsOf(const QDate& day) const { return m_events.value(day); }

Q_SIGNALS:
    void changed();

private:
    QMap<QDate, QList<CalendarEvent>> m_events;
};

// The cell aspect ratio for the space offered (height < 0: unbounded).
double monthCellAspectRatio(double maxWidth, double maxHeight, std::optional<double> given);
QString monthTitle(const QDate& month, const QString& separator = QStringLiteral(" - "));

class CommonMonthCalendar : public QWidget {
    Q_OBJECT
public:
    static const QDate firstMonth;  // January 1970
    static const QDate lastMonth;   // January 2050
    CommonMonthCalendar(CalendarEventController* events, QDate initialMonth,
                        std::function<void(QDate firstOfMonth, int page)> onPageChange,
                        std::function<void(const QList<CalendarEvent>&, QDate)> onCellTap,
                        std::function<void(const CalendarEvent&, QDate)> onEventTap = {},
                        std::optional<double> cellAspectRatio = {}, QWidget* parent = nullptr);
    QDate month() const { return m_month; }
    // The header's arrows; nothing beyond the calendar's range.
    void previous();
    void next();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void go(QDate target);
    QRectF gridRect() const;
    QDate dayAt(const QPointF& p, QRectF* cell = nullptr) const;
    QPointer<CalendarEventController> m_events;
    QDate m_month;
    std::function<void(QDate, int)> m_onPageChange;
    std::function<void(const QList<CalendarEvent>&, QDate)> m_onCellTap;
    std::function<void(const CalendarEvent&, QDate)> m_onEventTap;
    std::optional<double> m_ratio;
    QToolButton* m_prev;
    QToolButton* m_next;
    class StyledLabel* m_title;
};

using DateValue = state::StateNotifier<QDate>;

class OnlyMonthWidget : public QWidget {
    Q_OBJECT
public:
    explicit OnlyMonthWidget(std::shared_ptr<DateValue> month, QWidget* parent = nullptr);
    ~OnlyMonthWidget() override;
    void previous();
    void next();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<DateValue> m_month;
    int m_listener = 0;
    class StyledLabel* m_title;
};

}  // namespace vantel::ui
