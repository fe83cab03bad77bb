#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace vantel {

// The order is used by index.
enum class AuthRole { unauthenticated, user, institute, society, admin, eventOrganiser, eventAttendee };

QString rootPathOf(AuthRole role);
QString roleName(AuthRole role);

// The router's refresh signal: holds the role of one element tree.
class AppAuthNotifier : public QObject {
    Q_OBJECT
public:
    explicit AppAuthNotifier(QObject* parent = nullptr) : QObject(parent) {}

    AuthRole role() const { return m_role; }
    // Tells listeners only when the role changes.
    void setRole(AuthRole role);
    void logout() { setRole(AuthRole::unauthenticated); }

    // The notifier of the newest tree; not cleared when that tree goes away.
    static AppAuthNotifier* current();
    static void setCurrent(AppAuthNotifier* notifier);

Q_SIGNALS:
    void changed();

private:
    AuthRole m_role = AuthRole::unauthenticated;
};

}  // namespace vantel
