#include "core/update/desktop_update_action.h"

#include "core/async/latch.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/snack_bar.h"
#include "core/update/update_channel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vantel {

using P = DesktopUpdatePhase;

bool updatePillShown(DesktopUpdatePhase phase)
{
    return phase == P::available || phase == P::downloading || phase == P::installing || phase == P::restartRequired
        || phase == P::failed;
}

QString updatePillLabel(DesktopUpdatePhase phase)
{
    switch (phase) {
    case P::available: return QStringLiteral("Update available");
    case P::downloading: return QStringLiteral("Downloading…");
    case P::installing: return QStringLiteral("Installing…");
    case P::restartRequired: return QStringLiteral("Restart to update");
    case P::failed: return QStringLiteral("Update failed");
    default: return QStringLiteral("Update");
    }
}

QString updatePillTooltip(DesktopUpdatePhase phase)
{
    switch (phase) {
    case P::available: return QStringLiteral("A new version of Vantel is available");
    case P::restartRequired: return QStringLiteral("Restart Vantel to finish updating");
    case P::failed: return QStringLiteral("The last update attempt failed");
    default: return QStringLiteral("Vantel update");
    }
}

QString updateDialogTitle(DesktopUpdatePhase phase)
{
    switch (phase) {
    case P::idle: return QStringLiteral("Updates");
    case P::checking: return QStringLiteral("Checking for updates");
    case P::upToDate: return QStringLiteral("You’re up to date");
    case P::available: return QStringLiteral("Update available");
    case P::downloading: return QStringLiteral("Downloading update");
    case P::installing: return QStringLiteral("Installing update");
    case P::restartRequired: return QStringLiteral("Restart required");
    case P::completed: return QStringLiteral("Update started");
    case P::failed: return QStringLiteral("Update failed");
    }
    return {};
}

QString updateDialogBody(const DesktopUpdateStatus& s)
{
    switch (s.phase) {
    case P::idle: return QStringLiteral("Check for the latest version of Vantel.");
    case P::checking: return QStringLiteral("Looking for a newer version…");
    case P::upToDate: return QStringLiteral("Vantel is up to date.");
    case P::available:
        return QStringLiteral("A new version of Vantel is available")
            + (s.version ? QStringLiteral(" (version ") + *s.version + u')' : QString())
            + QStringLiteral(". Update now to get the latest features and fixes.");
    case P::downloading: return QStringLiteral("Downloading the latest Vantel from PyPI…");
    case P::installing: return QStringLiteral("Installing the update…");
    case P::restartRequired: return s.message.value_or(QStringLiteral("The update is installed. Restart Vantel to finish."));
    case P::completed: return s.message.value_or(QStringLiteral("The update was started in your browser."));
    case P::failed: return s.message.value_or(QStringLiteral("The update could not be completed."));
    }
    return {};
}

// ---- UpdatePill ----

UpdatePill::UpdatePill(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("updatePill"));
    setCursor(Qt::PointingHandCursor);
    m_spin.setInterval(40);
    connect(&m_spin, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 24) % 360;
        update();
    });
    ui::onThemeChanged(this, [this] { update(); });
}

bool UpdatePill::busy() const
{
    return m_status.phase == P::checking || m_status.phase == P::downloading || m_status.phase == P::installing;
}

