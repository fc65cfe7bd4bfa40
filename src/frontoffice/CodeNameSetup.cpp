/*
 * Edits one code-and-name row through MasterSetup, with each table-specific step supplied by the
 * description: showRow fills the boxes from a stored row, prepare draws a number for a new one,
 * and saveRecord hands mode, number and name to the description's write.
 */
#include "frontoffice/CodeNameSetup.h"

#include "frame/FormHelper.h"

#include <QLineEdit>

CodeNameSetup::CodeNameSetup(const Description &description, QWidget *parent)
    : MasterSetup(description.caption, description.question, parent, description.saveText, description.cancelText),
      m_description(description)
{
    txtCode = addLineEdit(description.codeBox, description.code.title);
    FormHelper::makeReadOnly(txtCode);
    txtName = addLineEdit(description.nameBox, description.name.title, true);
    txtName->setMaxLength(description.nameLength);
    txtName->setMinimumWidth(description.nameWidth);
    requireText(txtName, description.nameMissing);
    editsRow(description.rowName, description.readRow);
}

void CodeNameSetup::showRow(const RowValues &row)
{
    // An edit keeps this number, because prepare draws a new one only when inserting.
    code = row.value(m_description.code.field).toInt();
    txtCode->setText(QString::number(code));
    txtName->setText(row.value(m_description.name.field).toString());
}

QString CodeNameSetup::nameText() const
{
    return txtName->text();
}

void CodeNameSetup::prepare()
{
    if (mode == SaveMode::Insert) {
        code = m_description.drawCode();
        txtCode->setText(QString::number(code));
    }
    // The focus goes to the name, since the number box is read-only.
    txtName->setFocus();
}

void CodeNameSetup::saveRecord()
{
    // The number shown was a proposal; the one drawn under the write lock is stored.
    if (mode == SaveMode::Insert)
        code = m_description.drawCode();
    m_description.write(mode, code, txtName->text());
}
