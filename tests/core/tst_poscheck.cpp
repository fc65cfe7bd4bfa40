/*
 * Drives PosCheck, the point-of-sale check. Lines are added with a matching pitem row created for
 * each, percents are set per category or overall, and the boxes (amount, percent, discount,
 * service charge, VAT, net) are read back as formatted strings. post runs inside a Transaction
 * that the helper commits only once post returns, and the stored posbook header and pdetail lines
 * are then checked by SQL. Tests cover the two number series: open checks take AHPS numbers and
 * printed bills take AHSP numbers. They also cover loading by number, by table and by room and
 * guest, and saves refused with DbError when the stored check changed meanwhile.
 */
#include "TestEnv.h"

#include "core/CheckNet.h"
#include "core/NumberRoutines.h"
#include "core/PosCheck.h"
#include "core/Session.h"
#include "platform/Database.h"

#include <QLocale>
#include <QtTest>

namespace {

void addItem(int id, const QString &ittype, double rate, double scharge, double vat)
{
    // The item's particular is "ITEM <id>", the same text addLines gives the check line.
    Query q;
    q.add("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (:id, :t, :p, :r, :v, :s)");
    q.bind("id", id).bind("t", ittype).bind("p", QString("ITEM %1").arg(id)).bind("r", rate);
    q.bind("v", vat).bind("s", scharge);
    q.exec();
}

// Lines written as "FOOD 1 100.00 10 13; - 1 20 0 0": category ("-" none), qty, rate,
// service charge %, VAT %. Each line gets an item of its own, 101 upwards.
void addLines(PosCheck &check, const QString &lines, const QString &kot = "1")
{
    // Ids continue after the items already stored, so several calls in one test never reuse an id:
    // with two items stored, the next line gets 103.
    int id = 101 + countRows("select count(*) from pitem");
    for (const QString &text : lines.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = text.simplified().split(' ');
        // Fields are split on single blanks after simplified(). The order is category, qty, rate,
        // service charge %, VAT %, and f[3] and f[4] are passed in addItem's order (scharge, then
        // vat).
        addItem(id, f[0] == "-" ? "" : f[0], f[2].toDouble(), f[3].toDouble(), f[4].toDouble());
        // The line's rate is the item's rate; kot defaults to "1" and the type is always "KOT".
        check.addLine({.itemNo = id,
                       .qty = f[1].toInt(),
                       .rate = f[2].toDouble(),
                       .particular = QString("ITEM %1").arg(id),
                       .kot = kot,
                       .type = "KOT"});
        ++id;
    }
}

QString boxes(const PosCheck::Boxes &b, bool withPercent)
{
    // The percent box belongs only to categories, so totals are always joined with withPercent
    // false.
    QStringList parts{b.amount};
    if (withPercent)
        parts << b.percent;
    parts << b.discount << b.scharge << b.vat << b.net;
    return parts.join('/');
}

QString post(PosCheck &check, bool printed)
{
    // If post throws, t is never committed and the exception reaches the caller; the DbError tests
    // rely on this.
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    return number;
}

// The guest checks in to the room: room checks are charged only to a guest staying in them.
void checkIn(int guestId, int roomNo)
{
    // The upsert marks the room occupied by the guest whether or not a roomrack row exists. The
    // inhouse row with checkout 0 makes the guest a current stay.
    execSql(QString("insert into roomrack (roomno, rmstatus, guestid) values (%1, 'OC', %2) on conflict(roomno) do "
                    "update set rmstatus='OC', guestid=%2")
                .arg(roomNo)
                .arg(guestId));
    execSql(QString("insert into inhouse (guestid, roomno, checkout) values (%1, %2, 0)").arg(guestId).arg(roomNo));
}

QString newCheck(const QString &table, const QString &lines, bool printed, const QString &kot = "1")
{
    PosCheck check;
    check.tableNo = table;
    addLines(check, lines, kot);
    return post(check, printed);
}

} // namespace

class TestPosCheck : public QObject {
    Q_OBJECT

private slots:
    // Percents and amounts must never follow the machine's decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void computesTheBoxesInTheirRoundingOrder_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("percentOf"); // "FOOD", "ALL" (the overall box) or "" for none
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("fourDigit");
        QTest::addColumn<QString>("food");   // amount/percent/discount/scharge/vat/net
        QTest::addColumn<QString>("totals"); // amount/discount/scharge/vat/net

