#include "core/ui/widgets/modal.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/session/session.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dot_loader.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

struct Modal::State {
    SharedResult<std::any> done;
};

Modal::Modal(QWidget* window, Router* router, bool barrierDismissible)
    : QWidget(window), m_state(std::make_shared<State>()), m_router(router), m_barrierDismissible(barrierDismissible)
{
    setObjectName(QStringLiteral("Modal"));
    setProperty("vantelModal", true);
    setAccessibleName(QStringLiteral("Dismiss"));
    // The dialog's pages find the caller's router as anywhere else.
    if (router)
        setProperty("vantelRouter", QVariant::fromValue<QObject*>(router));
    setFocusPolicy(Qt::StrongFocus);
    window->installEventFilter(this);
    m_previousFocus = QApplication::focusWidget();
    setGeometry(window->rect());
    show();
    raise();
}

Modal::~Modal() { m_state->done.complete({}); }

Modal* Modal::of(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* m = qobject_cast<const Modal*>(p))
            return const_cast<Modal*>(m);
    return nullptr;
}

void Modal::setContent(QWidget* content)
{
    m_content = content;
    content->setParent(this);
    content->show();
    place();
    content->setFocus();
    if (!qEnvironmentVariableIsSet("VANTEL_TEST_MODE")) {
        // Fade in over the first 30 % of 150 ms.
        auto* effect = new QGraphicsOpacityEffect(content);
        content->setGraphicsEffect(effect);
        auto* anim = new QPropertyAnimation(effect, "opacity", content);
        anim->setDuration(150);
        anim->setKeyValueAt(0, 0.0);
        anim->setKeyValueAt(0.3, 1.0);
        anim->setKeyValueAt(1, 1.0);
        connect(anim, &QPropertyAnimation::finished, content, [content] { content->setGraphicsEffect(nullptr); });
        anim->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

void Modal::place()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    if (m_content) {
        const QSize hint = m_content->sizeHint().boundedTo(size() - QSize(32, 32));
        // The content's own minimum and maximum count too: a size outside them
        // would be corrected by Qt without moving it, and it would sit off centre.
        const QSize s = QSize(std::max(hint.width(), std::min(m_content->minimumSizeHint().width(), width() - 32)),
                              std::max(hint.height(), std::min(m_content->minimumSizeHint().height(), height() - 32)))
                            .expandedTo(m_content->minimumSize())
                            .boundedTo(m_content->maximumSize());
        m_content->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
    }
}

bool Modal::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && e->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(o, e);
}

void Modal::close(std::any result)
{
    if (m_state->done.isDone())
        return;
    m_state->done.complete(std::move(result));
    hide();
    if (m_previousFocus)
        m_previousFocus->setFocus();
    deleteLater();
}

void Modal::dismiss() { close(std::any{}); }

QCoro::Task<std::any> Modal::result()
{
    auto state = m_state;
    co_return co_await state->done.wait();
}

void Modal::tapBarrier()
{
    if (m_barrierDismissible)
        dismiss();
}

void Modal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), argb(0x8A000000));
}

void Modal::mousePressEvent(QMouseEvent* e)
{
    if (m_content && m_content->geometry().contains(e->position().toPoint()))
        return;
    tapBarrier();
}

void Modal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        tapBarrier();
        return;
    }
    QWidget::keyPressEvent(e);
}

QCoro::Task<std::any> showModalAny(QWidget* context, std::function<QWidget*(Modal*)> builder, ModalOptions options)
{
    QWidget* ctx = context ? context : rootContext();
    if (!ctx)
        co_return std::any{};
    // Above everything of the window, shells and side bars included.
    QWidget* window = ctx->window();
    Router* router = Router::of(ctx);
    if (!router) {
        if (Modal* outer = Modal::of(ctx))
            router = outer->router();
    }
    auto* modal = new Modal(window, router, options.barrierDismissible);
    modal->setContent(builder(modal));
    co_return co_await modal->result();
}

namespace {
class Panel : public QWidget {
public:
    Panel() { setAttribute(Qt::WA_StyledBackground, false); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        BoxDecoration d = dialogeboxDecoration();
        d.radius = ScreenAdapter::r(d.radius);
        paintDecoration(p, QRectF(rect()).adjusted(8, 6, -8, -12), d);
    }
};
}  // namespace

QWidget* dialogPanel(QWidget* body, double maxWidth)
{
    auto* panel = new Panel;
    panel->setObjectName(QStringLiteral("dialogPanel"));
    auto* l = new QVBoxLayout(panel);
    const int pad = int(ScreenAdapter::w(18)) + 8;
    l->setContentsMargins(pad, int(ScreenAdapter::h(16)) + 6, pad, int(ScreenAdapter::h(16)) + 12);
    l->addWidget(body);
    panel->setMaximumWidth(int(maxWidth));
    panel->setMinimumWidth(std::min(int(maxWidth), 360));
    return panel;
}

