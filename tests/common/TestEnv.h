#pragma once
// A fresh settings folder and a fresh database built from the program's own schema and
// seed, with the connections open, the message boxes recorded and user 1 logged in.

#include "platform/Prompts.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

class TestEnv {
public:
    explicit TestEnv(bool demo = false, const QDate &businessDate = QDate(2026, 12, 12));
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    RecordingPrompts &prompts() { return *m_prompts; }
    QString home() const { return m_dir.path(); }
    QString alias() const { return QStringLiteral("CORVTEST"); }
    QString databaseFile() const;

    // Sets the logged-in user's state as the login leaves it for user 1 on the business
    // date: fiscal year, configuration, firm 1, report period.
    static void logIn(int userId, const QDate &businessDate);

private:
    QTemporaryDir m_dir;
    RecordingPrompts *m_prompts = nullptr;
};
