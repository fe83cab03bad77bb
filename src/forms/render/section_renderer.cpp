#include "forms/render/section_renderer.h"

#include "core/async/latch.h"
#include "core/hooks/debounce.h"
#include "core/json/json.h"
#include "core/l10n/localization.h"
#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "core/ui/widgets/dropdowns.h"
#include "core/ui/widgets/fields.h"
#include "forms/render/form_utils.h"
#include "core/ui/widgets/flow_layout.h"
#include "forms/rules/dependency_rules.h"
#include "forms/subjects/subject_map.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace vantel {

namespace {

constexpr auto kAcademic = u"academic_details";
constexpr auto kAddButton = u"ADD_BUTTON";

bool isTextKind(const QString& kind)
{
    return kind == field_kind::text || kind == field_kind::textArea || kind == field_kind::continuousText
        || kind == field_kind::number;
}

// The four address keys a ticked "Same As" hides in its section.
bool isAddressKey(const QString& key)
{
    return key == u"studentAddress" || key == u"studentPincode" || key == u"studentState" || key == u"studentDistrict";
}

bool sameAsTicked(const FormSection& section)
{
    for (const FormChecklist& f : section.formChecklist)
        if (f.formChecklistTypo == field_kind::sameAs && f.mainValue == u"true")
            return true;
    return false;
}

bool showsNested(const FormSection& section, const FormChecklist& p)
{
    return p.mainValue == u"Yes" && section.sectionKey == kAcademic && !p.nestedFormChecklist.isEmpty();
}

bool showsSecond(const FormChecklist& n)
{
    return n.formChecklistTypo == field_kind::checkbox && n.mainValue == u"Yes" && !n.nestedFormChecklistNested.isEmpty();
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(QStringLiteral("sectionDivider"));
    return line;
}

// A text input of a nested field: level 1 (N under P) writes with
// updateFirstNestedData, level 2 (S under N under P) with updateSecondNestedData.
class NestedTextField : public FormFieldRenderer {
public:
    NestedTextField(FormRenderEnv env, const FormSection& section, const FormChecklist& parentField,
                    std::optional<FormChecklist> first, const FormChecklist& field, int width)
        : FormFieldRenderer(std::move(env), section, field, std::nullopt), m_parentId(parentField.id),
          m_firstId(first ? first->id : QString()), m_second(first.has_value())
    {
        ui::TextFieldOptions o;
        // Level 1 marks by the parent's flag and shows the parent's
        // instruction; level 2 marks by its own flag and shows none.
        const bool required = m_second ? field.formChecklistRequired : parentField.formChecklistRequired;
        o.requiredMark = required ? QString() : optionalMark();
        if (!m_second && !parentField.formInstructionTitle.isEmpty())
            o.titleTrailing = new FInstructionPop(parentField.formInstructionTitle, parentField.formInstructionDescription);
        if (field.formChecklistTypo == field_kind::text)
            o.maxLines = 1;
        o.initialValue = field.mainValue;
        o.validator = [this](const QString& text) {
            return m_field.formChecklistRequired && text.isEmpty() ? requiredFieldMessage(m_field) : QString();
        };
        o.onChanged = [this](const QString& text) {
            if (!m_showing)
                write(text);
        };
        m_edit = new ui::EditTextFormField(field.formChecklistName, field.formChecklistPlaceholder, std::move(o));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(m_edit);
        if (width > 0)
            setFixedWidth(width);
    }
    bool validate() override { return m_edit->validate(); }
    QString errorText() const override { return m_edit->errorText(); }

protected:
    void write(const QString& value) override
    {
        FormStateHolder* h = holder();
        if (!h)
            return;
        if (m_second)
            h->updateSecondNestedData(m_section.id, m_parentId, m_firstId, m_field.id, value);
        else
            h->updateFirstNestedData(m_section.id, m_parentId, m_field.id, value);
    }
    void showAnswer() override
    {
        if (m_edit->text() == m_field.mainValue)
            return;
        m_showing = true;
        m_edit->setText(m_field.mainValue);
        m_showing = false;
    }

private:
    QString m_parentId;
    QString m_firstId;
    bool m_second;
    bool m_showing = false;
    ui::EditTextFormField* m_edit = nullptr;
};

// A choice list of a first-level nested field.
class NestedSelectField : public FormFieldRenderer {
public:
    NestedSelectField(FormRenderEnv env, const FormSection& section, const FormChecklist& parentField,
                      const FormChecklist& field, int width)
        : FormFieldRenderer(std::move(env), section, field, std::nullopt), m_parentId(parentField.id)
    {
        std::vector<ui::EditDropDownMenu<QString>::Item> items;
        for (const QString& option : field.formChecklistTypoOptionPl)
            items.push_back({option, option});
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(int(ScreenAdapter::h(12)));
        QWidget* instruction = parentField.formInstructionTitle.isEmpty()
            ? nullptr
            : new FInstructionPop(parentField.formInstructionTitle, parentField.formInstructionDescription);
        l->addWidget(fieldLabelRow(field.formChecklistName, field.formChecklistRequired ? QString() : optionalMark(),
                                   instruction));
        m_menu = new ui::EditDropDownMenu<QString>(QString(), field.formChecklistPlaceholder, std::move(items),
                                                   [this](const QString& v) { write(v); }, shown());
        l->addWidget(m_menu);
        if (width > 0)
            setFixedWidth(width);
    }
    bool validate() override
    {
        return m_menu->validate([this](const std::optional<QString>& v) {
            return m_field.formChecklistRequired && !v ? requiredFieldMessage(m_field) : QString();
        });
    }
    QString errorText() const override { return m_menu->errorText(); }

protected:
    void write(const QString& value) override
    {
        if (FormStateHolder* h = holder())
            h->updateFirstNestedData(m_section.id, m_parentId, m_field.id, value);
    }
    void showAnswer() override { m_menu->setValue(shown()); }

private:
    std::optional<QString> shown() const
    {
        return m_field.mainValue.isEmpty() ? std::nullopt : std::optional<QString>(m_field.mainValue);
    }
    QString m_parentId;
    ui::EditDropDownMenu<QString>* m_menu = nullptr;
};

QString itemText(const boost::json::value* v)
{
    if (!v || v->is_null())
        return {};
    if (v->is_string())
        return json::toQString(v->get_string());
    return QString::fromStdString(boost::json::serialize(*v));
}

}  // namespace

