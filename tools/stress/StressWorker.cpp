#include "StressWorker.h"

#include "ToolFrontDesk.h"
#include "core/PosCheck.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <QStringList>
#include <cstdio>

namespace {

constexpr int Tables = 12;

QStringList column(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    QStringList values;
    for (; !q.eof(); q.next())
        values << q.value(0).toString();
    return values;
}

} // namespace

// Another connection of this process holds the write lock while it lives; the worker's own
// connection does not wait for it meanwhile.
class StressWorker::LockHolder {
public:
    LockHolder()
        : m_main(Database::connection(ConnectionName::Main)),
          m_other(QStringLiteral("stress-lock-holder"), m_main.filePath())
    {
        m_other.startTransaction();
        m_main.execute(QStringLiteral("PRAGMA busy_timeout=0"));
    }
    ~LockHolder() { m_main.execute(QStringLiteral("PRAGMA busy_timeout=") + QString::number(Database::busyTimeout())); }

private:
    Connection &m_main;
    Connection m_other;
};

StressWorker::StressWorker(int workerNo, quint64 seed, const QString &journalFile)
    : m_workerNo(workerNo), m_rng(seed * 1000 + workerNo), m_file(journalFile)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw std::runtime_error("cannot write the journal " + journalFile.toStdString());
    m_journal.setDevice(&m_file);
    m_items = LoadSaleItems();
    m_check = std::make_unique<PosCheck>();
}

StressWorker::~StressWorker() = default;

QString StressWorker::marker(int index) const
{
    // Unique per command of the whole run; it fits the check's covers box and the guest name.
    return QStringLiteral("%1-%2").arg(m_workerNo).arg(index);
}

bool StressWorker::command(const QString &kind, const QString &subject, const std::function<QString()> &work)
{
    QString outcome;
    bool ok = false;
    std::unique_ptr<LockHolder> holder;
    if (m_holdWriteLock) {
        m_holdWriteLock = false;
        holder = std::make_unique<LockHolder>();
    }
    try {
        Transaction tx;
        outcome = work();
        tx.commit();
        ok = true;
        ++m_succeeded;
    } catch (const std::exception &e) {
        outcome = QString::fromUtf8(e.what()).simplified();
    }
    holder.reset();
    m_check->clear();
    m_journal << (ok ? "ok " : "fail ") << kind << ' ' << subject << ' ' << outcome << '\n';
    m_journal.flush();
    return ok;
}

void StressWorker::addLines(int count, const QString &kot)
{
    for (int i = 0; i < count; ++i) {
        const SaleItem &item = m_items[pick(int(m_items.size()))];
        m_check->addLine({.itemNo = item.itemId,
                          .qty = 1 + pick(2),
                          .rate = item.rate,
                          .particular = item.particular,
                          .kot = kot,
                          .type = kot.isEmpty() ? QString() : QStringLiteral("KOT")});
    }
}

QString StressWorker::freeKot()
{
    // The waiter types one of the next numbers after the highest saved, free as the line is
    // written; another workstation may save it first, and the save is then refused.
    // Read down the index on the number's value, as the check's own test reads it (the
    // engine matches the index's expression as it is spelled); a max() walks every line.
    const int highest = column(QStringLiteral("select ifnull((select CAST(kot AS INTEGER) from pdetail where "
                                              "type='KOT' order by CAST(kot AS INTEGER) COLLATE NOCASE desc "
                                              "limit 1),0)"))
                            .value(0)
                            .toInt();
    return QString::number(highest + 1 + pick(3));
}

int StressWorker::run(int commands)
{
    for (int i = 0; i < commands; ++i) {
        const int roll = pick(100);
        if (roll < 30)
            saveCheck(i);
        else if (roll < 45)
            printCheck();
        else if (roll < 65)
            settleCheck();
        else if (roll < 80)
            checkIn(i);
        else if (roll < 92)
            checkOut();
        else
            cleanRoom();
    }
    return m_succeeded;
}

void StressWorker::saveCheck(int index)
{
    // A new check on a table: printed at once, or kept open, which only one workstation
    // may do for a table at a time.
    const QString id = marker(index);
    const bool printed = pick(2) == 0;
    m_check->clear();
    m_check->tableNo = QString::number(1 + pick(Tables));
    m_check->cvr = id;
    m_check->server = QStringLiteral("W%1").arg(m_workerNo);
    const int lines = 1 + pick(8);
    addLines(lines, freeKot());
    const QString amount = m_check->totals().amount;
    command(QStringLiteral("check"), id, [&] {
        return m_check->post(printed) + QLatin1Char(' ') + QString::number(lines) + QLatin1Char(' ') + amount;
    });
}

