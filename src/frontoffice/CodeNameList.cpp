/*
 * Runs one code-and-name master from its Description. MasterList gets the caption, the two columns
 * and the code as key, searches go by name, and printing and the setup dialog are the
 * description's own functions.
 */
#include "frontoffice/CodeNameList.h"

#include "core/SqlRoutines.h"

CodeNameList::CodeNameList(const Description &description, QWidget *parent)
    : MasterList(description.caption, {description.code, description.name}, description.code.field, parent),
      m_description(description)
{
    reload(QString());
}

QString CodeNameList::listSql(const QString &text) const
{
    return nameSearchSql(m_description.table, m_description.name.field, text);
}

MasterSetup *CodeNameList::createSetup()
{
    return m_description.createSetup(this);
}

void CodeNameList::deleteRecord()
{
    const QVariant code = grid->current(m_description.code.field);
    // Text codes are quoted; numeric ones are written as integers.
    const QString quoted = m_description.typedCode ? SqlQuote(code.toString()) : QString::number(code.toInt());
    deleteGuarded(m_description.table, m_description.code.field + QStringLiteral("=") + quoted,
                  m_description.dependents);
}

void CodeNameList::printList()
{
    m_description.printList();
}
