#include "core/ui/widgets/buttons.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dot_loader.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vantel::ui {

// ---- KitButton ----

KitButton::KitButton(const QString& label, QWidget* parent) : QAbstractButton(parent)
{
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    m_font = [] { return textFont(TextStyle::headlineMediumOne); };
    m_look = [](const State& s) {
        const ColorScheme& c = scheme();
        if (!s.enabled)
            return ButtonLook{withAlpha(c.onSurface, 0.12), withAlpha(c.onSurface, 0.38), {}, 0, 8};
        return ButtonLook{c.primary, c.onPrimary, {}, 0, 8};
    };
    onThemeChanged(this, [this] { updateGeometry(); update(); }, false);
}

void KitButton::setLookFunction(std::function<ButtonLook(const State&)> fn)
{
    m_look = std::move(fn);
    update();
}
void KitButton::setLabelFont(std::function<QFont()> font)
{
    m_font = std::move(font);
    updateGeometry();
    update();
}
void KitButton::setPadding(double h, double v)
{
    m_padH = h;
    m_padV = v;
    updateGeometry();
}
void KitButton::setFixedHeightUnits(double h)
{
    m_heightUnits = h;
    updateGeometry();
}
void KitButton::setIconName(IconName icon, bool trailing, double size)
{
    m_icon = icon;
    m_iconTrailing = trailing;
    m_iconSize = size;
    updateGeometry();
    update();
}

KitButton::State KitButton::state() const
{
    return {isEnabled(), m_hovered && isEnabled(), m_pressed && isEnabled(), m_busy, m_selected || isChecked()};
}

void KitButton::setBusyState(bool busy)
{
    m_busy = busy;
    setCursor(busy ? Qt::BusyCursor : (isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor));
    if (m_busyContent)
        m_busyContent->setVisible(busy);
    update();
}

QSize KitButton::sizeHint() const
{
    const QFontMetrics fm(m_font());
    int w = fm.horizontalAdvance(text()) + int(2 * ScreenAdapter::w(m_padH));
    if (m_icon != IconName::none)
        w += int(ScreenAdapter::w(m_iconSize) + 8);
    const int h = m_heightUnits ? int(std::lround(ScreenAdapter::h(*m_heightUnits)))
                                : fm.height() + int(2 * ScreenAdapter::h(m_padV)) + 8;
    return QSize(std::max(w, h), h);
}

QSize KitButton::minimumSizeHint() const { return QSize(std::min(sizeHint().width(), 48), sizeHint().height()); }

void KitButton::enterEvent(QEnterEvent* e)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(e);
}
void KitButton::leaveEvent(QEvent* e)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QAbstractButton::leaveEvent(e);
}
void KitButton::mousePressEvent(QMouseEvent* e)
{
    m_pressed = true;
    update();
    QAbstractButton::mousePressEvent(e);
}
void KitButton::mouseReleaseEvent(QMouseEvent* e)
{
    m_pressed = false;
    update();
    QAbstractButton::mouseReleaseEvent(e);
}
void KitButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(e);
}

