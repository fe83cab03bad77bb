#pragma once

// The admission service, as far as the application pages read it: an
// application's detail and the verification data of an admission.

#include "core/net/api_clients.h"
#include "core/state/scope.h"
#include "institute/admission/one_apply_detail.h"
#include "institute/settings/setting_form_records.h"

#include <QCoroTask>

namespace vantel {

// An admission's verification data: its form-setting sections and the form
// fields mapped for identifying a student.
struct AdmissionVia {
    VANTEL_RECORD(AdmissionVia,
        (QList<SettingFormSection>, section, "section")
        (QList<SettingFormChecklist>, mapped, "mapped"));
};

class AbAdmission {
public:
    virtual ~AbAdmission() = default;
    // The whole answer read as AdmissionVia; failures reach the caller.
    virtual QCoro::Task<AdmissionVia> getAdmissionVia(QString admissionId) = 0;
    // The member "oneApply" of the answer; an absent member or a detail that
    // does not read fails the call.
    virtual QCoro::Task<OneApplyDetail> getApplicationDetail(QString applicationId) = 0;
};

class ServiceAdmission : public AbAdmission {
public:
    explicit ServiceAdmission(ApiClients clients);
    QCoro::Task<AdmissionVia> getAdmissionVia(QString admissionId) override;
    QCoro::Task<OneApplyDetail> getApplicationDetail(QString applicationId) override;

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<AbAdmission>> serviceAdmissionProvider;

// An application's detail by application id; a failed read is the error state.
extern const state::Family<state::AsyncHolderPtr<OneApplyDetail>, QString> getApplicationDetailProvider;

}  // namespace vantel
