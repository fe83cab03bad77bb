#include "core/ui/widgets/app_barcode_listener.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QKeySequence>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcBarcode, "vantel.ui.barcode")

namespace vantel::ui {

AppBarcodeListener::AppBarcodeListener(QWidget* child, std::function<void(const QString&)> onBarcodeScanned,
                                       std::chrono::milliseconds maxKeyInterval, QWidget* parent)
    : QWidget(parent), m_onScanned(std::move(onBarcodeScanned)), m_maxInterval(maxKeyInterval),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (child)
        l->addWidget(child);
    qApp->installEventFilter(this);
}

AppBarcodeListener::~AppBarcodeListener()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool AppBarcodeListener::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches its window first, then the focused widget: looking at the
    // window's copy sees each key once, before anyone else.
    if (event->type() == QEvent::KeyPress && watched->isWindowType() && isVisible())
        if (handleKeyEvent(*static_cast<QKeyEvent*>(event)))
            return true;
    return QWidget::eventFilter(watched, event);
}

bool AppBarcodeListener::isTextFieldFocused()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return !line->isReadOnly();
        if (auto* text = qobject_cast<QTextEdit*>(w))
            return !text->isReadOnly();
        if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            return !plain->isReadOnly();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            return !spin->isReadOnly();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->isEditable();
    }
    return false;
}

bool AppBarcodeListener::isBarcodeCharacter(const QString& c)
{
    if (c.isEmpty())
        return false;
    for (const char32_t cp : c.toUcs4())
        if (cp < 32 && cp != 9)
            return false;
    return true;
}

std::optional<QString> AppBarcodeListener::characterFromKey(int key, Qt::KeyboardModifiers modifiers)
{
    const QString label = QKeySequence(key).toString(QKeySequence::PortableText);
    if (label.isEmpty() || label.size() > 1)
        return std::nullopt;
    return (modifiers & Qt::ShiftModifier) ? label.toUpper() : label.toLower();
}

bool AppBarcodeListener::handleKeyEvent(const QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    // Focus first: keys typed into a field are none of the listener's business.
    if (isTextFieldFocused())
        return false;
    qCDebug(lcBarcode) << "key event" << (event.isAutoRepeat() ? "repeat" : "down") << "buffer" << m_buffer.size();
    const qint64 now = m_clock();
    if (m_lastKeyTime && now - *m_lastKeyTime > m_maxInterval.count())
        m_buffer.clear();
    m_lastKeyTime = now;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (m_buffer.isEmpty()) {
            qCDebug(lcBarcode) << "Enter pressed but buffer empty";
            return false;
        }
        const QString code = m_buffer.join(QString());
        m_buffer.clear();
        qCDebug(lcBarcode) << "code scanned, length" << code.size();
        if (m_onScanned)
            m_onScanned(code);
        return true;
    }
    std::optional<QString> c;
    if (!event.text().isEmpty())
        c = event.text();
    else
        c = characterFromKey(event.key(), event.modifiers());
    if (c && isBarcodeCharacter(*c)) {
        m_buffer.append(*c);
        return true;
    }
    qCDebug(lcBarcode) << "key not taken";
    return false;
}

}  // namespace vantel::ui
