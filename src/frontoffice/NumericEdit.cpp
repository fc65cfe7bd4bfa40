#include "frontoffice/NumericEdit.h"

#include "frame/NumberRoutines.h"
#include "platform/Money.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

namespace {

class NumericKeys : public QObject {
public:
    NumericKeys(QLineEdit *box, const QString &kind, const QString &sign) : QObject(box), m_kind(kind), m_sign(sign) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QLineEdit *>(watched);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            // Editing keys without a printable character (Delete, arrows) always pass.
            return !text.isEmpty() && text.at(0).isPrint() && FilterNumericKey(text.at(0), m_kind, m_sign).isNull();
        }
        case QEvent::FocusIn:
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
            return false;
        case QEvent::FocusOut:
            // An emptied box shows 0; a text that is no number is left for the save to refuse.
            if (box->text().trimmed().isEmpty() || numberInText(box->text()))
                NormalizeNumberEdit(box, m_kind);
            return false;
        default:
            return false;
        }
    }

private:
    QString m_kind;
    QString m_sign;
};

} // namespace

void makeNumericEdit(QLineEdit *box, const QString &kind, const QString &Signed)
{
    box->installEventFilter(new NumericKeys(box, kind, Signed));
}

bool numberInText(const QString &text, double *value)
{
    bool ok = false;
    const double number = Money::parse(text, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}
