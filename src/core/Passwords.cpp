/*
 * Scrambles and unscrambles stored passwords. XorString flips the low byte of each character with
 * a key, and TextToCharCodes writes the result as comma-terminated decimal codes; reading reverses
 * both steps. The master password goes through config MASTER and the named ones through
 * password_bank. The login compares passwords after folding only the ASCII letters to capitals.
 */
#include "core/Passwords.h"

#include "core/ConfigItems.h"
#include "core/Lookups.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"

#include <stdexcept>

namespace {

constexpr quint8 UserPasswordKey = 0xB7;

// Only a to z change, so accented letters keep their case and must be typed exactly.
QString upperAsciiLetters(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

} // namespace

QString TextToCharCodes(const QString &s)
{
    QString codes;
    for (const QChar c : s) {
        if (c.unicode() > 0xFF)
            throw std::invalid_argument(QStringLiteral("The character '%1' cannot be stored: only single-byte "
                                                       "characters are allowed")
                                            .arg(c)
                                            .toStdString());
        // Every code is followed by a comma: "ab" gives "97,98,", and empty text gives empty
        // codes.
        codes += QString::number(c.unicode()) + QLatin1Char(',');
    }
    return codes;
}

QString CharCodesToText(const QString &codes)
{
    QString text;
    QString rest = codes;
    // Only comma-terminated parts are read, so text after the last comma is never looked at:
    // "97,98" gives "a".
    for (qsizetype comma = rest.indexOf(QLatin1Char(',')); comma >= 0; comma = rest.indexOf(QLatin1Char(','))) {
        const QString part = rest.left(comma);
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        if (!ok || code < 0 || code > 0xFF)
            throw std::invalid_argument(
                (QStringLiteral("'") + part + QStringLiteral("' is not a valid character code")).toStdString());
        text += QChar(char16_t(code));
        rest = rest.mid(comma + 1);
    }
    return text;
}

QString XorString(const QString &s, quint8 key)
{
    QString result(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        result[i] = QChar(char16_t(s[i].unicode() ^ key));
    return result;
}

QString XorStringFwd(const QString &s, quint8 key)
{
    return XorString(s, key);
}

QString ScramblePassword(const QString &text)
{
    // A character above 0xFF keeps its high byte through the XOR, so TextToCharCodes throws for
    // it.
    return TextToCharCodes(XorString(text, UserPasswordKey));
}

QString UnscramblePassword(const QString &codes)
{
    return XorString(CharCodesToText(codes), UserPasswordKey);
}

bool LoginPasswordMatches(const QString &typed, const QString &storedCodes)
{
    return upperAsciiLetters(UnscramblePassword(storedCodes)) == upperAsciiLetters(typed);
}

QString StoredMasterPassword()
{
    return UnscramblePassword(GetConfigValue(QStringLiteral("MASTER")).toUpper());
}

void StoreMasterPassword(const QString &text)
{
    const QString scrambled = ScramblePassword(text);
    // When SetConfigValue reports false, the MASTER row is added instead.
    if (!SetConfigValue(QStringLiteral("MASTER"), scrambled))
        AddConfigItem(QStringLiteral("MASTER"), scrambled, QStringLiteral("Master password, scrambled"));
}

QString StoredNamedPassword(const QString &particular)
{
    // The particular is quoted into the condition by SqlQuote.
    const QVariant stored =
        LookupValue(ConnectionName::Main, QStringLiteral("password_bank"), QStringLiteral("password"),
                    QStringLiteral("particular=") + SqlQuote(particular));
    return UnscramblePassword(stored.toString().toUpper());
}

void StoreNamedPassword(const QString &particular, const QString &text)
{
    Query q;
    // An update only: a particular without a row stores nothing.
    q.add(QStringLiteral("Update password_bank set password=:cValue where particular=:particular"));
    q.bind(QStringLiteral("cValue"), ScramblePassword(text)).bind(QStringLiteral("particular"), particular);
    q.exec();
}
