#pragma once
// The masters whose rows are a code and a name, each described once for the shared list,
// lookup and dialog: room groups and business sources (numbers drawn from 101), item
// groups (drawn from 1, read and written only through the database's procedures) and
// nationalities (a typed code, with a dialog and a lookup of their own).

#include "frontoffice/CodeNameList.h"
#include "frontoffice/CodeNameSeek.h"
#include "frontoffice/CodeNameSetup.h"

namespace RoomGroups {
const CodeNameList::Description &list();   // "Room Group"
const CodeNameSeek::Description &seek();   // "Room Group Master Search"; its titles sort the grid
const CodeNameSetup::Description &setup(); // "Room Group Setup"
} // namespace RoomGroups

namespace Sources {
const CodeNameList::Description &list();   // "Source Master Setup"
const CodeNameSeek::Description &seek();   // "Source Search"; F6 adds a source
const CodeNameSetup::Description &setup(); // "Source Setup"
} // namespace Sources

namespace ItemGroups {
const CodeNameSeek::Description &seek();   // "Item Group Search"
const CodeNameSetup::Description &setup(); // "Item Group Setup"
} // namespace ItemGroups

namespace Nationalities {
const CodeNameList::Description &list(); // "National Master Setup"
} // namespace Nationalities
