#include "frame/FormHelper.h"

#include "core/Lookups.h"
#include "core/SqlRoutines.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "platform/drawing/GridModel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {

// The focused edit turns yellow, and white again when left.
const QColor FocusColour(255, 255, 0);
const QColor NormalColour(255, 255, 255);

bool warnUnless(bool inside, const QString &message)
{
    if (!inside)
        Prompts::current().warn(message);
    return inside;
}

bool isInput(QWidget *w)
{
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
}

// A box only the program fills shows the window's colour, as a box the user cannot type in.
bool looksReadOnly(const QWidget *w)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->isReadOnly();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(w))
        return memo->isReadOnly();
    if (auto *text = qobject_cast<const QTextEdit *>(w))
        return text->isReadOnly();
    return false;
}

QColor restColour(const QWidget *w)
{
    return looksReadOnly(w) ? w->palette().color(QPalette::Active, QPalette::Window) : NormalColour;
}

// The colours of an enabled box: a disabled one keeps the look of a disabled control.
void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, colour);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable())
            p.setColor(group, QPalette::Button, colour); // a drop-down list shows no edit field
    }
    w->setPalette(p);
}

class FormKeys : public QObject {
public:
    FormKeys(QWidget *form, QAbstractButton *mainButton) : QObject(form), m_form(form), m_main(mainButton) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            paint(w, FocusColour);
            selectForTyping(w, static_cast<QFocusEvent *>(event)->reason());
            break;
        case QEvent::FocusOut:
            paint(w, restColour(w));
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
                m_leftWithWindow = w;
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
                !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QTextEdit *>(w)) {
                if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->view() && combo->view()->isVisible())
                    return false;
                moveOn(w);
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // A box entered from the keyboard or moved to by the program has its text selected, so
    // that typing replaces what the program offered; a click places the cursor where it
    // points. Tab and a shortcut select by themselves. The box the window left from, when
    // another window took over, gets the focus back as it was.
    void selectForTyping(QWidget *w, Qt::FocusReason reason)
    {
        const bool returning = reason == Qt::ActiveWindowFocusReason && w == m_leftWithWindow;
        m_leftWithWindow = nullptr;
        auto *box = qobject_cast<QLineEdit *>(w);
        if (box && !returning && (reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason))
            box->selectAll();
    }

    void moveOn(QWidget *from)
    {
        QWidget *next = from->nextInFocusChain();
        // A control's own parts (the edit inside a date picker) are not the next control.
        while (next && next != from &&
               (!next->isVisible() || !next->isEnabled() || next->focusPolicy() == Qt::NoFocus ||
                !m_form->isAncestorOf(next) || from->isAncestorOf(next)))
            next = next->nextInFocusChain();
        if (!next || next == from)
            return;
        QPointer<QWidget> target = next;
        target->setFocus(Qt::TabFocusReason);
        if (m_main && target == m_main)
            m_main->click();
    }

    QWidget *m_form;
    QAbstractButton *m_main;
    QPointer<QWidget> m_leftWithWindow;
};

class EnterAction : public QObject {
public:
    EnterAction(QWidget *control, std::function<void()> action) : QObject(control), m_action(std::move(action)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};

// Opens a lookup when the user enters a box (a click, Tab or an Enter move), not when the
// focus comes back to it as a window closes or the program moves it there.
class LookupOnEntry : public QObject {
public:
    LookupOnEntry(QWidget *box, std::function<void()> open) : QObject(box), m_open(std::move(open)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || m_pending)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::OtherFocusReason)
            return false;
        m_pending = true;
        // Deferred: the focus change completes before the lookup's window takes over.
        QTimer::singleShot(0, this, [this] {
            m_open();
            m_pending = false;
        });
        return false;
    }

private:
    std::function<void()> m_open;
    bool m_pending = false;
};

// The wait cursor for as long as a command writes, a wait for another workstation's
// write lock included; gone again before any message is shown. A program without a
// screen (a console test) has no cursor.
class BusyCursor {
public:
    BusyCursor() : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    const bool m_shown;
};

// Swallows Esc, which would otherwise close (reject) a dialog that has no cancel.
class EscapeBlocker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    }
};

// The boxes of one form that keep the focus while their text is bad.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget *form) : QObject(form), m_form(form) {}

    void guard(QWidget *box, std::function<bool()> valid)
    {
        m_valid.insert(box, std::move(valid));
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || m_returning)
            return false;
        // Opening a menu or leaving the window is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        QPointer<QWidget> box = static_cast<QWidget *>(watched);
        bool valid = true;
        FormHelper::runGuarded([&] { valid = m_valid.value(box)(); });
        if (valid)
            return false;
        m_returning = true;
        QTimer::singleShot(0, this, [this, box] {
            if (box && m_form->isVisible())
                box->setFocus(Qt::OtherFocusReason);
            m_returning = false;
        });
        return false;
    }

private:
    QWidget *m_form;
    QHash<QObject *, std::function<bool()>> m_valid;
    bool m_returning = false;
};

} // namespace

namespace FormHelper {

void removeCloseBox(QDialog *dialog, bool answerOnly)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (answerOnly)
        dialog->installEventFilter(new EscapeBlocker(dialog));
}

QAction *addExitItem(QWidget *menu, QDialog *dialog, const QString &caption)
{
    auto *exit = new QAction(caption, menu);
    exit->setObjectName(QStringLiteral("actExit"));
    exit->setShortcut(QKeySequence(Qt::Key_Escape));
    QObject::connect(exit, &QAction::triggered, dialog, &QDialog::reject);
    menu->addAction(exit);
    return exit;
}

