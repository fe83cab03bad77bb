#include "auth/widgets/auth_kit.h"

#include "core/env/app_env.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/toast.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

#ifndef VANTEL_DEFAULT_EVENT_INSTITUTE
#define VANTEL_DEFAULT_EVENT_INSTITUTE "000000000000000000000e01"
#endif

namespace vantel::auth {

namespace {

int px(double designUnits) { return int(std::lround(ScreenAdapter::w(designUnits))); }
int pxh(double designUnits) { return int(std::lround(ScreenAdapter::h(designUnits))); }

QFont sized(ui::TextStyle style, double size, int weight)
{
    QFont f = ui::textFont(style);
    f.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(size)))));
    f.setWeight(ui::fontWeight(weight));
    return f;
}

bool animationsOn() { return !qEnvironmentVariableIsSet("VANTEL_TEST_MODE") && !ui::reducedMotion(); }

const QColor kRedAccent = ui::argb(0xFFFF5252);

}  // namespace

// ---- locale ----

AuthLocale* AuthLocale::instance()
{
    static AuthLocale* n = new AuthLocale;
    return n;
}

void AuthLocale::setLocale(const QString& code)
{
    if (code == Localization::locale())
        return;
    Localization::setLocale(code);
    Q_EMIT instance()->changed();
}

// ---- PremiumTextField ----

class PremiumBox : public QWidget {
public:
    explicit PremiumBox(PremiumTextField* field) : QWidget(field), m_field(field) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ui::ColorScheme& s = ui::scheme();
        const bool dark = s.dark;
        const bool focused = m_field->m_edit->hasFocus();
        const bool error = !m_field->m_error.isEmpty();
        const QColor base = dark ? (s.surfaceContainer.isValid() ? s.surfaceContainer : s.surface) : QColor(Qt::white);
        QColor border = dark ? ui::withAlpha(s.outlineVariantOr(), 0.4) : ui::withAlpha(Qt::black, 0.06);
        if (error)
            border = ui::withAlpha(kRedAccent, 0.8);
        else if (focused)
            border = ui::withAlpha(s.primary, 0.8);
        const double width = focused ? 1.5 : 1.0;
        const double radius = ScreenAdapter::r(16);
        const QRectF box = QRectF(rect()).adjusted(6, 3, -6, -9);
        ui::Shadows shadows;
        if (focused)
            shadows.push_back({ui::withAlpha(error ? kRedAccent : s.primary, 0.06), 3, 10, 1});
        ui::paintDecoration(p, box, {ui::withAlpha(base, focused ? 0.95 : 0.55), border, width, radius, shadows});
    }

private:
    PremiumTextField* m_field;
};

PremiumTextField::PremiumTextField(Options options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(m_options.objectName.isEmpty() ? QStringLiteral("PremiumTextField") : m_options.objectName);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pxh(6));

    m_label = new ui::StyledLabel(m_options.label, ui::TextStyle::bodySmall);
    m_label->setObjectName(QStringLiteral("fieldLabel"));
    m_label->setSizeOverride(12);
    m_label->setWeight(600);
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(px(6), 0, px(6), 0);
    labelRow->addWidget(m_label);
    column->addLayout(labelRow);

    m_box = new PremiumBox(this);
    m_box->setObjectName(QStringLiteral("fieldBox"));
    auto* row = new QHBoxLayout(m_box);
    row->setContentsMargins(px(14) + 6, pxh(4) + 3, 6 + px(8), pxh(4) + 9);
    row->setSpacing(px(10));
    m_icon = new QLabel;
    m_icon->setFixedSize(px(16), px(16));
    row->addWidget(m_icon);
    m_edit = new QLineEdit(m_options.initialText);
    m_edit->setObjectName(QStringLiteral("fieldInput"));
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(m_options.hint);
    m_edit->setMinimumHeight(pxh(34));
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (m_options.obscure)
        m_edit->setEchoMode(QLineEdit::Password);
    if (m_options.digitsOnly)
        m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edit));
    m_edit->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase
                                | (m_options.obscure ? Qt::ImhSensitiveData | Qt::ImhHiddenText : Qt::ImhNone)
                                | (m_options.digitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNone));
    m_edit->installEventFilter(this);
    row->addWidget(m_edit, 1);
    if (m_options.obscure) {
        m_eye = new QToolButton;
        m_eye->setObjectName(QStringLiteral("eyeButton"));
        m_eye->setAutoRaise(true);
        m_eye->setCursor(Qt::PointingHandCursor);
        m_eye->setFocusPolicy(Qt::NoFocus);
        m_eye->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; }"));
        connect(m_eye, &QToolButton::clicked, this, [this] {
            m_edit->setEchoMode(obscured() ? QLineEdit::Normal : QLineEdit::Password);
            restyle();
        });
        row->addWidget(m_eye);
    }
    column->addWidget(m_box);

    m_message = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall, ui::role::fixed(kRedAccent));
    m_message->setObjectName(QStringLiteral("fieldError"));
    m_message->setSizeOverride(10.5);
    m_message->setWeight(500);
    m_message->setWordWrap(true);
    m_message->hide();
    auto* messageRow = new QHBoxLayout;
    messageRow->setContentsMargins(px(8), 0, px(8), 0);
    messageRow->addWidget(m_message);
    column->addLayout(messageRow);

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_options.onChanged)
            m_options.onChanged(t);
    });
    connect(m_edit, &QLineEdit::returnPressed, this, [this] {
        if (m_options.onSubmit)
            m_options.onSubmit();
    });
    ui::onThemeChanged(this, [this] { restyle(); });
}

