#pragma once

// The account switch: lists the accounts stored on this machine and, for a
// member, the institutes and events they administer; switches identity
// without a password, starts the sign-in of another account, and removes
// stored accounts. It never restarts the program itself: it closes with true
// when the preferences hold a new identity (or were cleared for a new
// sign-in), and the board that opened it restarts the tree.
//
//   const auto restart = co_await ui::switchingLocalUserDialoge(this, QStringLiteral("Society"));
//   if (restart.value_or(false))
//       co_await restartMyApp(self);

#include "core/state/scope.h"
#include "core/storage/primary_user.h"
#include "core/storage/service_local.h"
#include "core/ui/widgets/switch_ins_tile_u_i.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace vantel {

// The stored accounts behind the dialog, with the chosen login kind. The
// value is the full list, a kind's accounts (filter) or a search's matches.
class GetLocalUserData : public state::StateNotifier<state::AsyncValue<std::vector<PrimaryUser>>> {
public:
    explicit GetLocalUserData(state::AsyncHolderPtr<std::shared_ptr<ServiceLocal>> store);
    ~GetLocalUserData() override;
    // The distinct login kinds of all accounts, in character-code order.
    QStringList userTypeList() const;
    // The accounts whose kind contains `kind` (any case); empty: all.
    void filter(const QString& kind);
    // The accounts whose name or user name contains `text` (any case), from
    // the full list; the chosen kind stays.
    void search(const QString& text);
    const std::vector<PrimaryUser>& accounts() const { return m_accounts; }
    const std::optional<QString>& selectedType() const { return m_selectedType; }

private:
    void attach();
    state::AsyncHolderPtr<std::shared_ptr<ServiceLocal>> m_store;
    int m_storeListener = 0;
    std::unique_ptr<QObject> m_context;  // ends the store's live list with the holder
    std::vector<PrimaryUser> m_accounts;
    std::optional<QString> m_selectedType;
};

extern const state::Provider<std::shared_ptr<GetLocalUserData>> getLocalUserDataProvider;

// The six login kinds a stored account may have.
bool isKnownLoginKind(const QString& typeLogin);

// Stores `account` as the signed-in identity with `token` ("Bearer ..."):
// its id under its kind's role key, then the token. False, with nothing
// stored, for a kind outside the six.
QCoro::Task<bool> applyLocalUserSwitch(PrimaryUser account, QString token);

namespace ui {

// Opens the dialog over `context`. `scope` defaults to that of the page.
// True: restart; false: a stored account could not be applied; nothing:
// closed without a switch.
QCoro::Task<std::optional<bool>> switchingLocalUserDialoge(QWidget* context, QString loginFlow = {},
                                                           state::Scope* scope = nullptr);

}  // namespace ui

}  // namespace vantel
