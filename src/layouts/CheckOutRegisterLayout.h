#pragma once
// The printed check-out register: one line per check-out with its date, check-out number,
// room, guest, the stay it closed and its time. The caller gives the statement (the list
// on screen) and the title line under the header.

#include "platform/drawing/report/ReportLayout.h"

class CheckOutRegisterLayout : public ReportLayout {
public:
    CheckOutRegisterLayout();
};
