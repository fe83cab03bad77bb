#include "forms/frame/form_frame.h"

#include "core/async/latch.h"
#include "core/env/app_env.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "forms/frame/form_frame_parts.h"
#include "forms/frame/form_sizes.h"
#include "forms/render/field_renderers.h"
#include "forms/subjects/subject_map.h"
#include "member/records/member_records.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace vantel {

using namespace Qt::StringLiterals;
using namespace frame_parts;

// ---- tokens and palette ----

double FormDesignTokens::buttonRadius()
{
    static const double v = ScreenAdapter::r(12);
    return v;
}

double FormDesignTokens::cardRadius()
{
    static const double v = ScreenAdapter::r(16);
    return v;
}

double FormDesignTokens::badgeRadius()
{
    static const double v = ScreenAdapter::r(20);
    return v;
}

double FormDesignTokens::buttonHeight()
{
    static const double v = ScreenAdapter::h(50);
    return v;
}

const ui::Shadows& FormDesignTokens::cardShadow()
{
    static const ui::Shadows v = [] {
        QColor a(0x0B, 0x24, 0x3D), b = a;
        a.setAlphaF(0.04f);
        b.setAlphaF(0.02f);
        return ui::Shadows{ui::Shadow{a, 3, 10, 0}, ui::Shadow{b, 1, 3, 0}};
    }();
    return v;
}

FormPalette FormPalette::of(bool dark)
{
    FormPalette p;
    p.dark = dark;
    p.background = dark ? QColor(0xFF0B0C0E) : QColor(0xFFEEF3F8);
    p.surface = dark ? QColor(0xFF202124) : QColor(0xFFFAFBFD);
    p.border = dark ? QColor(0xFF24262A) : QColor(0xFFDDE6EF);
    p.title = dark ? QColor(0xFFF4F4F5) : QColor(0xFF1A2432);
    p.secondary = dark ? QColor(0xFFB7BAC2) : QColor(0xFF526275);
    p.muted = QColor(0xFF6B7A8D);
    p.navy = QColor(0xFF123A5F);
    p.tint = dark ? alpha(p.navy, 0.1) : alpha(QColor(0xFFD9E8F5), 0.5);
    p.close = QColor(0xFFDC2626);
    return p;
}

FormPalette FormPalette::current() { return of(ui::currentTheme().isDark()); }

QString formVersionText()
{
    // The build's version carries a fourth, build number; the badge shows
    // three parts.
    static const QString v = AppEnv::fromBuild().version.section(u'.', 0, 2);
    return v;
}

FormButtonRow::FormButtonRow(QWidget* button, QWidget* parent) : QWidget(parent), m_button(button)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button, 0, Qt::AlignHCenter);
}

void FormButtonRow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_button->setFixedWidth(int(formButtonWidth(this)));
}

// ---- the page's form ----

bool validateFormFields(QWidget* root)
{
    if (!root)
        return true;
    auto shown = [root](QWidget* w) { return w->isVisibleTo(root) || !root->isVisible(); };
    bool ok = validateFormRenderers(root);
    for (auto* m : root->findChildren<SubjectMap*>())
        if (shown(m))
            ok = m->validate() && ok;
    // Kit fields of the page itself; a renderer checked its own already.
    auto outsideRenderers = [root](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<FormFieldRenderer*>(p))
                return false;
        return true;
    };
    for (auto* f : root->findChildren<ui::EditTextFormField*>())
        if (shown(f) && outsideRenderers(f))
            ok = f->validate() && ok;
    return ok;
}

std::optional<bool> FormKey::validate() const
{
    if (!m_form)
        return std::nullopt;
    return validateFormFields(m_form);
}

// ---- scaffold ----

ResponsiveFormScaffold::Layout ResponsiveFormScaffold::layoutFor(double width)
{
    switch (breakpointFor(width)) {
    case Breakpoint::mobile: return Layout::mobile;
    case Breakpoint::tablet: return Layout::tablet;
    default: return Layout::desktop;
    }
}

