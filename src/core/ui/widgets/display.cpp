#include "core/ui/widgets/display.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace vantel::ui {

QWidget* HorizontalText(const QString& title, const std::optional<QString>& value, double verticalPadding,
                        std::optional<QColor> valueColor, std::optional<QColor> titleColor, bool selectable)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("HorizontalText"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, int(verticalPadding), 0, int(verticalPadding));
    l->setSpacing(0);
    auto* t = new StyledLabel(title + QStringLiteral(": "), TextStyle::bodyMedium,
                              titleColor ? role::fixed(*titleColor) : StyledLabel::ColorFn{});
    t->setSizeOverride(12);
    auto* v = new StyledLabel(value.value_or(QString()), TextStyle::headlineMediumOne,
                              valueColor ? role::fixed(*valueColor) : StyledLabel::ColorFn{});
    v->setObjectName(QStringLiteral("value"));
    v->setWordWrap(true);
    if (selectable)
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(t, 0, Qt::AlignTop);
    l->addWidget(v, 1);
    return w;
}

StatusChipLook statusChipLook(AppStatusKind kind)
{
    const ColorScheme& c = scheme();
    const SemanticColors& s = currentTheme().semantic;
    const QColor primaryContainer = c.primaryContainer.isValid() ? c.primaryContainer : c.primary;
    const QColor onPrimaryContainer = c.onPrimaryContainer.isValid() ? c.onPrimaryContainer : c.onPrimary;
    const QColor highest = c.surfaceContainerHighest.isValid() ? c.surfaceContainerHighest : c.surface;
    switch (int(kind)) {
    case 0:
    case 7: return {c.tertiaryContainer, c.onTertiaryContainer, IconName::taskDone};
    case 1:
    case 8: return {primaryContainer, onPrimaryContainer, IconName::hourglass};
    case 2: return {highest, c.onSurfaceVariantOr(), IconName::schedule};
    case 3:
    case 4:
    case 6:
    case 9: return {s.successContainer, s.onSuccessContainer, IconName::checkCircle};
    case 5: return {s.errorContainer, s.onErrorContainer, IconName::cancel};
    default: return {s.infoContainer, s.onInfoContainer, IconName::info};
    }
}

StatusChip::StatusChip(AppStatusKind kind, const QString& label, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_label(label)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onThemeChanged(this, [this] { updateGeometry(); update(); }, false);
}

namespace {
QFont chipFont()
{
    QFont f = textFont(TextStyle::bodySmall);
    f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(currentTheme().typography.labelSmall.size)))));
    f.setWeight(QFont::DemiBold);
    return f;
}
}  // namespace

QSize StatusChip::sizeHint() const
{
    const QFontMetrics fm(chipFont());
    return QSize(8 + 12 + 4 + fm.horizontalAdvance(m_label) + 8 + 2, std::max(12, fm.height()) + 8);
}

void StatusChip::paintEvent(QPaintEvent*)
{
    const StatusChipLook look = statusChipLook(m_kind);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look.fill);
    p.drawRoundedRect(rect(), 8, 8);
    p.drawPixmap(QPointF(8, (height() - 12) / 2.0), hugeIcon(look.icon, look.foreground, 12));
    p.setFont(chipFont());
    p.setPen(look.foreground);
    p.drawText(QRectF(24, 0, width() - 24, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
}

QString aleartTitleText(const QString& title)
{
    if (title.contains(u'_') || title == title.toLower())
        return Localization::text(title);
    return title;
}

QWidget* AleartTitle(const QString& title, QList<QWidget*> actions, std::function<void()> onClose)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("AleartTitle"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    if (!title.isEmpty()) {
        auto* t = new StyledLabel(aleartTitleText(title), TextStyle::headlineLarge);
        t->setObjectName(QStringLiteral("title"));
        l->addWidget(t, 1);
    } else {
        l->addStretch(1);
    }
    for (auto* a : actions)
        l->addWidget(a);
    l->addSpacing(int(ScreenAdapter::w(10)));
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(hugeQIcon(IconName::close, scheme().error, 18));
    close->setToolTip(QStringLiteral("Close"));
    QObject::connect(close, &QToolButton::clicked, w, [w, onClose] {
        if (onClose) {
            onClose();
            return;
        }
        // Closes the dialog it sits in.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p->property("vantelModal").toBool()) {
                QMetaObject::invokeMethod(p, "dismiss");
                return;
            }
    });
    l->addWidget(close);
    return w;
}

QWidget* MenuSmallWidget(std::optional<QColor> color)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(hugeIcon(IconName::menu, color.value_or(scheme().onSurfaceVariantOr()), 20));
    l->addWidget(icon);
    l->addSpacing(int(ScreenAdapter::w(8)));
    l->addWidget(new StyledLabel(tx("menu"), TextStyle::headlineSmall, color ? role::fixed(*color) : StyledLabel::ColorFn{}));
    return w;
}

QWidget* ExcelPdfZipIcon(const QString& fileName)
{
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("ExcelPdfZipIcon"));
    if (fileName.contains(QLatin1String(".pdf"))) {
        l->setProperty("fileKind", QStringLiteral("pdf"));
        l->setPixmap(hugeIcon(IconName::file, argb(0xFFDC2626), ScreenAdapter::h(32)));
    } else if (fileName.contains(QLatin1String(".zip"))) {
        l->setProperty("fileKind", QStringLiteral("zip"));
        l->setPixmap(hugeIcon(IconName::zip, {}, ScreenAdapter::w(28)));
    } else {
        l->setProperty("fileKind", QStringLiteral("excel"));
        l->setPixmap(QPixmap(QStringLiteral(":/assets/images/excel.png"))
                         .scaled(int(ScreenAdapter::w(32)), int(ScreenAdapter::h(32)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return l;
}

CommentHoverTile::CommentHoverTile(QWidget* child, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    l->addWidget(child);
    setAttribute(Qt::WA_Hover);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
}

void CommentHoverTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    BoxDecoration d = interactiveBoxDecoration(m_hovered && m_onTap);
    if (m_hovered)
        d.fill = blend(withAlpha(scheme().primary, 0.06), d.fill);
    paintDecoration(p, QRectF(rect()).adjusted(3, 3, -3, -6), d);
}

void CommentHoverTile::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}
void CommentHoverTile::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}
void CommentHoverTile::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_onTap && rect().contains(e->position().toPoint()))
        m_onTap();
}

}  // namespace vantel::ui
