/*
 * Shows every roomrack row joined with its guest's name from register, filtered by a room-number
 * prefix that is reloaded on each edit of the search box. Down or Enter in the box moves focus to
 * the grid. Enter or a double-click on a row calls changeCurrentRoom, which skips "OC" rooms and
 * opens RoomBlockDialog for the room. After the dialog is accepted, the search is cleared, the
 * grid is reloaded and the cursor goes back to that room. Each load runs inside
 * FormHelper::runGuarded.
 */
#include "frontoffice/RoomStatusList.h"

#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/RoomBlockDialog.h"
#include "platform/Database.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

RoomStatusList::RoomStatusList(QWidget *parent, const QString &caption) : QDialog(parent)
{
    setWindowTitle(caption);
    resize(760, 480);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Room No."));
    // GuestName comes from a left join, so a room with no registered guest still appears, with an
    // empty name.
    grid = new MasterGrid({{QStringLiteral("roomno"), QStringLiteral("Room No")},
                           {QStringLiteral("rmtype"), QStringLiteral("Room Type")},
                           {QStringLiteral("rmgrp"), QStringLiteral("Room Group")},
                           {QStringLiteral("rmstatus"), QStringLiteral("Status")},
                           {QStringLiteral("remarks"), QStringLiteral("Remarks")},
                           {QStringLiteral("guestid"), QStringLiteral("Guestid")},
                           {QStringLiteral("GuestName"), QStringLiteral("GuestName")}},
                          this);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar->addMenu(tr("Function")), this, QStringLiteral("Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(txtSearch);
    layout->addWidget(grid, 1);

    FormHelper::install(this);
    txtSearch->installEventFilter(this);
    grid->installEventFilter(this);
    // textEdited fires only for user edits. Clearing the box in changeCurrentRoom therefore does
    // not start a second reload.
    connect(txtSearch, &QLineEdit::textEdited, this,
            [this](const QString &text) { FormHelper::runGuarded([&] { reload(text); }); });
    connect(grid, &QAbstractItemView::doubleClicked, this, &RoomStatusList::changeCurrentRoom);
    FormHelper::runGuarded([this] { reload(QString()); });
}

void RoomStatusList::reload(const QString &text)
{
    // "%" is appended to the prefix before quoting, so "10" matches 10, 101 and 1005. Empty text
    // becomes "%" and lists every room.
    grid->load(ConnectionName::Main,
               QStringLiteral("select a.*, b.GuestName from roomrack a left join register b on a.guestid=b.guestid "
                              "where a.roomno like ") +
                   SqlQuote(text + QStringLiteral("%")) + QStringLiteral(" order by a.roomno "));
}

void RoomStatusList::changeCurrentRoom()
{
    // An empty grid has no current row, so there is nothing to open.
    if (grid->currentRowIndex() < 0)
        return;
    const QString status = grid->current(QStringLiteral("rmstatus")).toString();
    if (status.compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0)
        return;
    const int roomNo = grid->current(QStringLiteral("roomno")).toInt();
    RoomBlockDialog dialog(this);
    bool opened = false;
    // If openRoom returns false or fails inside runGuarded, opened stays false and the dialog is
    // never shown.
    FormHelper::runGuarded([&] { opened = dialog.openRoom(roomNo); });
    if (!opened || dialog.exec() != QDialog::Accepted)
        return;
    // Clearing the search makes sure the changed room is in the reloaded list before locate looks
    // for it.
    txtSearch->clear();
    FormHelper::runGuarded([&] {
        reload(QString());
        grid->locate(QStringLiteral("roomno"), roomNo);
    });
}

bool RoomStatusList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Down and Enter in the search box are consumed so that only the grid takes focus. Every other
    // key passes through to the box.
    if (watched == txtSearch && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        grid->setFocus();
        return true;
    }
    // Enter on the grid is consumed here, so the dialog does not handle it as its own Enter key.
    if (watched == grid && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        changeCurrentRoom();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