double ResponsiveFormScaffold::pagePaddingUnits(double width)
{
    return responsive(width, 16, 24, 40, 60);
}

ResponsiveFormScaffold::ResponsiveFormScaffold(Parts parts, QWidget* parent) : QWidget(parent), m_parts(parts)
{
    setObjectName(u"ResponsiveFormScaffold"_s);
    setAttribute(Qt::WA_StyledBackground, false);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"formScrollArea"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    for (QWidget* w : {m_parts.header, m_parts.stepper, m_parts.body, m_parts.summary, m_parts.footer})
        if (w)
            w->setParent(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_layout = layoutFor(formWindowWidth(this));
    arrange();
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void ResponsiveFormScaffold::replace(QWidget*& slot, QWidget* w)
{
    if (slot == w)
        return;
    if (slot) {
        slot->hide();
        slot->deleteLater();
    }
    slot = w;
    if (w)
        w->setParent(this);
    arrange();
}

void ResponsiveFormScaffold::setHeader(QWidget* w) { replace(m_parts.header, w); }
void ResponsiveFormScaffold::setStepper(QWidget* w) { replace(m_parts.stepper, w); }
void ResponsiveFormScaffold::setBody(QWidget* w) { replace(m_parts.body, w); }
void ResponsiveFormScaffold::setSummary(QWidget* w) { replace(m_parts.summary, w); }
void ResponsiveFormScaffold::setFooter(QWidget* w) { replace(m_parts.footer, w); }

void ResponsiveFormScaffold::arrange()
{
    const double width = formWindowWidth(this);
    m_layout = layoutFor(width);
    m_paddingPx = px(ScreenAdapter::w(pagePaddingUnits(width)));
    const int scrollTop = m_scroll->verticalScrollBar()->value();

    // The parts move to new holders; the old holders go without them.
    for (QWidget* w : {m_parts.header, m_parts.stepper, m_parts.body, m_parts.summary, m_parts.footer})
        if (w && w->parentWidget() != this)
            w->setParent(this);
    QWidget* old = m_scroll->takeWidget();
    delete old;

    auto* outer = static_cast<QVBoxLayout*>(layout());
    while (outer->count() > 0)
        delete outer->takeAt(0);

    // The body takes the width it is given: a wide field inside it must not
    // push the page (header, banner, summary) past the window.
    if (m_parts.body) {
        QSizePolicy p = m_parts.body->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Ignored);
        m_parts.body->setSizePolicy(p);
    }
    m_content = new QWidget;
    m_content->setObjectName(u"formScrollContent"_s);
    m_content->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(m_content);
    col->setContentsMargins(m_paddingPx, 0, m_paddingPx, 0);
    col->setSpacing(0);
    auto add = [](QBoxLayout* l, QWidget* w, int stretch = 0, Qt::Alignment a = {}) {
        if (w)
            l->addWidget(w, stretch, a);
    };
    add(col, m_parts.header);
    if (m_layout == Layout::mobile) {
        col->addSpacing(px(ScreenAdapter::h(12)));
        add(col, m_parts.body);
        col->addSpacing(px(ScreenAdapter::h(16)));
        add(col, m_parts.summary);  // draws nothing on mobile
    } else {
        col->addSpacing(px(ScreenAdapter::h(16)));
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->setContentsMargins(0, 0, 0, 0);
        add(row, m_parts.stepper, 0, Qt::AlignTop);
        row->addSpacing(px(ScreenAdapter::w(16)));
        if (m_layout == Layout::desktop) {
            add(row, m_parts.body, 1, Qt::AlignTop);
            row->addSpacing(px(ScreenAdapter::w(16)));
            if (m_parts.summary) {
                m_parts.summary->setFixedWidth(px(ScreenAdapter::w(240)));
                add(row, m_parts.summary, 0, Qt::AlignTop);
            }
        } else {
            auto* column = new QVBoxLayout;
            column->setSpacing(0);
            add(column, m_parts.body);
            column->addSpacing(px(ScreenAdapter::h(16)));
            if (m_parts.summary) {
                m_parts.summary->setMinimumWidth(0);
                m_parts.summary->setMaximumWidth(QWIDGETSIZE_MAX);
                add(column, m_parts.summary);
            }
            row->addLayout(column, 1);
        }
        col->addLayout(row);
    }
    col->addSpacing(px(ScreenAdapter::h(20)));
    col->addStretch(1);
    if (m_layout == Layout::mobile && m_parts.summary) {
        m_parts.summary->setMinimumWidth(0);
        m_parts.summary->setMaximumWidth(QWIDGETSIZE_MAX);
    }

    // The mobile stepper stays above the scrolling area.
    if (m_layout == Layout::mobile)
        add(outer, m_parts.stepper);
    m_scroll->setWidget(m_content);
    outer->addWidget(m_scroll, 1);
    add(outer, m_parts.footer);
    // Moved between holders, the parts were hidden on the way.
    for (QWidget* w : {m_parts.header, m_parts.stepper, m_parts.body, m_parts.summary, m_parts.footer})
        if (w)
            w->show();
    m_scroll->verticalScrollBar()->setValue(scrollTop);
    m_arranged = true;
}

void ResponsiveFormScaffold::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const double width = formWindowWidth(this);
    if (layoutFor(width) != m_layout || px(ScreenAdapter::w(pagePaddingUnits(width))) != m_paddingPx)
        arrange();
}

