#pragma once

#include <QTemporaryDir>

#include <memory>

namespace vantel::test {

// A throwaway profile: its own data folder, secrets in memory, preferences
// opened afresh. Keep it alive for the test's duration.
class TestProfile {
public:
    TestProfile();
    ~TestProfile();
    QString dir() const { return m_dir.path(); }
    // Opens the preferences again, as a new run of the program would.
    void reopen();

private:
    QTemporaryDir m_dir;
};

}  // namespace vantel::test
