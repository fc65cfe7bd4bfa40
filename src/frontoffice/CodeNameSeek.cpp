/*
 * Shows a code-and-name master's rows in a lookup and, on closing, keeps the current row's number
 * and name for the caller to read.
 */
#include "frontoffice/CodeNameSeek.h"

#include "frontoffice/MasterSetup.h"

CodeNameSeek::CodeNameSeek(const Description &description, QWidget *parent)
    : MasterSeek({.caption = description.caption,
                  .columns = {description.code, description.name},
                  .behaviour = description.behaviour,
                  .sortable = description.sortable,
                  .load = description.load,
                  .add = MasterSetup::lookupAdder(description.createSetup)},
                 parent),
      m_codeField(description.code.field), m_nameField(description.name.field)
{
}

void CodeNameSeek::done(int result)
{
    // Runs on every close, accepted or not, so the fields hold the current row however the lookup
    // ended.
    code = grid->current(m_codeField).toInt();
    name = grid->current(m_nameField).toString();
    MasterSeek::done(result);
}
