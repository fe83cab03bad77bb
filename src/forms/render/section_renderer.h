#pragma once

// The section renderer of a dynamic form and its field dispatch.
//
// AddFormSectionWidget draws one section: its header, then its subject
// groups, its repeated rows (FormAddButtonSection) or one FormChecklistBuilder
// per field. A newly published state is shown with `setState`: when the
// section's structure is unchanged (same fields shown, same rows, same
// nested fields, same refresh key) every renderer is updated in place, so the
// field being typed in keeps focus, cursor, selection and composition; only a
// change of structure builds the section's widgets again (the old ones go at
// the next turn of the event loop, as the input that caused the change may
// still be running).

#include "forms/frame/form_frame.h"
#include "forms/frame/form_sizes.h"
#include "forms/render/field_renderers.h"

#include <QWidget>

#include <boost/json.hpp>

#include <map>

namespace vantel {

class Debouncer;
class SubjectMap;

namespace ui {
class FlowLayout;
}

// One field of a section, with a checkbox's nested fields beneath it.
class FormChecklistBuilder : public QWidget {
    Q_OBJECT
public:
    FormChecklistBuilder(FormRenderEnv env, const FormSection& section, const FormChecklist& field, int fieldWidth,
                         const QList<FormChecklist>& allFields, PrefillCallback prefill, QWidget* parent = nullptr);
    // Whether the field draws nothing (hidden by a controlling field, an
    // address field under a ticked "Same As", or a kind not drawn).
    bool isEmpty() const { return m_renderers.empty(); }
    // Whether the field spans the whole line.
    bool spansLine() const { return m_spansLine; }
    void refresh(const FormSection& section, const FormChecklist& field);
    void setFieldWidth(int width);
    // The renderers by path: the field id, "P/N" and "P/N/S" for nested ones.
    const std::map<QString, FormFieldRenderer*>& renderers() const { return m_renderers; }

    // The structure the field is drawn with (what, when it changes, needs new
    // widgets rather than new answers).
    static QString structureOf(const FormSection& section, const FormChecklist& field,
                               const QList<FormChecklist>& allFields);

private:
    void add(const QString& path, FormFieldRenderer* r, QLayout* into);
    std::map<QString, FormFieldRenderer*> m_renderers;
    bool m_spansLine = false;
    int m_width = 0;
};

// A section whose fields repeat in rows, with an add button.
class FormAddButtonSection : public QWidget {
    Q_OBJECT
public:
    FormAddButtonSection(FormRenderEnv env, const FormSection& section, int fieldWidth, PrefillCallback prefill,
                         QWidget* parent = nullptr);
    void refresh(const FormSection& section);
    void setFieldWidth(int width);
    // The renderers by row item number.
    const std::map<qint64, FormFieldRenderer*>& renderers() const { return m_renderers; }
    QList<RemoveButton*> removeLinks() const { return m_removeLinks; }
    QAbstractButton* addButton() const { return m_add; }

    struct Item {
        qint64 srNo;
        QString key;
        QString value;
    };
    // The drawable items of the rows, in order: items with an integer
    // "sr_no"; elements that are not maps count as empty.
    static QList<QList<Item>> itemsOf(const FormSection& section);
    static QString structureOf(const FormSection& section);

private:
    FormRenderEnv m_env;
    std::map<qint64, FormFieldRenderer*> m_renderers;
    QList<RemoveButton*> m_removeLinks;
    QAbstractButton* m_add = nullptr;
};

struct SectionRenderInputs {
    // The application's form setting id (empty off the application form).
    QString formSettingId;
    // The application's "excel_map_keys": {"sectionId", "section_selected_keys"}.
    QList<boost::json::object> prefillMaps;
    bool studentWise = false;
    QStringList prefilledSubjectIds;
    int windowWidth = 1280;
};

class AddFormSectionWidget : public QWidget {
    Q_OBJECT
public:
    AddFormSectionWidget(FormRenderEnv env, FormSection section, FormSections form, SectionRenderInputs inputs = {},
                         QWidget* parent = nullptr);
    // A new state of the form: in place when the structure is unchanged.
    void setState(const FormSection& section, const FormSections& form);
    void setWindowWidth(int width);
    // The width of one field: the form's field width, never wider than the
    // section itself (on a phone-wide window it would spill out of its card).
    int fieldWidth() const;
    // Its fields narrow to the width it is given, so its own width never
    // pushes its card wider.
    QSize minimumSizeHint() const override;
    QString refreshKey() const { return m_refreshKey; }
    // How many times the section's widgets were built (the first included).
    int buildCount() const { return m_builds; }
    const FormSection& section() const { return m_section; }
    // Every renderer of the section as drawn now.
    QList<FormFieldRenderer*> renderers() const;
    bool validate();

    // The prefill callback of the section's text fields.
    void triggerExcelPrefill(const QString& value, bool isRow, std::optional<qint64> srNo);
    Debouncer* prefillDebouncer() const { return m_prefillDebounce; }
    // The section's prefill map ("sectionId" equal to the section's id), or empty.
    boost::json::object prefillMap() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void rebuild();
    QString structure() const;
    void spanLines();
    void applyFieldWidth();
    QCoro::Task<> runPrefill(QString value, bool isRow, std::optional<qint64> srNo);

    FormRenderEnv m_env;
    FormSection m_section;
    FormSections m_form;
    QList<FormChecklist> m_allFields;
    SectionRenderInputs m_inputs;
    QString m_refreshKey;
    QString m_structure;
    int m_builds = 0;
    QWidget* m_content = nullptr;
    QList<FormChecklistBuilder*> m_builders;
    QList<SubjectMap*> m_subjectMaps;
    FormAddButtonSection* m_rows = nullptr;
    Debouncer* m_prefillDebounce = nullptr;
};

}  // namespace vantel