void KitButton::paintEvent(QPaintEvent*)
{
    const State s = state();
    const ButtonLook look = m_look(s);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (look.scale != 1.0 && s.enabled) {
        p.translate(r.center());
        p.scale(look.scale, look.scale);
        p.translate(-r.center());
    }
    if (look.elevation > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(look.background, currentTheme().isDark() ? 0.35 * 0.4 : 0.25 * 0.4));
        p.drawRoundedRect(r.translated(0, std::min(2.0, look.elevation / 2)), look.radius, look.radius);
    }
    const double rad = std::min(look.radius, r.height() / 2);
    p.setBrush(look.background);
    p.setPen(look.borderWidth > 0 ? QPen(look.border, look.borderWidth) : Qt::NoPen);
    p.drawRoundedRect(r, rad, rad);
    if (hasFocus() && s.enabled) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(scheme().primary, 0.5), 1.5));
        p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), rad + 1, rad + 1);
    }
    if (m_busy && m_busyContent)
        return;  // the loader row draws the label
    QFont f = m_font();
    p.setFont(f);
    p.setPen(look.foreground);
    const QFontMetrics fm(f);
    const double iconPx = m_icon != IconName::none ? ScreenAdapter::w(m_iconSize) : 0;
    const QRectF inner = r.adjusted(ScreenAdapter::w(m_padH) / 2, 0, -ScreenAdapter::w(m_padH) / 2, 0);
    QString label = fm.elidedText(text(), Qt::ElideRight, int(inner.width() - (iconPx > 0 ? iconPx + 8 : 0)));
    const double textW = fm.horizontalAdvance(label);
    if (m_icon != IconName::none && m_iconTrailing) {
        const QPixmap pm = hugeIcon(m_icon, look.foreground, iconPx);
        p.drawText(QRectF(inner.left(), r.top(), inner.width() - iconPx - 8, r.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
        p.drawPixmap(QPointF(inner.right() - iconPx, r.center().y() - iconPx / 2), pm);
        return;
    }
    double x = r.center().x() - (textW + (iconPx > 0 ? iconPx + 8 : 0)) / 2;
    if (m_icon != IconName::none) {
        const QPixmap pm = hugeIcon(m_icon, look.foreground, iconPx);
        p.drawPixmap(QPointF(x, r.center().y() - iconPx / 2), pm);
        x += iconPx + 8;
    }
    p.drawText(QRectF(x, r.top(), textW + 2, r.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
}

// ---- ElevatedAsyncButton ----

ElevatedAsyncButton::ElevatedAsyncButton(const QString& label, QWidget* parent) : KitButton(label, parent)
{
    setObjectName(QStringLiteral("ElevatedAsyncButton"));
    setFixedHeightUnits(46);
    setPadding(18, 0);
    setLabelFont([this] {
        QFont f = textFont(TextStyle::headlineMediumOne);
        f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(m_fontSize)))));
        f.setWeight(QFont::Bold);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
        return f;
    });
    setLookFunction([this](const State& s) {
        const ColorScheme& c = scheme();
        const QColor bg = m_bg.value_or(c.primary), fg = m_fg.value_or(c.onPrimary);
        const double r = ScreenAdapter::r(currentTheme().radii.md);
        if (s.busy)
            return ButtonLook{withAlpha(bg, 0.3), fg, {}, 0, r, 1.0, 0};
        if (!s.enabled)
            return ButtonLook{withAlpha(c.onSurface, 0.12), withAlpha(c.onSurface, 0.38), {}, 0, r, 1.0, 0};
        if (s.pressed)
            return ButtonLook{blend(withAlpha(Qt::black, 0.08), bg), fg, {}, 0, r, 0.985, 1};
        if (s.hovered)
            return ButtonLook{blend(withAlpha(Qt::white, 0.1), bg), fg, {}, 0, r, 1.015, 5};
        return ButtonLook{bg, fg, {}, 0, r, 1.0, 2};
    });
    // The busy label: a small loader and the text.
    m_busyContent = new QWidget(this);
    m_busyContent->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* l = new QHBoxLayout(m_busyContent);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    auto* loader = VantelAsyncButtonLoader(scheme().onPrimary);
    l->addWidget(loader);
    l->addSpacing(int(ScreenAdapter::w(8)));
    auto* text = new StyledLabel(label, TextStyle::headlineMediumOne, [this] { return m_fg.value_or(scheme().onPrimary); });
    text->setWeight(700);
    l->addWidget(text);
    l->addStretch(1);
    m_busyContent->hide();
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, [this] {
        setBusyState(false);
        setEnabled(bool(m_runner));
    });
    connect(this, &QAbstractButton::clicked, this, &ElevatedAsyncButton::tap);
    setEnabled(false);
}

void ElevatedAsyncButton::setColors(std::optional<QColor> background, std::optional<QColor> foreground)
{
    m_bg = background;
    m_fg = foreground;
    update();
}

void ElevatedAsyncButton::setAction(std::function<QCoro::Task<>()> onPressed, std::function<void()> onSuccess)
{
    if (!onPressed) {
        setRunner({});
        return;
    }
    setRunner([onPressed, onSuccess](QPointer<ElevatedAsyncButton> self) -> QCoro::Task<> {
        co_await onPressed();
        if (self && onSuccess)
            onSuccess();
    });
}

void ElevatedAsyncButton::setRunner(Runner r)
{
    m_runner = std::move(r);
    if (!isBusy())
        setEnabled(bool(m_runner));
}

void ElevatedAsyncButton::tap()
{
    if (isBusy() || !m_runner)
        return;
    m_release.stop();
    setBusyState(true);
    m_busyContent->setGeometry(rect());
    detach(run(QPointer<ElevatedAsyncButton>(this), m_runner), "button action");
}

QCoro::Task<> ElevatedAsyncButton::run(QPointer<ElevatedAsyncButton> self, Runner runner)
{
    // `runner` is this frame's own copy: the button may go while it runs.
    std::exception_ptr failure;
    try {
        co_await runner(self);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        self->m_release.start(self->m_cooldown);
        Q_EMIT self->finished(!failure);
    }
    if (failure)
        std::rethrow_exception(failure);
}

