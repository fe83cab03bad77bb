#pragma once

// The resend countdown under a one-time-code input: "Resend Otp in 0:40"
// counting down in whole seconds, then the line "if_not_rec" with the link
// "resend", which restarts the count and runs the resend action.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vantel::ui {

class StyledLabel;

class CountDownAuth : public QWidget {
    Q_OBJECT
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;

    CountDownAuth(int seconds, std::function<void()> onResend, QWidget* parent = nullptr);

    // The clock of countdowns made from now on (tests); an empty one restores
    // the steady clock.
    static void setClockForTests(Clock clock);

    int seconds() const { return m_seconds; }
    // Whole seconds left: the whole part of seconds × (1 - progress).
    int remaining() const;
    // m:ss of the remaining time (0:40, 1:30, 0:05).
    QString timeText() const;
    bool showsResend() const;
    // What a tap on the link does: restart the count, then run the action.
    void resend();
    // Reads the clock now (the widget also does so on its own timer).
    void refresh();

private:
    Clock m_clock;
    int m_seconds;
    std::function<void()> m_onResend;
    qint64 m_start = 0;
    QTimer m_tick;
    StyledLabel* m_countdown = nullptr;
    QWidget* m_resendRow = nullptr;
};

}  // namespace vantel::ui
