#include "forms/render/field_renderers.h"

#include "core/async/latch.h"
#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/util/my_utils.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/display.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "core/ui/widgets/file_pick_option.h"
#include "core/ui/widgets/flow_layout.h"
#include "core/ui/widgets/modal.h"
#include "core/ui/widgets/my_image.h"
#include "forms/render/form_utils.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantel {

namespace {

constexpr auto kYes = u"Yes";
constexpr auto kAcademic = u"academic_details";
const QString kRequired = QStringLiteral("*Required");

QVBoxLayout* column(QWidget* w, int spacing = 6)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::h(spacing)));
    return l;
}

ui::StyledLabel* errorLabel()
{
    auto* e = new ui::StyledLabel(QString(), ui::TextStyle::bodySmall, ui::role::error());
    e->setObjectName(QStringLiteral("fieldError"));
    e->hide();
    return e;
}

void showError(ui::StyledLabel* label, const QString& message)
{
    label->setFullText(message);
    label->setVisible(!message.isEmpty());
}

// Sets a box's tick without reporting a change.
void setTicked(QAbstractButton* box, bool ticked)
{
    const QSignalBlocker block(box);
    box->setChecked(ticked);
}

// The 80 × 80 picture of an image field: the stored image, or the square
// profile picture when there is none.
QWidget* pictureOf(const QString& key, const std::function<void()>& onTap)
{
    QWidget* picture = nullptr;
    if (key.isEmpty()) {
        auto* label = new QLabel;
        const int side = int(ScreenAdapter::w(80));
        label->setPixmap(ui::svgIcon(QStringLiteral("assets/svg/profile_square.svg"), QSize(side, side)));
        label->setFixedSize(side, side);
        picture = label;
    } else {
        picture = ui::MyImage::rectangeImage(key, 80, 80);
    }
    picture->setObjectName(QStringLiteral("fieldPicture"));
    return new ui::CommentHoverTile(picture, onTap);
}

// A description with its web addresses as links (the text itself escaped:
// service text never becomes markup).
QString linkedHtml(const QString& text)
{
    static const QRegularExpression address(QStringLiteral(R"(https?://[^\s<>"]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype at = 0;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        html += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        const QString url = m.captured();
        html += QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped());
        at = m.capturedEnd();
    }
    html += text.mid(at).toHtmlEscaped();
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

// A text collapsed to `lines` lines with "read_more" and "show_less" toggles.
class ExpandableText : public QWidget {
public:
    ExpandableText(const QString& text, int lines, QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* l = column(this, 4);
        m_short = new ui::StyledLabel(text, ui::TextStyle::bodyMedium, ui::role::onSurface());
        m_short->setWordWrap(true);
        m_short->setMaxLines(lines);
        m_full = new QLabel(linkedHtml(text));
        m_full->setTextFormat(Qt::RichText);
        m_full->setWordWrap(true);
        m_full->setOpenExternalLinks(false);
        m_full->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(m_full, &QLabel::linkActivated, this, [](const QString& link) { ui::MyUtils::openLink(link); });
        m_full->hide();
        m_toggle = new ui::StyledLabel(tx("read_more"), ui::TextStyle::bodySmall, ui::role::fixed(QColor(Qt::blue)));
        m_toggle->setCursor(Qt::PointingHandCursor);
        m_toggle->installEventFilter(this);
        l->addWidget(m_short);
        l->addWidget(m_full);
        l->addWidget(m_toggle);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_toggle && e->type() == QEvent::MouseButtonRelease) {
            const bool expand = m_full->isHidden();
            m_full->setVisible(expand);
            m_short->setVisible(!expand);
            m_toggle->setFullText(tx(expand ? "show_less" : "read_more"));
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    ui::StyledLabel* m_short;
    QLabel* m_full;
    ui::StyledLabel* m_toggle;
};

QWidget* markAndTrailing(const QString& mark, QWidget* trailing)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(ScreenAdapter::w(4)));
    if (!mark.isEmpty())
        row->addWidget(new ui::StyledLabel(mark, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant()));
    if (trailing)
        row->addWidget(trailing);
    return w;
}

}  // namespace

// ---- shared ----

