// The data generator at a small scale: the hotel it writes keeps every rule of the
// database, the same seed writes the same data, and the rules' checker catches each kind
// of damage it is there for.

#include "DataInvariants.h"
#include "HotelGenerator.h"
#include "TestEnv.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "platform/Database.h"

#include <QCryptographicHash>
#include <QtTest>

namespace {

// Each caller runs this in a fresh TestEnv. The masters are written first and then one generator
// run follows with the given seed and scale, so a test needs no other setup. Progress is off,
// which keeps the test log free of the progress bar the command-line tool draws unless --quiet is
// given.
HotelGenerator::Totals generate(quint64 seed, double scale)
{
    HotelGenerator::createMasters();
    HotelGenerator::Options options;
    options.seed = seed;
    options.scale = scale;
    options.progress = false;
    return HotelGenerator(options).run();
}

// Every row of the tables the generator writes, in key order.
QByteArray digest()
{
    // Every column of every row is hashed as text with a '|' after it. Without the separator, rows
    // "1","23" and "12","3" would both feed "123" and hash alike.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Each query orders by the table's key, so the digest depends only on the content and not on
    // the order in which SQLite stores the rows.
    for (const char *sql : {"select * from register order by guestid", "select * from inhouse order by chkinid",
                            "select * from checkout order by chkoutid", "select * from roomrec order by inv_no",
                            "select * from posbook order by inv_no", "select * from pdetail order by sn",
                            "select * from receipt order by r_no", "select * from roomrack order by roomno"}) {
        Query q;
        q.add(QString::fromLatin1(sql));
        for (q.open(); !q.eof(); q.next())
            for (int c = 0; c < q.columnCount(); ++c)
                hash.addData(q.value(c).toString().toUtf8() + '|');
    }
    // As hex the digest can be compared with QCOMPARE and printed readably when it differs.
    return hash.result().toHex();
}

} // namespace

class DataGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    // At three days the data is large enough to test every kind of stay and check, and small
    // enough to be generated in a test.
    void aFewDaysOfTheHotelKeepEveryRule()
    {
        TestEnv env;
        // A scale of 0.008 of a year yields the three business days the next line asserts.
        const HotelGenerator::Totals t = generate(7, 0.008); // three business days
        QCOMPARE(t.days, 3);
        // "ok" is what SQLite's integrity check reports for an undamaged file. CheckDataInvariants
        // returns the message of each broken rule, so an empty list means all hold.
        QCOMPARE(IntegrityCheck(), QString("ok"));
        QCOMPARE(CheckDataInvariants(), QStringList());

        // About a year's share: 55 stays and 822 checks of 5 lines a day, in every category.
        QVERIFY2(t.stays >= 3 * 45 && t.stays <= 3 * 62, qPrintable(QString::number(t.stays)));
        // Checks must fall within 15 % of 822 a day. Over three days that is between 2096.1 and
        // 2835.9.
        QVERIFY(t.checks >= 3 * 822 * 0.85 && t.checks <= 3 * 822 * 1.15);
        // The totals the generator reports must match the rows it left. Nothing was counted that
        // was not saved, or saved without being counted.
        QCOMPARE(countRows("select count(*) from posbook"), t.checks);
        QCOMPARE(countRows("select count(*) from inhouse"), t.stays);
        // The average number of lines per check must lie strictly between 4 and 6, around the
        // target of 5.
        QVERIFY(double(t.lines) / t.checks > 4 && double(t.lines) / t.checks < 6);
        // Check lines must cover six distinct item types, which are read through each line's item.
        QCOMPARE(countRows("select count(distinct b.ittype) from pdetail a join pitem b on a.itemid=b.itemid"), 6);
        QVERIFY(countRows("select count(*) from checkout") > 2 * 45);
        // More than 30 rooms carry two or more stays, so rooms are emptied and let again within
        // the three days.
        QVERIFY(countRows("select count(distinct roomno) from inhouse where roomno in (select roomno from inhouse "
                          "group by roomno having count(*)>1)") > 30);           // rooms are let again
        QVERIFY(countRows("select count(*) from inhouse where grname<>''") > 0); // groups of rooms
        QVERIFY(countRows("select count(*) from receipt where r_type='Checkout'") > 0);
        // Table and room checks, settled in cash, to rooms and to ledgers, some open.
        QVERIFY(countRows("select count(*) from receipt where r_type='Settle'") > t.checks / 2);
        QVERIFY(countRows("select count(*) from posbook where settled=1 and guestid>0 and sourceid=0") > 0);
        QVERIFY(countRows("select count(*) from posbook where settled=1 and sourceid>0") > 0);
        QVERIFY(countRows("select count(*) from posbook where roomno>0 and printed=0") > 0);
        // Cancelled checks stay printed but with zero amount and VAT, and their count equals the
        // cancellations the generator reports.
        QCOMPARE(countRows("select count(*) from posbook where printed=1 and amount=0 and vat=0"), t.cancelled);
        // The business date stays on the last day generated, inside the fiscal year.
        const QDate last = Session::current().fiscalStart.addDays(2);
        // The third business day is the fiscal start plus 2, and the configured business date must
        // stop there.
        QCOMPARE(GetConfigValue("CURRENT_DATE"), DbDate::toText(last));
        QCOMPARE(countRows("select count(*) from posbook where ddate>'" + DbDate::toText(last) + "'"), 0);

        // A database with stays is refused, not filled twice.
        QVERIFY_THROWS_EXCEPTION(DbError, generate(7, 0.003));
    }

    // Three runs are made, each in its own environment. Seed 3 twice must give identical digests,
    // and seed 4 must give a different one, so the output depends on the seed and on nothing else.
    void theSameSeedWritesTheSameData()
    {
        QByteArray first, again, other;
        {
            TestEnv env;
            generate(3, 0.003);
            first = digest();
        }
        {
            TestEnv env;
            generate(3, 0.003);
            again = digest();
        }
        {
            TestEnv env;
            generate(4, 0.003);
            other = digest();
        }
        QCOMPARE(again, first);
        QVERIFY(other != first);
    }

    // Each row pairs a damaging SQL statement with a fragment that must appear in one of the
    // messages of the broken rules.
    void theRulesCatchDamage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("rule");
        QTest::newRow("a check line lost")
            << "delete from pdetail where sn=(select min(sn) from pdetail where inv_no like '__SP%')"
            << "are the sums of its lines";
        QTest::newRow("a second open stay in a room")
            << "insert into inhouse (guestid, roomno, checkout) select guestid+100000, roomno, 0 from inhouse where "
               "checkout=0 limit 1"
            << "no room holds two open stays";
        QTest::newRow("an occupied room without its stay")
            << "update inhouse set checkout=1 where chkinid=(select max(chkinid) from inhouse where checkout=0)"
            << "an occupied room has exactly one open stay";
        QTest::newRow("a cash receipt lost")
            << "delete from receipt where r_no=(select max(r_no) from receipt where r_type='Settle')"
            << "settled in cash has one settlement receipt";
        QTest::newRow("a check-out receipt for the wrong amount")
            << "update receipt set amount=amount+1 where r_no=(select max(r_no) from receipt where r_type='Checkout')"
            << "check-out receipt takes the guest's balance";
        QTest::newRow("a settled check not printed")
            << "update posbook set printed=0 where inv_no=(select max(inv_no) from posbook where settled=1)"
            << "settled check is printed";
        QTest::newRow("a stay's guest missing")
            << "delete from register where guestid=(select max(guestid) from inhouse)"
            << "every stay's guest is in the register";
        QTest::newRow("a check line without its check")
            << "insert into pdetail (inv_no, qty, rate) values ('1ASP9999999', 1, 10)"
            << "every check line belongs to a check";
        QTest::newRow("a receipt without its check")
            << "update receipt set inv_no='1ASP9999999' where r_no=(select max(r_no) from receipt where "
               "r_type='Settle')"
            << "every receipt names its document";
        // The receipt still points at a real document, but at a check-out rather than a check,
        // which is the wrong kind for a settlement.
        QTest::newRow("a settlement receipt naming a check-out")
            << "update receipt set inv_no=(select min(chkoutid) from checkout) where r_no=(select max(r_no) from "
               "receipt where r_type='Settle')"
            << "every receipt names its document";
        // Written with a leading zero: the numbers are compared as numbers.
        QTest::newRow("a KOT number drawn twice")
            << "update pdetail set type='KOT', kot='0'||(select kot from pdetail where type='KOT' order by sn limit 1) "
               "where sn=(select max(sn) from pdetail where inv_no<>(select inv_no from pdetail where type='KOT' "
               "order by sn limit 1))"
            << "a KOT or BOT number is drawn for one check";
        QTest::newRow("a room occupied without any stay")
            << "update roomrack set rmstatus='OC', guestid=(select max(guestid) from register) where "
               "roomno=(select min(roomno) from roomrack where rmstatus<>'OC')"
            << "an occupied room has exactly one open stay";
        // The cast makes min() pick the numerically lowest stay id. Reopening that stay leaves a
        // check-out behind for a stay that is open again.
        QTest::newRow("a check-out without its stay closed")
            << "update inhouse set checkout=0 where chkinid=(select min(cast(chkinid as integer)) from checkout)"
            << "a closed stay has exactly one check-out";
    }

    // All rows share the same generated database.
    void theRulesCatchDamage()
    {
        QFETCH(QString, damage);
        QFETCH(QString, rule);
        static TestEnv env;
        // The comma expression runs generate and yields true. Since a static local is initialised
        // once, the two days of data are written only for the first row.
        static const bool generated = (generate(11, 0.006), true); // two days: the first guests leave
        QVERIFY(generated);
        // The transaction is never committed, so leaving the function undoes the damage before the
        // next row runs.
        Transaction tx; // rolled back: each case damages the data as generated
        execSql(damage);
        const QStringList broken = CheckDataInvariants();
        // filter keeps each message containing the rule's fragment. On failure every broken rule
        // is printed.
        QVERIFY2(!broken.filter(rule).isEmpty(), qPrintable(broken.join('\n')));
    }
};

QTEST_MAIN(DataGeneratorTest)
#include "tst_datagen.moc"
