#include "core/ui/widgets/dropdowns.h"

#include "core/layout/screen.h"
#include "core/async/latch.h"
#include "core/hooks/debounce.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/fields.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

bool CommenDropdownData::matches(const QString& itemText, const QString& search, bool strip)
{
    return dropdownMatches(strip ? stripValuePrefix(itemText) : itemText, search);
}

QWidget* CommenDropdownData::searchField(QLineEdit** input)
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("dropdownSearch"));
    box->setFixedHeight(int(ScreenAdapter::h(50)));
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(int(ScreenAdapter::w(8)), int(ScreenAdapter::h(8)), int(ScreenAdapter::w(8)), int(ScreenAdapter::h(4)));
    auto* search = new QLineEdit;
    search->setPlaceholderText(QStringLiteral("Search..."));
    search->setFont(textFont(TextStyle::headlineSmall));
    l->addWidget(search);
    if (input)
        *input = search;
    return box;
}

ButtonLook CommenDropdownData::customInputDecoration(bool enabled, bool focused, bool hasError, bool hasValue)
{
    const ColorScheme& c = scheme();
    const QColor border = focused                    ? withAlpha(c.primary, 0.8)
                          : currentTheme().isDark() ? withAlpha(Qt::white, 0.2)
                                                    : withAlpha(Qt::black, 0.2);
    const QColor fg = hasValue ? c.onSurface : withAlpha(c.onSurfaceVariantOr(), 0.8);
    return ButtonLook{currentTheme().card(), enabled ? fg : withAlpha(c.onSurface, 0.38), hasError ? c.error : border, 1,
                      StaticAppSize::defaultRadius()};
}

bool dropdownMatches(const QString& itemText, const QString& search)
{
    auto squash = [](QString s) {
        s = s.toLower();
        s.remove(QRegularExpression(QStringLiteral("\\s")));
        return s;
    };
    return squash(itemText).contains(squash(search));
}

QString stripValuePrefix(const QString& option)
{
    const int i = option.indexOf(u'_');
    return i < 0 ? option : option.mid(i + 1);
}

DropDownBase::DropDownBase(const QString& title, const QString& requiredMark, const QString& placeholder, bool multi,
                           double topGap, QWidget* parent)
    : QWidget(parent), m_multi(multi), m_placeholder(placeholder)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!title.isEmpty()) {
        l->addSpacing(int(ScreenAdapter::h(topGap)));
        auto* row = new QHBoxLayout;
        auto* t = new StyledLabel(title, TextStyle::title, [] { return currentTheme().isDark() ? QColor(Qt::white) : QColor(Qt::black); });
        t->setWeight(700);
        row->addWidget(t);
        if (!requiredMark.isEmpty()) {
            row->addSpacing(int(ScreenAdapter::w(4)));
            row->addWidget(new StyledLabel(requiredMark, TextStyle::bodySmall));
        }
        row->addStretch(1);
        l->addLayout(row);
        l->addSpacing(int(ScreenAdapter::h(12)));
    }
    m_field = new KitButton(QString());
    m_field->setObjectName(QStringLiteral("dropdownField"));
    m_field->setPadding(16, 14);
    m_field->setIconName(IconName::arrowDown, true, 20);
    m_field->setLabelFont([] { return textFont(TextStyle::headlineMediumOne); });
    m_field->setLookFunction([this](const KitButton::State& s) {
        return CommenDropdownData::customInputDecoration(s.enabled, s.hovered || m_field->hasFocus(), !errorText().isEmpty(),
                                                         !m_selected.empty());
    });
    connect(m_field, &QAbstractButton::clicked, this, &DropDownBase::openMenu);
    l->addWidget(m_field);
    m_error = new StyledLabel(QString(), TextStyle::bodySmall, role::error());
    m_error->setWeight(500);
    m_error->hide();
    l->addWidget(m_error);
    refreshField();
}

namespace {
// The open menu's list: items padded 10 left and right.
class MenuList : public QListWidget {
public:
    MenuList()
    {
        const int pad = std::max(0, int(std::lround(ScreenAdapter::w(10))) - 4);
        setViewportMargins(pad, 0, pad, 0);
    }
};
}  // namespace

