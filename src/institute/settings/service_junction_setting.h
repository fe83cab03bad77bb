#pragma once

// The institute settings service, as far as the shared form-setting lists
// read it: the sections of the student, department student and staff forms
// as the builders see them.

#include "core/net/api_clients.h"
#include "institute/settings/setting_form_records.h"

#include <QCoroTask>

namespace vantel {

class AbJunctionSetting {
public:
    virtual ~AbJunctionSetting() = default;
    // Each reads the answer's "section"; failures reach the caller.
    virtual QCoro::Task<QList<SettingFormSection>> getStudentFormSetting(QString formId) = 0;
    virtual QCoro::Task<QList<SettingFormSection>> getDepartmentStudentFormSetting(QString formId) = 0;
    virtual QCoro::Task<QList<SettingFormSection>> getStaffFormSetting(QString formId) = 0;
};

class ServiceJunctionSetting : public AbJunctionSetting {
public:
    explicit ServiceJunctionSetting(ApiClients clients);
    QCoro::Task<QList<SettingFormSection>> getStudentFormSetting(QString formId) override;
    QCoro::Task<QList<SettingFormSection>> getDepartmentStudentFormSetting(QString formId) override;
    QCoro::Task<QList<SettingFormSection>> getStaffFormSetting(QString formId) override;

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<AbJunctionSetting>> serviceJunctionSettingProvider;

}  // namespace vantel
