#include "member/shell/side_bar.h"

#include "core/app/core_providers.h"
#include "core/app/restart.h"
#include "core/async/latch.h"
#include "core/env/app_env.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/state/scope.h"
#include "core/storage/local_storage_service.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/my_image.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel {

const std::vector<SideBarTiles>& memberBoardTiles()
{
    static const std::vector<SideBarTiles> tiles = [] {
        const std::pair<const char*, ShellIcon> list[] = {
            {"dashboard", ShellIcon::dashboard}, {"explore", ShellIcon::explore},
            {"member", ShellIcon::member},       {"notification", ShellIcon::notification},
            {"switch_account", ShellIcon::switchAccount}, {"tutorials", ShellIcon::tutorials},
            {"support", ShellIcon::support},     {"institute", ShellIcon::institute},
            {"settings", ShellIcon::settings},   {"profile", ShellIcon::profile},
            {"log_out", ShellIcon::logOut},
        };
        std::vector<SideBarTiles> out;
        for (const auto& [name, icon] : list)
            out.push_back({QString::fromLatin1(name), boldIcon(icon), shellIcon(icon)});
        return out;
    }();
    return tiles;
}

std::vector<SideBarTiles> visibleTiles(const std::vector<SideBarTiles>& tiles, const std::optional<QString>& userId)
{
    const QString support = AppEnv::instance().supportUserId;
    const bool isSupport = !support.isEmpty() && userId && *userId == support;
    std::vector<SideBarTiles> out;
    for (const SideBarTiles& t : tiles)
        if (!(isSupport && t.name == u"support"))
            out.push_back(t);
    return out;
}

// ---- item ----

SideBarItem::SideBarItem(SideBarTiles tile, bool compact, QWidget* parent)
    : QWidget(parent), m_tile(std::move(tile)), m_compact(compact), m_longPress(new QTimer(this))
{
    setObjectName(u"tile:"_s + m_tile.name);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tx(m_tile.name.toLatin1().constData()));
    setMinimumHeight(int(ScreenAdapter::h(40)));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(int(ScreenAdapter::w(10)), 4, 4, 4);
    row->setSpacing(int(ScreenAdapter::w(8)));
    m_iconBox = new QWidget;
    m_iconBox->setFixedSize(28, 28);
    auto* boxLayout = new QHBoxLayout(m_iconBox);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_icon = new QLabel;
    m_icon->setAlignment(Qt::AlignCenter);
    boxLayout->addWidget(m_icon);
    row->addWidget(m_iconBox);
    m_label = new QLabel(tx(m_tile.name.toLatin1().constData()));
    m_label->setTextFormat(Qt::PlainText);
    row->addWidget(m_label, 1);
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(600);
    connect(m_longPress, &QTimer::timeout, this, [this] {
        m_longPressed = true;
        if (onLongPress)
            onLongPress();
    });
    rebuildIcon();
}

void SideBarItem::rebuildIcon()
{
    const auto& s = ui::scheme();
    const QColor color = m_compact ? s.onPrimary : (m_selected ? s.primary : s.onSurfaceVariantOr());
    if (m_photoWidget) {
        m_photoWidget->deleteLater();
        m_photoWidget = nullptr;
    }
    const bool photoTile = m_tile.name == u"profile" || m_tile.name == u"institute";
    if (photoTile) {
        m_icon->hide();
        m_photoWidget = ui::MyImage::circularImage(m_photo.value_or(QString()), 24, 24);
        m_iconBox->layout()->addWidget(m_photoWidget);
    } else {
        m_icon->show();
        const StrokeIconPtr& icon = m_selected ? m_tile.selectedIcon : m_tile.unselectedIcon;
        if (icon)
            m_icon->setPixmap(drawStrokeIcon(*icon, color, 18));
    }
    QFont f = ui::textFont(ui::TextStyle::headlineSmall);
    f.setPointSizeF(ScreenAdapter::sp(13.5) * 0.75);
    f.setWeight(m_selected ? QFont::Bold : QFont::DemiBold);
    m_label->setFont(f);
    QPalette pal = m_label->palette();
    pal.setColor(QPalette::WindowText, m_compact ? s.onPrimary : (m_selected ? s.primary : s.onSurface));
    m_label->setPalette(pal);
    update();
}

void SideBarItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    rebuildIcon();
}

void SideBarItem::setExtended(bool extended)
{
    m_extended = extended;
    m_label->setVisible(extended);
    layout()->setContentsMargins(extended ? int(ScreenAdapter::w(10)) : 0, 4, extended ? 4 : 0, 4);
    static_cast<QHBoxLayout*>(layout())->setAlignment(m_iconBox, extended ? Qt::AlignLeft : Qt::AlignHCenter);
}

