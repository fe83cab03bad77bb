#include "core/ui/widgets/common_month_calendar.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel::ui {

namespace {
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
const QStringList kDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QDate firstOf(const QDate& d) { return QDate(d.year(), d.month(), 1); }

QToolButton* chevron(const QString& text, std::function<void()> onTap)
{
    auto* b = new QToolButton;
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; background: transparent; border: none; font-size: %1px; padding: %2px; border-radius: %3px; }"
                                    "QToolButton:hover { background: rgba(255,255,255,40); }")
                         .arg(int(ScreenAdapter::sp(22)))
                         .arg(int(ScreenAdapter::w(4)))
                         .arg(int(ScreenAdapter::r(20))));
    QObject::connect(b, &QToolButton::clicked, b, std::move(onTap));
    return b;
}
}  // namespace

void CalendarEventController::add(CalendarEvent e)
{
    m_events[e.date].append(std::move(e));
    Q_EMIT changed();
}

void CalendarEventController::addAll(const QList<CalendarEvent>& events)
{
    for (const auto& e : events)
        m_events[e.date].append(e);
    Q_EMIT changed();
}

void CalendarEventController::clear()
{
    m_events.clear();
    Q_EMIT changed();
}

double monthCellAspectRatio(double maxWidth, double maxHeight, std::optional<double> given)
{
    double ratio;
    if (given)
        ratio = *given;
    else if (maxHeight < 0)
        ratio = 1.15;
    else {
        const double c = (maxHeight - ScreenAdapter::h(88)) / 6;
        ratio = c > 0 ? maxWidth / 7 / c : 1;
    }
    return std::clamp(ratio, 0.6, 2.2);
}

QString monthTitle(const QDate& month, const QString& separator)
{
    return kMonths.value(month.month() - 1) + separator + QString::number(month.year());
}

const QDate CommonMonthCalendar::firstMonth(1970, 1, 1);
const QDate CommonMonthCalendar::lastMonth(2050, 1, 1);