// ---- field dispatch ----

QString FormChecklistBuilder::structureOf(const FormSection& section, const FormChecklist& field,
                                          const QList<FormChecklist>& allFields)
{
    const QString& kind = field.formChecklistTypo;
    QString s = field.id + u':' + kind;
    if (isFieldHiddenInDispatch(field, allFields))
        return s + QStringLiteral(":hidden");
    if (isTextKind(kind) && sameAsTicked(section) && isAddressKey(field.formChecklistKey))
        return s + QStringLiteral(":gated");
    if (kind == field_kind::checkbox && showsNested(section, field)) {
        for (const FormChecklist& n : field.nestedFormChecklist) {
            if (!n.formChecklistVisibility)
                continue;
            s += u'[' + n.id + u':' + n.formChecklistTypo;
            if (showsSecond(n))
                for (const FormChecklist& second : n.nestedFormChecklistNested)
                    s += u'(' + second.id + u':' + second.formChecklistTypo + u')';
            s += u']';
        }
    }
    return s;
}

FormChecklistBuilder::FormChecklistBuilder(FormRenderEnv env, const FormSection& section, const FormChecklist& field,
                                           int fieldWidth, const QList<FormChecklist>& allFields,
                                           PrefillCallback prefill, QWidget* parent)
    : QWidget(parent), m_width(fieldWidth)
{
    setObjectName(QStringLiteral("FormChecklistBuilder"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (isFieldHiddenInDispatch(field, allFields)) {
        hide();
        return;
    }
    const QString& kind = field.formChecklistTypo;
    FormFieldRenderer* r = nullptr;
    if (kind == field_kind::cropImage) {
        r = new FormCropImageField(env, section, field, fieldWidth);
    } else if (isTextKind(kind)) {
        if (!(sameAsTicked(section) && isAddressKey(field.formChecklistKey)))
            r = new FormTextField(env, section, field, fieldWidth, std::move(prefill));
    } else if (kind == field_kind::sameAs) {
        r = new FormSameAsField(env, section, field);
        m_spansLine = true;
    } else if (kind == field_kind::calendar) {
        r = new FormCalendarField(env, section, field, fieldWidth);
    } else if (kind == field_kind::select) {
        r = new FormSelectField(env, section, field, fieldWidth);
    } else if (kind == field_kind::checkbox) {
        l->addSpacing(int(ScreenAdapter::h(18)));
        add(field.id, new FCheckBox(env, section, field.formChecklistName, field), l);
        if (showsNested(section, field)) {
            for (const FormChecklist& n : field.nestedFormChecklist) {
                if (!n.formChecklistVisibility)
                    continue;
                const QString path = field.id + u'/' + n.id;
                const QString& nk = n.formChecklistTypo;
                if (isTextKind(nk)) {
                    add(path, new NestedTextField(env, section, field, std::nullopt, n, fieldWidth), l);
                } else if (nk == field_kind::checkbox) {
                    auto* box = new AcademicCheckList(env, section, n.formChecklistName, n.formChecklistPlaceholder,
                                                      field, n);
                    box->setContentsMargins(int(ScreenAdapter::w(40)), 0, 0, 0);
                    add(path, box, l);
                    if (showsSecond(n))
                        for (const FormChecklist& second : n.nestedFormChecklistNested)
                            if (isTextKind(second.formChecklistTypo))
                                add(path + u'/' + second.id,
                                    new NestedTextField(env, section, field, n, second, fieldWidth), l);
                } else if (nk == field_kind::select) {
                    add(path, new NestedSelectField(env, section, field, n, fieldWidth), l);
                } else if (nk == field_kind::file || nk == field_kind::document) {
                    add(path, new FormFileField(env, section, n, fieldWidth, std::nullopt, field.id), l);
                }
            }
        }
        if (fieldWidth > 0)
            setFixedWidth(fieldWidth);
    } else if (kind == field_kind::file) {
        r = new FormFileField(env, section, field, fieldWidth);
    } else if (kind == field_kind::radio) {
        r = new FormRadioField(env, section, field, fieldWidth);
    } else if (kind == field_kind::multiSelect) {
        r = new FormMultiSelectField(env, section, field, 0);
        m_spansLine = true;
    } else if (kind == field_kind::feesLinkingDropdown) {
        r = new FormFeesLinkingDropdown(env, section, field, fieldWidth);
    }
    if (r)
        add(field.id, r, l);
    if (m_renderers.empty())
        hide();
}

void FormChecklistBuilder::add(const QString& path, FormFieldRenderer* r, QLayout* into)
{
    m_renderers[path] = r;
    into->addWidget(r);
}

void FormChecklistBuilder::refresh(const FormSection& section, const FormChecklist& field)
{
    if (auto it = m_renderers.find(field.id); it != m_renderers.end())
        it->second->refresh(section, field);
    for (const FormChecklist& n : field.nestedFormChecklist) {
        const QString path = field.id + u'/' + n.id;
        if (auto it = m_renderers.find(path); it != m_renderers.end()) {
            it->second->refresh(section, n);
            if (auto* box = qobject_cast<AcademicCheckList*>(it->second))
                box->setParentField(field);
        }
        for (const FormChecklist& second : n.nestedFormChecklistNested)
            if (auto it = m_renderers.find(path + u'/' + second.id); it != m_renderers.end())
                it->second->refresh(section, second);
    }
}

void FormChecklistBuilder::setFieldWidth(int width)
{
    m_width = width;
    if (m_spansLine)
        return;
    for (auto& [path, r] : m_renderers)
        if (width > 0 && !qobject_cast<FCheckBox*>(r) && !qobject_cast<AcademicCheckList*>(r))
            r->setFixedWidth(width);
    if (width > 0)
        setFixedWidth(width);
}

// ---- repeated rows ----

QList<QList<FormAddButtonSection::Item>> FormAddButtonSection::itemsOf(const FormSection& section)
{
    QList<QList<Item>> rows;
    for (const JsonObject& entry : section.multiData) {
        const boost::json::value* groups = entry->if_contains("list");
        if (!groups || !groups->is_array())
            continue;
        for (const auto& group : groups->get_array()) {
            QList<Item> column;
            const boost::json::value* items = group.is_object() ? group.get_object().if_contains("item_list") : nullptr;
            if (items && items->is_array()) {
                for (const auto& item : items->get_array()) {
                    if (!item.is_object())
                        continue;
                    const auto& o = item.get_object();
                    const boost::json::value* sr = o.if_contains("sr_no");
                    // An item without a whole "sr_no" has no place in a row.
                    if (!sr || !sr->is_int64())
                        continue;
                    const boost::json::value* key = o.if_contains("key");
                    column.append({sr->get_int64(),
                                   key && key->is_string() ? json::toQString(key->get_string()) : QString(),
                                   itemText(o.if_contains("value"))});
                }
            }
            rows.append(column);
        }
    }
    return rows;
}

QString FormAddButtonSection::structureOf(const FormSection& section)
{
    QString s;
    for (const auto& column : itemsOf(section)) {
        s += u'|';
        for (const Item& item : column)
            s += QString::number(item.srNo) + u':' + item.key + u',';
    }
    return s;
}

namespace {
const FormChecklist* fieldWithKey(const FormSection& section, const QString& key)
{
    for (const FormChecklist& f : section.formChecklist)
        if (f.formChecklistKey == key)
            return &f;
    return nullptr;
}
}  // namespace

FormAddButtonSection::FormAddButtonSection(FormRenderEnv env, const FormSection& section, int fieldWidth,
                                           PrefillCallback prefill, QWidget* parent)
    : QWidget(parent), m_env(env)
{
    setObjectName(QStringLiteral("FormAddButtonSection"));
    const qint64 count = section.formChecklist.size();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* area = new QWidget;
    auto* flow = new ui::FlowLayout(area, int(ScreenAdapter::w(20)), int(ScreenAdapter::h(20)));
    for (const auto& items : itemsOf(section)) {
        auto* column = new QWidget;
        auto* cl = new QVBoxLayout(column);
        cl->setContentsMargins(0, 0, 0, 0);
        for (const Item& item : items) {
            const FormChecklist* field = fieldWithKey(section, item.key);
            if (!field)
                continue;
            const QString& kind = field->formChecklistTypo;
            const QString sectionKey = section.sectionKey;
            const qint64 srNo = item.srNo;
            auto* remove = new RemoveButton(count > 0 && (srNo - 1) % count == 0, [env, sectionKey, srNo, count] {
                if (FormStateHolder* h = env.current())
                    h->removeBatchButton(sectionKey, srNo, count);
            });
            RowPlace place{srNo, item.value, remove};
            FormFieldRenderer* r = nullptr;
            if (kind == field_kind::cropImage) {
                place.removeLink = nullptr;
                delete remove;
                remove = nullptr;
                r = new FormCropImageField(env, section, *field, fieldWidth, place);
            } else if (isTextKind(kind)) {
                r = new FormTextField(env, section, *field, fieldWidth, prefill, place);
            } else if (kind == field_kind::calendar) {
                r = new FormCalendarField(env, section, *field, fieldWidth, place);
            } else if (kind == field_kind::select) {
                r = new FormSelectField(env, section, *field, fieldWidth, place);
            } else if (kind == field_kind::file || kind == field_kind::document) {
                r = new FormFileField(env, section, *field, fieldWidth, place);
            } else if (kind == field_kind::radio) {
                r = new FormRadioField(env, section, *field, fieldWidth, place);
            } else if (kind == field_kind::multiSelect) {
                r = new FormMultiSelectField(env, section, *field, fieldWidth, place);
            }
            if (!r) {
                delete remove;
                continue;
            }
            if (remove)
                m_removeLinks << remove;
            m_renderers[srNo] = r;
            cl->addWidget(r);
        }
        flow->addWidget(column);
    }
    l->addWidget(area);
    l->addSpacing(int(ScreenAdapter::h(20)));
    QList<form_ops::TemplateField> templateFields;
    for (const FormChecklist& f : section.formChecklist)
        templateFields.append({f.formChecklistKey, f.fieldMapKeyList});
    const QString sectionKey = section.sectionKey;
    m_add = ui::SmallButton(tx("add"), [env, sectionKey, templateFields] {
        if (FormStateHolder* h = env.current())
            h->addButton(sectionKey, templateFields);
    }, false, true);
    m_add->setObjectName(QStringLiteral("addRow"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_add);
    row->addStretch(1);
    l->addLayout(row);
}

void FormAddButtonSection::refresh(const FormSection& section)
{
    for (const auto& items : itemsOf(section))
        for (const Item& item : items)
            if (auto it = m_renderers.find(item.srNo); it != m_renderers.end())
                if (const FormChecklist* field = fieldWithKey(section, item.key))
                    it->second->refresh(section, *field, item.value);
}

void FormAddButtonSection::setFieldWidth(int width)
{
    for (auto& [sr, r] : m_renderers)
        if (width > 0)
            r->setFixedWidth(width);
}

// ---- the section ----

AddFormSectionWidget::AddFormSectionWidget(FormRenderEnv env, FormSection section, FormSections form,
                                           SectionRenderInputs inputs, QWidget* parent)
    : QWidget(parent), m_env(std::move(env)), m_section(std::move(section)), m_form(std::move(form)),
      m_allFields(allFieldsOf(m_form)), m_inputs(std::move(inputs))
{
    setObjectName(QStringLiteral("AddFormSectionWidget"));
    // One debouncer per section: typing in one section never cancels
    // another's pending lookup.
    m_prefillDebounce = new Debouncer(this, 1000);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

QString AddFormSectionWidget::structure() const
{
    QString s = m_refreshKey + u'#' + m_section.id + u'#' + m_section.sectionName + u'#';
    if (!m_section.nestedSection.isEmpty())
        return s + QStringLiteral("subjects:") + QString::number(m_section.nestedSection.size());
    if (m_section.sectionControlType == kAddButton)
        return s + QStringLiteral("rows") + FormAddButtonSection::structureOf(m_section);
    for (const FormChecklist& f : m_section.formChecklist)
        s += FormChecklistBuilder::structureOf(m_section, f, m_allFields) + u';';
    return s;
}

void AddFormSectionWidget::rebuild()
{
    ++m_builds;
    m_structure = structure();
    if (m_content) {
        // The input that caused the change may still be running: the old
        // widgets go at the next turn of the event loop.
        m_content->hide();
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_builders.clear();
    m_subjectMaps.clear();
    m_rows = nullptr;
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("sectionContent"));
    auto* l = new QVBoxLayout(m_content);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    QPointer<AddFormSectionWidget> self(this);
    PrefillCallback prefill = [self](const QString& value, bool isRow, std::optional<qint64> srNo) {
        if (self)
            self->triggerExcelPrefill(value, isRow, srNo);
    };
    if (!m_section.nestedSection.isEmpty()) {
        m_content->setFixedWidth(int(ScreenAdapter::w(480)));
        l->addWidget(new FormSectionHeader(m_section.sectionName, m_section.isSem, m_section.oddSemTypeName,
                                           m_section.evenSemTypeName));
        l->addWidget(divider());
        for (int i = 0; i < m_section.nestedSection.size(); ++i) {
            auto* map = new SubjectMap(m_env, m_section, m_form, i, m_inputs.studentWise, m_inputs.prefilledSubjectIds);
            m_subjectMaps << map;
            l->addWidget(map);
        }
    } else {
        if (!m_section.sectionName.isEmpty())
            l->addWidget(new FormSectionHeader(m_section.sectionName));
        l->addWidget(divider());
        if (m_section.sectionControlType == kAddButton) {
            m_rows = new FormAddButtonSection(m_env, m_section, fieldWidth(), prefill);
            l->addWidget(m_rows);
        } else {
            auto* area = new QWidget;
            auto* flow = new ui::FlowLayout(area, int(ScreenAdapter::w(20)), 0);
            for (const FormChecklist& f : m_section.formChecklist) {
                auto* b = new FormChecklistBuilder(m_env, m_section, f, fieldWidth(), m_allFields, prefill);
                m_builders << b;
                if (!b->isEmpty())
                    flow->addWidget(b);
                else
                    b->setParent(area);
            }
            l->addWidget(area);
        }
        l->addSpacing(int(ScreenAdapter::h(20)));
    }
    layout()->addWidget(m_content);
    spanLines();
}

void AddFormSectionWidget::setState(const FormSection& section, const FormSections& form)
{
    m_section = section;
    m_form = form;
    m_allFields = allFieldsOf(m_form);
    // Subject groups hold no typed text: they are drawn afresh from each state.
    if (structure() != m_structure || !m_section.nestedSection.isEmpty())
        return rebuild();
    if (m_rows)
        m_rows->refresh(m_section);
    for (int i = 0; i < m_builders.size() && i < m_section.formChecklist.size(); ++i)
        m_builders[i]->refresh(m_section, m_section.formChecklist[i]);
}

int AddFormSectionWidget::fieldWidth() const
{
    const int wanted = formFieldWidth(m_inputs.windowWidth);
    // Before its first layout the section's width is Qt's default, not its own.
    const bool placed = testAttribute(Qt::WA_Resized) || isVisible();
    return placed && width() > 0 && wanted > 0 ? std::min(wanted, width()) : wanted;
}

QSize AddFormSectionWidget::minimumSizeHint() const { return {0, QWidget::minimumSizeHint().height()}; }

void AddFormSectionWidget::setWindowWidth(int width)
{
    if (width == m_inputs.windowWidth)
        return;
    m_inputs.windowWidth = width;
    applyFieldWidth();
}

void AddFormSectionWidget::applyFieldWidth()
{
    for (auto* b : m_builders)
        b->setFieldWidth(fieldWidth());
    if (m_rows)
        m_rows->setFieldWidth(fieldWidth());
}

void AddFormSectionWidget::spanLines()
{
    const int line = width();
    for (auto* b : m_builders)
        if (b->spansLine() && line > 0)
            b->setFixedWidth(line);
}

void AddFormSectionWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (e->size().width() != e->oldSize().width())
        applyFieldWidth();
    spanLines();
}

QList<FormFieldRenderer*> AddFormSectionWidget::renderers() const
{
    QList<FormFieldRenderer*> all;
    for (auto* b : m_builders)
        for (const auto& [path, r] : b->renderers())
            all << r;
    if (m_rows)
        for (const auto& [sr, r] : m_rows->renderers())
            all << r;
    return all;
}

bool AddFormSectionWidget::validate()
{
    bool ok = true;
    for (auto* r : renderers())
        ok = r->validate() && ok;
    for (auto* map : m_subjectMaps)
        ok = map->validate() && ok;
    return ok;
}

boost::json::object AddFormSectionWidget::prefillMap() const
{
    for (const boost::json::object& map : m_inputs.prefillMaps) {
        const boost::json::value* id = map.if_contains("sectionId");
        if (id && id->is_string() && json::toQString(id->get_string()) == m_section.id)
            return map;
    }
    return {};
}

void AddFormSectionWidget::triggerExcelPrefill(const QString& value, bool isRow, std::optional<qint64> srNo)
{
    if (m_inputs.formSettingId.isEmpty() || prefillMap().empty())
        return;
    m_prefillDebounce->call([this, value, isRow, srNo] { detach(runPrefill(value, isRow, srNo), "sheet prefill"); });
}

QCoro::Task<> AddFormSectionWidget::runPrefill(QString value, bool isRow, std::optional<qint64> srNo)
{
    QPointer<AddFormSectionWidget> self(this);
    FormStateHolder* h = m_env.current();
    if (!h)
        co_return;
    try {
        co_await h->triggerExcelPrefill(m_inputs.formSettingId, prefillMap(), value, isRow, srNo);
    } catch (const std::exception&) {
        // A failed lookup leaves the answers and the refresh key as they were.
        co_return;
    }
    if (!self)
        co_return;
    self->m_refreshKey = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    self->rebuild();
}

}  // namespace vantel
