// The alias's local settings file, the work folders, the alias list, the program's
// connections and the login log.

#include "TestEnv.h"

#include "core/ConnectionRoutines.h"
#include "frame/LoginConnections.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Creates or truncates the file and writes the bytes. If the file cannot be opened, QVERIFY
// records a failure for the running test; because this is a void helper, it returns from the
// helper only.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Returns the file's lines with empty entries dropped, so a trailing newline adds nothing to the
// list. A file that cannot be opened gives an empty list rather than a failure, so callers can
// compare the result with an expected list directly.
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Collects every item's text in box order, duplicates included, so a test can check the whole list
// with one QCOMPARE.
QStringList comboItems(const QComboBox &c)
{
    QStringList items;
    for (int i = 0; i < c.count(); ++i)
        items << c.itemText(i);
    return items;
}

// An empty database file is enough for an alias to be listed and connected.
void addAlias(const QString &alias)
{
    writeFile(SettingsFolder::databaseFile(alias), QByteArray());
}

} // namespace

// Each slot first constructs a TestEnv and then works through the settings-folder paths that
// SettingsFolder gives. Each data-driven slot is paired with a _data slot, which Qt Test runs to
// build the rows that QFETCH reads.
class TestLocalSettings : public QObject {
    Q_OBJECT

private slots:
    // Reading any key for an alias that has no settings file must write the file before answering.
    // The file then holds these twelve lines in this order, with the keys cased as written. A
    // later PASSWORD read returns the empty value that the file now holds.
    void newSettingsFileHasTheTwelveDefaultLines()
    {
        TestEnv env;
        QCOMPARE(ReadLocalSetting(QStringLiteral("USERNAME"), QStringLiteral("CORVX"), QStringLiteral("sa")),
                 QStringLiteral("sa"));
        QCOMPARE(
            fileLines(SettingsFolder::path(QStringLiteral("CORVX_password.txt"))),
            (QStringList{"username=sa", "password=", "auth=SQL", "server=CORVCOM", "database=corvane", "BARCODE=ZEBRA",
                         "ITEMPULL=NO", "PHARMACY=", "PRINTER_MODE=", "PRINTERS=", "PAPER_SIZE=", "VENUE="}));
        QCOMPARE(ReadLocalSetting(QStringLiteral("PASSWORD"), QStringLiteral("CORVX"), QStringLiteral("sa")),
                 QString());
    }

