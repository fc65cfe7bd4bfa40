#pragma once
// The one rule of every box that takes a number. A box never changes what was typed into
// another number: a text that holds a number the box takes is shown in its normal form
// when the box is left (an amount or percent with the amount mask, a whole number without
// leading zeros); anything else (letters, an exponent, a number outside the box's range)
// stays as typed, and check() refuses it with a message that names the range before the
// form asks its question or writes anything. Every key reaches the box: a key dropped
// unseen would turn "1e20" into "120".

#include <QObject>
#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

class NumberRule {
public:
    enum class Kind { Whole, Amount, Percent };

    // what names the box in the message, with its article: "a quantity". An optional box
    // (emptyAllowed) may stay empty; any other empty box reads as 0.
    NumberRule(Kind kind, double low, double high, const QString &what, bool emptyAllowed = false);

    // Amounts are kept to the paisa in doubles, which hold every paisa exactly only up to
    // about 90 trillion (2^53 paisa). A price of one unit stays below ten million and a sum
    // typed (a tender) below a thousand million, which leaves room for a line's quantity,
    // service charge and VAT and for a year of lines summed in the reports.
    static constexpr double MaxRate = 9999999.99;
    static constexpr double MaxAmount = 999999999.99;
    static NumberRule whole(double low, double high, const QString &what);
    static NumberRule rate();   // "a rate", 0.00 to MaxRate
    static NumberRule copies(); // "a number of copies" of a bill, 0 to 99
    static NumberRule amount(const QString &what);
    static NumberRule percent(const QString &what); // 0 to 100

    Kind kind() const { return m_kind; }
    bool emptyAllowed() const { return m_emptyAllowed; }
    // The number text holds when the box takes it (an optional box's empty text is taken
    // as 0); nothing otherwise. An amount is rounded through the amount mask first.
    std::optional<double> read(const QString &text) const;
    // "Enter a rate from 0.00 to 9,999,999.99."
    QString message() const;

private:
    QString bound(double value) const;

    Kind m_kind;
    double m_low;
    double m_high;
    QString m_what;
    bool m_emptyAllowed;
};

class NumberBox : public QObject {
    Q_OBJECT
public:
    // Gives box the rule: its text is selected on entry and normalised on leaving.
    static void install(QLineEdit *box, const NumberRule &rule);

    // The number box holds, or nothing when its rule does not take the text.
    static std::optional<double> value(const QLineEdit *box);
    // False when box refuses its text: the message is shown and the focus returns to the
    // box with its text selected.
    static bool check(QLineEdit *box);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumberBox(QLineEdit *box, const NumberRule &rule);
    static const NumberBox *of(const QLineEdit *box);

    NumberRule m_rule;
};

// A QLineEdit's or QPlainTextEdit's number in its normal form: kind "Double" with the
// amount mask, any other kind as a whole number; empty reads as 0. A text that holds no
// such number is left as typed.
void NormalizeNumberEdit(QWidget *edit, const QString &kind);
