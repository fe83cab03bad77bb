#pragma once

#include "core/json/json.h"

#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace vantel {

class LocalStorageNotReady : public std::logic_error {
public:
    LocalStorageNotReady();
};

// The only way the program reads and writes its preferences. Getters never
// give "nothing": a missing key reads as its default. The bearer token is
// kept in the secret store, never in the preferences file.
class LocalStorageService {
public:
    // Opens the store once; every call shares the same task.
    static QCoro::Task<> init();
    static bool isReady();

    static QString tokenGet();
    static QCoro::Task<bool> tokenSet(QString value);

    static QString userIdGet();
    static QString insIdGet();
    static QString societyIdGet();
    static QString adminIdGet();
    static QString eventIdGet();
    static QString eventUserIdGet();
    static void userIdSet(const QString& v);
    static void insIdSet(const QString& v);
    static void societyIdSet(const QString& v);
    static void adminIdSet(const QString& v);
    static void eventIdSet(const QString& v);
    static void eventUserIdSet(const QString& v);

    static QString backToUserIdGet();
    static void backToUserIdSet(const QString& v);
    static QString loginFlowGet();
    static void loginFlowSet(const QString& v);
    static QString isExtendedSideMenuGet();
    static void isExtendedSideMenuSet(const QString& v);
    static QString designSizeGet();
    static QCoro::Task<bool> designSizeSet(QString v);
    static QString graphDashboardGet();
    static QString themeGet();
    static QString customBaseUrlV1Get();
    static QString customBaseUrlV2Get();
    static QString customBaseUrlV3Get();
    static QString customCdnUrlGet();

    static bool hasCustomApiConfig();
    static QCoro::Task<> saveCustomApiConfig(QString v1, QString v2, QString v3, QString cdn);
    static QCoro::Task<> clearCustomApiConfig();
    // Log-out wipe: keeps the theme keys and the custom service addresses.
    static QCoro::Task<bool> deleteAll();

    // Typed access for the keys other parts own ("locale", "theme.v2.*", ...).
    static boost::json::value rawGet(const QString& key);
    static void rawSet(const QString& key, boost::json::value v);
    static void rawRemove(const QString& key);
    static QString stringGet(const QString& key);
    static void stringSet(const QString& key, const QString& v);
    static QStringList keys();

    // Resolves once every write made so far has reached the disk.
    static QCoro::Task<bool> flush();
    // Writes a pending change at once, without the event loop (quitting).
    static void writePendingNow();

    // Tests: forget the opened store so that init() opens it again.
    static void resetForTests();
    static QString filePath();
};

}  // namespace vantel
