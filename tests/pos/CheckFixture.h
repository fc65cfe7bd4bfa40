#pragma once
// Checks, receipts and stays across two days, two users and two business sources, for the
// reports over the stored checks. The period of TestEnv (2083/08/01 to 2083/08/26, that is
// 2026/11/17 to 2026/12/12) holds everything but AHSP0000006 and its receipt.
//
// Items: 101 MOMO (FOOD), 102 BEER (BEVERAGE), 103 CIGAR (TOBACCO), 104 WASH (LAUNDRY);
// lines of item 999 have no item and so no category. Sources 101 TRAVEL CO and 102 HOLIDAY
// TOURS. Stays: guest 1 RAM (CASH, room 101, no source), 2 JOHN (COLT, 102, source 101),
// 3 ANNA (CARD, 103, source 101), 4 LI (COLT, 104, source 102). Users 1 ADMIN and 2 SITA.
//
// check        date   printed  to                 amount  disc  scharge  vat     net
// AHSP0000001  12/01  yes      cash (receipt RE1)  900     40    86       122.98  1,068.98
// AHSP0000002  12/01  yes      source 101, JOHN    200     0     20       28.60   248.60
// AHSP0000003  12/02  yes      source 101, ANNA    1000    100   90       128.70  1,118.70
// AHSP0000004  12/02  yes      source 102, LI      300     0     30       42.90   372.90
// AHSP0000005  12/02  yes      room 101, RAM       200     0     20       28.60   248.60
// AHPS0000001  12/02  no       source 101, JOHN    400     0     40       57.20   497.20
// AHSP0000006  11/10  yes      source 101, JOHN    200     0     20       28.60   248.60
// AHSP0000001's lines: MOMO 2 x 200 (KOT 2), BEER 1 x 400 (KOT 1), item 999 1 x 100 (KOT 1),
// saved in this order; the checks are saved in the order 3, 2, 1, so the order of the lines
// in the table is not the order of any report.

#include "GridText.h"
#include "TestEnv.h"

#include "core/SaveRoutines.h"
#include "frame/DateRangeDialog.h"
#include "frame/DateRangeReportForm.h"
#include "platform/Database.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <vector>

