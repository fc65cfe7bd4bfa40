/*
 * Runs a new check-in on the shared stay form. Below the stay boxes, a grid lists the user's
 * pending check-in lines, and Enter walks through the line boxes to "To Room", where saveLine
 * writes them. mode and sn carry a line taken with F2 from editLine to saveLine, so that line is
 * rewritten rather than added. Post sends the stay in one transaction, reports the guests and
 * resets the form, clearing the pending lines.
 */
#include "frontoffice/CheckInForm.h"

#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/MasterGrid.h"
#include "frame/NumberBox.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

CheckInForm::CheckInForm(QWidget *parent) : StayForm(QStringLiteral("NEW CHECK IN"), parent)
{
    grid = new MasterGrid({{QStringLiteral("RoomNo"), QStringLiteral("RMNo.")},
                           {QStringLiteral("GuestName"), QStringLiteral("Guest Name")},
                           {QStringLiteral("class"), QStringLiteral("Class")},
                           {QStringLiteral("pax"), QStringLiteral("Pax")},
                           {QStringLiteral("Natid"), QStringLiteral("NAT")},
                           {QStringLiteral("address"), QStringLiteral("Address")},
                           {QStringLiteral("ToRoom"), QStringLiteral("To Room")}},
                          this);
    grid->setObjectName(QStringLiteral("grid"));
    // Every column as wide as what it shows; the guest's name takes the width left over.
    grid->fillWith(QStringLiteral("GuestName"));
    body()->addWidget(grid);
    resize(820, 560);

    actEdit = new QAction(QStringLiteral("Edit"), this);
    actEdit->setObjectName(QStringLiteral("actEdit"));
    actEdit->setShortcut(QKeySequence(Qt::Key_F2));
    // value(0) is null on an empty menu, and inserting before null appends, so Edit becomes the
    // first function or the only one.
    mnuFunction->insertAction(mnuFunction->actions().value(0), actEdit);
    connect(actEdit, &QAction::triggered, this, &CheckInForm::editLine);
    // A double-click deletes, after the question; taking a line back for editing is only F2.
    connect(grid, &QAbstractItemView::doubleClicked, this, &CheckInForm::deleteLine);

    enterMoves(txtGroupName, txtRoomNo);
    // A nationality kept from the guest before skips straight to the address; an empty one is
    // asked for first.
    FormHelper::onEnter(txtPax, [this] {
        (txtNatId->text().isEmpty() ? static_cast<QWidget *>(txtNatId) : txtAddress)->setFocus(Qt::TabFocusReason);
    });
    FormHelper::onEnter(txtToRoom, [this] { saveLine(); });
    FormHelper::lookupOnEntry(txtRoomNo, [this] { chooseRoom(); });
    FormHelper::lookupOnEntry(txtGuestName, [this] {
        // A guest name entered while the room number reads as 0 opens the room picker first.
        if (SafeStrToInt(txtRoomNo->text()) == 0)
            chooseRoom();
    });

    // The lines of an earlier opening may still be there: the table usually exists.
    try {
        CreateWorkTable(QStringLiteral("CHECKIN"), Session::current().userId);
    } catch (const DbError &) {
    }
}

QDate CheckInForm::arrivalDate() const
{
    // New stays arrive on the session's login date, not the workstation's clock.
    return Session::current().loginDate;
}

void CheckInForm::showEvent(QShowEvent *event)
{
    StayForm::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
    // show by the application starts a new check-in, so restoring keeps the boxes and lines.
    if (!event->spontaneous())
        prepareNew();
}

void CheckInForm::prepareNew()
{
    const QDate today = Session::current().loginDate;
    mode = SaveMode::Insert;
    dateRes->setDate(today);
    dateDeparture->setDate(today.addDays(1));
    txtAddress->clear();
    txtNatId->clear();
    txtGroupName->clear();
    txtDay->setText(QStringLiteral("1"));
    cboMeal->setCurrentIndex(0);
    cboPayment->setCurrentIndex(0);
    // The business source stays from the check-in before, until the source lookup runs again.
    FormHelper::runGuarded([] { clearCheckInLines(); });
    clearLineBoxes();
    reloadLines();
    // A line taken with F2 and never written leaves no disabled grid behind.
    grid->setEnabled(true);
    dateRes->setFocus(Qt::OtherFocusReason);
}

void CheckInForm::clearLineBoxes()
{
    txtRoomNo->clear();
    txtGuestName->clear();
    txtToRoom->clear();
    cboClass->setCurrentIndex(0);
    txtPax->setText(QStringLiteral("1"));
}

void CheckInForm::reloadLines()
{
    FormHelper::runGuarded([this] {
        grid->load(ConnectionName::Main,
                   QStringLiteral("select * from ") + checkInLinesTable() + QStringLiteral(" order by sn"));
    });
}