void StressWorker::printCheck()
{
    // Another workstation may print, or add to, the same open check in between.
    const QStringList open = column(QStringLiteral("select inv_no from posbook where printed=0 order by inv_no"));
    if (open.isEmpty())
        return;
    const QString number = open[pick(int(open.size()))];
    if (!m_check->loadOpen(number))
        return;
    const QString id = m_check->cvr;
    // A room check is printed as it stands: its guest may have left (the check-out's balance
    // took its lines), and the print is then refused.
    const int lines = m_check->room ? 0 : 1 + pick(3);
    if (lines > 0)
        addLines(lines, freeKot());
    command(QStringLiteral("print"), id, [&] {
        return number + QLatin1Char(' ') + m_check->post(true) + QLatin1Char(' ') + QString::number(lines);
    });
}

void StressWorker::settleCheck()
{
    const QStringList unsettled =
        column(QStringLiteral("select inv_no from posbook where printed=1 and settled=0 order by inv_no"));
    if (unsettled.isEmpty())
        return;
    const QString number = unsettled[pick(int(unsettled.size()))];
    const std::vector<ToolFrontDesk::Stay> stays = ToolFrontDesk::openStays();
    const bool toRoom = !stays.empty() && pick(10) < 3;
    const ToolFrontDesk::Stay stay = toRoom ? stays[pick(int(stays.size()))] : ToolFrontDesk::Stay();
    command(QStringLiteral("settle"), number, [&] {
        if (toRoom) {
            // The room's guest as the settle dialog shows it when the room is typed.
            const RoomOccupant occupant = OccupantOfRoom(stay.roomNo);
            if (occupant.guestId == 0)
                throw DbError(QStringLiteral("Room %1 has no guest staying in it.").arg(stay.roomNo));
            SettleCheck(number, SettlementKind::Inhouse, stay.roomNo, occupant.guestId, 0);
            return QStringLiteral("room");
        }
        return QStringLiteral("cash ") + SettleCheck(number, SettlementKind::Cash, 0, 0, 0);
    });
}

void StressWorker::checkIn(int index)
{
    std::vector<int> vacant = ToolFrontDesk::roomsWithStatus(QStringLiteral("VC"));
    if (vacant.empty())
        return;
    const QString id = marker(index);
    std::vector<ToolFrontDesk::Guest> guests;
    const int rooms = qMin(int(vacant.size()), 1 + pick(2));
    for (int i = 0; i < rooms; ++i) {
        const int k = pick(int(vacant.size()));
        ToolFrontDesk::Guest guest;
        guest.roomNo = vacant[k];
        vacant.erase(vacant.begin() + k);
        guest.guestName = QStringLiteral("STRESS %1 %2").arg(id).arg(i);
        guest.natId = QStringLiteral("NEP");
        guests.push_back(guest);
    }
    StayDetails details;
    details.payMode = QStringLiteral("CASH");
    details.mealPlan = QStringLiteral("EP");
    details.departure = Session::current().loginDate.addDays(1);
    command(QStringLiteral("checkin"), id, [&] {
        QStringList stays;
        for (const ToolFrontDesk::Stay &s : ToolFrontDesk::checkIn(guests, details))
            stays << QStringLiteral("%1:%2:%3").arg(s.chkinId).arg(s.guestId).arg(s.roomNo);
        return stays.join(QLatin1Char(' '));
    });
}

void StressWorker::checkOut()
{
    const std::vector<ToolFrontDesk::Stay> stays = ToolFrontDesk::openStays();
    if (stays.empty())
        return;
    const ToolFrontDesk::Stay stay = stays[pick(int(stays.size()))];
    command(QStringLiteral("checkout"), QString::number(stay.chkinId), [&] {
        const ToolFrontDesk::CheckOut r = ToolFrontDesk::checkOut(stay);
        return r.chkOutId + QLatin1Char(' ') + (r.receiptNo.isEmpty() ? QStringLiteral("-") : r.receiptNo);
    });
}

void StressWorker::cleanRoom()
{
    const std::vector<int> dirty = ToolFrontDesk::roomsWithStatus(QStringLiteral("VD"));
    if (dirty.empty())
        return;
    const int room = dirty[pick(int(dirty.size()))];
    command(QStringLiteral("clean"), QString::number(room), [&] {
        changeRoomStatus(room, QStringLiteral("VD"), QStringLiteral("VC"), 0);
        return QString();
    });
}

void StressWorker::saveUntilKilled()
{
    for (int index = 0;; ++index) {
        const QString id = marker(index);
        m_check->clear();
        m_check->tableNo = QString::number(1 + pick(Tables));
        m_check->cvr = id;
        addLines(20, QString());
        QString number;
        {
            Transaction tx;
            std::printf("begin %s\n", qPrintable(id));
            std::fflush(stdout);
            number = m_check->post(true);
            tx.commit();
        }
        std::printf("commit %s %s\n", qPrintable(id), qPrintable(number));
        std::fflush(stdout);
    }
}
