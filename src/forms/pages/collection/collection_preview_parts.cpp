#include "forms/pages/collection/collection_preview_parts.h"

#include "core/layout/screen.h"
#include "core/ui/theme/text_styles.h"
#include "core/ui/theme/theme.h"
#include "forms/frame/form_sizes.h"
#include "forms/preview/masonry_layout.h"
#include "forms/preview/preview_widgets.h"
#include "forms/rules/dependency_rules.h"
#include "forms/subjects/subject_map.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace vantel {

using namespace Qt::StringLiterals;
namespace bj = boost::json;

namespace {

int w(double units) { return int(ScreenAdapter::w(units)); }
int h(double units) { return int(ScreenAdapter::h(units)); }

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// The title box of a subject-group card: outline colour in the dark theme,
// else the primary colour at 0.72.
class GroupTitleBox : public QWidget {
public:
    explicit GroupTitleBox(const QString& title)
    {
        auto* col = new QVBoxLayout(this);
        col->setContentsMargins(w(10), h(8), w(10), h(8));
        auto* label = new ui::StyledLabel(title, ui::TextStyle::headlineSmall);
        label->setObjectName(u"groupTitle"_s);
        label->setWordWrap(true);
        col->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor border = ui::currentTheme().isDark() ? ui::scheme().outline : ui::withAlpha(ui::scheme().primary, 0.72);
        p.setPen(QPen(border, 1));
        p.setBrush(Qt::NoBrush);
        const double r = ui::StaticAppSize::defaultRadius();
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    }
};

QString groupTitle(const FormSection& section)
{
    if (!section.isSem)
        return section.sectionName;
    const QString sem = section.oddSemTypeName.isEmpty() ? section.evenSemTypeName : section.oddSemTypeName;
    return section.sectionName + u" - "_s + sem;
}

QWidget* masonryGrid(QWidget* owner, const char* name)
{
    auto* grid = new QWidget;
    grid->setObjectName(QLatin1String(name));
    auto* masonry = new MasonryLayout(formColumnCount(owner), grid);
    masonry->setContentsMargins(0, 0, 0, 0);
    masonry->setSpacing(w(12));
    return grid;
}

}  // namespace

bool isCollectionSectionVisible(const FormSection& section, const QList<FormChecklist>& allFields)
{
    return isSectionShownByParent(section, allFields);
}

FormSections collectionVisibleSections(const FormSections& sections)
{
    const QList<FormChecklist> all = allFieldsOf(sections);
    FormSections visible;
    for (const FormSection& s : sections)
        if (isCollectionSectionVisible(s, all))
            visible << s;
    return visible;
}

QList<bj::object> collectionFeeRows(const FormSections& visibleSections)
{
    QList<bj::object> rows;
    for (const FormSection& s : visibleSections)
        for (const FormChecklist& f : s.formChecklist)
            if (!f.mainValue.isEmpty() && !f.feesLinkingValue->empty())
                rows << f.feesLinkingValue.get();
    return rows;
}

std::optional<qint64> collectionPayableAmount(const bj::object& feeRow)
{
    const bj::value* amount = feeRow.if_contains("payable_amount");
    if (!amount)
        return std::nullopt;
    if (amount->is_int64())
        return amount->get_int64();
    if (amount->is_uint64() && amount->get_uint64() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return qint64(amount->get_uint64());
    if (amount->is_double()) {
        const double d = amount->get_double();
        // 2^53: past it a double no longer holds every whole number.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0)
            return qint64(d);
    }
    return std::nullopt;
}

bool isNestedSectionShown(const NestedSection& group) { return group.isSelected && group.nestedSubject.isEmpty(); }

QWidget* CollectionFieldCell(const FormChecklist& field, QWidget* owner) { return previewFieldCell(field, owner); }

CollectionPreviewLayout::CollectionPreviewLayout(const FormSections& sections, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"collectionPreviewLayout"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(h(8));
    const auto hasShownGroup = [](const FormSection& s) {
        return std::any_of(s.nestedSection.begin(), s.nestedSection.end(), isNestedSectionShown);
    };
    for (const FormSection& section : collectionVisibleSections(sections)) {
        if (hasShownGroup(section))
            continue;
        col->addWidget(divider());
        auto* name = new ui::StyledLabel(section.sectionName, ui::TextStyle::headlineMediumTwo);
        name->setObjectName(u"sectionName"_s);
        name->setSizeOverride(16);
        name->setWordWrap(true);
        col->addWidget(name);
        col->addWidget(divider());
        QWidget* grid = masonryGrid(parent ? parent : this, "fieldGrid");
        for (const FormChecklist& field : section.formChecklist)
            grid->layout()->addWidget(CollectionFieldCell(field, grid));
        col->addWidget(grid);
    }
    for (const FormSection& section : sections) {
        if (!hasShownGroup(section))
            continue;
        col->addWidget(divider());
        QWidget* grid = masonryGrid(parent ? parent : this, "subjectGroupGrid");
        for (const NestedSection& group : section.nestedSection) {
            if (!isNestedSectionShown(group))
                continue;
            auto* card = new QWidget;
            card->setObjectName(u"subjectGroupCard"_s);
            card->setMaximumWidth(w(480));
            auto* cardCol = new QVBoxLayout(card);
            cardCol->setContentsMargins(0, 0, 0, 0);
            cardCol->addWidget(new GroupTitleBox(groupTitle(section)));
            cardCol->addWidget(divider());
            cardCol->addWidget(new ViewSubjectMap(group));
            grid->layout()->addWidget(card);
        }
        col->addWidget(grid);
    }
}

}  // namespace vantel
