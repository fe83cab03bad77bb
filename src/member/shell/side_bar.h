#pragma once

// The side bar all role boards share: tiles, the collapsible drawer with its
// header, and the frame that puts it beside the page on wide windows.

#include "core/hooks/debounce.h"
#include "member/shell/stroke_icons.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vantel {

namespace state {
class Scope;
}

// One side-bar tile; `name` is its label key and its identity.
struct SideBarTiles {
    QString name;
    StrokeIconPtr selectedIcon;
    StrokeIconPtr unselectedIcon;
};

// The member board's eleven tiles, in branch order.
const std::vector<SideBarTiles>& memberBoardTiles();

// What a board hands its side bar.
struct SideDrawerValues {
    std::function<void(int)> onSelectIndexChanged;  // the tile's position in `tiles`
    int selectedIndex = 0;                          // position of the current branch's tile
    qint64 notificationCount = 0;
    std::optional<QString> userId;
    std::optional<QString> profilePhoto;
    std::optional<QString> institutePhoto;
    std::vector<SideBarTiles> tiles;
    std::function<void()> onMemberLongPress;  // the "member" tile's long press; none: nothing
};

// The tiles a side bar shows: all, except "support" for the support user.
std::vector<SideBarTiles> visibleTiles(const std::vector<SideBarTiles>& tiles, const std::optional<QString>& userId);

class SideBarItem;

// The side-bar content: header, tiles, badge, the extend/collapse animation
// (64 to 160 units over 180 ms). Selections reach `onSelectIndexChanged`;
// toggles only store "ExtendedSideMenu".
class SideDrawer : public QWidget {
    Q_OBJECT
public:
    SideDrawer(state::Scope& scope, SideDrawerValues values, bool compact, QWidget* parent = nullptr);
    SidebarController* controller() const { return m_controller; }
    // The shell moved: the selection follows without running an action.
    void setSelectedIndex(int index);
    void setNotificationCount(qint64 count);
    void setPhotos(std::optional<QString> profile, std::optional<QString> institute);
    const std::vector<SideBarTiles>& tiles() const { return m_tiles; }
    SideBarItem* item(const QString& name) const;
    bool compact() const { return m_compact; }
    int targetWidth() const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void tileActivated();  // a tile was tapped (a drawer closes itself)

private:
    void applyExtended(bool animate);
    void paintEvent(QPaintEvent*) override;
    state::Scope* m_scope;
    SideDrawerValues m_values;
    std::vector<SideBarTiles> m_tiles;
    bool m_compact;
    SidebarController* m_controller;
    std::vector<SideBarItem*> m_items;
    QWidget* m_header = nullptr;
    QVariantAnimation m_widthAnimation;
};

// A board's body: on windows wider than 768 the side bar beside the page,
// else the page alone.
class Sidebar : public QWidget {
    Q_OBJECT
public:
    Sidebar(state::Scope& scope, SideDrawerValues values, QWidget* navigationShell, QWidget* parent = nullptr);
    SideDrawer* drawer() const { return m_drawer; }
    void setWide(bool wide);

private:
    SideDrawer* m_drawer;
};

// One tile of the side bar.
class SideBarItem : public QWidget {
    Q_OBJECT
public:
    SideBarItem(SideBarTiles tile, bool compact, QWidget* parent = nullptr);
    const QString& name() const { return m_tile.name; }
    void setSelected(bool selected);
    bool selected() const { return m_selected; }
    void setExtended(bool extended);
    void setBadge(qint64 count);
    QString badgeText() const;
    void setPhoto(std::optional<QString> photo);
    std::function<void()> onTap;
    std::function<void()> onLongPress;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void rebuildIcon();
    SideBarTiles m_tile;
    bool m_compact;
    bool m_selected = false;
    bool m_extended = true;
    qint64 m_badge = 0;
    std::optional<QString> m_photo;
    class QLabel* m_icon;
    class QLabel* m_label;
    QWidget* m_iconBox;
    QWidget* m_photoWidget = nullptr;
    QTimer* m_longPress;
    bool m_longPressed = false;
};

// The side bar's head: the menu button (toggles extended) and, extended, the
// logo (restarts the program) and the product name.
class SidebarHeader : public QWidget {
    Q_OBJECT
public:
    SidebarHeader(SidebarController* controller, bool compact, QWidget* parent = nullptr);
    QWidget* menuButton() const { return m_menu; }

private:
    void update(bool extended);
    SidebarController* m_controller;
    QWidget* m_menu;
    QWidget* m_logo;
    QWidget* m_name;
};

}  // namespace vantel
