#pragma once

// The frame of the trust and event sign-in pages: on wide windows a picture
// over the whole window and, near its top, a frosted panel holding a bordered
// box with the side panel and the form; on windows up to 768 logical pixels
// wide the form alone, centred.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantel::auth {

struct FrameLook {
    QString picture;
    double top = 100;     // design units from the window's top
    QColor border;        // the box's border
    double radius = 8;    // the box's corners (design units)
    double sidePaddingH = 20;
    double sidePaddingV = 10;
};

// The product name and three tiles of what it offers.
class AuthLeftSideWidget : public QWidget {
    Q_OBJECT
public:
    explicit AuthLeftSideWidget(QWidget* parent = nullptr);
};

class SignInFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCompactWidth = 768;
    // `makeForm` builds the form afresh whenever the layout changes.
    SignInFrame(FrameLook look, std::function<QWidget*()> makeForm, QWidget* parent = nullptr);
    bool compact() const { return m_compact; }
    // Builds again (a new language).
    void rebuild();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    FrameLook m_look;
    std::function<QWidget*()> m_makeForm;
    bool m_compact = false;
    bool m_built = false;
    QPointer<QWidget> m_content;
};

}  // namespace vantel::auth