void ResponsiveFormScaffold::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FormPalette::current().background);
}

// ---- header ----

ApplicationFormHeader::ApplicationFormHeader(QString applicationName, bool showClose, bool hostel, QWidget* parent)
    : QWidget(parent), m_name(std::move(applicationName)), m_showClose(showClose), m_hostel(hostel)
{
    setObjectName(u"ApplicationFormHeader"_s);
    auto* l = new QVBoxLayout(this);
    l->setSpacing(0);
    l->setContentsMargins(0, px(ScreenAdapter::h(16)), 0, px(ScreenAdapter::h(4)));
    rebuild();
    ui::onThemeChanged(this, [this] { rebuild(); }, false);
}

QString ApplicationFormHeader::badgeText(const QString& applicationName)
{
    return applicationName + u" (v-"_s + formVersionText() + u')';
}

QString ApplicationFormHeader::titleText() const
{
    const bool mobile = isMobile(formWindowWidth(this));
    return !mobile && m_hostel ? u"Hostel Admission Form"_s : u"Admission Form"_s;
}

void ApplicationFormHeader::requestClose()
{
    QPointer<ApplicationFormHeader> self(this);
    detach([](QPointer<ApplicationFormHeader> self) -> QCoro::Task<> {
        const std::optional<bool> confirmed = co_await ui::showConfirmationDialog(self);
        if (!self || confirmed != true)
            co_return;
        if (Router* router = Router::of(self); router && router->canPop())
            router->pop();
    }(self), "leave the application form");
}

// The window's class decides the look; it is checked whenever the header
// is laid out or shown again.
void ApplicationFormHeader::followWindow()
{
    if (m_builtMobile != isMobile(formWindowWidth(this)))
        rebuild();
}

void ApplicationFormHeader::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    followWindow();
}

void ApplicationFormHeader::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    followWindow();
}