void UpdatePill::setStatus(const DesktopUpdateStatus& status)
{
    m_status = status;
    setText(updatePillLabel(status.phase));
    setToolTip(updatePillTooltip(status.phase));
    setEnabled(!busy());
    setCursor(busy() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (busy())
        m_spin.start();
    else
        m_spin.stop();
    updateGeometry();
    adjustSize();
    update();
}

QSize UpdatePill::sizeHint() const
{
    QFont f = ui::textFont(ui::TextStyle::headlineMediumOne);
    f.setWeight(QFont::DemiBold);
    const int textWidth = QFontMetrics(f).horizontalAdvance(text());
    return {16 + 18 + 8 + textWidth + 18, 36};
}

void UpdatePill::enterEvent(QEnterEvent*) { m_hovered = true; update(); }
void UpdatePill::leaveEvent(QEvent*) { m_hovered = false; update(); }

void UpdatePill::paintEvent(QPaintEvent*)
{
    const auto& s = ui::scheme();
    const bool failed = m_status.phase == P::failed;
    QColor bg = failed ? (s.errorContainer.isValid() ? s.errorContainer : s.error) : s.primary;
    const QColor fg = failed ? (s.onErrorContainer.isValid() ? s.onErrorContainer : s.onError) : s.onPrimary;
    if (m_hovered && isEnabled())
        bg = bg.lighter(108);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(Qt::black, 0.12));
    p.drawRoundedRect(r.translated(0, 1.5), r.height() / 2, r.height() / 2);
    p.setBrush(bg);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QRectF icon(16, (height() - 18) / 2.0, 18, 18);
    if (busy()) {
        QPen pen(fg, 2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(icon.adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
    } else {
        const ui::IconName name = m_status.phase == P::restartRequired ? ui::IconName::refresh
            : failed                                                  ? ui::IconName::error
                                                                      : ui::IconName::download;
        p.drawPixmap(icon.topLeft(), ui::hugeIcon(name, fg, 18));
    }
    QFont f = ui::textFont(ui::TextStyle::headlineMediumOne);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(fg);
    p.drawText(QRectF(icon.right() + 8, 0, width() - icon.right() - 8 - 14, height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

// ---- DesktopUpdateActionOverlay ----

DesktopUpdateActionOverlay* DesktopUpdateActionOverlay::install(QWidget* page, DesktopUpdateService* service)
{
    if (!page || !UpdateChannelConfig::canCheckForUpdates())
        return nullptr;
    return new DesktopUpdateActionOverlay(page, service ? service : DesktopUpdateService::instance());
}

DesktopUpdateActionOverlay::DesktopUpdateActionOverlay(QWidget* page, DesktopUpdateService* service)
    : QWidget(page), m_service(service)
{
    setObjectName(QStringLiteral("desktopUpdateOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_pill = new UpdatePill;
    l->addWidget(m_pill);
    connect(m_pill, &QAbstractButton::clicked, this, [this] {
        if (m_service && !m_pill->busy())
            detach(showDesktopUpdateDialog(this, m_service), "update dialog");
    });
    connect(service, &DesktopUpdateService::statusChanged, this, &DesktopUpdateActionOverlay::follow);
    page->installEventFilter(this);
    follow(service->status());
}

void DesktopUpdateActionOverlay::follow(const DesktopUpdateStatus& status)
{
    m_pill->setStatus(status);
    setVisible(updatePillShown(status.phase));
    place();
}

void DesktopUpdateActionOverlay::place()
{
    auto* page = parentWidget();
    if (!page)
        return;
    adjustSize();
    move(page->width() - width() - 16, 16);
    raise();
}

bool DesktopUpdateActionOverlay::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget()) {
        // Stay at the corner, above pages added later.
        if (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded || e->type() == QEvent::LayoutRequest)
            QTimer::singleShot(0, this, [this] { place(); });
    }
    return QWidget::eventFilter(o, e);
}

// ---- DesktopUpdateDialog ----

DesktopUpdateDialog::DesktopUpdateDialog(DesktopUpdateService* service, std::function<void()> close, QWidget* parent)
    : QWidget(parent), m_service(service), m_close(std::move(close))
{
    setObjectName(QStringLiteral("desktopUpdateDialog"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    connect(service, &DesktopUpdateService::statusChanged, this, [this] { rebuild(); });
    rebuild();
}

void DesktopUpdateDialog::rebuild()
{
    if (!m_service)
        return;
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    const DesktopUpdateStatus s = m_service->status();
    m_body = new QWidget;
    auto* l = new QVBoxLayout(m_body);
    l->setContentsMargins(0, 0, 0, 0);
    auto* title = new ui::StyledLabel(updateDialogTitle(s.phase), ui::TextStyle::headlineLarge);
    title->setObjectName(QStringLiteral("updateTitle"));
    l->addWidget(title);
    l->addSpacing(14);
    if (s.phase == P::checking || s.phase == P::downloading || s.phase == P::installing) {
        auto* bar = new QProgressBar;
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(4);
        l->addWidget(bar);
        l->addSpacing(16);
    }
    auto* body = new ui::StyledLabel(updateDialogBody(s), ui::TextStyle::bodyLarge);
    body->setObjectName(QStringLiteral("updateBody"));
    body->setWordWrap(true);
    l->addWidget(body);
    l->addSpacing(22);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    QPointer<DesktopUpdateDialog> self(this);
    auto textButton = [&](const QString& label, std::function<void()> fn) {
        auto* b = ui::SmallButton(label, std::move(fn), false);
        b->setObjectName(QStringLiteral("updateSecondaryAction"));
        actions->addWidget(b);
        return b;
    };
    auto filledButton = [&](const QString& label, std::function<void()> fn) {
        auto* b = new ui::ElevatedBigButton(label, std::move(fn));
        b->setObjectName(QStringLiteral("updatePrimaryAction"));
        actions->addSpacing(8);
        actions->addWidget(b);
        return b;
    };
    auto closeIt = [self] {
        if (self && self->m_close)
            self->m_close();
    };
    auto service = m_service;
    switch (s.phase) {
    case P::available:
        textButton(QStringLiteral("Later"), closeIt);
        filledButton(QStringLiteral("Update now"), [service] {
            if (service)
                detach(service->startUpdate(), "update");
        });
        break;
    case P::restartRequired:
        textButton(QStringLiteral("Close"), closeIt);
        filledButton(QStringLiteral("Restart now"), [service, self] {
            if (!service)
                return;
            detach([](QPointer<DesktopUpdateService> service, QPointer<DesktopUpdateDialog> self) -> QCoro::Task<> {
                const bool restarting = co_await service->restartToApplyUpdate();
                if (!restarting && self)
                    ui::showSnackBar(self, QStringLiteral("Please quit and reopen Vantel to finish."), std::chrono::seconds(4));
            }(service, self), "restart to update");
        });
        break;
    case P::failed:
        textButton(QStringLiteral("Close"), closeIt);
        filledButton(QStringLiteral("Retry"), [service] {
            if (service)
                detach(service->startUpdate(), "update retry");
        });
        break;
    default:
        textButton(QStringLiteral("Close"), closeIt);
        break;
    }
    l->addLayout(actions);
    layout()->addWidget(m_body);
}

QCoro::Task<> showDesktopUpdateDialog(QWidget* context, DesktopUpdateService* service)
{
    QPointer<DesktopUpdateService> s(service ? service : DesktopUpdateService::instance());
    co_await ui::showModalAny(context, [s](ui::Modal* modal) -> QWidget* {
        QPointer<ui::Modal> m(modal);
        auto* content = new DesktopUpdateDialog(s, [m] {
            if (m)
                m->dismiss();
        });
        return ui::dialogPanel(content, 460);
    });
}

}  // namespace vantel
