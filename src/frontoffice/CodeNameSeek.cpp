#include "frontoffice/CodeNameSeek.h"

CodeNameSeek::CodeNameSeek(const Description &description, QWidget *parent)
    : MasterSeek(description.caption, {description.code, description.name}, description.behaviour, parent),
      m_description(description)
{
    if (description.sortable)
        grid->makeSortable();
}

void CodeNameSeek::reload(const QString &text)
{
    m_description.load(grid, text);
}

void CodeNameSeek::takeRow(int row)
{
    code = row < 0 ? 0 : grid->current(m_description.code.field).toInt();
    name = row < 0 ? QString() : grid->current(m_description.name.field).toString();
}

MasterSetup *CodeNameSeek::createSetup()
{
    return m_description.createSetup ? m_description.createSetup(this) : nullptr;
}