bool PremiumTextField::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_edit && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        restyle();
    return QWidget::eventFilter(o, e);
}

void PremiumTextField::restyle()
{
    const ui::ColorScheme& s = ui::scheme();
    const bool focused = m_edit->hasFocus();
    const bool error = !m_error.isEmpty();
    const QColor variant = s.onSurfaceVariantOr();
    const QColor labelColor = error ? kRedAccent : focused ? s.primary : ui::withAlpha(variant, 0.75);
    m_label->setColor(ui::role::fixed(labelColor));
    const QColor iconColor = (error || focused) ? labelColor : ui::withAlpha(variant, 0.5);
    m_icon->setPixmap(ui::svgIcon(m_options.icon, m_icon->size(), iconColor));
    QFont f = sized(ui::TextStyle::bodyMedium, 13.5, 500);
    m_edit->setFont(f);
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, s.onSurface);
    pal.setColor(QPalette::PlaceholderText, ui::withAlpha(variant, 0.4));
    pal.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(pal);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    if (m_eye) {
        const QString picture = obscured() ? QStringLiteral("assets/svg/show_password.svg")
                                           : QStringLiteral("assets/svg/hide_password.svg");
        m_eye->setProperty("picture", picture);
        m_eye->setIcon(QIcon(ui::svgIcon(picture, QSize(px(18), px(18)), ui::withAlpha(variant, 0.7))));
        m_eye->setIconSize(QSize(px(18), px(18)));
        m_eye->setToolTip(obscured() ? QStringLiteral("Show") : QStringLiteral("Hide"));
    }
    m_box->update();
}

bool PremiumTextField::validate()
{
    m_error = m_options.validator ? m_options.validator(m_edit->text()) : QString();
    const bool error = !m_error.isEmpty();
    m_message->setFullText(m_error);
    m_message->setVisible(error);
    // A new message shakes the box once; one that stays does not.
    if (error && !m_hadError) {
        ++m_shakeCount;
        shake();
    }
    m_hadError = error;
    restyle();
    return !error;
}