void SideBarItem::setBadge(qint64 count)
{
    m_badge = count;
    update();
}

QString SideBarItem::badgeText() const
{
    // Every tile carries the badge; only the notification tile shows a count.
    if (m_tile.name != u"notification" || m_badge == 0)
        return {};
    return QString::number(m_badge);
}

void SideBarItem::setPhoto(std::optional<QString> photo)
{
    if (m_photo == photo)
        return;
    m_photo = std::move(photo);
    rebuildIcon();
}

void SideBarItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& s = ui::scheme();
    if (m_selected) {
        const QColor accent = m_compact ? s.onPrimary : s.primary;
        QColor tint = accent;
        tint.setAlphaF(m_compact ? 0.18 : 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 8, 8);
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(4, 6, 3, height() - 12), 1.5, 1.5);
    }
    const QString badge = badgeText();
    if (!badge.isEmpty()) {
        const QRect box = m_iconBox->geometry();
        QFont f = font();
        f.setPixelSize(10);
        f.setBold(true);
        const int w = std::max(16, QFontMetrics(f).horizontalAdvance(badge) + 8);
        const QRectF r(box.right() - w / 2.0, box.top() - 4, w, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(s.error);
        p.drawRoundedRect(r, 8, 8);
        p.setPen(s.onError.isValid() ? s.onError : QColor(Qt::white));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, badge);
    }
}

void SideBarItem::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_longPressed = false;
    if (onLongPress)
        m_longPress->start();
}

void SideBarItem::mouseReleaseEvent(QMouseEvent* e)
{
    m_longPress->stop();
    if (e->button() != Qt::LeftButton || m_longPressed || !rect().contains(e->position().toPoint()))
        return;
    if (onTap)
        onTap();
}

// ---- header ----

SidebarHeader::SidebarHeader(SidebarController* controller, bool compact, QWidget* parent)
    : QWidget(parent), m_controller(controller)
{
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(8);
    auto* menu = new QToolButton;
    menu->setObjectName(u"sidebarMenuButton"_s);
    menu->setAutoRaise(true);
    menu->setCursor(Qt::PointingHandCursor);
    menu->setIcon(QIcon(ui::svgIcon(u":/assets/svg/slide_three_lines.svg"_s, QSize(16, 16),
                                    compact ? std::optional<QColor>(ui::scheme().onPrimary) : std::optional<QColor>(ui::scheme().onSurface))));
    menu->setIconSize(QSize(16, 16));
    connect(menu, &QToolButton::clicked, controller, &SidebarController::toggleExtended);
    m_menu = menu;
    row->addWidget(menu);
    auto* logo = new QToolButton;
    logo->setAutoRaise(true);
    logo->setCursor(Qt::PointingHandCursor);
    logo->setIcon(QIcon(QPixmap(u":/assets/images/vantel_windows.png"_s)));
    logo->setIconSize(QSize(22, 22));
    connect(logo, &QToolButton::clicked, this, [this] { detach(restartMyApp(this), "side bar: logo restart"); });
    m_logo = logo;
    row->addWidget(logo);
    auto* name = new QLabel(u"Vantel"_s);
    QFont f = name->font();
    f.setBold(true);
    f.setPixelSize(14);
    name->setFont(f);
    if (compact) {
        QPalette pal = name->palette();
        pal.setColor(QPalette::WindowText, ui::scheme().onPrimary);
        name->setPalette(pal);
    }
    m_name = name;
    row->addWidget(name, 1);
    connect(controller, &SidebarController::extendedChanged, this, [this](bool e) { update(e); });
    update(controller->extended());
}

void SidebarHeader::update(bool extended)
{
    m_logo->setVisible(extended);
    m_name->setVisible(extended);
    static_cast<QHBoxLayout*>(layout())->setAlignment(m_menu, extended ? Qt::AlignLeft : Qt::AlignHCenter);
    layout()->setContentsMargins(extended ? 10 : 0, 0, extended ? 10 : 0, 0);
    if (!extended)
        return;
    int delay = 0;
    for (QWidget* w : {m_logo, m_name}) {
        auto* effect = new QGraphicsOpacityEffect(w);
        effect->setOpacity(0);
        w->setGraphicsEffect(effect);
        auto* fade = new QPropertyAnimation(effect, "opacity", w);
        fade->setDuration(w == m_logo ? 180 : 220);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        QTimer::singleShot(delay, fade, [fade] { fade->start(QAbstractAnimation::DeleteWhenStopped); });
        delay += 50;
    }
}

// ---- drawer ----

