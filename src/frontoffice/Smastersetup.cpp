/*
 * Edits one bsource row: the id box only shows the key, and the name is typed. loadRow takes the
 * key and name from the list's current row. On insert, prepare shows a proposed next key, and
 * saveRecord draws the key again before SaveSource writes the row on "dCorvane" with the mode
 * text.
 */
#include "frontoffice/Smastersetup.h"

#include "frontoffice/Hotel_function.h"
#include "frontoffice/MasterGrid.h"

#include <QLineEdit>

TSmastersetup_frm::TSmastersetup_frm(QWidget *parent)
    : MasterSetup(QStringLiteral("Source Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtsourceid = addLineEdit(QStringLiteral("txtsourceid"), QStringLiteral("Source Id"));
    // The box is disabled and takes no focus, so the key can be neither typed nor tabbed into.
    txtsourceid->setEnabled(false);
    txtsourceid->setFocusPolicy(Qt::NoFocus);
    txtsourcenm = addLineEdit(QStringLiteral("txtsourcenm"), QStringLiteral("Source Name"), true);
    txtsourcenm->setMaxLength(50);
    txtsourcenm->setMinimumWidth(320);
}

void TSmastersetup_frm::loadRow(const MasterGrid &grid)
{
    sourceId = grid.current(QStringLiteral("sourceid")).toInt();
    txtsourceid->setText(QString::number(sourceId));
    txtsourcenm->setText(grid.current(QStringLiteral("sourcenm")).toString());
}

QString TSmastersetup_frm::nameText() const
{
    return txtsourcenm->text();
}

void TSmastersetup_frm::prepare()
{
    // Mode is compared as the text "Insert". In any other mode, sourceId keeps the value that
    // loadRow set.
    if (Mode == QLatin1String("Insert")) {
        sourceId = nextMasterKey(QStringLiteral("bsource"), QStringLiteral("sourceid"));
        txtsourceid->setText(QString::number(sourceId));
    }
    txtsourcenm->setFocus();
}

void TSmastersetup_frm::saveRecord()
{
    // The key shown was a proposal; the one drawn under the write lock is stored.
    if (Mode == QLatin1String("Insert"))
        sourceId = nextMasterKey(QStringLiteral("bsource"), QStringLiteral("sourceid"));
    SaveSource(QStringLiteral("dCorvane"), Mode, txtsourcenm->text(), sourceId);
}
