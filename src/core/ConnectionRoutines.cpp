/*
 * Keeps each alias's settings as key=value lines in a text file in the settings folder. A missing
 * file is copied from the system folder, or else written with defaults. The two open functions
 * read USERNAME, PASSWORD and AUTH through ReadLocalSetting, close the named connection, and
 * reopen it through openOnAlias, which refuses an alias without a database file. They turn any
 * exception into a return value. File failures elsewhere throw std::runtime_error through
 * fileError.
 */
#include "core/ConnectionRoutines.h"

#include "core/DatabaseSetup.h"
#include "core/Passwords.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr unsigned char SettingsFileKey = 0xE3;

const QStringList &settingKeys()
{
    // Only these keys are read. Any other key gives an empty string, even when the file has a line
    // for it.
    static const QStringList keys{
        QStringLiteral("USERNAME"),   QStringLiteral("PASSWORD"),     QStringLiteral("AUTH"),
        QStringLiteral("SERVER"),     QStringLiteral("DATABASE"),     QStringLiteral("BARCODE"),
        QStringLiteral("ITEMPULL"),   QStringLiteral("EDITSALE"),     QStringLiteral("PATCHSALE"),
        QStringLiteral("PHARMACY"),   QStringLiteral("PRINTER_MODE"), QStringLiteral("PRINTERS"),
        QStringLiteral("PAPER_SIZE"), QStringLiteral("VENUE")};
    return keys;
}

[[noreturn]] void fileError(const QString &action, const QFile &file)
{
    // The message joins the action, the file name and Qt's error text, as in "Cannot create
    // <path>: <reason>".
    throw std::runtime_error(
        (action + QLatin1Char(' ') + file.fileName() + QStringLiteral(": ") + file.errorString()).toStdString());
}

// Copies the fall-back file over a missing local one; a failed copy is passed over.
void copyFallback(const QString &local, const QString &fallback)
{
    // An existing local file is never overwritten, so the local copy takes precedence over the
    // system one.
    if (!QFile::exists(local) && QFile::exists(fallback))
        QFile::copy(fallback, local);
}

void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        fileError(QStringLiteral("Cannot create"), file);
    QTextStream out(&file);
    for (const QString &line : lines)
        out << line << '\n';
    // Flushing before checking error() makes a failed write show up here and not later, when the
    // file is closed.
    out.flush();
    if (file.error() != QFileDevice::NoError)
        fileError(QStringLiteral("Cannot write"), file);
}

// The file's lines without their line ends ("\r\n" of files written on Windows included).
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fileError(QStringLiteral("Cannot read"), file);
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString line = in.readLine();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
    }
    return lines;
}

void makeDirs(const QStringList &relative)
{
    for (const QString &dir : relative)
        QDir().mkpath(SettingsFolder::path(dir)); // a folder that cannot be made is passed over
}

// Opens the named connection on the alias's database; an alias without one is an error
// (opening would otherwise create an empty database).
Connection &openOnAlias(const QString &connection, const QString &alias,
                        Connection::Access access = Connection::Access::ReadWrite)
{
    const QString file = SettingsFolder::databaseFile(alias);
    if (alias.isEmpty() || !QFile::exists(file))
        throw DbError(QStringLiteral("The alias \"") + alias + QStringLiteral("\" has no database."));
    return Database::open(connection, file, access);
}

} // namespace

