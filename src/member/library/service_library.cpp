#include "member/library/service_library.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

ServiceLibrary::ServiceLibrary(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<std::vector<InOutHistory>> ServiceLibrary::getInOutHistoryStudent(QString id, int page)
{
    return readPage<InOutHistory>(m_c.v3, u"library/student/in/out/"_s + seg(id) + u"/history/query"_s,
                                  pageQuery(page), "history");
}

const state::Provider<std::shared_ptr<ServiceLibrary>> serviceLibraryProvider =
    serviceProvider<ServiceLibrary>("serviceLibraryProvider");

}  // namespace vantel
