#include "core/ui/widgets/error_page.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/net/error_text.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/toast.h"

#include <stdexcept>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

namespace {
QString rawText(std::exception_ptr e)
{
    if (!e)
        return QStringLiteral("null");
    try {
        std::rethrow_exception(e);
    } catch (const RequestFailure& f) {
        return QString::fromUtf8(f.what());
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

class Card : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        BoxDecoration d = boxDecoration();
        d.radius = ScreenAdapter::r(currentTheme().radii.md);
        paintDecoration(p, QRectF(rect()).adjusted(2, 2, -2, -3), d);
    }
};
}  // namespace

ErrorPage::ErrorPage(Retry onRetry, std::exception_ptr error, const QString& stackTrace, QWidget* parent)
    : QWidget(parent), m_message(getErrorMessage(error)), m_rawText(rawText(error)), m_stackTrace(stackTrace)
{
    build(std::move(onRetry));
}

ErrorPage::ErrorPage(Retry onRetry, const QString& errorText, QWidget* parent)
    : QWidget(parent), m_message(getErrorMessage(errorText)), m_rawText(errorText)
{
    build(std::move(onRetry));
}

ErrorPage* ErrorPage::reloading(std::exception_ptr error, const QString& errorText, std::function<void()> reload)
{
    // Nothing awaited: the reload runs before the retry's task is returned.
    Retry retry = [reload = std::move(reload)]() -> QCoro::Task<> {
        if (reload)
            reload();
        co_return;
    };
    return new ErrorPage(std::move(retry), error ? error : std::make_exception_ptr(std::runtime_error(errorText.toStdString())));
}

QString ErrorPage::copyText() const
{
    return m_rawText + u' ' + (m_stackTrace.isEmpty() ? QStringLiteral("null") : m_stackTrace);
}

void ErrorPage::copyToClipboard()
{
    QApplication::clipboard()->setText(copyText());
    successToast(this, QStringLiteral("Error message copied"), AppColor::warning);
}

void ErrorPage::build(Retry onRetry)
{
    setObjectName(QStringLiteral("ErrorPage"));
    const AppSpacing& sp = currentTheme().spacing;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(int(ScreenAdapter::w(sp.lg)), 0, int(ScreenAdapter::w(sp.lg)), 0);
    outer->addStretch(1);
    auto* column = new QWidget;
    // As wide as the page allows up to 560, so the failure text wraps on a
    // readable measure; the card grows with the text.
    column->setMaximumWidth(560);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* titleRow = new QHBoxLayout;
    titleRow->addStretch(1);
    auto* logo = new QLabel;
    const int logoSide = int(std::lround(ScreenAdapter::w(20)));
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/vantel_big_logo.png"))
                        .scaled(logoSide * 2, logoSide * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setFixedSize(logoSide, logoSide);
    logo->setScaledContents(true);
    titleRow->addWidget(logo);
    titleRow->addSpacing(int(ScreenAdapter::w(sp.sm)));
    auto* title = new StyledLabel(tx("something_went_wrong"), TextStyle::headlineMediumTwo);
    title->setObjectName(QStringLiteral("errorTitle"));
    titleRow->addWidget(title);
    titleRow->addSpacing(int(ScreenAdapter::w(sp.sm)));
    titleRow->addStretch(1);
    l->addLayout(titleRow);
    l->addSpacing(int(ScreenAdapter::h(sp.lg)));

    auto* box = new Card;
    auto* bl = new QVBoxLayout(box);
    bl->setContentsMargins(int(ScreenAdapter::w(sp.md)), int(ScreenAdapter::h(sp.sm)), int(ScreenAdapter::w(sp.md)),
                           int(ScreenAdapter::h(sp.sm)));
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(hugeIcon(IconName::report, scheme().error, 20));
    head->addWidget(icon);
    head->addSpacing(int(ScreenAdapter::w(sp.sm)));
    head->addWidget(new StyledLabel(QStringLiteral("Report this error"), TextStyle::headlineMediumOne, role::onSurface()), 1);
    auto* copy = new QToolButton;
    copy->setObjectName(QStringLiteral("copyError"));
    copy->setIcon(hugeQIcon(IconName::copy, scheme().onSurfaceVariantOr(), 18));
    copy->setToolTip(QStringLiteral("Copy"));
    connect(copy, &QToolButton::clicked, this, &ErrorPage::copyToClipboard);
    head->addWidget(copy);
    bl->addLayout(head);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    bl->addWidget(line);
    auto* message = new StyledLabel(m_message, TextStyle::bodySmall, role::onSurfaceVariant());
    message->setObjectName(QStringLiteral("errorMessage"));
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bl->addWidget(message);
    l->addWidget(box);
    l->addSpacing(int(ScreenAdapter::h(sp.md)));

    m_retry = new ElevatedAsyncButton(tx("retry"));
    m_retry->setObjectName(QStringLiteral("retryButton"));
    if (onRetry)
        m_retry->setAction(std::function<QCoro::Task<>()>(onRetry));
    l->addWidget(m_retry);
    // Centred by stretches, not by an alignment: an aligned widget is given its
    // size hint and a wrapped text would not get the height it needs.
    auto* centre = new QHBoxLayout;
    centre->addStretch(1);
    centre->addWidget(column, 100);
    centre->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);
}

