#pragma once
// What every form of the program shares: Enter moves to the next control and finally
// presses the form's main button, Esc closes, the focused edit turns yellow and white
// again when left (grey, a box that only the program fills), a box entered from the
// keyboard or by the program offers its text selected, the Yes/No question with No as
// default, and the writing command's transaction that rolls back and shows the error text
// on failure.

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QDateEdit;
class QDialog;
class QDateTime;
class QDate;
class QLineEdit;
class QTableView;
class QWidget;

namespace FormHelper {

// Installs the keyboard and focus behaviour on every input control now inside form.
// mainButton (may be null) is pressed when Enter leaves the last control before it.
void install(QWidget *form, QAbstractButton *mainButton = nullptr);

// Enter in control runs action instead of moving on (call after install).
void onEnter(QWidget *control, std::function<void()> action);

// Entering box by the user (click, Tab, an Enter move: focus reason other than the window's
// activation, a popup or Qt::OtherFocusReason) runs open, deferred until the move is done.
// open shows the lookup, fills the boxes and moves the focus on with Qt::OtherFocusReason,
// so the return of the focus never opens the lookup again.
void lookupOnEntry(QWidget *box, std::function<void()> open);

// What the user types into box turns to capitals as it is typed.
void keepUpperCase(QLineEdit *box);

// A box the user cannot type in looks it (grey, as a disabled control, its text still
// legible) and takes no focus, so a click on it never leaves the typing in another box;
// makeReadOnly(box, false) opens it again. For edits, memos, lists and check boxes alike.
// With Focus::Taken an edit or memo keeps the focus and is left enabled or disabled as it
// is, for a box only the program fills that the Enter moves pass through or whose lookup
// opens as it is entered: grey as well, and yellow while it has the focus, as any box.
enum class Focus { Refused, Taken };
void makeReadOnly(QWidget *box, bool readOnly = true, Focus focus = Focus::Refused);

// A dialog without the close box of its title bar. With answerOnly, Esc does not close it
// either: it has no cancel, and its own button or key is the only way out.
void removeCloseBox(QDialog *dialog, bool answerOnly);

// An "Exit" item with the shortcut Esc that closes dialog, added to menu (a menu bar or a menu).
QAction *addExitItem(QWidget *menu, QDialog *dialog, const QString &caption);

// A box for a date typed digit by digit as "yyyy/mm/dd", and a picker for an AD date
// shown in the same form.
QLineEdit *dateTextEdit(const QString &name);
QDateEdit *datePicker(const QString &name);

// Leaving box while valid() is false sends the focus back to it. The return is deferred
// so that the move away completes first (Esc still closes the form), and while it is
// pending no other box of form is checked, so two bad boxes never pass the focus to and fro.
void keepFocusUntilValid(QWidget *form, QWidget *box, std::function<bool()> valid);

// "Are You Sure"-style question, No by default.
bool confirm(const QString &text, const QString &caption);

// Runs work inside one transaction on dCorvane under the wait cursor. On any exception the
// transaction rolls back, the exception text is shown in a plain message box and false is
// returned; when another workstation kept the write lock, that text says to repeat the command.
bool runTransaction(const std::function<void()> &work);

// Runs work and shows any exception text; for reads and commands outside a transaction.
bool runGuarded(const std::function<void()> &work);

} // namespace FormHelper

// A title click on a grid of the query layer: sorts by the column, ascending first, then
// the other way; its title turns bold. Another grid is left alone.
void SortGridByTitle(QTableView *grid, int column);

// The business dates of the session's fiscal period as the forms accept them: false after
// the warning.
bool CheckFiscalPeriod(const QDateTime &d); // "The Date Is Beyond Fiscal Period"
bool CheckFiscalPeriod(const QDate &d);
bool CheckFiscalRange(const QDateTime &d); // "The Date is beyond Fiscal Period"
bool CheckDateInRange(const QDateTime &start, const QDateTime &finish, const QDateTime &d);
