// Adding and editing users, the password rules, the user list and picker, and the SQL
// Server texts of the users' logins.

#include "ModalDriver.h"
#include "OtherWorkstation.h"
#include "RacingPrompts.h"
#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "admin/UserList.h"
#include "admin/UserSeek.h"
#include "admin/UserSetup.h"
#include "core/Passwords.h"
#include "core/Session.h"
#include "core/UserRoutines.h"
#include "frame/LoginDialog.h"
#include "frame/MasterGrid.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"
#include "platform/ServerAdapter.h"
#include "platform/SettingsFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Runs `act` on the next modal dialog as soon as it is shown.
void addUser(int id, const QString &name, const QString &password)
{
    // The user is stored straight in the table, with login id and name the same and the password
    // scrambled with ScramblePassword. Logins and edit forms can then read the user as if it had
    // been saved through the dialog.
    Query q;
    q.add(
        "insert into userlist (USERID, loginid, USERNAME, PASSWORD, status) values (:id, :name, :name, :pw, 'Active')");
    q.bind("id", id).bind("name", name).bind("pw", ScramblePassword(password));
    q.exec();
}

QString storedPassword(int userId)
{
    return sqlValue(QString("select password from userlist where userid=%1").arg(userId)).toString();
}

void typePasswords(UserSetup &dialog, const QString &password, const QString &verify)
{
    // The passwords are typed as key events, so the fields get the same input as from the
    // keyboard.
    QTest::keyClicks(dialog.txtPassword, password);
    QTest::keyClicks(dialog.txtVerify, verify);
}

} // namespace

class TestUsers : public QObject {
    Q_OBJECT

private slots:
    // The photo and the row follow the id drawn at the save, which another workstation
    // may have taken since the dialog showed its id.
    void addedUserLogsInWithItsPhoto()
    {
        TestEnv env;
        execSql("update config set value='photos/' where item='IMAGEPATH'");
        const QString picture = env.home() + "/face.jpg";
        QImage face(40, 50, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        // A 40 by 50 JPG is written under the test home, to be loaded as the new user's photo.
        QVERIFY(face.save(picture, "JPG"));

        UserSetup dialog(SaveMode::Insert);
        dialog.show();
        // The dialog proposes 2 as the next id and does not let it be edited.
        QCOMPARE(dialog.txtUserId->text(), QString("2"));
        QVERIFY(!dialog.txtUserId->isEnabled());
        QCOMPARE(dialog.cboStatus->currentText(), QString("Active"));
        QCOMPARE(dialog.txtAmount2->text(), QString("0.00"));
        // The login id is upper-cased as typed, and the user name follows it.
        QTest::keyClicks(dialog.txtLoginId, "clerk_1");
        QCOMPARE(dialog.txtLoginId->text(), QString("CLERK_1"));
        QCOMPARE(dialog.txtUserName->text(), QString("CLERK_1"));
        typePasswords(dialog, "Pass1x", "Pass1x");
        dialog.chkSupervisor->setChecked(true);
        QVERIFY(dialog.loadPhoto(picture));
        // User 2 is written after the dialog showed its id, so the save must draw a new id.
        addUser(2, "OTHER DESK", "OTHER1");

        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSave->click();
        // The confirmation is the only prompt: the taken id is handled without telling the user.
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().last(), QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.back().defaultAnswer, Prompts::Yes);
        QVERIFY(!dialog.isVisible());
        // The dialog ends with id 3, the one drawn at the save.
        QCOMPARE(dialog.editUserId(), 3);

        // The concatenated flags read logedin 0, supervisor 1, discount 0, status Active, xflag01
        // 1 and xflag13 1, which gives "CLERK_1/CLERK_1/010Active11".
        QCOMPARE(sqlValue("select loginid||'/'||username||'/'||logedin||supervisor||discount||status||xflag01||xflag13"
                          " from userlist where userid=3")
                     .toString(),
                 QString("CLERK_1/CLERK_1/010Active11"));
        // Upper-cased, each code XORed with 0xB7.
        QCOMPARE(storedPassword(3), QString("231,246,228,228,134,239,"));
        // The photo is stored under the settings root as U-3.JPG, named after the saved id. No
        // file is written for the id 2 that the dialog showed.
        const QString photos = SettingsFolder::root() + "/photos/USER/";
        QVERIFY(QFile::exists(photos + "U-3.JPG"));
        QVERIFY(!QFile::exists(photos + "U-2.JPG"));

        // The login lookup finds "CLERK_1" from lower-case "clerk_1". The password check accepts
        // "pass1X" because passwords are stored upper-cased.
        const std::optional<LoginUser> user = FindLoginUser("clerk_1");
        QVERIFY(user && user->userId == 3);
        QVERIFY(LoginPasswordMatches("pass1X", user->password));

        // The edit form shows the saved photo.
        UserSetup edit(SaveMode::Edit);
        edit.loadUser(3);
        QVERIFY(edit.picPhoto->pixmap().isNull() == false);
    }