void CheckInForm::chooseRoom()
{
    MasterSeek seek(vacantRoomSeek(QStringLiteral("VC")), this);
    // Puts the picker's bottom edge 100 pixels below the form's. A form at top 100 and 560 high,
    // with a 300-high picker, gives the picker a top of 460 and a bottom of 760.
    seek.move(geometry().left(), geometry().top() + height() - seek.height() + 100);
    seek.exec();
    // With no room chosen, the room box is emptied and the focus leaves it for Post.
    if (!seek.chosen()) {
        txtRoomNo->clear();
        btnPost->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtRoomNo->setText(QString::number(seek.taken(QStringLiteral("roomno")).toInt()));
    // The group name is the default guest name, ready to be overwritten.
    txtGuestName->setText(txtGroupName->text());
    txtGuestName->setFocus(Qt::OtherFocusReason);
}

void CheckInForm::saveLine()
{
    const int room = SafeStrToInt(txtRoomNo->text());
    txtGuestName->setText(txtGuestName->text().trimmed());
    // A line needs a room, a guest name and a nationality; without them, Enter in "To Room" writes
    // nothing and says nothing.
    if (room == 0 || txtGuestName->text().isEmpty() || txtNatId->text().trimmed().isEmpty())
        return;
    if (!NumberBox::check(txtPax))
        return;
    const bool saved = FormHelper::runGuarded([&] {
        // Only a new line draws a fresh sn; an edit writes into the sn that editLine took.
        if (mode == SaveMode::Insert)
            sn = NextCode(ConnectionName::Main, checkInLinesTable(), QStringLiteral("sn"), QString());
        SaveCheckinLine(mode, {.sn = sn,
                               .roomNo = QString::number(room),
                               .guestName = txtGuestName->text(),
                               .guestClass = cboClass->currentText(),
                               .pax = SafeStrToInt(txtPax->text()),
                               .natId = txtNatId->text().trimmed(),
                               .address = txtAddress->text(),
                               .toRoom = txtToRoom->text()});
    });
    // On failure the boxes, mode and sn stay, so the same Enter can be tried again.
    if (!saved)
        return;
    reloadLines();
    grid->locate(QStringLiteral("sn"), sn);
    mode = SaveMode::Insert;
    clearLineBoxes(); // nationality and address stay for the next guest
    grid->setEnabled(true);
    txtRoomNo->setFocus(Qt::TabFocusReason); // on to the picker for the next room
}

void CheckInForm::editLine()
{
    // F2 while typing in a box does nothing: the grid must have the focus and a current row.
    if (focusWidget() != grid || grid->currentRowIndex() < 0)
        return;
    mode = SaveMode::Edit;
    sn = grid->current(QStringLiteral("sn")).toInt();
    txtRoomNo->setText(grid->current(QStringLiteral("roomno")).toString());
    txtGuestName->setText(grid->current(QStringLiteral("guestname")).toString());
    // A class not in the combo gives -1 from findText, and qMax turns it into the first class.
    cboClass->setCurrentIndex(qMax(0, cboClass->findText(grid->current(QStringLiteral("class")).toString())));
    txtPax->setText(grid->current(QStringLiteral("pax")).toString());
    txtNatId->setText(grid->current(QStringLiteral("natid")).toString());
    txtAddress->setText(grid->current(QStringLiteral("address")).toString());
    txtToRoom->setText(grid->current(QStringLiteral("toroom")).toString());
    txtGuestName->setFocus(Qt::OtherFocusReason);
    // The disabled grid keeps another line from being picked or deleted until saveLine or
    // prepareNew enables it again.
    grid->setEnabled(false);
}

void CheckInForm::deleteLine()
{
    if (grid->currentRowIndex() < 0 ||
        !FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Delete Record")))
        return;
    const int line = grid->current(QStringLiteral("sn")).toInt();
    // The grid reloads even if the delete failed, showing the lines as stored.
    FormHelper::runGuarded([line] { deleteCheckInLine(line); });
    reloadLines();
}

void CheckInForm::post()
{
    if (!stayAccepted() || !CheckFiscalPeriod(Session::current().loginDate))
        return;
    if (!FormHelper::confirm(QStringLiteral("All Information Correct"), QStringLiteral("Check In Guest")))
        return;
    QList<CheckedInGuest> guests;
    // guests is filled inside the transaction and read only after runTransaction reports success.
    if (!FormHelper::runTransaction([&] { guests = postCheckIn(stayDetails()); }))
        return; // the lines stay for correction
    Prompts::current().inform(checkInResultText(guests), QStringLiteral("Guest CheckIn"));
    // Only a successful post reaches this point, and prepareNew clears the pending lines.
    prepareNew();
}
