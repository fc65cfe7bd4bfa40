#pragma once
// The printed list of room groups, "Room Group List".

#include "layouts/MasterListLayout.h"

class RoomGroupListLayout : public MasterListLayout {
public:
    RoomGroupListLayout();
};
