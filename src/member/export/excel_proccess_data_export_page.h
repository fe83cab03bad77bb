#pragma once

// A module's export list as a page: the member page frame around the title
// bar ("<flow> All Export List") and the list. Route values: "unitId" (the
// owner id) and "kind" (the export flow).

#include "core/routing/page.h"

namespace vantel::export_view {

class BodyExcelExportProcess;

class ExcelProccessDataExportPage : public Page {
    Q_OBJECT
public:
    explicit ExcelProccessDataExportPage(const PageContext& context);
    BodyExcelExportProcess* body() const { return m_body; }

private:
    BodyExcelExportProcess* m_body;
};

}  // namespace vantel::export_view
