#include "forms/subjects/subject_map.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/widgets/buttons.h"
#include "forms/rules/select_group_utils.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantel {

namespace {

const QString kRequired = QStringLiteral("*Required");

// Runs `step` after the current input event; steps run in the order scheduled.
void later(std::function<void()> step)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

bool holds(const QList<SubjectEntry>& list, const SubjectEntry& e) { return list.contains(e); }

QCheckBox* primaryBox(const QString& title, bool ticked, bool struck = false)
{
    auto* box = new QCheckBox(title);
    box->setChecked(ticked);
    box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(ui::scheme().primary.name()));
    if (struck) {
        QFont f = box->font();
        f.setStrikeOut(true);
        box->setFont(f);
    }
    return box;
}

QWidget* indented(QWidget* child, int steps = 1)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(int(ScreenAdapter::w(24)) * steps, 0, 0, 0);
    l->addWidget(child);
    return w;
}

QWidget* rowOf(QList<QWidget*> parts)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::w(6)));
    for (QWidget* p : parts)
        if (p)
            l->addWidget(p);
    l->addStretch(1);
    return w;
}

ui::StyledLabel* requiredLabel()
{
    auto* e = new ui::StyledLabel(kRequired, ui::TextStyle::bodySmall, ui::role::error());
    e->setObjectName(QStringLiteral("fieldError"));
    e->hide();
    return e;
}

bool hasContent(const NestedFormChecklist& f)
{
    return f.formChecklistSubjectId || !f.formChecklistTypoOptionPl.isEmpty()
        || !f.formChecklistTypoOptionPlOptional.isEmpty();
}

QString orTitle(const FormChecklistTypoOptionPlOptional& orGroup)
{
    QStringList names;
    for (const auto& o : orGroup.options)
        names << o.subjectName;
    return names.join(QStringLiteral(" Or "));
}

bool offers(const NestedFormChecklist& f, const QString& subjectId)
{
    for (const auto& o : f.formChecklistTypoOptionPl)
        if (o.id == subjectId)
            return true;
    return false;
}

// One unit of a choice (steps 1 to 5 of a tap on an option).
struct Choice {
    QString sectionId;
    SubjectEntry entry;
    QString groupId;
    QString itemId;
    bool wasChosen;
    std::optional<QString> orGroupId;
    bool newValue;
    bool major;
    bool nested;
};

void runChoice(const FormRenderEnv& env, const Choice& c)
{
    FormStateHolder* h = env.current();
    if (!h)
        return;
    h->updateSubjectData(c.sectionId, c.entry);
    h->minusMinimumeSelectionCount(c.sectionId, c.groupId, c.itemId, c.wasChosen);
    if (c.orGroupId)
        h->updateLastSubMinusCount(c.sectionId, c.groupId, c.itemId, *c.orGroupId, c.newValue);
    if (c.major)
        h->updateMajorSubject(c.sectionId, c.groupId, c.itemId, c.entry);
    if (c.nested)
        h->updateNestedSubject(c.sectionId, c.groupId, c.itemId, c.entry);
}

}  // namespace

SubjectEntry SubjectMap::entryOf(const QString& itemId, const QString& subjectId, const QString& name)
{
    return SubjectEntry(itemId, subjectId + u'_' + name);
}

SubjectMap::SubjectMap(FormRenderEnv env, FormSection section, FormSections form, int groupIndex, bool studentWise,
                       QStringList prefilledSubjectIds, QWidget* parent)
    : QWidget(parent), m_env(std::move(env)), m_section(std::move(section)), m_form(std::move(form)),
      m_groupIndex(groupIndex), m_studentWise(studentWise), m_prefilled(std::move(prefilledSubjectIds))
{
    setObjectName(QStringLiteral("SubjectMap"));
    if (groupIndex >= 0 && groupIndex < m_section.nestedSection.size())
        m_group = m_section.nestedSection[groupIndex];
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::h(4)));

    auto* top = primaryBox(m_group.nestedSectionName, m_group.isSelected);
    top->setObjectName(QStringLiteral("subjectGroupBox"));
    auto* topError = requiredLabel();
    l->addWidget(rowOf({top, topError}));
    m_checks.append({topError, [this] {
                         if (!m_studentWise)
                             return true;
                         for (const NestedSection& g : m_section.nestedSection)
                             if (g.isSelected)
                                 return true;
                         return false;
                     }});
    const FormRenderEnv env2 = m_env;
    const QString sectionId = m_section.id;
    const NestedSection group = m_group;
    const int gi = m_groupIndex;
    connect(top, &QAbstractButton::clicked, this, [top, env2, sectionId, group, gi](bool v) {
        {
            const QSignalBlocker block(top);
            top->setChecked(!v);
        }
        if (FormStateHolder* h = env2.current())
            h->updateTopBool(sectionId, gi, v);
        if (!v)
            return;
        QList<SubjectEntry> compulsory;
        for (const auto& f : group.nestedFormChecklist)
            if (f.formChecklistSubjectId && f.formChecklistTypo == field_kind::text)
                compulsory << entryOf(f.id, *f.formChecklistSubjectId, f.formChecklistName);
        later([env2, sectionId, compulsory] {
            if (FormStateHolder* h = env2.current())
                h->updateAllSubjectData(sectionId, compulsory);
        });
    });
    if (!m_group.isSelected)
        return;
    for (int i = 0; i < m_group.nestedFormChecklist.size(); ++i)
        if (QWidget* w = item(m_group.nestedFormChecklist[i], i))
            l->addWidget(indented(w));
}

