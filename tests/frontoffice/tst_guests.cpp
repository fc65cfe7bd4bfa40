/*
 * Tests the guest master screens: adding a guest by keyboard, editing a guest's nationality,
 * sizing the list so every column fits on screen, and printing the list from the menu. Each dialog
 * is driven by a handler that is registered with whenModal before the click that opens it, because
 * that click does not return until the dialog closes. Confirmation prompts are answered by queuing
 * replies in the environment's prompts before saving. Results are checked by reading register rows
 * back from the database and by inspecting the grid's current row.
 */
#include "ModalDriver.h"
#include "ReportText.h"
#include "TestEnv.h"
#include "frame/MenuCommands.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/GuestList.h"
#include "frontoffice/GuestSetup.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>
#include <functional>

namespace {

// Runs `act` on the next modal dialog (one opened over `over`) as soon as it is shown.
QString guest(int guestid)
{
    // Joins name, nationality code, class, address, telephone and email with '|', so one
    // comparison checks a whole row. An empty address shows as an empty field, as in "SITA
    // RAI|GB|CIP||9841000000|". A missing guest gives an empty QString.
    Query q;
    q.add(QString("select * from register where guestid=%1").arg(guestid));
    q.open();
    return q.eof() ? QString()
                   : QStringList{q.str("guestname"), q.str("natid"),     q.str("guestclass"),
                                 q.str("address"),   q.str("telephone"), q.str("email")}
                         .join('|');
}

// Chooses the nationality whose name starts with `text` in the lookup the code box opens.
void chooseNationality(GuestSetup *setup, const QString &text)
{
    // Passing the setup as the parent makes this handler fire for the lookup opened over the
    // setup, not for the setup itself. Return then accepts the first nationality whose name starts
    // with the typed text.
    whenModal(
        [text](QWidget *seek) {
            QCOMPARE(seek->windowTitle(), QString("National Master Setup"));
            auto *box = seek->findChild<QLineEdit *>("txtSearch");
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        },
        setup);
}

} // namespace