QString ReadLocalSetting(const QString &key, const QString &alias, const QString &defaultValue)
{
    // Each alias has its own file; alias "SHOP" uses "SHOP_password.txt".
    const QString name = alias + QStringLiteral("_password.txt");
    const QString path = SettingsFolder::path(name);
    copyFallback(path, SettingsFolder::systemFolder() + QLatin1Char('/') + name);
    // This runs only when neither a local nor a system copy exists. defaultValue fills the
    // username line. EDITSALE and PATCHSALE get no line, so they read as empty.
    if (!QFile::exists(path))
        writeLines(path, {QStringLiteral("username=") + defaultValue, QStringLiteral("password="),
                          QStringLiteral("auth=SQL"), QStringLiteral("server=CORVCOM"),
                          QStringLiteral("database=corvane"), QStringLiteral("BARCODE=ZEBRA"),
                          QStringLiteral("ITEMPULL=NO"), QStringLiteral("PHARMACY="), QStringLiteral("PRINTER_MODE="),
                          QStringLiteral("PRINTERS="), QStringLiteral("PAPER_SIZE="), QStringLiteral("VENUE=")});

    // The key is checked after the file is ensured, so even an unknown key creates the file.
    if (!settingKeys().contains(key))
        return QString();
    QString value;
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : readLines(path))
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            value = line.mid(prefix.size()); // a later line wins
    // The stored password is character codes. It is turned into text and then passed through
    // XorString with SettingsFileKey.
    if (key == QLatin1String("PASSWORD"))
        return XorString(CharCodesToText(value), SettingsFileKey);
    return value;
}

void EnsureWorkDirs(const QString &name)
{
    makeDirs({QString(), QStringLiteral("temp"), QStringLiteral("temp/") + name});
}

QString OpenAliasConnection(const QString &connectionName, const QString &alias)
{
    // All three reads pass "sa" as the default. Whichever runs first on a missing file therefore
    // creates it with username=sa.
    const QString userName = ReadLocalSetting(QStringLiteral("USERNAME"), alias, QStringLiteral("sa"));
    const QString password = ReadLocalSetting(QStringLiteral("PASSWORD"), alias, QStringLiteral("sa"));
    const QString auth = ReadLocalSetting(QStringLiteral("AUTH"), alias, QStringLiteral("sa"));
    try {
        // Closing first lets the same name be reopened on another alias.
        Database::close(connectionName);
        Connection &connection = openOnAlias(connectionName, alias);
        // The file of an earlier build gets what a new database has (indexes above all).
        DatabaseSetup::upgrade(connection);
        // Any AUTH other than "WINDOWS", including the default "SQL", stores the file's username
        // and password. "WINDOWS" stores empty ones.
        const bool credentials = auth != QLatin1String("WINDOWS");
        connection.params() = {alias, credentials ? userName : QString(), credentials ? password : QString(), {}};
        return QString();
    } catch (const std::exception &e) {
        return QString::fromStdString(e.what());
    }
}

bool OpenAliasGridConnection(const QString &conn, const QString &alias, const QString &serverType)
{
    QString instanceName;
    // This call is outside the try block, so its failure is thrown to the caller and does not
    // return false.
    if (serverType == QLatin1String("SQL"))
        instanceName = Database::connection(ConnectionName::Main).server().instanceName();
    const QString auth = ReadLocalSetting(QStringLiteral("AUTH"), alias, QStringLiteral("sa"));
    try {
        Database::close(conn);
        const QString connectionString = GridConnectionString(
            serverType, auth, ReadLocalSetting(QStringLiteral("USERNAME"), alias, QStringLiteral("sa")),
            ReadLocalSetting(QStringLiteral("PASSWORD"), alias, QStringLiteral("sa")), alias,
            ReadLocalSetting(QStringLiteral("SERVER"), alias, QStringLiteral("sa")), instanceName);
        // The same database as the named connection; it only feeds grids, lookups and reports.
        openOnAlias(conn, alias, Connection::Access::ReadOnly).params() = {alias, {}, {}, connectionString};
        if (serverType == QLatin1String("ORACLE"))
            UpdateColumn(QStringLiteral("calendar"), ConnectionName::Main, QStringLiteral("bs_date"),
                         SqlQuote(QStringLiteral("2066/12/31")), QStringLiteral("ad_date='13-APR-10'"));
        return true;
    } catch (const std::exception &) {
        // Any exception, including a file error from ReadLocalSetting, gives false with no
        // message.
        return false;
    }
}

