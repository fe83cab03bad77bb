#include "core/ui/widgets/timer_widget_auth.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

namespace {

CountDownAuth::Clock& testClock()
{
    static CountDownAuth::Clock clock;
    return clock;
}

CountDownAuth::Clock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// A label that runs an action when clicked.
class LinkLabel : public StyledLabel {
public:
    LinkLabel(const QString& text, std::function<void()> onTap)
        : StyledLabel(text, TextStyle::bodyMedium, role::primary()), m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && m_onTap)
            m_onTap();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) && m_onTap) {
            m_onTap();
            return;
        }
        StyledLabel::keyPressEvent(e);
    }

private:
    std::function<void()> m_onTap;
};

}  // namespace

void CountDownAuth::setClockForTests(Clock clock) { testClock() = std::move(clock); }

CountDownAuth::CountDownAuth(int seconds, std::function<void()> onResend, QWidget* parent)
    : QWidget(parent), m_clock(testClock() ? testClock() : steadyClock()), m_seconds(std::max(0, seconds)),
      m_onResend(std::move(onResend))
{
    setObjectName(QStringLiteral("CountDownAuth"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_countdown = new StyledLabel(QString(), TextStyle::headlineMediumOne, role::primary());
    m_countdown->setObjectName(QStringLiteral("countdownText"));
    m_countdown->setSizeOverride(14);
    m_countdown->setWeight(400);
    column->addWidget(m_countdown, 0, Qt::AlignHCenter);

    m_resendRow = new QWidget;
    m_resendRow->setObjectName(QStringLiteral("resendRow"));
    auto* row = new QHBoxLayout(m_resendRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new StyledLabel(tx("if_not_rec"), TextStyle::bodyMedium));
    auto* link = new LinkLabel(tx("resend"), [this] { resend(); });
    link->setObjectName(QStringLiteral("resendLink"));
    row->addWidget(link);
    column->addWidget(m_resendRow, 0, Qt::AlignHCenter);

    m_start = m_clock();
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(100);
    connect(&m_tick, &QTimer::timeout, this, &CountDownAuth::refresh);
    m_tick.start();
    refresh();
}

int CountDownAuth::remaining() const
{
    if (m_seconds <= 0)
        return 0;
    const double total = m_seconds * 1000.0;
    const double progress = std::clamp(double(m_clock() - m_start) / total, 0.0, 1.0);
    return int(std::floor(m_seconds * (1.0 - progress)));
}

QString CountDownAuth::timeText() const
{
    const int r = remaining();
    return QString::number((r / 60) % 60) + u':' + QStringLiteral("%1").arg(r % 60, 2, 10, QLatin1Char('0'));
}

bool CountDownAuth::showsResend() const { return !m_resendRow->isHidden(); }

void CountDownAuth::refresh()
{
    const QString text = timeText();
    const bool done = text == QLatin1String("0:00");
    m_countdown->setFullText(QStringLiteral("Resend Otp in ") + text);
    m_countdown->setVisible(!done);
    m_resendRow->setVisible(done);
    if (done)
        m_tick.stop();
}

void CountDownAuth::resend()
{
    m_start = m_clock();
    m_tick.start();
    refresh();
    if (m_onResend)
        m_onResend();
}

}  // namespace vantel::ui