DropDownBase::~DropDownBase()
{
    // A menu still open goes first, while this is whole: its "destroyed"
    // handler touches this object's members.
    delete m_menu;
}

void DropDownBase::setLabels(QStringList labels)
{
    m_labels = std::move(labels);
    m_selected.clear();
    refreshField();
}

void DropDownBase::setSelectedIndexes(std::vector<int> indexes)
{
    m_selected = std::move(indexes);
    refreshField();
}

void DropDownBase::setDisabled(bool disabled) { m_field->setEnabled(!disabled); }

void DropDownBase::setErrorText(const QString& text)
{
    m_error->setFullText(text);
    m_error->setVisible(!text.isEmpty());
    m_field->update();
}

QString DropDownBase::errorText() const { return m_error && !m_error->isHidden() ? m_error->fullText() : QString(); }

QString DropDownBase::shownText() const { return m_field->text(); }

void DropDownBase::refreshField()
{
    QStringList shown;
    for (int i : m_selected)
        if (i >= 0 && i < m_labels.size())
            shown << m_labels[i];
    m_field->setText(shown.isEmpty() ? m_placeholder : shown.join(QStringLiteral(", ")));
    m_field->update();
}

void DropDownBase::openMenu()
{
    if (m_menu || !m_field->isEnabled())
        return;
    m_menu = new QFrame(this, Qt::Popup);
    m_menu->setObjectName(QStringLiteral("dropdownMenu"));
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(m_menu);
    l->setContentsMargins(0, 0, 0, int(ScreenAdapter::h(4)));
    l->addWidget(CommenDropdownData::searchField(&m_search));
    m_list = new MenuList;
    m_list->setObjectName(QStringLiteral("dropdownItems"));
    for (int i = 0; i < m_labels.size(); ++i) {
        auto* item = new QListWidgetItem(m_labels[i]);
        item->setData(Qt::UserRole, i);
        if (m_multi) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(std::find(m_selected.begin(), m_selected.end(), i) != m_selected.end() ? Qt::Checked : Qt::Unchecked);
        }
        item->setSizeHint(QSize(0, m_multi ? 40 : 48));
        m_list->addItem(item);
    }
    auto* empty = new QListWidgetItem(CommenDropdownData::noMatchText());
    empty->setFlags(Qt::NoItemFlags);
    empty->setData(Qt::UserRole, -1);
    m_list->addItem(empty);
    empty->setFont(textFont(TextStyle::bodySmall));
    empty->setHidden(true);
    // Items padded 10 left and right, the list in line with the search box.
    auto* listRow = new QVBoxLayout;
    listRow->setContentsMargins(int(ScreenAdapter::w(8)), 0, int(ScreenAdapter::w(8)), 0);
    listRow->addWidget(m_list);
    l->addLayout(listRow);
    connect(m_search, &QLineEdit::textChanged, this, &DropDownBase::filter);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int i = item->data(Qt::UserRole).toInt();
        if (i >= 0)
            choose(i);
    });
    connect(m_menu, &QObject::destroyed, this, [this] {
        m_menu = nullptr;
        m_search = nullptr;
        m_list = nullptr;
    });
    m_search->installEventFilter(this);
    const QPoint at = m_field->mapToGlobal(QPoint(0, m_field->height()));
    m_menu->resize(std::max(m_field->width(), 220), std::min(360, 70 + int(m_labels.size() + 1) * (m_multi ? 40 : 48)));
    m_menu->move(at);
    m_menu->show();
    m_search->setFocus();
}

void DropDownBase::closeMenu()
{
    if (m_menu)
        m_menu->close();  // the search text goes with it
}

void DropDownBase::filter(const QString& text)
{
    if (!m_list)
        return;
    int shown = 0;
    for (int r = 0; r < m_list->count(); ++r) {
        auto* item = m_list->item(r);
        const int i = item->data(Qt::UserRole).toInt();
        if (i < 0)
            continue;
        const bool match = dropdownMatches(m_labels[i], text);
        item->setHidden(!match);
        shown += match;
    }
    m_list->item(m_list->count() - 1)->setHidden(shown > 0);
}

