// The master-password prompt that guards commands, and changing the master password or
// a named password.

#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "admin/MasterPasswordChangeDialog.h"
#include "admin/MasterPasswordDialog.h"
#include "core/Passwords.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Returns column v of the first row, or the marker "<no row>" when there is none, so a missing row
// never equals a stored value.
QString stored(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    return q.eof() ? QStringLiteral("<no row>") : q.str(QStringLiteral("v"));
}

QString masterCodes()
{
    // The MASTER value as stored, which the tests compare with ScramblePassword of the expected
    // text in capitals.
    return stored(QStringLiteral("select value as v from config where item='MASTER'"));
}

void addNamedPassword(const QString &particular, const QString &password)
{
    Query q;
    q.add(QStringLiteral("insert into password_bank (particular, password) values (:p, :w)"));
    // The password is scrambled before it is inserted, in the same form the change form is checked
    // to store.
    q.bind(QStringLiteral("p"), particular).bind(QStringLiteral("w"), ScramblePassword(password));
    q.exec();
}

// Answers the prompt the way a user does: types the text and presses Enter.
bool answerPrompt(const QString &typed)
{
    MasterPasswordDialog form;
    form.show();
    QTest::keyClicks(form.txtPassword, typed);
    QTest::keyClick(form.txtPassword, Qt::Key_Return);
    // Accepted means the prompt closed itself and reports acceptance; a prompt left open, as after
    // a wrong entry, counts as refused.
    return !form.isVisible() && form.passwordAccepted();
}

struct ChangeForm {
    MasterPasswordChangeDialog form;
    ChangeForm() { form.show(); }
    // type is the combo index: 0 is the master password and higher indices are named passwords.
    // Enter in the confirmation box submits the form.
    void change(const QString &old, const QString &fresh, const QString &confirm, int type = 0)
    {
        form.cboPassword->setCurrentIndex(type);
        QTest::keyClicks(form.txtOldPassword, old);
        QTest::keyClicks(form.txtNewPassword, fresh);
        QTest::keyClicks(form.txtConfirmPassword, confirm);
        QTest::keyClick(form.txtConfirmPassword, Qt::Key_Return);
    }
};

} // namespace

class TestMasterPassword : public QObject {
    Q_OBJECT

private slots:
    // A missing MASTER row and an empty value both accept only an empty entry, and the seed value
    // is compared without regard to case.
    void promptComparesIgnoringCase_data()
    {
        QTest::addColumn<QString>("master"); // stored value; "<none>": no MASTER row
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("seed password in capitals") << "MASTER"
                                                   << "MASTER" << true;
        QTest::newRow("seed password in lower case") << "MASTER"
                                                     << "master" << true;
        QTest::newRow("wrong") << "MASTER"
                               << "MASTERS" << false;
        QTest::newRow("no row, empty entry") << "<none>"
                                             << "" << true;
        QTest::newRow("no row, any entry") << "<none>"
                                           << "x" << false;
        QTest::newRow("empty value, empty entry") << ""
                                                  << "" << true;
    }

    void promptComparesIgnoringCase()
    {
        QFETCH(QString, master);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        TestEnv env;
        // Any value other than the seed word is set to empty, which is the only other stored case
        // the rows use.
        if (master == QLatin1String("<none>"))
            execSql(QStringLiteral("delete from config where item='MASTER'"));
        else if (master != QLatin1String("MASTER"))
            execSql(QStringLiteral("update config set value='' where item='MASTER'"));
        QCOMPARE(answerPrompt(typed), accepted);
        // A refusal shows exactly one message, and an acceptance shows none.
        QCOMPARE(env.prompts().texts(),
                 accepted ? QStringList() : QStringList{QStringLiteral("Invalid Password, Please Try Again")});
    }

    void promptClosedWithoutAnAnswerIsARejection()
    {
        TestEnv env;
        // An accepted answer first shows that the prompt works, before the unanswered case is
        // tried.
        QVERIFY(answerPrompt(QStringLiteral("MASTER")));
        MasterPasswordDialog form;
        form.show();
        // Escape does not close the prompt; closing it some other way leaves passwordAccepted
        // false.
        QTest::keyClick(form.txtPassword, Qt::Key_Escape);
        QVERIFY(form.isVisible()); // Enter is the only answer
        form.close();
        QVERIFY(!form.passwordAccepted());
    }

