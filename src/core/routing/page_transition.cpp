#include "core/routing/page_transition.h"

#include <QEasingCurve>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QWidget>

namespace vantel {

namespace {

const QEasingCurve& easeInOut()
{
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return c;
    }();
    return curve;
}

// Draws its widget faded and scaled about the centre for the current progress.
class TransitionEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress)
public:
    explicit TransitionEffect(QObject* parent) : QGraphicsEffect(parent) {}
    qreal progress() const { return m_progress; }
    void setProgress(qreal p)
    {
        m_progress = p;
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const PageTransition::Frame f = PageTransition::at(m_progress);
        const QRectF rect(offset, QSizeF(pixmap.size()) / pixmap.devicePixelRatio());
        painter->save();
        painter->setOpacity(f.opacity);
        painter->translate(rect.center());
        painter->scale(f.scale, f.scale);
        painter->translate(-rect.center());
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    qreal m_progress = 0;
};

bool& enabledFlag()
{
    static bool enabled = !qEnvironmentVariableIsSet("VANTEL_TEST_MODE");
    return enabled;
}

QPropertyAnimation* animate(QWidget* target, qreal from, qreal to, int ms)
{
    auto* effect = new TransitionEffect(target);
    effect->setProgress(from);
    target->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "progress", target);
    anim->setDuration(ms);
    anim->setStartValue(from);
    anim->setEndValue(to);
    // The curve is applied in `at`, so the animation itself runs linearly.
    anim->setEasingCurve(QEasingCurve::Linear);
    return anim;
}

}  // namespace

PageTransition::Frame PageTransition::at(qreal progress)
{
    const qreal eased = easeInOut().valueForProgress(qBound<qreal>(0.0, progress, 1.0));
    return {eased, 0.98 + 0.02 * eased};
}

bool PageTransition::animationsEnabled() { return enabledFlag(); }
void PageTransition::setAnimationsEnabled(bool enabled) { enabledFlag() = enabled; }

void PageTransition::enter(QWidget* page)
{
    if (!page || !animationsEnabled())
        return;
    QPropertyAnimation* anim = animate(page, 0.0, 1.0, forwardMs);
    QPointer<QWidget> guard(page);
    // A finished page is drawn without the effect.
    QObject::connect(anim, &QPropertyAnimation::finished, page, [guard] {
        if (guard)
            guard->setGraphicsEffect(nullptr);
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

void PageTransition::leave(QWidget* host, QWidget* page)
{
    if (!host || !page || !animationsEnabled() || !page->isVisible())
        return;
    // The page itself goes at once; a picture of it plays the way out.
    auto* picture = new QLabel(host);
    picture->setObjectName(QStringLiteral("pageTransitionPicture"));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(page->grab());
    picture->setGeometry(page->geometry());
    picture->show();
    picture->raise();
    QPropertyAnimation* anim = animate(picture, 1.0, 0.0, reverseMs);
    QObject::connect(anim, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace vantel

#include "page_transition.moc"