void PremiumTextField::shake()
{
    if (!animationsOn())
        return;
    auto* anim = new QVariantAnimation(this);
    anim->setDuration(400);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    connect(anim, &QVariantAnimation::valueChanged, this, [layout](const QVariant& v) {
        const double t = v.toDouble();
        const int dx = int(std::lround(std::sin(t * 0.4 * 8 * 2 * M_PI) * 4 * (1 - t)));
        layout->setContentsMargins(std::max(0, dx), 0, std::max(0, -dx), 0);
    });
    connect(anim, &QVariantAnimation::finished, this, [layout] { layout->setContentsMargins(0, 0, 0, 0); });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

bool validateFields(std::initializer_list<PremiumTextField*> fields) { return validateFields(QList<PremiumTextField*>(fields)); }

bool validateFields(const QList<PremiumTextField*>& fields)
{
    bool ok = true;
    for (auto* f : fields)
        if (f)
            ok = f->validate() && ok;
    return ok;
}

// ---- LanguagePillSelector ----

namespace {
class Pill : public QAbstractButton {
public:
    Pill(const QString& label, bool selected) : m_selected(selected)
    {
        setText(label);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    bool selected() const { return m_selected; }
    QSize sizeHint() const override
    {
        QFontMetrics fm(font());
        return {fm.horizontalAdvance(text()) + px(16) + 2, fm.height() + pxh(8) + 2};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ui::ColorScheme& s = ui::scheme();
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        if (m_selected)
            p.setBrush(ui::withAlpha(s.primary, 0.06));
        else if (underMouse())
            p.setBrush(ui::withAlpha(s.primary, 0.03));
        else
            p.setBrush(Qt::NoBrush);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(r, ScreenAdapter::r(8), ScreenAdapter::r(8));
        QFont f = sized(ui::TextStyle::bodySmall, 11, m_selected ? 700 : 500);
        p.setFont(f);
        p.setPen(m_selected ? s.primary : ui::withAlpha(s.onSurfaceVariantOr(), 0.75));
        p.drawText(r, Qt::AlignCenter, text());
    }

private:
    bool m_selected;
};
}  // namespace

LanguagePillSelector::LanguagePillSelector(QList<Choice> choices, QWidget* parent)
    : QWidget(parent),
      m_choices(choices.isEmpty() ? QList<Choice>{{QStringLiteral("English"), QStringLiteral("en")},
                                                  {QStringLiteral("हिंदी"), QStringLiteral("hi")},
                                                  {QStringLiteral("मराठी"), QStringLiteral("mr")}}
                                  : std::move(choices))
{
    setObjectName(QStringLiteral("LanguagePillSelector"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QString current = selectedCode();
    for (const Choice& c : m_choices) {
        auto* pill = new Pill(c.label, c.code == current);
        pill->setObjectName(QStringLiteral("language_") + c.code);
        pill->setFont(sized(ui::TextStyle::bodySmall, 11, 700));
        const QString code = c.code;
        connect(pill, &QAbstractButton::clicked, this, [code] { AuthLocale::setLocale(code); });
        row->addWidget(pill);
        m_buttons << pill;
    }
}

QString LanguagePillSelector::selectedCode() const
{
    // Replaced language codes name the same language.
    QString code = Localization::locale();
    if (code.isEmpty())
        code = QStringLiteral("en");
    static const QMap<QString, QString> replaced{{QStringLiteral("in"), QStringLiteral("id")},
                                                 {QStringLiteral("iw"), QStringLiteral("he")},
                                                 {QStringLiteral("ji"), QStringLiteral("yi")}};
    return replaced.value(code, code);
}

QList<QAbstractButton*> LanguagePillSelector::buttons() const { return m_buttons; }

// ---- AuthTabs ----

AuthTabs::AuthTabs(QStringList keys, int current, std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent), m_keys(std::move(keys)), m_current(current), m_onChanged(std::move(onChanged)),
      m_thumb(current)
{
    setObjectName(QStringLiteral("AuthTabs"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_anim.setInterval(16);
    connect(&m_anim, &QTimer::timeout, this, [this] {
        const double target = m_current;
        m_thumb += (target - m_thumb) * 0.25;
        if (std::abs(target - m_thumb) < 0.01) {
            m_thumb = target;
            m_anim.stop();
        }
        update();
    });
    ui::onThemeChanged(this, [this] { update(); });
}

QSize AuthTabs::sizeHint() const
{
    QFontMetrics fm(sized(ui::TextStyle::bodyMedium, 12.5, 600));
    int w = 0;
    for (const QString& k : m_keys)
        w += fm.horizontalAdvance(Localization::text(k)) + px(28);
    return {w + 8, fm.height() + pxh(18) + 8};
}

QRectF AuthTabs::segment(int i) const
{
    const QRectF inner = QRectF(rect()).adjusted(4, 4, -4, -4);
    const double w = inner.width() / std::max<qsizetype>(1, m_keys.size());
    return {inner.left() + i * w, inner.top(), w, inner.height()};
}

void AuthTabs::select(int index)
{
    if (index < 0 || index >= m_keys.size() || index == m_current)
        return;
    m_current = index;
    if (animationsOn())
        m_anim.start();
    else
        m_thumb = index;
    update();
    if (m_onChanged)
        m_onChanged(index);
}

void AuthTabs::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ui::ColorScheme& s = ui::scheme();
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = track.height() / 2;
    p.setPen(QPen(ui::withAlpha(s.outlineVariantOr(), s.dark ? 0.4 : 0.5), 1));
    p.setBrush(s.dark ? ui::withAlpha(s.surfaceContainerHigh.isValid() ? s.surfaceContainerHigh : s.surface, 0.7)
                      : ui::withAlpha(s.surfaceContainerLow.isValid() ? s.surfaceContainerLow : s.surface, 0.8));
    p.drawRoundedRect(track, radius, radius);
    const QRectF first = segment(0);
    const QRectF thumb(first.left() + m_thumb * first.width(), first.top(), first.width(), first.height());
    p.setPen(Qt::NoPen);
    p.setBrush(s.primary);
    p.drawRoundedRect(thumb, thumb.height() / 2, thumb.height() / 2);
    for (int i = 0; i < m_keys.size(); ++i) {
        const bool selected = i == m_current;
        p.setFont(sized(ui::TextStyle::bodyMedium, 12.5, selected ? 700 : 500));
        p.setPen(selected ? s.onPrimary : ui::withAlpha(s.onSurfaceVariantOr(), 0.85));
        const QRectF r = segment(i);
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignCenter,
                   QFontMetrics(p.font()).elidedText(Localization::text(m_keys[i]), Qt::ElideRight, int(r.width() - 8)));
    }
    if (hasFocus()) {
        p.setPen(QPen(ui::withAlpha(s.primary, 0.5), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(track, radius, radius);
    }
}

void AuthTabs::mouseReleaseEvent(QMouseEvent* e)
{
    for (int i = 0; i < m_keys.size(); ++i)
        if (segment(i).contains(e->position()))
            select(i);
}

void AuthTabs::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left)
        select(m_current - 1);
    else if (e->key() == Qt::Key_Right)
        select(m_current + 1);
    else
        QWidget::keyPressEvent(e);
}

// ---- FrostedCard ----

FrostedCard::FrostedCard(QWidget* child, QColor border, double radius, QWidget* parent)
    : QWidget(parent), m_border(border.isValid() ? border : QColor(0xEE, 0xEE, 0xEE)), m_radius(radius)
{
    setObjectName(QStringLiteral("FrostedCard"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(px(18), pxh(16), px(18), pxh(16));
    l->addWidget(child);
    ui::onThemeChanged(this, [this] { update(); });
}

void FrostedCard::setBorder(QColor border, double width)
{
    m_border = border;
    m_borderWidth = width;
    update();
}

void FrostedCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(m_borderWidth / 2, m_borderWidth / 2, -m_borderWidth / 2, -m_borderWidth / 2);
    const double radius = ScreenAdapter::r(m_radius);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    const bool dark = ui::scheme().dark;
    const QColor tone = dark ? ui::scheme().surface : QColor(Qt::white);
    g.setColorAt(0, ui::withAlpha(tone, dark ? 0.55 : 0.62));
    g.setColorAt(1, ui::withAlpha(tone, dark ? 0.40 : 0.42));
    p.setBrush(g);
    p.setPen(QPen(m_border, m_borderWidth));
    p.drawRoundedRect(r, radius, radius);
}

// ---- TextLink ----

TextLink::TextLink(const QString& text, std::function<void()> onTap, std::function<void()> onLongPress, ui::TextStyle style)
    : ui::StyledLabel(text, style, ui::role::primary()), m_onTap(std::move(onTap)), m_onLong(std::move(onLongPress))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setWeight(600);
    m_press.setSingleShot(true);
    m_press.setInterval(500);
    connect(&m_press, &QTimer::timeout, this, [this] {
        m_longFired = true;
        if (m_onLong)
            m_onLong();
    });
}

void TextLink::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_longFired = false;
        if (m_onLong)
            m_press.start();
    }
}

void TextLink::mouseReleaseEvent(QMouseEvent* e)
{
    const bool wasLong = m_longFired;
    m_press.stop();
    m_longFired = false;
    if (e->button() == Qt::LeftButton && !wasLong && rect().contains(e->position().toPoint()) && m_onTap)
        m_onTap();
}

void TextLink::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (m_onDouble && e->button() == Qt::LeftButton) {
        m_onDouble();
        return;
    }
    ui::StyledLabel::mouseDoubleClickEvent(e);
}

void TextLink::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) && m_onTap) {
        m_onTap();
        return;
    }
    ui::StyledLabel::keyPressEvent(e);
}

