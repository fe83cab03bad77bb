#pragma once

// The member page frame: the page's content on the left and, on wide windows
// (above 768 logical pixels), a right panel in 2 of 7 parts of the width (by
// default the side picture). Used by the member pages of every module.

#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace vantel::ui {

// The side picture "assets/bg_photos/cover_side.jpg" at the full height,
// fitted to the height, corners rounded; nothing when the picture is missing.
class MySideImage : public QWidget {
    Q_OBJECT
public:
    explicit MySideImage(QWidget* parent = nullptr);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_picture;
};

class SkeletonMember : public QWidget {
    Q_OBJECT
public:
    // `hideRightPanel` none: the frame adds nothing around `child`; true: the
    // frame and its insets without the panel. `rightPanel` null: MySideImage.
    explicit SkeletonMember(QWidget* child, QWidget* rightPanel = nullptr, bool padTop = false,
                            std::optional<bool> hideRightPanel = false, bool noPadding = false,
                            QWidget* parent = nullptr);
    QWidget* rightPanel() const { return m_panel; }
    bool panelShown() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void arrange();
    QWidget* m_child;
    QWidget* m_panel = nullptr;
    bool m_padTop;
    std::optional<bool> m_hide;
    bool m_noPadding;
    QHBoxLayout* m_row = nullptr;
};

}  // namespace vantel::ui
