#include "core/ui/widgets/edit_single_choice_chip.h"

#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/flow_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantel::ui {

ChoiceChipGroup::ChoiceChipGroup(const QString& titleKey, QStringList options, bool isRequired, bool showStar, QWidget* parent)
    : QWidget(parent), m_title(titleKey), m_options(std::move(options)), m_required(isRequired)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (!m_title.isEmpty()) {
        l->addSpacing(int(ScreenAdapter::h(18)));
        auto* row = new QHBoxLayout;
        auto* title = new StyledLabel(tx(m_title.toUtf8().constData()) + u' ', TextStyle::title);
        title->setWeight(700);
        row->addWidget(title);
        if (m_required && showStar) {
            auto* star = new StyledLabel(QStringLiteral("*"), TextStyle::title, role::error());
            star->setWeight(700);
            row->addWidget(star);
        }
        m_errorLabel = new StyledLabel(QString(), TextStyle::bodyMedium, role::error());
        m_errorLabel->setObjectName(QStringLiteral("chipError"));
        m_errorLabel->hide();
        row->addSpacing(int(ScreenAdapter::w(5)));
        row->addWidget(m_errorLabel);
        row->addStretch(1);
        l->addLayout(row);
        l->addSpacing(int(ScreenAdapter::h(12)));
    }
    auto* chips = new QWidget;
    auto* flow = new FlowLayout(chips, int(ScreenAdapter::w(10)), int(ScreenAdapter::h(10)));
    for (const QString& o : m_options) {
        auto* chip = new OutlineCustomButton(o, false);
        chip->setObjectName(QStringLiteral("choiceChip"));
        connect(chip, &QAbstractButton::clicked, this, [this, o] { tapped(o); });
        m_chips << chip;
        flow->addWidget(chip);
    }
    l->addWidget(chips);
}

void ChoiceChipGroup::refresh()
{
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setSelected(isChosen(m_options[i]));
}

bool ChoiceChipGroup::validate()
{
    if (m_title.isEmpty())
        return true;  // no title row, no validation
    m_error = m_required && nothingChosen() ? tx("required") : QString();
    if (m_errorLabel) {
        m_errorLabel->setText(m_error);
        m_errorLabel->setVisible(!m_error.isEmpty());
    }
    return m_error.isEmpty();
}

EditSingleChoiceChip::EditSingleChoiceChip(const QString& titleKey, QStringList options, std::shared_ptr<ChoiceValue> selected,
                                           bool isRequired, QWidget* parent)
    : ChoiceChipGroup(titleKey, std::move(options), isRequired, true, parent), m_value(std::move(selected))
{
    if (m_value)
        m_listener = m_value->addListener([this] { refresh(); });
    refresh();
}

EditSingleChoiceChip::~EditSingleChoiceChip()
{
    if (m_value && m_listener)
        m_value->removeListener(m_listener);
}

bool EditSingleChoiceChip::isChosen(const QString& option) const { return m_value && m_value->state() == option; }
bool EditSingleChoiceChip::nothingChosen() const { return !m_value || !m_value->state() || m_value->state()->isEmpty(); }

void EditSingleChoiceChip::tapped(const QString& option)
{
    if (!m_value)
        return;
    m_value->setState(m_value->state() == option ? std::nullopt : std::optional<QString>(option));
}

EditChoiceChip::EditChoiceChip(const QString& titleKey, QStringList options, std::optional<QString> selected,
                               std::function<void(const QString&)> onSelected, bool isRequired, QWidget* parent)
    : ChoiceChipGroup(titleKey, std::move(options), isRequired, true, parent), m_selected(std::move(selected)),
      m_onSelected(std::move(onSelected))
{
    refresh();
}

void EditChoiceChip::setSelected(std::optional<QString> s)
{
    m_selected = std::move(s);
    refresh();
}

void EditChoiceChip::tapped(const QString& option)
{
    if (m_onSelected)
        m_onSelected(option);
}

EditMultiChoiceChip::EditMultiChoiceChip(const QString& titleKey, QStringList options, QStringList selected,
                                         std::function<void(const QString&)> onSelected, bool isRequired, QWidget* parent)
    : ChoiceChipGroup(titleKey, std::move(options), isRequired, false, parent), m_selected(std::move(selected)),
      m_onSelected(std::move(onSelected))
{
    refresh();
}

void EditMultiChoiceChip::setSelected(QStringList s)
{
    m_selected = std::move(s);
    refresh();
}

void EditMultiChoiceChip::tapped(const QString& option)
{
    if (m_onSelected)
        m_onSelected(option);
}

}  // namespace vantel::ui
