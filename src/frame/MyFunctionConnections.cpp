// Unit MyFunction: connecting the data module to an alias, the alias's local settings
// file, the work folders, the alias list and the login log.

#include "frame/Corvane_DM.h"
#include "frame/MyFunction.h"
#include "frame/inwordsu.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "platform/SettingsFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTextStream>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The byte handed to XorString with the decoded password text; ReadLocalSetting uses it only for
// the PASSWORD key.
constexpr unsigned char SettingsFileKey = 0xE3;

// The only keys ReadLocalSetting answers. The lookup is exact and case-sensitive, so "username"
// returns an empty string even though the file's own lines are written "username=". The line match
// in the file is case-insensitive.
const QStringList &settingKeys()
{
    static const QStringList keys{
        QStringLiteral("USERNAME"),   QStringLiteral("PASSWORD"),     QStringLiteral("AUTH"),
        QStringLiteral("SERVER"),     QStringLiteral("DATABASE"),     QStringLiteral("BARCODE"),
        QStringLiteral("ITEMPULL"),   QStringLiteral("EDITSALE"),     QStringLiteral("PATCHSALE"),
        QStringLiteral("PHARMACY"),   QStringLiteral("PRINTER_MODE"), QStringLiteral("PRINTERS"),
        QStringLiteral("PAPER_SIZE"), QStringLiteral("VENUE")};
    return keys;
}

// The message is the action, the file name and Qt's error string. Because the function is
// [[noreturn]], callers need no return after calling it.
[[noreturn]] void fileError(const QString &action, const QFile &file)
{
    throw std::runtime_error(
        (action + QLatin1Char(' ') + file.fileName() + QStringLiteral(": ") + file.errorString()).toStdString());
}

// Copies the fall-back file over a missing local one; a failed copy is passed over.
void copyFallback(const QString &local, const QString &fallback)
{
    if (!QFile::exists(local) && QFile::exists(fallback))
        QFile::copy(fallback, local);
}

// WriteOnly truncates, so the file is replaced whole. QTextStream buffers its output, so a failed
// write only shows in file.error() after the flush.
void writeLines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        fileError(QStringLiteral("Cannot create"), file);
    QTextStream out(&file);
    for (const QString &line : lines)
        out << line << '\n';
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
    // Each path is relative to SettingsFolder::path. The empty entry creates the settings root
    // itself.
    for (const QString &dir : relative)
        QDir().mkpath(SettingsFolder::path(dir)); // a folder that cannot be made is passed over
}

// Opens the named connection on the alias's database; an alias without one is an error
// (opening would otherwise create an empty database).
void openOnAlias(const QString &connection, const QString &alias)
{
    // An empty alias is refused even if a file by that name happens to exist.
    const QString file = SettingsFolder::databaseFile(alias);
    if (alias.isEmpty() || !QFile::exists(file))
        throw DbError(QStringLiteral("The alias \"") + alias + QStringLiteral("\" has no database."));
    Database::open(connection, file);
}

// Connects a named-database connection of the data module to the alias.
bool connectNamed(const QString &database, const QString &alias, bool withErrorText)
{
    // These three reads sit outside the try, so a file error from ReadLocalSetting reaches the
    // caller instead of the "Connection Failed" prompt. Each call reads the settings file again.
    const QString userName = ReadLocalSetting(QStringLiteral("USERNAME"), alias, QStringLiteral("sa"));
    const QString password = ReadLocalSetting(QStringLiteral("PASSWORD"), alias, QStringLiteral("sa"));
    const QString auth = ReadLocalSetting(QStringLiteral("AUTH"), alias, QStringLiteral("sa"));
    try {
        // The connection is closed first, so calling this again with another alias replaces the
        // open database.
        Database::close(database);
        // With no data module, or no link of that name, only the link details are skipped; the
        // database is still opened.
        if (TDM::Link *link = DM ? DM->link(database) : nullptr) {
            link->aliasName = alias;
            // Only the exact text "WINDOWS" blanks the credentials; "windows" keeps them.
            const bool credentials = auth != QLatin1String("WINDOWS");
            link->userName = credentials ? userName : QString();
            link->password = credentials ? password : QString();
        }
        openOnAlias(database, alias);
        return true;
    } catch (const std::exception &e) {
        // ConnectBde passes true and adds the exception text; ConnectBdeFromFile shows the bare
        // message.
        QString text = QStringLiteral("Connection Failed!!!");
        if (withErrorText)
            text += QLatin1Char('\n') + QString::fromStdString(e.what());
        Prompts::current().error(text);
        return false;
    }
}

} // namespace

// Default is used only when the file is newly created, and only in its username line. A key with
// no line in an existing file returns an empty string, not Default.
QString ReadLocalSetting(const QString &Key, const QString &Alias, const QString &Default)
{
    const QString name = Alias + QStringLiteral("_password.txt");
    const QString path = SettingsFolder::path(name);
    copyFallback(path, SettingsFolder::systemFolder() + QLatin1Char('/') + name);
    if (!QFile::exists(path))
        writeLines(path, {QStringLiteral("username=") + Default, QStringLiteral("password="),
                          QStringLiteral("auth=SQL"), QStringLiteral("server=CORVCOM"),
                          QStringLiteral("database=corvane"), QStringLiteral("BARCODE=ZEBRA"),
                          QStringLiteral("ITEMPULL=NO"), QStringLiteral("PHARMACY="), QStringLiteral("PRINTER_MODE="),
                          QStringLiteral("PRINTERS="), QStringLiteral("PAPER_SIZE="), QStringLiteral("VENUE=")});

    // Even an unknown key has already made the file appear before this check returns empty.
    if (!settingKeys().contains(Key))
        return QString();
    QString value;
    const QString prefix = Key + QLatin1Char('=');
    // Example: "server=A" followed by "SERVER=B" makes Key SERVER return "B".
    for (const QString &line : readLines(path))
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            value = line.mid(prefix.size()); // a later line wins
    // The stored value is in the decimal code format read by CharCodesToText, which throws when a
    // part is not an integer.
    if (Key == QLatin1String("PASSWORD"))
        return XorString(CharCodesToText(value), SettingsFileKey);
    return value;
}