// ---- crash screen ----

AppCustomErrorScreen::AppCustomErrorScreen(std::function<void(QWidget*)> restart, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AppCustomErrorScreen"));
    auto* l = new QVBoxLayout(this);
    const int pad = int(ScreenAdapter::r(currentTheme().spacing.xl));
    l->setContentsMargins(pad, pad, pad, pad);
    l->addStretch(1);
    auto* logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/vantel_windows.png")));
    logo->setScaledContents(true);
    logo->setFixedSize(int(ScreenAdapter::w(56)), int(ScreenAdapter::h(56)));
    l->addWidget(logo, 0, Qt::AlignHCenter);
    l->addSpacing(int(ScreenAdapter::h(16)));
    auto* title = new StyledLabel(QStringLiteral("Connecting with Vantel"), TextStyle::headlineMediumTwo, role::onSurface());
    title->setAlignment(Qt::AlignCenter);
    l->addWidget(title);
    l->addSpacing(int(ScreenAdapter::h(16)));
    m_count = new StyledLabel(QString::number(m_secondsLeft), TextStyle::headlineMediumTwo, role::onSurface());
    m_count->setObjectName(QStringLiteral("secondsLeft"));
    m_count->setAlignment(Qt::AlignCenter);
    l->addWidget(m_count);
    l->addStretch(1);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, [this, restart] {
        if (m_secondsLeft > 1) {
            --m_secondsLeft;
            m_count->setFullText(QString::number(m_secondsLeft));
            return;
        }
        m_timer.stop();
        if (restart)
            restart(this);
    });
    m_timer.start();  // stops with the screen: a removed screen restarts nothing
}

void AppCustomErrorScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ColorScheme& c = scheme();
    p.fillRect(rect(), c.surfaceContainerLow.isValid() ? c.surfaceContainerLow : c.surface);
}

// ---- placeholder page ----

MEmptyPage::MEmptyPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MEmptyPage"));
    m_start = QDateTime::currentMSecsSinceEpoch();
    m_tick.setInterval(40);
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_tick.start();
}

int MEmptyPage::logoSide() const { return std::min(width(), 400) / 2; }

void MEmptyPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), currentTheme().scaffold());
    static const QPixmap logo(QStringLiteral(":/assets/images/vantel_windows.png"));
    double scale = m_fixedScale;
    if (scale <= 0) {
        // 0.97 to 1.0 over 2.5 s and back, eased in and out.
        const double t = std::fmod((QDateTime::currentMSecsSinceEpoch() - m_start) / 2500.0, 2.0);
        const double x = t < 1 ? t : 2 - t;
        scale = 0.97 + 0.03 * (0.5 - 0.5 * std::cos(x * 3.14159265358979));
    }
    const double side = logoSide() * scale;
    p.drawPixmap(QRectF(width() / 2.0 - side / 2, height() / 2.0 - side / 2, side, side), logo, logo.rect());
}

}  // namespace vantel::ui
