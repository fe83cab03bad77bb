#pragma once

// Page headers and tab switches: ComponentAppBar (title and actions in a
// framed bar; on narrow windows the actions wrap under the title), BackTopBar
// and BackTopBasePage (a "back" panel beside a title panel), the sliding
// segmented tab bars, and the segmented button and filter-chip choosers.

#include "core/state/notifier.h"

#include <QAbstractButton>
#include <QMap>
#include <QPropertyAnimation>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vantel::ui {

using IndexValue = state::StateNotifier<int>;
using TextValue = state::StateNotifier<QString>;

class ComponentAppBar : public QWidget {
    Q_OBJECT
public:
    // A spacer in `actions` is a plain QWidget with a fixed width and no children.
    ComponentAppBar(const QString& title, QList<QWidget*> actions = {}, bool keepActionsInline = false,
                    QWidget* parent = nullptr);
    // Whether the actions sit in the title row (tests).
    bool actionsInline() const { return m_inline; }
    static QWidget* spacer(int width);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void arrange();
    QString m_title;
    QList<QWidget*> m_actions;
    bool m_keepInline;
    bool m_inline = true;
    class QHBoxLayout* m_row = nullptr;
    QWidget* m_wrap = nullptr;
    QWidget* m_frame = nullptr;
};

class BackTopBar : public QWidget {
    Q_OBJECT
public:
    // `onBack` absent: the router goes back, else the enclosing shell shows
    // its first branch.
    BackTopBar(const QString& title, const QString& svgIcon = {}, std::optional<QIcon> icon = {},
               std::function<void()> onBack = {}, QWidget* trailing = nullptr, QWidget* parent = nullptr);
    static void defaultBack(QWidget* from);
};

// A BackTopBar titled with the translated key above the page body.
class BackTopBasePage : public QWidget {
    Q_OBJECT
public:
    BackTopBasePage(QWidget* child, const char* titleKey, QWidget* parent = nullptr);
};

// The segmented control the sliding bars draw: a thumb that slides to the
// chosen segment.
class SlidingSegments : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double thumb READ thumb WRITE setThumb)
public:
    struct Look {
        QColor frame, border, thumb;
        double borderWidth = 0.8, radius = 8, inner = 4, segmentHeight = 38, selectedSize = 13, otherSize = 11.5;
        QEasingCurve curve;
    };
    SlidingSegments(QStringList labels, int selected, Look look, QWidget* parent = nullptr);
    void setSelected(int index, bool animate = true);
    int selected() const { return m_selected; }
    double thumb() const { return m_thumb; }
    void setThumb(double t) { m_thumb = t; update(); }
    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QStringList m_labels;
    int m_selected;
    double m_thumb;
    Look m_look;
    QPropertyAnimation m_anim;
};

class SlidingTopBar : public QWidget {
    Q_OBJECT
public:
    SlidingTopBar(std::shared_ptr<IndexValue> selectedIndex, QStringList labelKeys, std::optional<QColor> backgroundColor = {},
                  std::function<void(int)> onChanged = {}, QWidget* parent = nullptr);
    ~SlidingTopBar() override;
    SlidingSegments* segments() const { return m_segments; }

private:
    std::shared_ptr<IndexValue> m_index;
    int m_listener = 0;
    SlidingSegments* m_segments;
};

class SlidingTopBar2 : public QWidget {
    Q_OBJECT
public:
    SlidingTopBar2(std::shared_ptr<IndexValue> selectedIndex, QStringList labels, std::function<void(int)> onChanged = {},
                   int bottomPadding = 15, QWidget* parent = nullptr);
    SlidingSegments* segments() const { return m_segments; }

private:
    SlidingSegments* m_segments;
};

// The segmented button: one value of `options` (label key -> value).
class CustomSegmented : public QWidget {
    Q_OBJECT
public:
    CustomSegmented(std::shared_ptr<TextValue> selected, QList<QPair<QString, QString>> options,
                    std::optional<double> width = {}, QWidget* parent = nullptr);
    QList<QAbstractButton*> buttons() const { return m_buttons; }

private:
    QList<QAbstractButton*> m_buttons;
};

// Filter chips (label -> value); single-select replaces the set.
class CustomMultiSegmented : public QWidget {
    Q_OBJECT
public:
    CustomMultiSegmented(QStringList selectedValues, QList<QPair<QString, QString>> options, bool multiSelect,
                         std::function<void(QStringList)> onChanged, QWidget* parent = nullptr);
    QList<QAbstractButton*> chips() const { return m_chips; }
    // The set a toggle of `value` reports.
    static QStringList toggled(const QStringList& selected, const QString& value, bool on, bool multiSelect);

private:
    QList<QAbstractButton*> m_chips;
};

}  // namespace vantel::ui
