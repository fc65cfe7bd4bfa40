/*
 * Keeps the point-of-sale check being entered at this workstation. Its lines live in a per-user
 * scratch table: every change writes that table, and readLines reads it back into m_lines and the
 * category amount boxes. discountCategory, calculate and totalCalculate then fill the discount,
 * service charge, VAT and net boxes, per category and in total, in that order. load copies a
 * stored check into the scratch table and records its stored state. post tests that state, the
 * guest's room, the KOT numbers and the items against the database before replacing the posbook
 * and pdetail rows.
 */
#include "core/PosCheck.h"

#include "core/CheckNet.h"
#include "core/MasterRows.h"
#include "core/NumberRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Money.h"

#include <vector>

namespace {

// Parses to 0 in both amount formats, so a reset box reads as zero whatever the decimals are.
const QString Zero = QStringLiteral("0.00");

PosCheck::Boxes zeroBoxes()
{
    return {Zero, Zero, Zero, Zero, Zero, Zero};
}

double amountOf(const PosCheck::Line &line)
{
    // Unrounded: a line of 3 at 33.333 gives 99.999; rounding happens only when a box is
    // formatted.
    return line.qty * line.rate;
}

// What a line is charged at its category's discount percent: the discount on its amount,
// the service charge on the discounted amount, and VAT on the discounted amount with the
// service charge. The check's boxes sum these and the saved lines store them, so the two
// never part.
struct LineCharges {
    double discount;
    double scharge;
    double vat;
};

LineCharges chargesOf(const PosCheck::Line &line, double percent)
{
    const double amount = amountOf(line);
    const double discount = amount * percent / 100;
    const double base = amount - discount;
    const double scharge = base * line.scharge / 100;
    // For qty 2 at 50.00 with a 10 % discount, 10 % service charge and 13 % VAT: amount 100,
    // discount 10, base 90, service charge 9, and VAT (90 + 9) × 13 / 100 = 12.87.
    return {discount, scharge, (base + scharge) * line.vat / 100};
}

QDateTime midnightOf(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// A KOT/BOT number as the database casts the text to an integer: its leading digits.
qint64 kotValue(const QString &kot)
{
    const QString text = kot.trimmed();
    qsizetype digits = 0;
    // At most 18 digits are read, so the value always fits a qint64; " 012A" gives 12, and a text
    // starting with a letter gives 0.
    while (digits < text.size() && digits < 18 && text.at(digits).isDigit())
        ++digits;
    return text.left(digits).toLongLong();
}

} // namespace

const std::array<QString, PosCheck::CategoryCount> &PosCheck::categoryNames()
{
    // The array index is the category index used by m_categories and by every per-category sum.
    static const std::array<QString, CategoryCount> names = {QStringLiteral("FOOD"),      QStringLiteral("BEVERAGE"),
                                                             QStringLiteral("TOBACCO"),   QStringLiteral("LAUNDRY"),
                                                             QStringLiteral("TELEPHONE"), QStringLiteral("OTHER")};
    return names;
}

int PosCheck::categoryIndex(const QString &ittype)
{
    // The database compares the category ignoring case and trailing blanks.
    const QString key = ittype.trimmed();
    const auto &names = categoryNames();
    for (int i = 0; i < CategoryCount; ++i)
        if (key.compare(names[i], Qt::CaseInsensitive) == 0)
            return i;
    // Any other text, empty included, gives -1: the line belongs to no category.
    return -1;
}

PosCheck::PosCheck(QObject *parent) : QObject(parent)
{
    // The scratch table is a temporary table of this workstation's connection: opening or
    // closing check entry elsewhere, under any login, never touches it.
    DropTable(QStringLiteral("temp.") + scratchTable(), ConnectionName::Main);
    // The drop above clears a table of that name left on this connection before CreateWorkTable
    // runs.
    CreateWorkTable(QStringLiteral("POSBOOK"), Session::current().userId);
    clear();
}

PosCheck::~PosCheck()
{
    // Dropping needs the connection, so a closed one is left alone.
    if (Database::isOpen(ConnectionName::Main))
        DropTable(QStringLiteral("temp.") + scratchTable(), ConnectionName::Main);
}

QString PosCheck::scratchTable() const
{
    // User 3 gets tPosBook3; every method reaches the scratch table through this name.
    return QStringLiteral("tPosBook") + QString::number(Session::current().userId);
}

void PosCheck::clear()
{
    // The scratch rows go first, then every field is reset, so the check is new and empty when
    // changed is emitted.
    Query q;
    q.add(QStringLiteral("delete from ") + scratchTable());
    q.exec();
    m_lines.clear();
    m_categories.fill(zeroBoxes());
    m_totals = zeroBoxes();
    m_checkNo.clear();
    m_loadedNo.clear();
    m_loadedAs = LoadedAs::New;
    m_loaded = {};
    m_mustReload = false;
    m_loadedKots.clear();
    room = false;
    tableNo.clear();
    server.clear();
    cvr.clear();
    guestId = 0;
    guestName.clear();
    emit changed();
}

void PosCheck::readLines()
{
    Query q;
    // The left join keeps a line whose item has no pitem row, and order by sn keeps the order of
    // entry.
    q.add(QStringLiteral("select a.*, b.ittype, b.scharge, b.vat, b.ref_code from ") + scratchTable() +
          QStringLiteral(" a left join pitem b on a.itemno=b.itemid order by a.sn"));
    q.open();
    m_lines.clear();
    for (; !q.eof(); q.next()) {
        Line line;
        line.sn = q.integer(QStringLiteral("sn"));
        line.itemNo = q.integer(QStringLiteral("itemno"));
        line.particular = q.str(QStringLiteral("particular"));
        line.qty = q.integer(QStringLiteral("qty"));
        line.rate = Money::round(q.number(QStringLiteral("rate"))); // the column holds cents
        line.kot = q.str(QStringLiteral("kot"));
        line.kotDate = q.date(QStringLiteral("kot_date"));
        line.type = q.str(QStringLiteral("type"));
        line.ittype = q.str(QStringLiteral("ittype"));
        line.scharge = q.number(QStringLiteral("scharge"));
        line.vat = q.number(QStringLiteral("vat"));
        line.refCode = q.str(QStringLiteral("ref_code"));
        m_lines.push_back(line);
    }
    // Lines with no category are left out of every category amount box; calculate still counts
    // them in the gross.
    std::array<double, CategoryCount> sums{};
    for (const Line &line : m_lines)
        if (const int c = categoryIndex(line.ittype); c >= 0)
            sums[c] += amountOf(line);
    for (int c = 0; c < CategoryCount; ++c)
        m_categories[c].amount = FormatAmount(sums[c]);
}

void PosCheck::discountCategory(int index)
{
    Boxes &b = m_categories[index];
    // A percent over 100 is reset to 0.00. With a percent of 10.00 and an amount of 250.00 the
    // discount is 25.00; both operands are read back from the formatted boxes.
    if (ParseAmount(b.percent) > 100)
        b.percent = Zero;
    b.discount = FormatAmount(ParseAmount(b.percent) * ParseAmount(b.amount) / 100);
}

void PosCheck::calculate()
{
    double gross = 0;
    for (const Line &line : m_lines)
        gross += amountOf(line); // lines without a category count here too
    m_totals.amount = FormatAmount(gross);
    // The total discount is only the sum of the category discount boxes; m_totals.percent is left
    // as it is.
    double discount = 0;
    for (const Boxes &b : m_categories)
        discount += ParseAmount(b.discount);
    m_totals.discount = FormatAmount(discount);
}

void PosCheck::totalCalculate()
{
    // Service charge and VAT are summed line by line from the item's own percents, on the
    // discounted amount (VAT also on the service charge), and each category sum is rounded
    // once; the discount of a line uses its category's rounded percent.
    std::array<double, CategoryCount> scharge{}, vat{};
    for (const Line &line : m_lines) {
        const int c = categoryIndex(line.ittype);
        // A line with no category adds neither service charge nor VAT to the boxes.
        if (c < 0)
            continue;
        const LineCharges charges = chargesOf(line, ParseAmount(m_categories[c].percent));
        scharge[c] += charges.scharge;
        vat[c] += charges.vat;
    }
    double totalScharge = 0, totalVat = 0, totalNet = 0;
    for (int c = 0; c < CategoryCount; ++c) {
        Boxes &b = m_categories[c];
        b.scharge = FormatAmount(scharge[c]);
        b.vat = FormatAmount(vat[c]);
        // Net is taken from the category's rounded boxes, and the totals below add those rounded
        // boxes, so each total equals the sum of the figures shown.
        b.net = FormatAmount(
            CheckNet(ParseAmount(b.amount), ParseAmount(b.discount), ParseAmount(b.scharge), ParseAmount(b.vat)));
        totalScharge += ParseAmount(b.scharge);
        totalVat += ParseAmount(b.vat);
        totalNet += ParseAmount(b.net);
    }
    m_totals.scharge = FormatAmount(totalScharge);
    m_totals.vat = FormatAmount(totalVat);
    m_totals.net = FormatAmount(totalNet);
}

void PosCheck::recomputeAll()
{
    // A deleted line changes its category's amount, so its discount follows as after an
    // added line; otherwise the saved discount would no longer match the lines.
    readLines();
    // readLines must come first: discountCategory reads the amount box it fills, calculate sums
    // the discounts, and totalCalculate needs those discounts for net.
    for (int c = 0; c < CategoryCount; ++c)
        discountCategory(c);
    calculate();
    totalCalculate();
    emit changed();
}

int PosCheck::addLine(const LineEntry &entry)
{
    // The sn comes from NextCode over the scratch table's sn column; it is returned so the caller
    // can change or delete that line later.
    const int sn = NextCode(ConnectionName::Main, scratchTable(), QStringLiteral("sn"), QString());
    writeLine(SaveMode::Insert, sn, entry);
    return sn;
}

void PosCheck::changeLine(int sn, const LineEntry &entry)
{
    writeLine(SaveMode::Edit, sn, entry);
}

void PosCheck::writeLine(SaveMode mode, int sn, const LineEntry &entry)
{
    // Every line typed here takes the login's business date at midnight as its KOT date, not the
    // clock's date.
    SavePosBookLine(mode, {.sn = sn,
                           .itemNo = entry.itemNo,
                           .qty = entry.qty,
                           .rate = entry.rate,
                           .particular = entry.particular,
                           .kot = entry.kot,
                           .kotDate = midnightOf(Session::current().loginDate),
                           .type = entry.type});
    recomputeAll();
}

void PosCheck::deleteLine(int sn)
{
    Query q;
    q.add(QStringLiteral("delete from ") + scratchTable() + QStringLiteral(" where sn=:sn"));
    q.bind(QStringLiteral("sn"), sn);
    // An sn without a row deletes nothing, and the boxes are still recomputed.
    q.exec();
    recomputeAll();
}

void PosCheck::setCategoryPercent(int index, const QString &text)
{
    // Text that is no number becomes 0.00, and a percent over 100 is reset by discountCategory;
    // the overall percent box is not touched.
    m_categories[index].percent = FormatAmount(ParseAmount(text));
    discountCategory(index);
    calculate();
    totalCalculate();
    emit changed();
}

void PosCheck::setOverallPercent(const QString &text)
{
    QString percent = FormatAmount(ParseAmount(text));
    // The limit is tested after formatting: "150" gives 0.00, and every category is then set to
    // 0.00.
    if (ParseAmount(percent) > 100)
        percent = Zero;
    m_totals.percent = percent;
    for (int c = 0; c < CategoryCount; ++c) {
        m_categories[c].percent = percent;
        discountCategory(c);
    }
    calculate();
    totalCalculate();
    emit changed();
}

QString PosCheck::openCheckOf(const QString &tableNo, bool roomCheck, int guestId)
{
    Query q;
    // min picks the lowest number, as text, among the open checks; room checks are told apart from
    // table checks by roomno, not by the table text.
    q.add(QStringLiteral("select min(inv_no) as inv_no from posbook where printed=0 and tblno=:tblno and ") +
          (roomCheck ? QStringLiteral("roomno>0") : QStringLiteral("roomno=0")));
    // A room check saved without its guest (as older versions could) has no owner yet: the
    // guest staying in the room takes it.
    if (roomCheck && guestId > 0)
        q.add(QStringLiteral(" and guestid in (0, :guestid)")).bind(QStringLiteral("guestid"), guestId);
    q.bind(QStringLiteral("tblno"), tableNo);
    q.open();
    // Callers treat an empty number as no open check.
    return q.str(QStringLiteral("inv_no"));
}

QString PosCheck::storedStateColumns()
{
    // The st_ prefix keeps these columns apart from the pdetail columns in load's join, and alias
    // b must be the posbook row of the check. The subqueries record the last line sn and the
    // receipts, so edits and settlements show up as a changed state.
    return QStringLiteral(
        "b.printed as st_printed, b.tblno as st_tblno, b.settled as st_settled, b.settleby as st_settleby, "
        "b.settldate as st_settldate, b.guestid as st_guestid, b.roomno as st_roomno, b.sourceid as st_sourceid, "
        "(select max(sn) from pdetail d where d.inv_no=b.inv_no) as st_lastsn, "
        "(select count(*) from receipt r where r.inv_no=b.inv_no) as st_receipts, "
        "(select max(r_no) from receipt r where r.inv_no=b.inv_no) as st_lastreceipt, "
        "(select sum(amount) from receipt r where r.inv_no=b.inv_no) as st_received");
}

PosCheck::StoredState PosCheck::storedState(const Query &q)
{
    // No row gives a default state with exists false, which differs from any loaded state and so
    // reads as a change.
    if (q.eof())
        return {};
    return {.exists = true,
            .printed = q.boolean(QStringLiteral("st_printed")),
            .lastSn = q.integer(QStringLiteral("st_lastsn")),
            .tableNo = q.str(QStringLiteral("st_tblno")),
            .settled = q.boolean(QStringLiteral("st_settled")),
            .settledBy = q.integer(QStringLiteral("st_settleby")),
            .settledDate = q.str(QStringLiteral("st_settldate")),
            .guestId = q.integer(QStringLiteral("st_guestid")),
            .roomNo = q.integer(QStringLiteral("st_roomno")),
            .sourceId = q.integer(QStringLiteral("st_sourceid")),
            .receipts = q.integer(QStringLiteral("st_receipts")),
            .lastReceipt = q.str(QStringLiteral("st_lastreceipt")),
            .received = q.number(QStringLiteral("st_received"))};
}

PosCheck::StoredState PosCheck::storedState(const QString &invNo)
{
    Query q;
    q.add(QStringLiteral("select ") + storedStateColumns() + QStringLiteral(" from posbook b where b.inv_no=:inv_no"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.open();
    return storedState(q);
}

void PosCheck::refuse(const QString &message)
{
    // The flag is set before the throw, so it survives the exception for the caller to read.
    m_mustReload = true;
    throw DbError(message);
}

int PosCheck::chargedRoom() const
{
    // Without a guest, nothing is charged to a room. A new check reads the room from its table
    // text (a room check on "12" gives 12), while a loaded one keeps the room stored with it.
    if (guestId <= 0)
        return 0;
    if (m_loadedAs == LoadedAs::New)
        return room ? SafeStrToInt(tableNo) : 0;
    return m_loaded.roomNo;
}

QString PosCheck::guestLeftRoom(int roomNo) const
{
    // Nothing is reported while the guest still occupies the room; otherwise RoomOfGuest tells a
    // check-out (0) apart from a move.
    if (OccupantOfRoom(roomNo).guestId == guestId)
        return QString();
    const QString guest = (QString::number(guestId) + QLatin1Char(' ') + guestName).trimmed();
    const int now = RoomOfGuest(guestId);
    if (now == 0)
        return QStringLiteral("Guest %1 has checked out of room %2: the check can no longer be "
                              "charged to the room. Nothing was saved.")
            .arg(guest)
            .arg(roomNo);
    return QStringLiteral("Guest %1 has moved from room %2 to room %3: the check can no "
                          "longer be charged to room %2. Nothing was saved.")
        .arg(guest)
        .arg(roomNo)
        .arg(now);
}

QString PosCheck::changeSinceLoaded(const StoredState &now) const
{
    // The whole stored state is compared, so any change to the header, lines, settlement or
    // receipts refuses the save.
    if (now == m_loaded)
        return QString();
    const QString meanwhile = QStringLiteral(" at another workstation after it was loaded here");
    // An open check is only told apart as saved again, when it is still open at the same table, or
    // as printed.
    if (m_loadedAs == LoadedAs::Open) {
        const QString what = now.exists && !now.printed && now.tableNo == m_loaded.tableNo
                                 ? QStringLiteral("was saved again") + meanwhile
                                 : QStringLiteral("was printed") + meanwhile + QStringLiteral(": it is no longer open");
        return QStringLiteral("Check %1 %2. Load %3 %4 again and add the lines to it. Nothing was saved.")
            .arg(m_loadedNo, what, room ? QStringLiteral("room") : QStringLiteral("table"), m_loaded.tableNo);
    }
    QString what = QStringLiteral("was changed");
    // The tests go from strongest to weakest: a row with no lines left was cancelled, a new last
    // sn means it was edited, and settlement comes after; a bill settled again names its ledger,
    // room or cash receipt.
    if (now.exists && now.lastSn == 0)
        what = QStringLiteral("was cancelled");
    else if (now.lastSn != m_loaded.lastSn)
        what = QStringLiteral("was edited");
    else if (now.settled) {
        what = m_loaded.settled ? QStringLiteral("was settled again") : QStringLiteral("was settled");
        if (now.sourceId > 0)
            what += QStringLiteral(" to the ledger of business source %1").arg(now.sourceId);
        else if (now.roomNo > 0)
            what += QStringLiteral(" to room %1").arg(now.roomNo);
        else
            what += QStringLiteral(" in cash (receipt %1)").arg(now.lastReceipt);
    } else if (m_loaded.settled)
        what = QStringLiteral("was unsettled");
    return QStringLiteral("Bill %1 %2%3. Load it again. Nothing was saved.").arg(m_loadedNo, what, meanwhile);
}

void PosCheck::checkStillAsLoaded(bool printing, bool unsettling)
{
    // A bill paid at a guest's check-out is refused at once without setting m_mustReload; load
    // refuses such a bill too.
    if (m_loadedAs == LoadedAs::Printed && PaidAtCheckoutBy(m_loadedNo) != 0)
        throw DbError(
            PaidAtCheckoutMessage(m_loadedNo, unsettling ? QStringLiteral("unsettled") : QStringLiteral("changed")));
    // A check charged to a guest who has left is never collected. Unsettled, a bill of a
    // business source's ledger stays the source's.
    if (const int roomNo = chargedRoom(); roomNo > 0 && !(unsettling && m_loaded.sourceId > 0))
        if (const QString left = guestLeftRoom(roomNo); !left.isEmpty())
            refuse(left);
    // A loaded check compares its stored state with the one recorded at load and then stops; the
    // open-check test below applies only to new checks.
    if (isLoaded()) {
        if (const QString changed = changeSinceLoaded(storedState(m_loadedNo)); !changed.isEmpty())
            refuse(changed);
        return;
    }
    // A new check printed at once needs no open-check number, and may share its table.
    if (printing)
        return;
    if (const QString other = openCheckOf(tableNo, room, guestId); !other.isEmpty())
        refuse(QStringLiteral("%1 %2 has the open check %3 already, saved at another workstation. Load it and add "
                              "the lines to it. Nothing was saved.")
                   .arg(room ? QStringLiteral("Room") : QStringLiteral("Table"), tableNo, other));
}

bool PosCheck::kotExists(const QString &kot, const QString &type)
{
    // A number is used once per fiscal year and type, whatever the firm.
    Query q;
    // The first character of inv_no is compared with the fiscal prefix, and the KOT number as an
    // integer, so "012" and "12" of one type collide.
    q.add(QStringLiteral("select count(*) as n from pdetail where SUBSTRING(inv_no,1,1)=:fy and type=:type "
                         "and CAST(kot AS INTEGER)=:kot"));
    q.bind(QStringLiteral("fy"), Session::current().fiscalPrefix)
        .bind(QStringLiteral("type"), type)
        .bind(QStringLiteral("kot"), kotValue(kot));
    q.open();
    return q.integer(QStringLiteral("n")) > 0;
}

void PosCheck::checkKotNumbers() const
{
    // A number was free when its line was typed; another workstation may have saved it
    // since. Lines of one check may share a number, so each is tested once; a line without
    // a number has nothing to compare.
    QSet<std::pair<QString, qint64>> tested = m_loadedKots;
    for (const Line &line : m_lines) {
        const std::pair<QString, qint64> key{line.type, kotValue(line.kot)};
        if (line.kot.trimmed().isEmpty() || tested.contains(key))
            continue;
        tested.insert(key);
        if (kotExists(line.kot, line.type))
            throw DbError(QStringLiteral("KOT/BOT Already Exists: %1%2. Nothing was saved.")
                              .arg(line.type.isEmpty() ? QString() : line.type + QLatin1Char(' '), line.kot));
    }
}

QString PosCheck::post(bool printed)
{
    const Session &session = Session::current();
    // All tests run before any write, so a refusal leaves posbook and pdetail untouched.
    checkStillAsLoaded(printed, false);
    QSet<int> items;
    // Each item is required once, however many lines carry it.
    for (const Line &line : m_lines)
        if (!items.contains(line.itemNo)) {
            items.insert(line.itemNo);
            requireItem(line.itemNo, line.particular);
        }
    checkKotNumbers();

    const QString fyCondition = QStringLiteral(" and firm=") + QString::number(session.currentFirm) +
                                QStringLiteral(" and fy=") + SqlQuote(session.fiscalPrefix);
    QString number = m_checkNo;
    // A printed bill keeps its number, and printing an open or new check takes the next number of
    // the SP series. An open check saved unprinted keeps its number, while a new one takes the
    // next PS number.
    if (m_loadedAs != LoadedAs::Printed) {
        if (printed)
            number = NextDocNumber(session.fiscalPrefix, session.firmType, QStringLiteral("SP"), ConnectionName::Main,
                                   QStringLiteral("posbook"), QStringLiteral("inv_no"),
                                   QStringLiteral("printed=1") + fyCondition);
        else if (m_loadedAs == LoadedAs::New)
            number = NextDocNumber(session.fiscalPrefix, session.firmType, QStringLiteral("PS"), ConnectionName::Main,
                                   QStringLiteral("posbook"), QStringLiteral("inv_no"),
                                   QStringLiteral(" printed=0") + fyCondition);
    }

    if (m_loadedAs == LoadedAs::Printed)
        ZeroReceipt(m_loadedNo); // the bill is written unsettled again: a receipt would count twice
    // A loaded check's rows are deleted under the loaded number, so an open check printed now is
    // rewritten under its new number.
    if (isLoaded()) {
        const QString where = QStringLiteral("inv_no=") + SqlQuote(m_loadedNo);
        DeleteRows(QStringLiteral("pdetail"), ConnectionName::Main, where);
        DeleteRows(QStringLiteral("posbook"), ConnectionName::Main, where);
    }

    // The bill is dated by the login's business date, while its time comes from the clock.
    const QDateTime businessDate = midnightOf(session.loginDate);
    SavePosBook({.fy = session.fiscalPrefix,
                 .firm = session.currentFirm,
                 .invNo = number,
                 .date = businessDate,
                 .billTime = TimeWithAmPm(Clock::now().time()),
                 .tableNo = tableNo,
                 .covers = cvr,
                 .server = server,
                 .amount = ParseAmount(m_totals.amount),
                 .discount = ParseAmount(m_totals.discount),
                 .scharge = ParseAmount(m_totals.scharge),
                 .vat = ParseAmount(m_totals.vat),
                 .userId = session.userId,
                 .printed = printed,
                 .guestId = guestId,
                 .roomNo = room ? SafeStrToInt(tableNo) : 0});
    for (const Line &line : m_lines) {
        const int c = categoryIndex(line.ittype);
        // Each line stores what chargesOf gives at its category's percent, the same figures
        // totalCalculate summed; a line without a category is saved with no discount.
        const LineCharges charges = chargesOf(line, c < 0 ? 0 : ParseAmount(m_categories[c].percent));
        SavePosDetail({.invNo = number,
                       .orderDate = businessDate,
                       .tableNo = tableNo,
                       .kot = line.kot,
                       .itemId = line.itemNo,
                       .particular = line.particular,
                       .qty = line.qty,
                       .rate = line.rate,
                       .discount = charges.discount,
                       .scharge = charges.scharge,
                       .vat = charges.vat,
                       .vatPercent = line.vat,
                       .schargePercent = line.scharge,
                       .kotDate = midnightOf(line.kotDate),
                       .type = line.type});
    }
    m_checkNo = number;
    // The caller gets the number the rows were saved under.
    return number;
}

void PosCheck::unsettle()
{
    // Unsettling skips the room test for a business source's bill, then UnsettleCheck makes the
    // change.
    checkStillAsLoaded(false, true);
    UnsettleCheck(m_loadedNo);
}

bool PosCheck::loadOpen(const QString &invNo)
{
    return load(QStringLiteral("b.printed=0 and b.inv_no=:inv_no"), invNo, LoadedAs::Open);
}

bool PosCheck::loadOpenOf(const QString &tableNo, bool roomCheck, int guestId)
{
    const QString invNo = openCheckOf(tableNo, roomCheck, guestId);
    // With no open check, the check is left cleared, as a new one for that table.
    if (invNo.isEmpty()) {
        clear();
        return false;
    }
    return loadOpen(invNo);
}

bool PosCheck::loadPrinted(const QString &invNo)
{
    return load(QStringLiteral("b.printed=1 and b.inv_no=:inv_no"), invNo, LoadedAs::Printed);
}

bool PosCheck::loadSettled(const QString &invNo)
{
    // A settled bill loads as Printed, so every later test treats it as a printed bill.
    return load(QStringLiteral("b.printed=1 and b.settled=1 and b.inv_no=:inv_no"), invNo, LoadedAs::Printed);
}

bool PosCheck::load(const QString &where, const QString &invNo, LoadedAs as)
{
    // The check is cleared first, so a load that finds nothing or throws leaves an empty new
    // check.
    clear();
    // The guest's check-out took the bill's net: changed or unsettled afterwards, the bill
    // would no longer be what the guest paid.
    if (as == LoadedAs::Printed && PaidAtCheckoutBy(invNo) != 0)
        throw DbError(PaidAtCheckoutMessage(invNo, QStringLiteral("changed or unsettled")));
    Query q;
    // The header's guest and table come first: the lines carry columns of the same names.
    q.add(QStringLiteral("select b.guestid, b.tblno, d.guestname, c.ittype, a.*, b.cvr, b.server, "
                         "b.roomno as roomnos, ") +
          storedStateColumns());
    // Lines come from pdetail, so a posbook header without lines is not found and the load returns
    // false.
    q.add(QStringLiteral(" from pdetail a left join posbook b on a.inv_no=b.inv_no left join pitem c on "
                         "a.itemid=c.itemid "));
    q.add(QStringLiteral(" left join register d on b.guestid=d.guestid "));
    q.add(QStringLiteral(" where ") + where + QStringLiteral(" order by a.sn"));
    q.bind(QStringLiteral("inv_no"), invNo);
    q.open();
    if (q.eof())
        return false;

    // Header columns repeat on every row; the first row supplies them, and the loop below reads
    // the lines starting from that same row.
    m_checkNo = m_loadedNo = q.str(QStringLiteral("inv_no"));
    m_loadedAs = as;
    m_loaded = storedState(q);
    guestId = q.integer(QStringLiteral("guestid"));
    guestName = q.str(QStringLiteral("guestname"));
    // A stored room number above 0 makes this a room check.
    room = q.integer(QStringLiteral("roomnos")) > 0;
    tableNo = q.str(QStringLiteral("tblno"));
    server = q.str(QStringLiteral("server"));
    cvr = q.str(QStringLiteral("cvr"));

    // Every row is read before the scratch table is written: a write while the select is
    // still open must turn its read snapshot into a write, which fails at once when another
    // workstation has saved since the select began.
    struct StoredLine {
        int itemNo, qty;
        double rate, discount;
        QString particular, kot, type, ittype;
        QDateTime kotDate;
    };
    std::vector<StoredLine> stored;
    for (; !q.eof(); q.next()) {
        stored.push_back(
            {q.integer(QStringLiteral("itemid")), q.integer(QStringLiteral("qty")), q.number(QStringLiteral("rate")),
             q.number(QStringLiteral("discount")), q.str(QStringLiteral("particular")), q.str(QStringLiteral("kot")),
             q.str(QStringLiteral("type")), q.str(QStringLiteral("ittype")), q.dateTime(QStringLiteral("kot_date"))});
    }
    q.clear();
    // Each stored line discount is the line's amount times its category's percent,
    // unrounded, so their sums give that percent back exactly. Summed as the rounded box
    // they would not: three lines of 33.33 at 10 % would come back as 9.99 %.
    std::array<double, CategoryCount> discounts{}, amounts{};
    // Lines are renumbered from 1 in stored order; the stored sn is not kept.
    int sn = 0;
    for (const StoredLine &line : stored) {
        m_loadedKots.insert({line.type, kotValue(line.kot)});
        SavePosBookLine(SaveMode::Insert, {.sn = ++sn,
                                           .itemNo = line.itemNo,
                                           .qty = line.qty,
                                           .rate = line.rate,
                                           .particular = line.particular,
                                           .kot = line.kot,
                                           .kotDate = line.kotDate,
                                           .type = line.type});
        // Lines with no category add to no sum and so affect no percent.
        if (const int c = categoryIndex(line.ittype); c >= 0) {
            discounts[c] += line.discount;
            amounts[c] += line.qty * line.rate;
        }
    }
    // readLines refills the amount boxes from the scratch rows just written, which
    // discountCategory needs.
    readLines();
    for (int c = 0; c < CategoryCount; ++c) {
        // A category with no amount gets 0.00; a discount of 5 on an amount of 50 gives 10.00.
        m_categories[c].percent = amounts[c] == 0 ? Zero : FormatAmount(discounts[c] / amounts[c] * 100);
        discountCategory(c);
    }
    calculate();
    totalCalculate();
    emit changed();
    return true;
}
