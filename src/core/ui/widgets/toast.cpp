#include "core/ui/widgets/toast.h"

#include "core/layout/screen.h"
#include "core/session/session.h"
#include "core/ui/theme/text_styles.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPainter>
#include <QSoundEffect>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

SnackBarKind kindFor(const QColor& color)
{
    const QRgb c = color.rgba();
    if (c == StandardColors::green.rgba() || c == AppColor::success.rgba())
        return SnackBarKind::success;
    if (c == StandardColors::red.rgba() || c == AppColor::error.rgba())
        return SnackBarKind::error;
    if (c == StandardColors::orange.rgba() || c == AppColor::warning.rgba())
        return SnackBarKind::warning;
    return SnackBarKind::info;
}

ToastTexts resolveToastTexts(const QString& title, const std::optional<QString>& description, SnackBarKind kind)
{
    QString t = title;
    if (t.isEmpty()) {
        switch (kind) {
        case SnackBarKind::info: t = QStringLiteral("Info"); break;
        case SnackBarKind::success: t = QStringLiteral("Success"); break;
        case SnackBarKind::warning: t = QStringLiteral("Warning"); break;
        case SnackBarKind::error: t = QStringLiteral("Error"); break;
        }
    }
    if (t.size() <= 60)
        return {t, description};
    const int space = int(t.lastIndexOf(u' ', 60));
    const int cut = space <= 30 ? 60 : space;
    const QString shown = t.left(cut).trimmed() + QChar(0x2026);
    const QString full = description ? t + QStringLiteral("\n\n") + *description : t;
    return {shown, full};
}

// ---- sound ----

namespace {
struct Sound {
    QSoundEffect* effect = nullptr;
    int attempts = 0;
    QString source = QStringLiteral("qrc:/assets/sounds/success_snackbar.wav");
};
Sound& sound()
{
    static Sound s;
    return s;
}
bool hasAudioOutput()
{
    if (qEnvironmentVariableIsSet("VANTEL_TEST_MODE") || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    return !QMediaDevices::audioOutputs().isEmpty();
}
}  // namespace

void SuccessSound::play()
{
    Sound& s = sound();
    // A failed or missing load is dropped: this toast tries again.
    if (s.effect && s.effect->status() == QSoundEffect::Error) {
        s.effect->deleteLater();
        s.effect = nullptr;
    }
    const bool output = hasAudioOutput();
    if (!s.effect) {
        ++s.attempts;
        if (!output && !QFile::exists(QUrl(s.source).isLocalFile() ? QUrl(s.source).toLocalFile()
                                                                   : s.source.mid(3))) {
            return;  // nothing to load; the next toast tries again
        }
        if (!output)
            return;  // silent without an audio device
        s.effect = new QSoundEffect(qApp);
        s.effect->setSource(QUrl(s.source));
        s.effect->setVolume(0.8f);
    }
    if (!output)
        return;
    if (s.effect->status() == QSoundEffect::Ready) {
        s.effect->stop();
        s.effect->play();
        return;
    }
    QObject::connect(s.effect, &QSoundEffect::statusChanged, s.effect, [effect = s.effect] {
        if (effect->status() == QSoundEffect::Ready)
            effect->play();
    }, Qt::SingleShotConnection);
}

int SuccessSound::loadAttempts() { return sound().attempts; }

void SuccessSound::setSourceForTests(const QString& url)
{
    sound().source = url;
    if (sound().effect) {
        sound().effect->deleteLater();
        sound().effect = nullptr;
    }
}

// ---- toast widgets ----

namespace {

constexpr int kLifetimeMs = 3000;

struct KindColors {
    QColor fill, fg;
    IconName icon;
};

KindColors colorsFor(SnackBarKind kind)
{
    const SemanticColors& s = currentTheme().semantic;
    switch (kind) {
    case SnackBarKind::info: return {s.info, s.onInfo, IconName::info};
    case SnackBarKind::success: return {s.success, s.onSuccess, IconName::checkCircle};
    case SnackBarKind::warning: return {s.warning, s.onWarning, IconName::warning};
    case SnackBarKind::error: return {s.error, s.onError, IconName::error};
    }
    return {s.info, s.onInfo, IconName::info};
}

class ToastLayer;

class Toast : public QWidget {
public:
    Toast(QWidget* window, SnackBarKind kind, const ToastTexts& texts) : QWidget(window), m_kind(kind)
    {
        setObjectName(QStringLiteral("Toast"));
        setProperty("toastKind", int(kind));
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
        const KindColors k = colorsFor(kind);
        auto* l = new QVBoxLayout(this);
        const int padH = 16 + 22 + 12;  // room for the icon
        l->setContentsMargins(padH, 14, 34, 24);
        l->setSpacing(2);
        m_title = new StyledLabel(texts.title, TextStyle::headlineSmall, role::fixed(k.fg));
        m_title->setObjectName(QStringLiteral("toastTitle"));
        m_title->setMaxLines(2);
        l->addWidget(m_title);
        if (texts.description) {
            m_description = new StyledLabel(*texts.description, TextStyle::bodySmall, role::fixed(k.fg));
            m_description->setObjectName(QStringLiteral("toastDescription"));
            m_description->setMaxLines(6);
            l->addWidget(m_description);
        }
        setFixedWidth(400);
        setMinimumHeight(64);
        m_born = QDateTime::currentMSecsSinceEpoch();
        m_tick.setInterval(50);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] {
            if (QDateTime::currentMSecsSinceEpoch() - m_born >= kLifetimeMs)
                dismiss();
            else
                update();
        });
        m_tick.start();
    }
    QString titleText() const { return m_title->text(); }
    QString descriptionText() const { return m_description ? m_description->fullText() : QString(); }
    void dismiss();

protected:
    void paintEvent(QPaintEvent*) override
    {
        const KindColors k = colorsFor(m_kind);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = ScreenAdapter::r(currentTheme().radii.md);
        const QRectF box = QRectF(rect()).adjusted(4, 2, -4, -10);
        paintDecoration(p, box,
                        BoxDecoration{k.fill, {}, 0, radius,
                                      {{withAlpha(scheme().shadowOr(), 0.03 * 3), 6, 16 * ScreenAdapter::r(1)}}});
        p.drawPixmap(QPointF(box.left() + 14, box.top() + 12), hugeIcon(k.icon, k.fg, 22));  // beside the title
        // The remaining time, as a bar along the bottom.
        const double left = 1.0 - std::clamp((QDateTime::currentMSecsSinceEpoch() - m_born) / double(kLifetimeMs), 0.0, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(k.fg, 0.85));
        p.drawRoundedRect(QRectF(box.left() + radius, box.bottom() - 4, (box.width() - 2 * radius) * left, 3), 1.5, 1.5);
        if (underMouse())
            p.drawPixmap(closeRect().topLeft(), hugeIcon(IconName::close, k.fg, 16));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (underMouse() && closeRect().adjusted(-6, -6, 6, 6).contains(e->position()))
            dismiss();
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
            update();
        return QWidget::event(e);
    }

private:
    QRectF closeRect() const { return QRectF(width() - 4 - 26, 12, 16, 16); }
    SnackBarKind m_kind;
    StyledLabel* m_title = nullptr;
    StyledLabel* m_description = nullptr;
    QTimer m_tick;
    qint64 m_born = 0;
};

