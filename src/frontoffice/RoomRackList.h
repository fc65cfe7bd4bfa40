#pragma once
// The rack list: the rooms of one status (every room when the status is empty) whose
// number starts with the search text, with their occupants. The main menu opens it as
// "Room Rack List (VD)" and as "Available Room ". Enter in the box or Esc closes it.

#include "frame/MasterSeek.h"

MasterSeek::Description roomRackList(const QString &caption, const QString &status);
