#pragma once

// The shared buttons. ElevatedAsyncButton runs a coroutine, shows a loader
// while it runs and refuses taps until a cooldown after it ends;
// ElevatedBigButton and ElevatedHoverButton ignore taps while a short lock
// runs, so a double click never sends a request twice.

#include "core/ui/theme/text_styles.h"

#include <QAbstractButton>
#include <QCoroTask>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace vantel::ui {

class VantelDotLoader;

// How a painted button looks in one state.
struct ButtonLook {
    QColor background;
    QColor foreground;
    QColor border;
    double borderWidth = 0;
    double radius = 8;
    double scale = 1.0;
    double elevation = 0;
};

// A button painted from looks; base of the kit's buttons.
class KitButton : public QAbstractButton {
    Q_OBJECT
public:
    struct State {
        bool enabled, hovered, pressed, busy, selected;
    };
    explicit KitButton(const QString& label, QWidget* parent = nullptr);
    void setLookFunction(std::function<ButtonLook(const State&)> fn);
    void setLabelFont(std::function<QFont()> font);
    void setPadding(double horizontal, double vertical);  // design units
    void setFixedHeightUnits(double h);                   // design units (height factor)
    void setIconName(IconName icon, bool trailing = false, double size = 20);
    bool isHovered() const { return m_hovered; }
    bool isBusy() const { return m_busy; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;
    State state() const;
    void setBusyState(bool busy);
    bool m_selected = false;
    QWidget* m_busyContent = nullptr;  // shown instead of the label while busy

private:
    std::function<ButtonLook(const State&)> m_look;
    std::function<QFont()> m_font;
    double m_padH = 18, m_padV = 0;
    std::optional<double> m_heightUnits;
    IconName m_icon = IconName::none;
    bool m_iconTrailing = false;
    double m_iconSize = 20;
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_busy = false;
};

// Runs an asynchronous action: busy (label replaced by a loader) from the tap
// until `cooldown` after the action ended, taps refused meanwhile; the
// result goes to `onSuccess` only when the action succeeded and the button
// still exists. A failure is passed on (logged) after the cooldown started.
class ElevatedAsyncButton : public KitButton {
    Q_OBJECT
public:
    explicit ElevatedAsyncButton(const QString& label, QWidget* parent = nullptr);

    template <typename T>
    void setAction(std::function<QCoro::Task<T>()> onPressed, std::function<void(T)> onSuccess = {})
    {
        if (!onPressed) {
            setRunner({});
            return;
        }
        setRunner([onPressed, onSuccess](QPointer<ElevatedAsyncButton> self) -> QCoro::Task<> {
            T result = co_await onPressed();
            if (self && onSuccess)
                onSuccess(std::move(result));
        });
    }
    void setAction(std::function<QCoro::Task<>()> onPressed, std::function<void()> onSuccess = {});
    void setColors(std::optional<QColor> background, std::optional<QColor> foreground);
    void setCooldown(std::chrono::milliseconds c) { m_cooldown = c; }
    void setFontSize(double designUnits) { m_fontSize = designUnits; update(); }
    bool busy() const { return isBusy(); }

Q_SIGNALS:
    void finished(bool ok);

private:
    using Runner = std::function<QCoro::Task<>(QPointer<ElevatedAsyncButton>)>;
    void setRunner(Runner r);
    void tap();
    static QCoro::Task<> run(QPointer<ElevatedAsyncButton> self, Runner runner);
    Runner m_runner;
    QTimer m_release;
    std::chrono::milliseconds m_cooldown{1000};
    std::optional<QColor> m_bg, m_fg;
    double m_fontSize = 13;
};

// Calls onPressed at most once per lockDuration.
class ElevatedBigButton : public KitButton {
    Q_OBJECT
public:
    ElevatedBigButton(const QString& label, std::function<void()> onPressed,
                      std::chrono::milliseconds lockDuration = std::chrono::milliseconds(500), QWidget* parent = nullptr);
    void setOnPressed(std::function<void()> fn);
    void setColors(std::optional<QColor> background, std::optional<QColor> foreground);
    bool locked() const { return m_lock.isActive(); }

protected:
    void tap();
    std::function<void()> m_onPressed;
    QTimer m_lock;
    std::optional<QColor> m_bg, m_fg;
};

// Tinted until hovered, filled with `hoverColor` while hovered; the same lock.
class ElevatedHoverButton : public ElevatedBigButton {
    Q_OBJECT
public:
    ElevatedHoverButton(const QString& label, std::function<void()> onPressed,
                        std::chrono::milliseconds lockDuration = std::chrono::milliseconds(500),
                        std::optional<QColor> hoverColor = {}, QWidget* parent = nullptr);
};

// Outlined pill with a leading icon; the label is a translation key.
KitButton* OutlineButton(const char* labelKey, std::function<void()> onPressed, IconName icon = IconName::addBox);
// Chip-like button, filled while selected.
class OutlineCustomButton : public KitButton {
    Q_OBJECT
public:
    OutlineCustomButton(const QString& label, bool selected, QWidget* parent = nullptr);
    void setSelected(bool s);
    bool selected() const { return m_selected; }
};
KitButton* SmallButton(const QString& label, std::function<void()> onPressed, bool emphasised = true,
                       bool bordered = false, std::optional<QSize> size = {});
// A wide filled bar: the label at the left, an add icon at the right.
KitButton* LongButtonIcon(const QString& label, std::function<void()> onTap, std::optional<QColor> color = {});

// An icon toggle of the post feed with a burst when it turns on. A tap hands
// the current state to `onTap`, whose answer becomes the new state; taps
// while an answer is awaited are ignored. `name` (the translated caption,
// not shown) only picks the icon sizes.
class AnimatedLikeButton : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<QCoro::Task<bool>(bool isLiked)>;
    AnimatedLikeButton(bool isLiked, OnTap onTap, const QString& name, const QString& likedIcon, const QString& icon,
                       QWidget* parent = nullptr);
    bool isLiked() const { return m_liked; }
    void setLiked(bool liked);
    bool pending() const { return m_pending; }
    // The icon's size in logical pixels for the name and icons given.
    QSizeF iconSize() const;
    // Freezes the burst at `t` (0..1; the gallery).
    void setBurstPhase(double t);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    static QCoro::Task<> run(QPointer<AnimatedLikeButton> self, OnTap onTap, bool liked);
    OnTap m_onTap;
    QString m_name, m_likedIcon, m_icon;
    bool m_liked;
    bool m_pending = false;
    double m_burst = -1;  // -1: no burst on screen
    QTimer m_tick;
    qint64 m_burstStart = 0;
};

// "title: value" where only the value is a link.
QWidget* HorizontalTextButton(const QString& title, const QString& value, std::function<void()> onTap,
                              double verticalPadding = 0);
// "title: value suffix"; the whole line is tappable when onTap is given.
QWidget* HorizontalTextButtonCombo(const QString& title, const QString& value, const QString& suffix = {},
                                   std::function<void()> onTap = {}, double verticalPadding = 0);

}  // namespace vantel::ui
