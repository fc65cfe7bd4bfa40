/*
 * Checks the save routines of core, each of which writes one row of a master, stay, check or
 * document table, or of a per-user work table. The routines that take a SaveMode are tested for
 * Insert followed by Edit, for refusing a mode outside the enum, and for an Edit whose row is
 * missing. That Edit raises DbError, and inside FormHelper::runTransaction it rolls back
 * everything the caller wrote and leaves a prompt. Further tests cover the key drawn for a stay,
 * the work tables that are temporary per connection, and room status changes guarded by the status
 * the caller read.
 */
#include "TestEnv.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QtTest>
#include <functional>

namespace {

// The name of the main connection, used to reach the item group routine directly.
const QString Db = ConnectionName::Main;
// A fixed timestamp with seconds, whose stored text form the tests compare.
const QDateTime Noon(QDate(2026, 12, 12), QTime(12, 30, 5));

// One check-in line shared by the mode writers and by the missing-row test, which inserts and
// edits it again.
const CheckInLineRow CheckInLine{
    .sn = 1, .roomNo = "201", .guestName = "X", .guestClass = "VIP", .pax = 1, .natId = "NP"};

// Every save routine that takes a mode, each with a small row; the stay named is one no test stores.
std::vector<std::function<void(SaveMode)>> modeWriters()
{
    // Nine writers; their return values, if any, are dropped, because only whether they throw and
    // what they write is tested.
    return {
        [](SaveMode mode) { SaveRoomGroup(mode, 101, "X"); },
        [](SaveMode mode) { SaveRoom(mode, {.roomNo = 201, .roomType = "TWIN", .roomGroup = 101}); },
        [](SaveMode mode) { SaveSource(mode, 101, "X"); },
        [](SaveMode mode) { SaveNation(mode, "XX", "X"); },
        [](SaveMode mode) { SaveItem(mode, {.itemId = 101, .itemType = "FOOD", .particular = "X", .rate = 1}); },
        [](SaveMode mode) { SaveGuest(mode, {.guestId = 101, .guestName = "X"}); },
        [](SaveMode mode) {
            SaveInhouse(mode, {.chkInId = 7,
                               .guestId = 1,
                               .roomNo = 201,
                               .arrival = Noon,
                               .departure = Noon,
                               .pax = 1,
                               .payMode = "CASH",
                               .mealPlan = "EP",
                               .fy = "A",
                               .firm = 1});
        },
        [](SaveMode mode) { SaveCheckinLine(mode, CheckInLine); },
        [](SaveMode mode) {
            SavePosBookLine(mode, {.sn = 1,
                                   .itemNo = 101,
                                   .qty = 1,
                                   .rate = 10,
                                   .particular = "X",
                                   .kot = "1",
                                   .kotDate = Noon,
                                   .type = "KOT"});
        },
    };
}

} // namespace

class TestSaveRoutines : public QObject {
    Q_OBJECT

private slots:
    void mastersInsertThenEdit()
    {
        TestEnv env;
        Transaction tx;
        SaveSource(SaveMode::Insert, 101, "AGENT ONE");
        SaveSource(SaveMode::Edit, 101, "AGENT 1");
        SaveNation(SaveMode::Insert, "NP", "NEPALESE");
        SaveNation(SaveMode::Edit, "NP", "NEPALI");
        SaveRoomGroup(SaveMode::Insert, 101, "STANDARD");
        SaveRoom(SaveMode::Insert, {.roomNo = 201, .roomType = "TWIN", .roomGroup = 101});
        SaveRoom(SaveMode::Edit,
                 {.roomNo = 201, .roomType = "DOUBLE", .roomGroup = 101, .status = "BL", .remarks = "PAINT"});
        // The Edit below repeats every field it keeps, since a field left out is not kept from the
        // earlier row.
        SaveItem(SaveMode::Insert, {.itemId = 101,
                                    .itemType = "FOOD",
                                    .particular = "TEA",
                                    .rate = 50,
                                    .vat = 13,
                                    .scharge = 10,
                                    .refCode = "T"});
        SaveItem(SaveMode::Edit, {.itemId = 101,
                                  .itemType = "BEVERAGE",
                                  .particular = "TEA",
                                  .rate = 55.5,
                                  .account = "BAR",
                                  .vat = 13,
                                  .scharge = 10,
                                  .groupId = 2,
                                  .refCode = "T1"});
        SaveGuest(SaveMode::Insert, {.guestId = 7,
                                     .guestName = "RAM",
                                     .natId = "NP",
                                     .guestClass = "VIP",
                                     .address = "KTM",
                                     .telephone = "01",
                                     .email = "r@x"});
        SaveGuest(SaveMode::Edit, {.guestId = 7,
                                   .guestName = "RAM K",
                                   .natId = "NP",
                                   .guestClass = "CIP",
                                   .address = "PKR",
                                   .telephone = "02"});
        tx.commit();

        Query q;
        // Each table is filtered to the one key saved, so the cross join yields a single row.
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
        // The email, left out of the guest's Edit, is stored empty after it.
        QCOMPARE(q.str("guestname") + "|" + q.str("guestclass") + "|" + q.str("address") + "|" + q.str("email"),
                 QString("RAM K|CIP|PKR|"));
    }

