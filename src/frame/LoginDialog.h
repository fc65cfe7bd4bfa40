#pragma once
// The login dialog "Security Check": the alias, the business date, the user and the
// password. Choosing the alias connects the program to its database; the login records
// itself in userlog, loads the session and shows the main window modally. The dialog
// closing (finished) ends the program.

#include <QDialog>
#include <QString>
#include <optional>

class MainWindow;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// A row of userlist as the login finds it by name.
struct LoginUser {
    int userId = 0;
    QString userName;
    QString password;         // as stored: scrambled character codes
    bool deactivated = false; // status "Deactive": the user may not log in
};

// The user a typed name stands for: the name equal to it ignoring case, otherwise the
// first name in table order that begins with it; nothing for an empty name.
std::optional<LoginUser> FindLoginUser(const QString &typedName);

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // Installs a fresh session for the run. After a good login the dialog shows
    // mainWindow modally.
    explicit LoginDialog(MainWindow *mainWindow = nullptr, QWidget *parent = nullptr);

    QComboBox *cboAlias;
    QDateEdit *dateToday;
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *btnLogin;
    QPushButton *btnCancel;

    int failedAttempts() const { return m_failedAttempts; }

public slots:
    // Connects to the chosen alias and shows its business date; false (after the message)
    // when the alias cannot be connected.
    bool connectAlias();
    // Completes the typed user name and sets the report period of the business date.
    void findUser();
    // Runs the steps of the boxes that have not run for what they show, then checks the
    // password and enters.
    void logIn();
    void cancel();

protected:
    // Shows the main window modally and returns when it closes.
    virtual void showMainWindow();
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void checkPasswordAndEnter();
    void wrongPassword();
    void endProgram();

    MainWindow *m_mainWindow;
    int m_failedAttempts = 0;
    QString m_connectedAlias; // the alias the connections were last opened on
    QString m_foundUserName;  // the name the user-name step completed on that connection
};
