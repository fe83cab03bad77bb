#include "forms/frame/form_frame_parts.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "forms/frame/form_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace vantel::frame_parts {

using namespace Qt::StringLiterals;

QColor alpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

bool isMobile(double windowWidth) { return breakpointFor(windowWidth) == Breakpoint::mobile; }

double responsive(double windowWidth, double mobile, double tablet, double desktop, double large)
{
    switch (breakpointFor(windowWidth)) {
    case Breakpoint::mobile: return mobile;
    case Breakpoint::tablet: return tablet;
    case Breakpoint::desktop: return desktop;
    case Breakpoint::largeDesktop: return large;
    }
    return desktop;
}

ui::StyledLabel* label(const QString& text, double size, int weight, QColor color)
{
    auto* l = new ui::StyledLabel(text, ui::TextStyle::bodyMedium, ui::role::fixed(color));
    l->setSizeOverride(size);
    l->setWeight(weight);
    return l;
}

// No room at the sides: cards line up with the boxes beside them, and the
// faint side shadow is cut.
QMargins shadowRoom() { return {0, 3, 0, 8}; }

int footerShadowRoom() { return px(std::max(4.0, ScreenAdapter::h(6))); }

void paintCard(QPainter& p, const QRectF& rect, double radius)
{
    const FormPalette pal = FormPalette::current();
    ui::BoxDecoration d;
    d.fill = pal.surface;
    d.radius = radius;
    if (pal.dark) {
        d.border = QColor(0xFF24262A);
        d.borderWidth = 1;
    } else {
        d.shadows = FormDesignTokens::cardShadow();
    }
    ui::paintDecoration(p, rect, d);
}

namespace {

std::function<QFont()> buttonFont()
{
    return [] {
        QFont f = ui::textFont(ui::TextStyle::bodyMedium);
        f.setPixelSize(std::max(6, px(ScreenAdapter::sp(14))));
        f.setWeight(QFont::DemiBold);
        return f;
    };
}

}  // namespace

ui::KitButton* navyButton(const QString& text, std::function<void()> onTap)
{
    auto* b = new ui::KitButton(text);
    b->setLabelFont(buttonFont());
    b->setPadding(28, 14);
    b->setFixedHeight(px(FormDesignTokens::buttonHeight()));
    b->setEnabled(bool(onTap));
    b->setLookFunction([](const ui::KitButton::State& s) {
        const QColor navy = FormPalette::current().navy;
        ui::ButtonLook look;
        look.background = s.enabled ? (s.hovered ? navy.lighter(115) : navy) : alpha(navy, 0.5);
        look.foreground = Qt::white;
        look.radius = FormDesignTokens::buttonRadius();
        return look;
    });
    if (onTap)
        QObject::connect(b, &QAbstractButton::clicked, b, [onTap = std::move(onTap)] { onTap(); });
    return b;
}

ui::KitButton* outlinedButton(const QString& text, std::function<void()> onTap)
{
    auto* b = new ui::KitButton(text);
    b->setLabelFont(buttonFont());
    b->setPadding(20, 14);
    b->setLookFunction([](const ui::KitButton::State& s) {
        const FormPalette pal = FormPalette::current();
        ui::ButtonLook look;
        look.background = s.hovered ? alpha(pal.navy, 0.05) : QColor(Qt::transparent);
        look.foreground = pal.title;
        look.border = pal.border;
        look.borderWidth = 1;
        look.radius = FormDesignTokens::buttonRadius();
        return look;
    });
    QObject::connect(b, &QAbstractButton::clicked, b, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return b;
}

QPixmap schoolIcon(QColor color, int size)
{
    // A mortarboard: a diamond top, a cap below it and a tassel.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(color);
    QPainterPath top;
    top.moveTo(12, 4);
    top.lineTo(23, 9);
    top.lineTo(12, 14);
    top.lineTo(1, 9);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(Qt::NoBrush);
    QPainterPath cap;
    cap.moveTo(5.5, 11.5);
    cap.lineTo(5.5, 16);
    cap.quadTo(12, 21, 18.5, 16);
    cap.lineTo(18.5, 11.5);
    p.drawPath(cap);
    p.drawLine(QPointF(21.5, 10), QPointF(21.5, 16));
    return pm;
}

// ---- badge ----

CourseBadge::CourseBadge(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    setObjectName(u"courseBadge"_s);
    QSizePolicy p(QSizePolicy::Maximum, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
    ui::onThemeChanged(this, [this] { updateGeometry(); update(); }, false);
}

QFont CourseBadge::textFontNow() const
{
    QFont f = ui::textFont(ui::TextStyle::bodyMedium);
    f.setPixelSize(std::max(6, px(ScreenAdapter::sp(13))));
    f.setWeight(QFont::DemiBold);
    return f;
}

QMargins CourseBadge::padding() const
{
    return {px(ScreenAdapter::w(16)), px(ScreenAdapter::h(8)), px(ScreenAdapter::w(16)), px(ScreenAdapter::h(8))};
}

QSize CourseBadge::sizeHint() const
{
    const QFontMetrics fm(textFontNow());
    const QMargins m = padding();
    return {fm.horizontalAdvance(m_text) + m.left() + m.right() + 2, fm.height() + m.top() + m.bottom()};
}

QSize CourseBadge::minimumSizeHint() const
{
    const QMargins m = padding();
    return {std::min(sizeHint().width(), px(ScreenAdapter::w(120))), QFontMetrics(textFontNow()).height() + m.top() + m.bottom()};
}

int CourseBadge::heightForWidth(int width) const
{
    const QMargins m = padding();
    const QFontMetrics fm(textFontNow());
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width - m.left() - m.right()), 100000),
                                    Qt::TextWordWrap, m_text);
    return r.height() + m.top() + m.bottom();
}

