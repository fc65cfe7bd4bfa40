#pragma once
// "Guest Check In" / "CHECK IN EDIT": one stay corrected after its check-in, on the same
// entry form as check-in. It opens filled with the stay and its guest; the room stays as
// it is (only a room change moves a stay). "&Post" rewrites the guest and the stay in one
// transaction and closes the form; a stay or guest changed at another workstation since
// the form read them is refused and shown as stored.

#include "frontoffice/StayForm.h"

class CheckInEditForm : public StayForm {
    Q_OBJECT
public:
    explicit CheckInEditForm(QWidget *parent = nullptr);

    // The stay as stored into the boxes; false when there is no such stay.
    bool loadStay(int chkInId);

    void post() override;

protected:
    QDate arrivalDate() const override { return m_arrival; }

private:
    void showStoredIfChanged();

    StayRows m_asRead;
    int m_chkInId = 0;
    int m_guestId = 0;
    QDate m_arrival;
};