void ApplicationFormHeader::rebuild()
{
    const bool mobile = isMobile(formWindowWidth(this));
    m_builtMobile = mobile;
    const FormPalette pal = FormPalette::current();
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    layout()->addWidget(m_content);

    auto* badge = new CourseBadge(badgeText(m_name));
    QToolButton* close = nullptr;
    if (m_showClose) {
        close = new QToolButton;
        close->setObjectName(u"closeForm"_s);
        close->setAutoRaise(true);
        close->setCursor(Qt::PointingHandCursor);
        close->setToolTip(tx("cancel"));
        const int size = px(ScreenAdapter::w(25));
        close->setIcon(ui::hugeQIcon(ui::IconName::cancel, pal.close, size));
        close->setIconSize(QSize(size, size));
        connect(close, &QToolButton::clicked, this, &ApplicationFormHeader::requestClose);
    }
    auto* subtitle = label(u"Fill in the details below to create new application"_s, mobile ? 12 : 13, 400,
                           QColor(0xFF526275));
    subtitle->setObjectName(u"formSubtitle"_s);
    subtitle->setWordWrap(true);

    if (mobile) {
        auto* col = new QVBoxLayout(m_content);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        auto* row = new QHBoxLayout;
        auto* title = label(titleText(), 20, 700, pal.title);
        title->setObjectName(u"formTitle"_s);
        row->addWidget(title, 1);
        if (close)
            row->addWidget(close);
        col->addLayout(row);
        col->addSpacing(px(ScreenAdapter::h(4)));
        col->addWidget(subtitle);
        col->addSpacing(px(ScreenAdapter::h(10)));
        col->addWidget(badge, 0, Qt::AlignLeft);
    } else {
        auto* row = new QHBoxLayout(m_content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* col = new QVBoxLayout;
        col->setSpacing(0);
        auto* title = label(titleText(), 22, 700, pal.title);
        title->setObjectName(u"formTitle"_s);
        col->addWidget(title);
        col->addSpacing(px(ScreenAdapter::h(4)));
        col->addWidget(subtitle);
        row->addLayout(col, 1);
        row->addSpacing(px(ScreenAdapter::w(12)));  // keeps a squeezed title off the badge
        row->addWidget(badge, 0, Qt::AlignTop);
        if (close) {
            row->addSpacing(px(ScreenAdapter::w(12)));
            row->addWidget(close, 0, Qt::AlignTop);
        }
    }
}

// ---- summary card ----

ApplicationSummaryCard::ApplicationSummaryCard(QString applicationName, QString version, int totalSteps,
                                               int currentStep, QString applicationId, QWidget* parent)
    : QWidget(parent), m_total(totalSteps), m_current(currentStep)
{
    setObjectName(u"ApplicationSummaryCard"_s);
    const FormPalette pal = FormPalette::current();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(shadowRoom());
    m_inner = new QWidget;
    outer->addWidget(m_inner);
    auto* l = new QVBoxLayout(m_inner);
    const int pad = px(ScreenAdapter::w(20));
    l->setContentsMargins(pad, pad, pad, pad);
    l->setSpacing(0);
    auto gap = [l](double units) { l->addSpacing(px(ScreenAdapter::h(units))); };
    auto divider = [l, &pal] {
        auto* d = new QWidget;
        d->setFixedHeight(1);
        d->setAutoFillBackground(true);
        QPalette p = d->palette();
        p.setColor(QPalette::Window, pal.border);
        d->setPalette(p);
        l->addWidget(d);
    };
    l->addWidget(label(u"Application Summary"_s, 16, 700, pal.title));
    gap(16);
    l->addWidget(label(u"Course"_s, 13, 400, pal.secondary));
    auto* name = label(applicationName, 13, 600, pal.title);
    name->setWordWrap(true);
    l->addWidget(name);
    gap(4);
    l->addWidget(label(u"v-"_s + version, 12, 400, pal.muted));
    gap(16);
    divider();
    gap(16);
    l->addWidget(label(u"Application ID"_s, 13, 400, pal.secondary));
    auto* id = label(applicationId, 12, 400, pal.muted);
    id->setObjectName(u"applicationId"_s);
    id->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(id);
    gap(16);
    divider();
    gap(16);
    auto* row = new QHBoxLayout;
    row->addWidget(label(u"Progress"_s, 13, 400, pal.secondary));
    row->addStretch(1);
    m_step = label(stepText(), 13, 500, pal.title);
    m_step->setObjectName(u"stepText"_s);
    m_stepFade = new QVariantAnimation(this);
    m_stepFade->setDuration(200);
    m_stepFade->setStartValue(0.0);
    m_stepFade->setEndValue(1.0);
    auto* fade = new QGraphicsOpacityEffect(m_step);
    fade->setOpacity(1.0);
    m_step->setGraphicsEffect(fade);
    connect(m_stepFade, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant& v) {
        const double t = v.toDouble();
        fade->setOpacity(t);
        // Slides down from a tenth of its height above.
        m_step->setContentsMargins(0, 0, 0, int(std::lround((1 - t) * 0.1 * m_step->height())));
    });
    row->addWidget(m_step);
    l->addLayout(row);
    gap(8);
    auto* bar = new ProgressTrack(px(ScreenAdapter::h(6)));
    bar->setObjectName(u"progressBar"_s);
    m_bar = bar;
    m_progress = new QVariantAnimation(this);
    m_progress->setDuration(240);
    m_progress->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_progress, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant& v) { bar->setValue(v.toDouble()); });
    l->addWidget(bar);
    gap(20);
    l->addWidget(new InfoBox(u"All fields marked with * are required"_s));
    refreshVisibility();
    animate(false);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