// ---- ElevatedBigButton / ElevatedHoverButton ----

ElevatedBigButton::ElevatedBigButton(const QString& label, std::function<void()> onPressed,
                                     std::chrono::milliseconds lockDuration, QWidget* parent)
    : KitButton(label, parent), m_onPressed(std::move(onPressed))
{
    setObjectName(QStringLiteral("ElevatedBigButton"));
    setFixedHeightUnits(40);
    setPadding(10, 5);
    m_lock.setSingleShot(true);
    m_lock.setInterval(lockDuration);
    setLookFunction([this](const State& s) {
        const ColorScheme& c = scheme();
        const double r = ScreenAdapter::r(currentTheme().radii.md);
        if (!s.enabled)
            return ButtonLook{withAlpha(c.onSurface, 0.12), withAlpha(c.onSurface, 0.38), {}, 0, r};
        return ButtonLook{m_bg.value_or(c.primary), m_fg.value_or(c.onPrimary), {}, 0, r};
    });
    connect(this, &QAbstractButton::clicked, this, &ElevatedBigButton::tap);
    setEnabled(bool(m_onPressed));
}

void ElevatedBigButton::setOnPressed(std::function<void()> fn)
{
    m_onPressed = std::move(fn);
    setEnabled(bool(m_onPressed));
}

void ElevatedBigButton::setColors(std::optional<QColor> background, std::optional<QColor> foreground)
{
    m_bg = background;
    m_fg = foreground;
    update();
}

void ElevatedBigButton::tap()
{
    if (m_lock.isActive() || !m_onPressed)
        return;
    if (m_lock.interval() > 0)
        m_lock.start();
    m_onPressed();
}

ElevatedHoverButton::ElevatedHoverButton(const QString& label, std::function<void()> onPressed,
                                         std::chrono::milliseconds lockDuration, std::optional<QColor> hoverColor,
                                         QWidget* parent)
    : ElevatedBigButton(label, std::move(onPressed), lockDuration, parent)
{
    setObjectName(QStringLiteral("ElevatedHoverButton"));
    setPadding(6, 5);
    setLookFunction([hoverColor](const State& s) {
        const ColorScheme& c = scheme();
        const double r = ScreenAdapter::r(currentTheme().radii.md);
        if (s.hovered)
            return ButtonLook{hoverColor.value_or(c.primary), c.onPrimary, Qt::transparent, 0, r, 1.0, 2};
        return ButtonLook{blend(withAlpha(c.primary, currentTheme().isDark() ? 0.22 : 0.08), c.surface), c.primary,
                          withAlpha(c.primary, 0.28), 1, r, 1.0, 0};
    });
}

// ---- presentational buttons ----

KitButton* OutlineButton(const char* labelKey, std::function<void()> onPressed, IconName icon)
{
    auto* b = new KitButton(txLabel(labelKey).replace(QStringLiteral("&&"), QStringLiteral("&")));
    b->setObjectName(QStringLiteral("OutlineButton"));
    b->setIconName(icon, false, 20);
    b->setPadding(16, 12);
    b->setLabelFont([] { return textFont(TextStyle::headlineSmall); });
    b->setLookFunction([](const KitButton::State& s) {
        const ColorScheme& c = scheme();
        return ButtonLook{c.surface, s.enabled ? c.primary : withAlpha(c.onSurface, 0.38), c.outlineVariantOr(),
                          ScreenAdapter::w(1), 999};
    });
    if (onPressed)
        QObject::connect(b, &QAbstractButton::clicked, b, std::move(onPressed));
    else
        b->setEnabled(false);
    return b;
}

OutlineCustomButton::OutlineCustomButton(const QString& label, bool selected, QWidget* parent) : KitButton(label, parent)
{
    m_selected = selected;
    setPadding(12, 8);
    setLabelFont([] {
        QFont f = textFont(TextStyle::headlineMediumOne);
        f.setWeight(QFont::Bold);
        return f;
    });
    setLookFunction([](const State& s) {
        const ColorScheme& c = scheme();
        const double r = ScreenAdapter::r(currentTheme().radii.md);
        if (s.selected)
            return ButtonLook{c.primary, c.onPrimary, c.primary, ScreenAdapter::w(1), r, 1.0, 1};
        const QColor container = c.primaryContainer.isValid() ? c.primaryContainer : c.primary;
        return ButtonLook{withAlpha(container, 0.74), c.primary, withAlpha(c.primary, 0.28), ScreenAdapter::w(1), r};
    });
}

void OutlineCustomButton::setSelected(bool s)
{
    m_selected = s;
    update();
}