QStringList ListedAliases()
{
    makeDirs({QString(), QStringLiteral("TEMP"), QStringLiteral("ROZ")});
    const QString path = SettingsFolder::path(QStringLiteral("AliasName.txt"));
    copyFallback(path, SettingsFolder::systemFolder() + QStringLiteral("/AliasName.txt"));
    if (!QFile::exists(path))
        writeLines(path, {QStringLiteral("CORV")});

    const QStringList lines = readLines(path);
    QStringList listed;
    // Aliases are taken in the order databaseAliases returns them. Each matching line adds the
    // alias once, so lines "A" and "AB" list "ABC" twice, and an empty line matches every alias.
    for (const QString &alias : SettingsFolder::databaseAliases())
        for (const QString &line : lines)
            if (alias.startsWith(line, Qt::CaseInsensitive))
                listed << alias;
    return listed;
}

int NextLoginNumber(const QString &db)
{
    Query q(db);
    q.add(QStringLiteral("select max(sno)+1 as newcode from userlog"));
    q.open();
    // A zero from the query, whether from an empty log or no row, is replaced by 1.
    const int sno = q.eof() ? 0 : q.integer(QStringLiteral("newcode"));
    return sno == 0 ? 1 : sno;
}

void LogLogin(const QString &db, int sno, int userId)
{
    Query q(db);
    q.add(QStringLiteral("Insert Into userlog (sno, userid, indate, Station, LOGINUSER   )"));
    q.add(QStringLiteral("Values (:sno, :nuser, :indate, :Station, :LOGINUSER  )"));
    q.bind(QStringLiteral("sno"), sno);
    q.bind(QStringLiteral("nuser"), userId);
    q.bind(QStringLiteral("indate"), Clock::now());
    // Station and LOGINUSER are each cut to 128 characters by their helpers.
    q.bind(QStringLiteral("Station"), ComputerName());
    q.bind(QStringLiteral("LOGINUSER"), LoginUserName());
    q.exec();
}

void LogLogout(const QString &db, int sno, const QDateTime &outDate)
{
    Query q(db);
    q.add(QStringLiteral("UPdate Userlog set OutDate=:OutDate where sno=:sno"));
    q.bind(QStringLiteral("OutDate"), outDate);
    q.bind(QStringLiteral("sno"), sno);
    q.exec();
}

void MarkLoggedOut(const QString &db, int userId)
{
    Query q(db);
    q.add(QStringLiteral("update userlist set logedin=0 where userid=:userid"));
    q.bind(QStringLiteral("userid"), userId);
    q.exec();
}

QString ComputerName()
{
    return QSysInfo::machineHostName().left(128);
}

QString LoginUserName()
{
    // The name comes from the effective user's passwd entry. When that entry cannot be found, the
    // USER environment variable is used, which may be empty.
    const passwd *pw = getpwuid(geteuid());
    const QString name = pw ? QString::fromLocal8Bit(pw->pw_name) : qEnvironmentVariable("USER");
    return name.left(128);
}

QString GridConnectionString(const QString &serverType, const QString &auth, const QString &userName,
                             const QString &password, const QString &alias, const QString &server,
                             const QString &instanceName)
{
    // There are three forms. SQL with WINDOWS auth uses the instance name and no credentials. SQL
    // with any other auth uses the alias as the data source. Any other server type uses the SERVER
    // setting.
    if (serverType == QLatin1String("SQL")) {
        if (auth == QLatin1String("WINDOWS"))
            return QStringLiteral("Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                                  "Initial Catalog=;Data Source=") +
                   instanceName;
        return QStringLiteral("Provider=MSDASQL.1;Password=") + password +
               QStringLiteral(";Persist Security Info=True;User ID=") + userName + QStringLiteral(";Data Source=") +
               alias;
    }
    return QStringLiteral("Provider=MSDAORA.1;Password=") + password + QStringLiteral(";User ID=") + userName +
           QStringLiteral(";Data Source=") + server + QStringLiteral(";Persist Security Info=True ");
}