double ApplicationSummaryCard::progressFor(int currentStep, int totalSteps)
{
    if (totalSteps < 1)
        return 0;
    return std::clamp(double(currentStep) / totalSteps, 0.0, 1.0);
}

double ApplicationSummaryCard::progressTarget() const { return progressFor(m_current, m_total); }

QString ApplicationSummaryCard::stepText() const
{
    return u"Step "_s + QString::number(m_current) + u" of "_s + QString::number(m_total);
}

void ApplicationSummaryCard::setProgress(int currentStep, int totalSteps)
{
    const bool stepChanged = currentStep != m_current;
    if (!stepChanged && totalSteps == m_total)
        return;
    m_current = currentStep;
    m_total = totalSteps;
    m_step->setText(stepText());
    animate(stepChanged);
}

void ApplicationSummaryCard::animate(bool stepChanged)
{
    auto* bar = static_cast<ProgressTrack*>(m_bar);
    m_progress->stop();
    m_progress->setStartValue(stepChanged ? bar->value() : 0.0);
    m_progress->setEndValue(progressTarget());
    m_progress->start();
    if (stepChanged) {
        m_stepFade->stop();
        m_stepFade->start();
    }
}

void ApplicationSummaryCard::refreshVisibility()
{
    // Nothing on mobile: no space taken.
    const bool mobile = isMobile(formWindowWidth(this));
    m_inner->setVisible(!mobile);
    setSizePolicy(QSizePolicy::Preferred, mobile ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    if (mobile)
        setFixedHeight(0);
    else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void ApplicationSummaryCard::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_inner->isVisibleTo(this) == isMobile(formWindowWidth(this)))
        refreshVisibility();
}

void ApplicationSummaryCard::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_inner->isVisibleTo(this) == isMobile(formWindowWidth(this)))
        refreshVisibility();
}

void ApplicationSummaryCard::paintEvent(QPaintEvent*)
{
    if (!m_inner->isVisibleTo(this))
        return;
    QPainter p(this);
    paintCard(p, QRectF(m_inner->geometry()), FormDesignTokens::cardRadius());
}

// ---- footer ----

FormFooterActions::FormFooterActions(std::function<void()> onNext, QString nextLabel, std::function<void()> onBack,
                                     QString backLabel, QWidget* parent)
    : QWidget(parent), m_onNext(std::move(onNext)), m_nextLabel(std::move(nextLabel)), m_onBack(std::move(onBack)),
      m_backLabel(std::move(backLabel))
{
    setObjectName(u"FormFooterActions"_s);
    auto* l = new QVBoxLayout(this);
    l->setSpacing(0);
    rebuild();
    ui::onThemeChanged(this, [this] { rebuild(); }, false);
}