void CourseBadge::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = pal.dark ? alpha(pal.navy, 0.15) : QColor(0xFFD9E8F5);
    const QColor border = pal.dark ? alpha(pal.navy, 0.3) : QColor(0xFFB7CDE1);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(FormDesignTokens::badgeRadius(), r.height() / 2);
    p.drawRoundedRect(r, radius, radius);
    p.setFont(textFontNow());
    p.setPen(pal.navy);
    p.drawText(rect().marginsRemoved(padding()), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

// ---- progress ----

ProgressTrack::ProgressTrack(int height, QWidget* parent) : QWidget(parent) { setFixedHeight(std::max(2, height)); }

void ProgressTrack::setValue(double v)
{
    m_value = std::clamp(v, 0.0, 1.0);
    update();
}

void ProgressTrack::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double r = height() / 2.0;
    p.setBrush(alpha(ui::scheme().outlineVariantOr(), 0.6));
    p.drawRoundedRect(QRectF(rect()), r, r);
    if (m_value <= 0)
        return;
    p.setBrush(ui::scheme().primary);
    p.drawRoundedRect(QRectF(0, 0, std::max(height() * 1.0, width() * m_value), height()), r, r);
}

// ---- info box ----

InfoBox::InfoBox(const QString& text, QWidget* parent) : QWidget(parent)
{
    const FormPalette pal = FormPalette::current();
    auto* l = new QHBoxLayout(this);
    const int pad = px(ScreenAdapter::w(12));
    l->setContentsMargins(pad, pad, pad, pad);
    l->setSpacing(0);
    auto* icon = new QLabel;
    icon->setPixmap(ui::hugeIcon(ui::IconName::info, pal.navy, px(ScreenAdapter::w(18))));
    l->addWidget(icon, 0, Qt::AlignTop);
    l->addSpacing(px(ScreenAdapter::w(8)));
    auto* t = label(text, 12, 400, pal.secondary);
    t->setWordWrap(true);
    l->addWidget(t, 1);
}

void InfoBox::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(pal.dark ? alpha(pal.navy, 0.1) : QColor(0xFFD8EBF2));
    const double r = ScreenAdapter::r(10);
    p.drawRoundedRect(QRectF(rect()), r, r);
}

// ---- step dot ----

StepDot::StepDot(int number, State state, bool animate, QWidget* parent)
    : QWidget(parent), m_number(number), m_state(state), m_scale(state == State::upcoming ? 0.9 : 1.0)
{
    setObjectName(u"stepDot"_s);
    const int d = px(ScreenAdapter::w(28));
    setFixedSize(d + 2, d + 2);
    if (animate && state != State::upcoming) {
        // Reaching a step: from 0.9 to full size, overshooting a little.
        m_scale = 0.9;
        auto* a = new QVariantAnimation(this);
        a->setDuration(250);
        a->setStartValue(0.9);
        a->setEndValue(1.0);
        a->setEasingCurve(QEasingCurve::OutBack);
        connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_scale = v.toDouble();
            update();
        });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void StepDot::paintEvent(QPaintEvent*)
{
    const ui::ColorScheme& c = ui::scheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = ScreenAdapter::w(28) * m_scale;
    const QRectF circle(QPointF(width() / 2.0 - d / 2 + 1, height() / 2.0 - d / 2 + 1), QSizeF(d - 2, d - 2));
    if (m_state == State::upcoming) {
        p.setPen(QPen(c.outlineVariantOr(), 2));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(QPen(c.primary, 2));
        p.setBrush(c.primary);
    }
    p.drawEllipse(circle);
    if (m_state == State::done) {
        const int s = px(ScreenAdapter::w(14) * m_scale);
        const QPixmap check = ui::hugeIcon(ui::IconName::check, c.onPrimary, s);
        p.drawPixmap(QPointF(circle.center().x() - s / 2.0, circle.center().y() - s / 2.0), check);
        return;
    }
    QFont f = ui::textFont(ui::TextStyle::bodyMedium);
    f.setPixelSize(std::max(6, px(ScreenAdapter::sp(12) * m_scale)));
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(m_state == State::current ? c.onPrimary : c.onSurfaceVariantOr());
    p.drawText(circle, Qt::AlignCenter, QString::number(m_number));
}

}  // namespace vantel::frame_parts
