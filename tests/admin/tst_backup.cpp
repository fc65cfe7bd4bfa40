// The database backups: the daily file under its dated name, the full and log copies in
// the install folder, the Oracle export, and a previous file that survives a failed backup.

#include "TestEnv.h"

#include "admin/BackupDialog.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file never equals the stored
// text it is compared with.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover hidden copy beside the backup makes the list
    // comparisons fail.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

int rowsIn(const QString &connection, const QString &table)
{
    // Counts through the named connection, so the same helper reads both the main database and an
    // opened copy.
    Query q(connection);
    q.add(QStringLiteral("select count(*) as n from ") + table);
    q.open();
    return q.integer(QStringLiteral("n"));
}

// The form on a folder of the test's own, with the next question answered.
struct BackupForm {
    BackupDialog form;
    // Clears the prompts recorded so far and then queues one answer for the next question.
    BackupForm(TestEnv &env, const QString &folder, Prompts::Answer answer = Prompts::Yes)
    {
        form.lblFolder->setText(folder);
        form.show();
        env.prompts().reset();
        env.prompts().answers.push_back(answer);
    }
};

// The tests that expect this name run on the seeded configuration;
// failedBackupKeepsThePreviousFile builds its own name from a changed prefix.
const QString DailyName = QStringLiteral("BK-HOTEL-CORVTEST2026-12-12.trn"); // seed prefix, alias, computer's date

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    // Pins the statement texts exactly. A version string with 2005 adds WITH COPY_ONLY, while 2000
    // does not, and a quote in the path is doubled, so D:\O'Neil becomes D:\O''Neil.
    void serverStatementTexts()
    {
        const QString file = QStringLiteral("E:\\BAK\\HBfrontdb2026-12-06.trn");
        QCOMPARE(
            SqlDialect::dailyBackupSql("frontdb", file, "Microsoft SQL Server  2005 - 9"),
            QStringLiteral(" backup database [frontdb] to disk= 'E:\\BAK\\HBfrontdb2026-12-06.trn' WITH  COPY_ONLY "));
        QCOMPARE(SqlDialect::dailyBackupSql("frontdb", "D:\\O'Neil\\x.trn", "Microsoft SQL Server  2000"),
                 QStringLiteral(" backup database [frontdb] to disk= 'D:\\O''Neil\\x.trn'"));
        const QString fixed = QStringLiteral("C:\\CORVCOM\\Backup.trn");
        QCOMPARE(
            SqlDialect::fullBackupSql("frontdb", fixed),
            QStringLiteral(" BACKUP DATABASE [frontdb] TO  DISK = N'C:\\CORVCOM\\Backup.trn'  WITH NOFORMAT, NOINIT, "
                           "  NAME = N'frontdb-Full Database Backup', SKIP, NOREWIND, NOUNLOAD,  STATS = 10 "));
        QCOMPARE(SqlDialect::logBackupSql("frontdb", fixed),
                 QStringLiteral(" BACKUP LOG [frontdb] TO  DISK = N'C:\\CORVCOM\\Backup.trn'  WITH NOFORMAT, NOINIT,  "
                                " NAME = N'frontdb-Transaction Log  Backup', SKIP, NOREWIND, NOUNLOAD,  STATS = 10 "));
        // The expected export command repeats the schema name as the user, the password and the
        // owner.
        QCOMPARE(SqlDialect::oracleExportCommand("HOTEL", "/bak/x.trn"),
                 QStringLiteral("exp HOTEL/HOTEL owner=HOTEL direct=y file='/bak/x.trn'"));
    }

    void dailyFileName_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        // Expected names are the trimmed prefix, then the database name, then the date as
        // yyyy-MM-dd with .trn added; a slash is dropped from the prefix, so "BK-A/B HO-" gives
        // "BK-AB HO-frontdb2026-12-06.trn".
        QTest::newRow("prefix") << "HB"
                                << "HBfrontdb2026-12-06.trn";
        QTest::newRow("blanks trimmed") << "  HB "
                                        << "HBfrontdb2026-12-06.trn";
        QTest::newRow("empty prefix") << ""
                                      << "frontdb2026-12-06.trn";
        QTest::newRow("slash of a firm name") << "BK-A/B HO-"
                                              << "BK-AB HO-frontdb2026-12-06.trn";
    }

    void dailyFileName()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        QCOMPARE(BackupDialog::dailyFileName(prefix, "frontdb", QDate(2026, 12, 6)), expected);
    }

    // A second workstation holds the write lock with rows not yet committed: the copy holds
    // the committed rows, and the folder's letter case is kept.
    void dailyBackupWhileAnotherConnectionWrites()
    {
        TestEnv env(true);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Backups/Daily");
        QDir().mkpath(folder);
        // A second connection to the same file opens a transaction and inserts a nation row
        // without committing, so the backup runs while that write is pending.
        Connection &writer = Database::open(QStringLiteral("writer"), env.databaseFile());
        Transaction pending(writer);
        Query(writer).add("insert into nation (natid, nationality) values ('ZZ', 'PENDING')").exec();

        BackupForm f(env, folder);
        QTest::mouseClick(f.form.btnDailyBackup, Qt::LeftButton);
        // There is one question and then the completion message; the first prompt being an "ask"
        // shows that the queued Yes is the answer used.
        QCOMPARE(env.prompts().texts(), (QStringList{"Back-Up Process?", "Back-Up Process Complete"}));
        QCOMPARE(env.prompts().shown.front().kind, QStringLiteral("ask"));
        QCOMPARE(filesIn(folder), QStringList{DailyName});
        QVERIFY(!f.form.barProgress->isVisible());
        // Committing only after the backup puts the row in the main database but not in the copy,
        // which the count check below relies on.
        pending.commit();

        Database::open(QStringLiteral("copy"), QDir(folder).filePath(DailyName), Connection::Access::ReadOnly);
        // Each table in the copy has the main count, less one for nation, whose row was committed
        // after the copy was made.
        for (const char *table : {"roomrack", "nation", "bsource", "pitem", "register", "calendar", "config"})
            QCOMPARE(rowsIn(QStringLiteral("copy"), table),
                     rowsIn(ConnectionName::Main, table) - (qstrcmp(table, "nation") == 0));
        // Rules out an empty roomrack table, on which the equal counts would prove nothing.
        QVERIFY(rowsIn(QStringLiteral("copy"), "roomrack") > 0);
        Database::close(QStringLiteral("copy"));
        Database::close(QStringLiteral("writer"));
    }

    // The copy is written beside the old file under a longer name first; a name the file
    // system cannot take makes that step fail while the old file is in place.
    void failedBackupKeepsThePreviousFile()
    {
        TestEnv env;
        QTemporaryDir dir;
        // 225 capitals plus the alias and date give a final name of 247 characters, which can
        // still be created here for the previous file.
        const QString prefix(225, QLatin1Char('B'));
        execSql(QStringLiteral("update config set value='") + prefix + QStringLiteral("' where item='BACKUP'"));
        const QString name = prefix + QStringLiteral("CORVTEST2026-12-12.trn");
        QFile previous(dir.filePath(name));
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous backup");
        previous.close();

        BackupForm f(env, dir.path());
        QTest::mouseClick(f.form.btnDailyBackup, Qt::LeftButton);
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
        QVERIFY(env.prompts().last().startsWith(QStringLiteral("Cannot write ")));
        QVERIFY(!env.prompts().texts().contains("Back-Up Process Complete"));
        QCOMPARE(fileBytes(dir.filePath(name)), QByteArray("previous backup"));
        // Only the old file remains, so no partial copy is left in the folder after the failed
        // step.
        QCOMPARE(filesIn(dir.path()), QStringList{name});
        // The progress bar is hidden again on the failure path, just as it is after success.
        QVERIFY(!f.form.barProgress->isVisible());
    }

    void refusedBeforeAnything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<QString>("message");
        // The database kind comes from the config item DATABASE; an unknown kind and an empty
        // folder label each stop the backup with a single message.
        QTest::newRow("unknown database kind")
            << "ACCESS" << true << "There is no backup method for the database kind \"ACCESS\".";
        QTest::newRow("no folder chosen") << "SQL" << false << "Choose the folder of the backup first (Browse ...).";
    }

    // Nothing is asked and nothing written, the day's earlier file included.
    void refusedBeforeAnything()
    {
        QFETCH(QString, kind);
        QFETCH(bool, withFolder);
        QFETCH(QString, message);
        TestEnv env;
        QTemporaryDir dir;
        QFile old(dir.filePath(DailyName));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous backup");
        old.close();
        execSql(QStringLiteral("update config set value='") + kind + QStringLiteral("' where item='DATABASE'"));
        // A null folder text leaves the folder label empty, which is the no-folder case.
        BackupForm f(env, withFolder ? dir.path() : QString());
        QTest::mouseClick(f.form.btnDailyBackup, Qt::LeftButton);
        // The refusal is the only prompt, so the queued Yes is never used.
        QCOMPARE(env.prompts().texts(), QStringList{message});
        QCOMPARE(fileBytes(dir.filePath(DailyName)), QByteArray("previous backup"));
        QCOMPARE(filesIn(dir.path()), QStringList{DailyName});
    }

    void fullAndLogBackups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::newRow("full") << "btnFullBackup"
                              << "Full Back-Up Process?" << true;
        QTest::newRow("log") << "btnLogBackup"
                             << "Transaction Log Back-Up Process?" << true;
        QTest::newRow("full, answered No") << "btnFullBackup"
                                           << "Full Back-Up Process?" << false;
    }

    // No separate log on the embedded engine: both leave a complete copy, without a message.
    void fullAndLogBackups()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        TestEnv env;
        // No folder is given, because these buttons write a fixed Backup.trn in the settings
        // folder rather than in the chosen folder.
        BackupForm f(env, QString(), yes ? Prompts::Yes : Prompts::No);
        QTest::mouseClick(f.form.findChild<QPushButton *>(button), Qt::LeftButton);
        // The question is the only prompt for either answer, so a successful full or log backup
        // shows no completion message.
        QCOMPARE(env.prompts().texts(), QStringList{question});
        const QString file = SettingsFolder::path(QStringLiteral("Backup.trn"));
        QCOMPARE(QFile::exists(file), yes);
        if (yes) {
            // The copy is opened read-only and its config row count is compared, which shows it is
            // a usable database.
            Database::open(QStringLiteral("copy"), file, Connection::Access::ReadOnly);
            QCOMPARE(rowsIn(QStringLiteral("copy"), "config"), rowsIn(ConnectionName::Main, "config"));
            Database::close(QStringLiteral("copy"));
        }
    }

    // The export runs as a script and is waited for; only a finished export replaces the file.
    void oracleExport_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("export succeeds") << 0;
        QTest::newRow("export fails") << 3;
    }

    void oracleExport()
    {
        QFETCH(int, exitCode);
        TestEnv env;
        QTemporaryDir dir;
        const QString bin = dir.filePath("bin");
        QDir().mkpath(bin);
        // A shell script named exp writes all its arguments into the file named by its file=
        // argument, then exits with the row's code.
        QFile exp(bin + "/exp");
        QVERIFY(exp.open(QIODevice::WriteOnly));
        exp.write(QStringLiteral("#!/bin/sh\nfor a; do case $a in file=*) echo \"$*\" > \"${a#file=}\";; esac; done\n"
                                 "exit %1\n")
                      .arg(exitCode)
                      .toLatin1());
        exp.close();
        exp.setPermissions(exp.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Putting the script's folder first on PATH makes the backup run this exp; PATH is
        // restored right after the click.
        qputenv("PATH", bin.toLocal8Bit() + ':' + path);
        execSql(QStringLiteral("update config set value='ORACLE' where item='DATABASE'"));
        execSql(QStringLiteral("update config set value='HOTEL' where item='DATABASENAME'"));
        const QString folder = dir.filePath("out");
        QDir().mkpath(folder);
        // The expected name is the seeded prefix, then the DATABASENAME value HOTEL, then the
        // computer's date.
        const QString file = QDir(folder).filePath("BK-HOTEL-HOTEL2026-12-12.trn");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("yesterday");
        old.close();

        BackupForm f(env, folder);
        QTest::mouseClick(f.form.btnDailyBackup, Qt::LeftButton);
        qputenv("PATH", path);
        // On success the file holds the echoed arguments, starting with user/password and owner;
        // on failure the old contents are kept.
        if (exitCode == 0) {
            QCOMPARE(env.prompts().last(), QStringLiteral("Back-Up Process Complete"));
            QVERIFY(fileBytes(file).startsWith("HOTEL/HOTEL owner=HOTEL direct=y file="));
        } else {
            QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
            QCOMPARE(fileBytes(file), QByteArray("yesterday"));
        }
        // In either case a single file remains, under the final name.
        QCOMPARE(filesIn(folder), QStringList{"BK-HOTEL-HOTEL2026-12-12.trn"});
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
