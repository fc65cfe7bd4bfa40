/*
 * Holds the descriptions that drive the generic list, seek and setup forms for room groups,
 * business sources, item groups and nationalities. Each accessor builds its description once, in a
 * function-local static, and returns a reference, so every form reads the same object. Room groups
 * and sources read and write their tables through the shared setup helpers. Item groups go through
 * server procedures, and nationalities have a text code and a setup dialog of their own.
 */
#include "frontoffice/CodeNameMasters.h"

#include "core/SaveRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/MasterGrid.h"
#include "frontoffice/ItemGroupList.h"
#include "frontoffice/NationalitySetup.h"
#include "layouts/NationalityListLayout.h"
#include "layouts/RoomGroupListLayout.h"
#include "layouts/SourceListLayout.h"
#include "platform/Database.h"

namespace {

// One question shared by the room group and source setups; the item group setup asks its own.
const MasterSetup::Question areYouSure{QStringLiteral("Are You Sure"), QStringLiteral("All Information Correct")};

// A lookup that searches the name column of `table` on the connection named `db`.
auto searchNames(const QString &db, const QString &table, const QString &field)
{
    // The strings are captured by value, so the lookup stays valid after this call returns; each
    // search reloads the grid with the name search for the typed text.
    return [=](MasterGrid *grid, const QString &text) { grid->load(db, nameSearchSql(table, field, text)); };
}

} // namespace

namespace RoomGroups {

namespace {
// One pair of columns for the list, the seek and the setup, so all three show and key on the same
// fields.
const GridColumn code{QStringLiteral("rmgrp"), QStringLiteral("Room Id")};
const GridColumn name{QStringLiteral("description"), QStringLiteral("Description")};
const QString table = QStringLiteral("rmgroup");
} // namespace

const CodeNameList::Description &list()
{
    // Built on the first call and returned by reference afterwards; setup() runs only when a
    // dialog is created.
    static const CodeNameList::Description list{
        .caption = QStringLiteral("Room Group"),
        .table = table,
        .code = code,
        .name = name,
        .dependents = {QStringLiteral("roomrack.rmgrp")},
        .printList = previewMasterList<RoomGroupListLayout>,
        .createSetup = [](QWidget *parent) { return new CodeNameSetup(setup(), parent); },
    };
    return list;
}

const CodeNameSeek::Description &seek()
{
    // Loads on the Grid connection, is sortable and has copyOnMove off; the source seek loads on
    // Main and keeps the behaviour's other defaults.
    static const CodeNameSeek::Description seek{
        .caption = QStringLiteral("Room Group Master Search"),
        .code = code,
        .name = name,
        .behaviour = {.nameField = name.field, .escape = MasterSeek::EscapeKey::Switches, .copyOnMove = false},
        .sortable = true,
        .load = searchNames(ConnectionName::Grid, table, name.field),
        .createSetup = {}, // F6 adds no room group
    };
    return seek;
}

const CodeNameSetup::Description &setup()
{
    // New codes come from nextMasterKey, rows are read by code from rmgroup, and writes go to
    // SaveRoomGroup with the dialog's mode.
    static const CodeNameSetup::Description setup{
        .caption = QStringLiteral("Room Group Setup"),
        .question = areYouSure,
        .code = code,
        .codeBox = QStringLiteral("txtRmGrp"),
        .name = name,
        .nameBox = QStringLiteral("txtDescription"),
        .nameLength = 50,
        .nameWidth = 320,
        .nameMissing = QStringLiteral("Enter the description."),
        .rowName = QStringLiteral("Room group"),
        .drawCode = [] { return MasterSetup::nextMasterKey(table, code.field); },
        .readRow = MasterSetup::tableRow(table, code.field),
        .write = [](SaveMode mode, int rmgrp, const QString &description) { SaveRoomGroup(mode, rmgrp, description); },
    };
    return setup;
}

} // namespace RoomGroups

