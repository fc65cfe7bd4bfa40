#pragma once
// Stored passwords. A password is XORed with a one-byte key and kept as the decimal
// codes of its characters, each followed by "," ("97,98,"). User and master passwords
// use one key, the password of the local settings file another. The master password is
// kept in config MASTER, the named passwords in password_bank.

#include <QString>
#include <QtGlobal>

// Every character's code XORed with key; applying it twice with the same key gives the text back.
QString XorString(const QString &s, quint8 key);
QString XorStringFwd(const QString &s, quint8 key);

QString TextToCharCodes(const QString &s);     // throws on a character beyond one byte
QString CharCodesToText(const QString &codes); // throws on a part that is not a character code

// User and master passwords.
QString ScramblePassword(const QString &text);
QString UnscramblePassword(const QString &codes); // throws on a damaged value

// The login's comparison: only the letters a to z count as their capitals.
bool LoginPasswordMatches(const QString &typed, const QString &storedCodes); // throws on a damaged value

// The master password and the named passwords of password_bank (by particular), read
// from the main connection (throw on a damaged value) and stored, scrambled, inside the
// caller's transaction. Without a MASTER row the master password is empty; storing it
// adds the row.
QString StoredMasterPassword();
void StoreMasterPassword(const QString &text);
QString StoredNamedPassword(const QString &particular);
void StoreNamedPassword(const QString &particular, const QString &text);