QWidget* fieldLabelRow(const QString& label, const QString& mark, QWidget* trailing, ui::StyledLabel* error)
{
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, int(ScreenAdapter::h(18)), 0, 0);
    row->setSpacing(int(ScreenAdapter::w(4)));
    auto* title = new ui::StyledLabel(label, ui::TextStyle::title, ui::role::onSurface());
    title->setObjectName(QStringLiteral("fieldLabel"));
    title->setWeight(700);
    title->setWordWrap(true);
    row->addWidget(title);
    if (error)
        row->addWidget(error);
    if (!mark.isEmpty()) {
        auto* m = new ui::StyledLabel(mark, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        m->setObjectName(QStringLiteral("optionalMark"));
        row->addWidget(m);
    }
    if (trailing)
        row->addWidget(trailing);
    row->addStretch(1);
    return w;
}

FormFieldRenderer::FormFieldRenderer(FormRenderEnv env, FormSection section, FormChecklist field,
                                     std::optional<RowPlace> row, QWidget* parent)
    : QWidget(parent), m_env(std::move(env)), m_section(std::move(section)), m_field(std::move(field))
{
    if (row) {
        m_srNo = row->srNo;
        m_rowAnswer = row->answer;
        m_removeLink = row->removeLink;
    }
}

void FormFieldRenderer::refresh(const FormSection& section, const FormChecklist& field, const QString& rowAnswer)
{
    m_section = section;
    m_field = field;
    m_rowAnswer = rowAnswer;
    showAnswer();
}

void FormFieldRenderer::write(const QString& value)
{
    FormStateHolder* h = holder();
    if (!h)
        return;
    if (m_srNo)
        h->updateMultiField(m_section.sectionKey, *m_srNo, m_field.formChecklistKey, value);
    else
        h->updateData(m_section.id, m_field.id, value);
}

QWidget* FormFieldRenderer::trailing()
{
    if (m_srNo)
        return m_trailing = m_removeLink;
    if (m_field.formInstructionTitle.isEmpty())
        return nullptr;
    return m_trailing = new FInstructionPop(m_field.formInstructionTitle, m_field.formInstructionDescription);
}

void FormFieldRenderer::adoptTrailing(QLayout* layout)
{
    // An input without a label has no label row: the element stands below it.
    if (m_trailing && !m_trailing->parent())
        layout->addWidget(m_trailing);
}

bool validateFormRenderers(QWidget* root)
{
    bool ok = true;
    for (auto* r : root->findChildren<FormFieldRenderer*>())
        if (r->isVisibleTo(root) || !root->isVisible())
            ok = r->validate() && ok;
    return ok;
}

// ---- text ----

FormTextField::FormTextField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                             PrefillCallback prefill, std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent),
      m_prefill(std::move(prefill))
{
    const TextFilter filter = textFilter(m_field);
    ui::TextFieldOptions o;
    o.requiredMark = m_field.formChecklistRequired ? QString() : optionalMark();
    o.titleTrailing = trailing();
    // A filtered input refuses line breaks too, so it never holds more than
    // one line: a one-line input is the same field.
    if (m_field.formChecklistTypo == field_kind::text || filter != TextFilter::none)
        o.maxLines = 1;
    o.maxLength = textMaxLength(m_field);
    o.initialValue = answer();
    o.validator = [this](const QString& text) { return textFieldError(m_field, text); };
    o.onChanged = [this](const QString& text) {
        if (m_showing)
            return;
        write(text);
        if (m_prefill)
            m_prefill(text, inRow(), m_srNo);
    };
    m_edit = new ui::EditTextFormField(m_field.formChecklistName, m_field.formChecklistPlaceholder, std::move(o));
    if (auto* line = qobject_cast<QLineEdit*>(m_edit->input())) {
        if (filter == TextFilter::noWhiteSpace)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\S*")), line));
        else if (filter == TextFilter::digitsOnly)
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line));
    }
    if (filter == TextFilter::digitsOnly)
        m_edit->input()->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* l = column(this, 0);
    l->addWidget(m_edit);
    adoptTrailing(l);
    if (width > 0)
        setFixedWidth(width);
}

QWidget* FormTextField::input() const { return m_edit->input(); }

bool FormTextField::validate() { return m_edit->validate(); }
QString FormTextField::errorText() const { return m_edit->errorText(); }

