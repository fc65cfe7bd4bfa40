#pragma once
// The user dialog "Application User Setup": adds a user (Insert) or edits one (Edit).
// A new password must pass the password rules; nothing is written until the question
// is answered Yes, and one save is one transaction. A photo chosen with "&Upload" is
// copied to the saved user's photo path. An edit is saved only while the user is still as
// the dialog read it; a user changed at another workstation meanwhile is shown as stored.

#include "core/UserRoutines.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class UserSetup : public QDialog {
    Q_OBJECT
public:
    explicit UserSetup(SaveMode mode, QWidget *parent = nullptr);

    QLineEdit *txtUserId;
    QLineEdit *txtLoginId;
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QLineEdit *txtVerify;
    QCheckBox *chkPasswordChange;
    QComboBox *cboStatus;
    QCheckBox *chkDiscount;
    QCheckBox *chkShowCost;
    QCheckBox *chkSupervisor;
    QList<QCheckBox *> chkOptions; // chkOption01 to chkOption13
    QLineEdit *txtAmount1;
    QLineEdit *txtAmount2;
    QLabel *picPhoto;
    QPushButton *btnUpload;
    QPushButton *btnSave;
    QPushButton *btnCancel;

    SaveMode mode() const { return m_mode; }
    // The user shown: drawn on opening for Insert, the one edited for Edit; after a save
    // the id it was saved under.
    int editUserId() const { return m_editUserId; }

    // Edit: fills the boxes from the user's row as stored and the photo.
    void loadUser(int userId);
    // Shows the picture of a JPEG file and keeps it for the save; false, after the
    // message, when the file is no readable JPEG.
    bool loadPhoto(const QString &file);
    void save(); // "&Save && Exit"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void uploadPhoto();
    void allowPasswordEntry(bool allowed);
    void showUser(const RowValues &row);
    void showStoredIfChanged();
    UserRecord entries() const;
    bool passwordAccepted(const UserRecord &user);

    SaveMode m_mode;
    int m_editUserId = 0;
    RowValues m_stored;  // Edit: the user as the boxes show it
    QString m_photoFile; // chosen with "&Upload" in this dialog
    bool m_prepared = false;
};
