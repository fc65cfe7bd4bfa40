#pragma once
// Unit MasterPw: the master-password prompt that guards a few commands. The guarded
// command shows it modally and goes on only when MasterPwOk is 1 afterwards; the prompt
// sets MasterPwOk to 0 as it opens, so a prompt closed without the password never
// lets a command through.

#include <QDialog>

class QLineEdit;

class TMasterPw_frm : public QDialog {
    Q_OBJECT
public:
    explicit TMasterPw_frm(QWidget *parent = nullptr);

    QLineEdit *Edit1;

public slots:
    void Edit1KeyPress(); // Enter: check the password, answer and close

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

extern TMasterPw_frm *MasterPw_frm;

// The master password as stored in config item MASTER; empty when it has no row.
QString StoredMasterPassword();

// The protocol of a guarded command: creates the prompt, shows it modally, releases it;
// true when it accepted the master password.
bool AskMasterPassword(QWidget *owner = nullptr);
