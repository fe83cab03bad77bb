#pragma once

// The small action chip of page headers: an optional translated title and an
// icon, highlighted on hover, the translated tooltip, the action on a click.

#include "core/ui/theme/text_styles.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

namespace vantel::ui {

class AppAddActionIcon : public QAbstractButton {
    Q_OBJECT
public:
    // `title` and `tooltip` are translation keys (an empty title shows the
    // icon alone); `icon` none draws a plus; `svgIcon` wins over `icon`.
    AppAddActionIcon(std::function<void()> onTap, const QString& title = {}, std::optional<QString> tooltip = {},
                     std::optional<IconName> icon = {}, double size = 24, std::optional<QColor> color = {},
                     const QString& svgIcon = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    bool isHovered() const { return m_hovered; }
    // The custom colour counts as light (relative luminance above 0.72).
    static bool isLightColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QColor foreground() const;
    QString m_title;
    std::optional<IconName> m_icon;
    QString m_svg;
    double m_size;
    std::optional<QColor> m_color;
    bool m_hovered = false;
};

}  // namespace vantel::ui
