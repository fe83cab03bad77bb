#include "core/ui/widgets/smart_autofill_text_form_field.h"

#include "core/hooks/debounce.h"
#include "core/layout/screen.h"
#include "core/storage/input_history.h"
#include "core/ui/theme/text_styles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantel::ui {

// ---- group ----

void AutofillGroupController::registerToken(AutofillFieldToken token)
{
    if (m_disposed)
        return;
    const QString id = token.id;
    m_tokens.removeIf([&id](const AutofillFieldToken& t) { return t.id == id; });
    m_tokens.append(std::move(token));
    Q_EMIT changed();
}

void AutofillGroupController::unregisterToken(const QString& id)
{
    if (m_disposed)
        return;
    if (m_tokens.removeIf([&id](const AutofillFieldToken& t) { return t.id == id; }) > 0)
        Q_EMIT changed();
}

bool AutofillGroupController::focusNext(const QString& id)
{
    for (int i = 0; i < m_tokens.size(); ++i)
        if (m_tokens[i].id == id) {
            if (i + 1 >= m_tokens.size() || !m_tokens[i + 1].focusNode)
                return false;
            m_tokens[i + 1].focusNode->setFocus(Qt::TabFocusReason);
            return true;
        }
    return false;
}

void AutofillGroupController::dispose()
{
    m_disposed = true;
    m_tokens.clear();
}

SmartAutofillGroup::SmartAutofillGroup(QWidget* child, QWidget* parent) : QWidget(parent), m_controller(new AutofillGroupController)
{
    setProperty("vantelAutofillGroup", true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    if (child)
        l->addWidget(child);
}

SmartAutofillGroup::~SmartAutofillGroup()
{
    m_controller->dispose();
    m_controller->deleteLater();
}

AutofillGroupController* SmartAutofillGroup::maybeOf(const QWidget* w)
{
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->property("vantelAutofillGroup").toBool())
            return static_cast<const SmartAutofillGroup*>(p)->controller();
    return nullptr;
}

// ---- filtering ----

QStringList filterHistory(const QStringList& history, const QString& query, int cap)
{
    const QString q = query.trimmed().toLower();
    QStringList out;
    for (const QString& v : history) {
        if (out.size() >= cap)
            break;
        if (q.isEmpty() || v.toLower().contains(q))
            out << v;
    }
    return out;
}

QString emphasisedHistoryValue(const QString& value, const QString& query)
{
    const QString t = query.trimmed();
    const qsizetype at = t.isEmpty() ? -1 : value.toLower().indexOf(t.toLower());
    if (at < 0)
        return value.toHtmlEscaped();
    return value.left(at).toHtmlEscaped() + QStringLiteral("<span style=\"font-weight:700; color:%1\">").arg(scheme().primary.name())
        + value.mid(at, t.size()).toHtmlEscaped() + QStringLiteral("</span>") + value.mid(at + t.size()).toHtmlEscaped();
}

// ---- the field ----

SmartAutofillTextFormField::SmartAutofillTextFormField(state::Scope& scope, const QString& title, const QString& placeholder,
                                                       AutofillFieldOptions options, QWidget* parent)
    : QWidget(parent), m_scope(&scope), m_key(title), m_options(std::move(options))
{
    setObjectName(QStringLiteral("smartAutofillField"));
    TextFieldOptions o;
    o.requiredMark = m_options.requiredMark;
    o.titleTrailing = m_options.titleTrailing;
    o.maxLines = m_options.maxLines;
    o.maxLength = m_options.maxLength;
    o.readOnly = m_options.readOnly;
    o.initialValue = m_options.initialValue;
    o.validator = m_options.validator;
    o.onTap = m_options.onTap;
    o.onChanged = [this](const QString&) { textChanged(); };
    o.onFieldSubmitted = [this](const QString&) { submitted(); };
    m_field = new EditTextFormField(title, placeholder, o);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_field);
    m_lastPersisted = m_options.initialValue.trimmed();
    m_debounce = new Debouncer(this, 800);  // one per field
    m_field->input()->installEventFilter(this);

    // The field's history, following every change.
    m_watch = new QObject(this);
    auto holder = scope.watch(autofillHistoryProvider(m_key), m_watch, [this] {
        if (!m_scope)
            return;
        const auto h = m_scope->read(autofillHistoryProvider(m_key));
        m_history = h->state().data.value_or(QStringList());
        if (listShown())
            rebuildList();
    });
    m_history = holder->state().data.value_or(QStringList());
}

SmartAutofillTextFormField::~SmartAutofillTextFormField()
{
    m_debounce->cancel();  // an edit younger than 800 ms is not recorded
    hideList();
    if (m_group)
        m_group->unregisterToken(m_key);
}

QWidget* SmartAutofillTextFormField::input() const { return m_field->input(); }
QString SmartAutofillTextFormField::text() const { return m_field->text(); }
void SmartAutofillTextFormField::setText(const QString& text) { m_field->setText(text); }
bool SmartAutofillTextFormField::validate() { return m_field->validate(); }

std::shared_ptr<AutofillHistoryService> SmartAutofillTextFormField::service() const
{
    if (!m_scope)
        return nullptr;
    const auto holder = m_scope->read(autofillHistoryServiceProvider);
    return holder && holder->state().data ? *holder->state().data : nullptr;
}

void SmartAutofillTextFormField::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    auto* group = SmartAutofillGroup::maybeOf(this);
    if (group != m_group) {
        if (m_group)
            m_group->unregisterToken(m_key);
        m_group = group;
        if (m_group)
            m_group->registerToken({m_key, input()});
    }
}

QStringList SmartAutofillTextFormField::suggestions() const { return filterHistory(m_history, m_query); }