QAbstractButton* FormFooterActions::nextButton() const
{
    return m_content ? m_content->findChild<QAbstractButton*>(u"nextButton"_s) : nullptr;
}

QAbstractButton* FormFooterActions::backButton() const
{
    return m_content ? m_content->findChild<QAbstractButton*>(u"backButton"_s) : nullptr;
}

void FormFooterActions::rebuild()
{
    const bool mobile = isMobile(formWindowWidth(this));
    m_builtMobile = mobile;
    auto* l = static_cast<QVBoxLayout*>(layout());
    const int padH = px(ScreenAdapter::w(mobile ? 16 : 40)), padV = px(ScreenAdapter::h(12));
    l->setContentsMargins(padH, footerShadowRoom() + 1 + padV, padH, padV);
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = new QWidget(this);
    l->addWidget(m_content);
    auto* row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const bool back = !m_backLabel.isEmpty() && m_onBack;
    auto makeNext = [this] {
        auto* b = navyButton(m_nextLabel, m_onNext);
        b->setObjectName(u"nextButton"_s);
        return b;
    };
    if (mobile) {
        if (back) {
            auto* b = outlinedButton(m_backLabel, m_onBack);
            b->setObjectName(u"backButton"_s);
            b->setFixedHeight(px(FormDesignTokens::buttonHeight()));
            row->addWidget(b, 1);
            row->addSpacing(px(ScreenAdapter::w(12)));
        }
        row->addWidget(makeNext(), 1);
        return;
    }
    if (back) {
        auto* b = outlinedButton(m_backLabel, m_onBack);
        b->setObjectName(u"backButton"_s);
        row->addWidget(b);
    }
    row->addStretch(1);
    // An empty next label shows no next button on wider screens.
    if (!m_nextLabel.isEmpty())
        row->addWidget(makeNext());
}

void FormFooterActions::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_builtMobile != isMobile(formWindowWidth(this)))
        rebuild();
}

void FormFooterActions::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_builtMobile != isMobile(formWindowWidth(this)))
        rebuild();
    if (m_entered)
        return;
    m_entered = true;
    // Fades in and slides up from 8 % of its height, once.
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    auto* anim = new QVariantAnimation(this);
    anim->setDuration(240);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    const QMargins base = layout()->contentsMargins();
    connect(anim, &QVariantAnimation::valueChanged, this, [this, effect, base](const QVariant& v) {
        const double t = v.toDouble();
        effect->setOpacity(t);
        const int shift = int(std::lround((1 - t) * 0.08 * height()));
        layout()->setContentsMargins(base.left(), base.top() + shift, base.right(), std::max(0, base.bottom() - shift));
    });
    connect(anim, &QVariantAnimation::finished, this, [this, base] {
        layout()->setContentsMargins(base);
        setGraphicsEffect(nullptr);
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void FormFooterActions::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    QPainter p(this);
    // A soft shadow (black at 5 %) over the strip above the bar, then the
    // bar with its top border.
    const int room = footerShadowRoom();
    p.fillRect(QRect(0, 0, width(), room), pal.background);
    QLinearGradient shade(0, 0, 0, room);
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 13));
    p.fillRect(QRect(0, 0, width(), room), shade);
    p.fillRect(QRect(0, room, width(), height() - room), pal.surface);
    p.fillRect(QRect(0, room, width(), 1), pal.border);
}

// ---- selected-account banner ----

