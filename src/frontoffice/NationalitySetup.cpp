/*
 * The nationality add/edit dialog: an upper-case code box and an upper-case nationality box, both
 * limited to their nation columns and both required. The code is typed, so an insert checks it
 * twice: in canSave before the question and again inside the save's transaction. An edit locks the
 * code box and saves under the stored code.
 */
#include "frontoffice/NationalitySetup.h"

#include "core/SaveRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QLineEdit>

NationalitySetup::NationalitySetup(QWidget *parent)
    : MasterSetup(QStringLiteral("National Add/Edit"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtNatId = addLineEdit(QStringLiteral("txtNatId"), QStringLiteral("Nation Id"), true);
    // The box length follows the nation.natid column.
    FormHelper::limitToColumn(txtNatId, QStringLiteral("nation"), QStringLiteral("natid"));
    txtNationality = addLineEdit(QStringLiteral("txtNationality"), QStringLiteral("Nationality"), true);
    FormHelper::limitToColumn(txtNationality, QStringLiteral("nation"), QStringLiteral("nationality"));
    txtNationality->setMinimumWidth(280);
    requireText(txtNatId, QStringLiteral("Enter the nationality code."));
    requireText(txtNationality, QStringLiteral("Enter the nationality."));
    // Key::Typed makes the save's transaction re-read the typed code on insert.
    editsRow(QStringLiteral("Nationality"), tableRow(QStringLiteral("nation"), QStringLiteral("natid")), Key::Typed);
}

void NationalitySetup::showRow(const RowValues &row)
{
    m_storedNatId = row.value(QStringLiteral("natid")).toString();
    txtNatId->setText(m_storedNatId);
    // The code is the row's key, so an edit cannot change it.
    FormHelper::makeReadOnly(txtNatId);
    txtNationality->setText(row.value(QStringLiteral("nationality")).toString());
}

QString NationalitySetup::nameText() const
{
    return txtNationality->text();
}

void NationalitySetup::prepare()
{
    if (mode == SaveMode::Edit)
        txtNationality->setFocus();
    else
        txtNatId->setFocus();
}

bool NationalitySetup::canSave()
{
    // On insert an existing code is refused before the question, with the focus put back in the
    // code box.
    if (mode == SaveMode::Insert && RowExists(ConnectionName::Main, QStringLiteral("nation"), QStringLiteral("natid"),
                                              QStringLiteral("natid=") + SqlQuote(txtNatId->text())))
        return refuseEntry(txtNatId, QStringLiteral("Already Exist"));
    return true;
}

void NationalitySetup::saveRecord()
{
    // SaveNation is given the mode, the code and the nationality; the write runs inside the save's
    // transaction.
    SaveNation(mode, savedKey().toString(), txtNationality->text());
}

QVariant NationalitySetup::savedKey() const
{
    // An edit saves under the code read in showRow, not under whatever the box holds.
    return mode == SaveMode::Edit ? m_storedNatId : txtNatId->text();
}