void SmartAutofillTextFormField::textChanged()
{
    if (m_suppress)
        return;
    m_debounce->call([this] { persist(text()); });
    m_query = text();
    m_highlight = -1;
    if (m_options.onChanged)
        m_options.onChanged(text());
    if (listShown())
        rebuildList();
}

void SmartAutofillTextFormField::persist(const QString& t)
{
    const QString v = t.trimmed();
    if (v.isEmpty() || v == m_lastPersisted)
        return;
    m_lastPersisted = v;
    if (auto s = service())
        s->push(m_key, v);
}

void SmartAutofillTextFormField::submitted()
{
    persist(text());
    if (!m_group || !m_group->focusNext(m_key))
        input()->clearFocus();
}

bool SmartAutofillTextFormField::eventFilter(QObject* o, QEvent* e)
{
    if (o == input()) {
        if (e->type() == QEvent::FocusIn) {
            m_escaped = false;
            if (!m_options.readOnly)
                showList();
        } else if (e->type() == QEvent::FocusOut) {
            persist(text());
            // A click on the list must reach it before it goes.
            QTimer::singleShot(150, this, [this] {
                if (!input()->hasFocus())
                    hideList();
            });
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QStringList list = suggestions();
            if (!list.isEmpty() && listShown()) {
                switch (k->key()) {
                case Qt::Key_Down:
                    m_highlight = std::clamp(m_highlight + 1, 0, int(list.size()) - 1);
                    rebuildList();
                    return true;
                case Qt::Key_Up:
                    m_highlight = m_highlight > 0 ? m_highlight - 1 : int(list.size()) - 1;
                    rebuildList();
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    if (m_highlight >= 0 && m_highlight < list.size()) {
                        select(list[m_highlight]);
                        return true;
                    }
                    break;
                case Qt::Key_Escape:
                    m_escaped = true;
                    hideList();
                    return true;
                default:
                    break;
                }
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void SmartAutofillTextFormField::showList()
{
    if (!m_list) {
        m_list = new QFrame(window());
        m_list->setObjectName(QStringLiteral("autofillSuggestions"));
        m_list->setFrameShape(QFrame::StyledPanel);
        m_list->setAutoFillBackground(true);
        new QVBoxLayout(m_list);
        m_list->layout()->setContentsMargins(0, 4, 0, 4);
        m_list->layout()->setSpacing(0);
    }
    rebuildList();
}

void SmartAutofillTextFormField::hideList()
{
    if (m_list) {
        m_list->hide();
        m_list->deleteLater();
        m_list = nullptr;
    }
}

void SmartAutofillTextFormField::rebuildList()
{
    if (!m_list || m_escaped)
        return;
    QLayout* l = m_list->layout();
    while (QLayoutItem* item = l->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QStringList list = suggestions();
    if (list.isEmpty()) {
        m_list->hide();
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        const QString value = list[i];
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("suggestionRow"));
        row->setAttribute(Qt::WA_StyledBackground);
        if (i == m_highlight)
            row->setStyleSheet(QStringLiteral("QWidget#suggestionRow { background: %1; }").arg(withAlpha(scheme().primary, 0.08).name(QColor::HexArgb)));
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(int(ScreenAdapter::w(16)), int(ScreenAdapter::h(12)), int(ScreenAdapter::w(8)), int(ScreenAdapter::h(12)));
        auto* label = new QLabel(emphasisedHistoryValue(value, m_query));
        label->setTextFormat(Qt::RichText);  // the value is escaped
        label->setFont(textFont(TextStyle::headlineMediumOne));
        label->setCursor(Qt::PointingHandCursor);
        rl->addWidget(label, 1);
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeSuggestion"));
        remove->setAutoRaise(true);
        remove->setIcon(hugeQIcon(IconName::close, scheme().onSurfaceVariantOr(), 16));
        connect(remove, &QToolButton::clicked, this, [this, value] { removeValue(value); });
        rl->addWidget(remove);
        // A press on the row picks the value.
        auto* picker = new QToolButton(row);
        picker->setObjectName(QStringLiteral("pickSuggestion"));
        picker->setAutoRaise(true);
        picker->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        picker->lower();
        connect(picker, &QToolButton::clicked, this, [this, value] { select(value); });
        l->addWidget(row);
        QTimer::singleShot(0, picker, [picker, row, remove] { picker->setGeometry(0, 0, remove->x(), row->height()); });
    }
    const QPoint at = input()->mapTo(window(), QPoint(0, input()->height() + 4));
    const int width = input()->width() > 0 ? input()->width() : int(ScreenAdapter::w(240));
    m_list->setFixedWidth(width);
    m_list->adjustSize();
    m_list->setMaximumHeight(int(ScreenAdapter::h(220)));
    m_list->move(at);
    m_list->show();
    m_list->raise();
}

void SmartAutofillTextFormField::select(const QString& value)
{
    hideList();
    m_query = value;
    m_highlight = -1;
    m_lastPersisted = value.trimmed();
    m_suppress = true;
    m_field->setText(value);
    if (auto* line = qobject_cast<QLineEdit*>(input()))
        line->setCursorPosition(int(value.size()));
    m_suppress = false;
    m_debounce->cancel();
    if (m_options.onChanged)
        m_options.onChanged(value);
    QPointer<QWidget> in(input());
    QTimer::singleShot(0, this, [in] {
        if (in)
            in->clearFocus();
    });
}

void SmartAutofillTextFormField::removeValue(const QString& value)
{
    if (auto s = service())
        s->remove(m_key, value);
    if (m_lastPersisted.compare(value, Qt::CaseInsensitive) == 0)
        m_lastPersisted.clear();
    m_highlight = -1;
    rebuildList();
}

}  // namespace vantel::ui