QWidget* textLine(const QList<LinePart>& parts, Qt::Alignment align)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (align & (Qt::AlignHCenter | Qt::AlignRight))
        row->addStretch(1);
    for (const LinePart& part : parts) {
        ui::StyledLabel* label = part.onTap ? new TextLink(part.text, part.onTap)
                                            : new ui::StyledLabel(part.text, ui::TextStyle::bodyMedium);
        if (!part.objectName.isEmpty())
            label->setObjectName(part.objectName);
        label->setSizeOverride(12);
        row->addWidget(label);
    }
    if (align & (Qt::AlignHCenter | Qt::AlignLeft))
        row->addStretch(1);
    return w;
}

// ---- DialogStack ----

DialogStack::DialogStack(ui::Modal* modal) : QWidget(modal), m_modal(modal)
{
    setObjectName(QStringLiteral("DialogStack"));
    setProperty("vantelDialogStack", true);
}

DialogStack* DialogStack::of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* s = qobject_cast<const DialogStack*>(p))
            return const_cast<DialogStack*>(s);
    return nullptr;
}

void DialogStack::push(QWidget* page)
{
    if (m_current)
        m_current->hide();  // kept below, as on a page stack
    m_current = page;
    ++m_depth;
    page->setParent(this);
    page->show();
    updateGeometry();
    recentre();
    page->setFocus();
}

