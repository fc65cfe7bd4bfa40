#include "core/DatabaseSetup.h"

#include "core/ConfigItems.h"
#include "platform/Database.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

namespace {

QString resourceText(const QString &name)
{
    QFile f(QStringLiteral(":/data/") + name);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("Missing program file ") + name);
    return QString::fromUtf8(f.readAll());
}

// Runs a script of statements separated by ";" at line ends; "--" comments are dropped.
void runScript(Connection &connection, const QString &script)
{
    QString statement;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QString code = line;
        const qsizetype comment = code.indexOf(QLatin1String("--"));
        if (comment >= 0 && code.left(comment).count(QLatin1Char('\'')) % 2 == 0)
            code.truncate(comment);
        statement += code + QLatin1Char('\n');
        if (code.trimmed().endsWith(QLatin1Char(';'))) {
            connection.execute(statement.trimmed());
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty())
        connection.execute(statement.trimmed());
}

struct BsYear {
    int year = 0;
    int months[12] = {};
};

std::vector<BsYear> monthLengths()
{
    std::vector<BsYear> years;
    const QStringList lines =
        resourceText(QStringLiteral("bs-calendar.csv")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines.mid(1)) {
        const QStringList cells = line.split(QLatin1Char(','));
        if (cells.size() < 13)
            continue;
        BsYear y;
        y.year = cells[0].toInt();
        for (int m = 0; m < 12; ++m)
            y.months[m] = cells[m + 1].toInt();
        years.push_back(y);
    }
    return years;
}

QString bsText(int y, int m, int d)
{
    return QStringLiteral("%1/%2/%3")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'));
}

// The fiscal year runs from Shrawan 1 (month 04); the current one and the two after it.
void seedFiscalYears(Connection &c, const QDate &installDate)
{
    Query bs(c);
    bs.add(QStringLiteral("select bs_date from calendar where ad_date=:d")).bind(QStringLiteral("d"), installDate);
    bs.open();
    if (bs.eof())
        throw DbError(QStringLiteral("The install date ") + DbDate::toText(installDate) +
                      QStringLiteral(" is outside the calendar"));
    const QString today = bs.str(QStringLiteral("bs_date"));
    int year = today.left(4).toInt();
    if (today.mid(5, 2).toInt() < 4)
        --year;
    // The current fiscal year ends the day before the next one starts: without that day
    // in the calendar every date of the new database would be outside the fiscal year.
    Query next(c);
    next.add(QStringLiteral("select ad_date from calendar where bs_date=:bs"))
        .bind(QStringLiteral("bs"), bsText(year + 1, 4, 1));
    next.open();
    if (next.eof())
        throw DbError(
            QStringLiteral("The calendar does not reach the end of the fiscal year that holds the install date ") +
            DbDate::toText(installDate));
    Query ins(c);
    ins.add(QStringLiteral("insert into FiscalYr (StartDate, prefix, fiscalyear) values (:start, :prefix, :label)"));
    for (int i = 0; i < 3; ++i) {
        const int y = year + i;
        ins.bind(QStringLiteral("start"), bsText(y, 4, 1));
        ins.bind(QStringLiteral("prefix"), QString(QChar(u'A' + i)));
        ins.bind(QStringLiteral("label"), QStringLiteral("%1/%2").arg(y).arg((y + 1) % 1000, 3, 10, QLatin1Char('0')));
        ins.exec();
    }
}

// How a stored or expected BS month is compared: its first AD day and its length.
QString monthSignature(const QString &month, const QString &firstAd, int days)
{
    return month + QLatin1Char(' ') + firstAd + QLatin1Char(' ') + QString::number(days) + QLatin1Char(';');
}

// An index as sqlite_master holds it.
struct Index {
    QString name;
    QString sql;
};

// What a new database gets: its indexes, and the configuration items flagged for the item
// editor. Built once per run in memory.
struct NewDatabase {
    std::vector<Index> indexes;
    QStringList editableItems;
};

