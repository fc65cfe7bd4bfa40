// corvane-datagen: fills the database of an alias with a year of a 60-room hotel and its
// restaurant, through the program's own commands. The database is created first when the
// alias has none.

#include "DataInvariants.h"
#include "HotelGenerator.h"
#include "ToolSession.h"
#include "platform/Database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a database with a year of hotel and restaurant data."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("alias"), QStringLiteral("The database's alias."), QStringLiteral("alias")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the data (default 1)."), QStringLiteral("n"),
                      QStringLiteral("1")});
    parser.addOption({QStringLiteral("scale"), QStringLiteral("Share of a year to generate (default 1)."),
                      QStringLiteral("f"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("quiet"), QStringLiteral("No progress bar.")});
    // process() handles --help and unknown options before anything else runs.
    parser.process(app);
    // Without an alias the help is shown and the tool exits with code 2, the same code used for a
    // bad scale.
    if (!parser.isSet(QStringLiteral("alias")))
        parser.showHelp(2);

    const QString alias = parser.value(QStringLiteral("alias")).toUpper();
    HotelGenerator::Options options;
    // Text that is not a number reads as 0 for both values. A seed of 0 is accepted as given,
    // while a scale of 0 is refused below.
    options.seed = parser.value(QStringLiteral("seed")).toULongLong();
    options.scale = parser.value(QStringLiteral("scale")).toDouble();
    options.progress = !parser.isSet(QStringLiteral("quiet"));
    // Only a scale in (0, 1] is accepted. The tests' 0.003 passes, while 0 or 1.5 end the tool
    // with code 2.
    if (options.scale <= 0 || options.scale > 1) {
        std::fprintf(stderr, "The scale is a share of a year above 0 and at most 1.\n");
        return 2;
    }
    try {
        QElapsedTimer clock;
        clock.start();
        // The steps run in order: the database is created only if the alias has none, then
        // connected, then user 1 is logged in, and only then are the masters and the data written.
        ToolSession::createIfMissing(alias);
        ToolSession::connect(alias);
        // A large page cache: the indexes of a year's checks stay in memory while they grow.
        Database::connection(ConnectionName::Main).execute(QStringLiteral("PRAGMA cache_size=-262144"));
        ToolSession::logIn(alias, 1);
        HotelGenerator::createMasters();
        const HotelGenerator::Totals t = HotelGenerator(options).run();
        const QString integrity = IntegrityCheck();
        const QStringList broken = CheckDataInvariants();
        Database::closeAll();
        std::printf("%s: %d days, %d stays, %d room changes, %d check-outs, %d checks (%d cancelled), %d lines "
                    "in %.1f s\n",
                    qPrintable(ToolSession::databaseFile(alias)), t.days, t.stays, t.roomChanges, t.checkouts, t.checks,
                    t.cancelled, t.lines, clock.elapsed() / 1000.0);
        std::printf("integrity_check: %s\n", qPrintable(integrity));
        for (const QString &rule : broken)
            std::printf("BROKEN %s\n", qPrintable(rule));
        // The exit code is 0 only when the integrity check says "ok" and no rule is broken. Broken
        // data or an exception gives 1, and usage errors give 2.
        return integrity == QLatin1String("ok") && broken.isEmpty() ? 0 : 1;
    } catch (const std::exception &e) {
        Database::closeAll();
        std::fprintf(stderr, "\n%s\n", e.what());
        return 1;
    }
}
