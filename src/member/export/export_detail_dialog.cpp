#include "member/export/export_detail_dialog.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "member/export/export_icons.h"
#include "member/export/export_status.h"
#include "member/export/master_data_export_ui.h"
#include "member/service/office_providers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

namespace {

int px(double v) { return int(std::lround(v)); }

// A rounded box filled with `fill` (and optionally a border), with an
// optional stripe along its left edge.
class Box : public QWidget {
public:
    Box(QColor fill, double radius, QColor stripe = {}, double stripeWidth = 0, QColor border = {})
        : m_fill(fill), m_radius(radius), m_stripe(stripe), m_stripeWidth(stripeWidth), m_border(border)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, m_radius, m_radius);
        p.fillPath(path, m_fill);
        if (m_stripe.isValid() && m_stripeWidth > 0) {
            p.save();
            p.setClipPath(path);
            p.fillRect(QRectF(r.left(), r.top(), m_stripeWidth, r.height()), m_stripe);
            p.restore();
        }
        if (m_border.isValid()) {
            p.setPen(QPen(m_border, 1));
            p.drawPath(path);
        }
    }

private:
    QColor m_fill;
    double m_radius;
    QColor m_stripe;
    double m_stripeWidth;
    QColor m_border;
};

QSizeF windowSize(QWidget* context)
{
    if (context && context->window())
        return context->window()->size();
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableSize();
    return {1300, 800};
}

ui::StyledLabel* SectionTitle(const QString& text)
{
    auto* title = new ui::StyledLabel(text, ui::TextStyle::headlineMediumOne);
    title->setWeight(700);
    return title;
}

QWidget* InfoTile(ExportIcon icon, const QString& label, const QString& value, double width,
                  std::optional<QColor> valueColor = {})
{
    auto* tile = new Box(ui::withAlpha(ui::scheme().onSurfaceVariantOr(), 0.2 * 0.35), 12);
    tile->setObjectName(u"InfoTile"_s);
    tile->setFixedWidth(px(width));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(exportIcon(icon, ui::scheme().primary, 20));
    row->addWidget(iconLabel, 0, Qt::AlignTop);
    auto* col = new QVBoxLayout;
    col->setSpacing(2);
    col->addWidget(new ui::StyledLabel(label, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant()));
    auto* v = new ui::StyledLabel(value, ui::TextStyle::bodyMedium,
                                  valueColor ? ui::role::fixed(*valueColor) : ui::StyledLabel::ColorFn());
    v->setObjectName(u"infoValue"_s);
    v->setWeight(700);
    v->setWordWrap(true);
    v->setMaxLines(2);
    col->addWidget(v);
    row->addLayout(col, 1);
    return tile;
}

QWidget* ErrorInfoLine(const QString& label, const QString& value)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new ui::StyledLabel(label + u": "_s, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant()), 0,
                   Qt::AlignTop);
    auto* v = new ui::StyledLabel(value, ui::TextStyle::bodySmall);
    v->setObjectName(u"errorValue"_s);
    v->setWeight(600);
    v->setWordWrap(true);
    row->addWidget(v, 1);
    return w;
}

QWidget* ErrorRowCard(const ErrorRow& row)
{
    auto* card = new Box(ui::currentTheme().card(), 10, ui::withAlpha(ui::scheme().error, 0.85), 3);
    card->setObjectName(u"ErrorRowCard"_s);
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(14, 8, 10, 8);
    col->setSpacing(2);
    auto* title = new ui::StyledLabel(u"Row #"_s + QString::number(row.rowNumber), ui::TextStyle::bodyMedium);
    title->setWeight(700);
    col->addWidget(title);
    col->addWidget(ErrorInfoLine(u"Column"_s, dashFallback(row.column)));
    col->addWidget(ErrorInfoLine(u"Value"_s, dashFallback(valueText(row.value))));
    col->addWidget(ErrorInfoLine(u"Message"_s, dashFallback(row.message)));
    return card;
}

