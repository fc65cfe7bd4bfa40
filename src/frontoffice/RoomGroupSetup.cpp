/*
 * Dialog for one room group. The key box is read-only: loadRow fills it from the grid for an edit,
 * and prepare shows a proposed key for an insert. saveRecord stores the group through
 * SaveRoomGroup with the mode's text, and savedKey reports rmGrp afterwards.
 */
#include "frontoffice/RoomGroupSetup.h"

#include "frame/FormHelper.h"
#include "frame/MasterGrid.h"
#include "frontoffice/SaveRoutines.h"
#include "platform/Database.h"

#include <QLineEdit>

RoomGroupSetup::RoomGroupSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Room Group Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtRmGrp = addLineEdit(QStringLiteral("txtRmGrp"), QStringLiteral("Room Id"));
    FormHelper::makeReadOnly(txtRmGrp);
    txtDescription = addLineEdit(QStringLiteral("txtDescription"), QStringLiteral("Description"), true);
    txtDescription->setMaxLength(50);
    txtDescription->setMinimumWidth(320);
    requireText(txtDescription, QStringLiteral("Enter the description."));
}

void RoomGroupSetup::loadRow(const MasterGrid &grid)
{
    rmGrp = grid.current(QStringLiteral("rmgrp")).toInt();
    txtRmGrp->setText(QString::number(rmGrp));
    txtDescription->setText(grid.current(QStringLiteral("description")).toString());
}

QString RoomGroupSetup::nameText() const
{
    return txtDescription->text();
}

void RoomGroupSetup::prepare()
{
    if (mode == Mode::Insert) {
        // The key drawn here is only shown; saveRecord draws again at save time, so the stored key
        // can differ from this one.
        rmGrp = nextMasterKey(QStringLiteral("rmgroup"), QStringLiteral("rmgrp"));
        txtRmGrp->setText(QString::number(rmGrp));
    }
    txtDescription->setFocus();
}

void RoomGroupSetup::saveRecord()
{
    // The key shown was a proposal; the one drawn under the write lock is stored.
    if (mode == Mode::Insert)
        rmGrp = nextMasterKey(QStringLiteral("rmgroup"), QStringLiteral("rmgrp"));
    // In edit mode rmGrp keeps the key loadRow read from the grid.
    SaveRoomGroup(rmGrp, ConnectionName::Main, modeText(), txtDescription->text());
}
