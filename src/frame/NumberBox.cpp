/*
 * Pairs a range rule with a QLineEdit so a number box accepts, shows and refuses text
 * consistently. NumberRule holds a kind, a range, the box's name and whether it may stay empty,
 * and read() decides whether a text is a number the box takes. NumberBox attaches a rule to a
 * QLineEdit as a child event filter, so value() and check() find it again through findChild. On
 * focus-in the text is selected; on focus-out an accepted text is rewritten by
 * NormalizeNumberEdit, and any other text is left for check() to refuse with the rule's message.
 * install must come before value or check, which use the filter found without testing it.
 */
#include "frame/NumberBox.h"

#include "core/NumberRoutines.h"
#include "platform/Money.h"
#include "platform/Prompts.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <climits>

NumberRule::NumberRule(Kind kind, double low, double high, const QString &what, bool emptyAllowed)
    : m_kind(kind), m_low(low), m_high(high), m_what(what), m_emptyAllowed(emptyAllowed)
{
}

NumberRule NumberRule::whole(double low, double high, const QString &what)
{
    return NumberRule(Kind::Whole, low, high, what);
}

NumberRule NumberRule::rate()
{
    return NumberRule(Kind::Amount, 0, MaxRate, QStringLiteral("a rate"));
}

NumberRule NumberRule::copies()
{
    return NumberRule(Kind::Whole, 0, 99, QStringLiteral("a number of copies"));
}

NumberRule NumberRule::amount(const QString &what)
{
    return NumberRule(Kind::Amount, 0, MaxAmount, what);
}

NumberRule NumberRule::percent(const QString &what)
{
    return NumberRule(Kind::Percent, 0, 100, what);
}

std::optional<double> NumberRule::read(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return m_emptyAllowed || (m_low <= 0 && 0 <= m_high) ? std::optional<double>(0) : std::nullopt;
    std::optional<double> value = PlainNumber(text, m_kind == Kind::Whole);
    if (!value)
        return std::nullopt;
    // Validation uses PlainNumber first, but amounts and percents are then range-tested on
    // ParseAmount's rounded value. Example: with two decimals, "9999999.994" becomes 9999999.99
    // and passes rate().
    if (m_kind != Kind::Whole)
        value = ParseAmount(text); // the amount mask's decimals, as the box will show it
    if (*value < m_low || *value > m_high)
        return std::nullopt;
    return value;
}

QString NumberRule::bound(double value) const
{
    // Percent bounds print as whole numbers too, so percent() says "from 0 to 100".
    return m_kind == Kind::Amount ? Money::masked(value) : QString::number(value, 'f', 0);
}

QString NumberRule::message() const
{
    return QStringLiteral("Enter ") + m_what + QStringLiteral(" from ") + bound(m_low) + QStringLiteral(" to ") +
           bound(m_high) + QLatin1Char('.');
}

NumberBox::NumberBox(QLineEdit *box, const NumberRule &rule) : QObject(box), m_rule(rule) {}

void NumberBox::install(QLineEdit *box, const NumberRule &rule)
{
    box->setAlignment(Qt::AlignRight);
    // The filter is a child of the box, so it is deleted with the box, and of() finds it as a
    // direct child.
    box->installEventFilter(new NumberBox(box, rule));
}

const NumberBox *NumberBox::of(const QLineEdit *box)
{
    return box->findChild<NumberBox *>(QString(), Qt::FindDirectChildrenOnly);
}

std::optional<double> NumberBox::value(const QLineEdit *box)
{
    return of(box)->m_rule.read(box->text());
}

bool NumberBox::check(QLineEdit *box)
{
    if (value(box))
        return true;
    Prompts::current().inform(of(box)->m_rule.message());
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

bool NumberBox::eventFilter(QObject *watched, QEvent *event)
{
    // The static_cast holds because install is the only place that installs this filter, always on
    // a QLineEdit.
    auto *box = static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut) {
        // An optional empty box stays empty instead of becoming "0.00".
        const bool emptyKept = m_rule.emptyAllowed() && box->text().trimmed().isEmpty();
        if (!emptyKept && m_rule.read(box->text()))
            NormalizeNumberEdit(box, m_rule.kind() == NumberRule::Kind::Whole ? QStringLiteral("Integer")
                                                                              : QStringLiteral("Double"));
    }
    // Returning false lets every event, keys included, still reach the box.
    return false;
}

void NormalizeNumberEdit(QWidget *edit, const QString &kind)
{
    auto *line = qobject_cast<QLineEdit *>(edit);
    auto *memo = qobject_cast<QPlainTextEdit *>(edit);
    if (!line && !memo)
        return;
    const QString text = line ? line->text() : memo->toPlainText();
    const bool real = kind == QLatin1String("Double");
    const std::optional<double> value = text.trimmed().isEmpty() ? 0.0 : PlainNumber(text, !real);
    // A whole number beyond an int is left as typed, never turned into 0.
    if (!value || (!real && (*value < INT_MIN || *value > INT_MAX)))
        return;
    const QString normal = real ? FormatAmount(ParseAmount(text)) : SafeIntToStr(static_cast<int>(*value));
    if (line)
        line->setText(normal);
    else
        memo->setPlainText(normal);
}
