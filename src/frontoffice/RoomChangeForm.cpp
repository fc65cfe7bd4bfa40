/*
 * Front-desk form that moves an in-house guest to a vacant room. The old-room box's lookup runs
 * chooseStay, which copies the chosen stay into the form through takeStay, and the new-room box's
 * lookup opens the vacant-room picker. changeRoom builds a RoomChangeEntry, asks for confirmation
 * and posts it in one transaction; after a successful post, prepareNew clears the form and draws
 * the next number.
 */
#include "frontoffice/RoomChangeForm.h"

#include "core/FrontDeskRoutines.h"
#include "core/NumberRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/Seeks.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

RoomChangeForm::RoomChangeForm(QWidget *parent)
    : FrontDeskForm(QStringLiteral("Room Change"), QStringLiteral("E&xit"),
                    {QStringLiteral("btnChange"), QStringLiteral("&Room Change")},
                    {QStringLiteral("btnClose"), QStringLiteral("&Close")}, parent),
      btnChange(m_post), btnClose(m_close)
{
    // The lookups fill every box.
    txtInvNo = addBox(QStringLiteral("txtInvNo"));
    // btnChange and btnClose are the base form's m_post and m_close buttons, created from the two
    // name and caption pairs.
    txtOldRoomNo = addBox(QStringLiteral("txtOldRoomNo"));
    txtTypeOld = addBox(QStringLiteral("txtTypeOld"));
    txtRmGroupOld = addBox(QStringLiteral("txtRmGroupOld"));
    txtGuestId = addBox(QStringLiteral("txtGuestId"));
    txtGuestName = addBox(QStringLiteral("txtGuestName"));
    txtRoomNo = addBox(QStringLiteral("txtRoomNo"));
    txtType = addBox(QStringLiteral("txtType"));
    txtRmGroup = addBox(QStringLiteral("txtRmGroup"));
    // The boxes that only show what the lookups chose; the others take the Enter moves.
    for (QLineEdit *shown : {txtRmGroupOld, txtGuestId, txtGuestName, txtType, txtRmGroup})
        FormHelper::makeReadOnly(shown);

    // Places several boxes side by side on one form row.
    const auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        return line;
    };
    fields()->addRow(QStringLiteral("Room Change No"), txtInvNo);
    fields()->addRow(QStringLiteral("Room No"), row({txtOldRoomNo, txtTypeOld, txtRmGroupOld}));
    fields()->addRow(QStringLiteral("Guest Name"), row({txtGuestId, txtGuestName}));
    fields()->addRow(QStringLiteral("New Room No"), row({txtRoomNo, txtType, txtRmGroup}));

    FormHelper::install(this);
    // Enter in the number box and in the old type box skips the read-only boxes and moves to the
    // next box meant for input.
    FormHelper::onEnter(txtInvNo, [this] { txtOldRoomNo->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtTypeOld, [this] { txtRoomNo->setFocus(Qt::TabFocusReason); });
    FormHelper::lookupOnEntry(txtOldRoomNo, [this] { chooseStay(); });
    FormHelper::lookupOnEntry(txtRoomNo, [this] { chooseNewRoom(); });
    connect(btnChange, &QPushButton::clicked, this, &RoomChangeForm::changeRoom);
}

void RoomChangeForm::prepareNew()
{
    // Clears every line edit, the read-only ones too, and chkInId, so no earlier stay can be
    // posted under the new number.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    chkInId.clear();
    FormHelper::runGuarded([this] { txtInvNo->setText(nextRoomChangeNumber()); });
    txtInvNo->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::chooseStay()
{
    MasterSeek seek(inhouseSeek(), this);
    seek.exec();
    takeStay(seek, txtOldRoomNo);
    txtTypeOld->setText(seek.taken(QStringLiteral("rmtype")).toString());
    txtRmGroupOld->setText(seek.taken(QStringLiteral("rmgroup")).toString());
    txtTypeOld->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::chooseNewRoom()
{
    MasterSeek seek(vacantRoomSeek(QStringLiteral("VC")), this);
    seek.exec();
    // Going through toInt writes "0" into the box when the pick gives no room number, and
    // changeRoom stops on a new room of 0.
    txtRoomNo->setText(QString::number(seek.taken(QStringLiteral("roomno")).toInt()));
    txtType->setText(seek.taken(QStringLiteral("rmtype")).toString());
    // The group box shows the picker's description column, not a group code.
    txtRmGroup->setText(seek.taken(QStringLiteral("description")).toString());
    btnChange->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::changeRoom()
{
    const RoomChangeEntry entry{chkInId, SafeStrToInt(txtGuestId->text()), SafeStrToInt(txtOldRoomNo->text()),
                                SafeStrToInt(txtRoomNo->text()), QString()};
    // Nothing is posted without both rooms; an empty old-room box, for example, gives 0 and
    // returns before the confirmation.
    if (entry.oldRoom == 0 || entry.newRoom == 0)
        return;
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Room Change")))
        return;
    const bool done = FormHelper::runTransaction([&] {
        RoomChangeEntry timed = entry;
        // The bill time is read from the server clock inside the transaction, so it records the
        // moment of posting.
        timed.billTime = TimeWithAmPm(ServerTime());
        postRoomChange(timed);
    });
    // On failure the boxes keep their values, so the change can be tried again.
    if (done)
        prepareNew();
}
