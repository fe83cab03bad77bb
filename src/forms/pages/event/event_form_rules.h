#pragma once

// The rules the event and side-event registration pages share: which
// sections the form page shows, which sections and fields the preview shows,
// the fee link that decides the amount, and the details of a person
// registered on the spot.

#include "forms/model/form_model.h"

#include <QString>

#include <boost/json.hpp>

#include <optional>

namespace vantel {

// The sections the preview shows: a section with subject groups as it is;
// any other one when its parent field shows it, less the fields a controlling
// field hides; sections left with neither fields nor groups are dropped.
FormSections eventPreviewSections(const FormSections& sections);

// The first fee link among the answered fields of `visible`, in section and
// field order; none when no answered field carries one.
std::optional<boost::json::object> firstFeeLink(const FormSections& visible);

// The amount as the apply button shows it.
QString payableAmountText(const boost::json::object& feeLink);

// What a person registered on the spot gives besides the form.
struct OnSpotDetails {
    QString picture;
    QString prefix;
    QString name;
    QString email;
    QString phone;
    std::optional<QString> country;
    std::optional<QString> state;
};

// The nine keys the preview shows and the registration sends, in order.
boost::json::object onSpotRecord(const OnSpotDetails& details, const QString& instituteId);

// A key of that record as a title: "_" to blanks, the first letter upper
// case and the rest lower case ("event_country" is "Event country").
QString onSpotKeyTitle(const QString& key);

}  // namespace vantel
