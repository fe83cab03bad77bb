#pragma once

#include <QString>

namespace vantel {

// Build-time configuration, one process-wide instance. Values come from the
// CMake cache; tests may replace the instance.
class AppEnv {
public:
    QString baseUrl;
    QString baseUrlV2;
    QString baseUrlV3;
    QString cdnUrl;
    QString decrpt;     // passphrase of encrypted answers
    QString paytm;      // payment merchant id
    QString paytmHost;  // payment gateway page address
    QString webUrl;     // public web address for form links
    QString myLocalDb;  // file name of the accounts database
    QString version;
    QString supportUserId;  // the support account's user id; empty: none

    static AppEnv& instance();
    static void setInstance(const AppEnv& env);  // tests only
    static AppEnv fromBuild();
};

}  // namespace vantel
