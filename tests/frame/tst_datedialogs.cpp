/*
 * Drives the date range, cutoff, converter and change-date dialogs through clicks and keys, then
 * checks what they leave in Session::current() and what the TestEnv prompt recorder captured.
 * Every accepted dialog writes the shared period, cutoff, date type or login date. A refused one
 * shows exactly one message, stays open and leaves the session as it was. Modal dialogs opened
 * from the main window are handled through whenModal, which must be scheduled before the
 * triggering call, because that call blocks in exec(). The helpers also type into masked boxes,
 * add an earlier fiscal year and grant menu rights.
 */
#include "TestEnv.h"

#include "core/Session.h"
#include "frame/ChangeDateDialog.h"
#include "frame/CutoffDateDialog.h"
#include "frame/DateConverterDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"
#include "platform/Database.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Runs `act` on the next modal dialog once it is active; a dialog that `act` leaves
// open (a failed check) is closed so that the test goes on.
void whenModal(const std::function<void(QWidget *)> &act)
{
    // A zero-delay timer runs only once the event loop turns, which is inside the blocking exec()
    // of the dialog. Until a modal dialog is active, the lambda reschedules itself on every turn.
    QTimer::singleShot(0, [act] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return whenModal(act);
        // Acting only once the dialog has focus makes sure that key clicks and focus checks reach
        // it.
        if (QTest::qWaitForWindowActive(modal))
            act(modal);
        // Rejecting the dialog ends its exec(), so the trigger call in the test returns.
        if (modal->isVisible())
            modal->done(QDialog::Rejected);
    });
}

void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    // Later focusWidget() checks and key clicks need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Types a date into a masked box as the user does: over whatever it held.
void typeDate(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // Selecting everything first makes the typed digits replace the old text. The mask adds the
    // slashes, so "20830805" reads "2083/08/05".
    box->selectAll();
    QTest::keyClicks(box, text);
}

QDate ad(const QString &text)
{
    // Empty or malformed text gives an invalid QDate.
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
}

// A fiscal year before the current one: the first year on record now starts on BS
// 2082/04/01 (AD 2025/07/17); the current one runs from 2083/04/01 to 2084/03/32
// (AD 2026/07/17 to 2027/07/16).
void addEarlierFiscalYear()
{
    // The insert moves the earliest fiscal start back by one year. Reloading the session's fiscal
    // year makes the range checks use the wider span.
    execSql(
        QStringLiteral("insert into FiscalYr (StartDate, prefix, fiscalyear) values ('2082/04/01', 'Z', '2082/083')"));
    Session::current().loadFiscalYear();
}

void grant(int userId, const QList<int> &ids)
{
    // Each row takes the next nouseid as max + 1 from the table itself; on an empty table ifnull
    // makes it 1.
    for (int id : ids)
        execSql(QStringLiteral("insert into usermenu (nouseid, userid, menuid) "
                               "values ((select ifnull(max(nouseid), 0) + 1 from usermenu), %1, %2)")
                    .arg(userId)
                    .arg(id));
}

// Counts the focus arriving in the boxes it watches.
class FocusCounter : public QObject {
public:
    int count = 0;
    // The filter only counts FocusIn events; returning false lets every event go on to the box.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            ++count;
        return false;
    }
};

// The prompts are compared against these exact texts.
const QString InvalidBs = QStringLiteral("Invalid Date/Date Range, Sorry!");
const QString FiscalWarning = QStringLiteral("The Date is beyond Fiscal Period");

} // namespace

