// The forms run no insert, update or delete statement: every write of a table is a
// routine of core. Reads the string literals of the source files of the screen's folders.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList FormFolders = {QStringLiteral("frame"), QStringLiteral("admin"),   QStringLiteral("frontoffice"),
                                 QStringLiteral("pos"),   QStringLiteral("layouts"), QStringLiteral("app")};

// The string literals of C++ source, comments and character literals left out, joined with
// a blank: a statement split over several literals reads as one.
QString stringLiterals(const QString &source)
{
    // Each literal kept is followed by one blank, so two adjacent literals never run together into
    // one word.
    QString text;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source.at(i);
        // At the last character next is a null QChar, which matches neither '/' nor '"', so none
        // of the two-character openers can start there.
        const QChar next = i + 1 < n ? source.at(i + 1) : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            // The scan stops on the newline; the loop's own ++i then steps past it.
            while (i < n && source.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            // i lands on the '/' of the closing sequence and the loop's ++i moves past it. An
            // unterminated block comment ends the scan.
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') &&
                   (i == 0 || !(source.at(i - 1).isLetterOrNumber() || source.at(i - 1) == QLatin1Char('_')))) {
            // A raw literal counts only when R is not the tail of an identifier. The characters
            // between the quote and '(' form the delimiter: for R"x(...)x" the closing sequence is
            // )x".
            const qsizetype open = source.indexOf(QLatin1Char('('), i + 2);
            // A raw-literal opener with no '(' after it ends the whole scan and keeps what was
            // gathered so far.
            if (open < 0)
                break;
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = source.indexOf(close, open + 1);
            // An unterminated raw literal takes everything up to the end of the source.
            const qsizetype stop = end < 0 ? n : end;
            text += source.mid(open + 1, stop - open - 1) + QLatin1Char(' ');
            // i is left on the closing quote of the sequence, so scanning resumes just after it.
            i = end < 0 ? n : end + close.size() - 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Ordinary and character literals are scanned the same way. A backslash is dropped and
            // the character after it is kept, so an escaped quote stays inside. A newline ends the
            // literal, as the closing quote would.
            qsizetype j = i + 1;
            QString literal;
            for (; j < n && source.at(j) != c && source.at(j) != QLatin1Char('\n'); ++j) {
                if (source.at(j) == QLatin1Char('\\') && j + 1 < n)
                    ++j;
                literal += source.at(j);
            }
            // Character literals are read only to be skipped, so the quote in '"' never opens a
            // string.
            if (c == QLatin1Char('"'))
                text += literal + QLatin1Char(' ');
            i = j;
        }
    }
    return text;
}

// The insert, update and delete statements found in the literals.
QStringList writeStatements(const QString &source)
{
    // Matches insert [or word] into, replace into, delete from, delete <name> where, and update
    // <name> set. Names may hold word characters, brackets and dots, and matching ignores case. Up
    // to 40 following characters that are not quotes come along as context for the report. A
    // caption such as "Delete Record" has neither from nor where, so it is not matched.
    static const QRegularExpression statement(
        QStringLiteral(
            "\\b(insert\\s+(or\\s+\\w+\\s+)?into|replace\\s+into|delete\\s+from|delete\\s+[\\w\\[\\].]+\\s+where|"
            "update\\s+[\\w\\[\\].]+\\s+set)\\b[^\"]{0,40}"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    // Matching runs over the joined literals, so "update config " and "set value=1" read as one
    // statement. simplified() folds the double blank between them, giving "update config set
    // value=1".
    for (QRegularExpressionMatchIterator it = statement.globalMatch(stringLiterals(source)); it.hasNext();)
        found << it.next().captured(0).simplified();
    return found;
}

QString sourceFolder()
{
    // The path is found from this file's own location, two folders up and then into src. It
    // therefore depends on __FILE__ holding the path of the source file as it was compiled.
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../../src"));
}

} // namespace

// Checks the literal scanner on small samples, then runs it over every form source file.
class TestFormWrites : public QObject {
    Q_OBJECT

private slots:
    void scannerFindsStatementsInLiteralsOnly_data()
    {
        QTest::addColumn<QString>("source");
        // found is every match joined with '|', and it is empty when nothing should be found.
        QTest::addColumn<QString>("found");
        QTest::newRow("update") << R"x(q.add(QStringLiteral("UPdate Userlog set OutDate=:OutDate"));)x"
                                << "UPdate Userlog set OutDate=:OutDate";
        QTest::newRow("split over two literals") << "q.add(\"update config \");\nq.add(\"set value=1\");"
                                                 << "update config set value=1";
        QTest::newRow("insert") << R"x(QString("Insert into Config (sn)"))x"
                                << "Insert into Config (sn)";
        QTest::newRow("delete with a bracketed table") << R"x(exec("delete from [pdetail] where x"))x"
                                                       << "delete from [pdetail] where x";
        QTest::newRow("caption") << R"x(confirm("Are You Sure", "Delete Record");)x"
                                 << "";
        QTest::newRow("comment") << "// runs \"update config set value\"\n/* \"delete from x\" */"
                                 << "";
        QTest::newRow("quote in a character literal") << "c == '\"' ? \"Update Value\" : \"\""
                                                      << "";
    }
    void scannerFindsStatementsInLiteralsOnly()
    {
        QFETCH(QString, source);
        QFETCH(QString, found);
        QCOMPARE(writeStatements(source).join(QLatin1Char('|')), found);
    }

    void formsRunNoWrites()
    {
        const QDir src(sourceFolder());
        // A missing core folder means the path does not reach the source tree, and the path is
        // then shown.
        QVERIFY2(src.exists(QStringLiteral("core")), qPrintable(src.path()));
        QStringList offences;
        int files = 0;
        for (const QString &folder : FormFolders) {
            QDirIterator it(src.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString name = src.relativeFilePath(path);
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                ++files;
                // Each file is read as UTF-8. Every statement found becomes one offence, prefixed
                // by the file's path relative to src.
                for (const QString &statement : writeStatements(QString::fromUtf8(file.readAll())))
                    offences << name + QStringLiteral(": ") + statement;
            }
        }
        // Guards against a wrong folder or filter that scans a handful of files and passes because
        // it found nothing.
        QVERIFY(files > 100);
        QVERIFY2(offences.isEmpty(), qPrintable(QStringLiteral("\n") + offences.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestFormWrites)
#include "tst_formwrites.moc"