SideDrawer::SideDrawer(state::Scope& scope, SideDrawerValues values, bool compact, QWidget* parent)
    : QWidget(parent), m_scope(&scope), m_values(std::move(values)), m_compact(compact)
{
    setObjectName(u"SideDrawer"_s);
    m_tiles = visibleTiles(m_values.tiles, m_values.userId);
    const bool extended = scope.read(isExtendedProvider)->state();
    m_controller = useSidebarXController(this, extended, m_values.selectedIndex);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(0);
    m_header = new SidebarHeader(m_controller, compact);
    column->addWidget(m_header);
    column->addSpacing(8);
    int logOut = -1;
    for (size_t i = 0; i < m_tiles.size(); ++i)
        if (m_tiles[i].name == u"log_out")
            logOut = int(i);
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        if (i > 0) {
            if (int(i) == logOut) {
                auto* line = new QFrame;
                line->setFrameShape(QFrame::HLine);
                line->setFixedHeight(1);
                column->addWidget(line);
            } else {
                column->addSpacing(1);
            }
        }
        auto* item = new SideBarItem(m_tiles[i], compact);
        const int index = int(i);
        item->onTap = [this, index] {
            if (m_compact)
                Q_EMIT tileActivated();  // the drawer closes first
            m_controller->selectIndex(index);
        };
        if (m_tiles[i].name == u"member" && m_values.onMemberLongPress)
            item->onLongPress = m_values.onMemberLongPress;
        item->setSelected(index == m_values.selectedIndex);
        item->setBadge(m_values.notificationCount);
        if (m_tiles[i].name == u"profile")
            item->setPhoto(m_values.profilePhoto);
        if (m_tiles[i].name == u"institute")
            item->setPhoto(m_values.institutePhoto);
        m_items.push_back(item);
        column->addWidget(item);
    }
    column->addStretch(1);

    connect(m_controller, &SidebarController::selected, this, [this](int index) {
        for (size_t i = 0; i < m_items.size(); ++i)
            m_items[i]->setSelected(int(i) == index);
        if (m_values.onSelectIndexChanged)
            m_values.onSelectIndexChanged(index);
    });
    connect(m_controller, &SidebarController::changed, this, [this] {
        QPointer<SideDrawer> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self)
                return;
            const bool e = self->m_controller->extended();
            self->m_scope->read(isExtendedProvider)->setState(e);
            LocalStorageService::isExtendedSideMenuSet(e ? u"true"_s : u"false"_s);
        });
    });
    connect(m_controller, &SidebarController::extendedChanged, this, [this] { applyExtended(true); });
    m_widthAnimation.setDuration(180);
    m_widthAnimation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_widthAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFixedWidth(v.toInt()); });
    applyExtended(false);
}

int SideDrawer::targetWidth() const { return int(ScreenAdapter::w(m_controller->extended() ? 160 : 64)); }

QSize SideDrawer::sizeHint() const { return {targetWidth(), 400}; }

void SideDrawer::applyExtended(bool animate)
{
    const bool e = m_controller->extended();
    for (SideBarItem* item : m_items)
        item->setExtended(e);
    m_widthAnimation.stop();
    if (!animate) {
        setFixedWidth(targetWidth());
        return;
    }
    m_widthAnimation.setStartValue(width());
    m_widthAnimation.setEndValue(targetWidth());
    m_widthAnimation.start();
}

void SideDrawer::setSelectedIndex(int index)
{
    m_controller->syncIndex(index);
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->setSelected(int(i) == index);
}

void SideDrawer::setNotificationCount(qint64 count)
{
    m_values.notificationCount = count;
    for (SideBarItem* item : m_items)
        item->setBadge(count);
}

void SideDrawer::setPhotos(std::optional<QString> profile, std::optional<QString> institute)
{
    for (SideBarItem* item : m_items) {
        if (item->name() == u"profile")
            item->setPhoto(profile);
        if (item->name() == u"institute")
            item->setPhoto(institute);
    }
}

SideBarItem* SideDrawer::item(const QString& name) const
{
    for (SideBarItem* i : m_items)
        if (i->name() == name)
            return i;
    return nullptr;
}

void SideDrawer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& s = ui::scheme();
    p.fillRect(rect(), m_compact ? s.primary : ui::currentTheme().card());
    if (!m_compact) {
        p.setPen(s.outlineVariant);
        p.drawLine(rect().topRight(), rect().bottomRight());
    }
}

// ---- frame ----

Sidebar::Sidebar(state::Scope& scope, SideDrawerValues values, QWidget* navigationShell, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_drawer = new SideDrawer(scope, std::move(values), false);
    row->addWidget(m_drawer);
    if (navigationShell)
        row->addWidget(navigationShell, 1);
}

void Sidebar::setWide(bool wide) { m_drawer->setVisible(wide); }

}  // namespace vantel
