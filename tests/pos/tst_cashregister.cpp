// The cash register: the receipts of a period of both kinds, their users and total, and its
// printed register, also when printed before any refresh.

#include "CheckFixture.h"
#include "ReportText.h"

#include "core/Session.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/CashRegisterDialog.h"

#include <QAction>
#include <QtTest>

using namespace CheckFixture;

class TestCashRegister : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ReportOutput::setSink({}); }

    // Receipts of check-out and of settlement, of two users, in the period only.
    void receiptsOfThePeriod()
    {
        TestEnv env;
        add();
        DateRangeDialog range;
        CashRegisterDialog form(&range);
        QCOMPARE(form.windowTitle(), QString("Cash Receipt"));
        form.show();
        refresh(form, range);
        QCOMPARE(column(form.grid, "R No."), QStringList({"AHRE0000001", "AHRE0000002"}));
        QCOMPARE(column(form.grid, "Date"), QStringList({"2083/08/15", "2083/08/16"}));
        QCOMPARE(column(form.grid, "R Type"), QStringList({"Settle", "Checkout"}));
        QCOMPARE(column(form.grid, "User"), QStringList({"ADMIN", "SITA"}));
        QCOMPARE(column(form.grid, "Amount"), QStringList({"1,068.98", "1,500.00"}));
        QCOMPARE(column(form.grid, "Inv No."), QStringList({"AHSP0000001", "AHCO0000001"}));
        QCOMPARE(form.totalBox("amount")->objectName(), QString("txtAmount"));
        QCOMPARE(form.totalBox("amount")->text(), QString("2,568.98"));

        refresh(form, range, true);
        QCOMPARE(column(form.grid, "Date"), QStringList({"2026/12/01", "2026/12/02"}));

        Session::current().fromDate = QDate(2026, 12, 3);
        refresh(form, range);
        QCOMPARE(form.grid->model()->rowCount(), 0);
        QCOMPARE(form.totalBox("amount")->text(), QString("0.00"));
    }

    // Preview or Print before any refresh loads the session's period first, so the register
    // printed is the one the form then shows; it always shows BS dates.
    void printedRegister()
    {
        TestEnv env;
        add();
        CashRegisterDialog form;
        form.show();
        QStringList pages;
        QString mode;
        ReportOutput::setSink([&](Report &r, const QString &m) {
            pages = reportPages(r);
            mode = m;
        });
        form.actPrint->trigger();
        QVERIFY(env.prompts().shown.empty());
        QCOMPARE(mode, QString("Print"));
        QCOMPARE(form.txtFrom->text(), QString("2083/08/01"));
        QCOMPARE(column(form.grid, "R No."), QStringList({"AHRE0000001", "AHRE0000002"}));
        QCOMPARE(form.totalBox("amount")->text(), QString("2,568.98"));
        QCOMPARE(pages.size(), 1);
        for (const char *text : {"Cash Register", "From: 2083/08/01 To 2083/08/26", "Date: 2026/12/12", "Page 1 of 1",
                                 "User Name", "AHRE0000001", "AHRE0000002", "2083/08/15", "Checkout", "SITA"})
            QVERIFY2(pages[0].contains(text), text);
        QVERIFY(!pages[0].contains("AHRE0000003"));
        QCOMPARE(after(pages[0], "Total :"), QString("2,568.98"));

        Session::current().dateType = "AD";
        form.actPreview->trigger();
        QCOMPARE(mode, QString("Preview"));
        QVERIFY(pages[0].contains("2083/08/15"));

        // An empty period prints no page.
        Session::current().fromDate = QDate(2026, 12, 3);
        form.actPreview->trigger();
        QVERIFY(pages.isEmpty());
    }
};

QTEST_MAIN(TestCashRegister)
#include "tst_cashregister.moc"
