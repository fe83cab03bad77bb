#include "forms/pages/event/registration_form_body.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/routing/router.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "forms/render/form_render_env.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> confirmAndLeave(QPointer<Page> page)
{
    if (!page)
        co_return;
    const std::optional<bool> answer = co_await ui::showConfirmationDialog(page);
    if (page && answer.value_or(false) && page->router().canPop())
        page->router().pop();
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

}  // namespace

RegistrationFormFrame::RegistrationFormFrame(Page* page, RegistrationFormOptions options, QWidget* parent)
    : QWidget(parent), m_page(page), m_options(std::move(options)), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void RegistrationFormFrame::clearBody()
{
    if (m_body) {
        m_layout->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
        m_body = nullptr;
    }
    m_hasContent = false;
    m_sections.clear();
    m_order.clear();
    m_own = nullptr;
    m_sectionsHost = nullptr;
    m_sectionsLayout = nullptr;
    m_button = nullptr;
}

void RegistrationFormFrame::showLoading()
{
    if (m_hasContent)
        return;  // a reload keeps the form on screen
    clearBody();
    m_body = ui::LoadingIndicator();
    m_layout->addWidget(m_body);
}

void RegistrationFormFrame::showError(std::exception_ptr error, const QString& text, std::function<void()> retry)
{
    clearBody();
    auto again = [retry]() -> QCoro::Task<> {
        retry();
        co_return;
    };
    m_body = error ? new ui::ErrorPage(again, error) : new ui::ErrorPage(again, text);
    m_layout->addWidget(m_body);
}

void RegistrationFormFrame::buildContent(std::function<FormStateHolder*()> holder)
{
    clearBody();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"registrationFormScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(int(ScreenAdapter::w(16)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(16)),
                            int(ScreenAdapter::h(24)));

    auto* titleRow = new QHBoxLayout;
    auto* title = new ui::StyledLabel(m_options.title, ui::TextStyle::headlineMediumTwo);
    title->setObjectName(u"formTitle"_s);
    title->setWeight(700);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    auto* cancel = new QToolButton;
    cancel->setObjectName(u"cancelForm"_s);
    cancel->setAutoRaise(true);
    cancel->setIcon(ui::hugeQIcon(ui::IconName::cancel, ui::AppColor::error, 24));
    cancel->setIconSize(QSize(24, 24));
    cancel->setToolTip(tx("cancel"));
    QPointer<Page> page(m_page);
    connect(cancel, &QToolButton::clicked, this, [page] { detach(confirmAndLeave(page), "leave the form"); });
    titleRow->addWidget(cancel, 0, Qt::AlignTop);
    col->addLayout(titleRow);
    col->addWidget(divider());

    if (m_options.ownInputs) {
        m_own = m_options.ownInputs();
        col->addWidget(m_own);
    }

    m_sectionsHost = new QWidget;
    m_sectionsHost->setObjectName(u"formSections"_s);
    m_sectionsLayout = new QVBoxLayout(m_sectionsHost);
    m_sectionsLayout->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_sectionsHost);

    col->addSpacing(int(ScreenAdapter::h(16)));
    QPointer<RegistrationFormFrame> self(this);
    m_button = new ui::ElevatedBigButton(m_options.buttonLabel, [self] {
        if (self)
            self->pressButton();
    });
    m_button->setObjectName(u"formDoneButton"_s);
    m_button->setColors(ui::AppColor::success, QColor(Qt::white));
    m_button->setFixedHeightUnits(m_options.buttonHeight);
    m_button->setFixedWidth(int(formButtonWidth(this)));
    col->addWidget(m_button, 0, Qt::AlignHCenter);
    col->addStretch(1);

    scroll->setWidget(inner);
    m_body = scroll;
    m_layout->addWidget(m_body);
    m_hasContent = true;
    m_envHolder = std::move(holder);
}

void RegistrationFormFrame::showSections(const FormSections& sections, std::function<FormStateHolder*()> holder)
{
    if (!m_hasContent)
        buildContent(std::move(holder));
    m_current = sections;
    const FormSections shown = m_options.visible ? m_options.visible(sections) : sections;
    const int width = int(formWindowWidth(this));

    QList<QString> order;
    std::map<QString, QPointer<AddFormSectionWidget>> kept;
    for (const FormSection& s : shown) {
        QPointer<AddFormSectionWidget> w;
        if (auto it = m_sections.find(s.id); it != m_sections.end() && it->second) {
            w = it->second;
            w->setState(s, sections);
            m_sections.erase(it);
        } else {
            SectionRenderInputs inputs;
            inputs.windowWidth = width;
            w = new AddFormSectionWidget(formRenderEnv(m_page->scope(), m_envHolder), s, sections, inputs);
        }
        order << s.id;
        kept[s.id] = w;
    }
    // Sections no longer shown go at the next turn: the input that hid them
    // may still be running.
    for (auto& [id, w] : m_sections)
        if (w) {
            m_sectionsLayout->removeWidget(w);
            w->hide();
            w->deleteLater();
        }
    if (order != m_order) {
        for (const QString& id : order)
            m_sectionsLayout->removeWidget(kept[id]);
        for (const QString& id : order)
            m_sectionsLayout->addWidget(kept[id]);
    }
    m_sections = std::move(kept);
    m_order = std::move(order);
}

QList<AddFormSectionWidget*> RegistrationFormFrame::sectionWidgets() const
{
    QList<AddFormSectionWidget*> out;
    for (const QString& id : m_order)
        if (auto it = m_sections.find(id); it != m_sections.end() && it->second)
            out << it->second.data();
    return out;
}

bool RegistrationFormFrame::validate()
{
    if (!m_hasContent)
        return false;
    bool ok = true;
    if (m_own)
        ok = ui::validateForm(m_own) && ok;
    for (AddFormSectionWidget* s : sectionWidgets())
        ok = s->validate() && ok;
    return ok;
}

void RegistrationFormFrame::pressButton()
{
    if (!validate())
        return;
    if (m_options.onDone)
        m_options.onDone(m_current);
}

void RegistrationFormFrame::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_hasContent)
        return;
    if (m_button)
        m_button->setFixedWidth(int(formButtonWidth(this)));
    const int width = int(formWindowWidth(this));
    for (AddFormSectionWidget* s : sectionWidgets())
        s->setWindowWidth(width);
}

}  // namespace vantel
