#include "auth/pages/static_collection_success_page.h"

#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/toast.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::auth {

namespace {

bool animationsOn() { return !qEnvironmentVariableIsSet("VANTEL_TEST_MODE") && !ui::reducedMotion(); }

// The green check that grows into place.
class SuccessMark : public QWidget {
public:
    SuccessMark()
    {
        const int side = int(std::lround(ScreenAdapter::w(96)));
        setFixedSize(side, side);
        if (!animationsOn())
            return;
        m_scale = 0.6;
        m_opacity = 0;
        auto* anim = new QVariantAnimation(this);
        anim->setDuration(400);
        anim->setStartValue(0.0);
        anim->setEndValue(1.0);
        connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            const double t = v.toDouble();
            m_scale = 0.6 + 0.4 * QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
            m_opacity = std::min(1.0, t * 400 / 300);
            update();
        });
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setOpacity(m_opacity);
        const QPixmap mark = ui::hugeIcon(ui::IconName::checkCircle, ui::AppColor::success, width());
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(m_scale, m_scale);
        p.drawPixmap(QPointF(-width() / 2.0, -height() / 2.0), mark);
    }

private:
    double m_scale = 1;
    double m_opacity = 1;
};

// Fades `w` in after `delay` over 350 ms while it slides up from a tenth of
// its height; its margins keep the same sum, so nothing around it moves.
void fadeIn(QWidget* w, int delay)
{
    if (!animationsOn())
        return;
    auto* effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(0);
    w->setGraphicsEffect(effect);
    auto* anim = new QVariantAnimation(w);
    anim->setDuration(350);
    anim->setStartValue(0.0);
    anim->setEndValue(1.0);
    anim->setEasingCurve(QEasingCurve::OutCubic);
    const auto place = [w, effect](double t) {
        const QMargins m = w->contentsMargins();
        const int rise = std::max(1, (w->sizeHint().height() - m.top() - m.bottom()) / 10);
        const int offset = int(std::lround(rise * (1.0 - t)));
        effect->setOpacity(t);
        w->setContentsMargins(0, offset, 0, rise - offset);
    };
    place(0);
    QObject::connect(anim, &QVariantAnimation::valueChanged, w, [place](const QVariant& v) { place(v.toDouble()); });
    QTimer::singleShot(delay, anim, [anim] { anim->start(QAbstractAnimation::DeleteWhenStopped); });
}

}  // namespace

StaticCollectionSuccessPage::StaticCollectionSuccessPage(const PageContext& context) : Page(context)
{
    setObjectName(QStringLiteral("StaticCollectionSuccessPage"));
    auto* column = new QVBoxLayout(this);
    const int side = int(ScreenAdapter::w(120));
    column->setContentsMargins(side, 24, side, 24);
    column->addStretch(1);
    column->addWidget(new SuccessMark, 0, Qt::AlignHCenter);
    column->addSpacing(int(ScreenAdapter::h(20)));
    auto* title = new ui::StyledLabel(QStringLiteral("Payment Successful"), ui::TextStyle::headlineLarge, ui::role::onSurface());
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    fadeIn(title, 200);
    column->addSpacing(int(ScreenAdapter::h(10)));
    auto* text = new ui::StyledLabel(
        QStringLiteral("Payment status: If successful, the Receipt and Application Form will be sent to your registered "
                       "mail ID. If failed, please try again or contact support."),
        ui::TextStyle::headlineMediumOne);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    fadeIn(text, 400);
    column->addStretch(1);
}

}  // namespace vantel::auth

VANTEL_REGISTER(auth_collection_success_page)
{
    vantel::registerPage<vantel::auth::StaticCollectionSuccessPage>("StaticCollectionSuccessPage");
}
