#pragma once

// The update pill at the top right of every screen while an update is
// available, running or has failed, and the dialog it opens. Both follow
// DesktopUpdateService's status; the texts are fixed English texts.

#include "core/update/desktop_update_service.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantel {

// The pill's label and tooltip for a phase.
QString updatePillLabel(DesktopUpdatePhase phase);
QString updatePillTooltip(DesktopUpdatePhase phase);
// The dialog's title and body for a status.
QString updateDialogTitle(DesktopUpdatePhase phase);
QString updateDialogBody(const DesktopUpdateStatus& status);
// Whether the pill shows in a phase.
bool updatePillShown(DesktopUpdatePhase phase);

class UpdatePill : public QAbstractButton {
    Q_OBJECT
public:
    explicit UpdatePill(QWidget* parent = nullptr);
    void setStatus(const DesktopUpdateStatus& status);
    const DesktopUpdateStatus& status() const { return m_status; }
    bool busy() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    DesktopUpdateStatus m_status;
    QTimer m_spin;
    int m_angle = 0;
    bool m_hovered = false;
};

// Floats the pill 16 pixels from the top right corner of `page`, above its
// other children, while checks are possible. Returns the overlay, or null
// (the page is left alone) when this build never checks.
class DesktopUpdateActionOverlay : public QWidget {
    Q_OBJECT
public:
    static DesktopUpdateActionOverlay* install(QWidget* page, DesktopUpdateService* service = nullptr);
    UpdatePill* pill() const { return m_pill; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    DesktopUpdateActionOverlay(QWidget* page, DesktopUpdateService* service);
    void follow(const DesktopUpdateStatus& status);
    void place();
    QPointer<DesktopUpdateService> m_service;
    UpdatePill* m_pill;
};

// Opens the update dialog over `context`; completes when it closes.
QCoro::Task<> showDesktopUpdateDialog(QWidget* context, DesktopUpdateService* service = nullptr);

// The dialog's content: rebuilds itself whenever the status changes.
class DesktopUpdateDialog : public QWidget {
    Q_OBJECT
public:
    explicit DesktopUpdateDialog(DesktopUpdateService* service, std::function<void()> close, QWidget* parent = nullptr);

private:
    void rebuild();
    QPointer<DesktopUpdateService> m_service;
    std::function<void()> m_close;
    QWidget* m_body = nullptr;
};

}  // namespace vantel
