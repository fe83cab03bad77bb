#include "core/ui/widgets/fields.h"

#include "core/hooks/debounce.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"

#include <QEvent>
#include <QRegularExpressionValidator>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vantel::ui {

namespace {
void setErrorProperty(QWidget* w, bool error)
{
    if (w->property("error").toBool() == error)
        return;
    w->setProperty("error", error);
    w->style()->unpolish(w);
    w->style()->polish(w);
}
}  // namespace

EditTextFormField::EditTextFormField(const QString& title, const QString& placeholder, TextFieldOptions options,
                                     QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("EditTextFormField"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!title.isEmpty()) {
        l->addSpacing(int(std::lround(ScreenAdapter::h(m_options.topGap))));
        auto* row = new QHBoxLayout;
        row->setSpacing(int(ScreenAdapter::w(4)));
        auto* t = new StyledLabel(title, TextStyle::title, role::onSurface());
        t->setWeight(700);
        row->addWidget(t);
        if (!m_options.requiredMark.isEmpty()) {
            auto* mark = new StyledLabel(m_options.requiredMark, TextStyle::bodySmall,
                                         m_options.requiredMark == QLatin1String("*") ? role::error() : StyledLabel::ColorFn{});
            mark->setObjectName(QStringLiteral("requiredMark"));
            row->addWidget(mark);
        }
        if (m_options.titleTrailing)
            row->addWidget(m_options.titleTrailing);
        row->addStretch(1);
        l->addLayout(row);
        l->addSpacing(int(std::lround(ScreenAdapter::h(m_options.titleGap))));
    }
    if (m_options.maxLines == 1 || m_options.obscureText) {
        m_line = new QLineEdit;
        m_line->setPlaceholderText(placeholder);
        m_line->setText(m_options.initialValue);
        m_line->setReadOnly(m_options.readOnly);
        if (m_options.obscureText)
            m_line->setEchoMode(QLineEdit::Password);
        if (m_options.maxLength)
            m_line->setMaxLength(*m_options.maxLength);
        connect(m_line, &QLineEdit::textChanged, this, &EditTextFormField::changed);
        connect(m_line, &QLineEdit::returnPressed, this, [this] {
            if (m_options.onFieldSubmitted)
                m_options.onFieldSubmitted(text());
        });
        m_line->installEventFilter(this);
        l->addWidget(m_line);
    } else {
        m_multi = new QPlainTextEdit;
        m_multi->setPlaceholderText(placeholder);
        m_multi->setPlainText(m_options.initialValue);
        m_multi->setReadOnly(m_options.readOnly);
        m_multi->setTabChangesFocus(true);
        m_multi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Grows line by line with its text (up to maxLines when given).
        auto fit = [this] {
            const int lines = std::max(1, int(m_multi->document()->size().height()));
            const int shown = m_options.maxLines ? std::min(lines, *m_options.maxLines) : lines;
            const QFontMetrics fm(m_multi->font());
            m_multi->setFixedHeight(shown * fm.lineSpacing() + int(ScreenAdapter::h(14) * 1.1) + 12);
        };
        connect(m_multi->document(), &QTextDocument::contentsChanged, this, fit);
        connect(m_multi, &QPlainTextEdit::textChanged, this, &EditTextFormField::changed);
        m_multi->installEventFilter(this);
        fit();
        l->addWidget(m_multi);
    }
    if (m_options.readOnly || m_options.onTap)
        input()->setCursor(m_options.onTap ? Qt::PointingHandCursor : Qt::IBeamCursor);
    auto* below = new QHBoxLayout;
    m_error = new StyledLabel(QString(), TextStyle::bodySmall, role::error());
    m_error->setWeight(500);
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    below->addWidget(m_error, 1);
    m_counter = new StyledLabel(QString(), TextStyle::bodySmall);
    m_counter->setObjectName(QStringLiteral("fieldCounter"));
    m_counter->hide();
    below->addWidget(m_counter, 0, Qt::AlignRight);
    l->addLayout(below);
    if (m_options.autofocus)
        input()->setFocus();
}

QString EditTextFormField::text() const { return m_line ? m_line->text() : m_multi->toPlainText(); }

void EditTextFormField::setText(const QString& t)
{
    if (m_line)
        m_line->setText(t);
    else
        m_multi->setPlainText(t);
}

void EditTextFormField::changed()
{
    if (m_multi && m_options.maxLength && m_multi->toPlainText().size() > *m_options.maxLength) {
        const QString cut = m_multi->toPlainText().left(*m_options.maxLength);
        m_multi->setPlainText(cut);
        m_multi->moveCursor(QTextCursor::End);
        return;
    }
    updateCounter();
    if (!m_error->isHidden())
        validate();
    if (m_options.onChanged)
        m_options.onChanged(text());
}

void EditTextFormField::updateCounter()
{
    const bool show = m_options.maxLength && input()->hasFocus();
    m_counter->setVisible(show);
    if (show)
        m_counter->setFullText(QStringLiteral("%1/%2").arg(text().size()).arg(*m_options.maxLength));
}

