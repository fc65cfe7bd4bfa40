#pragma once
// Unit MasterPwSetup: changing the master password or one of the named passwords of
// password_bank. The old password must be given; new and confirmation must agree
// (letter case does not count); the new password is stored in capitals.

#include <QDialog>

class QComboBox;
class QLineEdit;

class TMasterPwSetup_frm : public QDialog {
    Q_OBJECT
public:
    explicit TMasterPwSetup_frm(QWidget *parent = nullptr);

    QLineEdit *Edit1; // old password
    QLineEdit *Edit2; // new password
    QLineEdit *Edit3; // confirmation
    QComboBox *cboPassword;

public slots:
    void Edit3KeyPress(); // Enter: check and store the new password

protected:
    void showEvent(QShowEvent *event) override;
};
