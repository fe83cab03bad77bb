#pragma once

// Turns a keyboard-emulating barcode scanner's bursts of keys (each within
// 200 ms of the previous one, ended by Enter) into codes. It sees every key of
// the application before the focused widget does, but only while no text
// input has the focus, so typing into a field is never disturbed. It draws
// nothing: the wrapped child shows unchanged. What it reads is never logged.

#include <QKeyEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace vantel::ui {

class AppBarcodeListener : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;  // milliseconds
    AppBarcodeListener(QWidget* child, std::function<void(const QString&)> onBarcodeScanned,
                       std::chrono::milliseconds maxKeyInterval = std::chrono::milliseconds(200),
                       QWidget* parent = nullptr);
    ~AppBarcodeListener() override;

    // One key event; true when it was taken (a code character or the Enter
    // that ends a code).
    bool handleKeyEvent(const QKeyEvent& event);
    void setClock(Clock clock) { m_clock = std::move(clock); }
    int bufferLength() const { return int(m_buffer.size()); }

    static bool isBarcodeCharacter(const QString& c);
    static std::optional<QString> characterFromKey(int key, Qt::KeyboardModifiers modifiers);
    static bool isTextFieldFocused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_onScanned;
    std::chrono::milliseconds m_maxInterval;
    QStringList m_buffer;
    std::optional<qint64> m_lastKeyTime;
    Clock m_clock;
};

}  // namespace vantel::ui
