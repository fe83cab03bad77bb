#include "institute/settings/service_junction_setting.h"

#include "core/net/service_helpers.h"

using namespace Qt::StringLiterals;

namespace vantel {

namespace {

QCoro::Task<QList<SettingFormSection>> readSections(ClientPtr client, QString path)
{
    return net_detail::readDecoded<QList<SettingFormSection>>(
        std::move(client), HttpRequest("GET", std::move(path)), [](const boost::json::value& answer) {
            const boost::json::value* list = net_detail::memberOf(answer, "section");
            if (!list)
                throw RecordError("answer: member \"section\" is missing");
            QList<SettingFormSection> sections;
            try {
                JsonCodec<QList<SettingFormSection>>::read(*list, sections);
            } catch (const records::ValueFault& f) {
                throw RecordError("SettingFormSection list" + f.text);
            }
            return sections;
        });
}

}  // namespace

ServiceJunctionSetting::ServiceJunctionSetting(ApiClients clients) : m_c(std::move(clients)) {}

QCoro::Task<QList<SettingFormSection>> ServiceJunctionSetting::getStudentFormSetting(QString formId)
{
    return readSections(m_c.v1, u"ins/one/form/"_s + seg(formId) + u"/section/query"_s);
}

QCoro::Task<QList<SettingFormSection>> ServiceJunctionSetting::getDepartmentStudentFormSetting(QString formId)
{
    return readSections(m_c.v3, u"department/one/form/"_s + seg(formId) + u"/section/query"_s);
}

QCoro::Task<QList<SettingFormSection>> ServiceJunctionSetting::getStaffFormSetting(QString formId)
{
    return readSections(m_c.v1, u"ins/one/form/"_s + seg(formId) + u"/section/staff/query"_s);
}

const state::Provider<std::shared_ptr<AbJunctionSetting>> serviceJunctionSettingProvider =
    serviceProvider<ServiceJunctionSetting, AbJunctionSetting>("serviceJunctionSettingProvider");

}  // namespace vantel
