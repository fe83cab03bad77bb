#pragma once

// The institute's own profile service, as far as the follow button needs it:
// the ids of the institutes the signed-in institute follows, and following
// or unfollowing one.

#include "core/net/api_clients.h"

#include <QCoroTask>
#include <QStringList>

namespace vantel {

class AbJunctionProfile {
public:
    virtual ~AbJunctionProfile() = default;
    // The ids the own institute follows; failures reach the caller.
    virtual QCoro::Task<QStringList> getInsFollowingArrayId() = 0;
    // False when the call fails or the followed institute is not approved.
    virtual QCoro::Task<bool> addInstituteFollowing(QString followId) = 0;
    virtual QCoro::Task<bool> removeInstituteFollowing(QString followId) = 0;
};

class ServiceJunctionProfile : public AbJunctionProfile {
public:
    ServiceJunctionProfile(ClientPtr v1, ClientPtr v2, QString ownId);

    QCoro::Task<QStringList> getInsFollowingArrayId() override;
    QCoro::Task<bool> addInstituteFollowing(QString followId) override;
    QCoro::Task<bool> removeInstituteFollowing(QString followId) override;

private:
    ClientPtr m_v1;
    ClientPtr m_v2;
    QString m_ownId;
};

// Built with the stored institute id, or the stored event id when none.
extern const state::Provider<std::shared_ptr<AbJunctionProfile>> serviceJunctionOwnProfileProvider;

}  // namespace vantel
