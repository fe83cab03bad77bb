#pragma once

// What a page shows in place of content that failed to load, the crash
// screen and the neutral placeholder page.

#include "core/net/http_types.h"

#include <QCoroTask>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>

namespace vantel::ui {

class ElevatedAsyncButton;

// A title, the "Report this error" box with the failure text (getErrorMessage)
// and a copy button, and the retry button (busy while the retry runs).
class ErrorPage : public QWidget {
    Q_OBJECT
public:
    using Retry = std::function<QCoro::Task<>()>;
    ErrorPage(Retry onRetry, std::exception_ptr error, const QString& stackTrace = {}, QWidget* parent = nullptr);
    ErrorPage(Retry onRetry, const QString& errorText, QWidget* parent = nullptr);
    // The page of a value that failed to load, with its exception (else its
    // error text); retry runs `reload` (typically invalidating the value).
    static ErrorPage* reloading(std::exception_ptr error, const QString& errorText, std::function<void()> reload);
    QString message() const { return m_message; }
    // What the copy button puts on the clipboard.
    QString copyText() const;
    ElevatedAsyncButton* retryButton() const { return m_retry; }
    void copyToClipboard();

private:
    void build(Retry onRetry);
    QString m_message;
    QString m_rawText;
    QString m_stackTrace;
    ElevatedAsyncButton* m_retry = nullptr;
};

// Counts down five seconds, then restarts the interface through `restart`.
class AppCustomErrorScreen : public QWidget {
    Q_OBJECT
public:
    explicit AppCustomErrorScreen(std::function<void(QWidget*)> restart, QWidget* parent = nullptr);
    int secondsLeft() const { return m_secondsLeft; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer m_timer;
    int m_secondsLeft = 5;
    class StyledLabel* m_count = nullptr;
};

// The neutral placeholder page: the application logo, breathing.
class MEmptyPage : public QWidget {
    Q_OBJECT
public:
    explicit MEmptyPage(QWidget* parent = nullptr);
    int logoSide() const;
    void setScaleForTests(double s) { m_fixedScale = s; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer m_tick;
    qint64 m_start = 0;
    double m_fixedScale = 0;
};

}  // namespace vantel::ui
