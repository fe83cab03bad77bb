#include "core/ui/widgets/otp_pin_field.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/dot_loader.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

namespace {

QString digitsOf(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out.left(OtpPinController::length);
}

bool animationsOn() { return !qEnvironmentVariableIsSet("VANTEL_TEST_MODE") && !reducedMotion(); }

}  // namespace

// ---- controller ----

OtpPinController::OtpPinController(QObject* parent) : QObject(parent) {}

void OtpPinController::setText(const QString& text)
{
    const QString digits = digitsOf(text);
    if (digits == m_text)
        return;
    m_text = digits;
    m_error = false;
    Q_EMIT changed();
}

void OtpPinController::clear()
{
    const bool had = !m_text.isEmpty() || m_error;
    m_text.clear();
    m_error = false;
    if (had)
        Q_EMIT changed();
}

void OtpPinController::requestFocus() { Q_EMIT focusRequested(); }

void OtpPinController::triggerError()
{
    m_error = true;
    Q_EMIT changed();
    Q_EMIT errorTriggered();
}

void OtpPinController::clearError()
{
    if (!m_error)
        return;
    m_error = false;
    Q_EMIT changed();
}

OtpPinController* useOtpPinController(QWidget* page) { return new OtpPinController(page); }

// ---- the cells ----

class OtpCells : public QWidget {
public:
    explicit OtpCells(OtpPinField* field) : QWidget(field), m_field(field)
    {
        setObjectName(QStringLiteral("otpCells"));
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled, true);
        setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
        setCursor(Qt::IBeamCursor);
        m_fade.setInterval(16);
        connect(&m_fade, &QTimer::timeout, this, [this] {
            update();
            if (!fading())
                m_fade.stop();
        });
        m_appeared.fill(0);
    }

    QSize sizeHint() const override
    {
        const int cell = int(std::lround(ScreenAdapter::w(45)));
        const int gap = int(std::lround(ScreenAdapter::w(8)));
        return {cell * OtpPinController::length + gap * (OtpPinController::length - 1) + 4,
                int(std::lround(ScreenAdapter::h(45))) + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void digitsChanged(const QString& before, const QString& after)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (int i = int(before.size()); i < int(after.size()) && i < OtpPinController::length; ++i)
            m_appeared[size_t(i)] = animationsOn() ? now : 0;
        if (animationsOn() && after.size() > before.size())
            m_fade.start();
        update();
    }

    void shake()
    {
        if (!animationsOn())
            return;
        auto* anim = new QVariantAnimation(this);
        anim->setDuration(400);
        anim->setStartValue(0.0);
        anim->setEndValue(1.0);
        connect(anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            const double t = v.toDouble();
            // Eight oscillations a second over 400 ms, fading out.
            m_shake = std::sin(t * 0.4 * 8 * 2 * M_PI) * 4 * (1 - t);
            update();
        });
        connect(anim, &QVariantAnimation::finished, this, [this] {
            m_shake = 0;
            update();
        });
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (m_field->verifying()) {
            e->accept();
            return;
        }
        OtpPinController* c = m_field->controller();
        if (e->matches(QKeySequence::Paste)) {
            c->setText(digitsOf(QApplication::clipboard()->text()));
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
            c->setText(c->text().left(std::max<qsizetype>(0, c->text().size() - 1)));
            e->accept();
            return;
        }
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape
            || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            QWidget::keyPressEvent(e);
            return;
        }
        const QString digits = digitsOf(e->text());
        if (!digits.isEmpty() && c->text().size() < OtpPinController::length)
            c->setText(c->text() + digits);
        e->accept();
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        if (!m_field->verifying() && !e->commitString().isEmpty())
            m_field->controller()->setText(m_field->controller()->text() + e->commitString());
        e->accept();
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QWidget::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QWidget::focusOutEvent(e);
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const AppTheme& theme = currentTheme();
        const ColorScheme& s = theme.scheme;
        const QString text = m_field->controller()->text();
        const bool error = m_field->controller()->hasError();
        const bool disabled = m_field->verifying();
        const int n = OtpPinController::length;
        const double cell = ScreenAdapter::w(45);
        const double h = ScreenAdapter::h(45);
        const double border = ScreenAdapter::sp(2);
        // Spread across the width: the first and last cells at the edges.
        const double span = std::max(0.0, width() - 2 - cell);
        const double step = n > 1 ? span / (n - 1) : 0;
        const double top = (height() - h) / 2;
        const int active = std::min(int(text.size()), n - 1);
        QFont digitFont = textFont(TextStyle::headlineMediumTwo);
        digitFont.setPixelSize(std::max(8, int(std::lround(ScreenAdapter::sp(16)))));
        p.setFont(digitFont);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (int i = 0; i < n; ++i) {
            const QRectF r(1 + m_shake + i * step, top, cell, h);
            QColor fill = theme.card();
            QColor edge = s.outlineVariantOr();
            if (disabled) {
                fill = withAlpha(theme.card(), 0.55);
                edge = withAlpha(s.onSurface, 0.38);
            } else if (error) {
                edge = s.error;
            } else if (hasFocus() && i == active) {
                edge = withAlpha(s.primary, 0.8);
            }
            p.setPen(QPen(edge, border));
            p.setBrush(fill);
            const double radius = ScreenAdapter::r(5);
            p.drawRoundedRect(r.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
            if (i < text.size()) {
                double alpha = 1.0;
                if (const qint64 at = m_appeared[size_t(i)]; at > 0)
                    alpha = std::clamp(double(now - at) / 300.0, 0.0, 1.0);
                alpha = 1 - std::pow(1 - alpha, 3);  // ease-out
                QColor ink = disabled ? withAlpha(s.onSurface, 0.38) : s.onSurface;
                ink.setAlphaF(ink.alphaF() * alpha);
                p.setPen(ink);
                p.drawText(r, Qt::AlignCenter, text.mid(i, 1));
            } else if (hasFocus() && !disabled && i == active) {
                p.setPen(QPen(withAlpha(s.primary, 0.8), 1.5));
                const double x = r.center().x();
                p.drawLine(QPointF(x, r.top() + h * 0.3), QPointF(x, r.bottom() - h * 0.3));
            }
        }
    }