QWidget* donePill()
{
    const QColor green = statusColor(u"completed"_s);
    auto* pill = new Box(ui::withAlpha(green, 0.12), 14);
    pill->setObjectName(u"done-indicator"_s);
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(10, 4, 12, 4);
    row->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(exportIcon(ExportIcon::check, green, 16));
    row->addWidget(icon);
    auto* text = new ui::StyledLabel(u"Completed"_s, ui::TextStyle::bodyMedium, ui::role::fixed(green));
    text->setWeight(700);
    row->addWidget(text);
    return pill;
}

}  // namespace

QSizeF detailDialogMaxSize(QSizeF window)
{
    const double width = window.width() > 1100 ? ScreenAdapter::w(940) : window.width() * 0.9;
    return {width, window.height() * 0.86};
}

double infoTileWidth(double windowWidth) { return std::clamp((windowWidth * 0.9 - 80) / 2, 240.0, 420.0); }

ExportHistoryDetailBody::ExportHistoryDetailBody(MasterDataExportDetail detail, double windowWidth, QWidget* parent)
    : QWidget(parent), m_detail(std::move(detail))
{
    setObjectName(u"ExportHistoryDetailBody"_s);
    const MasterDataExportDetail& e = m_detail;
    const QColor color = statusColor(e.workingStatus);
    const int percent = clampedProgress(e.progress);
    const bool showErrors = e.errorCount > 0 && !e.errorRows.empty();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    // Header: the file name and the status as the service words it.
    QColor tint = ui::scheme().surfaceTint.isValid() ? ui::scheme().surfaceTint : ui::scheme().primary;
    auto* header = new Box(ui::withAlpha(tint, 0.35 * 0.3), 14, color, 3.5);
    header->setObjectName(u"detailHeader"_s);
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(18, 12, 12, 12);
    hl->setSpacing(10);
    if (!e.excelFileName.isEmpty()) {
        auto* name = new ui::StyledLabel(e.excelFileName, ui::TextStyle::headlineMediumTwo);
        name->setObjectName(u"detailFileName"_s);
        name->setWeight(700);
        name->setWordWrap(true);
        name->setMaxLines(2);
        hl->addWidget(name, 1);
    } else {
        hl->addStretch(1);
    }
    auto* pill = new StatusPill(statusLabel(e.workingStatus), color);
    pill->setObjectName(u"detailStatus"_s);
    hl->addWidget(pill, 0, Qt::AlignTop);
    layout->addWidget(header);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* middle = new QWidget;
    auto* ml = new QVBoxLayout(middle);
    ml->setContentsMargins(0, 0, 4, 0);
    ml->setSpacing(10);

    ml->addWidget(SectionTitle(u"Summary Information"_s));
    auto* tiles = new QWidget;
    auto* flow = new ui::FlowLayout(tiles, 10, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    const double tileWidth = infoTileWidth(windowWidth > 0 ? windowWidth : windowSize(parent).width());
    flow->addWidget(InfoTile(ExportIcon::document, u"Excel Type"_s, dashFallback(e.excelType), tileWidth));
    flow->addWidget(InfoTile(ExportIcon::calendar, u"Created At"_s, formatDateTime(e.createdAt), tileWidth));
    flow->addWidget(InfoTile(ExportIcon::calendarCheck, u"Completed At"_s,
                             e.completedAt ? formatDateTime(*e.completedAt) : u"--"_s, tileWidth));
    flow->addWidget(InfoTile(ExportIcon::dataSet, u"Total Records"_s, QString::number(e.totalRecords), tileWidth));
    flow->addWidget(
        InfoTile(ExportIcon::checklist, u"Processed Records"_s, QString::number(e.processedRecords), tileWidth));
    flow->addWidget(InfoTile(ExportIcon::error, u"Error Count"_s, QString::number(e.errorCount), tileWidth,
                             e.errorCount >= 1 ? std::optional<QColor>(ui::scheme().error) : std::nullopt));
    ml->addWidget(tiles);

    ml->addWidget(SectionTitle(u"Progress"_s));
    if (percent < 100) {
        auto* row = new QWidget;
        row->setObjectName(u"progress-value-"_s + QString::number(percent));
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(10);
        rl->addWidget(new ExportProgressBar(percent / 100.0, 8, color), 1);
        auto* value = new ui::StyledLabel(QString::number(percent) + u'%', ui::TextStyle::bodyMedium);
        value->setWeight(700);
        rl->addWidget(value);
        ml->addWidget(row);
    } else {
        ml->addWidget(donePill(), 0, Qt::AlignLeft);
    }

    if (showErrors) {
        ml->addWidget(SectionTitle(u"Error Details"_s));
        auto* box = new Box(ui::withAlpha(ui::scheme().errorContainer.isValid() ? ui::scheme().errorContainer
                                                                                  : ui::scheme().error,
                                          0.35),
                            12, {}, 0, ui::withAlpha(ui::scheme().error, 0.35));
        box->setObjectName(u"errorSection"_s);
        auto* bl = new QVBoxLayout(box);
        bl->setContentsMargins(10, 10, 10, 10);
        bl->setSpacing(8);
        for (const ErrorRow& row : e.errorRows)
            bl->addWidget(ErrorRowCard(row));
        ml->addWidget(box);
        m_errorSection = box;
    }
    ml->addStretch(1);
    scroll->setWidget(middle);
    // The dialog's surface shows through the scrolling part.
    scroll->viewport()->setAutoFillBackground(false);
    middle->setAutoFillBackground(false);
    layout->addWidget(scroll, 1);
}

namespace {

QCoro::Task<> openDetail(QPointer<QWidget> context, state::Scope* scope, QString processId, QString flow)
{
    if (!context)
        co_return;
    const QSizeF window = windowSize(context);
    const QSizeF limit = detailDialogMaxSize(window);
    co_await ui::showModalAny(context, [scope, processId, flow, limit, window](ui::Modal* modal) -> QWidget* {
        auto* outer = new QWidget;
        auto* ol = new QVBoxLayout(outer);
        ol->setContentsMargins(px(ScreenAdapter::w(24)), px(ScreenAdapter::h(20)), px(ScreenAdapter::w(24)),
                               px(ScreenAdapter::h(20)));
        auto* panel = new Box(ui::currentTheme().card(), 18);
        panel->setObjectName(u"exportDetailDialog"_s);
        // At its largest size: the middle part scrolls inside it.
        panel->setFixedSize(px(limit.width()), px(std::min(limit.height(), ScreenAdapter::h(680))));
        auto* pl = new QVBoxLayout(panel);
        pl->setContentsMargins(18, 18, 18, 18);
        pl->setSpacing(12);
        ui::AsyncViewOptions options;
        // The retry reads every held detail again.
        options.onRetry = [scope]() -> QCoro::Task<> {
            scope->invalidate(getExportOneDataProvider);
            co_return;
        };
        auto* content = new ui::AsyncView<MasterDataExportDetail>(
            *scope, getExportOneDataProvider({processId, flow}),
            [window](const MasterDataExportDetail& d) -> QWidget* { return new ExportHistoryDetailBody(d, window.width()); }, options);
        pl->addWidget(content, 1);
        QPointer<ui::Modal> target(modal);
        auto* close = ui::SmallButton(u"Close"_s, [target] {
            if (target)
                target->dismiss();
        }, false);
        close->setObjectName(u"closeDetail"_s);
        pl->addWidget(close, 0, Qt::AlignRight);
        ol->addWidget(panel, 0, Qt::AlignCenter);
        return outer;
    });
}

}  // namespace

void showDetailDialog(QWidget* context, state::Scope& scope, QString processId, QString flow)
{
    detach(openDetail(context, &scope, std::move(processId), std::move(flow)), "export detail dialog");
}

}  // namespace vantel::export_view
