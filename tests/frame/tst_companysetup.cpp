// The company profile (firms, address block, master-password unlock, save) and the
// configuration item editor.

#include "OtherWorkstation.h"
#include "TestEnv.h"

#include "core/ConfigItems.h"
#include "core/Session.h"
#include "frame/CompanySetupDialog.h"
#include "frame/ConfigItemEditor.h"
#include "frame/MainWindow.h"
#include "platform/Database.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString configValue(const QString &item)
{
    // Reads the stored value of one config item as text, so a test can check what a save or an
    // update wrote, independently of the dialog.
    return sqlValue(QStringLiteral("select value from config where item='") + item + QLatin1Char('\'')).toString();
}

// firmname|active|regno|shortfirm|store|ac_code of one firm row.
QString firmRow(int firm)
{
    // The firm number is bound as a parameter, and open() positions on the single matching row.
    // Joining the six columns lets one QCOMPARE check a whole row: firm 1 as the fixture has it
    // reads "HOTEL|1||HOTE|0|0", where the empty regno leaves two bars side by side.
    Query q;
    q.add(QStringLiteral("select * from firms where firm=:f")).bind(QStringLiteral("f"), firm);
    q.open();
    return QStringList{q.str("firmname"),  QString::number(q.integer("active")), q.str("regno"),
                       q.str("shortfirm"), QString::number(q.integer("store")),  QString::number(q.integer("ac_code"))}
        .join(QLatin1Char('|'));
}

// Firm 2 active with its details, firm 3 active with a registration and a store account.
void seedFirms()
{
    // Firm 2 keeps the fixture's store and account code, which later comparisons read as 0|0.
    execSql("update firms set firmname='SECOND', active=1, shortfirm='SECO', regno='R2' where firm=2");
    execSql("update firms set firmname='THIRD', active=1, shortfirm='THIR', regno='R3', store=1, ac_code=77 "
            "where firm=3");
}

// Wraps the dialog together with the master-password callback it is given. The callback counts
// each request and answers with masterPasswordGiven. Both fields are declared before form, so they
// are initialised before the dialog's constructor receives the lambda that reads them through
// this.
struct Profile {
    // Defaults to true, so a test that only triggers actChangeFirmName gets the names unlocked.
    bool masterPasswordGiven = true;
    int masterPasswordAsked = 0;
    CompanySetupDialog form;
    explicit Profile(QWidget *parent = nullptr)
        : form(parent, [this](QWidget *) {
              ++masterPasswordAsked;
              return masterPasswordGiven;
          })
    {
        // Shown so that focus, Enter handling and the isVisible checks after a save behave as in
        // real use.
        form.show();
    }
    QLineEdit *name(int n) { return form.firm(n).txtName; }
    // Clears and retypes through key events, so the dialog reacts as it would to the user. A
    // read-only box takes none of the keys, and an empty text leaves the box cleared.
    void retype(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
};

} // namespace

// Each slot builds its own TestEnv, so every test starts from the fixture database and a fresh
// session. A slot with a _data companion runs once per row.
class TestCompanySetup : public QObject {
    Q_OBJECT

private slots:
    void showsTheStoredProfileLocked()
    {
        TestEnv env;
        seedFirms();
        // The trailing blank is kept, to show that the telephone is displayed exactly as stored.
        execSql("update config set value='977-1-5550000 ' where item='TELEPHONE1'");
        execSql("update config set value='KATHMANDU' where item='ADDRESS'");
        // The session's address deliberately differs from the stored one: the box below must show
        // the config value, not the copy read at login.
        Session::current().companyAddress = QStringLiteral("AS READ AT LOGIN");
        Profile p;
        QCOMPARE(p.form.windowTitle(), QStringLiteral("Company Profile"));
        QCOMPARE(p.name(1)->text(), QStringLiteral("HOTEL"));
        QCOMPARE(p.form.firm(1).txtShortName->text(), QStringLiteral("HOTE"));
        QCOMPARE(p.form.firm(3).txtRegNo->text(), QStringLiteral("R3"));
        QCOMPARE(p.form.firm(3).txtAccountCode->text(), QStringLiteral("77"));
        QVERIFY(p.form.firm(3).chkStore->isChecked());
        QVERIFY(p.form.firm(2).chkActive->isChecked());
        QVERIFY(!p.form.firm(4).chkActive->isChecked());
        QCOMPARE(p.form.txtAddress->text(), QStringLiteral("KATHMANDU"));
        QCOMPARE(p.form.txtTelephone->text(), QStringLiteral("977-1-5550000 "));
        // Derived from firm 1's name "HOTEL" and not read from its own box.
        QCOMPARE(p.form.txtBackupName->text(), QStringLiteral("BK-HOTEL-"));
        // Until the master password is given, every name is read-only and no active tick can be
        // changed.
        for (int n = 1; n <= CompanySetupDialog::FirmCount; ++n) {
            QVERIFY(p.name(n)->isReadOnly());
            QVERIFY(!p.form.firm(n).chkActive->isEnabled());
        }
        QVERIFY(p.form.txtAddress->isReadOnly());
        // The default session user of TestEnv gets the bulk group; compare the next test.
        QVERIFY(p.form.grpBulk->isEnabled());
        // The item editor offers the editable items in their order, none picked yet.
        QCOMPARE(p.form.itemEditor->cboItem->count(), countRows("select count(*) from config where edited=1"));
        QCOMPARE(p.form.itemEditor->cboItem->itemText(0), QStringLiteral("ADDRESS"));
        QCOMPARE(p.form.itemEditor->cboItem->currentIndex(), -1);
        QVERIFY(p.form.itemEditor->txtValue->text().isEmpty());
    }