void FormTextField::showAnswer()
{
    // Equal text: nothing is touched, so the cursor, selection and any
    // input-method composition stay as they are.
    const QString now = answer();
    if (m_edit->text() == now)
        return;
    m_showing = true;
    m_edit->setText(now);
    m_showing = false;
}

// ---- date ----

FormCalendarField::FormCalendarField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                                     std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent)
{
    ui::TextFieldOptions o;
    o.titleTrailing = trailing();
    o.maxLines = 1;
    o.readOnly = true;
    o.initialValue = answer();
    o.validator = [this](const QString& text) {
        return m_field.formChecklistRequired && text.isEmpty() ? requiredFieldMessage(m_field) : QString();
    };
    o.onTap = [this] { openPicker(); };
    m_edit = new ui::EditTextFormField(m_field.formChecklistName, m_field.formChecklistPlaceholder, std::move(o));
    auto* l = column(this, 0);
    l->addWidget(m_edit);
    adoptTrailing(l);
    if (width > 0)
        setFixedWidth(width);
}

QString FormCalendarField::text() const { return m_edit->text(); }
bool FormCalendarField::validate() { return m_edit->validate(); }
QString FormCalendarField::errorText() const { return m_edit->errorText(); }

QCalendarWidget* FormCalendarField::makeCalendar(QWidget* parent)
{
    auto* c = new QCalendarWidget(parent);
    c->setObjectName(QStringLiteral("formDatePicker"));
    c->setLocale(QLocale(QLocale::English, QLocale::India));
    c->setMinimumDate(QDate(1900, 1, 1));
    c->setMaximumDate(QDate(2050, 1, 1));
    c->setSelectedDate(QDate::currentDate());
    return c;
}

void FormCalendarField::openPicker()
{
    QPointer<FormCalendarField> self(this);
    auto pick = [](QPointer<FormCalendarField> self) -> QCoro::Task<> {
        const auto date = co_await ui::showModal<QDate>(self, [](ui::Modal* modal) {
            auto* calendar = makeCalendar();
            QObject::connect(calendar, &QCalendarWidget::activated, modal,
                             [modal](const QDate& d) { modal->close(std::any(d)); });
            QObject::connect(calendar, &QCalendarWidget::clicked, modal,
                             [modal](const QDate& d) { modal->close(std::any(d)); });
            return ui::dialogPanel(calendar, 360);
        });
        if (self && date && date->isValid())
            self->chooseDate(*date);
    };
    detach(pick(self), "date pick");
}

void FormCalendarField::chooseDate(const QDate& date)
{
    const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    m_edit->setText(text);
    write(text);
}

void FormCalendarField::showAnswer()
{
    if (m_edit->text() != answer())
        m_edit->setText(answer());
}

// ---- choice list ----

FormSelectField::FormSelectField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                                 std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent)
{
    std::vector<ui::EditDropDownMenu<QString>::Item> items;
    for (const QString& option : m_field.formChecklistTypoOptionPl)
        items.push_back({option, option});
    auto* l = column(this, 0);
    l->addWidget(fieldLabelRow(m_field.formChecklistName, m_field.formChecklistRequired ? QString() : optionalMark(),
                               trailing()));
    l->addSpacing(int(ScreenAdapter::h(12)));
    m_menu = new ui::EditDropDownMenu<QString>(
        QString(), m_field.formChecklistPlaceholder, std::move(items), [this](const QString& v) { chosen(v); },
        shownOption());
    l->addWidget(m_menu);
    if (width > 0)
        setFixedWidth(width);
}

std::optional<QString> FormSelectField::shownOption() const
{
    const QString a = answer();
    if (a.isEmpty())
        return std::nullopt;
    if (inRow())
        return getClosestMatch(a, m_field.formChecklistTypoOptionPl);
    return a;
}

bool FormSelectField::validate()
{
    return m_menu->validate([this](const std::optional<QString>& v) {
        return m_field.formChecklistRequired && !v ? requiredFieldMessage(m_field) : QString();
    });
}

QString FormSelectField::errorText() const { return m_menu->errorText(); }

void FormSelectField::showAnswer()
{
    m_menu->setValue(shownOption());
    if (!m_menu->errorText().isEmpty())
        validate();
}