namespace Sources {

namespace {
const GridColumn code{QStringLiteral("sourceid"), QStringLiteral("Source Id")};
const GridColumn name{QStringLiteral("sourcenm"), QStringLiteral("Source Name")};
const QString table = QStringLiteral("bsource");
} // namespace

const CodeNameList::Description &list()
{
    static const CodeNameList::Description list{
        .caption = QStringLiteral("Source Master Setup"),
        .table = table,
        .code = code,
        .name = name,
        // A source charged on a stay or on a check keeps its row, so no ledger line loses its source.
        .dependents = {QStringLiteral("inhouse.sourceid"), QStringLiteral("posbook.sourceid")},
        .printList = previewMasterList<SourceListLayout>,
        .createSetup = [](QWidget *parent) { return new CodeNameSetup(setup(), parent); },
    };
    return list;
}

const CodeNameSeek::Description &seek()
{
    // Unlike the room group seek, this one can open the source setup to add a source.
    static const CodeNameSeek::Description seek{
        .caption = QStringLiteral("Source Search"),
        .code = code,
        .name = name,
        .behaviour = {.nameField = name.field, .escape = MasterSeek::EscapeKey::Switches},
        .load = searchNames(ConnectionName::Main, table, name.field),
        .createSetup = [](QWidget *parent) { return new CodeNameSetup(setup(), parent); },
    };
    return seek;
}

const CodeNameSetup::Description &setup()
{
    // Same shape as the room group setup, writing through SaveSource.
    static const CodeNameSetup::Description setup{
        .caption = QStringLiteral("Source Setup"),
        .question = areYouSure,
        .code = code,
        .codeBox = QStringLiteral("txtSourceId"),
        .name = name,
        .nameBox = QStringLiteral("txtSourceName"),
        .nameLength = 50,
        .nameWidth = 320,
        .nameMissing = QStringLiteral("Enter the source name."),
        .rowName = QStringLiteral("Business source"),
        .drawCode = [] { return MasterSetup::nextMasterKey(table, code.field); },
        .readRow = MasterSetup::tableRow(table, code.field),
        .write = [](SaveMode mode, int sourceid, const QString &sourcenm) { SaveSource(mode, sourceid, sourcenm); },
    };
    return setup;
}

} // namespace Sources

namespace ItemGroups {

namespace {
// Taken from itemGroupColumns, so the seek and setup show the same columns as the item group list.
const GridColumn code = itemGroupColumns().at(0);
const GridColumn name = itemGroupColumns().at(1);
} // namespace

const CodeNameSeek::Description &seek()
{
    // Loads with loadItemGroups instead of a name search over a table, and offers no setup.
    static const CodeNameSeek::Description seek{
        .caption = QStringLiteral("Item Group Search"),
        .code = code,
        .name = name,
        .behaviour = {}, // nothing copied into the search box
        .load = loadItemGroups,
        .createSetup = {},
    };
    return seek;
}

const CodeNameSetup::Description &setup()
{
    // Has button texts of its own, unlike the room group and source setups.
    static const CodeNameSetup::Description setup{
        .caption = QStringLiteral("Item Group Setup"),
        .question = {QStringLiteral("All Information Correct"), QStringLiteral("Item Group Setup")},
        .saveText = QStringLiteral("&Save"),
        .cancelText = QStringLiteral("&Close"),
        .code = code,
        .codeBox = QStringLiteral("txtGroupId"),
        .name = name,
        .nameBox = QStringLiteral("txtGroupName"),
        .nameLength = 100,
        .nameWidth = 300,
        .nameMissing = QStringLiteral("Enter the group name."),
        .rowName = QStringLiteral("Item group"),
        // Numbered from 1, not by the 101 rule of the other masters.
        .drawCode =
            [] {
                return NextCode(ConnectionName::Main, QStringLiteral("itemgroup"), QStringLiteral("grpid"), QString());
            },
        // Through the procedure that lists the groups, as the list reads them.
        .readRow =
            [](const QVariant &grpid) {
                // The select procedure is called with empty text and every group is scanned for
                // the id. If none matches, the row stays empty; with a repeated id, the last one
                // wins.
                RowValues row;
                for (const ItemGroupRow &group :
                     Database::connection(ConnectionName::Main).server().sp_ItemGroupSelect(QString()))
                    if (group.grpid == grpid.toInt())
                        row = {{code.field, group.grpid}, {name.field, group.groupname}};
                return row;
            },
        .write =
            [](SaveMode mode, int grpid, const QString &groupname) {
                // Only the update's result passes through checkEdited.
                ServerAdapter &server = Database::connection(ConnectionName::Main).server();
                if (mode == SaveMode::Insert)
                    server.sp_ItemGroupInsert(grpid, groupname);
                else
                    checkEdited(server.sp_ItemGroupUpdate(grpid, groupname));
            },
    };
    return setup;
}

} // namespace ItemGroups

namespace Nationalities {

const CodeNameList::Description &list()
{
    // Nationality codes are text, so a delete quotes natid. The row is kept while register rows
    // use it, and its setup is NationalitySetup rather than CodeNameSetup.
    static const CodeNameList::Description list{
        .caption = QStringLiteral("National Master Setup"),
        .table = QStringLiteral("nation"),
        .code = {QStringLiteral("natid"), QStringLiteral("Nation Id")},
        .name = {QStringLiteral("nationality"), QStringLiteral("Nationality")},
        .typedCode = true,
        .dependents = {QStringLiteral("register.natid")},
        .printList = previewMasterList<NationalityListLayout>,
        .createSetup = [](QWidget *parent) { return new NationalitySetup(parent); },
    };
    return list;
}

} // namespace Nationalities
