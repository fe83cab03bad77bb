#include "member/widgets/skeleton_member.h"

#include "core/layout/screen.h"
#include "core/ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vantel::ui {

namespace {
constexpr double wideAbove = 768;
int px(double v) { return int(std::lround(v)); }
}  // namespace

MySideImage::MySideImage(QWidget* parent)
    : QWidget(parent), m_picture(QStringLiteral(":/assets/bg_photos/cover_side.jpg"))
{
    setObjectName(QStringLiteral("MySideImage"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MySideImage::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull() || height() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fitted to the height, centred, clipped to the panel with rounded corners.
    const double scale = double(height()) / m_picture.height();
    const QSizeF drawn(m_picture.width() * scale, height());
    const QRectF target((width() - drawn.width()) / 2, 0, drawn.width(), drawn.height());
    QPainterPath clip;
    const double radius = ScreenAdapter::r(12);
    clip.addRoundedRect(QRectF(rect()), radius, radius);
    p.setClipPath(clip);
    p.drawImage(target, m_picture);
}

SkeletonMember::SkeletonMember(QWidget* child, QWidget* rightPanel, bool padTop, std::optional<bool> hideRightPanel,
                               bool noPadding, QWidget* parent)
    : QWidget(parent), m_child(child), m_padTop(padTop), m_hide(hideRightPanel), m_noPadding(noPadding)
{
    setObjectName(QStringLiteral("SkeletonMember"));
    m_row = new QHBoxLayout(this);
    m_row->setSpacing(0);
    m_row->setContentsMargins(0, 0, 0, 0);
    if (!m_hide) {
        // No frame at all: the content as it is.
        m_row->addWidget(child, 1);
        if (rightPanel)
            rightPanel->deleteLater();
        return;
    }
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("skeletonMain"));
    auto* ml = new QHBoxLayout(main);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->addWidget(child);
    m_row->addWidget(main, 5, Qt::AlignTop);
    m_row->setAlignment(main, {});
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("skeletonPanel"));
    auto* pl = new QHBoxLayout(holder);
    pl->setContentsMargins(0, 0, 0, 0);
    m_panel = rightPanel ? rightPanel : new MySideImage;
    pl->addWidget(m_panel);
    m_row->addWidget(holder, 2);
    arrange();
}

bool SkeletonMember::panelShown() const
{
    return m_panel && m_panel->parentWidget() && !m_panel->parentWidget()->isHidden();
}

void SkeletonMember::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    arrange();
}

void SkeletonMember::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    arrange();
}

void SkeletonMember::arrange()
{
    if (!m_hide || !m_panel)
        return;
    const double windowWidth = window() ? window()->width() : width();
    const bool wide = windowWidth > wideAbove;
    const bool mobile = windowWidth <= 576;
    const AppSpacing& s = currentTheme().spacing;
    QWidget* main = m_row->itemAt(0)->widget();
    QWidget* holder = m_panel->parentWidget();
    if (m_noPadding) {
        main->setContentsMargins(0, 0, 0, 0);
        holder->setContentsMargins(0, 0, 0, 0);
    } else if (mobile) {
        main->setContentsMargins(px(ScreenAdapter::w(10)), m_padTop ? px(ScreenAdapter::h(5)) : 0,
                                 px(ScreenAdapter::w(10)), px(ScreenAdapter::h(10)));
    } else if (m_padTop) {
        main->setContentsMargins(px(ScreenAdapter::w(26)), px(ScreenAdapter::h(s.lg)), px(ScreenAdapter::w(s.lg)), 0);
        holder->setContentsMargins(0, px(ScreenAdapter::h(s.lg)), px(ScreenAdapter::w(s.lg)), px(ScreenAdapter::h(s.lg)));
    } else {
        main->setContentsMargins(px(ScreenAdapter::w(26)), 0, px(ScreenAdapter::w(s.lg)), px(ScreenAdapter::h(s.sm)));
        holder->setContentsMargins(0, 0, px(ScreenAdapter::w(s.lg)), px(ScreenAdapter::h(s.sm)));
    }
    holder->setVisible(wide && !*m_hide);
}

}  // namespace vantel::ui
