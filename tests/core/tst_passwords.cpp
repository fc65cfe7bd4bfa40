// Stored passwords: the XOR scrambling, the character codes, and the login's comparison.

#include "core/Passwords.h"

#include <QtTest>

// Passwords are stored by XOR with a one-byte key, written as decimal codes each followed by a
// comma.
class TestPasswords : public QObject {
    Q_OBJECT

private slots:
    void passwordComparison_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        // Only ASCII letters compare without regard to case: "SECRET" matches "Secret", but É does
        // not match é. Blanks count as typed, and an empty stored password matches an empty entry.
        QTest::newRow("mixed case typed in capitals") << "Secret"
                                                      << "SECRET" << true;
        QTest::newRow("lower case typed") << "ADMIN"
                                          << "admin" << true;
        QTest::newRow("accented letters keep their case")
            << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("CAF\u00c9") << false;
        QTest::newRow("blanks are not trimmed") << "ADMIN"
                                                << "ADMIN " << false;
        QTest::newRow("empty stored password") << ""
                                               << "" << true;
    }

    void passwordComparison()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // The typed text is always compared against the scrambled stored form, never against the
        // clear password.
        QCOMPARE(LoginPasswordMatches(typed, ScramblePassword(stored)), matches);
    }

    void seedPasswordIsAdmin()
    {
        // 'A' is 65, and 65 XOR 0xB7 (183) is 246. Each code is followed by a comma, including the
        // last one.
        QCOMPARE(ScramblePassword(QStringLiteral("ADMIN")), QStringLiteral("246,243,250,254,249,"));
        QCOMPARE(UnscramblePassword(QStringLiteral("246,243,250,254,249,")), QStringLiteral("ADMIN"));
    }

    void storedPasswordForm_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("user password") << "ADMIN" << 0xB7 << "246,243,250,254,249,";
        QTest::newRow("settings file password") << "ab" << 0xE3 << "130,129,";
        // A character equal to the key XORs to 0 and is stored as "0,". The size check below shows
        // that the zero character survives decoding.
        QTest::newRow("character equal to the key") << QString(QChar(0xB7)) + "x" << 0xB7 << "0,207,";
        QTest::newRow("empty") << "" << 0xB7 << "";
    }
    void storedPasswordForm()
    {
        QFETCH(QString, password);
        QFETCH(int, key);
        QFETCH(QString, stored);
        // For the settings file row, 'a' (97) XOR 0xE3 (227) gives 130. XorStringFwd with the same
        // key undoes XorString.
        QCOMPARE(TextToCharCodes(XorString(password, quint8(key))), stored);
        const QString scrambled = CharCodesToText(stored);
        QCOMPARE(scrambled.size(), password.size());
        QCOMPARE(XorStringFwd(scrambled, quint8(key)), password);
    }

    void charCodesToText()
    {
        QCOMPARE(CharCodesToText("97,98,99,"), QString("abc"));
        QCOMPARE(CharCodesToText("97,98,99"), QString("ab")); // what follows the last comma is ignored
        QCOMPARE(CharCodesToText(""), QString());
        // A code that is not a number, or a value above 255, raises std::invalid_argument rather
        // than producing a character.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CharCodesToText("97,x9,"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CharCodesToText("97,300,"));
    }

    void onlySingleByteCharactersAreStored()
    {
        QCOMPARE(TextToCharCodes(QString(QChar(0xFF))), QString("255,"));
        // 0x20AC XOR 0xB7 is still above 255, so the scrambled text cannot be written as
        // single-byte codes and is refused.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextToCharCodes(XorString(QString(QChar(0x20AC)), 0xB7)));
    }
};

QTEST_GUILESS_MAIN(TestPasswords)
#include "tst_passwords.moc"