void DialogStack::close(std::any result)
{
    if (m_modal)
        m_modal->close(std::move(result));
}

QSize DialogStack::sizeHint() const
{
    return m_current ? m_current->sizeHint().expandedTo(m_current->minimumSize()) : QSize(200, 100);
}
QSize DialogStack::minimumSizeHint() const
{
    return m_current ? m_current->minimumSizeHint().expandedTo(m_current->minimumSize()) : QSize();
}

void DialogStack::recentre()
{
    QWidget* host = parentWidget();
    if (!host)
        return;
    const QSize room = host->size() - QSize(32, 32);
    QSize s = sizeHint().boundedTo(room);
    s = s.expandedTo(minimumSizeHint().boundedTo(room));
    if (m_current && m_current->hasHeightForWidth())
        s.setHeight(std::min(room.height(), std::max(s.height(), m_current->heightForWidth(s.width()))));
    setGeometry(QRect(QPoint((host->width() - s.width()) / 2, (host->height() - s.height()) / 2), s));
}

void DialogStack::resizeEvent(QResizeEvent*)
{
    if (m_current)
        m_current->setGeometry(rect());
}

QCoro::Task<std::any> showDialogStack(QWidget* context, std::function<QWidget*(DialogStack*)> first,
                                      ui::ModalOptions options)
{
    co_return co_await ui::showModalAny(
        context,
        [first](ui::Modal* modal) -> QWidget* {
            auto* stack = new DialogStack(modal);
            stack->push(first(stack));
            return stack;
        },
        options);
}

QWidget* dialogPage(const QString& title, QWidget* body, double designWidth)
{
    auto* column = new QWidget;
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(pxh(10));
    l->addWidget(ui::AleartTitle(title, {}, [column] {
        if (auto* stack = DialogStack::of(column))
            stack->close();
        else if (auto* modal = ui::Modal::of(column))
            modal->dismiss();
    }));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("divider"));
    l->addWidget(divider);
    l->addWidget(body);
    const int width = std::max(280, px(designWidth));
    QWidget* panel = ui::dialogPanel(column, width + 2 * (px(18) + 8));
    panel->setMinimumWidth(width + 2 * (px(18) + 8));
    return panel;
}

// ---- toasts and settings ----

void errorToast(QWidget* context, const QString& title, const std::optional<QString>& description)
{
    ui::successToast(context, title, ui::AppColor::error, description);
}

void okToast(QWidget* context, const QString& title) { ui::successToast(context, title, ui::AppColor::success); }

QPixmap svgPicture(const QString& resourcePath, QSize size)
{
    const qreal ratio = 2.0;
    QPixmap pm(size * ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/") + resourcePath);
    if (renderer.isValid()) {
        QPainter p(&pm);
        renderer.render(&p);
    }
    pm.setDevicePixelRatio(ratio);
    return pm;
}

QString publicPage(const QString& path)
{
    QString base = AppEnv::instance().webUrl;
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + u'/' + path;
}

QString defaultEventInstituteId() { return QStringLiteral(VANTEL_DEFAULT_EVENT_INSTITUTE); }

}  // namespace vantel::auth
