#pragma once

// Follows an export a page has just started: the process's card in a dialog,
// read again on every tick until the file link arrives; then the dialog
// closes and the file opens. An export that fails stops the polling and
// stays on screen until the user closes the dialog.

#include "core/state/scope.h"
#include "core/state/watch.h"
#include "member/records/export_records.h"

#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vantel::ui {
class Modal;
}

namespace vantel::export_view {

// Opens the tracking dialog of process `historyId`, which the module of
// export flow `flow` started; completes when the dialog closes.
QCoro::Task<> trackingIdExportProcess(QWidget* context, state::Scope& scope, QString historyId, QString flow);

// The dialog's content: the card, and the polling while it lives.
class TrackingExportContent : public QWidget {
    Q_OBJECT
public:
    TrackingExportContent(state::Scope& scope, QString historyId, QString flow, ui::Modal* modal,
                          QWidget* parent = nullptr);
    ~TrackingExportContent() override;
    bool isPolling() const { return m_timer.isActive(); }
    bool isFinished() const { return m_finished; }

protected:
    void showEvent(QShowEvent*) override;

private:
    void startPolling();
    void tick();
    void onState();
    state::Scope& m_scope;
    QString m_historyId;
    QString m_flow;
    QPointer<ui::Modal> m_modal;
    state::Watch<state::AsyncHolderPtr<MasterDataExportDetail>> m_watch;
    QTimer m_timer;
    bool m_finished = false;
    bool m_started = false;
};

}  // namespace vantel::export_view
