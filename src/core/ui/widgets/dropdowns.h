#pragma once

// Labelled selection inputs with a search box at the top of the open menu.

#include "core/ui/theme/text_styles.h"

#include <QCoroTask>
#include <QFrame>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QCompleter;
class QLineEdit;
class QListWidget;
class QStringListModel;

namespace vantel {
class Debouncer;
}

namespace vantel::ui {

// Whether an item's text matches the search text: both lower-cased with
// every blank removed; the text must contain the search.
bool dropdownMatches(const QString& itemText, const QString& search);
// The label of an option "prefix_label": the text after the first "_".
QString stripValuePrefix(const QString& option);

struct ButtonLook;
class EditTextFormField;

// What the dropdowns share: the search box at the top of an open menu, its
// match rule, and the look of a closed field.
struct CommenDropdownData {
    // The search box: 50 high (8 padding left, right and top, 4 below), the
    // hint "Search...", focused as the menu opens. `input` receives the box.
    static QWidget* searchField(QLineEdit** input);
    // The text shown when nothing matches.
    static QString noMatchText() { return QStringLiteral("No Item Found!"); }
    // The item's text (after the first "_" with stripValuePrefix) contains
    // the search, both lower-cased with every blank removed.
    static bool matches(const QString& itemText, const QString& search, bool stripValuePrefix = false);
    // A closed field: the card fill, an outline in primary at 0.8 when focused
    // or hovered, else black (white in a dark theme) at 0.2; red with an error.
    static ButtonLook customInputDecoration(bool enabled, bool focused, bool hasError, bool hasValue);
};

// The title row, the closed field and the menu; the typed wrappers below.
class DropDownBase : public QWidget {
    Q_OBJECT
public:
    DropDownBase(const QString& title, const QString& requiredMark, const QString& placeholder, bool multi,
                 double topGap, QWidget* parent = nullptr);
    ~DropDownBase() override;
    void setLabels(QStringList labels);
    QStringList labels() const { return m_labels; }
    void setSelectedIndexes(std::vector<int> indexes);
    const std::vector<int>& selectedIndexes() const { return m_selected; }
    void setDisabled(bool disabled);
    void setErrorText(const QString& text);
    QString errorText() const;
    // The open menu (tests): null while closed.
    QFrame* menu() const { return m_menu; }
    QLineEdit* menuSearch() const { return m_search; }
    QListWidget* menuList() const { return m_list; }
    void openMenu();
    void closeMenu();
    QString shownText() const;
    // Picks entry `index` as a user would (tests and keyboard).
    void choose(int index);

Q_SIGNALS:
    void indexChosen(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void refreshField();
    void filter(const QString& text);
    QStringList m_labels;
    std::vector<int> m_selected;
    bool m_multi;
    QString m_placeholder;
    class KitButton* m_field = nullptr;
    StyledLabel* m_error = nullptr;
    QFrame* m_menu = nullptr;
    QLineEdit* m_search = nullptr;
    QListWidget* m_list = nullptr;
};

// Single choice among typed items; items repeating an earlier value are
// dropped; a value not among the items shows as no selection.
template <typename T>
class EditDropDownMenu : public DropDownBase {
public:
    struct Item {
        T value;
        QString label;
    };
    EditDropDownMenu(const QString& title, const QString& placeholder, std::vector<Item> items,
                     std::function<void(const T&)> onChanged = {}, std::optional<T> value = {},
                     const QString& requiredMark = {}, QWidget* parent = nullptr)
        : DropDownBase(title, requiredMark, placeholder, false, 18, parent), m_onChanged(std::move(onChanged))
    {
        setItems(std::move(items));
        setValue(value);
        QObject::connect(this, &DropDownBase::indexChosen, this, [this](int i) {
            if (i < 0 || size_t(i) >= m_items.size())
                return;
            setSelectedIndexes({i});
            if (m_onChanged)
                m_onChanged(m_items[size_t(i)].value);
        });
    }
    void setItems(std::vector<Item> items)
    {
        m_items.clear();
        for (auto& it : items) {
            bool seen = false;
            for (const auto& kept : m_items)
                seen = seen || kept.value == it.value;
            if (!seen)
                m_items.push_back(std::move(it));
        }
        QStringList labels;
        for (const auto& it : m_items)
            labels << it.label;
        setLabels(labels);
    }
    void setValue(const std::optional<T>& v)
    {
        std::vector<int> sel;
        if (v)
            for (size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].value == *v)
                    sel = {int(i)};
        setSelectedIndexes(sel);
    }
    std::optional<T> value() const
    {
        if (selectedIndexes().empty())
            return std::nullopt;
        return m_items[size_t(selectedIndexes().front())].value;
    }
    const std::vector<Item>& items() const { return m_items; }
    // Runs `check` on the value; shows its text. True when valid.
    bool validate(std::function<QString(const std::optional<T>&)> check)
    {
        const QString e = check ? check(value()) : QString();
        setErrorText(e);
        return e.isEmpty();
    }

private:
    std::vector<Item> m_items;
    std::function<void(const T&)> m_onChanged;
};

// Single choice whose value the caller keeps: the field shows `setSelected`
// and never changes it itself; a choice only calls onChanged (the caller
// answers with setSelected). The title row is always there.
template <typename T>
class EditDropDownMenu2 : public DropDownBase {
public:
    using Item = typename EditDropDownMenu<T>::Item;
    EditDropDownMenu2(const QString& title, const QString& placeholder, std::vector<Item> items,
                      std::function<void(const T&)> onChanged, std::optional<T> selected = {}, QWidget* parent = nullptr)
        : DropDownBase(title.isEmpty() ? QStringLiteral(" ") : title, {}, placeholder, false, 15, parent),
          m_onChanged(std::move(onChanged))
    {
        setItems(std::move(items));
        setSelected(selected);
        QObject::connect(this, &DropDownBase::indexChosen, this, [this](int i) {
            if (i >= 0 && size_t(i) < m_items.size() && m_onChanged)
                m_onChanged(m_items[size_t(i)].value);
        });
    }
    void setItems(std::vector<Item> items)
    {
        m_items.clear();
        for (auto& it : items) {
            bool seen = false;
            for (const auto& kept : m_items)
                seen = seen || kept.value == it.value;
            if (!seen)
                m_items.push_back(std::move(it));
        }
        QStringList labels;
        for (const auto& it : m_items)
            labels << it.label;
        setLabels(labels);
        setSelected(m_selected);
    }
    // The caller's value; one not among the items shows as no selection.
    void setSelected(const std::optional<T>& v)
    {
        m_selected = v;
        std::vector<int> sel;
        if (v)
            for (size_t i = 0; i < m_items.size(); ++i)
                if (m_items[i].value == *v)
                    sel = {int(i)};
        setSelectedIndexes(sel);
    }
    const std::optional<T>& selected() const { return m_selected; }

private:
    std::vector<Item> m_items;
    std::optional<T> m_selected;
    std::function<void(const T&)> m_onChanged;
};

// Multiple choice among texts with an "All" entry; the closed field joins the
// chosen labels with ", ".
class EditMultiDropDownMenu : public DropDownBase {
    Q_OBJECT
public:
    EditMultiDropDownMenu(const QString& title, const QString& placeholder, QStringList options,
                          QStringList initialSelection = {}, bool showFullValue = false, QWidget* parent = nullptr);
    QStringList chosen() const { return m_chosen; }
    void setInitialSelection(const QStringList& s);
    // Taps option `o` as the menu does.
    void tapOption(const QString& o);

Q_SIGNALS:
    void chosenChanged(const QStringList& chosen);

private:
    void sync();
    QStringList m_options;
    QStringList m_chosen;
    QStringList m_initial;
};

// The placeholder box where a dropdown cannot be offered yet; a tap runs onTap.
QWidget* EmptyDropdown(const QString& title, const QString& message, std::function<void()> onTap = {});

// Search-as-you-type over records the caller fetches. A record is a map of
// texts; its label is "showValue". Typing asks `search`; the suggestions are
// the answers whose label contains the typed text. Choosing one makes it the
// selection; editing the text afterwards drops it; leaving the input with no
// selection clears the text; the clear icon empties both. A selection the
// caller presets shows its label two seconds after the widget is made.
class DropSelectionWidget : public QWidget {
    Q_OBJECT
public:
    using Record = QMap<QString, QString>;
    using Search = std::function<QCoro::Task<QList<Record>>(QString text)>;
    DropSelectionWidget(const QString& title, const QString& placeholder, Search search,
                        std::function<QString(const QString&)> validator = {},
                        std::function<void(const Record&)> onSelected = {}, QWidget* parent = nullptr);
    ~DropSelectionWidget() override;
    const Record& selected() const { return m_selected; }
    // The caller's record (empty: none).
    void setSelected(const Record& record);
    QString text() const;
    bool validate();
    // The labels offered for the last answer (tests).
    QStringList suggestions() const;
    // Takes suggestion `index` as a click would (tests and the popup).
    void choose(int index);
    EditTextFormField* field() const { return m_field; }

Q_SIGNALS:
    void selectedChanged(const Record& record);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void textEdited(const QString& text);
    static QCoro::Task<> lookUp(QPointer<DropSelectionWidget> self, Search search, QString text, int generation);
    void offer(const QList<Record>& records, const QString& text);
    void select(const Record& record);
    Search m_search;
    std::function<void(const Record&)> m_onSelected;
    Record m_selected;
    QList<Record> m_offered;
    EditTextFormField* m_field = nullptr;
    QCompleter* m_completer = nullptr;
    QStringListModel* m_model = nullptr;
    Debouncer* m_preset = nullptr;
    int m_generation = 0;
    bool m_settingText = false;
};

}  // namespace vantel::ui
