#include "core/ui/theme/text_styles.h"

#include "core/layout/screen.h"
#include "core/ui/theme/fonts.h"

#include <QDebug>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

namespace vantel::ui {

namespace {
struct StyleSpec {
    double size;
    int weight;  // 0: the base style's
};

StyleSpec spec(TextStyle s)
{
    const AppTypography& t = currentTheme().typography;
    switch (s) {
    case TextStyle::headlineLarge: return {18, 600};
    case TextStyle::headlineMediumTwo: return {16, 600};
    case TextStyle::headlineMediumOne: return {14.5, 600};
    case TextStyle::bodyLarge: return {14, 400};
    case TextStyle::headlineSmall: return {12.5, 600};
    case TextStyle::bodyMedium: return {12.5, t.bodyMedium.weight};
    case TextStyle::bodySmall: return {11.5, t.bodySmall.weight};
    case TextStyle::title: return {11.5, 700};
    }
    return {12.5, 400};
}
}  // namespace

double textSize(TextStyle s) { return spec(s).size; }
int textWeight(TextStyle s) { return spec(s).weight; }

QFont textFont(TextStyle s)
{
    QFont f;
    f.setFamilies(interfaceFontFamilies(currentTheme().fontFamily));
    f.setPixelSize(std::max(6, int(std::lround(ScreenAdapter::sp(spec(s).size)))));
    f.setWeight(fontWeight(spec(s).weight));
    if (s == TextStyle::title)
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return f;
}

QColor textColor(TextStyle s)
{
    const ColorScheme& c = scheme();
    switch (s) {
    case TextStyle::headlineLarge:
    case TextStyle::headlineMediumTwo:
    case TextStyle::headlineMediumOne:
        return c.onSurface;
    case TextStyle::bodySmall:
        return withAlpha(c.onSurfaceVariantOr(), 0.82);
    default:
        return c.onSurfaceVariantOr();
    }
}

// ---- StyledLabel ----

StyledLabel::StyledLabel(const QString& text, TextStyle style, ColorFn color, QWidget* parent)
    : QLabel(parent), m_style(style), m_color(std::move(color)), m_full(text)
{
    setTextFormat(Qt::PlainText);
    QLabel::setText(text);
    onThemeChanged(this, [this] { restyle(); });
}

void StyledLabel::setStyle(TextStyle style, ColorFn color)
{
    m_style = style;
    if (color)
        m_color = std::move(color);
    restyle();
}

void StyledLabel::setWeight(int w)
{
    m_weight = w;
    restyle();
}

void StyledLabel::setSizeOverride(double s)
{
    m_size = s;
    restyle();
}

void StyledLabel::setColor(ColorFn color)
{
    m_color = std::move(color);
    restyle();
}

void StyledLabel::setMaxLines(int lines)
{
    m_maxLines = lines;
    setWordWrap(lines != 1);
    relayoutText();
}

void StyledLabel::setFullText(const QString& text)
{
    m_full = text;
    relayoutText();
}

void StyledLabel::restyle()
{
    QFont f = textFont(m_style);
    if (m_weight)
        f.setWeight(fontWeight(*m_weight));
    if (m_size)
        f.setPixelSize(std::max(6, int(std::lround(ScreenAdapter::sp(*m_size)))));
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_color ? m_color() : textColor(m_style));
    p.setColor(QPalette::Text, p.color(QPalette::WindowText));
    setPalette(p);
    relayoutText();
}

void StyledLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    if (m_maxLines > 0)
        relayoutText();
}