// Places the toasts of one window in a column at its top right.
class ToastLayer : public QObject {
public:
    explicit ToastLayer(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("ToastLayer"));
        window->installEventFilter(this);
    }
    static ToastLayer* of(QWidget* window)
    {
        if (auto* l = window->findChild<ToastLayer*>(QStringLiteral("ToastLayer"), Qt::FindDirectChildrenOnly))
            return l;
        return new ToastLayer(window);
    }
    void add(Toast* t)
    {
        m_toasts << t;
        t->show();
        t->raise();
        layoutToasts();
    }
    void remove(Toast* t)
    {
        m_toasts.removeAll(t);
        layoutToasts();
    }
    QList<QWidget*> toasts() const
    {
        QList<QWidget*> out;
        for (const auto& t : m_toasts)
            if (t)
                out << t.data();
        return out;
    }
    void layoutToasts()
    {
        int y = 12;
        for (const auto& t : m_toasts) {
            if (!t)
                continue;
            t->adjustSize();
            t->move(m_window->width() - t->width() - 12, y);
            t->raise();
            y += t->height() + 4;
        }
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_window && e->type() == QEvent::Resize)
            layoutToasts();
        return false;
    }

private:
    QWidget* m_window;
    QList<QPointer<Toast>> m_toasts;
};

void Toast::dismiss()
{
    m_tick.stop();
    hide();
    if (auto* layer = ToastLayer::of(parentWidget()))
        layer->remove(this);
    deleteLater();
}

}  // namespace

void notifyToast(QWidget* context, const QString& title, const std::optional<QString>& description, SnackBarKind kind)
{
    QWidget* ctx = context ? context : rootContext();
    if (!ctx)
        return;
    QWidget* window = ctx->window();
    if (kind == SnackBarKind::success)
        SuccessSound::play();
    const ToastTexts texts = resolveToastTexts(title, description, kind);
    ToastLayer::of(window)->add(new Toast(window, kind, texts));
}

void successToast(QWidget* context, const QString& message, const QColor& color, const std::optional<QString>& description)
{
    notifyToast(context, message, description, kindFor(color));
}

QList<QWidget*> visibleToasts(QWidget* window)
{
    if (!window)
        return {};
    auto* layer = window->findChild<ToastLayer*>(QStringLiteral("ToastLayer"), Qt::FindDirectChildrenOnly);
    return layer ? layer->toasts() : QList<QWidget*>{};
}

}  // namespace vantel::ui