private:
    bool fading() const
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (qint64 at : m_appeared)
            if (at > 0 && now - at < 300)
                return true;
        return false;
    }

    OtpPinField* m_field;
    std::array<qint64, OtpPinController::length> m_appeared{};
    QTimer m_fade;
    double m_shake = 0;
};

// ---- the field ----

OtpPinField::OtpPinField(OtpPinController* controller, std::function<void(const QString&)> onCompleted, bool verifying,
                         QString errorText, QString verifyingText, QString semanticLabel, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_onCompleted(std::move(onCompleted)),
      m_errorText(std::move(errorText)), m_verifyingText(std::move(verifyingText))
{
    setObjectName(QStringLiteral("OtpPinField"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* cells = new OtpCells(this);
    m_cells = cells;
    m_cells->setAccessibleName(semanticLabel);
    column->addWidget(m_cells);

    m_error = new StyledLabel(m_errorText, TextStyle::bodySmall, role::error());
    m_error->setObjectName(QStringLiteral("otpError"));
    m_error->setWeight(500);
    m_error->hide();
    column->addSpacing(int(std::lround(ScreenAdapter::h(6))));
    column->addWidget(m_error, 0, Qt::AlignHCenter);

    m_verifyingRow = new QWidget;
    m_verifyingRow->setObjectName(QStringLiteral("otpVerifying"));
    auto* row = new QHBoxLayout(m_verifyingRow);
    row->setContentsMargins(0, int(std::lround(ScreenAdapter::h(10))), 0, 0);
    row->setSpacing(int(std::lround(ScreenAdapter::w(8))));
    const QColor tone = withAlpha(scheme().primary, 0.8);
    row->addWidget(VantelInlineDotLoader(tone, withAlpha(tone, 0.22)));
    auto* line = new StyledLabel(m_verifyingText, TextStyle::bodySmall, [] { return withAlpha(scheme().primary, 0.8); });
    line->setWeight(600);
    row->addWidget(line);
    m_verifyingRow->setAccessibleName(m_verifyingText);
    m_verifyingRow->hide();
    column->addWidget(m_verifyingRow, 0, Qt::AlignHCenter);

    m_lastText = m_controller->text();
    connect(m_controller, &OtpPinController::changed, this, &OtpPinField::textChanged);
    connect(m_controller, &OtpPinController::focusRequested, this, [this] { m_cells->setFocus(Qt::OtherFocusReason); });
    connect(m_controller, &OtpPinController::errorTriggered, this, [cells] { cells->shake(); });
    onThemeChanged(this, [this] { update(); m_cells->update(); });
    setVerifying(verifying);
    m_cells->setAccessibleDescription(accessibilityHint());
}

QString OtpPinField::accessibilityHint() const
{
    const int missing = OtpPinController::length - int(m_controller->text().size());
    return missing <= 0 ? QStringLiteral("OTP complete")
                        : QStringLiteral("Enter ") + QString::number(missing) + QStringLiteral(" more OTP digits");
}

bool OtpPinField::verifyingLineShown() const { return !m_verifyingRow->isHidden(); }
bool OtpPinField::errorShown() const { return !m_error->isHidden(); }

void OtpPinField::textChanged()
{
    const QString before = m_lastText;
    const QString now = m_controller->text();
    m_lastText = now;
    static_cast<OtpCells*>(m_cells)->digitsChanged(before, now);
    m_error->setVisible(m_controller->hasError() && !m_errorText.isEmpty());
    m_cells->setAccessibleDescription(accessibilityHint());
    m_cells->update();
    // Reported once, when the fourth digit arrives; no callback while verifying.
    if (now != before && now.size() == OtpPinController::length && !m_verifying && m_onCompleted)
        m_onCompleted(now);
}

void OtpPinField::setVerifying(bool verifying)
{
    m_verifying = verifying;
    m_cells->setCursor(verifying ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    showVerifyingLine(verifying);
    m_cells->update();
}

void OtpPinField::showVerifyingLine(bool show)
{
    if (show == verifyingLineShown() && !m_verifyingRow->graphicsEffect())
        return;
    if (!animationsOn()) {
        m_verifyingRow->setVisible(show);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(m_verifyingRow);
    m_verifyingRow->setGraphicsEffect(effect);
    auto* anim = new QPropertyAnimation(effect, "opacity", m_verifyingRow);
    anim->setDuration(180);
    anim->setStartValue(show ? 0.0 : 1.0);
    anim->setEndValue(show ? 1.0 : 0.0);
    m_verifyingRow->setVisible(true);
    QPointer<QWidget> row(m_verifyingRow);
    connect(anim, &QPropertyAnimation::finished, m_verifyingRow, [row, show] {
        if (!row)
            return;
        row->setGraphicsEffect(nullptr);
        row->setVisible(show);
    });
    anim->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace vantel::ui