namespace CheckFixture {

inline QDateTime day(int month, int d)
{
    return QDateTime(QDate(2026, month, d), QTime(0, 0));
}

struct Line {
    int itemid;
    int qty;
    double rate;
    QString kot;
};

struct Check {
    QString invNo;
    QDateTime date;
    bool printed;
    int guestid, roomno, sourceid;
    double discount, scharge, vat;
    std::vector<Line> lines;
};

// The check's header amount is the gross of its lines.
inline void addCheck(const Check &c)
{
    double amount = 0;
    for (const Line &l : c.lines) {
        amount += l.qty * l.rate;
        SavePosDetail({.invNo = c.invNo,
                       .orderDate = c.date,
                       .tableNo = c.roomno ? QString::number(c.roomno) : QStringLiteral("5"),
                       .kot = l.kot,
                       .itemId = l.itemid,
                       .particular = QStringLiteral("ITEM"),
                       .qty = l.qty,
                       .rate = l.rate,
                       .vatPercent = 13,
                       .schargePercent = 10,
                       .kotDate = c.date,
                       .type = QStringLiteral("KOT")});
    }
    SavePosBook({.fy = "A",
                 .firm = 1,
                 .invNo = c.invNo,
                 .date = c.date,
                 .billTime = "10:00:00 AM",
                 .tableNo = c.roomno ? QString::number(c.roomno) : QStringLiteral("5"),
                 .amount = amount,
                 .discount = c.discount,
                 .scharge = c.scharge,
                 .vat = c.vat,
                 .userId = 1,
                 .printed = c.printed,
                 .settled = true,
                 .settledBy = 1,
                 .settledDate = c.date,
                 .guestId = c.guestid,
                 .roomNo = c.roomno,
                 .sourceId = c.sourceid});
}

inline void add()
{
    Transaction tx;
    execSql("insert into pitem (itemid, ittype, particular, rate) values "
            "(101, 'FOOD', 'MOMO', 200), (102, 'BEVERAGE', 'BEER', 400), (103, 'TOBACCO', 'CIGAR', 50), "
            "(104, 'LAUNDRY', 'WASH', 100)");
    execSql("insert into bsource values (101, 'TRAVEL CO'), (102, 'HOLIDAY TOURS')");
    execSql("insert into userlist (USERID, loginid, USERNAME, PASSWORD) values (2, 'SITA', 'SITA', '')");
    const char *guests[] = {"RAM", "JOHN", "ANNA", "LI"};
    const char *paymodes[] = {"CASH", "COLT", "CARD", "COLT"};
    const int sources[] = {0, 101, 101, 102};
    for (int g = 1; g <= 4; ++g) {
        SaveGuest(SaveMode::Insert, {.guestId = g, .guestName = guests[g - 1], .natId = "NP", .guestClass = "(None)"});
        SaveInhouse(SaveMode::Insert, {.guestId = g,
                                       .roomNo = 100 + g,
                                       .arrival = day(11, 1),
                                       .departure = day(12, 20),
                                       .pax = 1,
                                       .sourceId = sources[g - 1],
                                       .payMode = paymodes[g - 1],
                                       .mealPlan = "EP",
                                       .fy = "A",
                                       .firm = 1});
    }
    addCheck({"AHSP0000003", day(12, 2), true, 3, 103, 101, 100, 90, 128.7, {{102, 2, 400, "4"}, {103, 4, 50, "4"}}});
    addCheck({"AHSP0000002", day(12, 1), true, 2, 102, 101, 0, 20, 28.6, {{101, 1, 200, "3"}}});
    addCheck({"AHSP0000001",
              day(12, 1),
              true,
              0,
              0,
              0,
              40,
              86,
              122.98,
              {{101, 2, 200, "2"}, {102, 1, 400, "1"}, {999, 1, 100, "1"}}});
    addCheck({"AHSP0000004", day(12, 2), true, 4, 104, 102, 0, 30, 42.9, {{104, 3, 100, "5"}}});
    addCheck({"AHSP0000005", day(12, 2), true, 1, 101, 0, 0, 20, 28.6, {{101, 1, 200, "6"}}});
    addCheck({"AHPS0000001", day(12, 2), false, 2, 102, 101, 0, 40, 57.2, {{102, 1, 400, "7"}}});
    addCheck({"AHSP0000006", day(11, 10), true, 2, 102, 101, 0, 20, 28.6, {{101, 1, 200, "1"}}});
    SaveReceipt({.receiptNo = "AHRE0000001",
                 .fy = "A",
                 .firm = 1,
                 .date = day(12, 1),
                 .invNo = "AHSP0000001",
                 .amount = 1068.98,
                 .userId = 1,
                 .type = "Settle"});
    SaveReceipt({.receiptNo = "AHRE0000002",
                 .fy = "A",
                 .firm = 1,
                 .date = day(12, 2),
                 .invNo = "AHCO0000001",
                 .amount = 1500,
                 .userId = 2,
                 .type = "Checkout",
                 .guestId = 1,
                 .roomNo = 101});
    SaveReceipt({.receiptNo = "AHRE0000003",
                 .fy = "A",
                 .firm = 1,
                 .date = day(11, 10),
                 .invNo = "AHSP0000006",
                 .amount = 248.6,
                 .userId = 1,
                 .type = "Settle"});
    tx.commit();
}

// ---- driving a report form

// "&Date Range" with the session's period, in BS or AD.
inline void refresh(DateRangeReportForm &form, DateRangeDialog &range, bool ad = false)
{
    QTimer::singleShot(0, [&range, ad] {
        range.cboDateType->setCurrentIndex(ad ? 1 : 0);
        range.btnSet->click();
    });
    form.btnDateRange->click();
}

inline QStringList totals(DateRangeReportForm &form, const QStringList &fields)
{
    QStringList texts;
    for (const QString &field : fields)
        texts << form.totalBox(field)->text();
    return texts;
}

// The line of a page that follows text, with its blanks collapsed.
inline QString after(const QString &page, const QString &text)
{
    return page.section(text, 1).section(QLatin1Char('\n'), 0, 0).simplified();
}

} // namespace CheckFixture
