/*
 * Builds and runs the settle dialog for one check. The combo's index is the SettlementKind: cash
 * hides the room panel, in-house shows room and guest, and ledger also shows the source boxes;
 * every change of kind clears all those boxes. The room comes from the occupied-room picker or a
 * typed number, and either way the guest is filled from the room's occupant; the source comes from
 * the source lookup. settle checks the inputs for the kind, asks for confirmation, runs
 * SettleCheck in a transaction, keeps the receipt number it returns and accepts the dialog.
 */
#include "pos/SettleDialog.h"

#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/Seeks.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A box only the dialog fills is grey; one that takes no focus is left out of the Enter moves.
QLineEdit *edit(const QString &name, bool readOnly, FormHelper::Focus focus = FormHelper::Focus::Taken)
{
    // Created without a parent; the layouts below reparent each box to the dialog.
    auto *box = new QLineEdit;
    box->setObjectName(name);
    if (readOnly)
        FormHelper::makeReadOnly(box, true, focus);
    return box;
}

SettlementKind kindOf(const QComboBox *list)
{
    // The index is cast straight into the enum, so the combo's item order CASH, INHOUSE, LEDGER
    // must match the SettlementKind values.
    return SettlementKind(list->currentIndex());
}

} // namespace

SettleDialog::SettleDialog(const QString &invNo, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SettleDialog"));
    setWindowTitle(QStringLiteral("Pos Sales Settle"));
    auto *menu = new QMenuBar(this);
    FormHelper::addExitItem(menu, this, QStringLiteral("E&xit"));

    cboSettleFrom = new QComboBox;
    cboSettleFrom->setObjectName(QStringLiteral("cboSettleFrom"));
    cboSettleFrom->addItems({QStringLiteral("CASH"), QStringLiteral("INHOUSE"), QStringLiteral("LEDGER")});
    // The check number is shown but never focused; settle reads it back from this box.
    txtInvNo = edit(QStringLiteral("txtInvNo"), true, FormHelper::Focus::Refused);
    txtInvNo->setText(invNo);
    txtRoomNo = edit(QStringLiteral("txtRoomNo"), false);
    // Only whole numbers from 1 to 99999999 are accepted; NumberBox::check in settle and
    // NumberBox::value in takeTypedRoom go by this rule.
    NumberBox::install(txtRoomNo, NumberRule::whole(1, 99999999, QStringLiteral("a room number")));
    txtGuestName = edit(QStringLiteral("txtGuestName"), true);
    txtGuestId = edit(QStringLiteral("txtGuestId"), true, FormHelper::Focus::Refused);
    txtSourceId = edit(QStringLiteral("txtSourceId"), true);
    txtSourceName = edit(QStringLiteral("txtSourceName"), true, FormHelper::Focus::Refused);
    lblSource = new QLabel(QStringLiteral("Source"));
    lblSource->setObjectName(QStringLiteral("lblSource"));
    btnSettle = new QPushButton(QStringLiteral("&Settle"));
    btnSettle->setObjectName(QStringLiteral("btnSettle"));
    btnClose = new QPushButton(QStringLiteral("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("Settle By"), cboSettleFrom);
    top->addRow(QStringLiteral("Check"), txtInvNo);

    pnlRoom = new QWidget;
    pnlRoom->setObjectName(QStringLiteral("pnlRoom"));
    auto *room = new QFormLayout(pnlRoom);
    room->setContentsMargins(0, 0, 0, 0);
    room->addRow(QStringLiteral("Room No."), txtRoomNo);
    auto *guest = new QHBoxLayout;
    guest->addWidget(txtGuestId, 1);
    guest->addWidget(txtGuestName, 4);
    room->addRow(QStringLiteral("Guest Name"), guest);
    auto *source = new QHBoxLayout;
    source->addWidget(txtSourceId, 1);
    source->addWidget(txtSourceName, 4);
    room->addRow(lblSource, source);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSettle);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(top);
    layout->addWidget(pnlRoom);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Clearing on every kind change keeps a room, guest or source chosen for one kind from
    // carrying over into another.
    connect(cboSettleFrom, &QComboBox::currentIndexChanged, this, &SettleDialog::changeKind);
    connect(btnSettle, &QPushButton::clicked, this, &SettleDialog::settle);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtRoomNo, &QLineEdit::editingFinished, this, &SettleDialog::takeTypedRoom);
    FormHelper::lookupOnEntry(txtRoomNo, [this] { chooseRoom(); });
    FormHelper::lookupOnEntry(txtSourceId, [this] { chooseSource(); });

    FormHelper::install(this);
    // Cash needs no room, so Enter on the kind goes straight to Settle; the other kinds go on to
    // the room.
    FormHelper::onEnter(cboSettleFrom, [this] {
        if (kindOf(cboSettleFrom) == SettlementKind::Cash)
            btnSettle->setFocus();
        else
            txtRoomNo->setFocus(Qt::TabFocusReason);
    });
    FormHelper::onEnter(txtRoomNo, [this] {
        // The typed room is taken first so the guest is filled in before focus leaves the box.
        takeTypedRoom();
        txtGuestName->setFocus();
    });
    FormHelper::onEnter(txtGuestName, [this] {
        if (kindOf(cboSettleFrom) == SettlementKind::Ledger)
            txtSourceId->setFocus(Qt::TabFocusReason);
        else
            btnSettle->setFocus();
    });
    // Called once at construction so that the first item, CASH, starts with the room panel hidden.
    changeKind();
}

