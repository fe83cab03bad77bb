#pragma once

// Labelled text inputs: a title row (title, required mark, trailing widget)
// above an outlined, filled input that takes part in its form's validation.

#include "core/ui/theme/text_styles.h"

#include <QPlainTextEdit>
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantel {
class Debouncer;
}

namespace vantel::ui {

using Validator = std::function<QString(const QString&)>;  // empty text: valid

struct TextFieldOptions {
    QString requiredMark;             // "*" is drawn in the error colour
    QWidget* titleTrailing = nullptr;
    std::optional<int> maxLines;      // none: grows with its text; 1: single line
    std::optional<int> maxLength;     // a counter shows while focused
    bool readOnly = false;
    bool obscureText = false;
    bool autofocus = false;
    QString initialValue;
    Validator validator;
    std::function<void(const QString&)> onChanged;
    std::function<void(const QString&)> onFieldSubmitted;
    std::function<void()> onTap;
    double topGap = 18;   // design units (height factor)
    double titleGap = 12;
};

class EditTextFormField : public QWidget {
    Q_OBJECT
public:
    EditTextFormField(const QString& title, const QString& placeholder, TextFieldOptions options = {},
                      QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    // Runs the validator; shows its text under the input. True when valid.
    bool validate();
    QString errorText() const;
    QWidget* input() const { return m_line ? static_cast<QWidget*>(m_line) : m_multi; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void changed();
    void updateCounter();
    TextFieldOptions m_options;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_multi = nullptr;
    StyledLabel* m_error = nullptr;
    StyledLabel* m_counter = nullptr;
};

// The input alone, smaller, optionally borderless (table cells); the initial
// value "null" counts as none.
class EditTextFormField2 : public QLineEdit {
    Q_OBJECT
public:
    EditTextFormField2(const QString& placeholder, const QString& initialValue = {}, bool borderless = false,
                       QWidget* parent = nullptr);
};

// A growing list of numbered inputs bound to a list of texts; one empty input
// always waits at the end. Edits reach the list 500 ms after the last key.
class MultiTextInputs : public QWidget {
    Q_OBJECT
public:
    MultiTextInputs(const QString& title, QStringList values = {}, QWidget* parent = nullptr);
    QStringList values() const { return m_values; }

Q_SIGNALS:
    void valuesChanged(const QStringList& values);

private:
    void rebuild();
    QStringList m_values;
    QWidget* m_rows = nullptr;
    Debouncer* m_debounce = nullptr;
};

// The sign-in style field: a title above an input with a leading SVG icon
// (black in a light theme, white in a dark one).
struct LeadFieldOptions {
    QString iconAsset;                 // resource path, e.g. ":/assets/svg/lockon.svg"
    QString placeholder;
    QString title;
    bool numberKeyboard = false;       // digits only
    Validator validator;
    bool obscureText = false;
    QAction* suffixIcon = nullptr;     // at the end of the input (a show-password toggle)
    std::optional<double> iconSize;    // both ways, design units; default 20 × 20
    std::function<void(const QString&)> onFieldSubmitted;
    QString autofillHint;              // "username" or "password"
    QString initialValue;
};
class LeadTextformField : public QWidget {
    Q_OBJECT
public:
    explicit LeadTextformField(LeadFieldOptions options, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    bool validate();
    QString errorText() const;
    QLineEdit* input() const { return m_input; }

private:
    void restyle();
    LeadFieldOptions m_options;
    QLineEdit* m_input = nullptr;
    QAction* m_icon = nullptr;
    StyledLabel* m_error = nullptr;
};

// One answer option of a question editor: a small title above an input
// (with its length counter), `trailing` (a remove button) to its right.
class OptionTextFormField : public QWidget {
    Q_OBJECT
public:
    OptionTextFormField(const QString& title, const QString& initialValue = {}, QWidget* trailing = nullptr,
                        std::optional<int> maxLength = {}, Validator validator = {},
                        std::function<void(const QString&)> onChanged = {}, QWidget* parent = nullptr);
    QString text() const;
    bool validate();
    QString errorText() const;
    QLineEdit* input() const { return m_input; }

private:
    void changed();
    Validator m_validator;
    std::function<void(const QString&)> m_onChanged;
    std::optional<int> m_maxLength;
    QLineEdit* m_input = nullptr;
    StyledLabel* m_error = nullptr;
    StyledLabel* m_counter = nullptr;
};

// Validates every text field of the kit below `root`; true when all are valid.
bool validateForm(QWidget* root);

}  // namespace vantel::ui
