#include "auth/pages/sign_in_frame.h"

#include "auth/widgets/auth_kit.h"
#include "auth/widgets/backgrounds.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

int px(double units) { return int(std::lround(ScreenAdapter::w(units))); }
int pxh(double units) { return int(std::lround(ScreenAdapter::h(units))); }

QWidget* tile(const char* icon, const char* title, const char* description)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("Tile"));
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pxh(4));
    auto* row = new QHBoxLayout;
    row->setSpacing(px(8));
    auto* picture = new QLabel;
    picture->setPixmap(ui::svgIcon(QString::fromLatin1(icon), QSize(px(15), px(15))));
    row->addWidget(picture);
    auto* heading = new ui::StyledLabel(tx(title), ui::TextStyle::headlineMediumOne, ui::role::onSurface());
    heading->setWordWrap(true);
    row->addWidget(heading, 1);
    column->addLayout(row);
    auto* text = new ui::StyledLabel(tx(description), ui::TextStyle::bodySmall);
    text->setWordWrap(true);
    column->addWidget(text);
    return w;
}

// The bordered box inside the frosted panel.
class FrameBox : public QWidget {
public:
    FrameBox(QColor border, double radius) : m_border(border), m_radius(radius) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        ui::BoxDecoration d = ui::boxDecoration();
        d.fill = Qt::transparent;
        d.border = m_border;
        d.borderWidth = 1;
        d.radius = ScreenAdapter::r(m_radius);
        ui::paintDecoration(p, QRectF(rect()).adjusted(2, 2, -2, -6), d);
    }

private:
    QColor m_border;
    double m_radius;
};

}  // namespace

AuthLeftSideWidget::AuthLeftSideWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AuthLeftSideWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(pxh(18));
    auto* name = new ui::StyledLabel(QStringLiteral("Vantel"), ui::TextStyle::headlineLarge, ui::role::primary());
    name->setSizeOverride(22);
    column->addWidget(name);
    column->addWidget(tile("assets/svg/auth_easy.svg", TX("easy_to_use_tools"), TX("easy_to_use_tools_description")));
    column->addWidget(tile("assets/svg/auth_trust.svg", TX("trustworthy_and_secure"), TX("trustworthy_and_secure_description")));
    column->addWidget(tile("assets/svg/auth_cost.svg", TX("cost_effective_scalable_pricing_options"),
                           TX("cost_effective_scalable_pricing_options_description")));
    column->addStretch(1);
}

SignInFrame::SignInFrame(FrameLook look, std::function<QWidget*()> makeForm, QWidget* parent)
    : QWidget(parent), m_look(std::move(look)), m_makeForm(std::move(makeForm))
{
    setObjectName(QStringLiteral("SignInFrame"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
}

void SignInFrame::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const bool compact = width() <= kCompactWidth;
    if (!m_built || compact != m_compact) {
        m_compact = compact;
        rebuild();
    }
}

void SignInFrame::rebuild()
{
    m_built = true;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    QWidget* form = m_makeForm();

    if (m_compact) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(px(24), pxh(24), px(24), pxh(24));
        column->addStretch(1);
        form->setMaximumWidth(px(480));
        column->addWidget(form, 0, Qt::AlignHCenter);
        column->addStretch(1);
        scroll->setWidget(content);
        content->setAutoFillBackground(false);
        m_content = scroll;
        layout()->addWidget(scroll);
        return;
    }

    auto* stage = new QWidget;
    stage->setObjectName(QStringLiteral("frameStage"));
    auto* background = new PictureBackground(m_look.picture, stage);
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    stageLayout->addWidget(scroll);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(px(220), pxh(m_look.top), px(100), pxh(24));

    auto* box = new FrameBox(m_look.border, m_look.radius);
    box->setObjectName(QStringLiteral("frameBox"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(px(8), pxh(8), px(18), pxh(14));
    row->setSpacing(0);
    auto* sideHost = new QWidget;
    auto* side = new QVBoxLayout(sideHost);
    side->setContentsMargins(px(m_look.sidePaddingH), pxh(m_look.sidePaddingV), px(m_look.sidePaddingH),
                             pxh(m_look.sidePaddingV));
    side->addWidget(new AuthLeftSideWidget);
    row->addWidget(sideHost, 6);
    row->addStretch(1);
    row->addWidget(form, 5);
    auto* glass = new FrostedCard(box, Qt::transparent, 12);
    glass->layout()->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(glass);
    outer->addStretch(1);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turns it on

    fillBehind(stage, background);
    m_content = stage;
    layout()->addWidget(stage);
}

}  // namespace vantel::auth