QCoro::Task<std::optional<bool>> showConfirmationDialog(QWidget* context, QString message)
{
    const QString text = message.isEmpty() ? tx("are_you_sure_you_want_to_perform_this_action") + u'?' : message;
    co_return co_await showModal<bool>(context, [text](Modal* modal) {
        auto* body = new QWidget;
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        auto* head = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setPixmap(hugeIcon(IconName::question, scheme().primary, 28));
        head->addWidget(icon);
        head->addSpacing(10);
        head->addWidget(new StyledLabel(tx("confirm_action"), TextStyle::headlineLarge), 1);
        l->addLayout(head);
        l->addSpacing(12);
        auto* m = new StyledLabel(text, TextStyle::bodyLarge);
        m->setObjectName(QStringLiteral("confirmMessage"));
        m->setWordWrap(true);
        l->addWidget(m);
        l->addSpacing(20);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QPointer<Modal> target(modal);
        auto* cancel = new ElevatedBigButton(tx("cancel"), [target] {
            if (target)
                target->close(false);
        }, std::chrono::milliseconds(0));
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setColors(scheme().error, scheme().onError);
        cancel->setMinimumWidth(110);
        auto* confirm = new ElevatedBigButton(tx("confirm"), [target] {
            if (target)
                target->close(true);  // a second tap finds the modal closed
        }, std::chrono::milliseconds(500));
        confirm->setObjectName(QStringLiteral("confirmButton"));
        confirm->setMinimumWidth(110);
        buttons->addWidget(cancel);
        buttons->addSpacing(10);
        buttons->addWidget(confirm);
        l->addLayout(buttons);
        return dialogPanel(body, 440);
    });
}

QCoro::Task<bool> showFormDialog(QWidget* context, QString titleKey, std::vector<FormFieldSpec> fields,
                                 std::function<QCoro::Task<bool>(FormValues)> save)
{
    auto result = co_await showModal<bool>(context, [titleKey, fields, save](Modal* modal) {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("formDialog"));
        auto* l = new QVBoxLayout(body);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(AleartTitle(titleKey));
        auto inputs = std::make_shared<std::vector<std::pair<QString, QPointer<EditTextFormField>>>>();
        for (const auto& f : fields) {
            TextFieldOptions o;
            o.maxLines = f.multiline ? std::optional<int>() : std::optional<int>(1);
            o.initialValue = f.initial;
            o.validator = f.check;
            o.requiredMark = f.required ? QStringLiteral("*") : QString();
            auto* field = new EditTextFormField(f.label, f.hint, o);
            field->setObjectName(QStringLiteral("field:") + f.key);
            inputs->push_back({f.key, field});
            l->addWidget(field);
        }
        l->addSpacing(int(ScreenAdapter::h(20)));
        auto* submit = new ElevatedAsyncButton(tx("save"));
        submit->setObjectName(QStringLiteral("saveButton"));
        QPointer<Modal> target(modal);
        QPointer<QWidget> form(body);
        submit->setAction<bool>(
            [inputs, save, form]() -> QCoro::Task<bool> {
                if (!form || !validateForm(form))
                    co_return false;
                FormValues values;
                for (const auto& [key, field] : *inputs)
                    if (field)
                        values.insert(key, field->text());
                co_return co_await save(std::move(values));
            },
            [target](bool saved) {
                if (saved && target)
                    target->close(true);
            });
        l->addWidget(submit);
        return dialogPanel(body, 520);
    });
    co_return result.value_or(false);
}

ProgressOverlay& ProgressOverlay::operator=(ProgressOverlay&& o) noexcept
{
    if (this != &o) {
        close();
        m_modal = std::move(o.m_modal);
        o.m_modal = nullptr;
    }
    return *this;
}

void ProgressOverlay::close()
{
    if (m_modal)
        m_modal->dismiss();
    m_modal = nullptr;
}

ProgressOverlay showActionProgressSkeleton(QWidget* context, const QString& message)
{
    QWidget* ctx = context ? context : rootContext();
    if (!ctx)
        return {};
    auto* modal = new Modal(ctx->window(), Router::of(ctx), false);
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("progressCard"));
    auto* outer = new QVBoxLayout(card);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    auto* loaderBox = new QWidget;
    loaderBox->setFixedSize(int(ScreenAdapter::w(42)), int(ScreenAdapter::w(42)));
    auto* lb = new QVBoxLayout(loaderBox);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(VantelFullPageLoader(VantelLoaderSize::medium));
    row->addWidget(loaderBox);
    row->addSpacing(14);
    auto* text = new StyledLabel(message, TextStyle::headlineSmall, role::onSurface());
    text->setObjectName(QStringLiteral("progressMessage"));
    text->setMaxLines(2);
    row->addWidget(text, 1);
    QWidget* panel = dialogPanel(body, std::min(360.0, ScreenAdapter::w(360)) + 40);
    outer->addWidget(panel);
    // The red close button over the card's corner: hides the dialog, the
    // action behind it goes on.
    auto* close = new QToolButton(card);
    close->setObjectName(QStringLiteral("progressClose"));
    close->setIcon(hugeQIcon(IconName::close, Qt::white, 16));
    close->setStyleSheet(QStringLiteral("QToolButton { background: #EF5350; border-radius: 13px; padding: 5px; }"));
    close->setFixedSize(26, 26);
    QPointer<Modal> target(modal);
    QObject::connect(close, &QToolButton::clicked, card, [target] {
        if (target)
            target->dismiss();
    });
    class Corner : public QObject {
    public:
        Corner(QWidget* card, QWidget* button) : QObject(card), m_card(card), m_button(button) { card->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                m_button->move(m_card->width() - m_button->width() - 2, 0);
                m_button->raise();
            }
            return false;
        }
        QWidget *m_card, *m_button;
    };
    new Corner(card, close);
    modal->setContent(card);
    return ProgressOverlay(modal);
}

}  // namespace vantel::ui
