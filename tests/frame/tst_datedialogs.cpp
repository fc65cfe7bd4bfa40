#include "TestEnv.h"

#include "frame/CutoffDateDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/MainWindow.h"
#include "frame/MenuCommands.h"
#include "frame/Session.h"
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
    QTimer::singleShot(0, [act] {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal)
            return whenModal(act);
        if (QTest::qWaitForWindowActive(modal))
            act(modal);
        if (modal->isVisible())
            modal->done(QDialog::Rejected);
    });
}

void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Types a date into a masked box as the user does: over whatever it held.
void typeDate(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QDate ad(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
}

// A fiscal year before the current one: the first year on record now starts on BS
// 2082/04/01 (AD 2025/07/17); the current one runs from 2083/04/01 to 2084/03/32
// (AD 2026/07/17 to 2027/07/16).
void addEarlierFiscalYear()
{
    execSql(
        QStringLiteral("insert into FiscalYr (StartDate, prefix, fiscalyear) values ('2082/04/01', 'Z', '2082/083')"));
    Session::current().loadFiscalYear();
}

void grant(int userId, const QList<int> &ids)
{
    for (int id : ids)
        execSql(QStringLiteral("insert into usermenu (nouseid, userid, menuid) "
                               "values ((select ifnull(max(nouseid), 0) + 1 from usermenu), %1, %2)")
                    .arg(userId)
                    .arg(id));
}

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
        const QString otherType = type == QLatin1String("BS") ? QStringLiteral("AD") : QStringLiteral("BS");
        Session::current().dateType = otherType;
        DateRangeDialog dialog;
        dialog.show();
        if (type == QLatin1String("AD")) {
            dialog.cboDateType->setCurrentIndex(1);
            dialog.dateFrom->setDate(ad(from));
            dialog.dateTo->setDate(ad(to));
        } else {
            dialog.txtFromBs->setText(from);
            dialog.txtToBs->setText(to);
        }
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
        if (type == QLatin1String("BS"))
            QCOMPARE(dialog.txtFromBs->text(), from);
        else
            QCOMPARE(dialog.dateTo->date(), ad(to));
        QCOMPARE(session.fromDate, QDate(2026, 11, 17));
        QCOMPARE(session.toDate, QDate(2026, 12, 12));
        QCOMPARE(session.dateType, otherType);
    }

    // Every showing starts in BS with the last period; switching the type discards typing.
    void rangeShowsThePeriodInBs()
    {
        TestEnv env;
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
        dialog.cboDateType->setCurrentIndex(1);
        QVERIFY(!dialog.txtFromBs->isVisible() && dialog.dateFrom->isVisible());
        QCOMPARE(dialog.dateFrom->date(), QDate(2026, 11, 17));
        dialog.dateFrom->setDate(QDate(2026, 12, 1));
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
        QCOMPARE(dialog.txtFromBs->text(), QStringLiteral("2083/08/15"));
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);
    }

    void rangeKeys()
    {
        TestEnv env;
        DateRangeDialog dialog;
        showActive(&dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape); // no cancel
        QVERIFY(dialog.isVisible());

        // BS: type, From, To, and Enter in To presses Set.
        dialog.cboDateType->setFocus();
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtFromBs);
        typeDate(dialog.txtFromBs, QStringLiteral("20830810"));
        QTest::keyClick(dialog.txtFromBs, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtToBs);
        typeDate(dialog.txtToBs, QStringLiteral("20830820"));
        QTest::keyClick(dialog.txtToBs, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Session::current().fromDate, QDate(2026, 11, 26));
        QCOMPARE(Session::current().toDate, QDate(2026, 12, 6));

        // AD: type, the two pickers, and Enter in the second moves to Set and presses it.
        showActive(&dialog);
        dialog.cboDateType->setFocus();
        dialog.cboDateType->setCurrentIndex(1);
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.dateFrom);
        QTest::keyClick(dialog.dateFrom, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.dateTo);
        dialog.dateTo->setDate(QDate(2026, 12, 10));
        QTest::keyClick(dialog.dateTo, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Session::current().toDate, QDate(2026, 12, 10));
        QCOMPARE(Session::current().dateType, QStringLiteral("AD"));
    }

    // F5 reconnects: the main window reads the user's rights again at its next activation.
    void reconnectRereadsTheRights()
    {
        TestEnv env;
        Session::current().userId = 7;
        grant(7, {21, 22, 36, 42});
        DateRangeDialog range;
        CutoffDateDialog cutoff;
        MainWindow w(&range, &cutoff);
        MenuCommands::add(QStringLiteral("_22"), [](const CommandContext &context) { context.dateRange->exec(); });
        w.show();
        w.activate();
        QVERIFY(w.item("_42")->isVisible());
        execSql(QStringLiteral("delete from usermenu where userid=7 and menuid=42"));

        whenModal([&](QWidget *) { range.btnSet->click(); });
        w.item("_22")->trigger();
        QVERIFY(w.item("_42")->isVisible()); // the rows of the first reading still count

        whenModal([&](QWidget *dialog) {
            QTest::keyClick(dialog, Qt::Key_F5);
            range.btnSet->click();
        });
        w.item("_22")->trigger();
        QVERIFY(!w.item("_42")->isVisible());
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
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        dialog.actReconnect->trigger();
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        QCOMPARE(env.prompts().shown.size(), size_t(1));
        QVERIFY(env.prompts().last().startsWith(QStringLiteral("Connection Failed!!!")));
        QVERIFY(!Database::isOpen(ConnectionName::Main));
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
            QCOMPARE(env.prompts().texts(), QStringList{InvalidBs});
            QCOMPARE(env.prompts().shown.front().kind, QStringLiteral("inform"));
            QVERIFY(dialog.isVisible());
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
        dialog.cboDateType->setCurrentIndex(1); // the typed date goes
        QCOMPARE(dialog.dateCutoff->date(), QDate(2026, 7, 17));
        dialog.cboDateType->setCurrentIndex(0);
        QCOMPARE(dialog.txtCutoffBs->text(), QStringLiteral("2083/04/01"));

        // Enter: the type, the date, Set; a further Enter presses it.
        dialog.cboDateType->setFocus();
        QTest::keyClick(dialog.cboDateType, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.txtCutoffBs);
        typeDate(dialog.txtCutoffBs, QStringLiteral("20830826"));
        QTest::keyClick(dialog.txtCutoffBs, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.btnSet);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(dialog.btnSet, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Session::current().cutoffDate, QDate(2026, 12, 12));
        QCOMPARE(Session::current().dateType, QStringLiteral("BS"));
    }
};

QTEST_MAIN(TestDateDialogs)
#include "tst_datedialogs.moc"
