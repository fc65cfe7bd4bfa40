/*
 * Tests that post two checks and read back, as text, the invoice that PrintInvoice would print.
 * saveBills seeds a guest, a room and three items, then posts a room check and a table check, each
 * in its own committed transaction, and returns their invoice numbers. printed redirects report
 * output into a lambda, prints one invoice, and returns the pages joined by form feeds. The tests
 * vary the original flag, paper size, company details, stored amounts and later item settings,
 * then check titles, figures, line order and words.
 */
#include "ReportText.h"
#include "TestEnv.h"

#include "core/AmountInWords.h"
#include "core/PosCheck.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/InvoicePrinting.h"

#include <QtTest>

namespace {

// Each item carries its own vat and scharge columns; JUICE is given vat 0, which is what keeps the
// table bill free of VAT.
void addItem(int id, const QString &ittype, const QString &name, double rate, double scharge, double vat)
{
    Query q;
    q.add("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (:id, :t, :p, :r, :v, :s)");
    q.bind("id", id).bind("t", ittype).bind("p", name).bind("r", rate).bind("v", vat).bind("s", scharge);
    q.exec();
}

// A printed room bill for guest 7 in room 201: SOUP (KOT 2) at 10 % discount, then two
// TEA (KOT 1) without; amount 110.00, discount 10.00, service charge 10.00, VAT 14.30.
// A printed table bill without VAT: one JUICE of 40.00 with 10 % service charge.
struct Bills {
    QString room;
    QString table;
};

Bills saveBills()
{
    execSql("insert into register (guestid, guestname) values (7, 'RAM BAHADUR')");
    execSql("insert into roomrack (roomno, rmstatus, guestid) values (201, 'OC', 7)");
    execSql("insert into inhouse (guestid, roomno, checkout) values (7, 201, 0)");
    // Worked from these rates: SOUP 100 plus TEA 2 x 5 gives 110; less 10 discount on SOUP, the 10
    // % service charge on the discounted 90 plus 10 is 10; VAT 13 % on 110 is 14.30; the net is
    // 124.30.
    addItem(101, "FOOD", "SOUP", 100, 10, 13);
    addItem(102, "BEVERAGE", "TEA", 5, 10, 13);
    addItem(103, "BEVERAGE", "JUICE", 40, 10, 0);
    Bills bills;
    PosCheck check;
    check.room = true;
    check.tableNo = "201";
    check.guestId = 7;
    check.server = "HARI";
    check.cvr = "2";
    check.addLine({.itemNo = 101, .qty = 1, .rate = 100, .particular = "SOUP", .kot = "2", .type = "KOT"});
    check.addLine({.itemNo = 102, .qty = 2, .rate = 5, .particular = "TEA", .kot = "1", .type = "BOT"});
    // The percent is set before post so that the discount is saved with the check.
    check.setCategoryPercent(0, "10");
    {
        Transaction t;
        // post(true) returns the new invoice number; the commit comes after it, so a throwing post
        // leaves the transaction uncommitted.
        bills.room = check.post(true);
        t.commit();
    }
    // The same PosCheck is reused for the second bill, so clear() must run first or the room lines
    // would be carried over.
    check.clear();
    check.tableNo = "12";
    check.addLine({.itemNo = 103, .qty = 1, .rate = 40, .particular = "JUICE", .kot = "3", .type = "BOT"});
    Transaction t;
    bills.table = check.post(true);
    t.commit();
    return bills;
}

// The bill as the printer would get it, read back from its PDF.
QString printed(const QString &invNo, const QString &original)
{
    QStringList pages;
    QString mode;
    // The lambda captures local variables by reference, so the sink is emptied again right after
    // printing; otherwise a later report would write through dangling references.
    ReportOutput::setSink([&](Report &report, const QString &m) {
        pages = reportPages(report);
        mode = m;
    });
    PrintInvoice(invNo, "Print", "NEW ROAD, KATHMANDU", original);
    ReportOutput::setSink({});
    // No pages, as for an unknown invoice, falls through and returns an empty string.
    if (!pages.isEmpty() && mode != "Print")
        return "wrong mode " + mode;
    return pages.join('\f');
}

// indexOf gives -1 when the part is absent, so a missing part sorts before every present one.
int position(const QString &text, const QString &part)
{
    return int(text.indexOf(part));
}

void setCompany()
{
    Session::current().companyPhone = "01-4444444";
    Session::current().email = "desk@hotel.example";
}

} // namespace

