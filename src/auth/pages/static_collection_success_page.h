#pragma once

// The page a public collection form's payment returns to
// ("/form-collection-success"); it has no controls.

#include "core/routing/page.h"

namespace vantel::auth {

class StaticCollectionSuccessPage : public Page {
    Q_OBJECT
public:
    explicit StaticCollectionSuccessPage(const PageContext& context);
};

}  // namespace vantel::auth
