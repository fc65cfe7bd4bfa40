/*
 * The older nationality add/edit dialog: a code box of at most 10 characters and an upper-case
 * nationality box of at most 50. loadRow fills the boxes from the grid's current row and locks the
 * code. canSave refuses a code already in nation on insert, and the save goes through SaveNation
 * on dCorvane.
 */
#include "frontoffice/Nationsetup.h"

#include "frame/MyFunction.h"
#include "frontoffice/Hotel_function.h"
#include "frontoffice/MasterGrid.h"
#include "platform/Prompts.h"

#include <QLineEdit>

TNationsetup_frm::TNationsetup_frm(QWidget *parent)
    : MasterSetup(QStringLiteral("National Add/Edit"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtnatid = addLineEdit(QStringLiteral("txtnatid"), QStringLiteral("Nation Id"));
    txtnatid->setMaxLength(10);
    txtnationality = addLineEdit(QStringLiteral("txtnationality"), QStringLiteral("Nationality"), true);
    txtnationality->setMaxLength(50);
    txtnationality->setMinimumWidth(280);
}

void TNationsetup_frm::loadRow(const MasterGrid &grid)
{
    m_storedNatId = grid.current(QStringLiteral("natid")).toString();
    txtnatid->setText(m_storedNatId);
    // Read-only and out of the focus chain, so Tab skips the stored code.
    txtnatid->setReadOnly(true);
    txtnatid->setFocusPolicy(Qt::NoFocus);
    txtnationality->setText(grid.current(QStringLiteral("nationality")).toString());
}

QString TNationsetup_frm::nameText() const
{
    return txtnationality->text();
}

void TNationsetup_frm::prepare()
{
    // Edit starts in the nationality, since the code is locked; insert starts in the code.
    if (Mode == QLatin1String("Edit"))
        txtnationality->setFocus();
    else
        txtnatid->setFocus();
}

bool TNationsetup_frm::canSave()
{
    // Only an insert checks the code, and the refusal puts the focus back in the code box.
    if (Mode == QLatin1String("Insert") &&
        RowExists(QStringLiteral("dCorvane"), QStringLiteral("nation"), QStringLiteral("natid"),
                  QStringLiteral("natid=") + SqlQuote(txtnatid->text()))) {
        Prompts::current().inform(QStringLiteral("Already Exist"));
        txtnatid->setFocus();
        return false;
    }
    return true;
}

void TNationsetup_frm::saveRecord()
{
    SaveNation(QStringLiteral("dCorvane"), Mode, savedKey().toString(), txtnationality->text());
}

QVariant TNationsetup_frm::savedKey() const
{
    // An edit saves under the code loaded from the grid.
    return Mode == QLatin1String("Edit") ? m_storedNatId : txtnatid->text();
}