FormFeesLinkingDropdown::FormFeesLinkingDropdown(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                                                 QWidget* parent)
    : FormSelectField(std::move(env), std::move(section), std::move(field), width, std::nullopt, parent)
{
}

void FormFeesLinkingDropdown::chosen(const QString& option)
{
    if (FormStateHolder* h = holder())
        h->updateFeeLinking(m_section.id, m_field.id, option,
                            JsonObject(findSegmentFor(option, m_field.feesLinkingValueObj)));
}

// ---- radio ----

FormRadioField::FormRadioField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                               std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent)
{
    auto* l = column(this, 2);
    l->addWidget(fieldLabelRow(inRow() ? m_field.formChecklistName : m_field.formChecklistLable, QString(), trailing()));
    m_group = new QButtonGroup(this);
    m_group->setExclusive(false);  // none is marked while the answer is empty
    for (const QString& option : m_field.formChecklistTypoOptionPl) {
        auto* radio = new QRadioButton(option);
        m_group->addButton(radio);
        connect(radio, &QAbstractButton::clicked, this, [this, option] {
            write(option);
            showAnswer();  // the marks follow the state, not the click
        });
        l->addWidget(radio);
    }
    showAnswer();
    if (width > 0)
        setFixedWidth(width);
}

QList<QAbstractButton*> FormRadioField::options() const { return m_group->buttons(); }

void FormRadioField::showAnswer()
{
    const QString a = answer();
    for (QAbstractButton* b : m_group->buttons())
        setTicked(b, b->text() == a);
}

// ---- multi-choice ----

FormMultiSelectField::FormMultiSelectField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                                           std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent)
{
    auto* l = column(this, 8);
    l->addWidget(fieldLabelRow(m_field.formChecklistLable, QString(), trailing()));
    auto* chips = new QWidget;
    auto* flow = new ui::FlowLayout(chips, int(ScreenAdapter::w(10)), int(ScreenAdapter::h(10)));
    for (const QString& option : m_field.formChecklistTypoOptionPl) {
        auto* chip = new ui::OutlineCustomButton(option, false);
        connect(chip, &QAbstractButton::clicked, this, [this, option] { toggle(option); });
        flow->addWidget(chip);
        m_chips << chip;
    }
    l->addWidget(chips);
    showAnswer();
    if (width > 0)
        setFixedWidth(width);
}

QStringList FormMultiSelectField::chosenOf(const QString& answer)
{
    QStringList chosen;
    if (answer.isEmpty())
        return chosen;
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(answer.toStdString(), ec);
    if (ec || !v.is_array())
        return chosen;
    for (const auto& e : v.get_array())
        if (e.is_string())
            chosen << json::toQString(e.get_string());
    return chosen;
}

void FormMultiSelectField::toggle(const QString& option)
{
    QStringList chosen = chosenOf(answer());
    if (chosen.contains(option))
        chosen.removeAt(chosen.indexOf(option));
    else
        chosen << option;
    boost::json::array list;
    for (const QString& c : chosen)
        list.emplace_back(json::fromQString(c));
    write(QString::fromStdString(boost::json::serialize(list)));
    showAnswer();
}

void FormMultiSelectField::showAnswer()
{
    const QStringList chosen = chosenOf(answer());
    for (auto* chip : m_chips)
        chip->setSelected(chosen.contains(chip->text()));
}

// ---- file ----

FormFileField::FormFileField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                             std::optional<RowPlace> row, std::optional<QString> parentId, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent),
      m_parentId(std::move(parentId))
{
    const QString mark = m_field.formChecklistRequired ? QString() : optionalMark();
    QWidget* after = markAndTrailing(mark, trailing());
    m_pick = new ui::FilePickOption([this] { pick(); }, answer(),
                                    m_parentId ? m_field.formChecklistName : m_field.formChecklistLable,
                                    m_field.formChecklistPlaceholder, after, 18, m_field.formChecklistRequired);
    column(this, 0)->addWidget(m_pick);
    if (width > 0)
        setFixedWidth(width);
}