bool EditTextFormField::validate()
{
    const QString message = m_options.validator ? m_options.validator(text()) : QString();
    m_error->setFullText(message);
    m_error->setVisible(!message.isEmpty());
    setErrorProperty(input(), !message.isEmpty());
    return message.isEmpty();
}

QString EditTextFormField::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

bool EditTextFormField::eventFilter(QObject* o, QEvent* e)
{
    if (o == input()) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            updateCounter();
        if (e->type() == QEvent::MouseButtonRelease && m_options.onTap)
            m_options.onTap();
    }
    return QWidget::eventFilter(o, e);
}

bool validateForm(QWidget* root)
{
    bool ok = true;
    auto check = [&](auto* f) {
        if (f->isVisibleTo(root) || !root->isVisible())
            ok = f->validate() && ok;
    };
    for (auto* f : root->findChildren<EditTextFormField*>())
        check(f);
    for (auto* f : root->findChildren<LeadTextformField*>())
        check(f);
    for (auto* f : root->findChildren<OptionTextFormField*>())
        check(f);
    return ok;
}

// ---- sign-in field ----

LeadTextformField::LeadTextformField(LeadFieldOptions options, QWidget* parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("LeadTextformField"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!m_options.title.isEmpty()) {
        l->addSpacing(int(std::lround(ScreenAdapter::h(12))));
        auto* title = new StyledLabel(m_options.title, TextStyle::headlineMediumOne);
        title->setSizeOverride(12);
        l->addWidget(title);
        l->addSpacing(int(std::lround(ScreenAdapter::h(12))));
    }
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("leadInput"));
    m_input->setPlaceholderText(m_options.placeholder);
    m_input->setText(m_options.initialValue);
    if (m_options.obscureText)
        m_input->setEchoMode(QLineEdit::Password);
    if (m_options.numberKeyboard)
        m_input->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_input));
    if (!m_options.autofillHint.isEmpty())
        m_input->setProperty("autofillHint", m_options.autofillHint);
    m_icon = m_input->addAction(QIcon(), QLineEdit::LeadingPosition);
    if (m_options.suffixIcon)
        m_input->addAction(m_options.suffixIcon, QLineEdit::TrailingPosition);
    connect(m_input, &QLineEdit::returnPressed, this, [this] {
        if (m_options.onFieldSubmitted)
            m_options.onFieldSubmitted(text());
    });
    connect(m_input, &QLineEdit::textChanged, this, [this] {
        if (!m_error->isHidden())
            validate();
    });
    l->addWidget(m_input);
    m_error = new StyledLabel(QString(), TextStyle::bodySmall, role::error());
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    l->addWidget(m_error);
    onThemeChanged(this, [this] { restyle(); });
}

void LeadTextformField::restyle()
{
    const bool dark = currentTheme().isDark();
    const QColor tint = dark ? QColor(Qt::white) : QColor(Qt::black);
    const double side = m_options.iconSize.value_or(20);
    m_icon->setIcon(QIcon(svgIcon(m_options.iconAsset, QSize(int(std::lround(ScreenAdapter::w(side))),
                                                              int(std::lround(ScreenAdapter::h(side)))), tint)));
    // Only what differs from the program-wide input look: the border, the padding.
    const QColor border = dark ? QColor(Qt::white) : withAlpha(Qt::black, 0.1);
    const auto rgba = [](const QColor& c) {
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
    };
    m_input->setStyleSheet(QStringLiteral("QLineEdit#leadInput { border: 1px solid %1; border-radius: %2px;"
                                          " padding: %3px %4px; }"
                                          "QLineEdit#leadInput:focus { border-color: %5; }"
                                          "QLineEdit#leadInput[error=\"true\"] { border-color: %6; }")
                               .arg(rgba(border))
                               .arg(int(std::lround(StaticAppSize::defaultRadius())))
                               .arg(int(std::lround(ScreenAdapter::h(15) - 8)))
                               .arg(int(std::lround(ScreenAdapter::w(10))))
                               .arg(rgba(scheme().primary), rgba(scheme().error)));
}

QString LeadTextformField::text() const { return m_input->text(); }
void LeadTextformField::setText(const QString& t) { m_input->setText(t); }
QString LeadTextformField::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

bool LeadTextformField::validate()
{
    const QString e = m_options.validator ? m_options.validator(text()) : QString();
    m_error->setFullText(e);
    m_error->setVisible(!e.isEmpty());
    setErrorProperty(m_input, !e.isEmpty());
    return e.isEmpty();
}

// ---- answer option ----

