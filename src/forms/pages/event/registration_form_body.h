#pragma once

// The body of the registration form pages (event, side event, other
// registration): a form state holder's sections shown while they load, fail
// (error page with retry) or arrive; then one scrolling column with a title
// row and its cancel icon, the page's own inputs, the sections the page's
// rule shows, and the button that checks everything and hands the current
// sections on.
//
// The sections are drawn by AddFormSectionWidget; a newly published state
// updates the drawn sections in place, so the field being typed in keeps its
// focus. A section that appears is added, one that disappears goes.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "forms/render/section_renderer.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QVBoxLayout;

namespace vantel {

namespace ui {
class ElevatedBigButton;
}

struct RegistrationFormOptions {
    QString title;
    QString buttonLabel;
    double buttonHeight = 40;  // design units
    // The page's own inputs above the sections (none: nothing).
    std::function<QWidget*()> ownInputs;
    // The sections drawn, from all sections with their answers.
    std::function<FormSections(const FormSections&)> visible;
    // Every check passed: the current sections, answers included.
    std::function<void(const FormSections&)> onDone;
};

// The part of the body that does not depend on the holder's kind.
class RegistrationFormFrame : public QWidget {
    Q_OBJECT
public:
    RegistrationFormFrame(Page* page, RegistrationFormOptions options, QWidget* parent = nullptr);

    // Shown while no sections are there yet.
    void showLoading();
    void showError(std::exception_ptr error, const QString& text, std::function<void()> retry);
    // The current sections of the holder `holder` gives.
    void showSections(const FormSections& sections, std::function<FormStateHolder*()> holder);

    // Runs the checks; true when all pass (the failing inputs show why).
    bool validate();
    // The button's press (tests press it too).
    void pressButton();
    QList<AddFormSectionWidget*> sectionWidgets() const;
    ui::ElevatedBigButton* button() const { return m_button; }
    QWidget* ownInputs() const { return m_own; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildContent(std::function<FormStateHolder*()> holder);
    void clearBody();

    Page* m_page;
    RegistrationFormOptions m_options;
    QVBoxLayout* m_layout;
    QWidget* m_body = nullptr;  // loader, error page or content
    QWidget* m_own = nullptr;
    QVBoxLayout* m_sectionsLayout = nullptr;
    QWidget* m_sectionsHost = nullptr;
    ui::ElevatedBigButton* m_button = nullptr;
    std::map<QString, QPointer<AddFormSectionWidget>> m_sections;
    QList<QString> m_order;
    FormSections m_current;
    std::function<FormStateHolder*()> m_envHolder;
    bool m_hasContent = false;
};

// Watches the holder of provider `handle` and feeds the frame.
template <class H>
class RegistrationFormBody : public RegistrationFormFrame {
public:
    RegistrationFormBody(Page* page, state::ProviderHandle<std::shared_ptr<H>> handle, RegistrationFormOptions options,
                         QWidget* parent = nullptr)
        : RegistrationFormFrame(page, std::move(options), parent)
    {
        m_watch.watch(page->scope(), std::move(handle), this, [this] { render(); });
        render();
    }

private:
    void render()
    {
        const auto& value = m_watch.get()->state();
        if (value.data) {
            showSections(*value.data, [this]() -> FormStateHolder* {
                return m_watch.isWatching() ? m_watch.get().get() : nullptr;
            });
            return;
        }
        if (value.isLoading()) {
            showLoading();
            return;
        }
        showError(value.exception, value.error, [this] { m_watch.invalidate(); });
    }

    state::Watch<std::shared_ptr<H>> m_watch;
};

}  // namespace vantel