    // The rows fix the reader's rules. Keys in the file match whatever their case, but the key
    // asked for must be upper case. A leading blank stops a match, while a trailing blank stays in
    // the value. The last matching line wins, and a carriage return before the newline is dropped.
    // Only the first '=' splits key from value. A key name the reader does not know gives an empty
    // value even when the file holds it.
    void readsKeysAsTheFileStatesThem_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key in lower case") << QByteArray("auth=SQL\n") << "AUTH"
                                           << "SQL";
        QTest::newRow("blank before the key is not read") << QByteArray(" SERVER=ORA\n") << "SERVER"
                                                          << "";
        QTest::newRow("trailing blank kept") << QByteArray("AUTH=WINDOWS \n") << "AUTH"
                                             << "WINDOWS ";
        QTest::newRow("later line wins") << QByteArray("SERVER=ONE\nSERVER=TWO\n") << "SERVER"
                                         << "TWO";
        QTest::newRow("windows line ends") << QByteArray("AUTH=WINDOWS\r\nSERVER=X\r\n") << "AUTH"
                                           << "WINDOWS";
        QTest::newRow("missing key") << QByteArray("AUTH=SQL\n") << "SERVER"
                                     << "";
        QTest::newRow("unknown key name") << QByteArray("COLOUR=RED\n") << "COLOUR"
                                          << "";
        QTest::newRow("key asked in lower case") << QByteArray("AUTH=SQL\n") << "auth"
                                                 << "";
        QTest::newRow("value holding =") << QByteArray("SERVER=a=b\n") << "SERVER"
                                         << "a=b";
        // "sa" scrambled with 0xE3: 's' ^ 0xE3 = 144, 'a' ^ 0xE3 = 130
        QTest::newRow("password unscrambled") << QByteArray("password=144,130,\n") << "PASSWORD"
                                              << "sa";
    }

    // Writes the row's bytes as the whole settings file before reading, so the reader sees exactly
    // that content and not the default lines it would create for a missing file.
    void readsKeysAsTheFileStatesThem()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TestEnv env;
        writeFile(SettingsFolder::path(QStringLiteral("CORVX_password.txt")), content);
        QCOMPARE(ReadLocalSetting(key, QStringLiteral("CORVX"), QStringLiteral("sa")), expected);
    }

    // A directory standing at the settings file's path makes the file impossible to create. The
    // reader must let the exception reach the caller instead of answering with a default.
    void uncreatableSettingsFileReachesTheCaller()
    {
        TestEnv env;
        QVERIFY(QDir().mkpath(SettingsFolder::path(QStringLiteral("CORVX_password.txt")))); // a folder in the way
        QVERIFY_THROWS_EXCEPTION(
            std::exception, ReadLocalSetting(QStringLiteral("AUTH"), QStringLiteral("CORVX"), QStringLiteral("sa")));
    }

    // Two different calls make folders. EnsureWorkDirs makes the alias's own folder under temp.
    // Filling the alias list makes the TEMP and ROZ folders in the settings folder; the combo box
    // is only there to receive the list.
    void workFoldersAreMade()
    {
        TestEnv env;
        EnsureWorkDirs(QStringLiteral("CORVX"));
        QVERIFY(QFileInfo(SettingsFolder::path(QStringLiteral("temp/CORVX"))).isDir());
        QComboBox combo;
        LoadAliasList(&combo);
        QVERIFY(QFileInfo(SettingsFolder::path(QStringLiteral("TEMP"))).isDir());
        QVERIFY(QFileInfo(SettingsFolder::path(QStringLiteral("ROZ"))).isDir());
    }

    // Each line of AliasName.txt is a prefix, compared without regard to case. An alias is listed
    // once for every line that is a prefix of it, and the list keeps alias order. Tracing
    // "CORV\nCORV6\n": CORV6465 matches both lines, so it appears twice; CORVTEST matches only
    // CORV; OTHERDB matches neither. An empty line is a prefix of every name, so it lists them
    // all.
    void aliasListFollowsTheAliasFile_data()
    {
        QTest::addColumn<QByteArray>("aliasFile"); // empty: no file
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("created with CORV") << QByteArray() << QStringList{"CORV6465", "CORVTEST"};
        QTest::newRow("prefix ignoring case") << QByteArray("other\n") << QStringList{"OTHERDB"};
        QTest::newRow("CORV and CORV6 list an alias twice")
            << QByteArray("CORV\nCORV6\n") << QStringList{"CORV6465", "CORV6465", "CORVTEST"};
        QTest::newRow("an empty line lists every alias")
            << QByteArray("ZZZ\n\n") << QStringList{"CORV6465", "CORVTEST", "OTHERDB"};
        QTest::newRow("windows line ends") << QByteArray("CORVT\r\n") << QStringList{"CORVTEST"};
    }

    // Two aliases are added beside CORVTEST, which the environment provides. The "stale" item must
    // be gone afterwards, so loading clears the box before filling it. The alias file exists after
    // every row, and when the test wrote none it holds the single line CORV.
    void aliasListFollowsTheAliasFile()
    {
        QFETCH(QByteArray, aliasFile);
        QFETCH(QStringList, expected);
        TestEnv env;
        addAlias(QStringLiteral("CORV6465"));
        addAlias(QStringLiteral("OTHERDB"));
        const QString path = SettingsFolder::path(QStringLiteral("AliasName.txt"));
        if (!aliasFile.isEmpty())
            writeFile(path, aliasFile);
        QComboBox combo;
        combo.addItem(QStringLiteral("stale"));
        LoadAliasList(&combo);
        QCOMPARE(comboItems(combo), expected);
        QVERIFY(QFile::exists(path));
        if (aliasFile.isEmpty())
            QCOMPARE(fileLines(path), QStringList{"CORV"});
    }

    // Main is opened before Grid; with server type SQL, the grid connection uses the same database
    // file as the environment. Its connection string takes the default user sa and the empty
    // password from the newly created settings file, with the alias as the data source. Neither
    // open may show a prompt.
    void connectsBothConnectionsToTheAlias()
    {
        TestEnv env;
        Database::closeAll();
        QVERIFY(OpenMainConnection(env.alias()));
        QVERIFY(OpenGridConnection(env.alias(), QStringLiteral("SQL"), QStringLiteral("YES")));
        QVERIFY(Database::isOpen(ConnectionName::Main) && Database::isOpen(ConnectionName::Grid));
        Connection::Params &named = Database::connection(ConnectionName::Main).params();
        Connection::Params &grid = Database::connection(ConnectionName::Grid).params();
        QCOMPARE(Database::connection(ConnectionName::Grid).filePath(), env.databaseFile());
        QCOMPARE(named.alias, env.alias());
        QCOMPARE(named.userName, QStringLiteral("sa"));
        QCOMPARE(grid.alias, env.alias());
        QCOMPARE(
            grid.connectionString,
            QStringLiteral("Provider=MSDASQL.1;Password=;Persist Security Info=True;User ID=sa;Data Source=CORVTEST"));
        QVERIFY(env.prompts().shown.empty());

        // The grid connection reads what the named one wrote and writes nothing itself.
        execSql(QStringLiteral("insert into userlog (sno, userid) values (5, 1)"));
        Query read(ConnectionName::Grid);
        read.add(QStringLiteral("select userid from userlog where sno=5"));
        read.open();
        QCOMPARE(read.integer(QStringLiteral("userid")), 1);
        Query write(ConnectionName::Grid);
        write.add(QStringLiteral("delete from userlog"));
        QVERIFY_THROWS_EXCEPTION(DbError, write.exec());
    }

    // AUTH is compared exactly. "WINDOWS" leaves the user name empty. "WINDOWS " keeps its
    // trailing blank through the reader, so it does not count as Windows, and the USERNAME line's
    // value is used.
    void windowsAuthenticationSetsNoCredentials_data()
    {
        QTest::addColumn<QByteArray>("auth");
        QTest::addColumn<QString>("userName");
        QTest::newRow("WINDOWS") << QByteArray("AUTH=WINDOWS\n") << QString();
        QTest::newRow("WINDOWS with a trailing blank") << QByteArray("AUTH=WINDOWS \n") << QStringLiteral("dbuser");
    }

    void windowsAuthenticationSetsNoCredentials()
    {
        QFETCH(QByteArray, auth);
        QFETCH(QString, userName);
        TestEnv env;
        // The settings file is written before the connection opens. Its USERNAME key is upper
        // case, which the reader accepts because file keys match whatever their case.
        writeFile(SettingsFolder::path(env.alias() + QStringLiteral("_password.txt")), "USERNAME=dbuser\n" + auth);
        QVERIFY(OpenMainConnection(env.alias()));
        QCOMPARE(Database::connection(ConnectionName::Main).params().userName, userName);
    }

    // The server type and the auth choose one of three strings by exact comparison. SQL with
    // WINDOWS gives integrated security against the host-and-instance argument, with an empty
    // catalog. SQL with any other auth, including "WINDOWS " with a blank, gives the MSDASQL
    // string. Any server type other than exactly "SQL" gives the MSDAORA string whatever the auth,
    // and that string ends in a blank.
    void connectionStrings_data()
    {
        QTest::addColumn<QString>("serverType");
        QTest::addColumn<QString>("auth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("SQL")
            << "SQL"
            << "SQL"
            << "Provider=MSDASQL.1;Password=pw;Persist Security Info=True;User ID=usr;Data Source=CORV1";
        QTest::newRow("SQL, Windows") << "SQL"
                                      << "WINDOWS"
                                      << "Provider=SQLOLEDB.1;Integrated Security=SSPI;Persist Security Info=False;"
                                         "Initial Catalog=;Data Source=HOST\\INST";
        QTest::newRow("SQL, Windows with a blank") << "SQL"
                                                   << "WINDOWS "
                                                   << "Provider=MSDASQL.1;Password=pw;Persist Security Info=True;"
                                                      "User ID=usr;Data Source=CORV1";
        QTest::newRow("ORACLE")
            << "ORACLE"
            << "WINDOWS"
            << "Provider=MSDAORA.1;Password=pw;User ID=usr;Data Source=ORA;Persist Security Info=True ";
        QTest::newRow("SQL with a blank is not SQL")
            << "SQL "
            << "SQL"
            << "Provider=MSDAORA.1;Password=pw;User ID=usr;Data Source=ORA;Persist Security Info=True ";
    }

    // The arguments, in order, are: server type, auth, user, password, the SQL data source, the
    // Oracle data source, and the server for Windows authentication. The expected strings show
    // where each one lands: CORV1 for SQL, ORA for Oracle, and HOST\INST for integrated security.
    void connectionStrings()
    {
        QFETCH(QString, serverType);
        QFETCH(QString, auth);
        QFETCH(QString, expected);
        QCOMPARE(GridConnectionString(serverType, auth, QStringLiteral("usr"), QStringLiteral("pw"),
                                      QStringLiteral("CORV1"), QStringLiteral("ORA"), QStringLiteral("HOST\\INST")),
                 expected);
    }

    // Each open routine reports in its own way. Main shows "Connection Failed!!!" and a newline,
    // followed by text naming the alias, and creates no database file. Users shows just
    // "Connection Failed!!!". Grid fails silently when its third argument is "NO" and otherwise
    // shows "Ado Connection Failed!!!".
    void aliasWithoutDatabaseFailsWithTheMessages()
    {
        TestEnv env;
        QVERIFY(!OpenMainConnection(QStringLiteral("CORVNONE")));
        QVERIFY(env.prompts().last().startsWith(QStringLiteral("Connection Failed!!!\n")));
        QVERIFY(env.prompts().last().contains(QStringLiteral("CORVNONE")));
        QVERIFY(!Database::isOpen(ConnectionName::Main));
        QVERIFY(!QFile::exists(SettingsFolder::databaseFile(QStringLiteral("CORVNONE")))); // nothing created

        QVERIFY(!OpenUsersConnection(QStringLiteral("CORVNONE")));
        QCOMPARE(env.prompts().last(), QStringLiteral("Connection Failed!!!"));

        // An SQL grid open needs an open main connection (see gridNeedsTheMainConnectionForSql),
        // so one is made on the working alias before the grid calls.
        QVERIFY(OpenMainConnection(env.alias()));
        // The prompt count is taken here so the "NO" call can be shown to add no prompt at all.
        const auto before = env.prompts().shown.size();
        QVERIFY(!OpenGridConnection(QStringLiteral("CORVNONE"), QStringLiteral("SQL"), QStringLiteral("NO")));
        QCOMPARE(env.prompts().shown.size(), before);
        QVERIFY(!OpenGridConnection(QStringLiteral("CORVNONE"), QStringLiteral("SQL"), QString()));
        QCOMPARE(env.prompts().last(), QStringLiteral("Ado Connection Failed!!!"));
    }

    // With every connection closed, the SQL grid open throws DbError instead of returning false.
    void gridNeedsTheMainConnectionForSql()
    {
        TestEnv env;
        Database::closeAll();
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 OpenGridConnection(env.alias(), QStringLiteral("SQL"), QStringLiteral("YES")));
    }

    // A row written by LogLogin with serial number 7 and user id 1 carries the clock's time, the
    // station's computer name and the login user name, and leaves OutDate null.
    void loginLogRow()
    {
        TestEnv env;
        LogLogin(QStringLiteral("dcorvane"), 7, 1);
        Query q;
        q.add(QStringLiteral("select * from userlog where sno=7"));
        q.open();
        QVERIFY(!q.eof());
        QCOMPARE(q.integer(QStringLiteral("userid")), 1);
        QCOMPARE(q.dateTime(QStringLiteral("indate")), Clock::now());
        QCOMPARE(q.str(QStringLiteral("Station")), ComputerName());
        QCOMPARE(q.str(QStringLiteral("LOGINUSER")), LoginUserName());
        // Rules out the LOGINUSER comparison passing only because both sides are empty.
        QVERIFY(!LoginUserName().isEmpty());
        QVERIFY(q.isNull(QStringLiteral("OutDate")));
    }
};

// QTEST_MAIN creates the application object and runs every private slot in declaration order. The
// moc include supplies the Q_OBJECT code for the class defined in this file.
QTEST_MAIN(TestLocalSettings)
#include "tst_localsettings.moc"