void EnsureWorkDirs(const QString &Name)
{
    // With an empty Name the last entry is just "temp/", so only the root and temp are made.
    makeDirs({QString(), QStringLiteral("temp"), QStringLiteral("temp/") + Name});
}

bool ConnectBde(const QString &Database, const QString &Alias)
{
    return connectNamed(Database, Alias, true);
}

bool ConnectBdeFromFile(const QString &Database, const QString &Alias)
{
    return connectNamed(Database, Alias, false);
}

bool ConnectAdo(const QString &Conn, const QString &Alias, const QString &ServerType, const QString &ShowError)
{
    QString instanceName;
    // The instance name is taken from the dCorvane connection only for ServerType "SQL"; it stays
    // empty otherwise.
    if (ServerType == QLatin1String("SQL"))
        instanceName = Database::connection(QStringLiteral("dCorvane")).server().instanceName();
    const QString auth = ReadLocalSetting(QStringLiteral("AUTH"), Alias, QStringLiteral("sa"));
    try {
        Database::close(Conn);
        // These settings reads are inside the try, so a file error here ends in the "Ado
        // Connection Failed" prompt and false. The AUTH read above throws to the caller instead.
        const QString connectionString = adoConnectionString(
            ServerType, auth, ReadLocalSetting(QStringLiteral("USERNAME"), Alias, QStringLiteral("sa")),
            ReadLocalSetting(QStringLiteral("PASSWORD"), Alias, QStringLiteral("sa")), Alias,
            ReadLocalSetting(QStringLiteral("SERVER"), Alias, QStringLiteral("sa")), instanceName);
        if (TDM::Link *link = DM ? DM->link(Conn) : nullptr) {
            link->aliasName = Alias;
            link->connectionString = connectionString;
        }
        openOnAlias(Conn, Alias); // the same database as the named connection
        // The update runs on dCorvane whatever Conn is. An exception from it is caught below,
        // which returns false after Conn was opened.
        if (ServerType == QLatin1String("ORACLE"))
            UpdateColumn(QStringLiteral("calendar"), QStringLiteral("dCorvane"), QStringLiteral("bs_date"),
                         SqlQuote(QStringLiteral("2066/12/31")), QStringLiteral("ad_date='13-APR-10'"));
        return true;
    } catch (const std::exception &) {
        // Any ShowError text except exactly "NO" shows the prompt.
        if (ShowError != QLatin1String("NO"))
            Prompts::current().error(QStringLiteral("Ado Connection Failed!!!"));
        return false;
    }
}

void LoadAliasList(QComboBox *Combo)
{
    // "TEMP" here and "temp" in EnsureWorkDirs are different folders on a case-sensitive file
    // system.
    makeDirs({QString(), QStringLiteral("TEMP"), QStringLiteral("ROZ")});
    const QString path = SettingsFolder::path(QStringLiteral("AliasName.txt"));
    copyFallback(path, SettingsFolder::systemFolder() + QStringLiteral("/AliasName.txt"));
    if (!QFile::exists(path))
        writeLines(path, {QStringLiteral("CORV")});

    const QStringList lines = readLines(path);
    Combo->clear();
    // Each file line is a case-insensitive prefix filter. Example: with the line "CORV", aliases
    // "CORVA" and "corvb" are listed and "SHOP" is not. An alias matching two lines is added
    // twice, and an empty line matches every alias.
    for (const QString &alias : SettingsFolder::databaseAliases())
        for (const QString &line : lines)
            if (alias.startsWith(line, Qt::CaseInsensitive))
                Combo->addItem(alias);
}

void LogLogin(const QString &Db, int Sno, int UserId)
{
    Query q(Db);
    q.add(QStringLiteral("Insert Into userlog (sno, userid, indate, Station, LOGINUSER   )"));
    q.add(QStringLiteral("Values (:sno, :nuser, :indate, :Station, :LOGINUSER  )"));
    // The placeholder :nuser fills the userid column.
    q.bind(QStringLiteral("sno"), Sno);
    q.bind(QStringLiteral("nuser"), UserId);
    q.bind(QStringLiteral("indate"), Clock::now());
    q.bind(QStringLiteral("Station"), ComputerName());
    q.bind(QStringLiteral("LOGINUSER"), WindowsUserName());
    q.exec();
}

QString ComputerName()
{
    // The host name is cut to 128 characters.
    return QSysInfo::machineHostName().left(128);
}

QString WindowsUserName()
{
    // This takes the effective user's account name, falling back to the USER environment variable
    // when there is no passwd entry, and cuts it to 128 characters.
    const passwd *pw = getpwuid(geteuid());
    const QString name = pw ? QString::fromLocal8Bit(pw->pw_name) : qEnvironmentVariable("USER");
    return name.left(128);
}