void SettleDialog::changeKind()
{
    for (QLineEdit *box : {txtRoomNo, txtGuestId, txtGuestName, txtSourceId, txtSourceName})
        box->clear();
    const SettlementKind kind = kindOf(cboSettleFrom);
    pnlRoom->setVisible(kind != SettlementKind::Cash);
    for (QWidget *w : {static_cast<QWidget *>(lblSource), static_cast<QWidget *>(txtSourceId),
                       static_cast<QWidget *>(txtSourceName)})
        w->setVisible(kind == SettlementKind::Ledger);
}

void SettleDialog::takeRoom(int roomNo)
{
    txtRoomNo->setText(QString::number(roomNo));
    FormHelper::runGuarded([&] {
        const RoomOccupant occupant = OccupantOfRoom(roomNo);
        // A room with no occupant (guestId 0) leaves the guest id empty, which settle reads as 0
        // and refuses.
        txtGuestId->setText(occupant.guestId ? QString::number(occupant.guestId) : QString());
        txtGuestName->setText(occupant.guestName);
    });
}

void SettleDialog::takeTypedRoom()
{
    // A text that is no room number stays as typed, with nobody in it; the settle refuses it.
    if (const std::optional<double> room = NumberBox::value(txtRoomNo)) {
        // The rule allows only whole numbers, so the cast to int drops nothing.
        takeRoom(static_cast<int>(*room));
        return;
    }
    txtGuestId->clear();
    txtGuestName->clear();
}

void SettleDialog::chooseRoom()
{
    // The vacant-room picker lists the rooms of the status it is given: here the occupied ones.
    MasterSeek picker(vacantRoomSeek(QStringLiteral("OC")), this);
    picker.exec();
    takeRoom(picker.taken(QStringLiteral("roomno")).toInt());
    txtGuestName->setFocus(Qt::OtherFocusReason);
}

void SettleDialog::chooseSource()
{
    CodeNameSeek lookup(Sources::seek(), this);
    lookup.exec();
    // A lookup code of 0 leaves the source id empty, which settle reads as no source and refuses
    // for a ledger.
    txtSourceId->setText(lookup.code ? QString::number(lookup.code) : QString());
    txtSourceName->setText(lookup.name);
    btnSettle->setFocus(Qt::OtherFocusReason);
}

void SettleDialog::settle()
{
    const SettlementKind kind = kindOf(cboSettleFrom);
    const int roomNo = SafeStrToInt(txtRoomNo->text());
    const int guestId = SafeStrToInt(txtGuestId->text());
    const int sourceId = SafeStrToInt(txtSourceId->text());
    // Only a cash settlement is checked against the fiscal period of the login date; in-house and
    // ledger settlements skip that check.
    if (kind == SettlementKind::Cash && !CheckFiscalPeriod(Session::current().loginDate))
        return;
    if (kind != SettlementKind::Cash) {
        // An invalid room stops here, and so does a ledger with no source chosen.
        if (!NumberBox::check(txtRoomNo) || (kind == SettlementKind::Ledger && sourceId == 0))
            return;
        // A typed room may have nobody in it; a check charged to nobody is never collected.
        if (guestId == 0) {
            Prompts::current().inform(QStringLiteral("Room %1 has no guest staying in it.").arg(roomNo));
            return;
        }
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Settle By ")))
        return;
    QString receipt;
    // receipt is kept only after the transaction commits, so a failed settle leaves m_receiptNo as
    // it was and the dialog open.
    if (!FormHelper::runTransaction([&] { receipt = SettleCheck(txtInvNo->text(), kind, roomNo, guestId, sourceId); }))
        return;
    m_receiptNo = receipt;
    accept();
}