class TestGuests : public QObject {
    Q_OBJECT

private slots:
    void firstGuestByKeyboardGets101()
    {
        TestEnv env;
        // This environment starts with no guests, so the first id handed out is 101. Two nations
        // are inserted so that the lookup has rows to search.
        execSql("insert into nation values ('NP', 'NEPALESE'), ('GB', 'BRITISH')");
        GuestList list;
        list.show();
        // No row is selected yet, so there is nothing to delete.
        QVERIFY(!list.btnDelete->isEnabled());
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<GuestSetup *>(dialog);
            QCOMPARE(setup->windowTitle(), QString("Guest Setup"));
            QCOMPARE(setup->txtGuestId->text(), QString("101"));
            QCOMPARE(setup->focusWidget(), setup->txtGuestName);
            QTest::keyClicks(setup->txtGuestName, "sita rai");
            chooseNationality(setup, "brit");
            // Return moves focus into the code box, which opens the lookup armed above. QTRY waits
            // until focus has reached the class box once the lookup has closed.
            QTest::keyClick(setup->txtGuestName, Qt::Key_Return); // into the code box: the lookup
            QTRY_COMPARE(setup->focusWidget(), setup->cboClass);
            QCOMPARE(setup->txtNatId->text(), QString("GB"));
            QCOMPARE(setup->txtNationality->text(), QString("BRITISH"));
            // The saved row below shows that index 2 is stored as CIP.
            setup->cboClass->setCurrentIndex(2);
            setup->txtTelephone->setText("9841000000");
            QTest::keyClick(setup->cboClass, Qt::Key_Return);
            QCOMPARE(setup->focusWidget(), setup->btnSave);
            // The queued Yes answers the save confirmation.
            env.prompts().answers.push_back(Prompts::Yes);
            setup->btnSave->click();
        });
        list.btnAdd->click();
        // The typed name comes back upper-cased, and the fields left blank come back empty.
        QCOMPARE(guest(101), QString("SITA RAI|GB|CIP||9841000000|"));
        QCOMPARE(list.grid->current("guestid").toInt(), 101);
        QCOMPARE(list.grid->current("nationality").toString(), QString("BRITISH"));
    }

    void editKeepsTheGuestAndTakesTheNewNationality()
    {
        // The seeded environment holds three guests, 101 to 103.
        TestEnv env(true);
        GuestList list;
        list.show();
        // The search narrows the grid to one row, so Edit opens guest 102.
        QTest::keyClicks(list.txtSearch, "smith");
        QCOMPARE(list.grid->rows()->rowCount(), 1);
        whenModal([&](QWidget *dialog) {
            auto *setup = static_cast<GuestSetup *>(dialog);
            QCOMPARE(setup->txtGuestId->text(), QString("102"));
            QCOMPARE(setup->txtNationality->text(), QString("BRITISH"));
            QCOMPARE(setup->cboClass->currentText(), QString("VIP"));
            QCOMPARE(setup->txtAddress->text(), QString("LONDON"));
            QCOMPARE(setup->txtAddress->cursorPosition(), 0); // a long address shows its start
            chooseNationality(setup, "amer");
            // Focusing the code box opens the lookup armed just above.
            setup->txtNatId->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(setup->txtNationality->text(), QString("AMERICAN"));
            env.prompts().answers.push_back(Prompts::Yes);
            setup->btnSave->click();
        });
        list.btnEdit->click();
        QCOMPARE(guest(102), QString("JOHN SMITH|US|VIP|LONDON||"));
        // Still three rows, so editing updated guest 102 rather than adding a new guest.
        QCOMPARE(countRows("select count(*) from register"), 3);
        QCOMPARE(list.grid->current("nationality").toString(), QString("AMERICAN"));
    }

    // The list widens to show every column of a guest with a long address, telephone and
    // e-mail whole, inside the screen.
    void listShowsEveryColumnWhole()
    {
        TestEnv env(true);
        execSql("update register set address='KATHMANDU-10, BANESHWOR', telephone='9841234567', "
                "email='john@example.com' where guestid=102");
        GuestList list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A maximum of 0 means the grid never scrolls sideways.
        QCOMPARE(list.grid->horizontalScrollBar()->maximum(), 0);
        QVERIFY(list.screen()->availableGeometry().contains(list.frameGeometry()));
    }

    void printedListShowsTheNationality()
    {
        TestEnv env(true);
        RegisterFrontOfficeCommands();
        QStringList pages;
        // The sink captures the report text instead of sending it out.
        ReportOutput::setSink([&](Report &report, const QString &) { pages = reportPages(report); });
        whenModal([](QWidget *form) {
            QCOMPARE(form->windowTitle(), QString("Guest Master Setup"));
            // Printing happens inside the form, and Escape then closes the form so that run
            // returns.
            form->findChild<QPushButton *>("btnList")->click();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(MenuItem::Guests));
        // Clearing the sink stops later tests from writing into this test's page list.
        ReportOutput::setSink({});
        QCOMPARE(pages.size(), 1);
        const QString page = pages[0];
        for (const char *text : {"Company List", "Page 1 of 1", "Guest Id", "Guest Name", "Class", "Nationality"})
            QVERIFY2(page.contains(text), qPrintable(text + ("\n" + page)));
        // Rows appear in descending id order, and an empty class prints as (None).
        static const QRegularExpression rows("103 +ANITA SHARMA +\\(None\\) +INDIAN.*102 +JOHN SMITH +VIP +BRITISH.*"
                                             "101 +RAM BAHADUR THAPA +\\(None\\) +NEPALESE",
                                             QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(page.contains(rows), qPrintable(page));
    }
};

QTEST_MAIN(TestGuests)
#include "tst_guests.moc"
