/*
 * Edits the status and remarks of one unoccupied room. openRoom reads the room, refuses one that
 * is missing or "OC", and records the row read in m_stored. update works on that room: it rereads
 * it inside a transaction and writes only when requireRowAsRead finds it unchanged. Otherwise it
 * refreshes the boxes and m_stored from the stored row, so that the next Update compares against
 * what is now shown.
 */
#include "frontoffice/RoomBlockDialog.h"

#include "core/SaveRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/MasterSetup.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A read-only line edit with an object name, for values the dialog only shows.
QLineEdit *shownOnly(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    FormHelper::makeReadOnly(box);
    return box;
}

} // namespace

RoomBlockDialog::RoomBlockDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Block/UnBlock Setup"));
    txtRoomNo = shownOnly(this, QStringLiteral("txtRoomNo"));
    txtType = shownOnly(this, QStringLiteral("txtType"));
    txtCurrentStatus = shownOnly(this, QStringLiteral("txtCurrentStatus"));
    cboStatus = new QComboBox(this);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // The only new-status choices are BL, VC and VD; OC is not offered.
    cboStatus->addItems({QStringLiteral("BL"), QStringLiteral("VC"), QStringLiteral("VD")});
    txtRemarks = new QLineEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    FormHelper::limitToColumn(txtRemarks, QStringLiteral("roomrack"), QStringLiteral("remarks"));
    txtRemarks->setMinimumWidth(280);
    FormHelper::keepUpperCase(txtRemarks);
    btnUpdate = new QPushButton(QStringLiteral("&Update"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnUpdate, &QPushButton::clicked, this, &RoomBlockDialog::update);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Room No."), txtRoomNo);
    fields->addRow(QStringLiteral("Type"), txtType);
    fields->addRow(QStringLiteral("Status"), txtCurrentStatus);
    fields->addRow(QStringLiteral("New Status"), cboStatus);
    fields->addRow(QStringLiteral("Remarks"), txtRemarks);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnClose);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar->addMenu(tr("Function")), this, QStringLiteral("Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    FormHelper::install(this, btnUpdate);
}

namespace {

RowValues storedRoom(int roomno)
{
    // Returns an empty RowValues when no roomrack row has this roomno, which refusal treats as a
    // deleted room.
    return readRow(ConnectionName::Main, QStringLiteral("roomrack"), QStringLiteral("roomno"), roomno,
                   QStringLiteral("roomno, rmtype, rmstatus, remarks"));
}

// Why nobody may change the room here; empty when it may be changed.
QString refusal(int roomno, const RowValues &room)
{
    if (room.isEmpty())
        return QStringLiteral("Room %1 no longer exists: it was deleted at another workstation.").arg(roomno);
    // The "OC" test ignores case, so "oc" is refused too.
    if (room.value(QStringLiteral("rmstatus")).toString().compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Room %1 is occupied.").arg(roomno);
    return QString();
}

} // namespace

bool RoomBlockDialog::openRoom(int roomno)
{
    m_roomNo = roomno;
    const RowValues room = storedRoom(roomno);
    if (const QString why = refusal(roomno, room); !why.isEmpty()) {
        Prompts::current().inform(why);
        return false;
    }
    showRoom(room);
    // MatchFixedString compares without case. A stored status that is not BL, VC or VD gives entry
    // -1, and the list falls back to its first item, BL.
    const int entry = cboStatus->findText(txtCurrentStatus->text(), Qt::MatchFixedString);
    cboStatus->setCurrentIndex(entry < 0 ? 0 : entry);
    return true;
}

void RoomBlockDialog::showRoom(const RowValues &room)
{
    m_stored = room;
    txtRoomNo->setText(QString::number(m_roomNo));
    txtType->setText(room.value(QStringLiteral("rmtype")).toString());
    txtCurrentStatus->setText(room.value(QStringLiteral("rmstatus")).toString());
}

void RoomBlockDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the new-status list after the base class shows the dialog, so a status can be
    // picked straight away.
    cboStatus->setFocus();
}

void RoomBlockDialog::update()
{
    const bool stored = FormHelper::runTransaction([this] {
        // The refusal is checked again inside the transaction because the room may have been
        // deleted or occupied since openRoom. Throwing DbError ends the transaction before the
        // write.
        const RowValues now = storedRoom(m_roomNo);
        if (const QString why = refusal(m_roomNo, now); !why.isEmpty())
            throw DbError(why + QStringLiteral(" Nothing was saved."));
        // Compares the row the boxes show with the row stored now; the label names the room in the
        // message.
        requireRowAsRead(m_stored, now, QStringLiteral("Room %1").arg(m_roomNo));
        changeVacantRoomStatus(m_roomNo, cboStatus->currentText(), txtRemarks->text());
    });
    if (stored) {
        accept();
        return;
    }
    // The boxes show the room as stored now, its remarks too, so that a second "&Update"
    // writes no other workstation's remarks over unseen; the status chosen stays.
    FormHelper::runGuarded([this] {
        const RowValues now = storedRoom(m_roomNo);
        // Nothing is redrawn when the room has vanished or still equals the shown row, as when the
        // write failed for some other reason.
        if (now.isEmpty() || now == m_stored)
            return;
        showRoom(now);
        // Unlike openRoom, which leaves the remarks box empty, this copies the stored remarks into
        // it.
        txtRemarks->setText(now.value(QStringLiteral("remarks")).toString());
    });
}
