#include "member/widgets/app_add_action_icon.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"

#include <QPainter>

#include <cmath>

namespace vantel::ui {

namespace {
bool mobile() { return ScreenAdapter::breakpoint() == Breakpoint::mobile; }
double channel(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

bool AppAddActionIcon::isLightColor(const QColor& c)
{
    const double luminance = 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    return luminance > 0.72;
}

AppAddActionIcon::AppAddActionIcon(std::function<void()> onTap, const QString& title, std::optional<QString> tooltip,
                                   std::optional<IconName> icon, double size, std::optional<QColor> color,
                                   const QString& svgIcon, QWidget* parent)
    : QAbstractButton(parent), m_title(title), m_icon(icon), m_svg(svgIcon), m_size(size), m_color(color)
{
    setObjectName(QStringLiteral("AppAddActionIcon"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    const QString tip = tooltip ? *tooltip : title;
    if (!tip.isEmpty())
        setToolTip(Localization::text(tip));
    setAccessibleName(Localization::text(tip));
    if (!m_title.isEmpty())
        setText(Localization::text(m_title));
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap] { onTap(); });
}

QColor AppAddActionIcon::foreground() const
{
    if (m_hovered)
        return scheme().onPrimary;
    return m_color ? *m_color : scheme().onSurface;
}

QSize AppAddActionIcon::sizeHint() const
{
    const bool m = mobile();
    const double padX = m ? ScreenAdapter::w(currentTheme().spacing.xs) : ScreenAdapter::w(12);
    const double padY = m ? ScreenAdapter::h(6) : ScreenAdapter::h(7);
    const double icon = ScreenAdapter::w(m ? m_size - 10 : m_size - 5);
    double w = icon;
    double h = icon;
    if (!text().isEmpty()) {
        QFont f = textFont(TextStyle::headlineMediumOne);
        f.setPixelSize(std::max(1, int(std::lround(ScreenAdapter::sp(m ? 12 : 13)))));
        f.setWeight(QFont::Bold);
        const QFontMetrics fm(f);
        w += fm.horizontalAdvance(text()) + ScreenAdapter::w(m ? 5 : 8);
        h = std::max(h, double(fm.height()));
    }
    return QSize(int(std::ceil(w + 2 * padX)), int(std::ceil(h + 2 * padY)));
}

void AppAddActionIcon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& s = scheme();
    const QColor fg = foreground();
    const bool light = m_color && isLightColor(*m_color);
    BoxDecoration d;
    if (m_hovered) {
        d.fill = s.primary;
        d.border = s.primary;
        d.shadows = currentTheme().elevation.level2;
    } else if (light) {
        d.fill = withAlpha(fg, 0.10);
        d.border = withAlpha(fg, 0.18);
    } else {
        d.fill = blend(withAlpha(s.primary, 0.065), s.surface);
        d.border = withAlpha(s.outlineVariantOr(), 0.78);
    }
    d.borderWidth = 0.8;
    d.radius = ScreenAdapter::r(5);
    QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isDown())
        r = QRectF(r.center().x() - r.width() * 0.46, r.center().y() - r.height() * 0.46, r.width() * 0.92,
                   r.height() * 0.92);
    paintDecoration(p, r, d);

    const bool m = mobile();
    const double padX = m ? ScreenAdapter::w(currentTheme().spacing.xs) : ScreenAdapter::w(12);
    const double iconSide = ScreenAdapter::w(m ? m_size - 10 : m_size - 5);
    double x = r.left() + padX;
    if (!text().isEmpty()) {
        QFont f = textFont(TextStyle::headlineMediumOne);
        f.setPixelSize(std::max(1, int(std::lround(ScreenAdapter::sp(m ? 12 : 13)))));
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(fg);
        const QFontMetrics fm(f);
        p.drawText(QRectF(x, r.top(), fm.horizontalAdvance(text()) + 1, r.height()), Qt::AlignVCenter, text());
        x += fm.horizontalAdvance(text()) + ScreenAdapter::w(m ? 5 : 8);
    }
    const QRectF iconRect(x, r.center().y() - iconSide / 2, iconSide, iconSide);
    QPixmap pm = !m_svg.isEmpty() ? svgIcon(m_svg, iconRect.size().toSize(), fg)
                                  : hugeIcon(m_icon.value_or(IconName::add), fg, iconSide);
    p.drawPixmap(iconRect.topLeft(), pm);
}

void AppAddActionIcon::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void AppAddActionIcon::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

}  // namespace vantel::ui
