// The new mail in the desktop's mail program: started in the background, failures told
// to the user afterwards.

#include "platform/Mail.h"
#include "platform/Prompts.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

class TestMail : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Not owning: init() moves the recorder into Prompts::install and keeps only this pointer to
    // read what was shown.
    RecordingPrompts *prompts = nullptr;

    // A stand-in mail program running the given shell lines; it first notes that it ran.
    QString program(const QString &name, const QString &lines)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The script first touches "<path>.ran", so a test can see the program started before its
        // own lines run; the single quotes keep the paths as single shell words.
        f.write(QString("#!/bin/sh\ntouch '%1.ran'\n%2\n").arg(path, lines).toUtf8());
        f.close();
        // Adding the owner's execute bit lets the path be run as a program.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    // compose() returns at once; nothing is told before the event loop runs.
    void composeInTheBackground(const QString &program)
    {
        Mail::setProgram(program);
        QElapsedTimer timer;
        timer.start();
        Mail::compose({dir.filePath("list.html"), "a@b.c", {}, {}, "Subject", {}});
        // The limit is one second, yet one program sleeps two seconds, so compose() must not wait
        // for the program to end.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(prompts->shown.empty());
    }

private slots:
    // Runs before every test, so each test counts prompts from zero on a fresh recorder.
    void init()
    {
        auto recording = std::make_unique<RecordingPrompts>();
        prompts = recording.get();
        Prompts::install(std::move(recording));
    }

    void slowMailProgramDoesNotHoldTheCaller()
    {
        const QString mail = program("slow", QString("sleep 2\ntouch '%1'").arg(dir.filePath("slow.done")));
        composeInTheBackground(mail);
        QTRY_VERIFY(QFile::exists(mail + ".ran"));
        // The script's second touch comes after its two-second sleep; the ten-second timeout
        // leaves room for it.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("slow.done")), 10000);
        QTest::qWait(300); // the launcher's end reaches the event loop
        QVERIFY(prompts->shown.empty());
    }

    void failingMailProgramIsToldAfterwards_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::newRow("ends with an error at once") << "exit 3";
        QTest::newRow("ends with an error later") << "sleep 1\nexit 4";
        // The shell sends SIGKILL to its own process ($$), so the program ends by a signal and not
        // by an exit code.
        QTest::newRow("crashes") << "kill -9 $$";
    }
    void failingMailProgramIsToldAfterwards()
    {
        QFETCH(QString, lines);
        composeInTheBackground(program("failing", lines));
        QTRY_COMPARE_WITH_TIMEOUT(prompts->shown.size(), size_t(1), 10000);
        QCOMPARE(prompts->shown.front().kind, QString("warn"));
        QCOMPARE(prompts->last(), "No mail program answered, so no mail was created.\nThe file is saved as " +
                                      dir.filePath("list.html"));
        // The pause gives a duplicate warning time to arrive before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(prompts->shown.size(), size_t(1)); // told once
    }

    void missingMailProgramIsToldAfterwards()
    {
        composeInTheBackground(dir.filePath("no-such-mail-program"));
        QTRY_COMPARE(prompts->shown.size(), size_t(1));
        QVERIFY(prompts->last().contains(dir.filePath("list.html")));

        Mail::setProgram(program("failing", "exit 3"));
        // An empty mail names no file, so the warning must keep only its first sentence.
        Mail::compose({});
        QTRY_COMPARE(prompts->shown.size(), size_t(2));
        QCOMPARE(prompts->last(), QString("No mail program answered, so no mail was created."));
    }
};

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