bool SubjectMap::shownOption(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option) const
{
    return m_prefilled.isEmpty() || !field.previousSelection || m_prefilled.contains(option.id);
}

QWidget* SubjectMap::item(const NestedFormChecklist& field, int index)
{
    if (!hasContent(field))
        return nullptr;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("subjectItem"));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(int(ScreenAdapter::h(2)));
    const bool selectGroup = field.formChecklistTypo == field_kind::selectGroup;
    if (field.formChecklistSubjectId) {
        const SubjectEntry e = entryOf(field.id, *field.formChecklistSubjectId, field.formChecklistName);
        auto* box = primaryBox(field.formChecklistName, holds(m_group.mainValue, e));
        box->setObjectName(QStringLiteral("subjectBox"));
        const bool fixed = field.formChecklistTypo == field_kind::text;
        const FormRenderEnv env = m_env;
        const QString sectionId = m_section.id;
        const QString groupId = m_group.id;
        const bool major = holds(m_group.majorSubject, e);
        connect(box, &QAbstractButton::clicked, this, [=](bool) {
            // The box shows the state, which only the holder changes.
            const QSignalBlocker block(box);
            box->setChecked(!box->isChecked());
            if (fixed)
                return;
            later([=] {
                FormStateHolder* h = env.current();
                if (!h)
                    return;
                h->updateSubjectData(sectionId, e);
                if (major)
                    h->updateMajorSubject(sectionId, groupId, field.id, e);
            });
        });
        l->addWidget(rowOf({box, markButtons(field, e)}));
    }
    if (selectGroup)
        l->addWidget(selectGroupRow(field));
    if (!field.formChecklistSubjectId && !selectGroup) {
        auto* heading = new ui::StyledLabel(QStringLiteral("⚫  ") + field.formChecklistName, ui::TextStyle::title,
                                            ui::role::onSurface());
        heading->setObjectName(QStringLiteral("subjectHeading"));
        auto* error = requiredLabel();
        l->addWidget(rowOf({heading, error}));
        const qint64 rule = field.formChecklistRule;
        m_checks.append({error, [rule] { return rule <= 0; }});
    }
    const auto& options = field.formChecklistTypoOptionPl;
    for (int n = 0; n < options.size(); ++n) {
        const auto& option = options[n];
        if (!shownOption(field, option))
            continue;
        if (selectGroup) {
            auto* line = new ui::StyledLabel(QString::number(n + 1) + QStringLiteral(") ") + option.subjectName,
                                             ui::TextStyle::bodyMedium, ui::role::onSurface());
            line->setObjectName(QStringLiteral("selectGroupSubject"));
            const SubjectEntry e = entryOf(field.id, option.id, option.subjectName);
            l->addWidget(rowOf({line, field.isSelected ? markButtons(field, e) : nullptr}));
        } else {
            l->addWidget(optionBox(field, option, nullptr));
        }
    }
    for (const auto& orGroup : field.formChecklistTypoOptionPlOptional)
        l->addWidget(orGroupBox(field, index, orGroup));
    return w;
}

