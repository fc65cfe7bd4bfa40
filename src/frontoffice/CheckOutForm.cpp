/*
 * Takes one guest out through the front-desk frame. The occupied-room picker fills the stay and
 * guest through takeStay, and guestBalance gives the balance. Leaving the tender box shows tender
 * minus balance as the change. Save checks the stay, the tender and the fiscal period, asks, then
 * posts in one transaction with m_balance as the balance shown. When postCheckOut refuses, the
 * form shows the balance it returns and the clerk saves again; a saved check-out resets the form
 * with a new number.
 */
#include "frontoffice/CheckOutForm.h"

#include "core/FrontDeskRoutines.h"
#include "core/Lookups.h"
#include "core/NumberRoutines.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "frontoffice/Seeks.h"
#include "platform/Money.h"
#include "platform/Prompts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

// btnSave and btnCancel name the base's m_post and m_close buttons, built from the two button
// specs.
CheckOutForm::CheckOutForm(QWidget *parent)
    : FrontDeskForm(QStringLiteral("Guest Checked Out"), QStringLiteral("Exit"),
                    {QStringLiteral("btnSave"), QStringLiteral("&Save && Exit")},
                    {QStringLiteral("btnCancel"), QStringLiteral("&Cancel &&Exit")}, parent),
      btnSave(m_post), btnCancel(m_close)
{
    txtChkOutId = addBox(QStringLiteral("txtChkOutId"));
    txtRoomNo = addBox(QStringLiteral("txtRoomNo")); // only the picker fills it
    txtGuestId = addBox(QStringLiteral("txtGuestId"));
    txtGuestName = addBox(QStringLiteral("txtGuestName"));
    txtAmount = addBox(QStringLiteral("txtAmount"));
    txtTender = addBox(QStringLiteral("txtTender"), Entry::Typed);
    txtChange = addBox(QStringLiteral("txtChange"));
    for (QLineEdit *amount : {txtAmount, txtTender, txtChange})
        amount->setAlignment(Qt::AlignRight);
    // The tender is the only box with a number rule; save and showChange read it through
    // NumberBox.
    NumberBox::install(txtTender, NumberRule::amount(QStringLiteral("a tender")));
    // The boxes that only show; the others take the Enter moves.
    for (QLineEdit *shown : {txtGuestName, txtAmount, txtChange})
        FormHelper::makeReadOnly(shown);
    lblChange = new QLabel(QStringLiteral("Change"), this);
    lblChange->setObjectName(QStringLiteral("lblChange"));
    // The pointing hand marks the caption as a button: the event filter saves on its left click.
    lblChange->setCursor(Qt::PointingHandCursor);

    fields()->addRow(QStringLiteral("Chekout No."), txtChkOutId);
    fields()->addRow(QStringLiteral("Room No"), txtRoomNo);
    auto *guest = new QHBoxLayout;
    guest->addWidget(txtGuestId, 1);
    guest->addWidget(txtGuestName, 3);
    fields()->addRow(QStringLiteral("Guest Id"), guest);
    fields()->addRow(QStringLiteral("Balance"), txtAmount);
    fields()->addRow(QStringLiteral("Tender"), txtTender);
    fields()->addRow(lblChange, txtChange);

    FormHelper::install(this);
    FormHelper::onEnter(txtChkOutId, [this] { txtRoomNo->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtRoomNo, [this] { txtGuestId->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtTender, [this] { btnSave->setFocus(Qt::TabFocusReason); });
    FormHelper::lookupOnEntry(txtRoomNo, [this] { chooseRoom(); });
    // Leaving the tender box refreshes the change, whatever key or click moves the focus.
    txtTender->installEventFilter(this);
    lblChange->installEventFilter(this);
    connect(btnSave, &QPushButton::clicked, this, &CheckOutForm::save);
}

bool CheckOutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtTender && event->type() == QEvent::FocusOut)
        showChange();
    if (watched == lblChange && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        save();
    // The filter never swallows an event, so the tender box and the caption still get theirs.
    return QDialog::eventFilter(watched, event);
}

void CheckOutForm::prepareNew()
{
    // If drawing the number fails, the box keeps its previous text.
    FormHelper::runGuarded([this] { txtChkOutId->setText(nextCheckOutNumber()); });
    // With chkInId empty, save refuses until a room is picked again.
    chkInId.clear();
    txtRoomNo->clear();
    txtGuestId->clear();
    txtGuestName->clear();
    for (QLineEdit *amount : {txtAmount, txtTender, txtChange})
        amount->setText(FormatAmount(0));
    m_balance = 0;
    txtChkOutId->setFocus(Qt::OtherFocusReason);
}

void CheckOutForm::showBalance(double balance)
{
    // m_balance keeps the balance as a number for save's shownBalance; the box holds only its
    // formatted text.
    m_balance = balance;
    txtAmount->setText(FormatAmount(balance));
    showChange();
}

void CheckOutForm::chooseRoom()
{
    MasterSeek seek(occupiedRoomSeek(), this);
    seek.exec();
    takeStay(seek, txtRoomNo);
    // The balance is read for the guest the picker returned, then shown together with its change.
    FormHelper::runGuarded([&] { showBalance(guestBalance(seek.taken(QStringLiteral("guestid")).toInt())); });
    txtTender->setFocus(Qt::OtherFocusReason);
}

void CheckOutForm::showChange()
{
    const std::optional<double> tender = NumberBox::value(txtTender);
    // A balance of 1,250.00 with a tender of 1,500 shows 250.00. A tender for which
    // NumberBox::value gives no number leaves the change blank.
    txtChange->setText(tender ? FormatAmount(*tender - ParseAmount(txtAmount->text())) : QString());
}

void CheckOutForm::save()
{
    // Guest 0 is no stay: its "balance" would be every table and cash check.
    if (chkInId.isEmpty() || SafeStrToInt(txtGuestId->text()) == 0) {
        Prompts::current().inform(QStringLiteral("Choose the room of the guest who checks out."));
        return;
    }
    // The tender must pass its number rule, and the login date must pass CheckFiscalPeriod.
    if (!NumberBox::check(txtTender) || !CheckFiscalPeriod(Session::current().loginDate))
        return;
    const double tender = ParseAmount(txtTender->text());
    // A tender equal to the balance is accepted with a change of 0; only a shorter one is refused,
    // before the question.
    if (tender < ParseAmount(txtAmount->text())) {
        Prompts::current().inform(QStringLiteral("Insufficient Amount"));
        return;
    }
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Checkout")))
        return;
    CheckOutResult result;
    // The bill time comes from the server's clock, so every workstation stamps by the same time.
    const bool done = FormHelper::runTransaction([&] {
        result = postCheckOut({.chkInId = chkInId,
                               .guestId = SafeStrToInt(txtGuestId->text()),
                               .roomNo = SafeStrToInt(txtRoomNo->text()),
                               .shownBalance = m_balance,
                               .tender = tender,
                               .billTime = TimeWithAmPm(ServerTime())});
    });
    // A failed transaction leaves every box as it was.
    if (!done)
        return;
    if (!result.saved) {
        // A check charged to the room, or paid, at another workstation since the balance was
        // shown: the clerk sees the new balance and change and saves again against them.
        const double shown = m_balance;
        // showBalance also moves m_balance, so the next save is checked against the balance now
        // shown.
        showBalance(result.balance);
        // An unchanged balance means the refusal was the tender. A changed one, say shown 500 and
        // now 650 with a tender of 600, reports 650 and shows a change of -50.
        Prompts::current().inform(
            result.balance == shown
                ? QStringLiteral("Insufficient Amount")
                : QStringLiteral("The guest's balance was changed at another workstation: it is %1 now, not %2. "
                                 "Nothing was saved. Check the tender and the change, and save again.")
                      .arg(Money::masked(result.balance), Money::masked(shown)));
        return;
    }
    prepareNew();
}