OptionTextFormField::OptionTextFormField(const QString& title, const QString& initialValue, QWidget* trailing,
                                         std::optional<int> maxLength, Validator validator,
                                         std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), m_validator(std::move(validator)), m_onChanged(std::move(onChanged)), m_maxLength(maxLength)
{
    setObjectName(QStringLiteral("OptionTextFormField"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* col = new QVBoxLayout;
    col->setSpacing(0);
    col->addWidget(new StyledLabel(title, TextStyle::headlineSmall));
    col->addSpacing(int(std::lround(ScreenAdapter::h(10))));
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("optionInput"));
    m_input->setText(initialValue);
    if (maxLength)
        m_input->setMaxLength(*maxLength);
    const int padding = int(std::lround(ScreenAdapter::r(10)));
    m_input->setStyleSheet(QStringLiteral("QLineEdit#optionInput { padding: %1px; }").arg(std::max(0, padding - 6)));
    connect(m_input, &QLineEdit::textChanged, this, &OptionTextFormField::changed);
    col->addWidget(m_input);
    auto* below = new QHBoxLayout;
    m_error = new StyledLabel(QString(), TextStyle::bodySmall, role::error());
    m_error->setObjectName(QStringLiteral("fieldError"));
    m_error->hide();
    below->addWidget(m_error, 1);
    m_counter = new StyledLabel(QString(), TextStyle::bodySmall);
    m_counter->setObjectName(QStringLiteral("fieldCounter"));
    m_counter->setVisible(bool(maxLength));
    below->addWidget(m_counter, 0, Qt::AlignRight);
    col->addLayout(below);
    row->addLayout(col, 1);
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignBottom);
    changed();
}

void OptionTextFormField::changed()
{
    if (m_maxLength)
        m_counter->setFullText(QStringLiteral("%1/%2").arg(text().size()).arg(*m_maxLength));
    if (!m_error->isHidden())
        validate();
    if (m_onChanged)
        m_onChanged(text());
}

QString OptionTextFormField::text() const { return m_input->text(); }
QString OptionTextFormField::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

bool OptionTextFormField::validate()
{
    const QString e = m_validator ? m_validator(text()) : QString();
    m_error->setFullText(e);
    m_error->setVisible(!e.isEmpty());
    setErrorProperty(m_input, !e.isEmpty());
    return e.isEmpty();
}

EditTextFormField2::EditTextFormField2(const QString& placeholder, const QString& initialValue, bool borderless,
                                       QWidget* parent)
    : QLineEdit(parent)
{
    setPlaceholderText(placeholder);
    if (initialValue != QLatin1String("null"))
        setText(initialValue);
    if (borderless)
        setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
}

// ---- MultiTextInputs ----

MultiTextInputs::MultiTextInputs(const QString& title, QStringList values, QWidget* parent)
    : QWidget(parent), m_values(std::move(values))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addSpacing(int(ScreenAdapter::h(20)));
    auto* head = new QHBoxLayout;
    auto* t = new StyledLabel(title, TextStyle::title);
    t->setWeight(700);
    head->addWidget(t);
    head->addSpacing(int(ScreenAdapter::w(5)));
    head->addWidget(new StyledLabel(u'(' + tx("multiple_input") + u')', TextStyle::bodySmall));
    head->addStretch(1);
    l->addLayout(head);
    m_rows = new QWidget;
    new QVBoxLayout(m_rows);
    m_rows->layout()->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_rows);
    // One debouncer for this widget; it dies with it, so no edit lands late.
    m_debounce = new Debouncer(this, 500);
    useDebouncedCleanup(this, m_debounce);
    rebuild();
}

void MultiTextInputs::rebuild()
{
    QLayout* l = m_rows->layout();
    while (QLayoutItem* item = l->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    for (int i = 0; i <= m_values.size(); ++i) {
        auto* row = new QWidget;
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        const QString name = QStringLiteral("Input ") + QString::number(i + 1);
        TextFieldOptions o;
        o.maxLines = 1;
        o.initialValue = i < m_values.size() ? m_values[i] : QString();
        o.onChanged = [this, i](const QString& text) {
            m_debounce->call([this, i, text] {
                QStringList copy = m_values;
                if (i < copy.size())
                    copy[i] = text;
                else
                    copy << text;
                const bool grew = copy.size() != m_values.size();
                m_values = copy;
                Q_EMIT valuesChanged(m_values);
                if (grew)
                    rebuild();
            });
        };
        rl->addWidget(new EditTextFormField(name, name, o), 1);
        if (i < m_values.size() && !m_values[i].isEmpty()) {
            rl->addSpacing(int(ScreenAdapter::w(10)));
            auto* remove = new QToolButton;
            remove->setIcon(hugeQIcon(IconName::close, scheme().error, 18));
            remove->setObjectName(QStringLiteral("removeInput"));
            connect(remove, &QToolButton::clicked, this, [this, i] {
                QStringList copy = m_values;
                copy.removeAt(i);
                m_values = copy;
                Q_EMIT valuesChanged(m_values);
                QTimer::singleShot(0, this, [this] { rebuild(); });
            });
            rl->addWidget(remove, 0, Qt::AlignBottom);
        }
        l->addWidget(row);
    }
}

}  // namespace vantel::ui
