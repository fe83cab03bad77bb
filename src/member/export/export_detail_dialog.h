#pragma once

// One export process in detail: the summary, the progress and the rows the
// export rejected, in a dialog that reads the process when it opens.

#include "core/state/scope.h"
#include "member/records/export_records.h"

#include <QSizeF>
#include <QWidget>

namespace vantel::export_view {

// Opens the detail dialog of process `processId` of `flow` over `context`
// (dimmed, closed by a tap outside or "Close"); returns once it is shown.
void showDetailDialog(QWidget* context, state::Scope& scope, QString processId, QString flow);

// The dialog's largest size in a window of `window` logical pixels: 940
// design units wide above 1100 pixels, else 90 % of the width; 86 % of the
// height.
QSizeF detailDialogMaxSize(QSizeF window);
// An info tile's width for a window `windowWidth` wide: (0.9 × width − 80) / 2
// within 240..420.
double infoTileWidth(double windowWidth);

class ExportHistoryDetailBody : public QWidget {
    Q_OBJECT
public:
    // `windowWidth`: the window's width in logical pixels, which sizes the
    // info tiles (0: the screen's).
    explicit ExportHistoryDetailBody(MasterDataExportDetail detail, double windowWidth = 0, QWidget* parent = nullptr);
    const MasterDataExportDetail& detail() const { return m_detail; }
    bool errorSectionShown() const { return m_errorSection != nullptr; }

private:
    MasterDataExportDetail m_detail;
    QWidget* m_errorSection = nullptr;
};

}  // namespace vantel::export_view
