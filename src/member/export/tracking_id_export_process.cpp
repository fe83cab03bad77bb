#include "member/export/tracking_id_export_process.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/ui/render/async_view.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "core/ui/widgets/shimmer.h"
#include "member/export/export_detail_dialog.h"
#include "member/export/export_status.h"
#include "member/export/master_data_export_ui.h"
#include "member/service/office_providers.h"

#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

namespace {
int px(double v) { return int(std::lround(v)); }
}  // namespace

TrackingExportContent::TrackingExportContent(state::Scope& scope, QString historyId, QString flow, ui::Modal* modal,
                                             QWidget* parent)
    : QWidget(parent), m_scope(scope), m_historyId(std::move(historyId)), m_flow(std::move(flow)), m_modal(modal)
{
    setObjectName(u"TrackingExportContent"_s);
    setFixedSize(px(ScreenAdapter::w(700)), px(ScreenAdapter::h(150)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    ui::AsyncViewOptions options;
    options.loadingWidget = [] { return ui::ShimmerDetailRow(); };
    QPointer<TrackingExportContent> self(this);
    auto* view = new ui::AsyncView<MasterDataExportDetail>(
        scope, getExportOneDataProvider({m_historyId, m_flow}),
        [self](const MasterDataExportDetail& d) -> QWidget* {
            // The eye opens the process's detail dialog over this one.
            return new MasterDataExportUi(d.asProcess(), [self, id = d.id] {
                if (self)
                    showDetailDialog(self, self->m_scope, id, self->m_flow);
            });
        },
        options);
    layout->addWidget(view);

    m_timer.setInterval(scope.read(exportPollIntervalProvider));
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_watch.watch(scope, getExportOneDataProvider({m_historyId, m_flow}), this, [this] { onState(); });
}

TrackingExportContent::~TrackingExportContent()
{
    m_timer.stop();
    m_watch.stop();
}

void TrackingExportContent::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_started) {
        m_started = true;
        startPolling();
        onState();  // the detail may already be held
    }
}

void TrackingExportContent::startPolling()
{
    m_timer.stop();
    if (m_historyId.isEmpty())
        return;
    m_timer.start();
}

void TrackingExportContent::tick()
{
    if (m_finished) {
        m_timer.stop();
        return;
    }
    const state::AsyncValue<MasterDataExportDetail>& v = (*m_watch)->state();
    if (v.data && !v.data->excelFile.isEmpty()) {
        m_timer.stop();
        return;
    }
    if (v.isLoading())
        return;  // a read is under way
    m_watch.invalidate();
}

void TrackingExportContent::onState()
{
    const state::AsyncValue<MasterDataExportDetail>& v = (*m_watch)->state();
    if (!v.data || m_finished || v.isLoading())
        return;
    const MasterDataExportDetail& d = *v.data;
    if (!d.excelFile.isEmpty()) {
        if (!m_started)
            return;  // acted on once shown
        m_finished = true;
        m_timer.stop();
        const QString file = d.excelFile;
        QPointer<QWidget> context = m_modal ? m_modal->parentWidget() : nullptr;
        if (m_modal)
            m_modal->dismiss();
        if (context)
            detach(ui::OpenUrlDocs::openImageDocs(context, file), "open export file");
        return;
    }
    // A failed export gets no file: stop asking, keep the card.
    if (hasFailed(d.workingStatus, d.excelFile))
        m_timer.stop();
}

QCoro::Task<> trackingIdExportProcess(QWidget* context, state::Scope& scope, QString historyId, QString flow)
{
    co_await ui::showModalAny(context, [&scope, historyId, flow](ui::Modal* modal) -> QWidget* {
        auto* body = new QWidget;
        auto* bl = new QVBoxLayout(body);
        bl->setContentsMargins(0, 0, 0, 0);
        bl->addWidget(ui::AleartTitle(u"Export Process Detail"_s, {}, [modal] { modal->dismiss(); }));
        bl->addWidget(new TrackingExportContent(scope, historyId, flow, modal));
        return ui::dialogPanel(body, ScreenAdapter::w(700) + 80);
    });
}

}  // namespace vantel::export_view
