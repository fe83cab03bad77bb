#include "forms/pages/collection/student_collection_fill_form_page.h"

#include "core/async/latch.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/module/registration.h"
#include "core/routing/router.h"
#include "core/ui/render/async_view.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dot_loader.h"
#include "core/ui/widgets/error_page.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/toast.h"
#include "forms/frame/form_sizes.h"
#include "forms/pages/collection/collection_preview_parts.h"
#include "forms/render/form_render_env.h"
#include "forms/render/section_renderer.h"
#include "forms/rules/dependency_rules.h"
#include "institute/admission/one_apply_detail.h"
#include "institute/admission/service_admission.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

QWidget* centred(const QString& text, ui::TextStyle style, const char* name)
{
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    auto* label = new ui::StyledLabel(text, style);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    col->addWidget(label, 1);
    return box;
}

QList<bj::object> objectsOf(const QList<JsonObject>& list)
{
    QList<bj::object> out;
    for (const JsonObject& e : list)
        out << e.get();
    return out;
}

}  // namespace

// ---- page ----

StudentCollectionFillFormPage::StudentCollectionFillFormPage(const PageContext& context)
    : Page(context), m_sId(values().text(u"sId")), m_appId(values().text(u"appId"))
{
    setObjectName(u"StudentCollectionFillFormPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_detail = new ui::AsyncView<OneApplyDetail>(scope(), getApplicationDetailProvider(m_appId),
                                                 [this](const OneApplyDetail& d) { return forDetail(d); });
    layout->addWidget(m_detail);
}

StudentCollectionFormView* StudentCollectionFillFormPage::formView() const
{
    return findChild<StudentCollectionFormView*>();
}

QWidget* StudentCollectionFillFormPage::forDetail(const OneApplyDetail& detail)
{
    if (detail.institute.admissionDepart.empty())
        return centred(u"No Admission Id Found"_s, ui::TextStyle::headlineMediumOne, "noAdmission");
    if (detail.siteApplyLink != u"Open")
        return centred(detail.applicationName + u" Application Closed"_s, ui::TextStyle::headlineMediumTwo,
                       "applicationClosed");
    ApplicationFormKey key{detail.institute.id, *detail.institute.admissionDepart.begin(), detail.id, m_sId};
    return new StudentCollectionFormView(this, std::move(key), detail.studentFormSetting,
                                         objectsOf(detail.sectionSelectedKeys), detail.applicationName);
}

// ---- form ----