KitButton* SmallButton(const QString& label, std::function<void()> onPressed, bool emphasised, bool bordered,
                       std::optional<QSize> size)
{
    auto* b = new KitButton(label);
    b->setObjectName(QStringLiteral("SmallButton"));
    b->setPadding(12, 8);
    b->setLabelFont([] {
        QFont f = textFont(TextStyle::bodyLarge);
        f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(12)))));
        f.setWeight(QFont::Bold);
        return f;
    });
    b->setLookFunction([emphasised, bordered](const KitButton::State& s) {
        const ColorScheme& c = scheme();
        const double r = ScreenAdapter::r(currentTheme().radii.md);
        const QColor fg = s.enabled ? c.primary : withAlpha(c.onSurface, 0.38);
        QColor bg = c.surface;
        if (s.hovered)
            bg = blend(withAlpha(c.primary, 0.08), c.surface);
        if (!bordered)
            return ButtonLook{bg, fg, {}, 0, r};
        return ButtonLook{bg, fg, emphasised ? withAlpha(c.primary, 0.54) : c.outlineVariantOr(), ScreenAdapter::w(0.5) + 0.5, r};
    });
    if (size)
        b->setFixedSize(*size);
    else
        b->setMinimumSize(int(ScreenAdapter::w(ScreenAdapter::breakpoint() == Breakpoint::mobile ? 80 : 100)),
                          int(ScreenAdapter::h(45)));
    if (onPressed)
        QObject::connect(b, &QAbstractButton::clicked, b, std::move(onPressed));
    return b;
}

KitButton* LongButtonIcon(const QString& label, std::function<void()> onTap, std::optional<QColor> color)
{
    auto* b = new KitButton(label);
    b->setObjectName(QStringLiteral("LongButtonIcon"));
    b->setPadding(16, 12);
    b->setIconName(IconName::addBox, true, 22);
    b->setLabelFont([] {
        QFont f = textFont(TextStyle::headlineMediumOne);
        f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(14)))));
        return f;
    });
    b->setLookFunction([color](const KitButton::State& s) {
        const ColorScheme& c = scheme();
        QColor fill = color.value_or(c.primary);
        if (s.hovered)
            fill = blend(withAlpha(Qt::white, 0.08), fill);
        return ButtonLook{fill, c.onPrimary, withAlpha(c.onPrimary, 0.16), 1, ScreenAdapter::r(currentTheme().radii.md),
                          s.hovered ? 1.006 : 1.0};
    });
    if (onTap)
        QObject::connect(b, &QAbstractButton::clicked, b, std::move(onTap));
    return b;
}

namespace {
class TapLabel : public StyledLabel {
public:
    using StyledLabel::StyledLabel;
    std::function<void()> onTap;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (onTap && rect().contains(e->position().toPoint()))
            onTap();
        StyledLabel::mouseReleaseEvent(e);
    }
};
}  // namespace

QWidget* HorizontalTextButton(const QString& title, const QString& value, std::function<void()> onTap, double verticalPadding)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, int(verticalPadding), 0, int(verticalPadding));
    l->setSpacing(0);
    auto* t = new StyledLabel(title + QStringLiteral(": "), TextStyle::bodyMedium);
    t->setSizeOverride(12);
    auto* v = new TapLabel(value, TextStyle::headlineMediumOne, role::primary());
    v->setSizeOverride(12);
    QFont f = v->font();
    f.setUnderline(true);
    v->setFont(f);
    v->setCursor(Qt::PointingHandCursor);
    v->onTap = std::move(onTap);
    l->addWidget(t);
    l->addWidget(v);
    l->addStretch(1);
    return w;
}

QWidget* HorizontalTextButtonCombo(const QString& title, const QString& value, const QString& suffix,
                                   std::function<void()> onTap, double verticalPadding)
{
    // The line grows to 1.05 while hovered, and only when it is tappable.
    auto build = [=](bool hovered) {
        const double scale = hovered && onTap ? 1.05 : 1.0;
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, int(verticalPadding), 0, int(verticalPadding));
        l->setSpacing(0);
        auto* t = new TapLabel(title + QStringLiteral(": "), TextStyle::bodyMedium);
        t->setSizeOverride(12 * scale);
        auto* v = new TapLabel(value, TextStyle::headlineMediumTwo, role::fixed(argb(0xFF16A34A)));
        v->setSizeOverride(textSize(TextStyle::headlineMediumTwo) * scale);
        l->addWidget(t);
        l->addWidget(v);
        TapLabel* s = nullptr;
        if (!suffix.isEmpty()) {
            s = new TapLabel(suffix, TextStyle::headlineMediumOne);
            s->setSizeOverride(textSize(TextStyle::headlineMediumOne) * scale);
            l->addWidget(s);
        }
        l->addStretch(1);
        if (onTap) {
            for (TapLabel* x : {t, v, s})
                if (x) {
                    x->onTap = onTap;
                    x->setCursor(Qt::PointingHandCursor);
                }
        }
        return w;
    };
    auto* hover = new HoverBuilder(build);
    hover->setObjectName(QStringLiteral("HorizontalTextButtonCombo"));
    return hover;
}

