#pragma once

// The designation grid: menu rows as cards, the card of the open module
// marked, a tap opening the row's module.

#include "member/shell/menu_itemed.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vantel {

class Router;

// The hover-aware card frame: lifts its fill and border while the pointer is
// over it, scales to 1.006, and runs `onTap` on a click anywhere in it.
class DesignationCardHover : public QWidget {
    Q_OBJECT
public:
    DesignationCardHover(std::function<void()> onTap, QWidget* child, std::optional<QColor> color = {},
                         QWidget* parent = nullptr);
    bool hovered() const { return m_hovered; }
    double scale() const { return m_scale; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void setHovered(bool hovered);
    std::function<void()> m_onTap;
    std::optional<QColor> m_color;
    bool m_hovered = false;
    bool m_pressed = false;
    double m_scale = 1.0;
    QVariantAnimation m_scaleAnimation;
};

// One row's card; a tap opens its module (or tells that it lives in the
// mobile application).
class DesignationItemCard : public QWidget {
    Q_OBJECT
public:
    DesignationItemCard(bool inDialog, bool isSelected, MenuItemed item, QWidget* parent = nullptr);
    const MenuItemed& item() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void tap();

private:
    bool m_inDialog;
    bool m_selected;
    MenuItemed m_item;
};

// The cards in a fixed column grid (1 column of ratio 6 on mobile widths,
// else 2 of ratio 8 in a dialog, 1 of ratio 7 in the panel); a row with an
// empty id keeps an empty cell.
class StudentStaffDesignationGrid : public QWidget {
    Q_OBJECT
public:
    StudentStaffDesignationGrid(std::vector<MenuItemed> items, bool inDialog, QWidget* parent = nullptr);
    int columns() const;
    double ratio() const;
    // The cells in order; null for an empty cell.
    const std::vector<DesignationItemCard*>& cells() const { return m_cells; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void place();
    std::vector<MenuItemed> m_items;
    bool m_inDialog;
    std::vector<DesignationItemCard*> m_cells;
};

// The router that `w`'s page belongs to (also inside a dialog).
Router* routerFor(const QWidget* w);
// Opens `item` as a tap on its card does (dialog closing aside).
void openDesignation(QWidget* context, const MenuItemed& item);

}  // namespace vantel
