#pragma once

// What the collection preview and the other-registration preview share: the
// visible-section rule, the fee rows, the field cell and the preview layout
// (one grid of answers per visible section, then the chosen subject groups
// of every section). They hold no state; a page builds them again from the
// sections it is given.

#include "forms/model/form_model.h"

#include <QWidget>

#include <boost/json.hpp>

namespace vantel {

// A section is visible unless it has no fields, or the first field whose id
// is its parentDependent lists it in its control_based_section_list and its
// dependent_value lacks that field's answer.
bool isCollectionSectionVisible(const FormSection& section, const QList<FormChecklist>& allFields);
// The visible sections of `sections`, in order (answers read from all of them).
FormSections collectionVisibleSections(const FormSections& sections);

// The fee rows of the visible sections: each answered field's non-empty
// feesLinkingValue, in section and field order. Only the first is used.
QList<boost::json::object> collectionFeeRows(const FormSections& visibleSections);

// The first fee row's "payable_amount" as whole rupees; nothing when it is
// missing, not a number, or has a fraction (such a row must not be paid).
std::optional<qint64> collectionPayableAmount(const boost::json::object& feeRow);

// A subject group the preview shows: selected, without nested subjects.
bool isNestedSectionShown(const NestedSection& group);

// The cell of one field in a preview grid, by its kind: picture, file line,
// ticked address box, ticked box (with "view" for its text) or answer line.
QWidget* CollectionFieldCell(const FormChecklist& field, QWidget* owner);

// The preview body: for each visible section without shown subject groups, a
// divider, its name, a divider and a grid of its field cells; then, for every
// section (hidden ones too) with shown subject groups, a grid of cards 480
// wide, one per group, each titled and holding the read-only subject map.
// Grids have one column on mobile and two above, items of unequal height
// stacked.
class CollectionPreviewLayout : public QWidget {
    Q_OBJECT
public:
    explicit CollectionPreviewLayout(const FormSections& sections, QWidget* parent = nullptr);
};

}  // namespace vantel