QWidget* SubjectMap::optionBox(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option,
                               const FormChecklistTypoOptionPlOptional* orGroup)
{
    const SubjectEntry e = entryOf(field.id, option.id, option.subjectName);
    const bool ticked = holds(m_group.mainValue, e);
    const bool struck = holds(m_group.disbleValue, e);
    auto* box = primaryBox(option.subjectName, ticked, struck);
    box->setObjectName(QStringLiteral("optionBox"));
    box->setProperty("subjectId", option.id);
    // Counts left below zero by a prefill grey out too: otherwise more
    // subjects than allowed could be ticked.
    const bool full = field.formChecklistRule <= 0 || (orGroup && orGroup->staticRuleMax <= 0);
    const bool inert = struck || (!ticked && full);
    box->setEnabled(!inert);
    std::optional<FormChecklistTypoOptionPlOptional> og;
    if (orGroup)
        og = *orGroup;
    connect(box, &QAbstractButton::clicked, this, [this, box, field, option, og](bool v) {
        const QSignalBlocker block(box);
        box->setChecked(!v);
        tapOption(field, option, og ? &*og : nullptr, v);
    });
    return rowOf({box, ticked ? markButtons(field, e) : nullptr});
}

void SubjectMap::tapOption(const NestedFormChecklist& field, const FormChecklistTypoOptionPlClass& option,
                           const FormChecklistTypoOptionPlOptional* orGroup, bool v)
{
    const SubjectEntry e = entryOf(field.id, option.id, option.subjectName);
    const bool w = holds(m_group.mainValue, e);
    const bool major = holds(m_group.majorSubject, e);
    const bool nested = holds(m_group.nestedSubject, e);
    const FormRenderEnv env = m_env;
    auto schedule = [&](Choice c) { later([env, c] { runChoice(env, c); }); };
    schedule({m_section.id, e, m_group.id, field.id, w,
              orGroup ? std::optional<QString>(orGroup->id) : std::nullopt, v, major, nested});

    // Subjects chosen together with this one.
    for (const QString& s : option.dependentSubject) {
        bool done = false;
        for (const FormSection& sec : m_form) {
            for (const NestedSection& g : sec.nestedSection) {
                for (const NestedFormChecklist& j : g.nestedFormChecklist) {
                    for (const auto& o : j.formChecklistTypoOptionPl) {
                        if (o.id != s)
                            continue;
                        schedule({sec.id, entryOf(j.id, s, o.subjectName), g.id, j.id, w, std::nullopt, v, major,
                                  nested});
                        done = true;
                        break;
                    }
                    if (done)
                        break;
                }
                if (done)
                    break;
            }
            if (done)
                break;
        }
    }

    // Linked items: the first section offering the subject in one of the
    // link's items; in each of its groups the first such item.
    auto linked = [&](const SameDependKey& link, const QString& s,
                      const std::function<void(const FormSection&, const NestedSection&, const NestedFormChecklist&,
                                               const FormChecklistTypoOptionPlClass&)>& act) {
        if (link.groupWise.isEmpty())
            return;
        auto itemIn = [&](const NestedSection& g) -> const NestedFormChecklist* {
            for (const NestedFormChecklist& k : g.nestedFormChecklist)
                if (link.groupWise.contains(k.id) && offers(k, s))
                    return &k;
            return nullptr;
        };
        for (const FormSection& sec : m_form) {
            bool found = false;
            for (const NestedSection& g : sec.nestedSection)
                found = found || itemIn(g);
            if (!found)
                continue;
            for (const NestedSection& g : sec.nestedSection)
                if (const NestedFormChecklist* k = itemIn(g))
                    for (const auto& o : k->formChecklistTypoOptionPl)
                        if (o.id == s && s == e.subjectId())
                            act(sec, g, *k, o);
            return;
        }
    };
    for (const SameDependKey& link : field.sameDependKey)
        for (const QString& s : link.subjects)
            linked(link, s, [&](const FormSection& sec, const NestedSection& g, const NestedFormChecklist&,
                                const FormChecklistTypoOptionPlClass& o) {
                const QString first = link.groupWise.first();
                schedule({sec.id, entryOf(first, s, o.subjectName), g.id, first, w, std::nullopt, v, major, nested});
            });
    for (const SameDependKey& link : field.diffDependKey)
        for (const QString& s : link.subjects)
            linked(link, s, [&](const FormSection& sec, const NestedSection&, const NestedFormChecklist& k,
                                const FormChecklistTypoOptionPlClass& o) {
                const QString sectionId = sec.id;
                const SubjectEntry struck = entryOf(k.id, s, o.subjectName);
                later([env, sectionId, struck] {
                    if (FormStateHolder* h = env.current())
                        h->updateDisbleData(sectionId, struck);
                });
            });
}