void FormFileField::pick()
{
    if (!m_env.pickFile)
        return;
    auto run = [](QPointer<FormFileField> self, QCoro::Task<std::optional<QString>> picking) -> QCoro::Task<> {
        const auto key = co_await std::move(picking);
        if (self && key && !key->isEmpty())
            self->write(*key);
    };
    detach(run(QPointer<FormFileField>(this), m_env.pickFile(this)), "form file pick");
}

void FormFileField::write(const QString& value)
{
    if (!m_parentId)
        return FormFieldRenderer::write(value);
    if (FormStateHolder* h = holder())
        h->updateFirstNestedData(m_section.id, *m_parentId, m_field.id, value);
}

bool FormFileField::validate() { return m_pick->validate(); }
QString FormFileField::errorText() const { return m_pick->errorText(); }
void FormFileField::showAnswer() { m_pick->setFile(answer()); }

// ---- image ----

FImageCrop::FImageCrop(FormRenderEnv env, FormSection section, FormChecklist field, QWidget* parent)
    : QWidget(parent), m_env(std::move(env)), m_section(std::move(section)), m_field(std::move(field))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, int(ScreenAdapter::h(18)), 0, 0);
    m_error = errorLabel();
    QWidget* instruction = m_field.formInstructionTitle.isEmpty()
        ? nullptr
        : new FInstructionPop(m_field.formInstructionTitle, m_field.formInstructionDescription);
    auto* label = fieldLabelRow(m_field.formChecklistLable, m_field.formChecklistRequired ? QString() : optionalMark(),
                                instruction, m_error);
    label->layout()->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 1);
    m_pictureBox = new QWidget;
    column(m_pictureBox, 0);
    row->addWidget(m_pictureBox);
    showPicture();
}