void StyledLabel::relayoutText()
{
    if (m_maxLines <= 0) {
        if (text() != m_full)
            QLabel::setText(m_full);
        return;
    }
    const QFontMetrics fm(font());
    const int width = std::max(40, contentsRect().width() > 0 ? contentsRect().width() : sizeHint().width());
    // Fill up to m_maxLines lines word by word; the last keeps what fits.
    QStringList lines;
    QString rest = m_full;
    while (!rest.isEmpty() && lines.size() < m_maxLines) {
        if (lines.size() == m_maxLines - 1) {
            lines << fm.elidedText(rest.simplified(), Qt::ElideRight, width);
            break;
        }
        int cut = rest.size();
        while (cut > 0 && fm.horizontalAdvance(rest.left(cut)) > width) {
            const int space = rest.lastIndexOf(u' ', cut - 1);
            cut = space > 0 ? space : cut - 1;
        }
        if (cut <= 0)
            cut = 1;
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    const QString shown = lines.join(u'\n');
    if (text() != shown)
        QLabel::setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}

// ---- decorations ----

double StaticAppSize::defaultRadius()
{
    static const double radius = ScreenAdapter::r(12);
    return radius;
}

BoxDecoration boxDecoration()
{
    const AppTheme& t = currentTheme();
    const ColorScheme& s = t.scheme;
    return {blend(withAlpha(s.primary, 0.012), t.card()), withAlpha(s.outlineVariantOr(), 0.78), 0.8, t.radii.md,
            t.elevation.level1};
}

BoxDecoration dialogeboxDecoration()
{
    const AppTheme& t = currentTheme();
    return {t.scheme.surface, withAlpha(t.scheme.outlineVariantOr(), 0.82), 1.0, t.radii.md, t.elevation.level3};
}

BoxDecoration interactiveBoxDecoration(bool hovered)
{
    const AppTheme& t = currentTheme();
    const ColorScheme& s = t.scheme;
    if (!hovered)
        return {t.card(), withAlpha(s.outlineVariantOr(), 0.78), 0.8, t.radii.md, {}};
    Shadows shadows{{withAlpha(s.primary, t.isDark() ? 0.15 : 0.08), 6, 16, 1}};
    for (const auto& sh : t.elevation.level2)
        shadows.push_back(sh);
    return {blend(withAlpha(s.primary, t.isDark() ? 0.08 : 0.04), t.card()), withAlpha(s.primary, 0.5), 1.2,
            t.radii.md, shadows};
}

void paintDecoration(QPainter& p, const QRectF& rect, const BoxDecoration& d)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Shadows: a few widening translucent layers stand in for a blur.
    for (const Shadow& sh : d.shadows) {
        const int steps = 4;
        for (int i = steps; i >= 1; --i) {
            const double grow = sh.spread + sh.blur * i / (2.0 * steps);
            QColor c = sh.color;
            c.setAlphaF(float(sh.color.alphaF() / steps));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(rect.adjusted(-grow, -grow + sh.dy, grow, grow + sh.dy), d.radius + grow, d.radius + grow);
        }
    }
    const double half = d.borderWidth / 2;
    p.setBrush(d.fill);
    if (d.borderWidth > 0)
        p.setPen(QPen(d.border, d.borderWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(rect.adjusted(half, half, -half, -half), d.radius, d.radius);
    p.restore();
}

// ---- icons ----

namespace {
// Path data on a 24 × 24 grid, stroked.
QString iconPaths(IconName i)
{
    switch (i) {
    case IconName::search: return QStringLiteral("<circle cx='11' cy='11' r='7'/><path d='M20 20l-4-4'/>");
    case IconName::close: return QStringLiteral("<path d='M6 6l12 12M18 6L6 18'/>");
    case IconName::check: return QStringLiteral("<path d='M5 12.5l4.5 4.5L19 7.5'/>");
    case IconName::checkCircle: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M8 12.5l3 3 5-6'/>");
    case IconName::info: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M12 11v6M12 7.5v.5'/>");
    case IconName::warning: return QStringLiteral("<path d='M12 3.5l9.5 16.5h-19z'/><path d='M12 10v4.5M12 17.5v.5'/>");
    case IconName::error: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M12 7.5v5.5M12 16v.5'/>");
    case IconName::refresh: return QStringLiteral("<path d='M20 12a8 8 0 1 1-2.3-5.7'/><path d='M20 4v5h-5'/>");
    case IconName::copy: return QStringLiteral("<rect x='8' y='8' width='12' height='12' rx='2'/><path d='M16 8V6a2 2 0 0 0-2-2H6a2 2 0 0 0-2 2v8a2 2 0 0 0 2 2h2'/>");
    case IconName::add: return QStringLiteral("<path d='M12 5v14M5 12h14'/>");
    case IconName::addBox: return QStringLiteral("<rect x='4' y='4' width='16' height='16' rx='3'/><path d='M12 8v8M8 12h8'/>");
    case IconName::arrowDown: return QStringLiteral("<path d='M6 9l6 6 6-6'/>");
    case IconName::file: return QStringLiteral("<path d='M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8z'/><path d='M14 3v5h5'/>");
    case IconName::zip: return QStringLiteral("<path d='M14 3H7a2 2 0 0 0-2 2v6M14 3v5h5v3M14 3l5 5'/><path d='M5 15h3l-3 5h3M11 15v5M14 20v-5h2a1.5 1.5 0 0 1 0 3h-2'/>");
    case IconName::menu: return QStringLiteral("<path d='M4 6h16M12 12h8M4 18h16'/>");
    case IconName::report: return QStringLiteral("<path d='M3 21a9 9 0 0 1 9-9M3 21a5 5 0 0 1 5-5M3 21h.5'/><circle cx='17' cy='7' r='4.5'/><path d='M17 5v2.5M17 9.5v.2'/>");
    case IconName::hourglass: return QStringLiteral("<path d='M6 3h12M6 21h12M7 3c0 5 10 5 10 9s-10 4-10 9M17 3c0 5-10 5-10 9s10 4 10 9'/>");
    case IconName::schedule: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M12 7v5l3 2'/>");
    case IconName::cancel: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M9 9l6 6M15 9l-6 6'/>");
    case IconName::taskDone: return QStringLiteral("<path d='M21 12a9 9 0 1 1-5-8'/><path d='M8 11.5l3.5 3.5L21 5.5'/>");
    case IconName::download: return QStringLiteral("<path d='M12 4v11M7 10l5 5 5-5M5 20h14'/>");
    case IconName::question: return QStringLiteral("<circle cx='12' cy='12' r='9'/><path d='M9.5 9.5a2.5 2.5 0 1 1 3.5 2.3c-.6.3-1 .9-1 1.6v.6M12 17v.3'/>");
    case IconName::image: return QStringLiteral("<rect x='3' y='4' width='18' height='16' rx='2'/><circle cx='9' cy='10' r='2'/><path d='M21 16l-5-5-9 9'/>");
    case IconName::none: break;
    }
    // The fallback: eight short rays around the centre.
    return QStringLiteral("<path d='M12 3v4M12 17v4M3 12h4M17 12h4M5.6 5.6l2.8 2.8M15.6 15.6l2.8 2.8M5.6 18.4l2.8-2.8M15.6 8.4l2.8-2.8'/>");
}

QPixmap renderSvg(const QByteArray& svg, QSize size, double dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QSvgRenderer r(svg);
    if (!r.isValid())
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pm;
}
}  // namespace

QPixmap hugeIcon(IconName icon, std::optional<QColor> color, std::optional<double> size)
{
    if (icon == IconName::none)
        qDebug() << "HugeIconExtension: icon is null, using default.";
    const QColor c = color ? *color : scheme().onSurfaceVariantOr();
    const double side = size ? *size : ScreenAdapter::w(22);
    const int px = std::max(1, int(std::lround(side)));
    const QByteArray svg = QStringLiteral(
                               "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24' fill='none' stroke='%1' "
                               "stroke-opacity='%2' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'>%3</svg>")
                               .arg(c.name(QColor::HexRgb))
                               .arg(c.alphaF())
                               .arg(iconPaths(icon))
                               .toUtf8();
    return renderSvg(svg, QSize(px, px), 2.0);
}

QIcon hugeQIcon(IconName icon, std::optional<QColor> color, double size)
{
    return QIcon(hugeIcon(icon, color, size));
}

QPixmap svgIcon(const QString& resourcePath, QSize size, std::optional<QColor> color)
{
    QPixmap empty(size.expandedTo(QSize(1, 1)));
    empty.fill(Qt::transparent);
    if (resourcePath.trimmed().isEmpty())
        return empty;
    QFile f(resourcePath.startsWith(u':') ? resourcePath : QStringLiteral(":/") + resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        return empty;
    QPixmap pm = renderSvg(f.readAll(), size, 2.0);
    std::optional<QColor> tint = color;
    if (!tint && currentTheme().isDark())
        tint = scheme().onSurfaceVariantOr();
    if (tint) {
        QPainter p(&pm);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), *tint);
    }
    return pm;
}

}  // namespace vantel::ui
