/*
 * Builds the room dialog on MasterSetup with a typed room number, a fixed type list, a group box
 * filled only by the room-group lookup with its description beside it, a status list and remarks.
 * For an existing row, showRow fills the boxes and locks the number, and notEditable refuses a
 * room whose status is "OC". prepare resets the lists and the focus for a new room. canSave checks
 * the number, that a group was chosen and, on insert, that roomrack has no row with that number
 * yet. saveRecord then passes the values to SaveRoom, with savedKey as the room number.
 */
#include "frontoffice/RoomSetup.h"

#include "core/SaveRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "frontoffice/CodeNameMasters.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Creates a combo box that can be found by its object name, fills it with the fixed entries and
// adds it to the form under the label. The parent owns the box.
QComboBox *addList(QWidget *parent, QFormLayout *fields, const QString &name, const QString &label,
                   const QStringList &entries)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(entries);
    fields->addRow(label, list);
    return list;
}

// MatchFixedString compares without case, so a stored "twin" selects "TWIN". A value that is not
// in the list gives -1, which leaves the box with no selection.
void selectEntry(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

} // namespace

RoomSetup::RoomSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Room Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtRoomNo = addLineEdit(QStringLiteral("txtRoomNo"), QStringLiteral("Room No."));
    // Only whole numbers from 1 to 99999999 are accepted, so the value always fits the int that
    // savedKey and SaveRoom use. NumberBox::check in canSave reports any other entry.
    NumberBox::install(txtRoomNo, NumberRule::whole(1, 99999999, QStringLiteral("a room number")));
    cboRmType = addList(this, fields(), QStringLiteral("cboRmType"), QStringLiteral("Type"),
                        {QStringLiteral("TWIN"), QStringLiteral("DOUBLE"), QStringLiteral("SINGLE"),
                         QStringLiteral("SUIT"), QStringLiteral("TRIPLE"), QStringLiteral("DELUX")});
    txtRmGroup = addLineEdit(QStringLiteral("txtRmGroup"), QStringLiteral("Group"));
    FormHelper::makeReadOnly(txtRmGroup, true, FormHelper::Focus::Taken); // only its lookup fills it
    txtDetail = addLineEdit(QStringLiteral("txtDetail"), QStringLiteral("Description"));
    FormHelper::makeReadOnly(txtDetail);
    cboStatus = addList(this, fields(), QStringLiteral("cboStatus"), QStringLiteral("Status"),
                        {QStringLiteral("VC"), QStringLiteral("BL"), QStringLiteral("VD")});
    txtRemarks = addLineEdit(QStringLiteral("txtRemarks"), QStringLiteral("Remarks"), true);
    FormHelper::limitToColumn(txtRemarks, QStringLiteral("roomrack"), QStringLiteral("remarks"));
    txtRemarks->setMinimumWidth(320);
    requireText(txtRoomNo, QStringLiteral("Enter the room number."));
    editsRow(QStringLiteral("Room"), tableRow(QStringLiteral("roomrack"), QStringLiteral("roomno")), Key::Typed);
    requireText(txtRmGroup, QStringLiteral("Choose the room group."));

    enterMoves(txtRoomNo, cboRmType);
    enterMoves(cboRmType, txtRmGroup);
    enterMoves(cboStatus, txtRemarks);
    enterMoves(txtRemarks, btnSave);
    // Enter in the group box runs chooseGroup instead of a plain move, and cboStatus is passed as
    // the box that follows it. That is why no enterMoves is set between txtRmGroup and cboStatus.
    lookupOnEntry(
        txtRmGroup, [this] { chooseGroup(); }, cboStatus);
}

void RoomSetup::showRow(const RowValues &row)
{
    txtRoomNo->setText(row.value(QStringLiteral("roomno")).toString());
    // The room number is the row's key, so it is locked as soon as an existing row is shown.
    FormHelper::makeReadOnly(txtRoomNo);
    const QString group = row.value(QStringLiteral("rmgrp")).toString();
    txtRmGroup->setText(group);
    // The group's description is read from rmgroup by its code. An empty or non-numeric group
    // gives toInt() 0.
    txtDetail->setText(readRow(ConnectionName::Main, QStringLiteral("rmgroup"), QStringLiteral("rmgrp"), group.toInt())
                           .value(QStringLiteral("description"))
                           .toString());
    selectEntry(cboRmType, row.value(QStringLiteral("rmtype")).toString());
    selectEntry(cboStatus, row.value(QStringLiteral("rmstatus")).toString());
    txtRemarks->setText(row.value(QStringLiteral("remarks")).toString());
}

// Only check-out and room change take a room out of "OC".
QString RoomSetup::notEditable(const RowValues &row) const
{
    // The status is compared without case, so "oc" also blocks editing. An empty string means the
    // row may be edited; otherwise the message shows the number, for example "Room 101 is
    // occupied."
    if (row.value(QStringLiteral("rmstatus")).toString().compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Room %1 is occupied.").arg(row.value(QStringLiteral("roomno")).toInt());
    return QString();
}

QString RoomSetup::nameText() const
{
    return txtRoomNo->text();
}

// In edit mode the number is already locked, so focus starts at the type list.
void RoomSetup::prepare()
{
    if (mode == SaveMode::Edit) {
        cboRmType->setFocus();
        return;
    }
    // A new room starts from the first entries of both lists, "TWIN" and "VC".
    cboRmType->setCurrentIndex(0);
    cboStatus->setCurrentIndex(0);
    txtRoomNo->setFocus();
}

// The lookup's code and name are written back whatever the lookup returned. A code of 0 shows as
// "0" in the box.
void RoomSetup::chooseGroup()
{
    CodeNameSeek seek(RoomGroups::seek(), this);
    seek.exec();
    txtRmGroup->setText(QString::number(seek.code));
    txtDetail->setText(seek.name);
}

bool RoomSetup::canSave()
{
    if (!NumberBox::check(txtRoomNo))
        return false;
    // A group box holding "0" counts as no group chosen, which is what chooseGroup leaves when the
    // lookup gives code 0.
    if (txtRmGroup->text() == QLatin1String("0"))
        return refuseEntry(txtRmGroup, QStringLiteral("Choose the room group."));
    // Only an insert is checked for a duplicate, because in edit mode the number cannot change.
    // The typed text is quoted with SqlQuote before it goes into the condition.
    if (mode == SaveMode::Insert &&
        RowExists(ConnectionName::Main, QStringLiteral("roomrack"), QStringLiteral("roomno"),
                  QStringLiteral("roomno=") + SqlQuote(txtRoomNo->text())))
        return refuseEntry(txtRoomNo, QStringLiteral("Already Exist"));
    return true;
}

void RoomSetup::saveRecord()
{
    // The room number comes from savedKey, so the stored key and the key reported back to
    // MasterSetup are the same value.
    SaveRoom(mode, {.roomNo = savedKey().toInt(),
                    .roomType = cboRmType->currentText(),
                    .roomGroup = txtRmGroup->text().toInt(),
                    .status = cboStatus->currentText(),
                    .remarks = txtRemarks->text()});
}

// The key is the typed room number as an integer. Non-numeric text would give 0.
QVariant RoomSetup::savedKey() const
{
    return txtRoomNo->text().toInt();
}
