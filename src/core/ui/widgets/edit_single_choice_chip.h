#pragma once

// Labelled groups of selectable chips for short fixed option lists. Options
// are shown as given (not translated); the title is a translation key (empty:
// no title row and no validation). A required group reports the translated
// "required" beside its title when validated with nothing chosen.

#include "core/state/notifier.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vantel::ui {

class FlowLayout;
class OutlineCustomButton;
class StyledLabel;

// The shared frame: title row, error text, wrapping chips.
class ChoiceChipGroup : public QWidget {
    Q_OBJECT
public:
    // Validates like a form field; true when valid. Never runs by itself.
    bool validate();
    QString errorText() const { return m_error; }
    QList<OutlineCustomButton*> chips() const { return m_chips; }

protected:
    ChoiceChipGroup(const QString& titleKey, QStringList options, bool isRequired, bool showStar, QWidget* parent);
    virtual bool isChosen(const QString& option) const = 0;
    virtual bool nothingChosen() const = 0;
    virtual void tapped(const QString& option) = 0;
    void refresh();

private:
    QString m_title;
    QStringList m_options;
    bool m_required;
    QString m_error;
    StyledLabel* m_errorLabel = nullptr;
    QList<OutlineCustomButton*> m_chips;
};

using ChoiceValue = state::StateNotifier<std::optional<QString>>;

// One option or none in a value the caller owns; tapping the chosen chip clears it.
class EditSingleChoiceChip : public ChoiceChipGroup {
    Q_OBJECT
public:
    EditSingleChoiceChip(const QString& titleKey, QStringList options, std::shared_ptr<ChoiceValue> selected,
                         bool isRequired, QWidget* parent = nullptr);
    ~EditSingleChoiceChip() override;

protected:
    bool isChosen(const QString& option) const override;
    bool nothingChosen() const override;
    void tapped(const QString& option) override;

private:
    std::shared_ptr<ChoiceValue> m_value;
    int m_listener = 0;
};

// One option, shown as the caller gives it; taps are reported.
class EditChoiceChip : public ChoiceChipGroup {
    Q_OBJECT
public:
    EditChoiceChip(const QString& titleKey, QStringList options, std::optional<QString> selected,
                   std::function<void(const QString&)> onSelected, bool isRequired, QWidget* parent = nullptr);
    void setSelected(std::optional<QString> s);

protected:
    bool isChosen(const QString& option) const override { return m_selected && *m_selected == option; }
    bool nothingChosen() const override { return !m_selected || m_selected->isEmpty(); }
    void tapped(const QString& option) override;

private:
    std::optional<QString> m_selected;
    std::function<void(const QString&)> m_onSelected;
};

// Several options, shown as the caller gives them; the caller toggles.
class EditMultiChoiceChip : public ChoiceChipGroup {
    Q_OBJECT
public:
    EditMultiChoiceChip(const QString& titleKey, QStringList options, QStringList selected,
                        std::function<void(const QString&)> onSelected, bool isRequired, QWidget* parent = nullptr);
    void setSelected(QStringList s);

protected:
    bool isChosen(const QString& option) const override { return m_selected.contains(option); }
    bool nothingChosen() const override { return m_selected.isEmpty(); }
    void tapped(const QString& option) override;

private:
    QStringList m_selected;
    std::function<void(const QString&)> m_onSelected;
};

}  // namespace vantel::ui
