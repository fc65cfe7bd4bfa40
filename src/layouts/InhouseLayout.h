#pragma once
// The printed in-house list: one line per room with its occupant's stay (the guest number
// blank for a vacant room), the number of rooms and the sum of persons at the end. The
// caller gives the statement (the list on screen) and the title.

#include "platform/drawing/report/ReportLayout.h"

class InhouseLayout : public ReportLayout {
public:
    InhouseLayout();
};