    void enterLeadsToTheSave()
    {
        TestEnv env;
        UserSetup dialog(SaveMode::Insert);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Focus starts on the login id. Each Return moves to the next field, and Return on the
        // verify field starts the save.
        QCOMPARE(QApplication::focusWidget(), dialog.txtLoginId);
        QTest::keyClicks(dialog.txtLoginId, "cook");
        QTest::keyClick(dialog.txtLoginId, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtUserName);
        QTest::keyClick(dialog.txtUserName, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtPassword);
        QTest::keyClicks(dialog.txtPassword, "cook1");
        QTest::keyClick(dialog.txtPassword, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtVerify);
        QTest::keyClicks(dialog.txtVerify, "cook1");
        env.prompts().answers.push_back(Prompts::No);
        // The No answers the confirmation, so nothing is written and the dialog stays open.
        QTest::keyClick(dialog.txtVerify, Qt::Key_Return);
        QCOMPARE(env.prompts().texts(), QStringList{"All Information Correct"});
        QVERIFY(dialog.isVisible());
    }

    void passwordRulesInOrder_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<QString>("passCheck");
        QTest::addColumn<QString>("message"); // the first text shown
        QTest::addColumn<QString>("caption");
        const QString shortText = "Password Length Maximum 5";
        const QString verifyText = "Please Verify Password!";
        const QString mixText = "Compulsory Numeric / Alpha Value (More Than One)";
        const QString asked = "All Information Correct";
        // Four characters fail the length rule, and five pass it.
        QTest::newRow("four characters") << "abcd"
                                         << "abcd"
                                         << "NO" << shortText << "";
        // Length is checked first: "ab1" fails on length before its differing verify text is
        // looked at.
        QTest::newRow("length before the others") << "ab1"
                                                  << "xyz"
                                                  << "YES" << shortText << "";
        QTest::newRow("five pass the length") << "abcde"
                                              << "abcde"
                                              << "NO" << asked << "Confirm";
        QTest::newRow("not verified") << "abcde"
                                      << "abcdf"
                                      << "YES" << verifyText << "";
        // Verification compares with case: "abcde" and "ABCDE" do not match.
        QTest::newRow("verify compares case") << "abcde"
                                              << "ABCDE"
                                              << "NO" << verifyText << "";
        // With passCheck YES, the mix rule refuses one digit among five letters.
        QTest::newRow("five letters one digit") << "abcde1"
                                                << "abcde1"
                                                << "YES" << mixText << "Change Passowrd";
        // The mix rule accepts two digits among three letters.
        QTest::newRow("three letters two digits") << "abc12"
                                                  << "abc12"
                                                  << "YES" << asked << "Confirm";
        // A blank and a "!" among three letters also satisfy the mix rule.
        QTest::newRow("blank and punctuation count") << "ab c!"
                                                     << "ab c!"
                                                     << "YES" << asked << "Confirm";
        // With passCheck NO the mix rule is skipped, so "abcde1" reaches the question.
        QTest::newRow("rule off") << "abcde1"
                                  << "abcde1"
                                  << "NO" << asked << "Confirm";
    }
    void passwordRulesInOrder()
    {
        QFETCH(QString, password);
        QFETCH(QString, verify);
        QFETCH(QString, passCheck);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        TestEnv env;
        // The rule switch is read from the session config, so it must be set before the dialog
        // checks.
        Session::current().config.passCheck = passCheck;
        UserSetup dialog(SaveMode::Insert);
        dialog.show();
        QTest::keyClicks(dialog.txtLoginId, "clerk");
        typePasswords(dialog, password, verify);
        env.prompts().answers.push_back(Prompts::No); // for the question, if it comes
        dialog.btnSave->click();
        // One prompt means checking stops at the first failing rule, or at the question answered
        // No.
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().last(), message);
        QCOMPARE(env.prompts().shown.back().caption, caption);
        QVERIFY(dialog.isVisible());
        // Only the user from the test database remains, so no row was written.
        QCOMPARE(countRows("select count(*) from userlist"), 1);
    }

    void editWithAndWithoutPasswordChange()
    {
        TestEnv env;
        Session::current().config.passCheck = "YES";
        addUser(2, "CLERK", "OLD12");
        const QString before = storedPassword(2);

        UserSetup keep(SaveMode::Edit);
        keep.loadUser(2);
        keep.show();
        // In edit mode the login id is read-only, and so are both passwords until the password
        // change box is checked.
        QVERIFY(keep.txtLoginId->isReadOnly());
        QVERIFY(keep.txtPassword->isReadOnly() && keep.txtVerify->isReadOnly());
        keep.chkDiscount->setChecked(true);
        env.prompts().answers.push_back(Prompts::Yes);
        keep.btnSave->click();
        QCOMPARE(env.prompts().texts(), QStringList{"All Information Correct"});
        // Without a password change the stored scrambled text stays exactly as before.
        QCOMPARE(storedPassword(2), before);
        // The query returns the discount value itself, and countRows reads it as 1.
        QCOMPARE(countRows("select discount from userlist where userid=2"), 1);

        env.prompts().reset();
        UserSetup change(SaveMode::Edit);
        change.loadUser(2);
        change.show();
        QVERIFY(change.chkDiscount->isChecked());
        change.chkPasswordChange->setChecked(true);
        QVERIFY(!change.txtPassword->isReadOnly() && !change.txtVerify->isReadOnly());
        typePasswords(change, "fresh", "fresh");
        // "fresh" has five letters and no digit, so the mix rule refuses it before the question.
        // No answer is needed.
        change.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Compulsory Numeric / Alpha Value (More Than One)"));
        change.txtPassword->setText("new12x");
        change.txtVerify->setText("new12x");
        env.prompts().answers.push_back(Prompts::Yes);
        change.btnSave->click();
        QVERIFY(!change.isVisible());
        // The new password is stored upper-cased: "new12x" unscrambles to "NEW12X".
        QCOMPARE(UnscramblePassword(storedPassword(2)), QString("NEW12X"));
        QCOMPARE(sqlValue("select username from userlist where userid=2").toString(), QString("CLERK"));
    }

    // Another workstation deactivates the user while the dialog is open: the save is refused
    // with nothing written and the dialog shows the user as stored. A column the dialog does
    // not write (logged in) refuses nothing.
    void userChangedElsewhereIsRefused()
    {
        TestEnv env;
        addUser(2, "CLERK", "CLERK");
        OtherWorkstation other(env.databaseFile());
        UserSetup dialog(SaveMode::Edit);
        dialog.loadUser(2);
        dialog.show();
        QCOMPARE(dialog.cboStatus->currentText(), QString("Active"));
        // The status changes elsewhere after the form read the row. The save compares the stored
        // row with what the form read, refuses, and reloads.
        other.at([] { execSql("update userlist set status='Deactive' where userid=2"); });
        dialog.chkDiscount->setChecked(true);
        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSave->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(env.prompts().last(), QString("User 2 was changed at another workstation after this form read it. "
                                               "Nothing was saved: the form now shows it as stored."));
        QCOMPARE(sqlValue("select status||' '||discount from userlist where userid=2").toString(),
                 QString("Deactive 0"));
        QCOMPARE(dialog.cboStatus->currentText(), QString("Deactive"));
        // The reload also dropped the discount tick made in the form.
        QVERIFY(!dialog.chkDiscount->isChecked());

        // Logged-in is a column the form does not write, so changing it elsewhere does not block
        // the save. The discount is then written and the reloaded status Deactive is kept.
        other.at([] { execSql("update userlist set logedin=1 where userid=2"); });
        dialog.chkDiscount->setChecked(true);
        env.prompts().answers.push_back(Prompts::Yes);
        dialog.btnSave->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(sqlValue("select status||' '||discount from userlist where userid=2").toString(),
                 QString("Deactive 1"));
    }

    // The login id and the user name are unique (ignoring case): one taken before the save,
    // also by another workstation while the question was open, is refused in words with
    // nothing written.
    void takenLoginIdOrNameIsRefused_data()
    {
        QTest::addColumn<bool>("edit"); // user 2, WAITER, renamed
        QTest::addColumn<QString>("loginId");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("elsewhere"); // run at another workstation during the question
        QTest::addColumn<QString>("message");
        // The other user has id 5, and the %1 and %2 values are given in lower case to show the
        // uniqueness test ignores case.
        const QString otherUser =
            "insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (5, '%1', '%2', '')";
        // ADMIN exists from the start, so this row needs nothing run elsewhere.
        QTest::newRow("login id of the super user") << false << "ADMIN"
                                                    << "SOMEONE"
                                                    << ""
                                                    << "Login Id ADMIN already exists. Nothing was saved.";
        QTest::newRow("login id added elsewhere")
            << false << "CLERK"
            << "CLERK" << otherUser.arg("clerk", "OTHER DESK") << "Login Id CLERK already exists. Nothing was saved.";
        QTest::newRow("user name added elsewhere")
            << false << "CLERK"
            << "CLERK" << otherUser.arg("DESK", "clerk") << "User Name CLERK already exists. Nothing was saved.";
        // User 2 is renamed to CASHIER while another workstation adds a user of that name.
        QTest::newRow("renamed to a name added elsewhere")
            << true << "WAITER"
            << "CASHIER" << otherUser.arg("CSH", "CASHIER") << "User Name CASHIER already exists. Nothing was saved.";
    }
    void takenLoginIdOrNameIsRefused()
    {
        QFETCH(bool, edit);
        QFETCH(QString, loginId);
        QFETCH(QString, userName);
        QFETCH(QString, elsewhere);
        QFETCH(QString, message);
        TestEnv env;
        addUser(2, "WAITER", "WAITER");
        OtherWorkstation other(env.databaseFile());
        // RacingPrompts takes the place of the default prompts, with ownership moved into
        // Prompts::install. The reference kept here stays valid while it is installed.
        auto prompts = std::make_unique<RacingPrompts>();
        RacingPrompts &racing = *prompts;
        Prompts::install(std::move(prompts));
        // duringQuestion runs while the confirmation is open, that is after the form's own checks
        // and before anything is written.
        racing.duringQuestion = [&] {
            if (!elsewhere.isEmpty())
                other.at([&] { execSql(elsewhere); });
        };
        racing.answers.push_back(Prompts::Yes);

        UserSetup dialog(edit ? SaveMode::Edit : SaveMode::Insert);
        if (edit)
            dialog.loadUser(2);
        dialog.show();
        dialog.txtLoginId->setText(loginId);
        dialog.txtUserName->setText(userName);
        if (!edit)
            typePasswords(dialog, "abcde", "abcde");
        dialog.btnSave->click();
        // The confirmation is followed by one error naming the taken value.
        QCOMPARE(racing.texts(), QStringList({"All Information Correct", message}));
        QCOMPARE(racing.shown.back().kind, QString("error"));
        QVERIFY(dialog.isVisible());
        // There are 2 rows without the other workstation (users 1 and 2) and 3 with its user 5, so
        // the dialog added none.
        QCOMPARE(countRows("select count(*) from userlist"), elsewhere.isEmpty() ? 2 : 3);
        // In the edit case user 2 keeps the name WAITER: the rename was not written.
        QCOMPARE(sqlValue("select username from userlist where userid=2").toString(), QString("WAITER"));
    }

    // Login ids name server logins; the login finds users by name.
    void entriesRefused_data()
    {
        QTest::addColumn<QString>("loginId");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty login id") << ""
                                        << "SOMEONE"
                                        << "Please enter the Login Id.";
        // A login id may hold only A to Z, digits and "_". Brackets, quotes and blanks are refused
        // with the same text.
        QTest::newRow("bracket") << "AB]C"
                                 << "ABC"
                                 << "The Login Id may hold only the letters A to Z, digits and \"_\".";
        QTest::newRow("quote") << "O'NEIL"
                               << "ONEIL"
                               << "The Login Id may hold only the letters A to Z, digits and \"_\".";
        QTest::newRow("blank") << "A B"
                               << "AB"
                               << "The Login Id may hold only the letters A to Z, digits and \"_\".";
        QTest::newRow("no name") << "CLERK"
                                 << ""
                                 << "Please enter the User Name.";
        // "admin" matches the existing ADMIN name despite case and is refused before any question.
        QTest::newRow("another user's name") << "CLERK"
                                             << "admin"
                                             << "The User Name admin is already another user's.";
    }
    void entriesRefused()
    {
        QFETCH(QString, loginId);
        QFETCH(QString, userName);
        QFETCH(QString, message);
        TestEnv env;
        UserSetup dialog(SaveMode::Insert);
        dialog.show();
        dialog.txtLoginId->setText(loginId);
        dialog.txtUserName->setText(userName);
        typePasswords(dialog, "abcde", "abcde");
        dialog.btnSave->click();
        // Each refusal is the only prompt, of kind inform, and no question follows.
        QCOMPARE(env.prompts().texts(), QStringList{message});
        QCOMPARE(env.prompts().shown.back().kind, QString("inform"));
        QCOMPARE(countRows("select count(*) from userlist"), 1);
    }

    void superUserIsChangedOnlyByHimself()
    {
        TestEnv env;
        addUser(2, "CLERK", "CLERK");
        UserList list;
        list.show();
        // User 1, the super user, is made current in the list.
        QVERIFY(list.grid->locate("userid", 1));
        // Logged in as user 2, Edit on user 1 opens nothing and the list stays shown.
        Session::current().userId = 2;
        list.btnEdit->click(); // nothing opens
        QVERIFY(list.isVisible());

        Session::current().userId = 1;
        bool nameLocked = false;
        whenModal([&](QWidget *dialog) {
            QVERIFY(!list.isVisible()); // hidden while the dialog is open
            auto *setup = static_cast<UserSetup *>(dialog);
            // nor deactivated: a deactivated user cannot log in
            nameLocked =
                setup->txtUserName->isReadOnly() && setup->txtLoginId->isReadOnly() && !setup->cboStatus->isEnabled();
            setup->reject();
        });
        list.btnEdit->click();
        QVERIFY(nameLocked);
        // The list is shown again once the dialog closes.
        QVERIFY(list.isVisible());
    }

    // Run from the menu, the list stays open (hidden only meanwhile) while a user is added.
    void listStaysOpenAroundTheDialog()
    {
        TestEnv env;
        RegisterAdminCommands();
        bool listShownAgain = false;
        // The first modal is the user list opened from the menu. The nested handler is queued for
        // the setup dialog that Add opens.
        whenModal([&](QWidget *form) {
            auto *list = qobject_cast<UserList *>(form);
            QVERIFY(list);
            whenModal([&, list](QWidget *dialog) {
                QVERIFY(!list->isVisible());
                auto *setup = qobject_cast<UserSetup *>(dialog);
                QVERIFY(setup);
                QTest::keyClicks(setup->txtLoginId, "night");
                setup->txtPassword->setText("night");
                setup->txtVerify->setText("night");
                env.prompts().answers.push_back(Prompts::Yes);
                setup->btnSave->click();
            });
            list->btnAdd->click();
            // After Add returns, the timer runs from inside the list's own loop. It checks that
            // the list is shown and modal again with the new user current, then closes it, which
            // ends MenuCommands::run.
            QTimer::singleShot(50, [&, list] {
                listShownAgain = list->isVisible() && QApplication::activeModalWidget() == list;
                QCOMPARE(list->grid->current("username").toString(), QString("NIGHT"));
                list->close();
            });
        });
        MenuCommands::run(MenuItem::Users);
        QVERIFY(listShownAgain);
        QCOMPARE(countRows("select count(*) from userlist where username='NIGHT'"), 1);
    }

    void listSearchAndSavedRow()
    {
        TestEnv env;
        addUser(2, "O'BRIEN", "OBRIEN");
        addUser(3, "RAM", "RAMRAM");
        UserList list;
        list.show();
        // Three rows: the test database's user 1 and the two added here.
        QCOMPARE(list.grid->rows()->rowCount(), 3);
        // Delete and List are disabled in the list.
        QVERIFY(!list.btnDelete->isEnabled() && !list.btnList->isEnabled());
        // A search holding a quote works and finds only O'BRIEN.
        QTest::keyClicks(list.txtSearch, "o'b");
        QCOMPARE(list.grid->rows()->rowCount(), 1);
        QCOMPARE(list.grid->current("userid").toInt(), 2);

        list.txtSearch->clear();
        list.reload("");
        QVERIFY(list.grid->locate("userid", 3));
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<UserSetup *>(dialog);
            setup->txtUserName->setText("RAMESH");
            env.prompts().answers.push_back(Prompts::Yes);
            setup->btnSave->click();
        });
        // After the save the list keeps the edited row current and shows its new name.
        list.btnEdit->click();
        QCOMPARE(list.grid->current("username").toString(), QString("RAMESH"));
    }

    // However the picker closes, the current row is the answer; an empty list gives 0.
    void pickerTakesTheCurrentRow()
    {
        TestEnv env;
        addUser(2, "CLERK", "CLERK");
        MasterSeek seek(userSeek());
        // Escape still takes the current row, so the one filtered row gives 2.
        whenModal([&](QWidget *) {
            QTest::keyClicks(seek.txtSearch, "cle");
            QTest::keyClick(seek.txtSearch, Qt::Key_Escape);
        });
        seek.exec();
        QCOMPARE(seek.taken("userid").toInt(), 2);

        MasterSeek nobody(userSeek());
        // "zz" matches no one, so the picker has no current row and taken gives 0.
        whenModal([&](QWidget *) {
            QTest::keyClicks(nobody.txtSearch, "zz");
            QTest::keyClick(nobody.txtSearch, Qt::Key_Return);
        });
        nobody.exec();
        QCOMPARE(nobody.taken("userid").toInt(), 0);
    }

    void sqlServerLoginTexts()
    {
        using namespace SqlServerLoginText;
        const QString later = "Microsoft SQL Server 2019 ";
        // Single quotes are doubled inside literals, so "Pa'ss" becomes 'Pa''ss'. The older form
        // does not use the database name.
        QCOMPARE(createLogin(Version2000, "HOTEL", "CLERK", "Pa'ss"),
                 QString(" exec sp_addlogin [CLERK] , 'Pa''ss', [master] "));
        // A version text other than Version2000 selects the CREATE LOGIN form. Inside [ ]
        // identifiers a "]" is doubled, as in [CL]]ERK] and [HOTEL]]DB], while the N'' literal
        // keeps CL]ERK as it is.
        QCOMPARE(createLogin(later, "HOTEL]DB", "CL]ERK", "pw"),
                 QString(" CREATE LOGIN [CL]]ERK] WITH PASSWORD=N'pw', DEFAULT_DATABASE=[master], \n\n"
                         " CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF \n\n"
                         " USE [HOTEL]]DB] \n\n"
                         " CREATE USER [CL]]ERK] FOR LOGIN [CL]]ERK] \n\n"
                         " USE [HOTEL]]DB] \n\n"
                         " EXEC sp_addrolemember N'vozeruraziv', N'CL]ERK'"));
        // Both password forms double the quote in "It's".
        QCOMPARE(changePassword(Version2000, "CLERK", "It's"), QString(" exec sp_password null, 'It''s', [CLERK]"));
        QCOMPARE(changePassword(later, "CLERK", "It's"), QString(" alter LOGIN [CLERK] WITH PASSWORD=N'It''s'"));
        // The login goes in as an N'' literal, so its quote is doubled.
        QCOMPARE(grantSysadmin("O'K"),
                 QString(" EXEC master..sp_addsrvrolemember @loginame = N'O''K', @rolename = N'sysadmin' "));
    }
};

QTEST_MAIN(TestUsers)
#include "tst_users.moc"