SelectedAccountBanner::SelectedAccountBanner(QString photoKey, QString displayName, QString contactLine,
                                             QString caption, std::function<void()> onChange, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"SelectedAccountBanner"_s);
    const FormPalette pal = FormPalette::current();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(px(ScreenAdapter::w(14)), px(ScreenAdapter::h(12)), px(ScreenAdapter::w(14)),
                            px(ScreenAdapter::h(12)));
    row->setSpacing(0);
    row->addWidget(ui::MyImage::circularImage(photoKey, px(ScreenAdapter::h(44)), px(ScreenAdapter::w(44))));
    row->addSpacing(px(ScreenAdapter::w(12)));
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    auto* tick = new QLabel;
    const int tickSize = px(ScreenAdapter::r(14));
    tick->setPixmap(ui::hugeIcon(ui::IconName::checkCircle, pal.navy, tickSize));
    top->addWidget(tick);
    top->addSpacing(px(ScreenAdapter::w(4)));
    auto* cap = new ui::StyledLabel(caption, ui::TextStyle::bodySmall, ui::role::fixed(pal.navy));
    cap->setObjectName(u"caption"_s);
    cap->setWeight(600);
    cap->setMaxLines(1);
    top->addWidget(cap, 1);
    col->addLayout(top);
    col->addSpacing(px(ScreenAdapter::h(2)));
    auto* name = new ui::StyledLabel(displayName, ui::TextStyle::headlineMediumOne);
    name->setObjectName(u"displayName"_s);
    name->setMaxLines(1);
    col->addWidget(name);
    if (!contactLine.isEmpty()) {
        col->addSpacing(px(ScreenAdapter::h(2)));
        auto* contact = new ui::StyledLabel(contactLine, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        contact->setObjectName(u"contactLine"_s);
        contact->setMaxLines(1);
        col->addWidget(contact);
    }
    row->addLayout(col, 1);
    row->addSpacing(px(ScreenAdapter::w(8)));
    auto* change = new ui::KitButton(u"Change"_s);
    change->setObjectName(u"changeAccount"_s);
    change->setIconName(ui::IconName::refresh, false, ScreenAdapter::r(18));
    change->setPadding(14, 10);
    change->setLookFunction([](const ui::KitButton::State& s) {
        const FormPalette pal = FormPalette::current();
        ui::ButtonLook look;
        look.background = s.hovered ? alpha(pal.navy, 0.06) : QColor(Qt::transparent);
        look.foreground = pal.navy;
        look.border = alpha(pal.navy, 0.45);
        look.borderWidth = 1;
        look.radius = ScreenAdapter::r(8);
        return look;
    });
    connect(change, &QAbstractButton::clicked, this, [onChange = std::move(onChange)] {
        if (onChange)
            onChange();
    });
    m_change = change;
    row->addWidget(change, 0, Qt::AlignVCenter);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void SelectedAccountBanner::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    ui::BoxDecoration d = ui::boxDecoration();
    d.fill = alpha(QColor(0xFFD9E8F5), 0.35);
    d.border = alpha(pal.navy, 0.3);
    d.borderWidth = 1;
    d.shadows.clear();  // the core decoration's shadow would spill outside the banner
    QPainter p(this);
    ui::paintDecoration(p, QRectF(rect()), d);
}

// ---- card, section header, direct attach ----

ModernFormCard::ModernFormCard(QWidget* child, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ModernFormCard"_s);
    auto* l = new QVBoxLayout(this);
    const QMargins room = shadowRoom();
    const int pad = px(ScreenAdapter::w(20));
    l->setContentsMargins(room + QMargins(pad, pad, pad, pad));
    if (child)
        l->addWidget(child);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void ModernFormCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCard(p, QRectF(rect()).marginsRemoved(QMarginsF(shadowRoom())), FormDesignTokens::cardRadius());
}

QString FormSectionHeader::titleFor(const QString& sectionName, bool isSem, const QString& odd, const QString& even)
{
    if (!isSem)
        return sectionName;
    return sectionName + u" - "_s + (odd.isEmpty() ? even : odd);
}