    // A mode value outside SaveMode (a bad cast, stray memory) is refused before anything
    // is written.
    void unknownModeWritesNothing_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("after the last") << 2;
        QTest::newRow("negative") << -1;
    }
    void unknownModeWritesNothing()
    {
        QFETCH(int, value);
        // static_cast produces SaveMode values that are not any of its enumerators, so each writer
        // must detect them itself.
        const auto mode = static_cast<SaveMode>(value);
        TestEnv env;
        // Work tables of user 1 give the check-in and POS line writers a table to write to; they
        // are counted as tCheckIn1 and tPosBook1.
        CreateWorkTable("CHECKIN", 1);
        CreateWorkTable("POSBOOK", 1);
        for (const auto &write : modeWriters())
            QVERIFY_THROWS_EXCEPTION(DbError, write(mode));
        // Summing the counts of every table written shows that no writer left a row before
        // refusing.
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
        CreateWorkTable("CHECKIN", 1);
        CreateWorkTable("POSBOOK", 1);
        std::vector<std::function<void()>> edits;
        for (const auto &write : modeWriters())
            edits.push_back([write] { write(SaveMode::Edit); });
        // The item group update is checked through checkEdited, which is expected to raise, like
        // the writers, when no row is found.
        edits.push_back([] { checkEdited(Database::connection(Db).server().sp_ItemGroupUpdate(1, "X")); });
        for (const auto &edit : edits) {
            // Prompts are reset so that last() holds this edit's message.
            env.prompts().reset();
            // runTransaction reports the failure by returning false, and the source inserted first
            // in the same transaction is rolled back.
            QVERIFY(!FormHelper::runTransaction([&] {
                SaveSource(SaveMode::Insert, 900, "WRITTEN FIRST");
                edit();
            }));
            QVERIFY(env.prompts().last().contains("no longer exists"));
            QCOMPARE(countRows("select count(*) from bsource"), 0);
        }
        // The same statements change a row that is there, with or without a new value.
        execSql("insert into itemgroup (grpid, groupname) values (1, 'X')");
        // A row that exists counts as edited even when the value does not change: the update
        // reports 1 row.
        QCOMPARE(Database::connection(Db).server().sp_ItemGroupUpdate(1, "X"), 1);
        // Editing the check-in line with the same values must not raise.
        SaveCheckinLine(SaveMode::Insert, CheckInLine);
        SaveCheckinLine(SaveMode::Edit, CheckInLine);
    }

    void stayInsertDrawsKeyAndEditKeepsIt()
    {
        TestEnv env;
        {
            Transaction tx;
            // The chkInId given on Insert is ignored, so neither stay is stored under 999.
            SaveInhouse(SaveMode::Insert, {.chkInId = 999,
                                           .guestId = 5,
                                           .roomNo = 101,
                                           .arrival = Noon,
                                           .departure = QDateTime(QDate(2026, 12, 14), QTime()),
                                           .pax = 2,
                                           .payMode = "CASH",
                                           .mealPlan = "EP",
                                           .fy = "A",
                                           .firm = 1,
                                           .groupName = "TOUR GROUP"});
            SaveInhouse(SaveMode::Insert, {.chkInId = 999,
                                           .guestId = 6,
                                           .roomNo = 102,
                                           .arrival = Noon,
                                           .departure = Noon,
                                           .pax = 1,
                                           .payMode = "CARD",
                                           .mealPlan = "BB",
                                           .fy = "A",
                                           .firm = 1});
            tx.commit();
        }
        QCOMPARE(countRows("select count(*) from inhouse where chkinid=999"), 0);
        // countRows reads the single value its query returns, here the lowest key drawn.
        const int first = countRows("select min(chkinid) from inhouse");
        {
            Transaction tx;
            // Edit keeps the key given and rewrites the stay's room, pax, source, payment mode and
            // checked-out state.
            SaveInhouse(SaveMode::Edit, {.chkInId = first,
                                         .guestId = 5,
                                         .roomNo = 103,
                                         .arrival = Noon,
                                         .departure = Noon,
                                         .pax = 3,
                                         .sourceId = 101,
                                         .payMode = "COLT",
                                         .mealPlan = "AP",
                                         .fy = "A",
                                         .firm = 1,
                                         .checkedOut = true,
                                         .toRoom = "204"});
            tx.commit();
        }
        Query q;
        q.add("select * from inhouse where chkinid=:id").bind("id", first);
        q.open();
        QCOMPARE(q.integer("roomno"), 103);
        QCOMPARE(q.str("paymode"), QString("COLT"));
        QVERIFY(q.boolean("checkout"));
        // The arrival is stored as text, with seconds.
        QCOMPARE(q.str("arrdate"), QString("2026/12/12 12:30:05"));
        // The second stay, in room 102, is left untouched by the edit of the first.
        QCOMPARE(countRows("select count(*) from inhouse where roomno=102"), 1);
    }

    void checksAndDocuments()
    {
        TestEnv env;
        Transaction tx;
        // A header with no settledDate is stored with a null settldate, as the first count below
        // shows.
        SavePosBook({.fy = "A",
                     .firm = 1,
                     .invNo = "AHPS0000001",
                     .date = Noon,
                     .billTime = "12:30:05 PM",
                     .tableNo = "205",
                     .covers = "2",
                     .server = "RAM",
                     .amount = 100,
                     .scharge = 10,
                     .vat = 14.3,
                     .userId = 1});
        SavePosBook({.fy = "A",
                     .firm = 1,
                     .invNo = "AHSP0000001",
                     .date = Noon,
                     .billTime = "12:31:00 PM",
                     .tableNo = "12",
                     .amount = 50,
                     .discount = 5,
                     .scharge = 4.5,
                     .vat = 6.44,
                     .userId = 1,
                     .printed = true,
                     .settled = true,
                     .settledBy = 1,
                     .settledDate = Noon,
                     .tender = 60});
        SavePosDetail({.invNo = "AHPS0000001",
                       .orderDate = Noon,
                       .tableNo = "205",
                       .kot = "1",
                       .itemId = 101,
                       .particular = "TEA",
                       .qty = 3,
                       .rate = 33.33,
                       .vatPercent = 13,
                       .schargePercent = 10,
                       .kotDate = Noon,
                       .type = "KOT"});
        SaveCheckout({.chkOutId = "AHCO0000001",
                      .guestId = 5,
                      .roomNo = 101,
                      .departure = Noon,
                      .fy = "A",
                      .firm = 1,
                      .billTime = "12:30:05 PM",
                      .chkInId = "12"});
        SaveRoomChange({.invNo = "AHRC0000001",
                        .date = Noon,
                        .fy = "A",
                        .firm = 1,
                        .billTime = "12:30:05 PM",
                        .chkInId = "12",
                        .oldRoomNo = 101,
                        .roomNo = 102,
                        .guestId = 5});
        SaveReceipt({.receiptNo = "AHRE0000001",
                     .fy = "A",
                     .firm = 1,
                     .date = Noon,
                     .invNo = "AHCO0000001",
                     .amount = 1234.5,
                     .userId = 1,
                     .billTime = "12:30:05 PM",
                     .type = "Checkout",
                     .guestId = 5,
                     .roomNo = 101});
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
        // detlno is drawn by the save, since SavePosDetail is given none.
        QVERIFY(line.integer("detlno") > 0);
        // A single join confirms the checkout, room change and receipt rows together.
        QCOMPARE(countRows("select count(*) from checkout c, roomrec r, receipt e where c.chkinid='12' and "
                           "r.old_room_no=101 and r.roomno=102 and e.r_type='Checkout' and e.amount=1234.5"),
                 1);
    }

    void scratchTablesFollowTheLoggedInUser()
    {
        TestEnv env;
        // The line routines write to the work tables of the session's user, so the user is set to
        // 12 before they are created and written.
        Session::current().userId = 12;
        CreateWorkTable("CHECKIN", 12);
        CreateWorkTable("POSBOOK", 12);
        // Creating a work table that exists raises, and so does a kind other than CHECKIN or
        // POSBOOK.
        QVERIFY_THROWS_EXCEPTION(DbError, CreateWorkTable("CHECKIN", 12)); // exists already
        QVERIFY_THROWS_EXCEPTION(DbError, CreateWorkTable("ROOMS", 12));
        SaveCheckinLine(SaveMode::Insert, {.sn = 1,
                                           .roomNo = "101",
                                           .guestName = "RAM",
                                           .guestClass = "VIP",
                                           .pax = 2,
                                           .natId = "NP",
                                           .address = "KTM"});
        SaveCheckinLine(SaveMode::Edit, {.sn = 1,
                                         .roomNo = "102",
                                         .guestName = "RAM",
                                         .guestClass = "VIP",
                                         .pax = 3,
                                         .natId = "NP",
                                         .address = "KTM",
                                         .toRoom = "ANNEX"});
        SavePosBookLine(SaveMode::Insert, {.sn = 1,
                                           .itemNo = 101,
                                           .qty = 2,
                                           .rate = 45.5,
                                           .particular = "TEA",
                                           .kot = "7",
                                           .kotDate = Noon,
                                           .type = "KOT"});
        SavePosBookLine(SaveMode::Edit, {.sn = 1,
                                         .itemNo = 101,
                                         .qty = 4,
                                         .rate = 45.5,
                                         .particular = "TEA",
                                         .kot = "7",
                                         .kotDate = Noon,
                                         .type = "BOT"});
        QCOMPARE(countRows("select count(*) from tcheckin12 where roomno='102' and pax=3 and toroom='ANNEX'"), 1);
        QCOMPARE(countRows("select count(*) from tposbook12 where qty=4 and type='BOT' and rate=45.5"), 1);
        // Temporary tables of this connection: another workstation of the same login has none.
        QCOMPARE(countRows("select count(*) from sqlite_temp_master where name like 'tcheckin%' or name like "
                           "'tposbook%'"),
                 2);
        QCOMPARE(countRows("select count(*) from sqlite_master where name like 'tcheckin%' or name like 'tposbook%'"),
                 0);
        // A second connection to the same database file cannot see the temporary table, so the
        // query raises.
        Query elsewhere(Database::open("otherWorkstation", env.databaseFile()));
        elsewhere.add("select count(*) from tcheckin12");
        QVERIFY_THROWS_EXCEPTION(DbError, elsewhere.open());
    }

    void roomStatusChangesOnlyFromTheStatusRead()
    {
        TestEnv env(true);
        // The first change, from VC to OC for guest 101, succeeds.
        QVERIFY(FormHelper::runTransaction([] { changeRoomStatus(101, "VC", "OC", 101); }));
        // A second workstation that also read the room as vacant is refused and rolls back.
        QVERIFY(!FormHelper::runTransaction([] {
            SaveSource(SaveMode::Insert, 900, "LATE AGENT");
            // The room is now OC, so a change from the VC read earlier is refused, and the source
            // written before it in the same transaction is rolled back.
            changeRoomStatus(101, "VC", "OC", 102);
        }));
        QVERIFY(env.prompts().last().contains("Room 101 is no longer VC"));
        // countRows returns the guestid value itself here, which must still be the first guest's
        // 101.
        QCOMPARE(countRows("select guestid from roomrack where roomno=101 and rmstatus='OC'"), 101);
        QCOMPARE(countRows("select count(*) from bsource where sourceid=900"), 0);
        // A room that does not exist raises as well, outside runTransaction.
        QVERIFY_THROWS_EXCEPTION(DbError, changeRoomStatus(999, "VC", "OC", 1)); // no such room
        // Moving the room to VD with guest 0 clears the guest.
        changeRoomStatus(101, "OC", "VD", 0);
        QCOMPARE(countRows("select count(*) from roomrack where roomno=101 and rmstatus='VD' and guestid=0"), 1);
    }
};

QTEST_GUILESS_MAIN(TestSaveRoutines)
#include "tst_saveroutines.moc"
