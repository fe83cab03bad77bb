#include "core/ui/widgets/display.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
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
    l->addWidget(new StyledLabel(tx("menu"), TextStyle::headlineSmall, color ? role::fixed(*color) : role::onSurfaceVariant()));
    // As short as its content, wherever it is placed.
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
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

// ---- hover builder ----

HoverBuilder::HoverBuilder(std::function<QWidget*(bool hovered)> builder, QWidget* parent)
    : QWidget(parent), m_builder(std::move(builder))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_Hover);
    rebuild();
}

void HoverBuilder::rebuild()
{
    QWidget* next = m_builder ? m_builder(m_hovered) : nullptr;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = next;
    if (next)
        layout()->addWidget(next);
}

void HoverBuilder::enterEvent(QEnterEvent*)
{
    if (m_hovered)
        return;
    m_hovered = true;
    rebuild();
}

void HoverBuilder::leaveEvent(QEvent*)
{
    if (!m_hovered)
        return;
    m_hovered = false;
    rebuild();
}

// ---- glass ----

GlassMorphism::GlassMorphism(QWidget* child, double startOpacity, double endOpacity, QWidget* parent)
    : QWidget(parent), m_start(startOpacity), m_end(endOpacity)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (child)
        l->addWidget(child);
}

void GlassMorphism::paintEvent(QPaintEvent*)
{
    if (m_rendering)
        return;  // painting what lies behind: leave this widget out
    QPainter p(this);
    p.setClipRect(rect());
    if (QWidget* under = parentWidget()) {
        // What lies behind: the parent's own painting (with this widget left
        // out) in this rectangle, blurred.
        const qreal dpr = devicePixelRatioF();
        QPixmap behind(size() * dpr);
        behind.setDevicePixelRatio(dpr);
        behind.fill(Qt::transparent);
        m_rendering = true;
        under->render(&behind, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        m_rendering = false;
        QGraphicsScene scene;
        auto* item = scene.addPixmap(behind);
        auto* blur = new QGraphicsBlurEffect;
        blur->setBlurRadius(6);  // about sigma 3
        blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
        item->setGraphicsEffect(blur);
        scene.render(&p, QRectF(rect()), QRectF(0, 0, width(), height()));
    }
    QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
    g.setColorAt(0, withAlpha(Qt::white, m_start));
    g.setColorAt(1, withAlpha(Qt::white, m_end));
    p.fillRect(rect(), g);
}

// ---- polygon badge ----

QPainterPath MyPolygon::getClip(const QSizeF& s)
{
    const double w = s.width(), h = s.height();
    QPainterPath path;
    path.moveTo(0, h / 3);
    path.lineTo(w / 2, 0);
    path.lineTo(w, h / 3);
    path.lineTo(4 * w / 5, h);
    path.lineTo(w / 5, h);
    path.closeSubpath();
    return path;
}

PolyGoneWidget::PolyGoneWidget(QColor backColor, QColor frontColor, const QString& title, const QString& subtitle,
                               QWidget* parent)
    : QWidget(parent), m_back(backColor), m_front(frontColor), m_title(title), m_subtitle(subtitle)
{
    setObjectName(QStringLiteral("PolyGoneWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    onThemeChanged(this, [this] { update(); }, false);
}

QSize PolyGoneWidget::sizeHint() const
{
    return QSize(int(std::lround(ScreenAdapter::w(90))), int(std::lround(ScreenAdapter::h(100))));
}

void PolyGoneWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QSizeF box(ScreenAdapter::w(90), ScreenAdapter::h(90));
    const double left = (width() - box.width()) / 2;
    // The back pentagon, upside down, 10 h from the top.
    p.save();
    p.translate(left + box.width(), ScreenAdapter::h(10) + box.height());
    p.rotate(180);
    p.fillPath(MyPolygon::getClip(box), m_back);
    p.restore();
    p.save();
    p.translate(left, 0);
    p.fillPath(MyPolygon::getClip(box), m_front);
    p.restore();
    // The texts, 30 h from the top, in black on the badge's own colours.
    const QFont titleFont = textFont(TextStyle::headlineMediumOne);
    const QFontMetricsF tm(titleFont);
    double y = ScreenAdapter::h(30);
    p.setPen(Qt::black);
    p.setFont(titleFont);
    p.drawText(QRectF(0, y, width(), tm.height()), Qt::AlignHCenter | Qt::AlignTop, m_title);
    y += tm.height() + ScreenAdapter::h(2);
    if (!m_subtitle.isEmpty()) {
        const QFont sub = textFont(TextStyle::headlineSmall);
        p.setFont(sub);
        p.drawText(QRectF(0, y, width(), QFontMetricsF(sub).height()), Qt::AlignHCenter | Qt::AlignTop, m_subtitle);
    } else {
        const QSize icon(int(std::lround(ScreenAdapter::w(16))), int(std::lround(ScreenAdapter::h(16))));
        p.drawPixmap(QPointF((width() - icon.width()) / 2.0, y),
                     svgIcon(QStringLiteral(":/assets/svg/thumbs-up.svg"), icon, argb(0xFF008000)));
    }
}

// ---- pagination sentinel ----

SliverPaginationSentinel::SliverPaginationSentinel(std::function<void()> onLoadMore, std::function<bool()> canLoadMore,
                                                   double height, double visibleFraction, QObject* parent)
    : QObject(parent),
      m_onLoadMore(std::move(onLoadMore)),
      m_canLoadMore(std::move(canLoadMore)),
      m_height(height),
      m_visibleFraction(visibleFraction)
{
}

void SliverPaginationSentinel::visibilityChanged(double visibleFraction)
{
    if (!m_canLoadMore || !m_canLoadMore() || m_requestPending || visibleFraction < m_visibleFraction)
        return;
    m_requestPending = true;
    // After the current frame; the timer dies with the sentinel.
    QTimer::singleShot(0, this, [this] {
        m_requestPending = false;
        if (m_canLoadMore() && m_onLoadMore)
            m_onLoadMore();
    });
}

double SliverPaginationSentinel::visibleFractionAt(int value, int maximum, double height)
{
    if (height <= 0)
        return 0;
    // The marker stands below the last row: in view once the list is
    // scrolled to within `height` of its end (or has nothing to scroll).
    const double shown = height - double(maximum - value);
    return std::clamp(shown / height, 0.0, 1.0);
}

}  // namespace vantel::ui
