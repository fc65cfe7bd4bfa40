#include "ProgramStart.h"

#include "core/DatabaseSetup.h"
#include "frame/ProgramApplication.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/SettingsFolder.h"

#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

// corvane --create-database ALIAS [--demo]: a new database in the settings folder.
int createDatabase(const QString &alias, bool demo)
{
    const QString file = SettingsFolder::databaseFile(alias);
    try {
        DatabaseSetup::createDatabase(file, demo, Clock::today());
    } catch (const DbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Created %s\n", qPrintable(file));
    return 0;
}

// corvane --update-calendar ALIAS: the calendar of an existing database brought up to the
// month lengths shipped with the program (new years added, provisional years replaced).
int updateCalendar(const QString &alias)
{
    const QString file = SettingsFolder::databaseFile(alias);
    if (!QFile::exists(file)) {
        std::fprintf(stderr, "There is no database %s\n", qPrintable(file));
        return 1;
    }
    try {
        const int written = DatabaseSetup::loadCalendar(Database::open(QStringLiteral("setup"), file));
        Database::closeAll();
        std::printf("Calendar of %s: %d days written\n", qPrintable(alias), written);
        return 0;
    } catch (const DbError &e) {
        Database::closeAll();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

bool wantsNoScreen(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i)
        if (qstrncmp(argv[i], "--create-database", 17) == 0 || qstrncmp(argv[i], "--update-calendar", 17) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Creating a database or its calendar needs no screen.
    std::unique_ptr<QCoreApplication> app(wantsNoScreen(argc, argv) ? new QCoreApplication(argc, argv)
                                                                    : new ProgramApplication(argc, argv));
    // The name captions plain message boxes. No display name: the platform would add it
    // to every window's caption, and the captions are the forms' own.
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("create-database"), QStringLiteral("Create the database of an alias."),
                      QStringLiteral("alias")});
    parser.addOption({QStringLiteral("demo"), QStringLiteral("With --create-database: add demonstration data.")});
    parser.addOption({QStringLiteral("update-calendar"),
                      QStringLiteral("Bring the calendar of an alias's database up to date."),
                      QStringLiteral("alias")});
    parser.process(*app);
    if (parser.isSet(QStringLiteral("create-database")))
        return createDatabase(parser.value(QStringLiteral("create-database")).toUpper(),
                              parser.isSet(QStringLiteral("demo")));
    if (parser.isSet(QStringLiteral("update-calendar")))
        return updateCalendar(parser.value(QStringLiteral("update-calendar")).toUpper());

    return StartProgram();
}