StudentCollectionFormView::StudentCollectionFormView(Page* page, ApplicationFormKey key, QString studentFormSetting,
                                                     QList<bj::object> prefillMaps, QString applicationName,
                                                     QWidget* parent)
    : QWidget(parent),
      m_page(page),
      m_key(std::move(key)),
      m_formSetting(std::move(studentFormSetting)),
      m_prefillMaps(std::move(prefillMaps)),
      m_applicationName(std::move(applicationName))
{
    setObjectName(u"collectionFormView"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_form.watch(page->scope(), getDynamicStudentApplicationFormProvider(m_key), this, [this] { render(); });
    render();
}

GetDynamicStudentApplicationForm* StudentCollectionFormView::holder() const
{
    return m_form.isWatching() ? m_form.get().get() : nullptr;
}

QList<AddFormSectionWidget*> StudentCollectionFormView::shownSections() const
{
    QList<AddFormSectionWidget*> shown;
    for (AddFormSectionWidget* s : m_sections)
        if (!s->isHidden())
            shown << s;
    return shown;
}

QAbstractButton* StudentCollectionFormView::previewButton() const { return m_preview; }

void StudentCollectionFormView::render()
{
    GetDynamicStudentApplicationForm* current = holder();
    if (!current)
        return;
    const auto& v = current->state();
    const auto replace = [this](QWidget* content) {
        if (m_content) {
            m_content->hide();
            m_content->deleteLater();
        }
        m_sectionsBox = nullptr;
        m_sections.clear();
        m_sectionIds.clear();
        m_preview = nullptr;
        m_content = content;
        layout()->addWidget(content);
    };
    if (v.hasError()) {
        QPointer<StudentCollectionFormView> self(this);
        replace(ui::ErrorPage::reloading(v.exception, v.error, [self] {
            if (self)
                self->m_form.invalidate();
        }));
        return;
    }
    if (!v.data) {
        if (!m_content || m_sectionsBox)
            replace(ui::LoadingIndicator());
        return;
    }
    if (!m_sectionsBox) {
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        replace(scroll);
        auto* body = new QWidget;
        auto* col = new QVBoxLayout(body);
        col->setContentsMargins(w(16), h(12), w(16), h(24));
        col->setSpacing(h(8));
        auto* head = new QHBoxLayout;
        auto* name = new ui::StyledLabel(m_applicationName, ui::TextStyle::headlineLarge);
        name->setWeight(700);
        name->setWordWrap(true);
        head->addWidget(name, 1);
        auto* cancel = new QToolButton;
        cancel->setObjectName(u"cancelButton"_s);
        cancel->setIcon(ui::hugeQIcon(ui::IconName::close, ui::scheme().error, 22));
        cancel->setAutoRaise(true);
        cancel->setCursor(Qt::PointingHandCursor);
        cancel->setToolTip(tx("cancel"));
        QPointer<Page> page(m_page);
        connect(cancel, &QToolButton::clicked, this, [page] {
            auto ask = [](QPointer<Page> page) -> QCoro::Task<> {
                const std::optional<bool> yes = co_await ui::showConfirmationDialog(page);
                if (page && yes.value_or(false) && page->router().canPop())
                    page->router().pop();
            };
            detach(ask(page), "collection form cancel");
        });
        head->addWidget(cancel);
        col->addLayout(head);
        m_sectionsBox = new QWidget;
        auto* sectionsCol = new QVBoxLayout(m_sectionsBox);
        sectionsCol->setContentsMargins(0, 0, 0, 0);
        sectionsCol->setSpacing(h(12));
        col->addWidget(m_sectionsBox);
        col->addSpacing(h(16));
        m_preview = new ui::ElevatedBigButton(tx("preview"), [this] { openPreview(); });
        m_preview->setObjectName(u"previewButton"_s);
        m_preview->setColors(ui::AppColor::success, QColor(Qt::white));
        m_preview->setFixedHeightUnits(45);
        m_preview->setFixedWidth(int(formButtonWidth(this)));
        col->addWidget(m_preview, 0, Qt::AlignHCenter);
        col->addStretch(1);
        scroll->setWidget(body);
    }
    showForm(*v.data);
}

void StudentCollectionFormView::showForm(const FormSections& sections)
{
    QStringList ids;
    for (const FormSection& s : sections)
        ids << s.id;
    const QList<FormChecklist> all = allFieldsOf(sections);
    if (ids != m_sectionIds) {
        // Another form: new renderers, one per section.
        for (AddFormSectionWidget* s : m_sections) {
            s->hide();
            s->deleteLater();
        }
        m_sections.clear();
        m_sectionIds = ids;
        QPointer<StudentCollectionFormView> self(this);
        const FormRenderEnv env =
            formRenderEnv(m_page->scope(), [self]() -> FormStateHolder* { return self ? self->holder() : nullptr; });
        SectionRenderInputs inputs;
        inputs.formSettingId = m_formSetting;
        inputs.prefillMaps = m_prefillMaps;
        inputs.windowWidth = int(formWindowWidth(this));
        for (const FormSection& section : sections) {
            auto* renderer = new AddFormSectionWidget(env, section, sections, inputs);
            renderer->setVisible(isCollectionSectionVisible(section, all));
            m_sections << renderer;
            m_sectionsBox->layout()->addWidget(renderer);
        }
        return;
    }
    for (int i = 0; i < sections.size(); ++i) {
        const bool visible = isCollectionSectionVisible(sections[i], all);
        if (visible)
            m_sections[i]->setState(sections[i], sections);
        m_sections[i]->setVisible(visible);
    }
}

void StudentCollectionFormView::openPreview()
{
    GetDynamicStudentApplicationForm* current = holder();
    if (!current || !current->state().data)
        return;
    bool valid = true;
    for (AddFormSectionWidget* s : shownSections())
        valid = s->validate() && valid;
    if (!valid)
        return;
    const FormSections& sections = *current->state().data;
    auto go = [](QPointer<Page> page, QString sId, QString appId, QString insId,
                 std::vector<FormSection> snapshot) -> QCoro::Task<> {
        if (!page)
            co_return;
        co_await page->router().pushNamed(u"studentCollectionPreviewFormName"_s, {{u"sId"_s, sId}},
                                          {{u"appId"_s, appId}, {u"insId"_s, insId}}, std::any(std::move(snapshot)));
    };
    detach(go(QPointer<Page>(m_page), m_key.studentId.value_or(QString()), m_key.applicationId, m_key.instituteId,
              std::vector<FormSection>(sections.begin(), sections.end())),
           "collection preview");
}

void StudentCollectionFormView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int width = int(formWindowWidth(this));
    for (AddFormSectionWidget* s : m_sections)
        s->setWindowWidth(width);
    if (m_preview)
        m_preview->setFixedWidth(int(formButtonWidth(this)));
}

}  // namespace vantel

VANTEL_REGISTER(collection_fill_page)
{
    vantel::registerPage<vantel::StudentCollectionFillFormPage>("StudentCollectionFillFormPage");
}
