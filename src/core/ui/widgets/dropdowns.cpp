#include "core/ui/widgets/dropdowns.h"

#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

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
        const ColorScheme& c = scheme();
        const QColor border = s.hovered || m_field->hasFocus() ? withAlpha(c.primary, 0.8)
                              : currentTheme().isDark()       ? withAlpha(Qt::white, 0.2)
                                                              : withAlpha(Qt::black, 0.2);
        const QColor fg = m_selected.empty() ? withAlpha(c.onSurfaceVariantOr(), 0.8) : c.onSurface;
        return ButtonLook{currentTheme().card(), s.enabled ? fg : withAlpha(c.onSurface, 0.38),
                          errorText().isEmpty() ? border : c.error, 1, ScreenAdapter::r(12)};
    });
    connect(m_field, &QAbstractButton::clicked, this, &DropDownBase::openMenu);
    l->addWidget(m_field);
    m_error = new StyledLabel(QString(), TextStyle::bodySmall, role::error());
    m_error->setWeight(500);
    m_error->hide();
    l->addWidget(m_error);
    refreshField();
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
    l->setContentsMargins(int(ScreenAdapter::w(8)), int(ScreenAdapter::h(8)), int(ScreenAdapter::w(8)), int(ScreenAdapter::h(4)));
    m_search = new QLineEdit;
    m_search->setPlaceholderText(QStringLiteral("Search..."));
    l->addWidget(m_search);
    m_list = new QListWidget;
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
    auto* empty = new QListWidgetItem(QStringLiteral("No Item Found!"));
    empty->setFlags(Qt::NoItemFlags);
    empty->setData(Qt::UserRole, -1);
    m_list->addItem(empty);
    empty->setHidden(true);
    l->addWidget(m_list);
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
    l->addWidget(new StyledLabel(title, TextStyle::title));
    l->addSpacing(int(ScreenAdapter::h(12)));
    auto* card = new TapCard;
    card->onTap = std::move(onTap);
    card->setFixedHeight(int(ScreenAdapter::h(50)));
    if (card->onTap)
        card->setCursor(Qt::PointingHandCursor);
    auto* cl = new QHBoxLayout(card);
    cl->setContentsMargins(int(ScreenAdapter::w(12)), 0, int(ScreenAdapter::w(12)), 0);
    auto* m = new StyledLabel(message, TextStyle::headlineSmall);
    m->setAttribute(Qt::WA_TransparentForMouseEvents);
    cl->addWidget(m);
    l->addWidget(card);
    return w;
}

}  // namespace vantel::ui