void DropDownBase::choose(int index)
{
    Q_EMIT indexChosen(index);
    if (!m_multi)
        closeMenu();
    else if (m_list)
        for (int r = 0; r < m_list->count(); ++r) {
            auto* item = m_list->item(r);
            const int i = item->data(Qt::UserRole).toInt();
            if (i >= 0)
                item->setCheckState(std::find(m_selected.begin(), m_selected.end(), i) != m_selected.end() ? Qt::Checked : Qt::Unchecked);
        }
}

bool DropDownBase::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_search && e->type() == QEvent::KeyPress && m_list) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Down) {
            m_list->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void DropDownBase::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Down && !e->isAutoRepeat()) {
        m_field->setFocus();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- multiple choice ----

EditMultiDropDownMenu::EditMultiDropDownMenu(const QString& title, const QString& placeholder, QStringList options,
                                             QStringList initialSelection, bool showFullValue, QWidget* parent)
    : DropDownBase(title, {}, placeholder, true, 15, parent), m_options(std::move(options))
{
    QStringList labels;
    for (const auto& o : m_options)
        labels << (showFullValue ? o : stripValuePrefix(o));
    setLabels(labels);
    setInitialSelection(initialSelection);
    connect(this, &DropDownBase::indexChosen, this, [this](int i) {
        if (i >= 0 && i < m_options.size())
            tapOption(m_options[i]);
    });
}

void EditMultiDropDownMenu::setInitialSelection(const QStringList& s)
{
    if (s == m_initial && !m_chosen.isEmpty())
        return;
    m_initial = s;
    m_chosen = s;
    sync();
}

void EditMultiDropDownMenu::tapOption(const QString& o)
{
    if (o == QLatin1String("All")) {
        if (m_chosen.contains(o))
            m_chosen.clear();
        else
            m_chosen = m_options;
    } else if (m_chosen.contains(o)) {
        m_chosen.removeAll(o);
    } else {
        m_chosen << o;
    }
    sync();
    Q_EMIT chosenChanged(m_chosen);
}

void EditMultiDropDownMenu::sync()
{
    std::vector<int> idx;
    for (const auto& c : m_chosen) {
        const int i = int(m_options.indexOf(c));
        if (i >= 0)
            idx.push_back(i);
    }
    setSelectedIndexes(idx);
}

// ---- EmptyDropdown ----

namespace {
class TapCard : public QWidget {
public:
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintDecoration(p, QRectF(rect()).adjusted(1, 1, -1, -1), boxDecoration());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (onTap && rect().contains(e->position().toPoint()))
            onTap();
    }
};
}  // namespace

QWidget* EmptyDropdown(const QString& title, const QString& message, std::function<void()> onTap)
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("EmptyDropdown"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addSpacing(int(ScreenAdapter::h(15)));
    auto* t = new StyledLabel(title, TextStyle::title);
    t->setObjectName(QStringLiteral("emptyDropdownTitle"));
    l->addWidget(t);
    l->addSpacing(int(ScreenAdapter::h(12)));
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("emptyDropdownBox"));
    card->onTap = std::move(onTap);
    card->setFixedHeight(int(ScreenAdapter::h(50)));
    if (card->onTap)
        card->setCursor(Qt::PointingHandCursor);
    auto* cl = new QHBoxLayout(card);
    cl->setContentsMargins(int(ScreenAdapter::w(12)), 0, int(ScreenAdapter::w(12)), 0);
    auto* m = new StyledLabel(message, TextStyle::headlineSmall);
    m->setObjectName(QStringLiteral("emptyDropdownMessage"));
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    cl->addWidget(m);
    l->addWidget(card);
    return w;
}

// ---- search-as-you-type ----

