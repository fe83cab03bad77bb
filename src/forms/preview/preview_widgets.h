#pragma once

// Read-only views of a filled form on a preview page: the header, one block
// of answers per section (field grid or repeated rows), the grid of chosen
// subject groups, and the two entries of a collection form. They hold no
// state; a page builds them again from the sections it is given.

#include "forms/model/form_model.h"

#include <QWidget>

#include <functional>

namespace vantel {

namespace ui {
class EditTextFormField;
class StyledLabel;
}

// One answer line: the label less its first "Select ", ": ", then the
// display text of the value; a web address is tappable and opens in the
// browser.
class PreviewSubText : public QWidget {
    Q_OBJECT
public:
    PreviewSubText(const QString& label, const QString& value, QWidget* parent = nullptr);
    QString text() const;  // the whole line
    bool isLink() const { return m_link; }
    // Opens the value (as a user's tap does); false when it is no link.
    bool openValue() const;

private:
    ui::StyledLabel* m_label;
    ui::StyledLabel* m_value;
    bool m_link = false;
};

// One file line: "label:" then "view" (runs `open`) or, without an action,
// "No File", which does nothing.
class PreviewDocumentItem : public QWidget {
    Q_OBJECT
public:
    PreviewDocumentItem(const QString& label, std::function<void()> open, QWidget* parent = nullptr);
    bool canOpen() const { return bool(m_open); }
    void open() const;

private:
    std::function<void()> m_open;
};

// The title with the version, the review line and the edit button that
// closes the preview page.
class PreviewFormHeader : public QWidget {
    Q_OBJECT
public:
    explicit PreviewFormHeader(QWidget* parent = nullptr);
};

// One block per section: title bar, then the field grid or the repeated
// rows. Sections whose subject groups are shown by PreviewSubjectSection are
// left out.
class PreviewSectionFields : public QWidget {
    Q_OBJECT
public:
    explicit PreviewSectionFields(const FormSections& sections, QWidget* parent = nullptr);
};

// The answers of one section in `formColumnCount` columns, items 12 units
// apart and rows 4 units apart.
class PreviewFieldGrid : public QWidget {
    Q_OBJECT
public:
    explicit PreviewFieldGrid(const FormSection& section, QWidget* parent = nullptr);
    // Item width for the width offered (none or not positive: the screen's).
    static int itemWidth(int available, int columns);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void fitItems(int available);
    QList<QWidget*> m_items;
};

// The chosen subject groups (selected, no nested subjects) of every section,
// one masonry grid of read-only subject maps per section.
class PreviewSubjectSection : public QWidget {
    Q_OBJECT
public:
    explicit PreviewSubjectSection(const FormSections& sections, QWidget* parent = nullptr);
};

// The name and e-mail entries a collection form's submission needs. No
// validator: the apply action checks them.
class PreviewCollectionFormFields : public QWidget {
    Q_OBJECT
public:
    explicit PreviewCollectionFormFields(double fieldWidth, QWidget* parent = nullptr);
    ui::EditTextFormField* nameEntry() const { return m_name; }
    ui::EditTextFormField* emailEntry() const { return m_email; }

private:
    ui::EditTextFormField* m_name;
    ui::EditTextFormField* m_email;
};

// The answer cell of one field on a preview grid: the picture, the file
// line, the ticked address box, a ticked box with its text, or an answer line.
QWidget* previewFieldCell(const FormChecklist& field, QWidget* owner);

// A section title without any "Select"; a semester section is titled with
// its name and its odd (else even) semester type name.
QString previewSectionTitle(const FormSection& section, bool semesterTitle);
// The chosen subject groups a preview shows in its subject grid.
QList<NestedSection> previewSubjectGroups(const FormSection& section);

}  // namespace vantel