class TestBill : public QObject {
    Q_OBJECT

private slots:
    void fullBillShowsTheStoredCheck()
    {
        TestEnv env;
        setCompany();
        // The registration number is stored before printing, so the header must read it from the
        // firm row.
        execSql("update firms set regno='PAN 300123456' where firm=1");
        const Bills bills = saveBills();
        const QString bill = printed(bills.room, "YES");
        for (const QString &part :
             {QString("TAX INVOICE"), QString("HOTEL"), QString("PAN 300123456"), QString("NEW ROAD, KATHMANDU"),
              QString("01-4444444"), QString("desk@hotel.example"), QString("2083/08/26 (2026/12/12)"), bills.room,
              QString("Room No."), QString("201"), QString("RAM BAHADUR"), QString("110.00"), QString("14.30"),
              QString("124.30"), QString("Posted By"), QString("ADMIN"), QString("Guest Signature")})
            QVERIFY2(bill.contains(part), qPrintable(part + " missing in:\n" + bill));
        QVERIFY(!bill.contains("Table No."));
        QVERIFY(!bill.contains("INVOICE COPY"));
        // Both sides are simplified because the words may wrap across lines of the page.
        QVERIFY(bill.simplified().contains("Inwords Rs.: " + ProperCase(AmountInWords(124.30)).simplified()));
        QVERIFY(bill.contains("Twenty-four"));

        // Lines by KOT: TEA (KOT 1) before SOUP (KOT 2); TEA has no discount to show.
        QVERIFY(position(bill, "TEA") < position(bill, "SOUP"));
        const QString teaLine = bill.split('\n').filter("TEA").first().simplified();
        QCOMPARE(teaLine, QString("1 TEA 2 5.00 10.00 1"));
        QVERIFY(bill.split('\n').filter("SOUP").first().simplified().endsWith("100.00 100.00 10.00 2"));
    }

    // A net too large to spell is told as the bill is made; the bill prints without its words.
    void aNetTooLargeToSpellIsTold()
    {
        TestEnv env;
        const Bills bills = saveBills();
        // The amount is raised in the stored row after posting, so any prompt can only come from
        // printing.
        execSql("update posbook set amount=2e18 where inv_no='" + bills.table + "'");
        // Prompts raised while posting are cleared, so only those from printing are compared.
        env.prompts().reset();
        const QString bill = printed(bills.table, "YES");
        QCOMPARE(env.prompts().texts(),
                 QStringList{"Sorry this is too large ! larger than the budget of the whole world !!"});
        QVERIFY(bill.contains("Inwords Rs.:"));
    }

    void aCopyIsTitledAsACopyAndReprintsTheSameFigures()
    {
        TestEnv env;
        setCompany();
        const Bills bills = saveBills();
        const QString first = printed(bills.room, "NO");
        QVERIFY(first.contains("INVOICE COPY"));
        QVERIFY(!first.contains("TAX INVOICE"));
        // Later: other item percents, another day, another user at the keyboard.
        execSql("update pitem set vat=5, scharge=0");
        Clock::set(QDateTime(QDate(2026, 12, 14), QTime(18, 0)));
        TestEnv::logIn(1, QDate(2026, 12, 14));
        setCompany();
        QCOMPARE(printed(bills.room, "NO"), first);
    }

    void smallBill()
    {
        TestEnv env;
        setCompany();
        const Bills bills = saveBills();
        // The layout is picked from the session's paper size at print time, so setting it after
        // posting is enough.
        Session::current().config.paperSize = "SMALL";
        const QString room = printed(bills.room, "YES");
        for (const QString &part : {QString("INVOICE"), QString("HOTEL"), QString("Table No."), QString("201"),
                                    QString("RAM BAHADUR"), QString("Date: 2083/08/26"), QString("2026/12/12"),
                                    QString("HARI cvr: 2"), QString("Vat"), QString("14.30"), QString("124.30")})
            QVERIFY2(room.contains(part), qPrintable(part + " missing in:\n" + room));
        QVERIFY(!room.contains("Room No."));
        QVERIFY(!room.contains("INVOICE COPY"));
        QVERIFY(!room.contains("Inwords"));
        // The title band shows the first line's KOT: TEA's KOT 1.
        QVERIFY(room.split('\n').filter("KOT").first().simplified().endsWith(": 1"));

        const QString table = printed(bills.table, "NO");
        QVERIFY(table.contains("INVOICE COPY"));
        QVERIFY(table.contains("Service Charge"));
        QVERIFY2(!table.contains("Vat"), qPrintable(table));

        // The full bill prints its VAT line at 0.00.
        Session::current().config.paperSize = "";
        const QString full = printed(bills.table, "YES");
        QVERIFY(full.contains("Table No."));
        QVERIFY(full.split('\n').filter("Vat").first().simplified().endsWith("Vat 0.00"));
    }

    // A guest's name in Devanagari prints, and reads back from the file, as typed.
    void devanagariName_data()
    {
        QTest::addColumn<QString>("paperSize");
        QTest::newRow("full") << "";
        QTest::newRow("small") << "SMALL";
    }
    void devanagariName()
    {
        // Each data row runs the same check once under the full layout and once under the small
        // one.
        QFETCH(QString, paperSize);
        TestEnv env;
        const Bills bills = saveBills();
        execSql(QString::fromUtf8("update register set guestname='राम शर्मा' where guestid=7"));
        Session::current().config.paperSize = paperSize;
        const QString bill = printed(bills.room, "YES");
        QVERIFY2(bill.contains(QString::fromUtf8(": राम शर्मा")), qPrintable(bill));
    }

    void anUnknownNumberPrintsNothing()
    {
        TestEnv env;
        // An unknown number gives no pages under both layouts.
        QCOMPARE(printed("AHSP0000099", "YES"), QString());
        Session::current().config.paperSize = "SMALL";
        QCOMPARE(printed("AHSP0000099", "YES"), QString());
    }
};

QTEST_MAIN(TestBill)
#include "tst_bill.moc"