QLineEdit *dateTextEdit(const QString &name)
{
    auto *box = new QLineEdit;
    box->setObjectName(name);
    box->setInputMask(QStringLiteral("9999/99/99;_"));
    return box;
}

QDateEdit *datePicker(const QString &name)
{
    auto *picker = new QDateEdit;
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    picker->setCalendarPopup(true);
    picker->setMinimumDate(QDate(1900, 1, 1));
    return picker;
}

void keepFocusUntilValid(QWidget *form, QWidget *box, std::function<bool()> valid)
{
    // One keeper per form (findChild cannot tell a class without its own meta-object).
    FocusKeeper *keeper = nullptr;
    for (QObject *child : form->children())
        if ((keeper = dynamic_cast<FocusKeeper *>(child)))
            break;
    if (!keeper)
        keeper = new FocusKeeper(form);
    keeper->guard(box, std::move(valid));
}

// A text the program puts into a box the user is not in shows where it begins: a long name
// cut at its end rather than at its start ("...HADUR THAPA"). Figures, aligned right, keep
// their end; what the user typed, and a box the focus returns to (after a lookup), keep
// the cursor where it was.
void showTextFromItsStart(QLineEdit *edit)
{
    const char *const connected = "showsTextFromItsStart";
    const auto toStart = [edit] {
        if (edit->alignment() & Qt::AlignRight || edit->hasFocus())
            return;
        if (edit->isReadOnly() || (!edit->isModified() && edit->window()->focusWidget() != edit))
            edit->setCursorPosition(0);
    };
    if (!edit->property(connected).toBool()) {
        edit->setProperty(connected, true);
        QObject::connect(edit, &QLineEdit::textChanged, edit, toStart);
    }
    toStart();
}

void install(QWidget *form, QAbstractButton *mainButton)
{
    auto *keys = new FormKeys(form, mainButton);
    const QList<QWidget *> children = form->findChildren<QWidget *>();
    for (QWidget *w : children)
        if (isInput(w) && !qobject_cast<QLineEdit *>(w->parentWidget()) &&
            !qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())) {
            w->installEventFilter(keys);
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                showTextFromItsStart(edit);
        }
}

void onEnter(QWidget *control, std::function<void()> action)
{
    // Filters installed later see the key first: this one runs before the move-on.
    control->installEventFilter(new EnterAction(control, std::move(action)));
}

void lookupOnEntry(QWidget *box, std::function<void()> open)
{
    box->installEventFilter(new LookupOnEntry(box, std::move(open)));
}

void keepUpperCase(QLineEdit *box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const int at = box->cursorPosition();
        box->setText(text.toUpper());
        box->setModified(true); // still the user's typing
        box->setCursorPosition(at);
    });
}

void limitToColumn(QLineEdit *box, const QString &table, const QString &column)
{
    constexpr int AnyLength = 32767; // a line edit's own limit
    try {
        const int width = ColumnWidth(ConnectionName::Main, table, column);
        box->setMaxLength(width > 0 ? width : AnyLength);
    } catch (const DbError &) {
        // A table the database lacks leaves the box as it is: the form still opens, and
        // the command that reads or writes the table says what is wrong.
    }
}

void makeReadOnly(QWidget *box, bool readOnly, Focus focus)
{
    bool textBox = true;
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->setReadOnly(readOnly);
        showTextFromItsStart(edit);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        memo->setReadOnly(readOnly);
    else if (auto *text = qobject_cast<QTextEdit *>(box))
        text->setReadOnly(readOnly);
    else
        textBox = false;
    if (textBox)
        paint(box, box->hasFocus() ? FocusColour : restColour(box));
    if (textBox && focus == Focus::Taken)
        return; // enabled or not as it was, and in the focus chain
    // Grey as a disabled control, with its text as legible as that of any other box.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Active, QPalette::Window));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        colours.setColor(QPalette::Disabled, role, colours.color(QPalette::Active, role));
    box->setPalette(colours);
    box->setEnabled(!readOnly);
    box->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

bool confirm(const QString &text, const QString &caption)
{
    return Prompts::current().confirm(text, caption);
}

bool runTransaction(const std::function<void()> &work)
{
    try {
        const BusyCursor busy;
        Transaction tx(ConnectionName::Main);
        work();
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        Prompts::current().error(QString::fromStdString(e.what()));
        return false;
    }
}

bool runGuarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        Prompts::current().error(QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace FormHelper

void SortGridByTitle(QTableView *grid, int column)
{
    auto *model = grid ? qobject_cast<GridModel *>(grid->model()) : nullptr;
    if (!model || column < 0 || column >= model->columnCount())
        return;
    model->setBoldColumn(column);
    const QString field = model->fieldName(column);
    const QString sort = model->sortText();
    const bool ascending =
        sort.startsWith(field, Qt::CaseInsensitive) && !sort.contains(QLatin1String(" DESC"), Qt::CaseInsensitive);
    model->setSortText(field + (ascending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
}

bool CheckFiscalPeriod(const QDateTime &d)
{
    return warnUnless(InFiscalPeriod(d), QStringLiteral("The Date Is Beyond Fiscal Period"));
}

bool CheckFiscalPeriod(const QDate &d)
{
    return CheckFiscalPeriod(QDateTime(d, QTime(0, 0)));
}

bool CheckFiscalRange(const QDateTime &d)
{
    return warnUnless(InFiscalPeriod(d), QStringLiteral("The Date is beyond Fiscal Period"));
}

bool CheckDateInRange(const QDateTime &start, const QDateTime &finish, const QDateTime &d)
{
    return warnUnless(start <= d && d <= finish, QStringLiteral("The Date Is Beyond Fiscal Period"));
}
