#pragma once

// Dialogs. showModal opens a dialog over the whole window with a dimmed
// barrier; a tap on the barrier (or Escape) closes it with no result. The
// dialog reaches the router of the page that opened it through its context.

#include "core/ui/widgets/fields.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>

namespace vantel {
class Router;
}

namespace vantel::ui {

// The modal route: barrier, placement and the pending result.
class Modal : public QWidget {
    Q_OBJECT
public:
    Modal(QWidget* window, Router* router, bool barrierDismissible);
    ~Modal() override;
    // Closes with a value.
    void close(std::any result);
    // Closes with no result.
    Q_INVOKABLE void dismiss();
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    Router* router() const { return m_router; }
    QCoro::Task<std::any> result();
    // The modal that `w` is shown in, or null.
    static Modal* of(const QWidget* w);
    // Tests: a click on the barrier at the window's top-left corner.
    void tapBarrier();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void place();
    struct State;
    std::shared_ptr<State> m_state;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_previousFocus;
    Router* m_router;
    bool m_barrierDismissible;
};

struct ModalOptions {
    bool barrierDismissible = true;
};

// Opens `builder`'s content in a modal above the window of `context`;
// completes with the value the dialog closed with, or nothing.
QCoro::Task<std::any> showModalAny(QWidget* context, std::function<QWidget*(Modal*)> builder, ModalOptions options = {});

template <typename T>
QCoro::Task<std::optional<T>> showModal(QWidget* context, std::function<QWidget*(Modal*)> builder, ModalOptions options = {})
{
    std::any r = co_await showModalAny(context, std::move(builder), options);
    if (const T* v = std::any_cast<T>(&r))
        co_return *v;
    co_return std::nullopt;
}

// A dialog panel: the dialog decoration around a column (title row first).
QWidget* dialogPanel(QWidget* body, double maxWidth = 520);

// The shared confirmation dialog: true on "confirm" (once), false on
// "cancel", nothing when dismissed. Callers act only on true.
QCoro::Task<std::optional<bool>> showConfirmationDialog(QWidget* context, QString message = {});

// A form dialog built from a field table. `save` runs with the typed values
// behind a busy button; the dialog closes with true when it gives true and
// stays open (values kept) when it gives false.
struct FormFieldSpec {
    QString key;
    QString label;        // shown as given (callers pass a translated text)
    QString hint;
    Validator check;      // empty text: valid
    QString initial;
    bool multiline = false;
    bool required = false;
};
using FormValues = QMap<QString, QString>;
QCoro::Task<bool> showFormDialog(QWidget* context, QString titleKey, std::vector<FormFieldSpec> fields,
                                 std::function<QCoro::Task<bool>(FormValues)> save);

// The blocking progress dialog of a long action. Close it when the action
// ends (or let it go out of scope); its close button only hides it.
class ProgressOverlay {
public:
    ProgressOverlay() = default;
    explicit ProgressOverlay(QPointer<Modal> modal) : m_modal(std::move(modal)) {}
    ProgressOverlay(ProgressOverlay&& o) noexcept : m_modal(std::move(o.m_modal)) { o.m_modal = nullptr; }
    ProgressOverlay& operator=(ProgressOverlay&& o) noexcept;
    ~ProgressOverlay() { close(); }
    void close();
    bool isOpen() const { return !m_modal.isNull(); }
    Modal* modal() const { return m_modal; }

private:
    QPointer<Modal> m_modal;
};
ProgressOverlay showActionProgressSkeleton(QWidget* context, const QString& message = QStringLiteral("Please wait..."));

// Runs `work` behind the progress dialog.
template <typename T>
QCoro::Task<T> withProgress(QWidget* context, QString message, QCoro::Task<T> work)
{
    ProgressOverlay overlay = showActionProgressSkeleton(context, message);
    co_return co_await std::move(work);
}

}  // namespace vantel::ui
