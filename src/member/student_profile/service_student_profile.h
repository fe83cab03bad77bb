#pragma once

// The student profile service, as far as the dynamic forms read it: a
// student's stored profile form with its answers.

#include "core/net/api_clients.h"
#include "forms/model/form_model.h"

#include <QCoroTask>

#include <optional>

namespace vantel {

class AbStudentProfile {
public:
    virtual ~AbStudentProfile() = default;
    // The student's profile form for the institute (and batch, when given),
    // each answer's `mainValue` set to the text form of its stored `value`.
    // Any failure gives an empty list: a missing profile is no error.
    virtual QCoro::Task<QList<StudentEditForm>> getStudentAbout(QString studentId, QString instituteId,
                                                                std::optional<QString> batchId) = 0;
};

class ServiceStudentProfile : public AbStudentProfile {
public:
    explicit ServiceStudentProfile(ApiClients clients);
    QCoro::Task<QList<StudentEditForm>> getStudentAbout(QString studentId, QString instituteId,
                                                        std::optional<QString> batchId) override;

private:
    ApiClients m_c;
};

extern const state::Provider<std::shared_ptr<AbStudentProfile>> serviceStudentProfileProvider;

}  // namespace vantel
