/*
 * Unit tests, written with Qt Test, for the SQL text builders, quoting and caption helpers, amount
 * parsing and formatting, and the database-backed lookups. Pure builders are checked against exact
 * expected strings, mostly through data-driven slots, with a small helper turning an engine name
 * into a SqlDialect. Slots that depend on Session state change the server type or amount mask
 * under a LoginState guard, which puts the old values back when the slot ends. Slots that touch
 * the database first build a TestEnv, then work on the "dcorvane" connection and assert against
 * the rows that environment holds.
 */
#include "TestEnv.h"
#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <QtTest>

namespace {
// Maps a row's engine text to a dialect: "SQL" gives SqlServer, "ORACLE" gives Oracle, and any
// other text, such as the blank engine of the embedded row, gives Embedded.
SqlDialect dialect(const QString &name)
{
    if (name == "SQL")
        return SqlDialect(SqlDialect::SqlServer);
    return SqlDialect(name == "ORACLE" ? SqlDialect::Oracle : SqlDialect::Embedded);
}

// Restores the logged-in user's amount mask and dialect after a test changes them.
struct LoginState {
    // The default initializers copy the values when the guard is constructed, so each slot
    // declares the guard before it changes anything.
    QString fourDigit = Session::current().config.fourDigit;
    QString serverType = Session::current().serverType;
    // The destructor runs at scope exit, including when a failed QCOMPARE returns early from the
    // slot, so one failure does not leak a changed mask or dialect into later slots.
    ~LoginState()
    {
        Session::current().config.fourDigit = fourDigit;
        Session::current().serverType = serverType;
    }
};
} // namespace

