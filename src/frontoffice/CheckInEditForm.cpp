/*
 * Edits the stay of a guest who is already checked in. loadStay first snapshots the stored rows,
 * then fills the boxes from the inhouse row joined with the guest register and the booking source.
 * post validates the boxes, asks for confirmation, and sends them together with that snapshot to
 * postCheckInEdit inside one transaction. When the transaction is refused, showStoredIfChanged
 * compares the stored rows with the snapshot and reloads the boxes only when they differ.
 */
#include "frontoffice/CheckInEditForm.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void positionOn(QComboBox *combo, const QString &text)
{
    // A text not in the list falls back to index 0, the first entry.
    combo->setCurrentIndex(qMax(0, combo->findText(text)));
}

} // namespace

CheckInEditForm::CheckInEditForm(QWidget *parent) : StayForm(QStringLiteral("CHECK IN EDIT"), parent)
{
    setObjectName(QStringLiteral("CheckInEditForm"));
    // The room number is shown but cannot be edited here.
    txtRoomNo->setEnabled(false);
    enterMoves(txtGroupName, txtGuestName);
    enterMoves(txtPax, txtNatId);
    // Enter in the last box posts, as a click on Post does.
    FormHelper::onEnter(txtToRoom, [this] { btnPost->click(); });
}

bool CheckInEditForm::loadStay(int chkInId)
{
    // Read before the boxes' statement: a change landing between the two reads refuses the
    // post rather than passing unseen.
    const StayRows asRead = storedStayRows(chkInId);
    Query q;
    q.setText(QStringLiteral(
        " select a.chkinid, a.arrdate, a.sourceid, c.sourcenm as sourcename, a.depdate, a.mplan, a.paymode, cast( "
        "a.grname as varchar(100) ) as groupname , a.roomno, a.guestid, b.guestname, "
        " b.guestclass, a.pax, b.natid, b.address, a.toroom "
        " from inhouse a "
        " left join register b on a.guestid=b.guestid "
        " left join bsource c on a.sourceid=c.sourceid where a.chkinid=:chkinid  "));
    q.bind(QStringLiteral("chkinid"), chkInId);
    q.open();
    // No stay with this id changes nothing, the snapshot included.
    if (q.eof())
        return false;
    // The snapshot is replaced only once the stay is found.
    m_asRead = asRead;
    m_chkInId = q.integer(QStringLiteral("chkinid"));
    m_guestId = q.integer(QStringLiteral("guestid"));
    m_arrival = q.date(QStringLiteral("arrdate"));
    const QDate departure = q.date(QStringLiteral("depdate"));
    dateRes->setDate(m_arrival);
    txtSourceId->setText(q.str(QStringLiteral("sourceid")));
    txtSourceName->setText(q.str(QStringLiteral("sourcename")));
    // The stay in days: arriving on the 10th and leaving on the 13th shows 3.
    txtDay->setText(QString::number(m_arrival.daysTo(departure)));
    dateDeparture->setDate(departure);
    positionOn(cboMeal, q.str(QStringLiteral("mplan")));
    positionOn(cboPayment, q.str(QStringLiteral("paymode")));
    txtGroupName->setText(q.str(QStringLiteral("groupname")));
    txtRoomNo->setText(q.str(QStringLiteral("roomno")));
    txtGuestName->setText(q.str(QStringLiteral("guestname")));
    positionOn(cboClass, q.str(QStringLiteral("guestclass")));
    txtPax->setText(q.str(QStringLiteral("pax")));
    txtNatId->setText(q.str(QStringLiteral("natid")));
    txtAddress->setText(q.str(QStringLiteral("address")));
    txtToRoom->setText(q.str(QStringLiteral("toroom")));
    return true;
}

void CheckInEditForm::post()
{
    // Checks stop at the first failure. The fiscal check uses the session's login date, not the
    // arrival, and warns by itself.
    if (!stayAccepted() || !NumberBox::check(txtPax) || !CheckFiscalPeriod(Session::current().loginDate))
        return;
    if (!FormHelper::confirm(QStringLiteral("All Information Correct"), QStringLiteral("Check In Guest")))
        return;
    // The as-read snapshot travels with the edit, so the post can refuse a stay that changed after
    // loading.
    const StayEdit edit{m_chkInId,
                        m_guestId,
                        m_arrival,
                        stayDetails(),
                        txtGuestName->text().trimmed(),
                        txtNatId->text().trimmed(),
                        cboClass->currentText(),
                        txtAddress->text(),
                        txtPax->text(),
                        txtToRoom->text(),
                        m_asRead};
    if (!FormHelper::runTransaction([&] { postCheckInEdit(edit); })) {
        showStoredIfChanged(); // else the boxes stay for correction
        return;
    }
    // The message shows the guest id and the trimmed name that was posted.
    Prompts::current().inform(QString::number(m_guestId) + QStringLiteral(" : ") + edit.guestName,
                              QStringLiteral("Guest CheckIn"));
    accept();
}

void CheckInEditForm::showStoredIfChanged()
{
    FormHelper::runGuarded([this] {
        const StayRows now = storedStayRows(m_chkInId);
        // A stay that is gone (empty) or unchanged leaves the boxes as typed. Only a differing
        // stored stay reloads them, which also renews the snapshot.
        if (!now.stay.isEmpty() && now != m_asRead)
            loadStay(m_chkInId);
    });
}
