#pragma once
// "Guest Check In" / "NEW CHECK IN": one or several guests into vacant clean rooms in one
// step. The stay part is entered once; each room is a line of the user's pending check-in
// lines, shown in the grid (F2 takes the current line back into the boxes, a double-click
// deletes it), and "&Post" writes every line in one transaction.

#include "core/SaveMode.h"
#include "frontoffice/StayForm.h"

class MasterGrid;
class QAction;

class CheckInForm : public StayForm {
    Q_OBJECT
public:
    explicit CheckInForm(QWidget *parent = nullptr);

    MasterGrid *grid;
    QAction *actEdit;

    SaveMode mode = SaveMode::Insert; // what Enter in "To Room" does with the boxes
    int sn = 0;                       // the line being written

    void prepareNew(); // ready for the next check-in: stay defaults, no pending lines
    void chooseRoom(); // the vacant-room picker
    void saveLine();   // the boxes as a new line or into the line taken with F2
    void editLine();   // F2: only while the grid has the focus
    void deleteLine(); // the grid's current line, after the question
    void post() override;

protected:
    QDate arrivalDate() const override;
    void showEvent(QShowEvent *event) override;

private:
    void clearLineBoxes();
    void reloadLines();
};