CommonMonthCalendar::CommonMonthCalendar(CalendarEventController* events, QDate initialMonth,
                                         std::function<void(QDate, int)> onPageChange,
                                         std::function<void(const QList<CalendarEvent>&, QDate)> onCellTap,
                                         std::function<void(const CalendarEvent&, QDate)> onEventTap,
                                         std::optional<double> cellAspectRatio, QWidget* parent)
    : QWidget(parent), m_events(events), m_month(firstOf(initialMonth)), m_onPageChange(std::move(onPageChange)),
      m_onCellTap(std::move(onCellTap)), m_onEventTap(std::move(onEventTap)), m_ratio(cellAspectRatio)
{
    setObjectName(QStringLiteral("commonMonthCalendar"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("calendarHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("QWidget#calendarHeader { background: %1; border-radius: %2px; }")
                              .arg(scheme().primary.name())
                              .arg(int(ScreenAdapter::r(10))));
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(int(ScreenAdapter::w(8)), int(ScreenAdapter::h(6)), int(ScreenAdapter::w(8)), int(ScreenAdapter::h(6)));
    m_prev = chevron(QStringLiteral("‹"), [this] { previous(); });
    m_prev->setObjectName(QStringLiteral("previousMonth"));
    m_next = chevron(QStringLiteral("›"), [this] { next(); });
    m_next->setObjectName(QStringLiteral("nextMonth"));
    m_title = new StyledLabel(monthTitle(m_month), TextStyle::headlineMediumOne, role::fixed(Qt::white));
    m_title->setObjectName(QStringLiteral("monthTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    hl->addWidget(m_prev);
    hl->addWidget(m_title, 1);
    hl->addWidget(m_next);
    l->addWidget(header);
    l->addStretch(1);
    if (m_events)
        connect(m_events, &CalendarEventController::changed, this, [this] { update(); });
}

void CommonMonthCalendar::previous() { go(m_month.addMonths(-1)); }
void CommonMonthCalendar::next() { go(m_month.addMonths(1)); }

void CommonMonthCalendar::go(QDate target)
{
    target = firstOf(target);
    if (target < firstMonth || target > lastMonth)
        return;
    m_month = target;
    m_title->setText(monthTitle(m_month));
    update();
    if (m_onPageChange)
        m_onPageChange(target, 0);
}

QSize CommonMonthCalendar::sizeHint() const { return {700, 560}; }

QRectF CommonMonthCalendar::gridRect() const
{
    const double top = layout()->itemAt(0)->geometry().bottom() + ScreenAdapter::h(8);
    const double band = ScreenAdapter::h(8) * 2 + 18;
    const double w = width();
    const double cellW = w / 7;
    const double ratio = monthCellAspectRatio(w, height(), m_ratio);
    const double cellH = cellW / ratio;
    return QRectF(0, top + band, w, std::min(cellH * 6, height() - top - band));
}

QDate CommonMonthCalendar::dayAt(const QPointF& p, QRectF* cellOut) const
{
    const QRectF g = gridRect();
    if (!g.contains(p))
        return {};
    const int col = std::clamp(int((p.x() - g.left()) / (g.width() / 7)), 0, 6);
    const int row = std::clamp(int((p.y() - g.top()) / (g.height() / 6)), 0, 5);
    const QDate start = m_month.addDays(1 - m_month.dayOfWeek());
    if (cellOut)
        *cellOut = QRectF(g.left() + col * g.width() / 7, g.top() + row * g.height() / 6, g.width() / 7, g.height() / 6);
    return start.addDays(row * 7 + col);
}

void CommonMonthCalendar::mouseReleaseEvent(QMouseEvent* e)
{
    QRectF cell;
    const QDate day = dayAt(e->position(), &cell);
    if (!day.isValid())
        return;
    const auto events = m_events ? m_events->eventsOf(day) : QList<CalendarEvent>();
    // A tap on an event's line goes to the event, elsewhere to the day.
    const double lineH = 16;
    const int index = int((e->position().y() - cell.top() - 22) / lineH);
    if (m_onEventTap && index >= 0 && index < events.size()) {
        m_onEventTap(events[index], day);
        return;
    }
    if (m_onCellTap)
        m_onCellTap(events, day);
}

void CommonMonthCalendar::paintEvent(QPaintEvent*)
{
    const auto& s = scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double top = layout()->itemAt(0)->geometry().bottom() + ScreenAdapter::h(8);
    const double band = ScreenAdapter::h(8) * 2 + 18;
    const QColor bandFill = withAlpha(s.surfaceContainerHighest.isValid() ? s.surfaceContainerHighest : s.surface, 0.4);
    const QColor divider = withAlpha(currentTheme().divider(), 0.35);
    const double w = width() / 7.0;
    QFont dayFont = textFont(TextStyle::bodyMedium);
    dayFont.setBold(true);
    for (int i = 0; i < 7; ++i) {
        const QRectF cell(i * w, top, w, band);
        p.fillRect(cell, bandFill);
        p.setPen(QPen(withAlpha(currentTheme().divider(), 0.4), 0.6));
        p.drawLine(cell.bottomLeft(), cell.bottomRight());
        p.setFont(dayFont);
        p.setPen(i >= 5 ? s.primary : s.onSurface);
        p.drawText(cell, Qt::AlignCenter, kDays[i]);
    }
    const QRectF g = gridRect();
    const QDate start = m_month.addDays(1 - m_month.dayOfWeek());
    const QDate today = QDate::currentDate();
    QFont numberFont = textFont(TextStyle::bodyMedium);
    QFont eventFont = textFont(TextStyle::bodySmall);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const QDate day = start.addDays(r * 7 + c);
            const QRectF cell(g.left() + c * g.width() / 7, g.top() + r * g.height() / 6, g.width() / 7, g.height() / 6);
            p.fillRect(cell, s.surface);
            p.setPen(QPen(divider, 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            const QRectF number(cell.left() + 4, cell.top() + 3, 20, 18);
            if (day == today) {
                p.setPen(Qt::NoPen);
                p.setBrush(s.primary);
                p.drawEllipse(number.center(), 10, 10);
            }
            p.setFont(numberFont);
            p.setPen(day == today ? s.onPrimary : (day.month() == m_month.month() ? s.onSurface : withAlpha(s.onSurface, 0.4)));
            p.drawText(number, Qt::AlignCenter, QString::number(day.day()));
            if (!m_events)
                continue;
            const auto events = m_events->eventsOf(day);
            p.setFont(eventFont);
            for (int i = 0; i < events.size(); ++i) {
                const QRectF line(cell.left() + 3, cell.top() + 22 + i * 16, cell.width() - 6, 14);
                if (line.bottom() > cell.bottom())
                    break;
                const QColor color = events[i].color.isValid() ? events[i].color : s.primary;
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(color, 0.18));
                p.drawRoundedRect(line, 3, 3);
                p.setPen(color.darker(120));
                p.drawText(line.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                           QFontMetrics(eventFont).elidedText(events[i].title, Qt::ElideRight, int(line.width()) - 6));
            }
        }
}

// ---- OnlyMonthWidget ----

OnlyMonthWidget::OnlyMonthWidget(std::shared_ptr<DateValue> month, QWidget* parent) : QWidget(parent), m_month(std::move(month))
{
    setObjectName(QStringLiteral("onlyMonthWidget"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(int(ScreenAdapter::w(10)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(10)), int(ScreenAdapter::h(12)));
    auto* back = chevron(QStringLiteral("←"), [this] { previous(); });
    auto* forward = chevron(QStringLiteral("→"), [this] { next(); });
    m_title = new StyledLabel(m_month ? monthTitle(m_month->state(), QStringLiteral(" ")) : QString(), TextStyle::headlineMediumOne,
                              role::fixed(Qt::white));
    m_title->setAlignment(Qt::AlignCenter);
    row->addWidget(back);
    row->addWidget(m_title, 1);
    row->addWidget(forward);
    if (m_month)
        m_listener = m_month->addListener([this] { m_title->setText(monthTitle(m_month->state(), QStringLiteral(" "))); });
}

OnlyMonthWidget::~OnlyMonthWidget()
{
    if (m_month && m_listener)
        m_month->removeListener(m_listener);
}

void OnlyMonthWidget::previous()
{
    if (m_month)
        m_month->setState(firstOf(m_month->state()).addMonths(-1));
}

void OnlyMonthWidget::next()
{
    if (m_month)
        m_month->setState(firstOf(m_month->state()).addMonths(1));
}

void OnlyMonthWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), withAlpha(scheme().primary, 0.7));
}

}  // namespace vantel::ui
