/*
 * Edits one bsource row with a read-only id and a required name of at most 50 characters. loadRow
 * copies the key and name from the list's current row. On insert, prepare shows the next key as a
 * proposal, and saveRecord draws it again before SaveSource writes the row on the main connection
 * with modeText.
 */
#include "frontoffice/SourceSetup.h"

#include "frame/FormHelper.h"
#include "platform/Database.h"

#include "frame/MasterGrid.h"
#include "frontoffice/SaveRoutines.h"

#include <QLineEdit>

SourceSetup::SourceSetup(QWidget *parent)
    : MasterSetup(QStringLiteral("Source Setup"),
                  {QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")}, parent)
{
    txtSourceId = addLineEdit(QStringLiteral("txtSourceId"), QStringLiteral("Source Id"));
    FormHelper::makeReadOnly(txtSourceId);
    txtSourceName = addLineEdit(QStringLiteral("txtSourceName"), QStringLiteral("Source Name"), true);
    txtSourceName->setMaxLength(50);
    txtSourceName->setMinimumWidth(320);
    requireText(txtSourceName, QStringLiteral("Enter the source name."));
}

void SourceSetup::loadRow(const MasterGrid &grid)
{
    sourceId = grid.current(QStringLiteral("sourceid")).toInt();
    txtSourceId->setText(QString::number(sourceId));
    txtSourceName->setText(grid.current(QStringLiteral("sourcenm")).toString());
}

QString SourceSetup::nameText() const
{
    return txtSourceName->text();
}

void SourceSetup::prepare()
{
    // In edit mode, sourceId is whatever loadRow set; without loadRow it stays 0, and SaveSource
    // would get key 0.
    if (mode == Mode::Insert) {
        sourceId = nextMasterKey(QStringLiteral("bsource"), QStringLiteral("sourceid"));
        txtSourceId->setText(QString::number(sourceId));
    }
    txtSourceName->setFocus();
}

void SourceSetup::saveRecord()
{
    // The key shown was a proposal; the one drawn under the write lock is stored.
    if (mode == Mode::Insert)
        sourceId = nextMasterKey(QStringLiteral("bsource"), QStringLiteral("sourceid"));
    SaveSource(ConnectionName::Main, modeText(), txtSourceName->text(), sourceId);
}