    void damagedMasterKeepsThePromptOpen()
    {
        TestEnv env;
        // A stored value the prompt cannot read raises an error prompt on Enter, and the dialog
        // stays open instead of accepting.
        execSql(QStringLiteral("update config set value='25x,' where item='MASTER'"));
        MasterPasswordDialog form;
        form.show();
        QTest::keyClick(form.txtPassword, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(env.prompts().shown.back().kind, QStringLiteral("error"));
        QVERIFY(!form.passwordAccepted());
    }

    void guardedCommandProtocol()
    {
        TestEnv env;
        for (const QString &typed : {QStringLiteral("master"), QStringLiteral("nope")}) {
            // Queued before AskMasterPassword opens its modal prompt; the timer types into
            // whatever modal widget is active when it fires.
            QTimer::singleShot(0, [typed] {
                auto *box = QApplication::activeModalWidget()->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
                QTest::keyClicks(box, typed);
                QTest::keyClick(box, Qt::Key_Return);
            });
            QCOMPARE(AskMasterPassword(), typed == QLatin1String("master"));
            // No modal widget remains after either answer, so a refused prompt closes too.
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    void changeFormListsThePasswordTypes()
    {
        TestEnv env;
        addNamedPassword(QStringLiteral("Void"), QStringLiteral("V"));
        addNamedPassword(QStringLiteral("Discount"), QStringLiteral("D"));
        ChangeForm f;
        QCOMPARE(f.form.windowTitle(), QStringLiteral("Change Master Password"));
        // Two named passwords plus the master entry give three items, with the master first and
        // selected; item 1 is Discount although Void was inserted first, so the named entries are
        // not in insertion order.
        QCOMPARE(f.form.cboPassword->count(), 3);
        QCOMPARE(f.form.cboPassword->itemText(0), QStringLiteral("Master Password"));
        QCOMPARE(f.form.cboPassword->itemText(1), QStringLiteral("Discount"));
        QCOMPARE(f.form.cboPassword->currentIndex(), 0);
    }

    void changesTheMasterPasswordToCapitals()
    {
        TestEnv env;
        ChangeForm f;
        // The passwords are typed in lower case, yet the old-password box shows capitals and the
        // new password is stored scrambled in capitals, so the mixed-case "Secret" later passes
        // the prompt.
        f.change(QStringLiteral("master"), QStringLiteral("secret"), QStringLiteral("SECRET"));
        QCOMPARE(f.form.txtOldPassword->text(), QStringLiteral("MASTER")); // capitals as typed
        QVERIFY(env.prompts().shown.empty());
        QVERIFY(!f.form.isVisible());
        QCOMPARE(masterCodes(), ScramblePassword(QStringLiteral("SECRET")));
        QVERIFY(answerPrompt(QStringLiteral("Secret")));
    }

    void refusedChangesKeepEverything_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("confirmation differs") << "MASTER"
                                              << "other"
                                              << "Password Does not Match";
        QTest::newRow("old password wrong") << "WRONG"
                                            << "new"
                                            << "Check Old Password";
        // When both checks would fail, only the mismatch message appears, so the confirmation is
        // checked before the old password.
        QTest::newRow("both wrong: only the first") << "WRONG"
                                                    << "other"
                                                    << "Password Does not Match";
    }

    void refusedChangesKeepEverything()
    {
        QFETCH(QString, old);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        TestEnv env;
        const QString before = masterCodes();
        ChangeForm f;
        f.change(old, QStringLiteral("new"), confirm);
        QCOMPARE(env.prompts().texts(), QStringList{message});
        QVERIFY(f.form.isVisible());
        // A refused form stays open with its fields as typed; for example, the confirmation box
        // still holds the rejected text.
        QCOMPARE(f.form.txtConfirmPassword->text(), confirm);
        QCOMPARE(masterCodes(), before);
    }

    void changesOnlyTheChosenNamedPassword()
    {
        TestEnv env;
        addNamedPassword(QStringLiteral("Void"), QStringLiteral("OLDVOID"));
        addNamedPassword(QStringLiteral("Discount"), QStringLiteral("DISC"));
        const QString master = masterCodes();
        {
            ChangeForm f; // the master password is not the old one of "Void"
            // Index 2 selects Void, the entry after Discount, and its old password must be Void's
            // own, not the master password.
            f.change(QStringLiteral("master"), QStringLiteral("x"), QStringLiteral("x"), 2);
            QCOMPARE(env.prompts().texts(), QStringList{QStringLiteral("Check Old Password")});
        }
        ChangeForm f;
        f.change(QStringLiteral("oldvoid"), QStringLiteral("newvoid"), QStringLiteral("newvoid"), 2);
        QVERIFY(!f.form.isVisible());
        // Only Void changes, stored scrambled in capitals, while Discount and the master value
        // keep what they held.
        QCOMPARE(stored(QStringLiteral("select password as v from password_bank where particular='Void'")),
                 ScramblePassword(QStringLiteral("NEWVOID")));
        QCOMPARE(stored(QStringLiteral("select password as v from password_bank where particular='Discount'")),
                 ScramblePassword(QStringLiteral("DISC")));
        QCOMPARE(masterCodes(), master);
    }

    void missingMasterRowIsStored()
    {
        TestEnv env;
        // With no MASTER row, an empty old password is accepted and the change stores a new row.
        execSql(QStringLiteral("delete from config where item='MASTER'"));
        ChangeForm f;
        f.change(QString(), QStringLiteral("first"), QStringLiteral("first"));
        QVERIFY(!f.form.isVisible());
        QCOMPARE(masterCodes(), ScramblePassword(QStringLiteral("FIRST")));
        QVERIFY(answerPrompt(QStringLiteral("first")));
    }

    void escapeClosesWithoutAChange()
    {
        TestEnv env;
        const QString before = masterCodes();
        ChangeForm f;
        QTest::keyClicks(f.form.txtOldPassword, QStringLiteral("MASTER"));
        // Enter in the old-password box stores nothing; Escape in the next box then closes the
        // form with no change.
        QTest::keyClick(f.form.txtOldPassword, Qt::Key_Return);
        QTest::keyClicks(f.form.txtNewPassword, QStringLiteral("x"));
        QTest::keyClick(f.form.txtNewPassword, Qt::Key_Escape);
        QVERIFY(!f.form.isVisible());
        QCOMPARE(masterCodes(), before);
    }

    void menuCommandIsRegistered()
    {
        // Registration is checked by menu item, without running the command.
        RegisterAdminCommands();
        QVERIFY(MenuCommands::has(MenuItem::MasterPasswordChange));
    }
};

QTEST_MAIN(TestMasterPassword)
#include "tst_masterpassword.moc"
