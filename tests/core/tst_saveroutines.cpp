#include "TestEnv.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QtTest>
#include <functional>

namespace {

const QString Db = ConnectionName::Main;
const QDateTime Noon(QDate(2026, 12, 12), QTime(12, 30, 5));

} // namespace

class TestSaveRoutines : public QObject {
    Q_OBJECT

private slots:
    void mastersInsertThenEdit()
    {
        TestEnv env;
        Transaction tx;
        SaveSource(Db, "Insert", "AGENT ONE", 101);
        SaveSource(Db, "Edit", "AGENT 1", 101);
        SaveNation(Db, "Insert", "NP", "NEPALESE");
        SaveNation(Db, "Edit", "NP", "NEPALI");
        SaveRoomGroup(101, Db, "Insert", "STANDARD");
        SaveRoom(Db, "Insert", "TWIN", "VC", "", 201, 101, 0);
        SaveRoom(Db, "Edit", "DOUBLE", "BL", "PAINT", 201, 101, 0);
        SaveItem(Db, "Insert", "FOOD", "TEA", 101, 50, "", 13, 10, 0, "T");
        SaveItem(Db, "Edit", "BEVERAGE", "TEA", 101, 55.5, "BAR", 13, 10, 2, "T1");
        SaveGuest(Db, "Insert", "RAM", "NP", "VIP", 7, "KTM", "01", "r@x");
        SaveGuest(Db, "Edit", "RAM K", "NP", "CIP", 7, "PKR", "02", "");
        tx.commit();

        Query q;
        q.add("select s.sourcenm, n.nationality, r.rmtype, r.rmstatus, r.remarks, p.ittype, p.rate, p.grpid,");
        q.add(" p.ref_code, g.guestname, g.guestclass, g.address, g.email");
        q.add(" from bsource s, nation n, roomrack r, pitem p, register g");
        q.add(" where s.sourceid=101 and n.natid='NP' and r.roomno=201 and p.itemid=101 and g.guestid=7");
        q.open();
        QCOMPARE(q.str("sourcenm"), QString("AGENT 1"));
        QCOMPARE(q.str("nationality"), QString("NEPALI"));
        QCOMPARE(q.str("rmtype") + q.str("rmstatus") + q.str("remarks"), QString("DOUBLEBLPAINT"));
        QCOMPARE(q.str("ittype"), QString("BEVERAGE"));
        QCOMPARE(q.number("rate"), 55.5);
        QCOMPARE(q.integer("grpid"), 2);
        QCOMPARE(q.str("ref_code"), QString("T1"));
        QCOMPARE(q.str("guestname") + "|" + q.str("guestclass") + "|" + q.str("address") + "|" + q.str("email"),
                 QString("RAM K|CIP|PKR|"));
    }

