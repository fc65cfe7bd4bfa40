/*
 * Edits one guest row through MasterSetup. showRow fills the boxes from a register row, prepare
 * proposes a new key when adding, and saveRecord draws the key again and passes every box to
 * SaveGuest. The nationality is held as a code in a box that only its lookup fills, with its name
 * shown beside it. The Enter key runs from the name to the nationality lookup, then to the class,
 * then to Save.
 */
#include "frontoffice/GuestSetup.h"

#include "core/SaveRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

GuestSetup::GuestSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Guest Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtGuestId = addLineEdit(QStringLiteral("txtGuestId"), QStringLiteral("Guest Id"));
    FormHelper::makeReadOnly(txtGuestId);
    txtGuestName = addLineEdit(QStringLiteral("txtGuestName"), QStringLiteral("Guest Name"), true);
    txtGuestName->setMaxLength(60);
    txtGuestName->setMinimumWidth(320);
    txtNatId = addLineEdit(QStringLiteral("txtNatId"), QStringLiteral("Nationality"));
    FormHelper::makeReadOnly(txtNatId, true, FormHelper::Focus::Taken); // only its lookup fills it
    txtNationality = addLineEdit(QStringLiteral("txtNationality"), QString());
    FormHelper::makeReadOnly(txtNationality);
    cboClass = new QComboBox(this);
    cboClass->setObjectName(QStringLiteral("cboClass"));
    // The class is stored as its shown text, so "(None)" is saved literally and showRow matches it
    // back.
    cboClass->addItems({QStringLiteral("(None)"), QStringLiteral("VIP"), QStringLiteral("CIP")});
    fields()->addRow(QStringLiteral("Class"), cboClass);
    txtAddress = addLineEdit(QStringLiteral("txtAddress"), QStringLiteral("Address"));
    txtAddress->setMaxLength(50);
    txtTelephone = addLineEdit(QStringLiteral("txtTelephone"), QStringLiteral("Contact No."));
    txtTelephone->setMaxLength(50);
    txtEmail = addLineEdit(QStringLiteral("txtEmail"), QStringLiteral("Em@il"));
    txtEmail->setMaxLength(100);
    requireText(txtGuestName, QStringLiteral("Enter the guest name."));
    editsRow(QStringLiteral("Guest"), tableRow(QStringLiteral("register"), QStringLiteral("guestid")));

    // Enter from the name lands on the nationality code box, and entering that box opens the
    // lookup.
    enterMoves(txtGuestName, txtNatId);
    enterMoves(cboClass, btnSave);
    lookupOnEntry(
        txtNatId, [this] { chooseNationality(); }, cboClass);
}

void GuestSetup::showRow(const RowValues &row)
{
    guestId = row.value(QStringLiteral("guestid")).toInt();
    txtGuestId->setText(QString::number(guestId));
    txtGuestName->setText(row.value(QStringLiteral("guestname")).toString());
    txtAddress->setText(row.value(QStringLiteral("address")).toString());
    txtTelephone->setText(row.value(QStringLiteral("telephone")).toString());
    txtEmail->setText(row.value(QStringLiteral("email")).toString());
    const QString natId = row.value(QStringLiteral("natid")).toString();
    txtNatId->setText(natId);
    // The register row has no nationality name, so the name is read from nation by the stored
    // natid.
    txtNationality->setText(readRow(ConnectionName::Main, QStringLiteral("nation"), QStringLiteral("natid"), natId)
                                .value(QStringLiteral("nationality"))
                                .toString());
    // findText with MatchFixedString ignores case and returns -1 when nothing matches; qMax turns
    // that into index 0. For example, "vip" selects VIP at index 1, while an unknown "Gold" or an
    // empty class falls back to (None).
    cboClass->setCurrentIndex(
        qMax(0, cboClass->findText(row.value(QStringLiteral("guestclass")).toString(), Qt::MatchFixedString)));
}

QString GuestSetup::nameText() const
{
    return txtGuestName->text();
}

void GuestSetup::prepare()
{
    if (mode == SaveMode::Insert) {
        // Only an insert draws a key; an edit keeps the one that showRow read.
        guestId = nextMasterKey(QStringLiteral("register"), QStringLiteral("guestid"));
        txtGuestId->setText(QString::number(guestId));
    }
    txtGuestName->setFocus();
}

void GuestSetup::chooseNationality()
{
    MasterSeek seek(nationalitySeek(), this);
    seek.exec();
    // Both boxes take what the lookup reports for natid and nationality once it closes, so the
    // code and its name stay in step.
    txtNatId->setText(seek.taken(QStringLiteral("natid")).toString());
    txtNationality->setText(seek.taken(QStringLiteral("nationality")).toString());
}

void GuestSetup::saveRecord()
{
    // The key shown was a proposal; the one drawn under the write lock is stored.
    if (mode == SaveMode::Insert)
        guestId = nextMasterKey(QStringLiteral("register"), QStringLiteral("guestid"));
    SaveGuest(mode, {.guestId = guestId,
                     .guestName = txtGuestName->text(),
                     .natId = txtNatId->text(),
                     .guestClass = cboClass->currentText(),
                     .address = txtAddress->text(),
                     .telephone = txtTelephone->text(),
                     .email = txtEmail->text()});
}