// Qt Test runs each private slot as a test; a slot named X_data supplies the rows that QFETCH
// reads in slot X.
class TestSqlRoutines : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- statement texts

    void builderTexts_data()
    {
        // Comparison is exact, so every blank and line break in the expected sql column matters.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("sql");
        const QString w = "firm=1";
        // Only SqlServer rows expect the "with (nolock)" hint after the table name; the Oracle and
        // embedded rows expect the bare table name.
        QTest::newRow("lookup SQL") << "SQL"
                                    << "lookupValue" << w << "select name from t\n with (nolock) \n where firm=1";
        QTest::newRow("lookup ORACLE") << "ORACLE"
                                       << "lookupValue" << w << "select name from t\n where firm=1";
        // With an empty condition, lookupValue still emits a bare " where ". nextCode, rowExists,
        // deleteRows and updateColumn drop the clause entirely instead.
        QTest::newRow("lookup empty where") << "SQL"
                                            << "lookupValue"
                                            << ""
                                            << "select name from t\n with (nolock) \n where ";
        // nextCode selects max+1 with a leading blank and a capitalised " Where". nextDocNumber
        // selects the plain max and puts "Where" straight after the line break.
        QTest::newRow("nextCode SQL") << "SQL"
                                      << "nextCode" << w
                                      << " select  max(name)+1 as newcode from t\n with (nolock) \n Where firm=1";
        QTest::newRow("nextCode no where") << "SQL"
                                           << "nextCode"
                                           << ""
                                           << " select  max(name)+1 as newcode from t\n with (nolock) ";
        QTest::newRow("nextCode ORACLE") << "ORACLE"
                                         << "nextCode" << w << " select  max(name)+1 as newcode from t\n Where firm=1";
        QTest::newRow("nextDocNumber SQL")
            << "SQL"
            << "nextDocNumber" << w << "select max(name) as newcode from t\n with (nolock) \nWhere firm=1";
        QTest::newRow("nextDocNumber embedded")
            << ""
            << "nextDocNumber" << w << "select max(name) as newcode from t\nWhere firm=1";
        QTest::newRow("rowExists SQL") << "SQL"
                                       << "rowExists" << w << "select name from t\n with (nolock) \n Where firm=1";
        QTest::newRow("rowExists ORACLE") << "ORACLE"
                                          << "rowExists"
                                          << ""
                                          << "select name from t";
        QTest::newRow("countRows SQL") << "SQL"
                                       << "countRows" << w
                                       << "select count(*) as rec_count  from t\n with (nolock) \n where firm=1";
        QTest::newRow("countRows ORACLE") << "ORACLE"
                                          << "countRows" << w << "select count(*) as rec_count  from t\n where firm=1";
        QTest::newRow("deleteRows") << "SQL"
                                    << "deleteRows" << w << "delete from t\n where firm=1";
        QTest::newRow("deleteRows all") << "SQL"
                                        << "deleteRows"
                                        << ""
                                        << "delete from t";
        QTest::newRow("updateColumn") << "SQL"
                                      << "updateColumn" << w << "update t set name='x', b=2\n where firm=1";
        QTest::newRow("updateColumn all") << "ORACLE"
                                          << "updateColumn"
                                          << ""
                                          << "update t set name='x', b=2";
    }
    // The final else covers updateColumn, so a misspelt builder name in a data row would be
    // compared as an updateColumn call.
    void builderTexts()
    {
        QFETCH(QString, engine);
        QFETCH(QString, builder);
        QFETCH(QString, where);
        QFETCH(QString, sql);
        const SqlDialect d = dialect(engine);
        QString text;
        if (builder == "lookupValue")
            text = SqlText::lookupValue(d, "t", "name", where);
        else if (builder == "nextCode")
            text = SqlText::nextCode(d, "t", "name", where);
        else if (builder == "nextDocNumber")
            text = SqlText::nextDocNumber(d, "t", "name", where);
        else if (builder == "rowExists")
            text = SqlText::rowExists(d, "t", "name", where);
        else if (builder == "countRows")
            text = SqlText::countRows(d, "t", where);
        else if (builder == "deleteRows")
            text = SqlText::deleteRows("t", where);
        else
            text = SqlText::updateColumn("t", "name", "'x', b=2", where);
        QCOMPARE(text, sql);
    }

    void updateFirmText()
    {
        // The account code comes before the firm number in the procedure call.
        QCOMPARE(
            SqlText::updateFirm(
                {.firm = 3, .name = "O'Hara Inn", .active = true, .regNo = "R-1", .shortName = "OHI", .acCode = 77}),
            QString("sp_update_firms 'O''Hara Inn', 1, 'R-1', 'OHI', 0, 77, 3, 0, 0"));
    }

    void sqlDate_data()
    {
        QTest::addColumn<QString>("serverType");
        QTest::addColumn<QString>("literal");
        QTest::newRow("SQL") << "SQL"
                             << "'2026/12/05'";
        QTest::newRow("ORACLE") << "ORACLE"
                                << "to_date('2026/12/05','yyyy/mm/dd') ";
    }
    // SqlDate reads the session's server type, so the guard has to exist before the type is set.
    void sqlDate()
    {
        QFETCH(QString, serverType);
        QFETCH(QString, literal);
        LoginState keep;
        Session::current().serverType = serverType;
        // For SQL, the date is a quoted yyyy/mm/dd literal. For ORACLE, it is wrapped in to_date
        // with a trailing blank.
        QCOMPARE(SqlDate(QDate(2026, 12, 5)), literal);
    }

    // ---------------------------------------------------------------- text

    void quotingAndCaptions()
    {
        // SqlQuote wraps the text and doubles embedded quotes, so an empty input still yields two
        // quotes. EscapeQuotes doubles quotes without wrapping: "a''b'" becomes four quotes then
        // two. SqlQuoteLike adds % on both sides but leaves a % inside the text as it is.
        QCOMPARE(SqlQuote("O'Brien"), QString("'O''Brien'"));
        QCOMPARE(SqlQuote(""), QString("''"));
        QCOMPARE(EscapeQuotes("a''b'"), QString("a''''b''"));
        QCOMPARE(SqlQuoteLike("50%"), QString("'%50%%'"));
        QCOMPARE(SqlQuoteLike("it's"), QString("'%it''s%'"));
        QCOMPARE(EscapeAmpersand("Bed & Breakfast"), QString("Bed && Breakfast"));
        // Only a blank starts a new word. The hyphen in "everest-view" does not capitalise "view",
        // letters after the first are lowered, and the double blank is kept.
        QCOMPARE(ProperCase("hOTEL  everest-view inn"), QString("Hotel  Everest-view Inn"));
        QCOMPARE(ProperCase(""), QString());
    }

    // The export's column titles: an underscore is no blank.
    void properCase_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("upper") << "GUEST NAME"
                               << "Guest Name";
        QTest::newRow("lower") << "guest name"
                               << "Guest Name";
        // "bs_arrdate" becomes "Bs_arrdate": only the first letter is raised.
        QTest::newRow("underscore is no blank") << "bs_arrdate"
                                                << "Bs_arrdate";
        QTest::newRow("two blanks") << "a  b"
                                    << "A  B";
        QTest::newRow("empty") << ""
                               << "";
    }
    void properCase()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(ProperCase(in), out);
    }

    void timeWithAmPm_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // TimeWithAmPm appends a marker to the 24-hour text and does not convert the hour.
        // 14:05:09 stays "14" with PM, 12:00:00 counts as PM, and 00:00:00 keeps "00" with AM.
        QTest::newRow("afternoon keeps 24 hours") << QTime(14, 5, 9) << "14:05:09 PM";
        QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00 AM";
        QTest::newRow("before noon") << QTime(11, 59, 59) << "11:59:59 AM";
        QTest::newRow("noon") << QTime(12, 0, 0) << "12:00:00 PM";
    }
    void timeWithAmPm()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(TimeWithAmPm(time), text);
    }

    // ---------------------------------------------------------------- numbers

    void amounts_data()
    {
        // fourDigit "YES" selects whole units. Both ParseAmount and FormatAmount read it from the
        // session.
        QTest::addColumn<QString>("fourDigit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("parsed");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("two decimals") << "NO"
                                      << "12.346" << 12.35 << "12.35";
        QTest::newRow("whole units") << "YES"
                                     << "12.346" << 12.0 << "12";
        // The mask is compared untrimmed, so "YES " with a trailing blank falls back to two
        // decimals.
        QTest::newRow("untrimmed YES is not whole units") << "YES "
                                                          << "12.346" << 12.35 << "12.35";
        QTest::newRow("empty") << "NO"
                               << "" << 0.0 << "0.00";
        // A decimal comma and letters are not accepted and parse as 0, which then formats as
        // "0.00".
        QTest::newRow("not a number") << "NO"
                                      << "12,5" << 0.0 << "0.00";
        QTest::newRow("letters") << "NO"
                                 << "abc" << 0.0 << "0.00";
        // Halves round away from zero, both for two decimals (0.125 to 0.13, -0.125 to -0.13) and
        // for whole units (2.5 to 3, -2.5 to -3). QCOMPARE on double uses Qt's fuzzy comparison,
        // so these expected values need not match bit for bit.
        QTest::newRow("half away from zero") << "NO"
                                             << "0.125" << 0.13 << "0.13";
        QTest::newRow("negative half") << "NO"
                                       << "-0.125" << -0.13 << "-0.13";
        QTest::newRow("half unit") << "YES"
                                   << "2.5" << 3.0 << "3";
        QTest::newRow("negative half unit") << "YES"
                                            << "-2.5" << -3.0 << "-3";
        // Surrounding blanks are accepted, so " 7.1 " parses as 7.1 and formats with a trailing
        // zero as "7.10".
        QTest::newRow("blanks") << "NO"
                                << " 7.1 " << 7.1 << "7.10";
        QTest::newRow("large") << "NO"
                               << "1234567.891" << 1234567.89 << "1234567.89";
    }
    void amounts()
    {
        QFETCH(QString, fourDigit);
        QFETCH(QString, text);
        QFETCH(double, parsed);
        QFETCH(QString, formatted);
        LoginState keep;
        Session::current().config.fourDigit = fourDigit;
        // ParseAmount already rounds to the mask, so the formatted column checks the full round
        // trip from text to shown amount.
        QCOMPARE(ParseAmount(text), parsed);
        QCOMPARE(FormatAmount(ParseAmount(text)), formatted);
    }

    void formatAmountRoundsHalvesAwayFromZero()
    {
        LoginState keep;
        Session::current().config.fourDigit = "NO";
        // 1.005 is stored as a double slightly below 1.005, so a plain binary rounding would give
        // 1.00. The expected 1.01 requires FormatAmount to round the decimal value.
        QCOMPARE(FormatAmount(1.005), QString("1.01"));
        QCOMPARE(FormatAmount(-1.005), QString("-1.01"));
        // A tiny negative that rounds to zero is shown without a minus sign.
        QCOMPARE(FormatAmount(-0.001), QString("0.00"));
        Session::current().config.fourDigit = "YES";
        QCOMPARE(FormatAmount(0.5), QString("1"));
    }

    void integersAndBits()
    {
        // SafeStrToInt gives 0, without raising an error, for decimal text, empty text, and
        // 99999999999, which exceeds the 32-bit int maximum of 2147483647.
        QCOMPARE(SafeStrToInt("42"), 42);
        QCOMPARE(SafeStrToInt("-7"), -7);
        QCOMPARE(SafeStrToInt("4.2"), 0);
        QCOMPARE(SafeStrToInt(""), 0);
        QCOMPARE(SafeStrToInt("99999999999"), 0);
        QCOMPARE(SafeIntToStr(-15), QString("-15"));
        QCOMPARE(BoolToBit(true), QString("1"));
        QCOMPARE(BoolToBit(false), QString("0"));
        // IsTrueByte gives 1 for 1 but 0 for 2, and BitOf(-1) is false, so being nonzero is not
        // enough for either helper.
        QCOMPARE(IsTrueByte(1), 1);
        QCOMPARE(IsTrueByte(2), 0);
        QVERIFY(BitOf(1));
        QVERIFY(!BitOf(-1));
    }

    void countCharClass()
    {
        // The second argument selects the counting mode. "abC12!" counts 3 in both modes, and
        // empty text counts 0.
        QCOMPARE(CountCharClass("abC12!", "NO"), 3);
        QCOMPARE(CountCharClass("abC12!", "YES"), 3);
        QCOMPARE(CountCharClass("Müller", "YES"), 1);
        QCOMPARE(CountCharClass("", "NO"), 0);
    }

    // ---------------------------------------------------------------- on the database

    void buildersOnTheDatabase()
    {
        // TestEnv supplies the fixture database. Connection names match regardless of case, as
        // "DCORVANE" here and "dCorvane" later show.
        TestEnv env;
        QCOMPARE(LookupValue("DCORVANE", "firms", "firmname", "firm=1").toString(), QString("HOTEL"));
        // No matching row gives QVariant(0), which reads as "0" as text, rather than a null value.
        QCOMPARE(LookupValue("dcorvane", "firms", "firmname", "firm=99"), QVariant(0));
        QCOMPARE(LookupValue("dcorvane", "config", "description", "item='nothing'").toString(), QString("0"));
        // An empty condition leaves the builder's bare " where ", which the database rejects, so
        // LookupValue raises DbError.
        QVERIFY_THROWS_EXCEPTION(DbError, LookupValue("dcorvane", "firms", "firmname", ""));

        // NextCode is the max plus one: bsource yields 1, firms yields 27 because its highest firm
        // is 26, and the condition firm<5 caps the max at 4, giving 5.
        QCOMPARE(NextCode("dcorvane", "bsource", "sourceid", ""), 1);
        QCOMPARE(NextCode("dcorvane", "firms", "firm", ""), 27);
        QCOMPARE(NextCode("dcorvane", "firms", "firm", "firm<5"), 5);

        QVERIFY(RowExists("dcorvane", "firms", "firm", "active=1"));
        QVERIFY(!RowExists("dcorvane", "firms", "firm", "firm=99"));
        QCOMPARE(CountRows("dcorvane", "firms", ""), 26);
        QCOMPARE(CountRows("dcorvane", "firms", "firm>20"), 6);

        // UpdateColumn and DeleteRows take the table before the connection, the reverse of
        // LookupValue, NextCode and CountRows. The value is quoted by the caller with SqlQuote and
        // carries a second assignment.
        UpdateColumn("firms", "dcorvane", "regno", SqlQuote("R'1") + ", store=1", "firm=2");
        QCOMPARE(LookupValue("dcorvane", "firms", "regno", "firm=2").toString(), QString("R'1"));
        QCOMPARE(LookupValue("dcorvane", "firms", "store", "firm=2").toInt(), 1);

        // Removing serials above 10 leaves 10 rows. An empty condition then deletes every row
        // instead of failing.
        DeleteRows("NepaliMonth", "dcorvane", "serial>10");
        QCOMPARE(CountRows("dcorvane", "NepaliMonth", ""), 10);
        DeleteRows("NepaliMonth", "dcorvane", "");
        QCOMPARE(CountRows("dcorvane", "NepaliMonth", ""), 0);
    }

    // The width a text column is declared with, whatever the spelling of its type.
    void columnWidth()
    {
        TestEnv env;
        // Table and column names match regardless of case. TEXT and non-text columns report 0.
        QCOMPARE(ColumnWidth("dcorvane", "inhouse", "toroom"), 10);
        QCOMPARE(ColumnWidth("dcorvane", "INHOUSE", "ToRoom"), 10);
        QCOMPARE(ColumnWidth("dcorvane", "inhouse", "grname"), 0); // TEXT: any length
        QCOMPARE(ColumnWidth("dcorvane", "inhouse", "pax"), 0);
        // Declarations with inner blanks and mixed-case type names ("nvarchar( 12 )",
        // "Varchar(7)") are still parsed for their width.
        Database::connection("dcorvane").execute("create table tScratch1 (a nvarchar( 12 ), b char(3), c Varchar(7))");
        QCOMPARE(ColumnWidth("dcorvane", "tScratch1", "a"), 12);
        QCOMPARE(ColumnWidth("dcorvane", "tScratch1", "b"), 3);
        QCOMPARE(ColumnWidth("dcorvane", "tScratch1", "c"), 7);
        // A missing table raises DbError rather than giving 0.
        QVERIFY_THROWS_EXCEPTION(DbError, ColumnWidth("dcorvane", "tNoSuchTable", "a"));
    }

    void dropTable()
    {
        TestEnv env;
        // Dropping a table that does not exist raises nothing, and the final check confirms no
        // prompt was shown either.
        DropTable("tNoSuchTable", "dcorvane"); // silent
        Database::connection("dcorvane").execute("create table tScratch1 (sn integer)");
        DropTable("tScratch1", "DCORVANE");
        // The database's sqlite_master catalogue is queried to confirm the table is gone, which
        // also shows that the table name matched despite the upper-case connection name.
        QVERIFY(!RowExists("dcorvane", "sqlite_master", "name", "name='tScratch1'"));
        QVERIFY(env.prompts().shown.empty());
    }

    void configAndServer()
    {
        TestEnv env;
        Database::connection("dcorvane").execute("update config set value=' YES ' where item='PASS-CHECK'");
        // ConfigItemValue trims the stored value, GetConfigValue returns it unchanged, and a
        // missing item yields empty text.
        QCOMPARE(ConfigItemValue("PASS-CHECK"), QString("YES"));
        QCOMPARE(GetConfigValue("PASS-CHECK"), QString(" YES "));
        QCOMPARE(ConfigItemValue("NO-SUCH-ITEM"), QString());

        const QTime before = QTime::currentTime();
        const QTime server = ServerTime();
        // Server and local time must agree within two seconds. The >= 86398 branch allows for a
        // midnight wrap: a local 23:59:59 against a server 00:00:00 gives secsTo of -86399.
        QVERIFY(qAbs(before.secsTo(server)) <= 2 || qAbs(before.secsTo(server)) >= 86398);
        // The server time is truncated to whole seconds.
        QCOMPARE(server.msec(), 0);

        const QString version = SqlServerVersion();
        // The version text must be non-empty, at most 26 characters long, and different from the
        // fixed string in the last check.
        QVERIFY(!version.isEmpty());
        QVERIFY(version.size() <= 26);
        QVERIFY(version != "Microsoft SQL Server  2000");
    }

    void menuRightsAndGroups()
    {
        TestEnv env;
        // HasMenuRight takes the menu first, then the user. Granting menu 7 to user 2 does not
        // grant it to user 3.
        QVERIFY(!HasMenuRight(7, 2));
        GrantMenuRight(7, 2);
        QVERIFY(HasMenuRight(7, 2));
        QVERIFY(!HasMenuRight(7, 3));
        // GrantMenuRaw takes the connection, user, row key and menu. The key comes from NextCode
        // on nouseid, and the lookup confirms the row was stored under it.
        const int key = NextCode("dcorvane", "usermenu", "nouseid", "");
        GrantMenuRaw("dCorvane", 3, key, 9);
        QVERIFY(HasMenuRight(9, 3));
        QCOMPARE(LookupValue("dcorvane", "usermenu", "nouseid", "userid=3 and menuid=9").toInt(), key);

        // For group 4 and user 2, the flag "NO" leaves exactly one userdepart row and "YES" leaves
        // none.
        SetUserDepartment(4, 2, "dcorvane", "NO");
        QCOMPARE(CountRows("dcorvane", "userdepart", "grpid=4 and userid=2"), 1);
        SetUserDepartment(4, 2, "dcorvane", "YES");
        QCOMPARE(CountRows("dcorvane", "userdepart", "grpid=4 and userid=2"), 0);
    }

    void firms()
    {
        TestEnv env;
        QVERIFY(FirmActive(1));
        QVERIFY(!FirmActive(2));
        // An unknown firm reads as inactive, and its short name as empty text, rather than raising
        // an error.
        QVERIFY(!FirmActive(99));
        QCOMPARE(FirmShortName(1), QString("HOTE"));
        QCOMPARE(FirmShortName(99), QString());

        // Every field is written, including text with an apostrophe and an ampersand, which read
        // back unchanged. Firm 2 becomes active afterwards.
        UpdateFirm({.firm = 2,
                    .name = "O'Hara & Sons",
                    .active = true,
                    .regNo = "REG-9",
                    .shortName = "OHS",
                    .store = true,
                    .acCode = 55});
        Query q;
        q.add("select firmname, shortfirm, regno, active, store, ac_code from firms where firm=2");
        q.open();
        QCOMPARE(q.str("firmname"), QString("O'Hara & Sons"));
        QCOMPARE(q.str("shortfirm"), QString("OHS"));
        QCOMPARE(q.str("regno"), QString("REG-9"));
        QVERIFY(q.boolean("active"));
        QVERIFY(q.boolean("store"));
        QCOMPARE(q.integer("ac_code"), 55);
        QVERIFY(FirmActive(2));
    }

    void calendarLookups()
    {
        TestEnv env;
        // Conversions in both directions agree. An impossible month or day converts to ZeroDate()
        // and fails IsValidBsDate.
        QCOMPARE(AdToBsDate(QDate(2026, 12, 12)), QString("2083/08/26"));
        QCOMPARE(BsToAdDate("2083/08/26"), QDate(2026, 12, 12));
        QCOMPARE(BsToAdDate("2083/13/01"), ZeroDate());
        QVERIFY(IsValidBsDate("2066/12/31"));
        QVERIFY(!IsValidBsDate("2066/12/32"));
        QCOMPARE(BsMonthName(QDate(2026, 12, 12)), QString("Mangsir"));
        QCOMPARE(DateOnly(QDateTime(QDate(2026, 12, 12), QTime(23, 59))), QDate(2026, 12, 12));
    }

    void loginLookups()
    {
        TestEnv env;
        // The QDateTime overload converts when the time is exactly 00:00.
        QCOMPARE(AdToBsDate(QDateTime(QDate(2026, 12, 12), QTime(0, 0))), QString("2083/08/26"));
        QCOMPARE(AdToBsDate(QDateTime(QDate(2026, 12, 12), QTime(10, 0))), QString()); // midnights only
        QCOMPARE(BsToAdDate("2083/08/26"), QDate(2026, 12, 12));
        QCOMPARE(BsToAdDate("2083/08/32"), ZeroDate());
        QVERIFY(IsValidBsDate("2083/08/26"));
        QVERIFY(!IsValidBsDate(""));
        QCOMPARE(BsMonthName(QDate(2026, 12, 12)), QString("Mangsir"));
        // BsMonthName returns empty text for a date outside the calendar table.
        QCOMPARE(BsMonthName(QDate(1900, 1, 1)), QString()); // no calendar row
        QCOMPARE(DateOnly(QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59))), QDate(2026, 12, 12));

        Database::connection("dcorvane").execute("update config set value='YES ' where item='FOUR-DIGIT'");
        // GetConfigValue keeps the trailing blank and returns empty text for a missing item.
        QCOMPARE(GetConfigValue("FOUR-DIGIT"), QString("YES "));
        QCOMPARE(GetConfigValue("NO-SUCH-ITEM"), QString(""));

        Database::connection("dcorvane").execute("update firms set regno='R-7' where firm=3");
        // The firm getters read the firms table directly, so the regno changed just before is seen
        // at once, and firm 99 yields empty name and type.
        QCOMPARE(GetFirmName(3), QString("PROVISION 3"));
        QCOMPARE(GetFirmType(3), QString("B"));
        QCOMPARE(GetFirmRegNo(3), QString("R-7"));
        QCOMPARE(LookupFirmName(1), QString("HOTEL"));
        QCOMPARE(GetFirmName(99), QString());
        QCOMPARE(GetFirmType(99), QString());
        // The lookups store nothing; the session takes a firm's name and type as it selects it.
        QCOMPARE(Session::current().firmName, QString("HOTEL"));
        Session::current().selectFirm(3);
        QCOMPARE(Session::current().firmName, QString("PROVISION 3"));
        QCOMPARE(Session::current().firmType, QString("B"));
        // Selecting an unknown firm clears the session's name and type rather than keeping the
        // previous firm, and shows no prompt.
        Session::current().selectFirm(99);
        QCOMPARE(Session::current().firmName, QString());
        QCOMPARE(Session::current().firmType, QString());
        QVERIFY(env.prompts().shown.empty());
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestSqlRoutines)
#include "tst_sqlroutines.moc"