// The indexes made by a statement (those the engine makes for a key have no statement).
std::vector<Index> indexesOf(Connection &c)
{
    Query q(c);
    q.add(QStringLiteral("select name, sql from sqlite_master where type='index' and sql is not null order by rowid"));
    std::vector<Index> indexes;
    for (q.open(); !q.eof(); q.next())
        indexes.push_back({q.str(QStringLiteral("name")), q.str(QStringLiteral("sql"))});
    return indexes;
}

const NewDatabase &newDatabase()
{
    static const NewDatabase made = [] {
        const QString name = QStringLiteral("schema-reference");
        NewDatabase d;
        try {
            Connection &c = Database::open(name, QStringLiteral(":memory:"));
            runScript(c, resourceText(QStringLiteral("schema.sql")));
            runScript(c, resourceText(QStringLiteral("seed.sql")));
            d.indexes = indexesOf(c);
            Query q(c);
            q.add(QStringLiteral("select item from config where edited=1"));
            for (q.open(); !q.eof(); q.next())
                d.editableItems << q.str(QStringLiteral("item"));
        } catch (...) {
            Database::close(name);
            throw;
        }
        Database::close(name);
        return d;
    }();
    return made;
}

// Two definitions are the same when they differ only in spacing.
QString compact(const QString &sql)
{
    QString text = sql;
    text.remove(QRegularExpression(QStringLiteral("\\s+")));
    return text;
}

// What the database lacks, or holds otherwise, of a new database.
struct Upgrade {
    std::vector<Index> indexes; // to create; one of that name is dropped first
    QStringList items;          // to flag editable
    bool empty() const { return indexes.empty() && items.isEmpty(); }
};

Upgrade upgradeOf(Connection &c)
{
    QMap<QString, QString> stored; // lower-case name: definition
    for (const Index &index : indexesOf(c))
        stored.insert(index.name.toLower(), index.sql);
    Upgrade u;
    const NewDatabase &wanted = newDatabase();
    for (const Index &index : wanted.indexes) {
        const auto it = stored.constFind(index.name.toLower());
        if (it == stored.constEnd() || compact(*it) != compact(index.sql))
            u.indexes.push_back(index);
    }
    Query q(c);
    q.add(QStringLiteral("select item from config where coalesce(edited,0)<>1"));
    for (q.open(); !q.eof(); q.next()) {
        const QString item = q.str(QStringLiteral("item"));
        if (wanted.editableItems.contains(item))
            u.items << item;
    }
    return u;
}

// Creates one index in place of one of its name; left as it was when the file cannot take
// it (a table or column it lacks, rows a unique index refuses).
bool create(Connection &c, const Index &index)
{
    c.execute(QStringLiteral("SAVEPOINT upgrade_index"));
    try {
        c.execute(QStringLiteral("DROP INDEX IF EXISTS \"") + index.name + QLatin1Char('"'));
        c.execute(index.sql);
        c.execute(QStringLiteral("RELEASE upgrade_index"));
        return true;
    } catch (const DbError &) {
        c.execute(QStringLiteral("ROLLBACK TO upgrade_index"));
        c.execute(QStringLiteral("RELEASE upgrade_index"));
        return false;
    }
}

} // namespace

