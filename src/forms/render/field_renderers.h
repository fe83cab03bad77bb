#pragma once

// One renderer per field kind of a dynamic form. A renderer keeps no answer:
// it shows the answer of the record it was last given and writes every
// change through the holder's operations. A newly published state reaches it
// through `refresh`, which updates the shown widgets in place, so the input
// being typed in keeps its focus, cursor, selection and composition.
//
// Modes: a field of the section (single mode: `updateData`), a field of a
// repeated row (row mode: given the item's "sr_no", its answer and the
// remove link; `updateMultiField`), or a field nested under a checkbox (its
// own writer, see the section renderer).

#include "forms/render/form_render_env.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QLayout;

namespace vantel {

namespace ui {
class EditTextFormField;
class FilePickOption;
class StyledLabel;
class OutlineCustomButton;
template <typename T>
class EditDropDownMenu;
}  // namespace ui

// The place of a field in a repeated row.
struct RowPlace {
    qint64 srNo = 0;
    QString answer;               // the item's "value" as text
    QWidget* removeLink = nullptr;  // stands where the instruction link would
};

// (text, in a repeated row, the row item's number)
using PrefillCallback = std::function<void(const QString&, bool, std::optional<qint64>)>;

class FormFieldRenderer : public QWidget {
    Q_OBJECT
public:
    FormFieldRenderer(FormRenderEnv env, FormSection section, FormChecklist field, std::optional<RowPlace> row,
                      QWidget* parent = nullptr);
    const FormChecklist& field() const { return m_field; }
    const FormSection& section() const { return m_section; }
    bool inRow() const { return m_srNo.has_value(); }
    std::optional<qint64> srNo() const { return m_srNo; }
    // The answer shown: the row's in row mode, else the field's.
    QString answer() const { return m_srNo ? m_rowAnswer : m_field.mainValue; }

    // A new state of the same field: shows its answer in place.
    void refresh(const FormSection& section, const FormChecklist& field, const QString& rowAnswer = {});
    // Shows the first validation message; true when valid.
    virtual bool validate() { return true; }
    virtual QString errorText() const { return {}; }

protected:
    // Writes through the answer operation of the mode.
    virtual void write(const QString& value);
    virtual void showAnswer() {}
    // The element after the label: the remove link in row mode, else the
    // instruction link (none when the field has no instruction title).
    QWidget* trailing();
    // Places the element of `trailing` when the input had no label row for it.
    void adoptTrailing(QLayout* layout);
    FormStateHolder* holder() const { return m_env.current(); }

    FormRenderEnv m_env;
    FormSection m_section;
    FormChecklist m_field;
    std::optional<qint64> m_srNo;
    QString m_rowAnswer;
    QWidget* m_removeLink = nullptr;
    QWidget* m_trailing = nullptr;
};

// A label row: the label, the optional mark when given, then `trailing`.
QWidget* fieldLabelRow(const QString& label, const QString& mark, QWidget* trailing, ui::StyledLabel* error = nullptr);

// ---- the renderers ----

class FormTextField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormTextField(FormRenderEnv env, FormSection section, FormChecklist field, int width, PrefillCallback prefill,
                  std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    ui::EditTextFormField* edit() const { return m_edit; }
    QWidget* input() const;

protected:
    void showAnswer() override;

private:
    PrefillCallback m_prefill;
    ui::EditTextFormField* m_edit = nullptr;
    bool m_showing = false;
};

class FormCalendarField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormCalendarField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                      std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    QString text() const;
    // A date chosen in the picker: shown as yyyy-MM-dd and written.
    void chooseDate(const QDate& date);
    // The picker, set up as the user sees it (first and last date, locale).
    static QCalendarWidget* makeCalendar(QWidget* parent = nullptr);

protected:
    void showAnswer() override;

private:
    void openPicker();
    ui::EditTextFormField* m_edit = nullptr;
};

class FormSelectField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormSelectField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                    std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    ui::EditDropDownMenu<QString>* menu() const { return m_menu; }
    // The option shown for the current answer.
    std::optional<QString> shownOption() const;

protected:
    void showAnswer() override;
    virtual void chosen(const QString& option) { write(option); }
    ui::EditDropDownMenu<QString>* m_menu = nullptr;
};

// Single mode only: a choice also writes the option's fee segment.
class FormFeesLinkingDropdown : public FormSelectField {
    Q_OBJECT
public:
    FormFeesLinkingDropdown(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                            QWidget* parent = nullptr);

protected:
    void chosen(const QString& option) override;
};

class FormRadioField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormRadioField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                   std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    QList<QAbstractButton*> options() const;

protected:
    void showAnswer() override;

