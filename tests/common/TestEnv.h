#pragma once
// A fresh settings folder and a fresh database built from the program's own schema and
// seed, with the connections open, the message boxes recorded and user 1 logged in.

#include "platform/Prompts.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

class TestEnv {
public:
    explicit TestEnv(bool demo = false, const QDate &businessDate = QDate(2026, 12, 12));
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    RecordingPrompts &prompts() { return *m_prompts; }
    QString home() const { return m_dir.path(); }
    static QString alias() { return QStringLiteral("CORVTEST"); }
    QString databaseFile() const;

    // Installs the session the login leaves for the user on the business date: fiscal
    // year, configuration, firm 1, report period.
    static void logIn(int userId, const QDate &businessDate);

private:
    QTemporaryDir m_dir;
    RecordingPrompts *m_prompts = nullptr;
};

// Statements of the tests themselves, on the main connection.
void execSql(const QString &sql);
QVariant sqlValue(const QString &sql); // the first column of the first row; null without a row
int countRows(const QString &sql);     // sqlValue as a whole number
