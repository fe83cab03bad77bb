#pragma once

// A labelled text input that remembers what was typed into it (per title, the
// ten newest values) and offers those values again under the input while it
// has the focus: filtered by the typed text with the match emphasised, picked
// with the mouse or the arrow keys and Enter, removed with their close button.
// History fields inside a SmartAutofillGroup move the focus to the next field
// when one is submitted.

#include "core/state/scope.h"
#include "core/ui/widgets/fields.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantel {
class Debouncer;
class AutofillHistoryService;
}

namespace vantel::ui {

struct AutofillFieldToken {
    QString id;
    QPointer<QWidget> focusNode;
};

class AutofillGroupController : public QObject {
    Q_OBJECT
public:
    void registerToken(AutofillFieldToken token);
    void unregisterToken(const QString& id);
    // Focuses the field after `id`; false when there is none.
    bool focusNext(const QString& id);
    void dispose();
    bool disposed() const { return m_disposed; }
    const QList<AutofillFieldToken>& tokens() const { return m_tokens; }

Q_SIGNALS:
    void changed();

private:
    QList<AutofillFieldToken> m_tokens;
    bool m_disposed = false;
};

class SmartAutofillGroup : public QWidget {
    Q_OBJECT
public:
    explicit SmartAutofillGroup(QWidget* child, QWidget* parent = nullptr);
    ~SmartAutofillGroup() override;
    static AutofillGroupController* maybeOf(const QWidget* w);
    AutofillGroupController* controller() const { return m_controller; }

private:
    AutofillGroupController* m_controller;
};

struct AutofillFieldOptions {
    QString requiredMark;
    QWidget* titleTrailing = nullptr;
    std::optional<int> maxLines;  // none: grows, Enter starts a new line
    std::optional<int> maxLength;
    bool readOnly = false;
    QString initialValue;
    Validator validator;
    std::function<void(const QString&)> onChanged;
    std::function<void()> onTap;
};

// The values of a history, newest first, that contain `query` (trimmed, any
// case); all of them for an empty query; at most `cap`.
QStringList filterHistory(const QStringList& history, const QString& query, int cap = 10);
// A value with the first match of the trimmed query emphasised (escaped rich text).
QString emphasisedHistoryValue(const QString& value, const QString& query);

class SmartAutofillTextFormField : public QWidget {
    Q_OBJECT
public:
    SmartAutofillTextFormField(state::Scope& scope, const QString& title, const QString& placeholder,
                               AutofillFieldOptions options = {}, QWidget* parent = nullptr);
    ~SmartAutofillTextFormField() override;

    QString text() const;
    void setText(const QString& text);
    bool validate();
    QWidget* input() const;
    // The suggestions the list shows now, and the keyboard highlight (-1: none).
    QStringList suggestions() const;
    int highlightIndex() const { return m_highlight; }
    bool listShown() const { return m_list && m_list->isVisible(); }
    QString lastPersisted() const { return m_lastPersisted; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void textChanged();
    void persist(const QString& text);
    void showList();
    void hideList();
    void rebuildList();
    void select(const QString& value);
    void removeValue(const QString& value);
    void submitted();
    std::shared_ptr<AutofillHistoryService> service() const;

    QPointer<state::Scope> m_scope;
    QString m_key;
    AutofillFieldOptions m_options;
    EditTextFormField* m_field;
    QFrame* m_list = nullptr;
    QStringList m_history;
    QString m_query;
    int m_highlight = -1;
    QString m_lastPersisted;
    bool m_suppress = false;
    bool m_escaped = false;
    Debouncer* m_debounce;
    QObject* m_watch = nullptr;
    QPointer<AutofillGroupController> m_group;
};

}  // namespace vantel::ui