    void unknownModeWritesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("lower case") << "insert";
        QTest::newRow("empty") << "";
        QTest::newRow("other") << "Delete";
        QTest::newRow("blank after") << "Edit ";
    }
    void unknownModeWritesNothing()
    {
        QFETCH(QString, mode);
        TestEnv env;
        const std::vector<std::function<void()>> calls = {
            [&] { SaveRoomGroup(101, Db, mode, "X"); },
            [&] { SaveRoom(Db, mode, "TWIN", "VC", "", 201, 101, 0); },
            [&] { SaveSource(Db, mode, "X", 101); },
            [&] { SaveNation(Db, mode, "XX", "X"); },
            [&] { SaveItem(Db, mode, "FOOD", "X", 101, 1, "", 0, 0, 0, ""); },
            [&] { SaveGuest(Db, mode, "X", "", "", 101, "", "", ""); },
            [&] { SaveInhouse(Db, mode, "CASH", "EP", 1, 201, 1, 0, Noon, Noon, "A", 1, false, "", "", "", 0); },
            [&] { SaveCheckinLine(mode, 1, "201", "X", "VIP", 1, "NP", "", ""); },
            [&] { SavePosBookLine(mode, 1, 101, 1, 10, "X", "1", Noon, "KOT"); },
        };
        CreateWorkTable("CHECKIN", Db, 1);
        CreateWorkTable("POSBOOK", Db, 1);
        for (const auto &call : calls)
            QVERIFY_THROWS_EXCEPTION(DbError, call());
        QCOMPARE(countRows("select (select count(*) from rmgroup)+(select count(*) from roomrack)+"
                           "(select count(*) from bsource)+(select count(*) from nation)+(select count(*) from pitem)+"
                           "(select count(*) from register)+(select count(*) from inhouse)+"
                           "(select count(*) from tCheckIn1)+(select count(*) from tPosBook1)"),
                 0);
    }

    // A row deleted at another workstation: the Edit raises, and inside the caller's
    // transaction nothing of the save is kept.
    void editOfAMissingRowRaises()
    {
        TestEnv env;
        CreateWorkTable("CHECKIN", Db, 1);
        CreateWorkTable("POSBOOK", Db, 1);
        const std::vector<std::function<void()>> edits = {
            [] { SaveRoomGroup(101, Db, "Edit", "X"); },
            [] { SaveRoom(Db, "Edit", "TWIN", "VC", "", 201, 101, 0); },
            [] { SaveSource(Db, "Edit", "X", 101); },
            [] { SaveNation(Db, "Edit", "XX", "X"); },
            [] { SaveItem(Db, "Edit", "FOOD", "X", 101, 1, "", 0, 0, 0, ""); },
            [] { SaveGuest(Db, "Edit", "X", "", "", 101, "", "", ""); },
            [] { SaveInhouse(Db, "Edit", "CASH", "EP", 1, 201, 1, 0, Noon, Noon, "A", 1, false, "", "", "", 7); },
            [] { SaveCheckinLine("Edit", 1, "201", "X", "VIP", 1, "NP", "", ""); },
            [] { SavePosBookLine("Edit", 1, 101, 1, 10, "X", "1", Noon, "KOT"); },
            [] { checkEdited(Database::connection(Db).server().sp_ItemGroupUpdate(1, "X")); },
        };
        for (const auto &edit : edits) {
            env.prompts().reset();
            QVERIFY(!FormHelper::runTransaction([&] {
                SaveSource(Db, "Insert", "WRITTEN FIRST", 900);
                edit();
            }));
            QVERIFY(env.prompts().last().contains("no longer exists"));
            QCOMPARE(countRows("select count(*) from bsource"), 0);
        }
        // The same statements change a row that is there, with or without a new value.
        execSql("insert into itemgroup (grpid, groupname) values (1, 'X')");
        QCOMPARE(Database::connection(Db).server().sp_ItemGroupUpdate(1, "X"), 1);
        SaveCheckinLine("Insert", 1, "201", "X", "VIP", 1, "NP", "", "");
        SaveCheckinLine("Edit", 1, "201", "X", "VIP", 1, "NP", "", "");
    }

    void stayInsertDrawsKeyAndEditKeepsIt()
    {
        TestEnv env;
        {
            Transaction tx;
            SaveInhouse(Db, "Insert", "CASH", "EP", 5, 101, 2, 0, Noon, QDateTime(QDate(2026, 12, 14), QTime()), "A", 1,
                        false, "", "TOUR GROUP", "", 999);
            SaveInhouse(Db, "Insert", "CARD", "BB", 6, 102, 1, 0, Noon, Noon, "A", 1, false, "", "", "", 999);
            tx.commit();
        }
        QCOMPARE(countRows("select count(*) from inhouse where chkinid=999"), 0);
        const int first = countRows("select min(chkinid) from inhouse");
        {
            Transaction tx;
            SaveInhouse(Db, "Edit", "COLT", "AP", 5, 103, 3, 101, Noon, Noon, "A", 1, true, "", "", "204", first);
            tx.commit();
        }
        Query q;
        q.add("select * from inhouse where chkinid=:id").bind("id", first);
        q.open();
        QCOMPARE(q.integer("roomno"), 103);
        QCOMPARE(q.str("paymode"), QString("COLT"));
        QVERIFY(q.boolean("checkout"));
        QCOMPARE(q.str("arrdate"), QString("2026/12/12 12:30:05"));
        QCOMPARE(countRows("select count(*) from inhouse where roomno=102"), 1);
    }

    void checksAndDocuments()
    {
        TestEnv env;
        Transaction tx;
        SavePosBook("A", 1, "AHPS0000001", Noon, "12:30:05 PM", "205", "2", "RAM", 100, 0, 10, 14.3, "", 1, false,
                    false, 0, QDateTime(), 0, 0, 0, 0);
        SavePosBook("A", 1, "AHSP0000001", Noon, "12:31:00 PM", "12", "", "", 50, 5, 4.5, 6.44, "", 1, true, true, 1,
                    Noon, 60, 0, 0, 0);
        SavePosDetail("", "", "AHPS0000001", Noon, "205", 0, 0, "1", 101, "TEA", 3, 33.33, 0, 0, 0, 13, 10, Noon,
                      "KOT");
        SaveCheckout("", "", "AHCO0000001", 5, 101, Noon, "A", 1, "12:30:05 PM", "12");
        SaveRoomChange(Db, "AHRC0000001", "A", "12:30:05 PM", "12", 1, 101, 102, 5, Noon);
        SaveReceipt("AHRE0000001", "A", 1, Noon, "AHCO0000001", 1234.5, 1, "12:30:05 PM", "Checkout", 5, 101);
        tx.commit();

        QCOMPARE(countRows("select count(*) from posbook where settldate is null"), 1);
        QCOMPARE(
            countRows("select count(*) from posbook where inv_no='AHSP0000001' and settldate='2026/12/12 12:30:05'"),
            1);
        Query line;
        line.add("select qty, typeof(qty) as kind, type, detlno from pdetail");
        line.open();
        QCOMPARE(line.str("kind"), QString("integer")); // 3.0 stored as the integer 3
        QCOMPARE(line.integer("qty"), 3);
        QVERIFY(line.integer("detlno") > 0);
        QCOMPARE(countRows("select count(*) from checkout c, roomrec r, receipt e where c.chkinid='12' and "
                           "r.old_room_no=101 and r.roomno=102 and e.r_type='Checkout' and e.amount=1234.5"),
                 1);
    }

    void scratchTablesFollowTheLoggedInUser()
    {
        TestEnv env;
        Session::current().userId = 12;
        CreateWorkTable("CHECKIN", Db, 12);
        CreateWorkTable("POSBOOK", Db, 12);
        QVERIFY_THROWS_EXCEPTION(DbError, CreateWorkTable("CHECKIN", Db, 12)); // exists already
        QVERIFY_THROWS_EXCEPTION(DbError, CreateWorkTable("ROOMS", Db, 12));
        SaveCheckinLine("Insert", 1, "101", "RAM", "VIP", 2, "NP", "KTM", "");
        SaveCheckinLine("Edit", 1, "102", "RAM", "VIP", 3, "NP", "KTM", "ANNEX");
        SavePosBookLine("Insert", 1, 101, 2, 45.5, "TEA", "7", Noon, "KOT");
        SavePosBookLine("Edit", 1, 101, 4, 45.5, "TEA", "7", Noon, "BOT");
        QCOMPARE(countRows("select count(*) from tcheckin12 where roomno='102' and pax=3 and toroom='ANNEX'"), 1);
        QCOMPARE(countRows("select count(*) from tposbook12 where qty=4 and type='BOT' and rate=45.5"), 1);
        // Temporary tables of this connection: another workstation of the same login has none.
        QCOMPARE(countRows("select count(*) from sqlite_temp_master where name like 'tcheckin%' or name like "
                           "'tposbook%'"),
                 2);
        QCOMPARE(countRows("select count(*) from sqlite_master where name like 'tcheckin%' or name like 'tposbook%'"),
                 0);
        Query elsewhere(Database::open("otherWorkstation", env.databaseFile()));
        elsewhere.add("select count(*) from tcheckin12");
        QVERIFY_THROWS_EXCEPTION(DbError, elsewhere.open());
    }

    void roomStatusChangesOnlyFromTheStatusRead()
    {
        TestEnv env(true);
        QVERIFY(FormHelper::runTransaction([] { changeRoomStatus(Db, 101, "VC", "OC", 101); }));
        // A second workstation that also read the room as vacant is refused and rolls back.
        QVERIFY(!FormHelper::runTransaction([] {
            SaveSource(Db, "Insert", "LATE AGENT", 900);
            changeRoomStatus(Db, 101, "VC", "OC", 102);
        }));
        QVERIFY(env.prompts().last().contains("Room 101 is no longer VC"));
        QCOMPARE(countRows("select guestid from roomrack where roomno=101 and rmstatus='OC'"), 101);
        QCOMPARE(countRows("select count(*) from bsource where sourceid=900"), 0);
        QVERIFY_THROWS_EXCEPTION(DbError, changeRoomStatus(Db, 999, "VC", "OC", 1)); // no such room
        changeRoomStatus(Db, 101, "OC", "VD", 0);
        QCOMPARE(countRows("select count(*) from roomrack where roomno=101 and rmstatus='VD' and guestid=0"), 1);
    }
};

QTEST_GUILESS_MAIN(TestSaveRoutines)
#include "tst_saveroutines.moc"