    void bulkSystemOnlyForTheSuperUser()
    {
        TestEnv env;
        // Any user other than TestEnv's default is expected to see both bulk groups disabled.
        Session::current().userId = 2;
        Profile p;
        QVERIFY(!p.form.grpBulk->isEnabled());
        QVERIFY(!p.form.grpBulkMore->isEnabled());
    }

    void masterPasswordUnlocksTheNames()
    {
        TestEnv env;
        execSql("update firms set firmname='SECOND', active=1 where firm=2");
        Profile p;
        // A refused password is asked exactly once and unlocks nothing.
        p.masterPasswordGiven = false;
        p.form.actChangeFirmName->trigger();
        QCOMPARE(p.masterPasswordAsked, 1);
        QVERIFY(p.name(1)->isReadOnly());
        QVERIFY(!p.form.firm(2).chkActive->isEnabled());

        p.masterPasswordGiven = true;
        p.form.actChangeFirmName->trigger();
        // Unlocking opens firm 1 and every firm ticked at that moment; firm 2 is ticked by the
        // update above.
        QVERIFY(!p.name(1)->isReadOnly());
        QVERIFY(!p.name(2)->isReadOnly()); // ticked when unlocked
        QVERIFY(p.name(3)->isReadOnly());  // unticked then, and ticking it later opens nothing
        // Firm 3's tick becomes changeable while firm 4's stays disabled, and firm 1's can never
        // be cleared.
        QVERIFY(p.form.firm(3).chkActive->isEnabled());
        QVERIFY(!p.form.firm(1).chkActive->isEnabled());
        QVERIFY(!p.form.firm(4).chkActive->isEnabled());
        QVERIFY(p.name(4)->isReadOnly());
        // The address stays read-only even when unlocked; it is set only through the item editor.
        QVERIFY(p.form.txtAddress->isReadOnly());
    }

    // Enter walks names, registrations and the address block, and rests on "&Save" unpressed;
    // a box that cannot be typed in (a locked name, the address) is passed over.
    void enterOrder_data()
    {
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QStringList>("order");
        // With the names locked they have no focus, so the walk starts at the registrations.
        QTest::newRow("locked") << false << QStringList{"txtRegNo1",    "txtRegNo2", "txtRegNo3",  "txtSupervisor",
                                                        "txtTelephone", "txtEmail",  "txtWebSite", "btnSave"};
        QTest::newRow("names unlocked") << true
                                        << QStringList{"txtName1",  "txtName2",   "txtName3",      "txtRegNo1",
                                                       "txtRegNo2", "txtRegNo3",  "txtSupervisor", "txtTelephone",
                                                       "txtEmail",  "txtWebSite", "btnSave"};
    }
    void enterOrder()
    {
        QFETCH(bool, unlocked);
        QFETCH(QStringList, order);
        TestEnv env;
        seedFirms();
        Profile p;
        if (unlocked)
            p.form.actChangeFirmName->trigger();
        // Without an active window, QApplication::focusWidget() would not report the form's focus,
        // and the key events would have no target.
        QApplication::setActiveWindow(&p.form);
        // NoFocus is what makes Enter skip a locked name; StrongFocus after unlocking puts the
        // names back into the walk.
        QVERIFY(p.name(1)->focusPolicy() == (unlocked ? Qt::StrongFocus : Qt::NoFocus));
        p.form.findChild<QWidget *>(order.first())->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Each Return goes to whichever box has focus now and must move focus exactly one step
            // along the expected order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // Reaching btnSave by Enter does not press it: the form stays open and no confirmation was
        // asked.
        QVERIFY(p.form.isVisible());
        QVERIFY(env.prompts().shown.empty());
    }

    void typingFirmOneDerivesShortAndBackupNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("backupName");
        // Short name is the first four characters, "GRAN". The backup name is "BK-" plus the first
        // six characters, "GRAND " with its blank, plus "-".
        QTest::newRow("long name") << "GRAND PALACE"
                                   << "GRAN"
                                   << "BK-GRAND -";
        // A name shorter than four or six characters is used whole on both sides.
        QTest::newRow("short name") << "INN"
                                    << "INN"
                                    << "BK-INN-";
    }

    void typingFirmOneDerivesShortAndBackupNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shortName);
        QFETCH(QString, backupName);
        TestEnv env;
        Profile p;
        p.form.actChangeFirmName->trigger();
        p.retype(p.name(1), typed);
        QCOMPARE(p.form.firm(1).txtShortName->text(), shortName);
        QCOMPARE(p.form.txtBackupName->text(), backupName);
    }

    void tickedFirmWithoutNameIsRefused_data()
    {
        QTest::addColumn<int>("firm");
        QTest::newRow("firm 2") << 2;
        QTest::newRow("firm 3") << 3;
    }

    void tickedFirmWithoutNameIsRefused()
    {
        QFETCH(int, firm);
        TestEnv env;
        seedFirms();
        Profile p;
        p.form.actChangeFirmName->trigger();
        // The name of a ticked firm is emptied: for firm 2 it was ticked by seedFirms, for firm 3
        // likewise.
        p.retype(p.name(firm), QString());
        // The Yes is queued but never used, because the empty-name refusal comes before any
        // confirmation.
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        // The refusal is the only prompt; the row keeps its stored values and the form stays open.
        QCOMPARE(env.prompts().texts(), QStringList{QStringLiteral("Firm%1 Empty").arg(firm)});
        QCOMPARE(firmRow(firm),
                 firm == 2 ? QStringLiteral("SECOND|1|R2|SECO|0|0") : QStringLiteral("THIRD|1|R3|THIR|1|77"));
        QVERIFY(p.form.isVisible());
    }

    // A save from the second page: firms and config items stored, the session and the
    // firm menu following.
    void saveStoresFirmsAndTheMenuFollows()
    {
        TestEnv env;
        seedFirms();
        MainWindow window;
        window.show();
        window.activate();
        // Drops any prompts raised while the main window was opened, so only the save's prompts
        // are counted.
        env.prompts().reset();
        // The main window is the parent, so the save's effect on the firm menu can be observed.
        Profile p(&window);
        p.form.actChangeFirmName->trigger();
        p.retype(p.name(1), QStringLiteral("GRAND & CO"));
        p.retype(p.name(2), QStringLiteral("SECOND WING"));
        // Unticking firm 3 makes the save reset its row to the placeholder form seen below,
        // "PROVISION 3|0|||0|0".
        p.form.firm(3).chkActive->setChecked(false);
        p.retype(p.form.firm(1).txtAccountCode, QStringLiteral("0"));
        p.retype(p.form.firm(2).txtAccountCode, QStringLiteral("42"));
        p.form.firm(2).chkStore->setChecked(true);
        // Leading and trailing blanks in the telephone survive the save, whereas the supervisor
        // below is stored in upper case, "RAM".
        p.retype(p.form.txtTelephone, QStringLiteral(" 01-4444 "));
        p.retype(p.form.txtSupervisor, QStringLiteral("ram"));
        env.prompts().answers.push_back(Prompts::Yes);
        // The second page has its own save button, and it must save the same way as the first.
        p.form.tabPages->setCurrentIndex(1);
        QTest::mouseClick(p.form.btnSaveMore, Qt::LeftButton);

        // Exactly one confirmation is asked, under the caption "Change Company Setup".
        QCOMPARE(env.prompts().texts(), QStringList{"Are You Sure"});
        QCOMPARE(env.prompts().shown.front().caption, QStringLiteral("Change Company Setup"));
        QVERIFY(!p.form.isVisible());
        // Firm 1's short name is re-derived as "GRAN", and its emptied regno stays empty.
        QCOMPARE(firmRow(1), QStringLiteral("GRAND & CO|1||GRAN|0|0"));
        QCOMPARE(firmRow(2), QStringLiteral("SECOND WING|1|R2|SECO|1|42"));
        QCOMPARE(firmRow(3), QStringLiteral("PROVISION 3|0|||0|0"));
        QCOMPARE(firmRow(4), QStringLiteral("PROVISION 4|0|||0|0"));
        QCOMPARE(configValue("COMPANY1"), QStringLiteral("GRAND & CO"));
        // The backup item follows firm 1's new name by the same six-character rule.
        QCOMPARE(configValue("BACKUP"), QStringLiteral("BK-GRAND -"));
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral(" 01-4444 "));
        QCOMPARE(configValue("SUPERVISOR"), QStringLiteral("RAM"));
        QCOMPARE(Session::current().firmName, QStringLiteral("GRAND & CO"));
        // Firms 1 and 2 remain active once firm 3 is unticked, which gives 2.
        QCOMPARE(Session::current().activeFirmCount, 2);
        QVERIFY(window.item("firm2")->isVisible());
        QCOMPARE(window.item("firm2")->text(), QStringLiteral("SECOND WING"));
        // The menu entry of an unticked firm is hidden, not merely renamed.
        QVERIFY(!window.item("firm3")->isVisible());
    }

    // Another workstation sets items while the profile is open here: the profile's save
    // writes only what was changed in it, and the session holds the address as stored.
    void saveKeepsItemsSetElsewhereMeanwhile()
    {
        TestEnv env;
        // A second connection to the same database file; other.at runs its lambda as that
        // workstation.
        OtherWorkstation other(env.databaseFile());
        Profile p;
        // Items the profile also shows or derives, including BACKUP and COMPANY1 from firm 1's
        // name, which is untouched here.
        const QStringList elsewhere{"ADDRESS", "EMAIL", "WEBSITE", "VENUE", "SUPERVISOR", "BACKUP", "COMPANY1"};
        other.at([&] {
            Transaction tx;
            for (const QString &item : elsewhere)
                SetConfigValue(item, "SET " + item);
            tx.commit();
        });
        // Only the telephone is changed in this profile, so it is the only item the save may
        // write.
        p.retype(p.form.txtTelephone, QStringLiteral("01-4411223"));
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QVERIFY(!p.form.isVisible());
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-4411223"));
        for (const QString &item : elsewhere)
            QCOMPARE(configValue(item), "SET " + item);
        // After the save the session takes the address as stored, not the one this profile loaded.
        QCOMPARE(Session::current().companyAddress, QStringLiteral("SET ADDRESS"));
    }

    // An item changed here and at another workstation: the save writes nothing and says so;
    // the box keeps what was typed, and a second save stores it.
    void itemChangedOnBothSidesIsRefusedOnce()
    {
        TestEnv env;
        OtherWorkstation other(env.databaseFile());
        Profile p;
        p.form.actChangeFirmName->trigger();
        p.retype(p.name(1), QStringLiteral("NEW NAME"));
        p.retype(p.form.txtTelephone, QStringLiteral("01-5555555"));
        // The other workstation stores a different telephone than the one typed here, so the two
        // sides conflict.
        other.at([&] {
            Transaction tx;
            SetConfigValue("TELEPHONE1", "01-4444444");
            tx.commit();
        });
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        // The refusal names the item and its stored value, and the name change typed alongside is
        // not written either.
        QCOMPARE(env.prompts().last(),
                 QStringLiteral("The item TELEPHONE1 was changed at another workstation since the "
                                "profile was opened: it is \"01-4444444\" now. Nothing was "
                                "saved. Save again to store what you typed."));
        QVERIFY(p.form.isVisible());
        QCOMPARE(p.form.txtTelephone->text(), QStringLiteral("01-5555555"));
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-4444444"));
        QCOMPARE(configValue("COMPANY1"), QStringLiteral("HOTEL"));
        QCOMPARE(configValue("BACKUP"), QStringLiteral("BK-HOTEL-"));
        QCOMPARE(firmRow(1), QStringLiteral("HOTEL|1||HOTE|0|0"));

        // The refused save now takes the other workstation's value as the stored one, so this
        // second save stores what was typed.
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QVERIFY(!p.form.isVisible());
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-5555555"));
        QCOMPARE(configValue("COMPANY1"), QStringLiteral("NEW NAME"));
        // The short name is re-derived as "NEW ", four characters including the blank.
        QCOMPARE(firmRow(1), QStringLiteral("NEW NAME|1||NEW |0|0"));
    }

    // Another workstation sets firms' fields while the profile is open here: a save that
    // changed other fields writes only those, over the rows as stored, and leaves a firm it
    // did not change (firm 4, unticked here) as the other workstation left it. A field set
    // alike on both sides is no conflict.
    void saveKeepsFirmFieldsSetElsewhereMeanwhile()
    {
        TestEnv env;
        seedFirms();
        OtherWorkstation other(env.databaseFile());
        Profile p;
        other.at([&] {
            // Fields this profile leaves alone; its save must not write back the values it loaded
            // for them.
            execSql("update firms set regno='PAN-601', shortfirm='HTL', store=1, ac_code=55 where firm=1");
            // Set to the same value typed here below, so the two sides agree and there is no
            // conflict.
            execSql("update firms set regno='R3-NEW' where firm=3");
            // Firm 4 is unticked in this profile and unchanged by it, so it stays as the other
            // workstation activated it.
            execSql("update firms set firmname='FOURTH', active=1, regno='R4', shortfirm='FOUR' where firm=4");
            // The telephone is also set alike on both sides.
            execSql("update config set value='01-4411223' where item='TELEPHONE1'");
        });
        p.retype(p.form.txtTelephone, QStringLiteral("01-4411223"));
        p.retype(p.form.firm(2).txtRegNo, QStringLiteral("R2-NEW"));
        p.retype(p.form.firm(3).txtRegNo, QStringLiteral("R3-NEW"));
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        // No conflict message appears, only the confirmation.
        QCOMPARE(env.prompts().texts(), QStringList{"Are You Sure"});
        QVERIFY(!p.form.isVisible());
        QCOMPARE(firmRow(1), QStringLiteral("HOTEL|1|PAN-601|HTL|1|55"));
        QCOMPARE(firmRow(2), QStringLiteral("SECOND|1|R2-NEW|SECO|0|0"));
        QCOMPARE(firmRow(3), QStringLiteral("THIRD|1|R3-NEW|THIR|1|77"));
        QCOMPARE(firmRow(4), QStringLiteral("FOURTH|1|R4|FOUR|0|0"));
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-4411223"));
    }

    // A firm's field changed here and at another workstation: the save writes nothing at all
    // (the telephone typed here neither), names the field with its stored value, keeps what
    // was typed, and a second save stores it.
    void firmFieldChangedOnBothSidesIsRefusedOnce_data()
    {
        QTest::addColumn<int>("firm");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field"); // as the message names it
        // The "field" column holds each field's label exactly as the refusal message names it.
        QTest::newRow("registration") << 1 << "regno"
                                      << "txtRegNo1"
                                      << "Register 1 of Company 1";
        QTest::newRow("short name") << 2 << "shortfirm"
                                    << "txtShortName2"
                                    << "The Short Name of Company 2";
        QTest::newRow("account code") << 3 << "ac_code"
                                      << "txtAccountCode3"
                                      << "The account code of Company 3";
        QTest::newRow("name") << 1 << "firmname"
                              << "txtName1"
                              << "The name of Company 1";
    }
    void firmFieldChangedOnBothSidesIsRefusedOnce()
    {
        QFETCH(int, firm);
        QFETCH(QString, column);
        QFETCH(QString, box);
        QFETCH(QString, field);
        TestEnv env;
        seedFirms();
        OtherWorkstation other(env.databaseFile());
        Profile p;
        p.form.actChangeFirmName->trigger();
        // The box is found by its object name from the data row.
        auto *typedBox = p.form.findChild<QLineEdit *>(box);
        // "31" is typed here and the other workstation stores "42", so every row is a real
        // conflict.
        p.retype(typedBox, QStringLiteral("31"));
        p.retype(p.form.txtTelephone, QStringLiteral("01-5555555"));
        other.at([&] { execSql(QString("update firms set %1='42' where firm=%2").arg(column).arg(firm)); });
        // Taken after the other workstation's update, so the comparison below proves that the
        // refused save wrote nothing to the row.
        const QString before = firmRow(firm);
        const QString telephone = configValue("TELEPHONE1");
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QCOMPARE(env.prompts().last(), field + QStringLiteral(" was changed at another workstation since the profile "
                                                              "was opened: it is \"42\" now. Nothing was saved. Save "
                                                              "again to store what you typed."));
        QVERIFY(p.form.isVisible());
        QCOMPARE(typedBox->text(), QStringLiteral("31"));
        // After a refusal, focus goes to the box whose field conflicted.
        QCOMPARE(p.form.focusWidget(), typedBox);
        QCOMPARE(firmRow(firm), before);
        QCOMPARE(configValue("TELEPHONE1"), telephone);
        // Even in the "name" row, where firm 1's name was typed over, the derived company item is
        // not written.
        QCOMPARE(configValue("COMPANY1"), QStringLiteral("HOTEL"));

        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QVERIFY(!p.form.isVisible());
        // The second save stores "31" over the "42" it found at the first attempt.
        QCOMPARE(sqlValue(QString("select %1 from firms where firm=%2").arg(column).arg(firm)).toString(),
                 QStringLiteral("31"));
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-5555555"));
    }

    // Every field changed on both sides is named in one message, the items first; a second
    // save stores them all.
    void everyFieldChangedOnBothSidesIsNamedAtOnce()
    {
        TestEnv env;
        seedFirms();
        OtherWorkstation other(env.databaseFile());
        Profile p;
        p.form.actChangeFirmName->trigger();
        p.retype(p.form.txtTelephone, QStringLiteral("01-5555555"));
        p.retype(p.form.firm(1).txtRegNo, QStringLiteral("PAN-HERE"));
        p.retype(p.name(2), QStringLiteral("SECOND WING"));
        p.retype(p.form.firm(3).txtAccountCode, QStringLiteral("10"));
        other.at([&] {
            execSql("update config set value='01-4444444' where item='TELEPHONE1'");
            execSql("update firms set regno='PAN-THERE' where firm=1");
            execSql("update firms set firmname='SECOND HALL' where firm=2");
            execSql("update firms set ac_code=20 where firm=3");
        });
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        // Conflicts are listed items first, then firm fields in firm order, all in one message.
        QCOMPARE(env.prompts().last(),
                 QStringLiteral("The item TELEPHONE1 was changed at another workstation since the profile was opened: "
                                "it is \"01-4444444\" now. Register 1 of Company 1 was changed at another workstation "
                                "since the profile was opened: it is \"PAN-THERE\" now. The name of Company 2 was "
                                "changed at another workstation since the profile was opened: it is \"SECOND HALL\" "
                                "now. The account code of Company 3 was changed at another workstation since the "
                                "profile was opened: it is \"20\" now. Nothing was saved. Save again to store what "
                                "you typed."));
        // Focus goes to the first field named, which is the telephone.
        QCOMPARE(p.form.focusWidget(), p.form.txtTelephone);
        // After the refusal each row is exactly as the other workstation left it.
        QCOMPARE(firmRow(1), QStringLiteral("HOTEL|1|PAN-THERE|HOTE|0|0"));
        QCOMPARE(firmRow(2), QStringLiteral("SECOND HALL|1|R2|SECO|0|0"));
        QCOMPARE(firmRow(3), QStringLiteral("THIRD|1|R3|THIR|1|20"));

        env.prompts().answers.push_back(Prompts::Yes);
        // All four typed values are stored together by the second save.
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QVERIFY(!p.form.isVisible());
        QCOMPARE(configValue("TELEPHONE1"), QStringLiteral("01-5555555"));
        QCOMPARE(firmRow(1), QStringLiteral("HOTEL|1|PAN-HERE|HOTE|0|0"));
        QCOMPARE(firmRow(2), QStringLiteral("SECOND WING|1|R2|SECO|0|0"));
        QCOMPARE(firmRow(3), QStringLiteral("THIRD|1|R3|THIR|1|10"));
    }

    // Nothing in memory changes unless the save committed.
    void failedOrDeclinedSaveChangesNothing_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("answered No") << false;
        QTest::newRow("save fails") << true;
    }

    void failedOrDeclinedSaveChangesNothing()
    {
        QFETCH(bool, fails);
        TestEnv env;
        Profile p;
        p.form.actChangeFirmName->trigger();
        p.retype(p.name(1), QStringLiteral("NEW NAME"));
        // An SQLite trigger that aborts any update of firms, so a confirmed save fails while
        // writing.
        if (fails)
            execSql("create trigger refuse before update on firms begin select raise(abort, 'firms are locked'); end");
        // With No, the save stops at the confirmation; with Yes, it reaches the failing write and
        // shows a second prompt.
        env.prompts().answers.push_back(fails ? Prompts::Yes : Prompts::No);
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QCOMPARE(env.prompts().texts().size(), fails ? 2 : 1);
        QVERIFY(p.form.isVisible());
        // In both cases the form stays open with the typed name, and the database and the session
        // keep the old name.
        QCOMPARE(p.name(1)->text(), QStringLiteral("NEW NAME"));
        QCOMPARE(configValue("COMPANY1"), QStringLiteral("HOTEL"));
        QCOMPARE(firmRow(1), QStringLiteral("HOTEL|1||HOTE|0|0"));
        QCOMPARE(Session::current().firmName, QStringLiteral("HOTEL"));
    }

    // The items the program reads as numbers take only a number in their range: VAT and
    // SERVICECHARGE are converted at every login and proposed for new items, INVCOPY is the
    // bill's number of copies.
    void itemEditorStoresValues_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        // An empty "stored" marks a refused row: only the message is shown and the stored value is
        // unchanged.
        QTest::addColumn<QString>("stored"); // "" : refused with a message, nothing asked
        QTest::addColumn<QString>("refusal");
        const QString vat = "Enter a VAT percent from 0 to 100.";
        const QString service = "Enter a service charge percent from 0 to 100.";
        const QString copies = "Enter a number of copies from 0 to 99.";
        // Blanks around a number are trimmed before storing.
        QTest::newRow("VAT number with blanks") << "VAT"
                                                << " 15.5 "
                                                << "15.5" << QString();
        // The bound 100 itself is accepted.
        QTest::newRow("VAT at 100") << "VAT"
                                    << "100"
                                    << "100" << QString();
        QTest::newRow("VAT text") << "VAT"
                                  << "thirteen"
                                  << "" << vat;
        QTest::newRow("VAT empty") << "VAT"
                                   << ""
                                   << "" << vat;
        QTest::newRow("VAT not finite") << "VAT"
                                        << "inf"
                                        << "" << vat;
        QTest::newRow("VAT below 0") << "VAT"
                                     << "-5"
                                     << "" << vat;
        // A number in exponent form is refused, even though "1e1" means 10.
        QTest::newRow("VAT as an exponent") << "VAT"
                                            << "1e1"
                                            << "" << vat;
        QTest::newRow("service charge text") << "SERVICECHARGE"
                                             << "10%"
                                             << "" << service;
        QTest::newRow("service charge above 100") << "SERVICECHARGE"
                                                  << "1000"
                                                  << "" << service;
        QTest::newRow("copies") << "INVCOPY"
                                << " 3 "
                                << "3" << QString();
        QTest::newRow("copies text") << "INVCOPY"
                                     << "abc"
                                     << "" << copies;
        QTest::newRow("copies empty") << "INVCOPY"
                                      << " "
                                      << "" << copies;
        // The number of copies must be a whole number.
        QTest::newRow("copies a fraction") << "INVCOPY"
                                           << "1.5"
                                           << "" << copies;
        QTest::newRow("copies above 99") << "INVCOPY"
                                         << "100"
                                         << "" << copies;
        QTest::newRow("copies below 0") << "INVCOPY"
                                        << "-1"
                                        << "" << copies;
        // Any item without a numeric rule is stored trimmed, with no range check.
        QTest::newRow("any other item") << "BASEDON"
                                        << " ROOM "
                                        << "ROOM" << QString();
    }

    void itemEditorStoresValues()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        TestEnv env;
        const QString before = configValue(item);
        Profile p;
        ConfigItemEditor *editor = p.form.itemEditor;
        // With no item picked, the button does nothing and shows no prompt.
        QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton); // nothing picked: nothing happens
        QVERIFY(env.prompts().shown.empty());

        const int index = editor->cboItem->findText(item);
        editor->cboItem->setCurrentIndex(index);
        // Picking an item loads its stored value into the box and fills in its description.
        QCOMPARE(editor->txtValue->text(), before);
        QVERIFY(!editor->txtDescription->toPlainText().isEmpty());
        editor->txtValue->setText(typed);
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton);
        // A refused value is reported without any confirmation, so the queued Yes is left unused.
        if (stored.isEmpty()) {
            QCOMPARE(env.prompts().texts(), QStringList{refusal});
            QCOMPARE(configValue(item), before);
            return;
        }
        QCOMPARE(env.prompts().texts(), QStringList{"Are You Sure"});
        QCOMPARE(env.prompts().shown.front().caption, QStringLiteral("Update Value"));
        QCOMPARE(configValue(item), stored);
        // Picking the item again shows the text as typed.
        editor->cboItem->setCurrentIndex(0);
        editor->cboItem->setCurrentIndex(index);
        QCOMPARE(editor->txtValue->text(), typed);
        QCOMPARE(editor->itemValues().at(index), typed);
    }

    // A new hotel sets its address in the item editor; the profile then shows it, and its
    // save keeps it rather than writing back the address loaded at login.
    void addressSetInTheItemEditorIsKeptByTheProfile()
    {
        TestEnv env;
        Profile p;
        // The profile's own address box is read-only, so these key clicks leave it empty.
        QTest::keyClicks(p.form.txtAddress, QStringLiteral("typed")); // the box itself cannot be typed in
        QVERIFY(p.form.txtAddress->text().isEmpty());
        ConfigItemEditor *editor = p.form.itemEditor;
        editor->cboItem->setCurrentIndex(editor->cboItem->findText("ADDRESS"));
        // The trailing blank is trimmed away when stored.
        editor->txtValue->setText(QStringLiteral("THAMEL, KATHMANDU "));
        env.prompts().answers.push_back(Prompts::Yes);
        QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton);
        QCOMPARE(configValue("ADDRESS"), QStringLiteral("THAMEL, KATHMANDU"));
        // An update made in the editor refreshes both the profile's address box and the session.
        QCOMPARE(p.form.txtAddress->text(), QStringLiteral("THAMEL, KATHMANDU"));
        QCOMPARE(Session::current().companyAddress, QStringLiteral("THAMEL, KATHMANDU"));

        env.prompts().answers.push_back(Prompts::Yes);
        // The profile's save must keep the address the editor stored, not write back the one
        // loaded at login.
        QTest::mouseClick(p.form.btnSave, Qt::LeftButton);
        QVERIFY(!p.form.isVisible());
        QCOMPARE(configValue("ADDRESS"), QStringLiteral("THAMEL, KATHMANDU"));
    }

    // The editor stores over the value it knows as stored: its own last store (trimmed, while
    // picking the item again shows it as typed), or what it found stored when another
    // workstation changed the item meanwhile. A refused update writes nothing, names the
    // item with its stored value and keeps the box; a second update stores it.
    void itemEditorRefusesAValueChangedElsewhereOnce()
    {
        TestEnv env;
        OtherWorkstation other(env.databaseFile());
        Profile p;
        ConfigItemEditor *editor = p.form.itemEditor;
        editor->cboItem->setCurrentIndex(editor->cboItem->findText("VAT"));
        const auto update = [&](const QString &typed) {
            editor->txtValue->setText(typed);
            env.prompts().answers.push_back(Prompts::Yes);
            QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton);
        };
        // This stores "15"; the next update compares against that trimmed value, not the " 15 "
        // still in the box, so it passes.
        update(QStringLiteral(" 15 "));
        update(QStringLiteral("16"));
        QCOMPARE(env.prompts().texts(), QStringList({"Are You Sure", "Are You Sure"}));
        QCOMPARE(configValue("VAT"), QStringLiteral("16"));

        // A change from outside that the editor cannot know about.
        other.at([&] { SetConfigValue("VAT", "14"); });
        // Refused, because the stored "14" no longer matches the "16" the editor knows as stored.
        update(QStringLiteral("17"));
        QCOMPARE(env.prompts().last(),
                 QStringLiteral("The item VAT was changed at another workstation meanwhile: it is "
                                "\"14\" now. Nothing was saved. Update again to store what you "
                                "typed."));
        QCOMPARE(configValue("VAT"), QStringLiteral("14"));
        QCOMPARE(editor->txtValue->text(), QStringLiteral("17"));
        env.prompts().answers.push_back(Prompts::Yes);
        // The box still holds "17"; the refusal made "14" the known value, so pressing again
        // stores it.
        QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton);
        QCOMPARE(configValue("VAT"), QStringLiteral("17"));
    }

    void itemEditorDeclinedWritesNothing()
    {
        TestEnv env;
        Profile p;
        ConfigItemEditor *editor = p.form.itemEditor;
        editor->cboItem->setCurrentIndex(editor->cboItem->findText("VAT"));
        editor->txtValue->setText(QStringLiteral("20"));
        // No answer is queued, so the prompt takes its default of No.
        QTest::mouseClick(editor->btnUpdateValue, Qt::LeftButton); // No is the default
        QCOMPARE(configValue("VAT"), QStringLiteral("13"));
        // The editor's own list of values keeps the fixture's "13" when an update is declined.
        QCOMPARE(editor->itemValues().at(editor->cboItem->currentIndex()), QStringLiteral("13"));
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestCompanySetup)
#include "tst_companysetup.moc"