namespace DatabaseSetup {

bool upgrade(Connection &c)
{
    // Read first: a database that is up to date takes no write lock.
    if (upgradeOf(c).empty())
        return false;
    Transaction t(c);
    // Again under the lock: another workstation may have done it meanwhile.
    const Upgrade u = upgradeOf(c);
    bool changed = false;
    for (const Index &index : u.indexes)
        changed = create(c, index) || changed;
    Query flag(c);
    flag.add(QStringLiteral("update config set edited=1 where item=:item"));
    for (const QString &item : u.items) {
        flag.bind(QStringLiteral("item"), item);
        changed = flag.exec() > 0 || changed;
    }
    t.commit();
    return changed;
}

void addCheckLineType(Connection &c)
{
    try {
        Query alter(c);
        alter.add(QStringLiteral("alter table pdetail add type varchar(3)"));
        alter.exec();
    } catch (const DbError &) {
        // the column is there already
    }
}

int loadCalendar(Connection &c)
{
    // BS 2000/01/01 is AD 1943-04-14; every later day follows from the month lengths.
    QDate ad(1943, 4, 14);
    struct Day {
        QString ad, bs;
    };
    QMap<int, std::vector<Day>> byYear;
    QMap<int, QString> expected; // per year: each month's first AD day and length
    for (const BsYear &y : monthLengths())
        for (int m = 0; m < 12; ++m) {
            expected[y.year] += monthSignature(bsText(y.year, m + 1, 1).mid(5, 2), DbDate::toText(ad), y.months[m]);
            for (int d = 1; d <= y.months[m]; ++d) {
                byYear[y.year].push_back({DbDate::toText(ad), bsText(y.year, m + 1, d)});
                ad = ad.addDays(1);
            }
        }

    // A year is written again when its stored months differ from the table (a provisional
    // year replaced by the published one, or a year not stored yet). Each month is compared
    // by its first AD day and its length, so days moved between months count as a change
    // even when the year keeps its length.
    Query stored(c);
    stored.add(QStringLiteral(
        "select substr(bs_date,1,4) as y, substr(bs_date,6,2) as m, min(ad_date) as first_ad, count(*) as n"));
    stored.add(QStringLiteral("from calendar group by substr(bs_date,1,7) order by 1, 2"));
    stored.open();
    QMap<int, QString> signature;
    for (; !stored.eof(); stored.next())
        signature[stored.str(QStringLiteral("y")).toInt()] +=
            monthSignature(stored.str(QStringLiteral("m")), stored.str(QStringLiteral("first_ad")),
                           stored.integer(QStringLiteral("n")));

    std::vector<int> changed;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (signature.value(it.key()) != it.value())
            changed.push_back(it.key());
    if (changed.empty())
        return 0;

    const bool ownTransaction = !c.inTransaction();
    if (ownTransaction)
        c.startTransaction();
    try {
        Query del(c);
        del.add(QStringLiteral("delete from calendar where bs_date like :y"));
        for (int y : changed) {
            del.bind(QStringLiteral("y"), QString::number(y) + QStringLiteral("/%"));
            del.exec();
        }
        // The AD days of a changed year may still be held by the old rows of another year.
        Query delAd(c);
        delAd.add(QStringLiteral("delete from calendar where ad_date>=:first and ad_date<=:last"));
        for (int y : changed) {
            delAd.bind(QStringLiteral("first"), byYear[y].front().ad).bind(QStringLiteral("last"), byYear[y].back().ad);
            delAd.exec();
        }
        int written = 0;
        Query ins(c);
        ins.add(QStringLiteral("insert into calendar (ad_date, bs_date) values (:ad, :bs)"));
        for (int y : changed)
            for (const Day &d : byYear[y]) {
                ins.bind(QStringLiteral("ad"), d.ad).bind(QStringLiteral("bs"), d.bs);
                ins.exec();
                ++written;
            }
        if (ownTransaction)
            c.commit();
        return written;
    } catch (...) {
        if (ownTransaction)
            c.rollback();
        throw;
    }
}

void createDatabase(const QString &filePath, bool demo, const QDate &installDate)
{
    if (QFile::exists(filePath))
        throw DbError(QStringLiteral("The database ") + filePath + QStringLiteral(" exists already"));
    const QString name = QStringLiteral("setup-") + filePath;
    try {
        Connection &c = Database::open(name, filePath);
        c.startTransaction();
        runScript(c, resourceText(QStringLiteral("schema.sql")));
        runScript(c, resourceText(QStringLiteral("seed.sql")));
        loadCalendar(c);
        SetConfigValue(QStringLiteral("CURRENT_DATE"), DbDate::toText(installDate), name);
        seedFiscalYears(c, installDate);
        if (demo)
            runScript(c, resourceText(QStringLiteral("demo.sql")));
        c.commit();
        Database::close(name);
    } catch (...) {
        Database::close(name);
        QFile::remove(filePath);
        QFile::remove(filePath + QStringLiteral("-wal"));
        QFile::remove(filePath + QStringLiteral("-shm"));
        throw;
    }
}

} // namespace DatabaseSetup
