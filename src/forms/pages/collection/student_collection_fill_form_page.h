#pragma once

// A student fills one collection form: the application's state (closed, no
// admission department) or its visible sections, each drawn by the section
// renderer, then "preview", which checks every field and opens the preview
// with a snapshot of the answers.

#include "core/routing/page.h"
#include "core/state/watch.h"
#include "forms/state/form_families.h"

#include <QPointer>

#include <map>

namespace vantel {

struct OneApplyDetail;
class AddFormSectionWidget;

namespace ui {
class AsyncViewBase;
class ElevatedBigButton;
}

class StudentCollectionFormView;

class StudentCollectionFillFormPage : public Page {
    Q_OBJECT
public:
    explicit StudentCollectionFillFormPage(const PageContext& context);
    // The form under the application's state (tests), or null.
    StudentCollectionFormView* formView() const;

private:
    QWidget* forDetail(const OneApplyDetail& detail);
    QString m_sId;
    QString m_appId;
    ui::AsyncViewBase* m_detail = nullptr;
};

// The sections of one opened collection form, kept in step with its state.
class StudentCollectionFormView : public QWidget {
    Q_OBJECT
public:
    StudentCollectionFormView(Page* page, ApplicationFormKey key, QString studentFormSetting,
                              QList<boost::json::object> prefillMaps, QString applicationName, QWidget* parent = nullptr);
    // The section renderers shown now, in order.
    QList<AddFormSectionWidget*> shownSections() const;
    QAbstractButton* previewButton() const;
    // Validates every shown field; when all pass, opens the preview.
    void openPreview();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    void showForm(const FormSections& sections);
    GetDynamicStudentApplicationForm* holder() const;

    Page* m_page;
    ApplicationFormKey m_key;
    QString m_formSetting;
    QList<boost::json::object> m_prefillMaps;
    QString m_applicationName;
    state::Watch<std::shared_ptr<GetDynamicStudentApplicationForm>> m_form;
    QPointer<QWidget> m_content;
    QWidget* m_sectionsBox = nullptr;
    QStringList m_sectionIds;
    QList<AddFormSectionWidget*> m_sections;  // one per section, hidden while not visible
    ui::ElevatedBigButton* m_preview = nullptr;
};

}  // namespace vantel