private:
    QButtonGroup* m_group = nullptr;
};

// The answer is a JSON array of the chosen option texts.
class FormMultiSelectField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormMultiSelectField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                         std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    QList<ui::OutlineCustomButton*> chips() const { return m_chips; }
    // The chosen texts of an answer; an answer that is no JSON array chooses none.
    static QStringList chosenOf(const QString& answer);

protected:
    void showAnswer() override;

private:
    void toggle(const QString& option);
    QList<ui::OutlineCustomButton*> m_chips;
};

// A single-file field; nested mode (under checkbox `parentId`) writes with
// updateFirstNestedData and is labelled with the field's name.
class FormFileField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormFileField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                  std::optional<RowPlace> row = {}, std::optional<QString> parentId = {}, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    ui::FilePickOption* picker() const { return m_pick; }
    void pick();

protected:
    void write(const QString& value) override;
    void showAnswer() override;

private:
    std::optional<QString> m_parentId;
    ui::FilePickOption* m_pick = nullptr;
};

// The input of an image field outside rows, unless it is a signature: the
// label part and an 80 × 80 picture that crops square and uploads.
class FImageCrop : public QWidget {
    Q_OBJECT
public:
    FImageCrop(FormRenderEnv env, FormSection section, FormChecklist field, QWidget* parent = nullptr);
    bool validate();
    QString errorText() const;
    void setField(const FormSection& section, const FormChecklist& field);
    void pick();

private:
    void showPicture();
    FormRenderEnv m_env;
    FormSection m_section;
    FormChecklist m_field;
    ui::StyledLabel* m_error = nullptr;
    QWidget* m_pictureBox = nullptr;
    QString m_shown;
};

class FormCropImageField : public FormFieldRenderer {
    Q_OBJECT
public:
    enum class Form { row, signature, crop };
    FormCropImageField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                       std::optional<RowPlace> row = {}, QWidget* parent = nullptr);
    Form form() const { return m_form; }
    bool validate() override;
    QString errorText() const override;
    void pick();

protected:
    void showAnswer() override;

private:
    void showRowPicture();
    Form m_form;
    FImageCrop* m_crop = nullptr;
    ui::FilePickOption* m_signature = nullptr;
    QWidget* m_rowPicture = nullptr;
    QString m_shown;
};

class FormSameAsField : public FormFieldRenderer {
    Q_OBJECT
public:
    FormSameAsField(FormRenderEnv env, FormSection section, FormChecklist field, QWidget* parent = nullptr);
    QCheckBox* box() const { return m_box; }

protected:
    void showAnswer() override;

private:
    QCheckBox* m_box = nullptr;
};

// The checkbox of a "CHECKBOX" field: "Yes" or "No" with updateData;
// unticking in "academic_details" empties the field's nested answers.
class FCheckBox : public FormFieldRenderer {
    Q_OBJECT
public:
    FCheckBox(FormRenderEnv env, FormSection section, QString label, FormChecklist field, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    QCheckBox* box() const { return m_box; }

protected:
    void showAnswer() override;

private:
    QCheckBox* m_box = nullptr;
    ui::StyledLabel* m_error = nullptr;
};

// A first-level nested checkbox N under the checkbox P.
class AcademicCheckList : public FormFieldRenderer {
    Q_OBJECT
public:
    AcademicCheckList(FormRenderEnv env, FormSection section, QString title, QString subtitle, FormChecklist parentField,
                      FormChecklist nested, QWidget* parent = nullptr);
    bool validate() override;
    QString errorText() const override;
    QCheckBox* box() const { return m_box; }
    void setParentField(const FormChecklist& parentField) { m_parentField = parentField; }

protected:
    void showAnswer() override;

private:
    FormChecklist m_parentField;
    QCheckBox* m_box = nullptr;
    ui::StyledLabel* m_error = nullptr;
};

// The instruction link of a field and its dialog.
class FInstructionPop : public QWidget {
    Q_OBJECT
public:
    FInstructionPop(QString title, QString description, QWidget* parent = nullptr);
    void open();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_title;
    QString m_description;
};

// Refuses an edit that would take a text beyond `maxWords` words.
class MaxWordFormatter {
public:
    explicit MaxWordFormatter(int maxWords) : m_max(maxWords) {}
    // The value to keep: `newValue` when its words (runs of non-blanks) are
    // at most the maximum, else `oldValue`.
    QString formatEditUpdate(const QString& oldValue, const QString& newValue) const;
    static int wordCount(const QString& text);

private:
    int m_max;
};

// Validates every renderer below `root`; true when all are valid.
bool validateFormRenderers(QWidget* root);

}  // namespace vantel
