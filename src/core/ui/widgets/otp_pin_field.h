#pragma once

// The one-time-code input of every code step: four digit cells over one
// focusable input. It reports the complete code once through its completion
// callback, refuses edits while the code is being verified and shows a
// "Verifying OTP..." line under the cells meanwhile. A rejected code is shown
// through the controller (triggerError).

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

namespace vantel::ui {

class StyledLabel;
class VantelDotLoader;

// The state of one code input, kept by the page that shows it.
class OtpPinController : public QObject {
    Q_OBJECT
public:
    static constexpr int length = 4;
    explicit OtpPinController(QObject* parent = nullptr);

    QString text() const { return m_text; }
    // Keeps the digits of `text` only, at most four.
    void setText(const QString& text);
    // Empties the cells and leaves the error state.
    void clear();
    void requestFocus();
    // Enters the error state and plays its animation once.
    void triggerError();
    void clearError();
    bool hasError() const { return m_error; }

Q_SIGNALS:
    void changed();
    void focusRequested();
    void errorTriggered();

private:
    QString m_text;
    bool m_error = false;
};

// A controller that lives as long as `page` (and is deleted with it).
OtpPinController* useOtpPinController(QWidget* page);

class OtpPinField : public QWidget {
    Q_OBJECT
public:
    OtpPinField(OtpPinController* controller, std::function<void(const QString&)> onCompleted, bool verifying,
                QString errorText = QStringLiteral("Incorrect OTP"),
                QString verifyingText = QStringLiteral("Verifying OTP..."),
                QString semanticLabel = QStringLiteral("OTP verification code"), QWidget* parent = nullptr);

    void setVerifying(bool verifying);
    bool verifying() const { return m_verifying; }
    OtpPinController* controller() const { return m_controller; }
    // The focusable input that takes the keys (typing, pasting).
    QWidget* input() const { return m_cells; }
    // "OTP complete", or "Enter N more OTP digits".
    QString accessibilityHint() const;
    bool verifyingLineShown() const;
    bool errorShown() const;

private:
    void textChanged();
    void showVerifyingLine(bool show);
    friend class OtpCells;
    OtpPinController* m_controller;
    std::function<void(const QString&)> m_onCompleted;
    bool m_verifying = false;
    QString m_errorText;
    QString m_verifyingText;
    QString m_lastText;
    QWidget* m_cells = nullptr;
    QWidget* m_verifyingRow = nullptr;
    StyledLabel* m_error = nullptr;
};

}  // namespace vantel::ui
