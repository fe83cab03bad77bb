#include "member/export/excel_proccess_data_export_page.h"

#include "core/module/registration.h"
#include "core/ui/widgets/component_app_bar.h"
#include "member/export/body_excel_export_process.h"
#include "member/widgets/skeleton_member.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vantel::export_view {

ExcelProccessDataExportPage::ExcelProccessDataExportPage(const PageContext& context) : Page(context)
{
    setObjectName(u"ExcelProccessDataExportPage"_s);
    const QString ownerId = values().text(u"unitId");
    const QString flow = values().text(u"kind");
    auto* column = new QWidget;
    auto* cl = new QVBoxLayout(column);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->addWidget(new ui::ComponentAppBar(flow + u" All Export List"_s));
    m_body = new BodyExcelExportProcess(scope(), ownerId, flow);
    cl->addWidget(m_body, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::SkeletonMember(column));
}

}  // namespace vantel::export_view

VANTEL_REGISTER(member_export_pages)
{
    vantel::registerPage<vantel::export_view::ExcelProccessDataExportPage>("ExcelProccessDataExportPage");
}
