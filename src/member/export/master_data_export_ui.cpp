#include "member/export/master_data_export_ui.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/multi_image_with_docs.h"
#include "member/export/export_icons.h"
#include "member/export/export_status.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

namespace {

int px(double v) { return int(std::lround(v)); }

bool animationsOff() { return qEnvironmentVariableIsSet("VANTEL_TEST_MODE"); }

QColor lerp(const QColor& a, const QColor& b, double t) { return ui::lerpColor(a, b, std::clamp(t, 0.0, 1.0)); }

// A colour fade between two values of one animation.
void fadeColor(QVariantAnimation& anim, QColor& shown, const QColor& target, int ms, QWidget* owner)
{
    anim.stop();
    if (animationsOff() || !shown.isValid() || !owner->isVisible()) {
        shown = target;
        owner->update();
        return;
    }
    const QColor from = shown;
    anim.setDuration(ms);
    anim.setEasingCurve(QEasingCurve::OutCubic);
    anim.setStartValue(0.0);
    anim.setEndValue(1.0);
    anim.disconnect(owner);
    QObject::connect(&anim, &QVariantAnimation::valueChanged, owner, [&shown, from, target, owner](const QVariant& v) {
        shown = lerp(from, target, v.toDouble());
        owner->update();
    });
    anim.start();
}

// An icon button of the card's action column: the icon in the primary
// colour, the tooltip, the action on a click.
QToolButton* ActionIconButton(ExportIcon icon, const QString& tooltip, std::function<void()> onTap)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    const int side = px(ScreenAdapter::w(22));
    button->setIcon(QIcon(exportIcon(icon, ui::scheme().primary, side)));
    button->setIconSize(QSize(side, side));
    QObject::connect(button, &QToolButton::clicked, button, std::move(onTap));
    return button;
}

// The card's actions over its whole height, centred.
QVBoxLayout* ActionColumn(const QList<QWidget*>& buttons)
{
    auto* column = new QVBoxLayout;
    column->setObjectName(u"ActionColumn"_s);
    column->addStretch(1);
    for (QWidget* b : buttons)
        column->addWidget(b);
    column->addStretch(1);
    return column;
}

}  // namespace

// ---- progress bar ----

ExportProgressBar::ExportProgressBar(double fraction, double height, QColor color, QWidget* parent)
    : QWidget(parent),
      m_fraction(std::clamp(fraction, 0.0, 1.0)),
      m_shown(m_fraction),
      m_height(std::max(height, 6.0)),
      m_color(std::move(color))
{
    setObjectName(u"ExportProgressBar"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(px(m_height));
    m_anim.setDuration(320);
    m_anim.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shown = v.toDouble();
        update();
    });
}

double ExportProgressBar::fillWidth(double fraction, double height, double available)
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    const double h = std::max(height, 6.0);
    const double w = f > 0 ? f * available : 2 * h;
    return std::clamp(w, std::min(h, available), std::max(available, 0.0));
}

void ExportProgressBar::setFraction(double fraction)
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    if (f == m_fraction)
        return;
    m_fraction = f;
    m_anim.stop();
    if (animationsOff() || !isVisible()) {
        m_shown = f;
        update();
        return;
    }
    m_anim.setStartValue(m_shown);
    m_anim.setEndValue(f);
    m_anim.start();
}

void ExportProgressBar::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize ExportProgressBar::sizeHint() const { return QSize(px(ScreenAdapter::w(160)), px(m_height)); }
QSize ExportProgressBar::minimumSizeHint() const { return QSize(px(m_height * 2), px(m_height)); }

void ExportProgressBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = m_height;
    const double radius = h / 2;
    const QRectF track(0, (height() - h) / 2, w, h);
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    p.setClipPath(clip);
    p.fillPath(clip, ui::withAlpha(m_color, 0.22));
    const QRectF fill(track.left(), track.top(), fillWidth(m_shown, h, w), h);
    QPainterPath fillPath;
    fillPath.addRoundedRect(fill, radius, radius);
    p.fillPath(fillPath, m_color);
    p.setClipping(false);
    p.setPen(QPen(ui::withAlpha(m_color, 0.28), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// ---- status pill ----

StatusPill::StatusPill(const QString& label, const QColor& color, QWidget* parent)
    : QWidget(parent), m_label(label), m_shown(color), m_target(color)
{
    setObjectName(u"statusPill"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(label);
}

void StatusPill::set(const QString& label, const QColor& color)
{
    const bool resized = label != m_label;
    m_label = label;
    setAccessibleName(label);
    if (color != m_target) {
        m_target = color;
        fadeColor(m_anim, m_shown, color, 250, this);
    }
    if (resized)
        updateGeometry();
    update();
}

QSize StatusPill::sizeHint() const
{
    QFont f = ui::textFont(ui::TextStyle::bodySmall);
    f.setWeight(QFont::Bold);
    const QFontMetrics fm(f);
    return QSize(fm.horizontalAdvance(m_label) + px(ScreenAdapter::w(20)), fm.height() + px(ScreenAdapter::h(8)));
}

void StatusPill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(m_shown, 0.12));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QFont f = ui::textFont(ui::TextStyle::bodySmall);
    f.setWeight(QFont::Bold);
    p.setFont(f);
    p.setPen(m_shown);
    p.drawText(r, Qt::AlignCenter, m_label);
}

// ---- statistics chip ----

StatChip::StatChip(const QString& label, const QString& value, std::optional<QColor> valueColor, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"statChip"_s);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(px(ScreenAdapter::w(10)), px(ScreenAdapter::h(4)), px(ScreenAdapter::w(10)),
                          px(ScreenAdapter::h(4)));
    l->setSpacing(0);
    auto* name = new ui::StyledLabel(label + u": "_s, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
    l->addWidget(name);
    m_value = new ui::StyledLabel(value, ui::TextStyle::bodySmall);
    m_value->setObjectName(u"value"_s);
    m_value->setWeight(700);
    l->addWidget(m_value);
    setAttribute(Qt::WA_StyledBackground, false);
    setValue(value, valueColor);
}

void StatChip::setValue(const QString& value, std::optional<QColor> valueColor)
{
    m_value->setFullText(value);
    m_value->setColor(valueColor ? ui::role::fixed(*valueColor) : ui::role::onSurface());
}

QString StatChip::valueText() const { return m_value->fullText(); }

// ---- the card ----

MasterDataExportUi::MasterDataExportUi(MasterDataExportProcess process, std::function<void()> onDetails,
                                       QWidget* parent)
    : QWidget(parent), m_process(std::move(process)), m_onDetails(std::move(onDetails))
{
    setObjectName(u"MasterDataExportUi"_s);
    build();
    refresh(false);
}

void MasterDataExportUi::build()
{
    auto* outer = new QHBoxLayout(this);
    // Room for the stripe on the left and the shadow below.
    outer->setContentsMargins(px(ScreenAdapter::w(18)), px(ScreenAdapter::h(12)), px(ScreenAdapter::w(8)),
                              px(ScreenAdapter::h(14)));
    outer->setSpacing(px(ScreenAdapter::w(10)));

    auto* column = new QVBoxLayout;
    column->setSpacing(px(ScreenAdapter::h(8)));

    auto* header = new QHBoxLayout;
    m_title = new ui::StyledLabel(QString(), ui::TextStyle::headlineMediumOne);
    m_title->setObjectName(u"exportFileName"_s);
    m_title->setWeight(700);
    m_title->setMaxLines(1);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(m_title, 1);
    m_pill = new StatusPill(QString(), QColor());
    header->addWidget(m_pill, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_dateRow = new QHBoxLayout;
    m_dateRow->setSpacing(px(ScreenAdapter::w(6)));
    auto* calendar = new QLabel;
    calendar->setPixmap(exportIcon(ExportIcon::calendar, ui::scheme().onSurfaceVariantOr(), ScreenAdapter::w(16)));
    m_dateRow->addWidget(calendar);
    m_date = new ui::StyledLabel(QString(), ui::TextStyle::bodyMedium, ui::role::onSurfaceVariant());
    m_date->setObjectName(u"exportDate"_s);
    m_date->setMaxLines(1);
    m_date->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_dateRow->addWidget(m_date, 1);
    column->addLayout(m_dateRow);

    auto* stats = new QWidget;
    stats->setObjectName(u"exportStats"_s);
    auto* flow = new ui::FlowLayout(stats, px(ScreenAdapter::w(8)), px(ScreenAdapter::h(6)));
    flow->setContentsMargins(0, 0, 0, 0);
    m_total = new StatChip(u"Total Records"_s, QString());
    m_processed = new StatChip(u"Processed"_s, QString());
    m_errors = new StatChip(u"Errors"_s, QString());
    flow->addWidget(m_total);
    flow->addWidget(m_processed);
    flow->addWidget(m_errors);
    column->addWidget(stats);

    m_progressRow = new QWidget;
    auto* pr = new QHBoxLayout(m_progressRow);
    pr->setContentsMargins(0, px(ScreenAdapter::h(2)), 0, 0);
    pr->setSpacing(px(ScreenAdapter::w(10)));
    m_bar = new ExportProgressBar(0, 8, QColor());
    pr->addWidget(m_bar, 1);
    m_percentLabel = new ui::StyledLabel(QString(), ui::TextStyle::bodyMedium);
    m_percentLabel->setWeight(700);
    pr->addWidget(m_percentLabel);
    column->addWidget(m_progressRow);
    outer->addLayout(column, 1);

    QPointer<MasterDataExportUi> self(this);
    auto* details = ActionIconButton(ExportIcon::eye, u"View details"_s, [self] {
        if (self && self->m_onDetails)
            self->m_onDetails();
    });
    details->setObjectName(u"viewDetails"_s);
    outer->addLayout(ActionColumn({details}));
}

void MasterDataExportUi::setProcess(const MasterDataExportProcess& process)
{
    m_process = process;
    refresh(true);
}

void MasterDataExportUi::refresh(bool animate)
{
    const MasterDataExportProcess& p = m_process;
    const QColor color = statusColor(p.workingStatus);
    const int percent = clampedProgress(p.progress);
    const bool complete = percent >= 100;

    m_title->setFullText(p.excelFileName.isEmpty() ? u"Unnamed export file"_s : p.excelFileName);
    m_pill->set(complete ? u"Completed"_s : statusLabel(p.workingStatus), color);
    m_date->setFullText(formatDateTime(p.createdAt));

    if (!p.excelFile.isEmpty() && !m_download) {
        auto* content = new QWidget;
        auto* cl = new QHBoxLayout(content);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(px(ScreenAdapter::w(6)));
        cl->addWidget(new ui::StyledLabel(tx("download"), ui::TextStyle::bodyMedium, ui::role::primary()));
        cl->addWidget(ui::ExcelPdfZipIcon(p.excelFileName));
        QPointer<MasterDataExportUi> self(this);
        m_download = new ui::CommentHoverTile(content, [self] {
            if (self)
                detach(ui::OpenUrlDocs::openImageDocs(self, self->m_process.excelFile), "open export file");
        });
        m_download->setObjectName(u"downloadTile"_s);
        m_dateRow->addWidget(m_download);
    } else if (p.excelFile.isEmpty() && m_download) {
        m_download->deleteLater();
        m_download = nullptr;
    }

    m_total->setValue(QString::number(p.totalRecords), {});
    m_processed->setValue(QString::number(p.processedRecords), {});
    m_errors->setValue(QString::number(p.errorCount),
                       p.errorCount >= 1 ? std::optional<QColor>(ui::scheme().error) : std::nullopt);

    m_progressRow->setVisible(!complete);
    m_bar->setColor(color);
    m_bar->setFraction(percent / 100.0);
    if (percent != m_percent) {
        // A new percent cross-fades in.
        m_progressRow->setObjectName(u"progress-"_s + QString::number(percent));
        m_percentLabel->setFullText(QString::number(percent) + u'%');
        if (animate && !animationsOff() && isVisible()) {
            auto* effect = new QGraphicsOpacityEffect(m_percentLabel);
            m_percentLabel->setGraphicsEffect(effect);
            auto* fade = new QPropertyAnimation(effect, "opacity", m_percentLabel);
            fade->setDuration(250);
            fade->setStartValue(0.0);
            fade->setEndValue(1.0);
            fade->setEasingCurve(QEasingCurve::OutQuad);
            connect(fade, &QPropertyAnimation::finished, m_percentLabel,
                    [label = m_percentLabel] { label->setGraphicsEffect(nullptr); });
            fade->start(QAbstractAnimation::DeleteWhenStopped);
        }
        m_percent = percent;
    }

    if (color != m_target) {
        m_target = color;
        if (animate)
            fadeColor(m_anim, m_shownColor, color, 280, this);
        else
            m_shownColor = color;
    }
    update();
}

QString MasterDataExportUi::titleText() const { return m_title->fullText(); }
QString MasterDataExportUi::pillLabel() const { return m_pill->label(); }
bool MasterDataExportUi::progressShown() const { return !m_progressRow->isHidden(); }
bool MasterDataExportUi::downloadShown() const { return !m_download.isNull(); }

void MasterDataExportUi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(2, 1, -2, -5);
    const double radius = 14;
    ui::BoxDecoration d;
    d.fill = ui::currentTheme().card();
    d.border = ui::withAlpha(ui::scheme().outlineVariantOr(), 0.6);
    d.borderWidth = 0.6;
    d.radius = radius;
    d.shadows = ui::currentTheme().elevation.level1;
    ui::paintDecoration(p, card, d);
    // The status stripe along the left edge.
    QPainterPath clip;
    clip.addRoundedRect(card, radius, radius);
    p.setClipPath(clip);
    p.fillRect(QRectF(card.left(), card.top(), 3.5, card.height()), m_shownColor);
}

}  // namespace vantel::export_view