QWidget* SubjectMap::orGroupBox(const NestedFormChecklist& field, int index,
                                const FormChecklistTypoOptionPlOptional& orGroup)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* box = primaryBox(orTitle(orGroup), orGroup.isChecked);
    box->setObjectName(QStringLiteral("orGroupBox"));
    box->setEnabled(orGroup.isChecked || field.formChecklistRule > 0);
    l->addWidget(box);
    const FormRenderEnv env = m_env;
    const QString sectionId = m_section.id;
    const NestedSection group = m_group;
    const int gi = m_groupIndex;
    connect(box, &QAbstractButton::clicked, this, [=](bool v) {
        {
            const QSignalBlocker block(box);
            box->setChecked(!v);
        }
        FormStateHolder* h = env.current();
        if (!h)
            return;
        h->updateIsChecked(sectionId, gi, index, orGroup.id, v);
        for (const auto& o : orGroup.options) {
            const SubjectEntry e = entryOf(field.id, o.id, o.subjectName);
            if (!holds(group.mainValue, e))
                continue;
            h->updateSubjectData(sectionId, e);
            h->minusMinimumeSelectionCount(sectionId, group.id, field.id, true);
            h->updateLastSubMinusCount(sectionId, group.id, field.id, orGroup.id, v);
            if (holds(group.majorSubject, e))
                h->updateMajorSubject(sectionId, group.id, field.id, e);
            if (holds(group.nestedSubject, e))
                h->updateNestedSubject(sectionId, group.id, field.id, e);
        }
    });
    if (orGroup.isChecked)
        for (const auto& o : orGroup.options)
            if (shownOption(field, o))
                l->addWidget(indented(optionBox(field, o, &orGroup)));
    return w;
}

QWidget* SubjectMap::markButtons(const NestedFormChecklist& field, const SubjectEntry& e)
{
    QList<QWidget*> parts;
    const FormRenderEnv env = m_env;
    const QString sectionId = m_section.id;
    const QString groupId = m_group.id;
    if (field.nestedMajorType == u"Yes") {
        const bool marked = holds(m_group.majorSubject, e);
        if (marked || field.nestedMajorSelectMax != 0) {
            auto* dse = new ui::OutlineCustomButton(QStringLiteral("DSE"), marked);
            dse->setObjectName(QStringLiteral("dseButton"));
            connect(dse, &QAbstractButton::clicked, this, [=] {
                if (FormStateHolder* h = env.current())
                    h->updateMajorSubject(sectionId, groupId, field.id, e);
            });
            parts << dse;
        }
    }
    if (!field.formChecklistNestedSelectName.isEmpty()) {
        const bool marked = holds(m_group.nestedSubject, e);
        if (marked || field.formChecklistNestedSelectMin != 0) {
            auto* pick = new ui::OutlineCustomButton(field.formChecklistNestedSelectName, marked);
            pick->setObjectName(QStringLiteral("nestedPickButton"));
            connect(pick, &QAbstractButton::clicked, this, [=] {
                if (FormStateHolder* h = env.current())
                    h->updateNestedSubject(sectionId, groupId, field.id, e);
            });
            parts << pick;
        }
    }
    return parts.isEmpty() ? nullptr : rowOf(parts);
}

QWidget* SubjectMap::selectGroupRow(const NestedFormChecklist& field)
{
    const auto active = SelectGroupUtils::activeSelectGroup(m_group);
    auto* radio = new QRadioButton(field.formChecklistName);
    radio->setObjectName(QStringLiteral("selectGroupRadio"));
    radio->setAutoExclusive(false);
    radio->setChecked(active && active->id == field.id);
    auto* error = requiredLabel();
    const QList<SubjectEntry> chosen = m_group.mainValue;
    const bool hasActive = active.has_value();
    m_checks.append({error, [chosen, field, hasActive] {
                         return hasActive || SelectGroupUtils::isGroupFullySelected(chosen, field);
                     }});
    connect(radio, &QAbstractButton::clicked, this, [this, radio, field] {
        {
            const QSignalBlocker block(radio);
            radio->setChecked(!radio->isChecked());
        }
        pickSelectGroup(field);
    });
    return rowOf({radio, error});
}