class TestDateDialogs : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- date range

    // "kind" and "message" of the one message shown; no kind: the period is taken.
    void rangeChecks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fromAd");
        QTest::addColumn<QString>("toAd");
        // An empty kind and message mean the period must be taken without any message.
        const QString taken;
        QTest::newRow("BS one day") << "BS"
                                    << "2083/08/26"
                                    << "2083/08/26" << taken << taken << "2026/12/12"
                                    << "2026/12/12";
        QTest::newRow("BS from the first fiscal year's first day") << "BS"
                                                                   << "2082/04/01"
                                                                   << "2083/08/26" << taken << taken << "2025/07/17"
                                                                   << "2026/12/12";
        QTest::newRow("BS inside an earlier fiscal year") << "BS"
                                                          << "2082/05/01"
                                                          << "2082/05/31" << taken << taken << "2025/08/17"
                                                          << "2025/09/16";
        QTest::newRow("BS to the current fiscal year's last day") << "BS"
                                                                  << "2083/08/26"
                                                                  << "2084/03/32" << taken << taken << "2026/12/12"
                                                                  << "2027/07/16";
        // 2082/03/32 is the day before 2082/04/01, the first day on record.
        QTest::newRow("BS a day before the first fiscal year") << "BS"
                                                               << "2082/03/32"
                                                               << "2083/08/26"
                                                               << "warn" << FiscalWarning << ""
                                                               << "";
        QTest::newRow("BS a day after the current fiscal year") << "BS"
                                                                << "2083/08/26"
                                                                << "2084/04/01"
                                                                << "warn" << FiscalWarning << ""
                                                                << "";
        // Both bounds are out, yet the test still expects only one warning.
        QTest::newRow("BS both bounds broken, one warning") << "BS"
                                                            << "2082/03/32"
                                                            << "2084/04/01"
                                                            << "warn" << FiscalWarning << ""
                                                            << "";
        QTest::newRow("BS reversed") << "BS"
                                     << "2083/08/26"
                                     << "2083/08/01"
                                     << "inform" << InvalidBs << ""
                                     << "";
        // Both dates lie before the fiscal span, but the reversed order is reported instead of the
        // fiscal warning, so the order check comes first.
        QTest::newRow("BS reversed before the fiscal check") << "BS"
                                                             << "2082/03/32"
                                                             << "2082/03/01"
                                                             << "inform" << InvalidBs << ""
                                                             << "";
        QTest::newRow("BS from not in the calendar") << "BS"
                                                     << "2083/02/32"
                                                     << "2083/08/26"
                                                     << "inform" << InvalidBs << ""
                                                     << "";
        // Month 08 of 2083 ends before day 30 (the converter shows 2083/08/26 as 2026/12/12 and
        // the check here refuses 2083/08/30).
        QTest::newRow("BS to not in the calendar") << "BS"
                                                   << "2083/08/01"
                                                   << "2083/08/30"
                                                   << "inform" << InvalidBs << ""
                                                   << "";
        QTest::newRow("BS half typed") << "BS"
                                       << "2083/08/01"
                                       << "2083/08"
                                       << "inform" << InvalidBs << ""
                                       << "";

        QTest::newRow("AD one day") << "AD"
                                    << "2026/12/12"
                                    << "2026/12/12" << taken << taken << "2026/12/12"
                                    << "2026/12/12";
        QTest::newRow("AD whole fiscal span") << "AD"
                                              << "2025/07/17"
                                              << "2027/07/16" << taken << taken << "2025/07/17"
                                              << "2027/07/16";
        QTest::newRow("AD a day before the first fiscal year") << "AD"
                                                               << "2025/07/16"
                                                               << "2026/12/12"
                                                               << "warn" << FiscalWarning << ""
                                                               << "";
        QTest::newRow("AD a day after the current fiscal year") << "AD"
                                                                << "2026/12/12"
                                                                << "2027/07/17"
                                                                << "warn" << FiscalWarning << ""
                                                                << "";
        // In AD the text lacks the "Date/" of the BS message.
        QTest::newRow("AD reversed") << "AD"
                                     << "2026/12/12"
                                     << "2026/12/11"
                                     << "inform"
                                     << "Invalid Date Range, Sorry!"
                                     << ""
                                     << "";
        QTest::newRow("AD reversed before the fiscal check") << "AD"
                                                             << "2025/07/16"
                                                             << "2025/07/15"
                                                             << "inform"
                                                             << "Invalid Date Range, Sorry!"
                                                             << ""
                                                             << "";
    }

    void rangeChecks()
    {
        QFETCH(QString, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, fromAd);
        QFETCH(QString, toAd);
        TestEnv env;
        addEarlierFiscalYear();
        // Starting on the other type shows a taken period as a change of dateType, and a refused
        // one as no change.
        const QString otherType = type == QLatin1String("BS") ? QStringLiteral("AD") : QStringLiteral("BS");
        Session::current().dateType = otherType;
        DateRangeDialog dialog;
        dialog.show();
        if (type == QLatin1String("AD")) {
            // Index 1 is AD and index 0 is BS, as rangeShowsThePeriodInBs shows.
            dialog.cboDateType->setCurrentIndex(1);
            dialog.dateFrom->setDate(ad(from));
            dialog.dateTo->setDate(ad(to));
        } else {
            dialog.txtFromBs->setText(from);
            dialog.txtToBs->setText(to);
        }
        // No prompt blocks here, since the TestEnv prompt recorder only records what is shown.
        dialog.btnSet->click();

        const Session &session = Session::current();
        if (kind.isEmpty()) {
            QVERIFY(env.prompts().shown.empty());
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(session.fromDate, ad(fromAd));
            QCOMPARE(session.toDate, ad(toAd));
            QCOMPARE(session.dateType, type);
            return;
        }
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QCOMPARE(env.prompts().shown.front().kind, kind);
        QCOMPARE(env.prompts().shown.front().text, message);
        // The dialog stays with the user's entries and the period is as it was.
        QVERIFY(dialog.isVisible());
        // The box to check differs by type: the typed From text in BS, the To picker in AD.
        if (type == QLatin1String("BS"))
            QCOMPARE(dialog.txtFromBs->text(), from);
        else
            QCOMPARE(dialog.dateTo->date(), ad(to));
        // 2026/11/17 to 2026/12/12 (BS 2083/08/01 to 2083/08/26) is the period that TestEnv sets
        // up.
        QCOMPARE(session.fromDate, QDate(2026, 11, 17));
        QCOMPARE(session.toDate, QDate(2026, 12, 12));
        QCOMPARE(session.dateType, otherType);
    }

    // Every showing starts in BS with the last period; switching the type discards typing.
    void rangeShowsThePeriodInBs()
    {
        TestEnv env;
        // The AD type is set on purpose, and the dialog still opens in BS.
        Session::current().dateType = QStringLiteral("AD");
        DateRangeDialog dialog;
        showActive(&dialog);
        QCOMPARE(dialog.cboDateType->currentText(), QStringLiteral("BS"));
        QVERIFY(dialog.txtFromBs->isVisible() && dialog.txtToBs->isVisible());
        QVERIFY(!dialog.dateFrom->isVisible() && !dialog.dateTo->isVisible());
        QCOMPARE(dialog.txtFromBs->text(), QStringLiteral("2083/08/01"));
        QCOMPARE(dialog.txtToBs->text(), QStringLiteral("2083/08/26"));
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);

        typeDate(dialog.txtFromBs, QStringLiteral("20830805"));
        QCOMPARE(dialog.txtFromBs->text(), QStringLiteral("2083/08/05"));
        // Switching to AD reloads the pickers from the session period, so the typed 2083/08/05 is
        // lost and From shows 2026/11/17.
        dialog.cboDateType->setCurrentIndex(1);
        QVERIFY(!dialog.txtFromBs->isVisible() && dialog.dateFrom->isVisible());
        QCOMPARE(dialog.dateFrom->date(), QDate(2026, 11, 17));
        dialog.dateFrom->setDate(QDate(2026, 12, 1));
        // Switching back reloads BS from the session too, which drops the picker's 2026/12/01.
        dialog.cboDateType->setCurrentIndex(0);
        QCOMPARE(dialog.txtFromBs->text(), QStringLiteral("2083/08/01"));
        dialog.cboDateType->setCurrentIndex(1);
        QCOMPARE(dialog.dateFrom->date(), QDate(2026, 11, 17));

        // An AD period set, the next showing is in BS again, with that period.
        dialog.dateFrom->setDate(QDate(2026, 12, 1));
        dialog.btnSet->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Session::current().dateType, QStringLiteral("AD"));
        showActive(&dialog);
        QCOMPARE(dialog.cboDateType->currentText(), QStringLiteral("BS"));
        // 2026/12/01 is 14 days after 2026/11/17 (BS 2083/08/01), so From shows 2083/08/15.
        QCOMPARE(dialog.txtFromBs->text(), QStringLiteral("2083/08/15"));
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);
    }

    void rangeKeys()
    {
        TestEnv env;
        DateRangeDialog dialog;
        showActive(&dialog);
        // Escape has no cancel to trigger, so the dialog stays open.
        QTest::keyClick(&dialog, Qt::Key_Escape); // no cancel
        QVERIFY(dialog.isVisible());

        // BS: type, From, To, and Enter in To presses Set.
        dialog.cboDateType->setFocus();
        // Enter moves from the type to From, then to To.
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtFromBs);
        typeDate(dialog.txtFromBs, QStringLiteral("20830810"));
        QTest::keyClick(dialog.txtFromBs, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtToBs);
        typeDate(dialog.txtToBs, QStringLiteral("20830820"));
        QTest::keyClick(dialog.txtToBs, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // 2083/08/10 is nine days after 2083/08/01, so it is 2026/11/26; 2083/08/20 is 2026/12/06.
        QCOMPARE(Session::current().fromDate, QDate(2026, 11, 26));
        QCOMPARE(Session::current().toDate, QDate(2026, 12, 6));

        // AD: type, the two pickers, and Enter in the second moves to Set and presses it.
        showActive(&dialog);
        dialog.cboDateType->setFocus();
        // The type changes before the Enter, so that Enter moves into the AD pickers.
        dialog.cboDateType->setCurrentIndex(1);
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.dateFrom);
        QTest::keyClick(dialog.dateFrom, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.dateTo);
        dialog.dateTo->setDate(QDate(2026, 12, 10));
        QTest::keyClick(dialog.dateTo, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // Only To was changed, so From keeps the picker's starting value.
        QCOMPARE(Session::current().toDate, QDate(2026, 12, 10));
        QCOMPARE(Session::current().dateType, QStringLiteral("AD"));
    }

    // F5 reconnects: the main window reads the user's rights again at its next activation.
    void reconnectRereadsTheRights()
    {
        TestEnv env;
        Session::current().userId = 7;
        // User 7 gets four menu rows. Removing the row for 42 later is what hides
        // ChangeEffectiveDate once the rights are read again.
        grant(7, {21, 22, 36, 42});
        DateRangeDialog range;
        CutoffDateDialog cutoff;
        MainWindow w(&range, &cutoff);
        // SalesBook opens the range dialog through the command context, which gives a modal dialog
        // to act in.
        MenuCommands::add(MenuItem::SalesBook, [](const CommandContext &context) { context.dateRange->exec(); });
        w.show();
        w.activate();
        QVERIFY(w.item(MenuItem::ChangeEffectiveDate)->isVisible());
        execSql(QStringLiteral("delete from usermenu where userid=7 and menuid=42"));

        // Closing the dialog without F5 does not reread the rights, so the deleted row does not
        // yet count.
        whenModal([&](QWidget *) { range.btnSet->click(); });
        w.item(MenuItem::SalesBook)->trigger();
        QVERIFY(w.item(MenuItem::ChangeEffectiveDate)->isVisible()); // the rows of the first reading still count

        whenModal([&](QWidget *dialog) {
            // F5 reconnects. The rights are read again when the main window is next activated,
            // after the dialog closes.
            QTest::keyClick(dialog, Qt::Key_F5);
            range.btnSet->click();
        });
        w.item(MenuItem::SalesBook)->trigger();
        QVERIFY(!w.item(MenuItem::ChangeEffectiveDate)->isVisible());
        // The reconnect leaves the grid connection open and raises no message.
        QVERIFY(Database::isOpen(ConnectionName::Grid));
        QVERIFY(env.prompts().shown.empty());
    }

    // A named connection that cannot be reopened: its message, and the grid one is not tried.
    void failedReconnect()
    {
        TestEnv env;
        const QString file = env.databaseFile();
        DateRangeDialog dialog;
        dialog.show();
        // With the file moved away, the main connection cannot be reopened. The file is put back
        // right after the trigger so that the rest of the test and the teardown find it.
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        dialog.actReconnect->trigger();
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QVERIFY(env.prompts().last().startsWith(QStringLiteral("Connection Failed!!!")));
        QVERIFY(!Database::isOpen(ConnectionName::Main));
        // The main connection failed first, so the grid connection was not touched and stays open.
        QVERIFY(Database::isOpen(ConnectionName::Grid));
        QVERIFY(dialog.isVisible());
    }

    // ---------------------------------------------------------------- up to

    void cutoffChecks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("BS in the calendar") << "BS"
                                            << "2083/08/01"
                                            << "2026/11/17";
        // Unlike a range, a cutoff outside every fiscal year is taken. 2000/01/01 is the
        // calendar's first day, 1943/04/14.
        QTest::newRow("BS outside every fiscal year") << "BS"
                                                      << "2000/01/01"
                                                      << "1943/04/14";
        QTest::newRow("BS not in the calendar") << "BS"
                                                << "2083/02/32"
                                                << "";
        QTest::newRow("BS half typed") << "BS"
                                       << "2083/0"
                                       << "";
        QTest::newRow("AD after every fiscal year") << "AD"
                                                    << "2028/01/01"
                                                    << "2028/01/01";
        // An AD cutoff before the calendar's first day is still taken as typed.
        QTest::newRow("AD before the calendar") << "AD"
                                                << "1920/05/05"
                                                << "1920/05/05";
    }

    void cutoffChecks()
    {
        QFETCH(QString, type);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        TestEnv env;
        const QString otherType = type == QLatin1String("BS") ? QStringLiteral("AD") : QStringLiteral("BS");
        Session::current().dateType = otherType;
        CutoffDateDialog dialog;
        dialog.show();
        if (type == QLatin1String("AD")) {
            dialog.cboDateType->setCurrentIndex(1);
            dialog.dateCutoff->setDate(ad(date));
        } else {
            dialog.txtCutoffBs->setText(date);
        }
        dialog.btnSet->click();
        const Session &session = Session::current();
        if (expected.isEmpty()) {
            // A refusal shows only the BS message, as an "inform".
            QCOMPARE(env.prompts().texts(), QStringList{InvalidBs});
            QCOMPARE(env.prompts().shown.front().kind, QStringLiteral("inform"));
            QVERIFY(dialog.isVisible());
            // 2026/12/12 is the cutoff that TestEnv sets up; it stays after a refusal.
            QCOMPARE(session.cutoffDate, QDate(2026, 12, 12));
            QCOMPARE(session.dateType, otherType);
            return;
        }
        QVERIFY(env.prompts().shown.empty());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(session.cutoffDate, ad(expected));
        QCOMPARE(session.dateType, type);
    }

    void cutoffShowingAndKeys()
    {
        TestEnv env;
        // Cutoff 2026/07/17 is BS 2083/04/01, the first day of the current fiscal year.
        Session::current().cutoffDate = QDate(2026, 7, 17);
        Session::current().dateType = QStringLiteral("AD");
        CutoffDateDialog dialog;
        showActive(&dialog);
        QCOMPARE(dialog.cboDateType->currentText(), QStringLiteral("BS"));
        QVERIFY(dialog.txtCutoffBs->isVisible() && !dialog.dateCutoff->isVisible());
        QCOMPARE(dialog.txtCutoffBs->text(), QStringLiteral("2083/04/01"));
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());

        typeDate(dialog.txtCutoffBs, QStringLiteral("20830501"));
        // Switching type reloads from the session cutoff, so the typed 2083/05/01 is lost.
        dialog.cboDateType->setCurrentIndex(1); // the typed date goes
        QCOMPARE(dialog.dateCutoff->date(), QDate(2026, 7, 17));
        dialog.cboDateType->setCurrentIndex(0);
        QCOMPARE(dialog.txtCutoffBs->text(), QStringLiteral("2083/04/01"));

        // Enter: the type, the date, Set; a further Enter presses it.
        dialog.cboDateType->setFocus();
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtCutoffBs);
        typeDate(dialog.txtCutoffBs, QStringLiteral("20830826"));
        // Unlike the range dialog, Enter in the date box only moves the focus to Set; the next
        // Enter presses it.
        QTest::keyClick(dialog.txtCutoffBs, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(dialog.btnSet, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // BS 2083/08/26 is 2026/12/12.
        QCOMPARE(Session::current().cutoffDate, QDate(2026, 12, 12));
        QCOMPARE(Session::current().dateType, QStringLiteral("BS"));
    }

    // ---------------------------------------------------------------- converter

    void converterLabels()
    {
        TestEnv env;
        // The dialog is shown under a German default locale, and the expected names stay English.
        // The C locale is restored right after showing so that later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // names stay English
        DateConverterDialog dialog;
        showActive(&dialog);
        QLocale::setDefault(QLocale::c());
        auto labels = [&] {
            return QStringList{dialog.txtBsDate->text(), dialog.txtAdDate->text(), dialog.lblWeekday->text(),
                               dialog.lblBsInWords->text(), dialog.lblAdInWords->text()};
        };
        // The AD text in words ends with a space, and it is compared exactly.
        const QStringList businessDay{"2083/08/26", "2026/12/12", "Saturday", "2083 Mangsir 26", "2026 December 12 "};
        QCOMPARE(labels(), businessDay);

        typeDate(dialog.txtBsDate, QStringLiteral("20840332"));
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Return);
        // Enter in the BS box converts 2084/03/32 to 2027/07/16, fills every label and moves the
        // focus to the AD box.
        QCOMPARE(labels(), QStringList({"2084/03/32", "2027/07/16", "Friday", "2084 Asar 32", "2027 July 16 "}));
        QCOMPARE(QApplication::focusWidget(), dialog.txtAdDate);

        typeDate(dialog.txtAdDate, QStringLiteral("20250717"));
        QTest::keyClick(dialog.txtAdDate, Qt::Key_Return);
        // Enter in the AD box converts the other way and returns the focus to the BS box.
        QCOMPARE(labels(), QStringList({"2082/04/01", "2025/07/17", "Thursday", "2082 Shrawan 01", "2025 July 17 "}));
        QCOMPARE(QApplication::focusWidget(), dialog.txtBsDate);

        // Dates that are none change nothing and keep the focus.
        typeDate(dialog.txtBsDate, QStringLiteral("20830232"));
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Return);
        // The BS box keeps the typed 2083/02/32, so mid(1) skips it. The other labels still show
        // the last good date, 2082/04/01.
        QCOMPARE(labels().mid(1), QStringList({"2025/07/17", "Thursday", "2082 Shrawan 01", "2025 July 17 "}));
        QCOMPARE(QApplication::focusWidget(), dialog.txtBsDate);
        typeDate(dialog.txtBsDate, QStringLiteral("20830826"));
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Return);
        // 2026/02/30 is no AD date. The BS box keeps 2083/08/26 and the focus stays in the AD box.
        typeDate(dialog.txtAdDate, QStringLiteral("20260230"));
        QTest::keyClick(dialog.txtAdDate, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtAdDate);
        QCOMPARE(dialog.txtBsDate->text(), QStringLiteral("2083/08/26"));
        QCOMPARE(dialog.lblWeekday->text(), QStringLiteral("Saturday"));
    }

    void converterTakesTheFocusBack()
    {
        TestEnv env;
        DateConverterDialog dialog;
        showActive(&dialog);

        // A BS date missing from the calendar: leaving the box returns to it.
        typeDate(dialog.txtBsDate, QStringLiteral("20830232"));
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Tab);
        // The focus comes back after a delay, so QTRY_COMPARE polls for it.
        QTRY_COMPARE(QApplication::focusWidget(), dialog.txtBsDate);

        // Both boxes bad: the focus settles in the box left first, without going to and fro.
        dialog.txtAdDate->setText(QStringLiteral("2026/13/01"));
        dialog.txtAdDate->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), dialog.txtBsDate);
        FocusCounter moves;
        dialog.txtBsDate->installEventFilter(&moves);
        dialog.txtAdDate->installEventFilter(&moves);
        // For 50 ms after settling, neither box may receive the focus again; that would be the
        // focus going to and fro.
        QTest::qWait(50);
        QCOMPARE(moves.count, 0);
        QCOMPARE(QApplication::focusWidget(), dialog.txtBsDate);
        QVERIFY(env.prompts().shown.empty());

        // Esc closes all the same.
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    // ---------------------------------------------------------------- effective date

    // The new date reaches the main window's labels, and the converter opens on it; the
    // stored business date is kept.
    void changedDateReachesTheMainWindow()
    {
        TestEnv env;
        // The frame commands give the ChangeEffectiveDate and DateConverter menu items their
        // actions.
        RegisterFrameCommands();
        MainWindow w;
        w.show();
        w.activate();
        whenModal([](QWidget *dialog) {
            auto *change = qobject_cast<ChangeDateDialog *>(dialog);
            QVERIFY(change);
            // The dialog opens on the login date, 2026/12/12 (BS 2083/08/26).
            QCOMPARE(change->dateAd->date(), QDate(2026, 12, 12));
            QCOMPARE(change->txtBsDate->text(), QStringLiteral("2083/08/26"));
            QTest::keyClick(change, Qt::Key_Escape); // no way out but Enter in the picker
            QVERIFY(change->isVisible());
            typeDate(change->txtBsDate, QStringLiteral("20830901"));
            // Enter in the BS box converts 2083/09/01 to 2026/12/16, moves the focus to the picker
            // and leaves the dialog open.
            QTest::keyClick(change->txtBsDate, Qt::Key_Return);
            QCOMPARE(change->dateAd->date(), QDate(2026, 12, 16));
            QCOMPARE(QApplication::focusWidget(), change->dateAd);
            // Enter in the picker accepts the date.
            QTest::keyClick(change->dateAd, Qt::Key_Return);
        });
        w.item(MenuItem::ChangeEffectiveDate)->trigger();
        QCOMPARE(Session::current().loginDate, QDate(2026, 12, 16));
        // The BS label's format is month name, day, comma, year; the AD label also ends with a
        // space.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblBsDate"))->text(), QStringLiteral("Poush 01, 2083"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblAdDate"))->text(),
                 QStringLiteral("Wednesday, December 16, 2026 "));
        // Only the session's login date changes; the config row keeps 2026/12/12.
        QCOMPARE(sqlValue(QStringLiteral("select value from config where item='CURRENT_DATE'")).toString(),
                 QStringLiteral("2026/12/12"));

        QString shown;
        whenModal([&](QWidget *dialog) {
            // The converter's AD box shows where it opens, which is the new login date.
            shown = dialog->findChild<QLineEdit *>(QStringLiteral("txtAdDate"))->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        w.item(MenuItem::DateConverter)->trigger();
        QCOMPARE(shown, QStringLiteral("2026/12/16"));
    }

    void changeDateKeepsABadBsDate()
    {
        TestEnv env;
        ChangeDateDialog dialog;
        showActive(&dialog);
        // 2083/08/30 is not in the calendar, so the picker keeps 2026/12/12 and the focus stays in
        // the BS box.
        typeDate(dialog.txtBsDate, QStringLiteral("20830830"));
        QTest::keyClick(dialog.txtBsDate, Qt::Key_Return);
        QCOMPARE(dialog.dateAd->date(), QDate(2026, 12, 12));
        QCOMPARE(QApplication::focusWidget(), dialog.txtBsDate);
        // Even clicking into the picker returns the focus to the bad BS box.
        dialog.dateAd->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), dialog.txtBsDate);

        // A date picked in AD, outside the fiscal year, is taken as it is.
        typeDate(dialog.txtBsDate, QStringLiteral("20830826"));
        dialog.dateAd->setFocus(Qt::TabFocusReason);
        // 2028/01/02 is after the current fiscal end 2027/07/16, yet Enter accepts it without a
        // message.
        dialog.dateAd->setDate(QDate(2028, 1, 2));
        QTest::keyClick(dialog.dateAd, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Session::current().loginDate, QDate(2028, 1, 2));
    }
};

// The widgets need a QApplication, which QTEST_MAIN provides.
QTEST_MAIN(TestDateDialogs)
#include "tst_datedialogs.moc"
