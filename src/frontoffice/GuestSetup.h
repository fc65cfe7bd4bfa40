#pragma once
// The guest dialog "Guest Setup". The nationality is chosen through the nationality
// lookup; address, telephone and e-mail are reached with Tab or the mouse.

#include "frontoffice/MasterSetup.h"

class QComboBox;
class QLineEdit;

class GuestSetup : public MasterSetup {
    Q_OBJECT
public:
    explicit GuestSetup(QWidget *parent = nullptr);

    QLineEdit *txtGuestId;
    QLineEdit *txtGuestName;
    QLineEdit *txtNatId;
    QLineEdit *txtNationality;
    QComboBox *cboClass;
    QLineEdit *txtAddress;
    QLineEdit *txtTelephone;
    QLineEdit *txtEmail;
    int guestId = 0; // the key being edited or drawn

    QString nameText() const override;
    void chooseNationality(); // the nationality lookup behind the code box

protected:
    void showRow(const RowValues &row) override;
    void prepare() override;
    void saveRecord() override;
    QVariant savedKey() const override { return guestId; }
};
