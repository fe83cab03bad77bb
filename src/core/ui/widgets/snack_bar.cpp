#include "core/ui/widgets/snack_bar.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace vantel::ui {

namespace {

class SnackBar : public QWidget {
public:
    SnackBar(QWidget* window, const QString& text, std::chrono::milliseconds duration) : QWidget(window)
    {
        setObjectName(QStringLiteral("snackBar"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(18, 12, 18, 12);
        m_label = new StyledLabel(text, TextStyle::bodyLarge, role::fixed(scheme().onPrimary));
        m_label->setColor([] { return currentTheme().scheme.inverseSurface.isValid() ? currentTheme().scheme.onInverseSurface
                                                                                       : QColor(Qt::white); });
        m_label->setWordWrap(true);
        l->addWidget(m_label);
        window->installEventFilter(this);
        QTimer::singleShot(duration, this, [this] { deleteLater(); });
        place();
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& s = scheme();
        p.setPen(Qt::NoPen);
        p.setBrush(s.inverseSurface.isValid() ? s.inverseSurface : QColor(0xFF323232));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parentWidget() && e->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(o, e);
    }

private:
    void place()
    {
        auto* w = parentWidget();
        const int width = std::min(560, std::max(240, w->width() - 48));
        setFixedWidth(width);
        adjustSize();
        move((w->width() - width) / 2, w->height() - height() - 24);
    }
    StyledLabel* m_label;
};

}  // namespace

void showSnackBar(QWidget* context, const QString& text, std::chrono::milliseconds duration)
{
    if (!context)
        return;
    QWidget* window = context->window();
    for (auto* old : window->findChildren<QWidget*>(QStringLiteral("snackBar"), Qt::FindDirectChildrenOnly)) {
        old->setProperty("leaving", true);
        old->deleteLater();
    }
    new SnackBar(window, text, duration);
}

QString visibleSnackBarText(QWidget* context)
{
    if (!context)
        return {};
    const auto bars = context->window()->findChildren<QWidget*>(QStringLiteral("snackBar"), Qt::FindDirectChildrenOnly);
    for (auto* bar : bars)
        if (!bar->property("leaving").toBool())
            if (auto* label = bar->findChild<StyledLabel*>())
                return label->text();
    return {};
}

}  // namespace vantel::ui
