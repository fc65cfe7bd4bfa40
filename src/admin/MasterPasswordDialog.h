#pragma once
// The master-password prompt "Enter Password" that guards a few commands. A guarded
// command asks AskMasterPassword() and goes on only when it answers true; a prompt
// closed without the right password never lets a command through.

#include <QDialog>

class QLineEdit;

class MasterPasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit MasterPasswordDialog(QWidget *parent = nullptr);

    QLineEdit *txtPassword;

    bool passwordAccepted() const { return m_accepted; }

public slots:
    void checkPassword(); // Enter: check the password, answer and close

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_accepted = false;
};

// The protocol of a guarded command: creates the prompt, shows it modally, releases it;
// true when it accepted the master password.
bool AskMasterPassword(QWidget *owner = nullptr);
