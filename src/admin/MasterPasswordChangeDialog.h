#pragma once
// "Change Master Password": changing the master password or one of the named passwords of
// password_bank. The old password must be given; new and confirmation must agree
// (letter case does not count); the new password is stored in capitals.

#include <QDialog>

class QComboBox;
class QLineEdit;

class MasterPasswordChangeDialog : public QDialog {
    Q_OBJECT
public:
    explicit MasterPasswordChangeDialog(QWidget *parent = nullptr);

    QLineEdit *txtOldPassword;
    QLineEdit *txtNewPassword;
    QLineEdit *txtConfirmPassword;
    QComboBox *cboPassword;

public slots:
    void changePassword(); // Enter in the confirmation: check and store the new password

protected:
    void showEvent(QShowEvent *event) override;
};
