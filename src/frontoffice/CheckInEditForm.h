#pragma once
// "Guest Check In" / "CHECK IN EDIT": one stay corrected after its check-in, on the same
// entry form as check-in. It opens filled with the stay and its guest; the room stays as
// it is (only a room change moves a stay). "&Post" rewrites the guest and the stay in one
// transaction and closes the form.

#include "frontoffice/StayForm.h"

// What an edit of a stay writes; the room and the check-out state are kept as stored.
struct StayEdit {
    int chkInId = 0;
    int guestId = 0;
    QDate arrival;
    StayDetails stay;
    QString guestName;
    QString natId;
    QString guestClass;
    QString address;
    QString pax; // a whole number, or the post fails
    QString toRoom;
};

// Inside the caller's transaction: the guest's name, nationality, class and address (the
// telephone and e-mail of the guest master kept), and the stay rewritten with the current
// firm and fiscal year, keeping its room and whether it has checked out.
void postCheckInEdit(const StayEdit &edit);

class CheckInEditForm : public StayForm {
    Q_OBJECT
public:
    explicit CheckInEditForm(QWidget *parent = nullptr);

    // The stay into the boxes; false when there is no such stay.
    bool loadStay(int chkInId);

    void post() override;

protected:
    QDate arrivalDate() const override { return m_arrival; }

private:
    int m_chkInId = 0;
    int m_guestId = 0;
    QDate m_arrival;
};