        // Each box is taken from the rounded ones before it: discount 10 % of 100 is 10.00,
        // service charge 10 % of 90 is 9.00, and VAT 13 % of 99 is 12.87. The net is 90 + 9 +
        // 12.87 = 111.87.
        QTest::newRow("discount, service charge and VAT") << "FOOD 1 100.00 10 13"
                                                          << "FOOD"
                                                          << "10" << false << "100.00/10.00/10.00/9.00/12.87/111.87"
                                                          << "100.00/10.00/9.00/12.87/111.87";
        QTest::newRow("100 % is accepted") << "FOOD 1 100.00 10 13"
                                           << "FOOD"
                                           << "100" << false << "100.00/100.00/100.00/0.00/0.00/0.00"
                                           << "100.00/100.00/0.00/0.00/0.00";
        // A percent above 100 is set back to zero, so no discount is given: service charge 10 % of
        // 100 is 10.00, VAT 13 % of 110 is 14.30, and the net is 124.30.
        QTest::newRow("100.01 % is reset") << "FOOD 1 100.00 10 13"
                                           << "FOOD"
                                           << "100.01" << false << "100.00/0.00/0.00/10.00/14.30/124.30"
                                           << "100.00/0.00/10.00/14.30/124.30";
        QTest::newRow("overall 100.01 % is reset") << "FOOD 1 100.00 10 13"
                                                   << "ALL"
                                                   << "100.01" << false << "100.00/0.00/0.00/10.00/14.30/124.30"
                                                   << "100.00/0.00/10.00/14.30/124.30";
        // VAT is taken line by line at each item's rate: 13 % of 110 plus 10 % of 55 gives 14.30 +
        // 5.50 = 19.80.
        QTest::newRow("two VAT rates in one category") << "FOOD 1 100.00 10 13; FOOD 1 50.00 10 10"
                                                       << ""
                                                       << "" << false << "150.00/0.00/0.00/15.00/19.80/184.80"
                                                       << "150.00/0.00/15.00/19.80/184.80";
        // The uncategorized 20.00 enters the total amount but none of the other totals, so the
        // total net is 90.00 on an amount of 120.00.
        QTest::newRow("a line without a category counts in the amount only")
            << "FOOD 1 100.00 0 0; - 1 20.00 10 13"
            << "ALL"
            << "10" << false << "100.00/10.00/10.00/0.00/0.00/90.00"
            << "120.00/10.00/0.00/0.00/90.00";
        QTest::newRow("overall percent in every category") << "FOOD 1 100.00 0 0; BEVERAGE 1 50.00 0 0"
                                                           << "ALL"
                                                           << "10" << false << "100.00/10.00/10.00/0.00/0.00/90.00"
                                                           << "150.00/15.00/0.00/0.00/135.00";
        // Each line's service charge of 0.005 is summed unrounded to 0.015, which rounds to 0.02.
        // Rounding each line first would give a different total.
        QTest::newRow("service charge summed unrounded over lines")
            << "FOOD 1 0.05 10 0; FOOD 1 0.05 10 0; FOOD 1 0.05 10 0"
            << ""
            << "" << false << "0.15/0.00/0.00/0.02/0.00/0.17"
            << "0.15/0.00/0.02/0.00/0.17";
        QTest::newRow("half a cent of VAT rounds up") << "FOOD 1 1.25 0 10"
                                                      << ""
                                                      << "" << false << "1.25/0.00/0.00/0.00/0.13/1.38"
                                                      << "1.25/0.00/0.00/0.13/1.38";
        QTest::newRow("half a cent of discount rounds up") << "FOOD 1 0.25 0 0"
                                                           << "FOOD"
                                                           << "10" << false << "0.25/10.00/0.03/0.00/0.00/0.22"
                                                           << "0.25/0.03/0.00/0.00/0.22";
        // In whole units each box rounds from the rounded ones before it. The amount is 100; the
        // discount is 12.5 % of 100 = 12.5, giving 13; service charge 10 % of 87 = 8.7 gives 9;
        // VAT 13 % of 96 = 12.48 gives 12; and the net is 87 + 9 + 12 = 108.
        QTest::newRow("whole units") << "FOOD 1 100.40 10 13"
                                     << "FOOD"
                                     << "12.5" << true << "100/13/13/9/12/108"
                                     << "100/13/9/12/108";
    }
    void computesTheBoxesInTheirRoundingOrder()
    {
        QFETCH(QString, lines);
        QFETCH(QString, percentOf);
        QFETCH(QString, percent);
        QFETCH(bool, fourDigit);
        QFETCH(QString, food);
        QFETCH(QString, totals);
        TestEnv env;
        // The whole-unit mode is switched through the session's config string, "YES" or "NO".
        Session::current().config.fourDigit = fourDigit ? "YES" : "NO";
        PosCheck check;
        addLines(check, lines);
        // Category 0 takes the first row's FOOD percent; "" leaves every percent unset.
        if (percentOf == "FOOD")
            check.setCategoryPercent(0, percent);
        else if (percentOf == "ALL")
            check.setOverallPercent(percent);
        QCOMPARE(boxes(check.category(0), true), food);
        QCOMPARE(boxes(check.totals(), false), totals);
    }

    void deletingALineRecomputesTheCategoryDiscount()
    {
        TestEnv env;
        PosCheck check;
        check.tableNo = "4";
        // Two lines of 100.00 at 10 % give a category discount of 20.00 before the deletion.
        addLines(check, "FOOD 1 100.00 0 0; FOOD 1 100.00 0 0");
        check.setCategoryPercent(0, "10");
        QCOMPARE(check.category(0).discount, QString("20.00"));
        check.deleteLine(check.lines().first().sn);
        QCOMPARE(check.category(0).discount, QString("10.00"));
        QCOMPARE(check.totals().net, QString("90.00"));
        const QString no = post(check, false);
        // Both the stored header and the sum of the stored lines carry the recomputed 10.00, not
        // the 20.00 held before the deletion.
        QCOMPARE(sqlValue("select discount from posbook where inv_no='" + no + "'").toDouble(), 10.0);
        QCOMPARE(sqlValue("select sum(discount) from pdetail where inv_no='" + no + "'").toDouble(), 10.0);
    }

    void postWritesTheHeaderAndUnroundedLines()
    {
        TestEnv env;
        checkIn(7, 201);
        PosCheck check;
        check.room = true;
        check.tableNo = "201";
        check.guestId = 7;
        check.server = "RAM";
        check.cvr = "2";
        // The amount is 100 + 3 x 0.35 = 101.05. Service charge and VAT are sums of unrounded line
        // figures: 9 + 0.0945 = 9.0945 gives 9.09, and 12.87 + 0.135135 = 13.005135 gives 13.01.
        addLines(check, "FOOD 1 100.00 10 13; FOOD 3 0.35 10 13");
        check.setCategoryPercent(0, "10");
        const QString no = post(check, false);
        QCOMPARE(no, QString("AHPS0000001"));
        Query h;
        h.add("select * from posbook where inv_no=:n");
        h.bind("n", no);
        h.open();
        QCOMPARE(h.number("amount"), 101.05);
        QCOMPARE(h.number("discount"), 10.11); // 10 % of the rounded 101.05
        QCOMPARE(h.number("scharge"), 9.09);
        QCOMPARE(h.number("vat"), 13.01);
        // The net is 101.05 − 10.11 + 9.09 + 13.01 = 113.04.
        QCOMPARE(check.totals().net, QString("113.04"));
        // The net is one rule on the form, over the stored header and summed over the lines.
        const QString ofCheck = " where inv_no='" + no + "'";
        QCOMPARE(FormatAmount(sqlValue("select " + CheckNetSql() + " from posbook" + ofCheck).toDouble()),
                 QString("113.04"));
        QCOMPARE(FormatAmount(sqlValue("select sum(" + LineNetSql("l") + ") from pdetail l" + ofCheck).toDouble()),
                 QString("113.04"));
        // Room and guest are written only to the header; the lines carry roomno 0 and guestid 0.
        QCOMPARE(h.integer("roomno"), 201);
        QCOMPARE(h.integer("guestid"), 7);
        QCOMPARE(h.str("server"), QString("RAM"));
        QCOMPARE(h.integer("printed"), 0);
        QCOMPARE(h.integer("settled"), 0);
        QVERIFY(h.isNull("settldate"));
        QCOMPARE(h.date("ddate"), QDate(2026, 12, 12));
        Query l;
        l.add("select * from pdetail where inv_no=:n order by sn");
        l.bind("n", no);
        l.open();
        // open() already sits on the first row, as the header h is read without next(), so next()
        // moves to the second line, the 3 x 0.35 one.
        l.next();
        // 3 x 0.35 = 1.05: discount 0.105, service charge 0.0945, VAT 0.135135, none rounded.
        QVERIFY(qAbs(l.number("discount") - 0.105) < 1e-9);
        QVERIFY(qAbs(l.number("scharge") - 0.0945) < 1e-9);
        QVERIFY(qAbs(l.number("vat") - 0.135135) < 1e-9);
        QCOMPARE(l.number("vat_pc"), 13.0);
        QCOMPARE(l.integer("roomno"), 0);
        QCOMPARE(l.integer("guestid"), 0);
    }

    void numbersOpenChecksAndBills()
    {
        TestEnv env;
        QCOMPARE(newCheck("1", "FOOD 1 10.00 0 0", false, "1"), QString("AHPS0000001"));
        QCOMPARE(newCheck("2", "FOOD 1 10.00 0 0", false, "2"), QString("AHPS0000002"));

        // Printing the highest open check moves it into the bill series; its PS number is
        // then handed out again.
        {
            PosCheck check;
            QVERIFY(check.loadOpen("AHPS0000002"));
            // Printing open check 2 stores it under a bill number and removes every row under its
            // old number.
            QCOMPARE(post(check, true), QString("AHSP0000001"));
        }
        QCOMPARE(countRows("select count(*) from posbook where inv_no='AHPS0000002'"), 0);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='AHPS0000002'"), 0);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='AHSP0000001'"), 1);
        // The freed AHPS0000002 is handed to the next open check.
        QCOMPARE(newCheck("3", "FOOD 1 10.00 0 0", false, "3"), QString("AHPS0000002"));

        // A new check printed at once takes no open-check number.
        QCOMPARE(newCheck("4", "FOOD 1 10.00 0 0", true, "4"), QString("AHSP0000002"));
        QCOMPARE(newCheck("5", "FOOD 1 10.00 0 0", false, "5"), QString("AHPS0000003"));

        // A printed bill edited and printed again keeps its number and is unsettled.
        execSql("update posbook set settled=1, settleby=1, settldate='2026/12/12' where inv_no='AHSP0000001'");
        PosCheck check;
        QVERIFY(check.loadPrinted("AHSP0000001"));
        addLines(check, "FOOD 1 5.00 0 0", "9");
        // The edited bill keeps its number. Its one new line is added to the stored one, giving
        // two, and it is stored printed, unsettled and with a null settldate.
        QCOMPARE(post(check, true), QString("AHSP0000001"));
        QCOMPARE(countRows("select count(*) from posbook where inv_no='AHSP0000001' and settled=0 and printed=1 "
                           "and settldate is null"),
                 1);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='AHSP0000001'"), 2);
    }

    void loadRenumbersLinesAndDerivesPercents()
    {
        TestEnv env;
        PosCheck check;
        check.tableNo = "8";
        addLines(check, "BEVERAGE 1 1.00 0 0; FOOD 3 12.00 10 13; FOOD 1 7.00 10 13");
        // The BEVERAGE line is deleted before posting, so the loaded lines are renumbered from 1
        // and the first one is the 3 x 12.00 line.
        check.deleteLine(check.lines().first().sn);
        check.setCategoryPercent(0, "10");
        const QString no = post(check, false);
        execSql("update pitem set vat=10"); // a loaded check takes the items' current percents

        PosCheck loaded;
        QVERIFY(loaded.loadOpen(no));
        QCOMPARE(loaded.checkNo(), no);
        QCOMPARE(loaded.tableNo, QString("8"));
        QCOMPARE(loaded.lines().size(), 2);
        QCOMPARE(loaded.lines().at(0).sn, 1);
        QCOMPARE(loaded.lines().at(1).sn, 2);
        QCOMPARE(loaded.lines().at(0).qty, 3);
        // 3 x 12.00 at 10 %: 3.60 of 36.00, not 3 or 10.80.
        QCOMPARE(boxes(loaded.category(0), true), QString("43.00/10.00/4.30/3.87/4.26/46.83"));

        // A failed load also clears a previously loaded check, leaving no lines and zero totals.
        QVERIFY(!loaded.loadOpen("AHPS0000099"));
        QVERIFY(!loaded.isLoaded());
        QCOMPARE(loaded.totals().net, QString("0.00"));
        QCOMPARE(loaded.lines().size(), 0);
    }

    // A check kept open and loaded back shows every box as before it was saved, and printed
    // then it stores those figures: its percents are those its lines were saved with, not
    // ones derived from discounts rounded line by line.
    void aLoadedCheckShowsWhatItWasSavedWith_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("percents"); // "FOOD 10; BEVERAGE 12.5"
        QTest::addColumn<QString>("net");      // shown before saving
        // times(3, line) gives three copies of line joined by "; ", one item each.
        const auto times = [](int n, const QString &line) { return QStringList(n, line).join("; "); };
        QTest::newRow("3 x 33.33 at 10 %") << times(3, "FOOD 1 33.33 10 13") << "FOOD 10"
                                           << "111.86";
        QTest::newRow("5 x 16.65 at 10 %") << times(5, "FOOD 1 16.65 10 13") << "FOOD 10"
                                           << "93.12";
        QTest::newRow("7 x 0.05 at 10 %") << times(7, "FOOD 1 0.05 10 13") << "FOOD 10"
                                          << "0.39";
        QTest::newRow("two categories and a line without one")
            << times(2, "FOOD 3 33.33 10 13") + "; " + times(3, "BEVERAGE 1 16.65 0 13") + "; - 1 20.00 0 0"
            << "FOOD 12.5; BEVERAGE 33.33"
            << "255.13";
    }
    void aLoadedCheckShowsWhatItWasSavedWith()
    {
        QFETCH(QString, lines);
        QFETCH(QString, percents);
        QFETCH(QString, net);
        TestEnv env;
        // Every category box plus the totals, each with its percent, so any difference in any box
        // fails the comparison.
        const auto shown = [](const PosCheck &check) {
            QStringList all;
            for (int c = 0; c < PosCheck::CategoryCount; ++c)
                all << boxes(check.category(c), true);
            return all << boxes(check.totals(), true);
        };
        QStringList before;
        QString no;
        {
            PosCheck check;
            check.tableNo = "7";
            addLines(check, lines);
            for (const QString &p : percents.split("; "))
                check.setCategoryPercent(PosCheck::categoryIndex(p.section(' ', 0, 0)), p.section(' ', 1));
            QCOMPARE(check.totals().net, net);
            before = shown(check);
            no = post(check, false);
        }
        PosCheck loaded;
        QVERIFY(loaded.loadOpen(no));
        QCOMPARE(shown(loaded), before);

        const QString bill = post(loaded, true);
        // SQLite's printf formats the stored header to two decimals, to compare it with the box
        // strings.
        const QString header = "select printf('%.2f/%.2f/%.2f/%.2f', amount, discount, scharge, vat) from posbook "
                               "where inv_no='" +
                               bill + "'";
        const PosCheck::Boxes t = loaded.totals();
        QCOMPARE(sqlValue(header).toString(), QStringList({t.amount, t.discount, t.scharge, t.vat}).join('/'));
        PosCheck printed;
        QVERIFY(printed.loadPrinted(bill));
        QCOMPARE(shown(printed), before);
    }

    void savingALoadedCheckReplacesOnlyItsOwnRows()
    {
        TestEnv env;
        const QString first = newCheck("1", "FOOD 1 10.00 0 0", false, "1");
        const QString second = newCheck("2", "FOOD 1 20.00 0 0", false, "2");
        PosCheck check;
        // false loads a table check rather than a room check. The same check is then saved with a
        // third line added.
        QVERIFY(check.loadOpenOf("1", false));
        QCOMPARE(check.loadedNo(), first);
        addLines(check, "FOOD 1 5.00 0 0", "3");
        QCOMPARE(post(check, false), first);
        // The first check's rows are replaced by its old line plus the new one, while the second
        // check keeps its own row.
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + first + "'"), 2);
        QCOMPARE(sqlValue("select amount from posbook where inv_no='" + first + "'").toDouble(), 15.0);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + second + "'"), 1);
        QCOMPARE(countRows("select count(*) from posbook"), 2);
    }

    void aTableWithTwoOpenChecksLoadsOnlyTheLowest()
    {
        TestEnv env;
        const QString first = newCheck("5", "FOOD 1 10.00 0 0", false, "1");
        // A second open check of the same table, as two workstations could leave it, and a
        // room check that shares the number.
        execSql("insert into posbook (fy, firm, inv_no, tblno, printed, roomno) values ('A', 1, 'AHPS0000007', "
                "'5', 0, 0)");
        execSql("insert into pdetail (inv_no, itemid, qty, rate) values ('AHPS0000007', 101, 1, 99)");
        execSql("insert into posbook (fy, firm, inv_no, tblno, printed, roomno) values ('A', 1, 'AHPS0000003', "
                "'5', 0, 5)");
        PosCheck check;
        QVERIFY(check.loadOpenOf("5", false));
        // Of the two open table checks, the lower number is loaded, and only its single line of
        // 10.00 comes with it.
        QCOMPARE(check.checkNo(), first);
        QCOMPARE(check.lines().size(), 1);
        QCOMPARE(check.totals().amount, QString("10.00"));
        // With room true the number is looked up among room checks, so the room check that shares
        // the number 5 is found.
        QCOMPARE(PosCheck::openCheckOf("5", true), QString("AHPS0000003"));
    }

    // Guest 7 left room 201 with an open check, which the check-out counted in the balance;
    // guest 8 now stays in 201. Guest 8's check is a new one: lines added to guest 7's check
    // would never be collected.
    void aRoomsOpenCheckIsThatOfTheGuestStayingInIt()
    {
        TestEnv env;
        checkIn(7, 201);
        PosCheck left;
        left.room = true;
        left.tableNo = "201";
        left.guestId = 7;
        addLines(left, "FOOD 1 10.00 0 0");
        const QString leftNo = post(left, false);
        execSql("update inhouse set checkout=1 where guestid=7");
        checkIn(8, 201);

        PosCheck check;
        // Given guest 8, no check is found although room 201 has an open check; given guest 7,
        // that check loads.
        QVERIFY(!check.loadOpenOf("201", true, 8));
        QVERIFY(check.loadOpenOf("201", true, 7));
        QCOMPARE(check.checkNo(), leftNo);

        PosCheck next;
        next.room = true;
        next.tableNo = "201";
        next.guestId = 8;
        addLines(next, "FOOD 1 20.00 0 0", "2");
        const QString nextNo = post(next, false);
        QVERIFY(nextNo != leftNo);
        // The new check is written with the guest staying now, and guest 7's check keeps its
        // single line.
        QCOMPARE(sqlValue("select guestid from posbook where inv_no='" + nextNo + "'").toInt(), 8);
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + leftNo + "'"), 1);
    }

    void saveIsRefusedWhenTheCheckChangedMeanwhile()
    {
        TestEnv env;
        const QString no = newCheck("6", "FOOD 1 10.00 0 0", false, "1");
        {
            PosCheck check;
            QVERIFY(check.loadOpen(no));
            addLines(check, "FOOD 1 5.00 0 0", "2");
            // Another workstation prints it in the meantime.
            execSql("update posbook set printed=1 where inv_no='" + no + "'");
            // The refused save throws, and its added line is not written: the check still holds
            // one line afterwards.
            QVERIFY_THROWS_EXCEPTION(DbError, post(check, false));
        }
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + no + "'"), 1);

        // A new check for a table that meanwhile got an open check is not saved beside it.
        PosCheck second;
        second.tableNo = "7";
        addLines(second, "FOOD 1 5.00 0 0", "4");
        const QString other = "AHPS0000005";
        execSql("insert into posbook (fy, firm, inv_no, tblno, printed, roomno) values ('A', 1, '" + other +
                "', '7', 0, 0)");
        // The new check is refused, and only the open check inserted meanwhile remains for table
        // 7.
        QVERIFY_THROWS_EXCEPTION(DbError, post(second, false));
        QCOMPARE(countRows("select count(*) from posbook where tblno='7'"), 1);
        QCOMPARE(sqlValue("select inv_no from posbook where tblno='7'").toString(), other);
    }
};

QTEST_MAIN(TestPosCheck)
#include "tst_poscheck.moc"