void FImageCrop::showPicture()
{
    if (m_pictureBox->layout()->count() && m_shown == m_field.mainValue)
        return;
    m_shown = m_field.mainValue;
    while (auto* item = m_pictureBox->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_pictureBox->layout()->addWidget(pictureOf(m_shown, [this] { pick(); }));
}

void FImageCrop::setField(const FormSection& section, const FormChecklist& field)
{
    m_section = section;
    m_field = field;
    showPicture();
    if (!m_error->isHidden())
        validate();
}

void FImageCrop::pick()
{
    if (!m_env.pickCropImage)
        return;
    auto run = [](QPointer<FImageCrop> self, QCoro::Task<std::optional<QString>> picking) -> QCoro::Task<> {
        const auto key = co_await std::move(picking);
        if (!self || !key || key->isEmpty())
            co_return;
        if (FormStateHolder* h = self->m_env.current())
            h->updateData(self->m_section.id, self->m_field.id, *key);
    };
    detach(run(QPointer<FImageCrop>(this), m_env.pickCropImage(this, 1.0)), "form image pick");
}

bool FImageCrop::validate()
{
    const QString message = m_field.formChecklistRequired && m_field.mainValue.isEmpty() ? kRequired : QString();
    showError(m_error, message);
    return message.isEmpty();
}

QString FImageCrop::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

FormCropImageField::FormCropImageField(FormRenderEnv env, FormSection section, FormChecklist field, int width,
                                       std::optional<RowPlace> row, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::move(row), parent)
{
    auto* l = column(this, 0);
    if (inRow()) {
        m_form = Form::row;
        auto* r = new QWidget;
        auto* h = new QHBoxLayout(r);
        h->setContentsMargins(0, 0, 0, 0);
        auto* label = fieldLabelRow(m_field.formChecklistLable,
                                    m_field.formChecklistRequired ? QString() : optionalMark(), nullptr);
        h->addWidget(label, 1);
        m_rowPicture = new QWidget;
        column(m_rowPicture, 0);
        h->addWidget(m_rowPicture);
        l->addWidget(r);
        showRowPicture();
    } else if (m_field.formChecklistName.toLower().contains(u"signature")) {
        m_form = Form::signature;
        m_signature = new ui::FilePickOption([this] { pick(); }, answer(), m_field.formChecklistLable, QString(),
                                             markAndTrailing(m_field.formChecklistRequired ? QString() : optionalMark(),
                                                             nullptr),
                                             18, m_field.formChecklistRequired);
        l->addWidget(m_signature);
    } else {
        m_form = Form::crop;
        m_crop = new FImageCrop(m_env, m_section, m_field);
        l->addWidget(m_crop);
    }
    if (width > 0)
        setFixedWidth(width);
}

void FormCropImageField::showRowPicture()
{
    if (m_rowPicture->layout()->count() && m_shown == answer())
        return;
    m_shown = answer();
    while (auto* item = m_rowPicture->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rowPicture->layout()->addWidget(pictureOf(m_shown, [this] { pick(); }));
}

void FormCropImageField::pick()
{
    if (m_form == Form::crop)
        return m_crop->pick();
    if (!m_env.pickCropImage)
        return;
    auto run = [](QPointer<FormCropImageField> self, QCoro::Task<std::optional<QString>> picking) -> QCoro::Task<> {
        const auto key = co_await std::move(picking);
        if (self && key && !key->isEmpty())
            self->write(*key);
    };
    const double ratio = m_form == Form::signature ? 16.0 / 9.0 : 1.0;
    detach(run(QPointer<FormCropImageField>(this), m_env.pickCropImage(this, ratio)), "form image pick");
}

bool FormCropImageField::validate()
{
    switch (m_form) {
    case Form::row:
        return true;
    case Form::signature:
        return m_signature->validate();
    case Form::crop:
        return m_crop->validate();
    }
    return true;
}

QString FormCropImageField::errorText() const
{
    if (m_form == Form::signature)
        return m_signature->errorText();
    if (m_form == Form::crop)
        return m_crop->errorText();
    return {};
}

void FormCropImageField::showAnswer()
{
    switch (m_form) {
    case Form::row:
        showRowPicture();
        break;
    case Form::signature:
        m_signature->setFile(answer());
        break;
    case Form::crop:
        m_crop->setField(m_section, m_field);
        break;
    }
}

// ---- same-as ----

FormSameAsField::FormSameAsField(FormRenderEnv env, FormSection section, FormChecklist field, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::nullopt, parent)
{
    auto* l = column(this, 0);
    l->setContentsMargins(0, int(ScreenAdapter::h(18)), 0, 0);
    m_box = new QCheckBox(tx("my_permanent_address_is_same_as_current_address"));
    connect(m_box, &QAbstractButton::clicked, this, [this](bool ticked) {
        write(ticked ? QStringLiteral("true") : QStringLiteral("false"));
        showAnswer();
    });
    l->addWidget(m_box);
    showAnswer();
}

void FormSameAsField::showAnswer() { setTicked(m_box, answer() == u"true"); }

// ---- checkboxes ----

FCheckBox::FCheckBox(FormRenderEnv env, FormSection section, QString label, FormChecklist field, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(field), std::nullopt, parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(ScreenAdapter::w(6)));
    const QString title =
        m_field.formChecklistTypoOptionPl.isEmpty() ? label : m_field.formChecklistTypoOptionPl.first();
    m_box = new QCheckBox(title);
    connect(m_box, &QAbstractButton::clicked, this, [this](bool ticked) {
        FormStateHolder* h = holder();
        if (!h)
            return;
        const FormSection section = m_section;
        const FormChecklist field = m_field;
        h->updateData(section.id, field.id, ticked ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (!ticked && section.sectionKey == kAcademic)
            for (const FormChecklist& nested : field.nestedFormChecklist)
                h->updateFirstNestedData(section.id, field.id, nested.id, QString());
        showAnswer();
    });
    row->addWidget(m_box);
    m_error = errorLabel();
    row->addWidget(m_error);
    if (!m_field.formChecklistRequired)
        row->addWidget(new ui::StyledLabel(optionalMark(), ui::TextStyle::bodySmall, ui::role::onSurfaceVariant()));
    if (!m_field.formInstructionTitle.isEmpty())
        row->addWidget(new FInstructionPop(m_field.formInstructionTitle, m_field.formInstructionDescription));
    if (!m_section.sectionValue.isEmpty() && m_env.openUndertaking) {
        auto* view = ui::SmallButton(tx("view"), [this] {
            m_env.openUndertaking(this, m_field.formChecklistName, m_section.sectionValue);
        }, false);
        row->addWidget(view);
    }
    row->addStretch(1);
    showAnswer();
}

bool FCheckBox::validate()
{
    const QString a = m_field.mainValue;
    const QString message = m_field.formChecklistRequired && (a.isEmpty() || a == u"No") ? kRequired : QString();
    showError(m_error, message);
    return message.isEmpty();
}

QString FCheckBox::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

void FCheckBox::showAnswer()
{
    setTicked(m_box, m_field.mainValue == kYes);
    if (!m_error->isHidden())
        validate();
}

AcademicCheckList::AcademicCheckList(FormRenderEnv env, FormSection section, QString title, QString subtitle,
                                     FormChecklist parentField, FormChecklist nested, QWidget* parent)
    : FormFieldRenderer(std::move(env), std::move(section), std::move(nested), std::nullopt, parent),
      m_parentField(std::move(parentField))
{
    auto* l = column(this, 2);
    auto* row = new QHBoxLayout;
    row->setSpacing(int(ScreenAdapter::w(6)));
    m_box = new QCheckBox(title);
    connect(m_box, &QAbstractButton::clicked, this, [this](bool ticked) {
        FormStateHolder* h = holder();
        if (!h)
            return;
        const QString sectionId = m_section.id;
        const QString parentId = m_parentField.id;
        const FormChecklist nested = m_field;
        h->updateFirstNestedData(sectionId, parentId, nested.id, ticked ? QStringLiteral("Yes") : QStringLiteral("No"));
        if (!ticked)
            for (const FormChecklist& second : nested.nestedFormChecklistNested)
                h->updateSecondNestedData(sectionId, parentId, nested.id, second.id, QString());
        showAnswer();
    });
    row->addWidget(m_box);
    m_error = errorLabel();
    row->addWidget(m_error);
    if (!m_parentField.formChecklistRequired)
        row->addWidget(new ui::StyledLabel(optionalMark(), ui::TextStyle::bodySmall, ui::role::onSurfaceVariant()));
    row->addStretch(1);
    l->addLayout(row);
    if (!subtitle.isEmpty()) {
        auto* sub = new ui::StyledLabel(subtitle, ui::TextStyle::bodySmall, ui::role::onSurfaceVariant());
        sub->setWordWrap(true);
        l->addWidget(sub);
    }
    showAnswer();
}

bool AcademicCheckList::validate()
{
    const QString a = m_field.mainValue;
    const QString message = m_field.formChecklistRequired && (a.isEmpty() || a == u"No") ? kRequired : QString();
    showError(m_error, message);
    return message.isEmpty();
}

QString AcademicCheckList::errorText() const { return m_error->isHidden() ? QString() : m_error->fullText(); }

void AcademicCheckList::showAnswer()
{
    setTicked(m_box, m_field.mainValue == kYes);
    if (!m_error->isHidden())
        validate();
}

// ---- instruction ----

FInstructionPop::FInstructionPop(QString title, QString description, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_description(std::move(description))
{
    setObjectName(QStringLiteral("FInstructionPop"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(int(ScreenAdapter::w(10)), 0, 0, 0);
    auto* link = new ui::StyledLabel(m_title, ui::TextStyle::bodySmall, ui::role::primary());
    link->setSizeOverride(12);
    l->addWidget(link);
    setCursor(Qt::PointingHandCursor);
}

void FInstructionPop::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        open();
}

namespace {
QCoro::Task<> openInstruction(QPointer<QWidget> context, QString title, QString description)
{
    if (!context)
        co_return;
    co_await ui::showModalAny(context, [title, description](ui::Modal* modal) {
        auto* body = new QWidget;
        auto* l = column(body, 12);
        l->addWidget(ui::AleartTitle(title, {}, [modal] { modal->dismiss(); }));
        auto* text = new ExpandableText(description, 2);
        text->setObjectName(QStringLiteral("instructionText"));
        text->setFixedWidth(int(ScreenAdapter::w(400)));
        l->addWidget(text);
        return ui::dialogPanel(body, 440);
    });
}
}  // namespace

void FInstructionPop::open() { detach(openInstruction(this, m_title, m_description), "instruction dialog"); }

// ---- word limit ----

int MaxWordFormatter::wordCount(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return int(text.trimmed().split(blanks, Qt::SkipEmptyParts).size());
}

QString MaxWordFormatter::formatEditUpdate(const QString& oldValue, const QString& newValue) const
{
    return wordCount(newValue) <= m_max ? newValue : oldValue;
}

}  // namespace vantel
