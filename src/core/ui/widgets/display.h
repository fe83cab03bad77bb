#pragma once

// Small shared display pieces.

#include "core/ui/theme/text_styles.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace vantel::ui {

// "title: value" on one line.
QWidget* HorizontalText(const QString& title, const std::optional<QString>& value, double verticalPadding = 0,
                        std::optional<QColor> valueColor = {}, std::optional<QColor> titleColor = {},
                        bool selectable = false);

// Status kinds at positions 0 to 10; the four the system produces are named.
enum class AppStatusKind { completed, current, pending, rejected, approved, done, cancelled, issued, verified, paid, info };
struct StatusChipLook {
    QColor fill, foreground;
    IconName icon;
};
StatusChipLook statusChipLook(AppStatusKind kind);
class StatusChip : public QWidget {
    Q_OBJECT
public:
    StatusChip(AppStatusKind kind, const QString& label, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    AppStatusKind m_kind;
    QString m_label;
};

// The title row of dialogs with a close button; a title that looks like a
// key (contains "_" or is all lower case) is translated.
QWidget* AleartTitle(const QString& title, QList<QWidget*> actions = {}, std::function<void()> onClose = {});
QString aleartTitleText(const QString& title);

// The menu icon and the translated "menu".
QWidget* MenuSmallWidget(std::optional<QColor> color = {});
// The file-type icon of a report file.
QWidget* ExcelPdfZipIcon(const QString& fileName);

// A card that paints the interactive decoration and reports hover and taps.
class CommentHoverTile : public QWidget {
    Q_OBJECT
public:
    explicit CommentHoverTile(QWidget* child, std::function<void()> onTap = {}, QWidget* parent = nullptr);
    bool hovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

}  // namespace vantel::ui