void SubjectMap::pickSelectGroup(const NestedFormChecklist& field)
{
    const auto active = SelectGroupUtils::activeSelectGroup(m_group);
    // A tap on the radio that is on turns it off.
    const std::optional<QString> n =
        active && active->id == field.id ? std::nullopt : std::optional<QString>(field.id);
    const std::optional<QString> c = active ? std::optional<QString>(active->id) : std::nullopt;
    const QString wanted = n ? *n : (c ? *c : QString());
    if (wanted.isEmpty())
        return;
    const bool taken = n && n != c;
    for (const NestedFormChecklist& g : m_group.nestedFormChecklist) {
        if (g.id != wanted)
            continue;
        FormStateHolder* h = m_env.current();
        if (!h)
            return;
        const QString sectionId = m_section.id;
        const NestedSection group = m_group;
        h->selectSelectGroup(sectionId, m_groupIndex, g, taken);
        if (taken)
            for (const auto& o : g.formChecklistTypoOptionPl) {
                const SubjectEntry e = entryOf(g.id, o.id, o.subjectName);
                if (holds(group.majorSubject, e))
                    h->updateMajorSubject(sectionId, group.id, g.id, e);
                if (holds(group.nestedSubject, e))
                    h->updateNestedSubject(sectionId, group.id, g.id, e);
            }
        return;
    }
}

bool SubjectMap::validate()
{
    bool ok = true;
    for (const Check& c : m_checks) {
        const bool passes = c.passes();
        c.error->setVisible(!passes);
        ok = ok && passes;
    }
    return ok;
}

// ---- read-only ----

namespace {
QWidget* viewMarks(const NestedSection& group, const NestedFormChecklist& field, const SubjectEntry& e)
{
    QList<QWidget*> parts;
    if (field.nestedMajorType == u"Yes") {
        const bool marked = holds(group.majorSubject, e);
        if (marked || field.nestedMajorSelectMax != 0)
            parts << new ui::OutlineCustomButton(QStringLiteral("DSE"), marked);
    }
    if (!field.formChecklistNestedSelectName.isEmpty()) {
        const bool marked = holds(group.nestedSubject, e);
        if (marked || field.formChecklistNestedSelectMin != 0)
            parts << new ui::OutlineCustomButton(field.formChecklistNestedSelectName, marked);
    }
    return parts.isEmpty() ? nullptr : rowOf(parts);
}

QCheckBox* viewBox(const QString& title, bool ticked)
{
    auto* box = primaryBox(title, ticked);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}
}  // namespace

ViewSubjectMap::ViewSubjectMap(const NestedSection& group, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewSubjectMap"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(viewBox(group.nestedSectionName, group.isSelected));
    if (!group.isSelected)
        return;
    for (const NestedFormChecklist& f : group.nestedFormChecklist) {
        if (!hasContent(f))
            continue;
        auto* w = new QWidget;
        auto* il = new QVBoxLayout(w);
        il->setContentsMargins(0, 0, 0, 0);
        if (f.formChecklistSubjectId) {
            const SubjectEntry e = SubjectMap::entryOf(f.id, *f.formChecklistSubjectId, f.formChecklistName);
            il->addWidget(rowOf({viewBox(f.formChecklistName, holds(group.mainValue, e)), viewMarks(group, f, e)}));
        } else if (f.formChecklistTypo == field_kind::selectGroup) {
            bool all = true;
            for (const auto& o : f.formChecklistTypoOptionPl)
                all = all && holds(group.mainValue, SubjectMap::entryOf(f.id, o.id, o.subjectName));
            if (all)
                il->addWidget(viewBox(f.formChecklistName, true));
        } else {
            il->addWidget(new ui::StyledLabel(QStringLiteral("⚫  ") + f.formChecklistName, ui::TextStyle::title,
                                              ui::role::onSurface()));
        }
        auto chosenOptions = [&](const QList<FormChecklistTypoOptionPlClass>& options, QVBoxLayout* into, int indent) {
            for (const auto& o : options) {
                const SubjectEntry e = SubjectMap::entryOf(f.id, o.id, o.subjectName);
                if (!holds(group.mainValue, e))
                    continue;
                QWidget* row = rowOf({viewBox(o.subjectName, true), viewMarks(group, f, e)});
                into->addWidget(indent ? indented(row, indent) : row);
            }
        };
        chosenOptions(f.formChecklistTypoOptionPl, il, 0);
        for (const auto& orGroup : f.formChecklistTypoOptionPlOptional) {
            if (!orGroup.isChecked)
                continue;
            il->addWidget(viewBox(orTitle(orGroup), true));
            chosenOptions(orGroup.options, il, 1);
        }
        l->addWidget(indented(w));
    }
}

}  // namespace vantel
