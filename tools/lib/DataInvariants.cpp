#include "DataInvariants.h"

#include "core/CheckNet.h"
#include "platform/Database.h"

namespace {

// One invariant. It is broken exactly when its query returns rows, and only column 0 of those rows
// is ever read.
struct Rule {
    const char *text; // what must hold
    // A QString rather than a literal, so that rules can splice in the net-amount expression
    // returned by CheckNetSql when the array is initialized.
    QString sql;      // the rows that break it
};

// Amounts are stored rounded to cents (headers) or unrounded (lines), so sums are compared
// within a cent per category.
const Rule rules[] = {
    {"no room holds two open stays", "select roomno from inhouse where checkout=0 group by roomno having count(*)>1"},
    {"an occupied room has exactly one open stay, of its guest",
     "select r.roomno from roomrack r where r.rmstatus='OC' and (select count(*) from inhouse i where "
     "i.roomno=r.roomno and i.checkout=0 and i.guestid=r.guestid)<>1"},
    {"a room that is not occupied has no guest and no open stay",
     "select r.roomno from roomrack r where r.rmstatus<>'OC' and (r.guestid<>0 or exists (select 1 from inhouse i "
     "where i.roomno=r.roomno and i.checkout=0))"},
    {"every stay's guest is in the register",
     "select chkinid from inhouse i where not exists (select 1 from register g where g.guestid=i.guestid)"},
    {"a guest has one stay", "select guestid from inhouse group by guestid having count(*)>1"},
    {"a closed stay has exactly one check-out, an open one none",
     "select chkinid from inhouse i where (select count(*) from checkout c where c.chkinid=cast(i.chkinid as "
     "text))<>i.checkout"},
    {"every check-out names a stay",
     "select chkoutid from checkout c where not exists (select 1 from inhouse i where cast(i.chkinid as "
     "text)=c.chkinid)"},
    // A check cancelled after the check-out lowers the balance the receipt was taken for.
    {"a check-out receipt takes the guest's balance, and there is one exactly when it is above 0",
     "select c.chkoutid from checkout c left join (select guestid, sum(" + CheckNetSql() +
         ") as balance from posbook where sourceid=0 group by guestid) b on b.guestid=c.guestid where ((select "
         "count(*) from receipt r where r.inv_no=c.chkoutid and r.r_type='Checkout' and "
         "abs(r.amount-b.balance)<0.005)<>(case when ifnull(b.balance,0)>0 then 1 else 0 end) and not exists (select "
         "1 from posbook p where p.guestid=c.guestid and p.printed=1 and p.amount=0 and p.vat=0 and p.scharge=0)) or "
         "(select count(*) from receipt r where r.inv_no=c.chkoutid)>1"},
    {"every receipt names its document: a settlement receipt its check, a check-out receipt its check-out",
     "select r_no from receipt r where not (r.r_type='Settle' and exists (select 1 from posbook p where "
     "p.inv_no=r.inv_no)) and not (r.r_type='Checkout' and exists (select 1 from checkout c where "
     "c.chkoutid=r.inv_no))"},
    // A cancelled check keeps the receipt of its settlement.
    {"a check settled in cash has one settlement receipt for its net, any other check none",
     "select p.inv_no from posbook p where (select count(*) from receipt r where r.inv_no=p.inv_no and "
     "r.r_type='Settle' and (abs(r.amount-(" +
         CheckNetSql(QStringLiteral("p")) +
         "))<0.005 or (p.amount=0 and p.scharge=0 and p.vat=0)))<>(case when p.settled=1 and p.guestid=0 and "
         "p.sourceid=0 then 1 else 0 end) or (select count(*) from receipt r where r.inv_no=p.inv_no and "
         "r.r_type='Settle')>1"},
    {"a settled check is printed and has its settlement date",
     "select inv_no from posbook where settled=1 and (printed=0 or settldate is null)"},
    {"an open check is numbered PS and a printed one SP",
     "select inv_no from posbook where substr(inv_no,3,2)<>(case when printed=1 then 'SP' else 'PS' end)"},
    {"a check charged to a room or ledger names a guest of the register",
     "select inv_no from posbook p where p.guestid<>0 and not exists (select 1 from register g where "
     "g.guestid=p.guestid)"},
    {"every check line belongs to a check",
     "select distinct inv_no from pdetail d where not exists (select 1 from posbook p where p.inv_no=d.inv_no)"},
    // Check entry takes a KOT or BOT number once per fiscal year (the number's first
    // character) and type, compared as a number; the lines of one order share it.
    {"a KOT or BOT number is drawn for one check of its fiscal year and type",
     "select substr(inv_no,1,1)||' '||ifnull(type,'')||' '||cast(kot as integer) from pdetail where kot<>'' group "
     "by substr(inv_no,1,1), type, cast(kot as integer) having count(distinct inv_no)>1"},
    {"a check's amount, service charge and VAT are the sums of its lines (a cancelled check has none)",
     "select p.inv_no from posbook p left join (select inv_no, sum(qty*rate) as amount, sum(scharge) as scharge, "
     "sum(vat) as vat, sum(discount) as discount, count(*) as n from pdetail group by inv_no) d on d.inv_no=p.inv_no "
     "where abs(p.amount-ifnull(d.amount,0))>=0.005 or abs(p.scharge-ifnull(d.scharge,0))>0.03 or "
     "abs(p.vat-ifnull(d.vat,0))>0.03 or abs(p.discount-ifnull(d.discount,0))>0.03 or (p.amount<>0 and "
     "ifnull(d.n,0)=0)"},
};

} // namespace

// Returns one line per broken rule: its sentence, a colon, then the offending values joined by
// commas. For example, rooms 101 and 205 each holding two open stays give "no room holds two open
// stays: 101, 205". A rule that returns no rows adds nothing, so an empty list means every rule
// held.
QStringList CheckDataInvariants()
{
    QStringList broken;
    for (const Rule &rule : rules) {
        // Each rule gets its own Query, which is opened and read to the end before the next rule
        // runs.
        Query q;
        // The cap is appended as text, so every rule's SQL must end in a form a limit clause can
        // follow. It keeps each reported line to five values.
        q.add(rule.sql + QStringLiteral(" limit 5"));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next())
            rows << q.value(0).toString();
        // Values are shown as text, so the KOT rule, which concatenates fiscal-year character,
        // type and number, reports all three as one value.
        if (!rows.isEmpty())
            broken << QString::fromUtf8(rule.text) + QStringLiteral(": ") + rows.join(QStringLiteral(", "));
    }
    return broken;
}

QString IntegrityCheck()
{
    Query q;
    q.add(QStringLiteral("PRAGMA integrity_check"));
    q.open();
    QStringList lines;
    // Stops after five lines, so a badly damaged file still gives a short message.
    for (; !q.eof() && lines.size() < 5; q.next())
        lines << q.value(0).toString();
    return lines.join(QLatin1Char('\n'));
}
