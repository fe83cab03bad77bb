#pragma once

// Fixed vocabularies shared by many modules. Texts are shown and sent as they
// are (they are not translation keys).

#include <QString>

namespace vantel {

class AppConstant {
public:
    // The request key of the student search field with this label ("GR No"
    // gives "studentGRNO"); an unknown label gives the empty text.
    static QString getSearchFieldValue(const QString& label);
};

}  // namespace vantel
