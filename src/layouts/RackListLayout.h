#pragma once
// The printed rack, "Rack List": one band per room group with its description, and under
// it one line per room of the group.

#include "platform/drawing/report/ReportLayout.h"

class RackListLayout : public ReportLayout {
public:
    RackListLayout();

    Query rooms; // the rooms of one group, run again for every group
};