FormSectionHeader::FormSectionHeader(const QString& sectionName, bool isSem, const QString& oddSemTypeName,
                                     const QString& evenSemTypeName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"FormSectionHeader"_s);
    auto* l = new QVBoxLayout(this);
    // The 12-unit gap after the box belongs to the header.
    l->setContentsMargins(px(ScreenAdapter::w(14)), px(ScreenAdapter::h(10)), px(ScreenAdapter::w(14)),
                          px(ScreenAdapter::h(10)) + px(ScreenAdapter::h(12)));
    auto* t = new ui::StyledLabel(titleFor(sectionName, isSem, oddSemTypeName, evenSemTypeName), ui::TextStyle::title,
                                  [] { return FormPalette::current().title; });
    t->setObjectName(u"sectionTitle"_s);
    t->setSizeOverride(16);
    t->setWeight(600);
    t->setWordWrap(true);
    l->addWidget(t);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void FormSectionHeader::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - px(ScreenAdapter::h(12)));
    p.setPen(QPen(alpha(pal.navy, pal.dark ? 0.3 : 0.15), 1));
    p.setBrush(pal.tint);
    const double r = ScreenAdapter::r(10);
    p.drawRoundedRect(box, r, r);
}

DirectAttachClassCard::Lines DirectAttachClassCard::linesFor(const MasterClassroom& c)
{
    Lines lines;
    lines.title = c.className.isEmpty() ? c.classTitle : c.className;
    if (!c.className.isEmpty() && !c.classTitle.isEmpty() && c.className != c.classTitle)
        lines.second = c.classTitle;
    return lines;
}

DirectAttachClassCard::DirectAttachClassCard(const MasterClassroom& classroom, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"DirectAttachClassCard"_s);
    const FormPalette pal = FormPalette::current();
    const Lines lines = linesFor(classroom);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(px(ScreenAdapter::w(16)), px(ScreenAdapter::h(14)), px(ScreenAdapter::w(16)),
                            px(ScreenAdapter::h(14)));
    row->setSpacing(0);
    auto* icon = new QLabel;
    icon->setPixmap(schoolIcon(pal.navy, px(ScreenAdapter::r(22))));
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(px(ScreenAdapter::w(12)));
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(new ui::StyledLabel(u"Taking admission to"_s, ui::TextStyle::bodySmall, ui::role::fixed(pal.secondary)));
    col->addSpacing(px(ScreenAdapter::h(2)));
    auto* title = new ui::StyledLabel(lines.title, ui::TextStyle::headlineMediumOne);
    title->setObjectName(u"classTitleLine"_s);
    title->setWeight(700);
    title->setWordWrap(true);
    col->addWidget(title);
    if (!lines.second.isEmpty()) {
        col->addSpacing(px(ScreenAdapter::h(2)));
        auto* second = new ui::StyledLabel(lines.second, ui::TextStyle::bodySmall, ui::role::fixed(pal.secondary));
        second->setObjectName(u"classSecondLine"_s);
        second->setWordWrap(true);
        col->addWidget(second);
    }
    row->addLayout(col, 1);
    ui::onThemeChanged(this, [this] { update(); }, false);
}

void DirectAttachClassCard::paintEvent(QPaintEvent*)
{
    const FormPalette pal = FormPalette::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(alpha(pal.navy, 0.25), 1));
    p.setBrush(pal.tint);
    const double r = FormDesignTokens::cardRadius();
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
}

// ---- remove link ----

RemoveButton::RemoveButton(bool visible, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_visible(visible), m_onTap(std::move(onTap))
{
    setObjectName(u"RemoveButton"_s);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new ui::StyledLabel(u" (Remove)"_s, ui::TextStyle::bodySmall, ui::role::fixed(Qt::red)));
    setCursor(Qt::PointingHandCursor);
    if (!visible)
        hide();
}

void RemoveButton::tap()
{
    if (m_visible && m_onTap)
        m_onTap();
}

void RemoveButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        tap();
}

}  // namespace vantel
