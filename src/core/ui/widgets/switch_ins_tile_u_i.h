#pragma once

// The institutes and events a member administers, as the account switch and
// other pages list them, and the log-out wipe before a new identity is stored.

#include "core/net/http_client.h"
#include "core/records/record.h"
#include "core/state/scope.h"
#include "core/storage/primary_user.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace vantel {

// One institute or event the signed-in member administers, with a ready
// access token for it.
struct InsLoginToken {
    VANTEL_RECORD(InsLoginToken,
        (SecretText, token, "token", required)
        (QString, id, "_id", required)
        (QString, name, "name")
        (QString, modsId, "mods_id")
        (QString, accessBy, "access_by")
        (QString, financeDepart, "financeDepart")
        (QString, admissionDepart, "admissionDepart")
        (std::optional<QString>, insProfilePhoto, "insProfilePhoto")
        (QString, insName, "insName"));
};

// GET "user/specific/mods/" + the stored member id on `v1`: the "token_list"
// entries whose access is "INSTITUTE_ADMIN" or "EVENT_ADMIN". Empty without a
// stored member id or on any failure; never throws.
QCoro::Task<std::vector<InsLoginToken>> switchToIns(ClientPtr v1);

// The administered institutes of the signed-in member; disposed when nothing
// watches it.
extern const state::Provider<state::AsyncHolderPtr<std::vector<InsLoginToken>>> switchToInsProvider;

// Clears the preferences for a new identity: everything except the theme keys
// and the custom service addresses.
QCoro::Task<> logMatrixOut();

namespace ui {

// A plain row: a 42 circular picture, the title over the subtitle. Callers
// wrap it with their own action.
class SwitchInsTileUI : public QWidget {
    Q_OBJECT
public:
    SwitchInsTileUI(const std::optional<QString>& photo, const QString& title, const QString& subtitle,
                    QWidget* parent = nullptr);
};

}  // namespace ui

}  // namespace vantel