DropSelectionWidget::DropSelectionWidget(const QString& title, const QString& placeholder, Search search,
                                         std::function<QString(const QString&)> validator,
                                         std::function<void(const Record&)> onSelected, QWidget* parent)
    : QWidget(parent), m_search(std::move(search)), m_onSelected(std::move(onSelected))
{
    setObjectName(QStringLiteral("DropSelectionWidget"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    TextFieldOptions o;
    o.maxLines = 1;
    o.validator = std::move(validator);
    m_field = new EditTextFormField(title, placeholder, o);
    l->addWidget(m_field);
    auto* line = static_cast<QLineEdit*>(m_field->input());
    auto* clear = new QAction(hugeQIcon(IconName::close, scheme().error, 18), QString(), line);
    clear->setToolTip(QStringLiteral("Clear Selection"));
    clear->setObjectName(QStringLiteral("clearSelection"));
    line->addAction(clear, QLineEdit::TrailingPosition);
    connect(clear, &QAction::triggered, this, [this, line] {
        m_settingText = true;
        line->clear();
        m_settingText = false;
        select(Record());
    });
    m_model = new QStringListModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWidget(line);
    connect(m_completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { choose(index.row()); });
    connect(line, &QLineEdit::textChanged, this, &DropSelectionWidget::textEdited);
    line->installEventFilter(this);
    // A selection the caller fills in after making the widget shows then.
    m_preset = new Debouncer(this, 2000);
    useDebouncedCleanup(this, m_preset);
    m_preset->call([this, line] {
        if (!m_selected.isEmpty()) {
            m_settingText = true;
            line->setText(m_selected.value(QStringLiteral("showValue")));
            m_settingText = false;
        }
    });
}

DropSelectionWidget::~DropSelectionWidget() = default;

void DropSelectionWidget::setSelected(const Record& record) { m_selected = record; }

QString DropSelectionWidget::text() const { return m_field->text(); }

bool DropSelectionWidget::validate() { return m_field->validate(); }

QStringList DropSelectionWidget::suggestions() const { return m_model->stringList(); }

void DropSelectionWidget::select(const Record& record)
{
    m_selected = record;
    Q_EMIT selectedChanged(m_selected);
}

void DropSelectionWidget::textEdited(const QString& text)
{
    if (m_settingText)
        return;
    // Editing the text away from the chosen record's label drops the choice.
    if (text != m_selected.value(QStringLiteral("showValue")) && !m_selected.isEmpty())
        select(Record());
    if (!m_search || text.isEmpty()) {
        m_offered.clear();
        m_model->setStringList({});
        return;
    }
    detach(lookUp(QPointer<DropSelectionWidget>(this), m_search, text, ++m_generation), "record search");
}

QCoro::Task<> DropSelectionWidget::lookUp(QPointer<DropSelectionWidget> self, Search search, QString text, int generation)
{
    QList<Record> records;
    try {
        records = co_await search(text);
    } catch (const std::exception& e) {
        // The type-ahead shows no suggestions for a failed look-up.
        qWarning("record search failed: %s", e.what());
    }
    if (!self || generation != self->m_generation)
        co_return;  // gone, or a newer text was typed
    self->offer(records, text);
}

void DropSelectionWidget::offer(const QList<Record>& records, const QString& text)
{
    m_offered.clear();
    QStringList labels;
    const QString typed = text.toLower();
    for (const Record& r : records) {
        const QString label = r.value(QStringLiteral("showValue"));
        if (label.toLower().contains(typed)) {
            m_offered << r;
            labels << label;
        }
    }
    m_model->setStringList(labels);
    if (!labels.isEmpty() && m_field->input()->hasFocus())
        m_completer->complete();
}

void DropSelectionWidget::choose(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    const Record record = m_offered.at(index);
    auto* line = static_cast<QLineEdit*>(m_field->input());
    line->clearFocus();
    select(record);
    m_settingText = true;
    line->setText(record.value(QStringLiteral("showValue")));
    m_settingText = false;
    if (m_completer->popup())
        m_completer->popup()->hide();
    if (m_onSelected)
        m_onSelected(record);
}

bool DropSelectionWidget::eventFilter(QObject* o, QEvent* e)
{
    // (Focus that moves into the suggestions' popup is not leaving.)
    if (o == m_field->input() && e->type() == QEvent::FocusOut && m_selected.isEmpty()
        && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        if (m_completer->popup())
            m_completer->popup()->hide();
        // Leaving the input without a choice clears what was typed.
        m_settingText = true;
        static_cast<QLineEdit*>(o)->clear();
        m_settingText = false;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace vantel::ui