// ---- like toggle ----

AnimatedLikeButton::AnimatedLikeButton(bool isLiked, OnTap onTap, const QString& name, const QString& likedIcon,
                                       const QString& icon, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_name(name), m_likedIcon(likedIcon), m_icon(icon), m_liked(isLiked)
{
    setObjectName(QStringLiteral("AnimatedLikeButton"));
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_tick.setInterval(16);
    connect(&m_tick, &QTimer::timeout, this, [this] {
        m_burst = (QDateTime::currentMSecsSinceEpoch() - m_burstStart) / 1000.0;
        if (m_burst >= 1) {
            m_burst = -1;
            m_tick.stop();
        }
        update();
    });
    onThemeChanged(this, [this] { update(); }, false);
}

QSize AnimatedLikeButton::sizeHint() const
{
    const int side = int(std::lround(ScreenAdapter::h(50)));
    return QSize(side, side);
}

void AnimatedLikeButton::setLiked(bool liked)
{
    m_liked = liked;
    update();
}

void AnimatedLikeButton::setBurstPhase(double t)
{
    m_tick.stop();
    m_burst = t;
    update();
}

QSizeF AnimatedLikeButton::iconSize() const
{
    if (m_likedIcon.isEmpty())
        return {ScreenAdapter::w(17), ScreenAdapter::h(m_name == QLatin1String("Need Help") ? 20 : 17)};
    if (m_name == tx("save"))
        return {ScreenAdapter::h(18), ScreenAdapter::h(18)};
    return {ScreenAdapter::w(22), ScreenAdapter::h(22)};
}

void AnimatedLikeButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!rect().contains(e->position().toPoint()) || m_pending || !m_onTap)
        return;
    m_pending = true;
    detach(run(QPointer<AnimatedLikeButton>(this), m_onTap, m_liked), "like toggle");
}

QCoro::Task<> AnimatedLikeButton::run(QPointer<AnimatedLikeButton> self, OnTap onTap, bool liked)
{
    bool next = liked;
    try {
        next = co_await onTap(liked);
    } catch (...) {
        if (self)
            self->m_pending = false;
        throw;
    }
    if (!self)
        co_return;
    self->m_pending = false;
    const bool turnedOn = next && !self->m_liked;
    self->setLiked(next);
    if (turnedOn) {
        self->m_burstStart = QDateTime::currentMSecsSinceEpoch();
        self->m_burst = 0;
        self->m_tick.start();
    }
}

void AnimatedLikeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& c = scheme();
    const QPointF centre = QRectF(rect()).center();
    const QColor tertiary = c.tertiary.isValid() ? c.tertiary : c.secondary;
    if (m_burst >= 0 && m_burst <= 1) {
        // The circle grows to 30 h while its colour runs from tertiary to
        // primary; the bubbles fly out to twice that and shrink.
        const double t = m_burst;
        const double circle = ScreenAdapter::h(30) / 2 * std::min(1.0, t * 2.5);
        QColor ring = blend(withAlpha(c.primary, std::min(1.0, t * 2)), tertiary);
        ring.setAlphaF(float(std::max(0.0, 1 - t * 1.6)));
        p.setPen(QPen(ring, std::max(0.5, ScreenAdapter::h(4) * (1 - t))));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, circle, circle);
        const double reach = ScreenAdapter::h(30) * (0.4 + 0.6 * std::min(1.0, t * 1.4));
        const double dot = ScreenAdapter::h(3) * std::max(0.0, 1 - t);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double a = i * 2 * 3.14159265358979 / 7;
            p.setBrush(i % 2 ? tertiary : c.primary);
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * reach / 2, dot, dot);
        }
    }
    const QSizeF size = iconSize();
    const QColor idle = c.onSurfaceVariant.isValid() ? c.onSurfaceVariant : c.onSurface;
    const QString path = m_liked && !m_likedIcon.isEmpty() ? m_likedIcon : m_icon;
    const QColor tint = m_liked ? c.primary : idle;
    const QPixmap icon = svgIcon(path, size.toSize(), tint);
    p.drawPixmap(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2), icon);
}

}  // namespace vantel::ui
