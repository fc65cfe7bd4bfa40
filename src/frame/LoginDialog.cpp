#include "frame/LoginDialog.h"

#include "core/ConnectionRoutines.h"
#include "core/DatabaseSetup.h"
#include "core/Lookups.h"
#include "core/Passwords.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/LoginConnections.h"
#include "frame/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

std::optional<LoginUser> FindLoginUser(const QString &typedName)
{
    if (typedName.isEmpty())
        return std::nullopt;
    Query q;
    q.add(QStringLiteral("SElect * from userlist"));
    q.open();
    std::optional<LoginUser> firstPrefix;
    for (; !q.eof(); q.next()) {
        const QString name = q.str(QStringLiteral("username"));
        if (!name.startsWith(typedName, Qt::CaseInsensitive))
            continue;
        LoginUser user{
            q.integer(QStringLiteral("userid")), name, q.str(QStringLiteral("password")),
            q.str(QStringLiteral("status")).trimmed().compare(QLatin1String("Deactive"), Qt::CaseInsensitive) == 0};
        if (name.compare(typedName, Qt::CaseInsensitive) == 0)
            return user;
        if (!firstPrefix)
            firstPrefix = user;
    }
    return firstPrefix;
}

// ---------------------------------------------------------------- the dialog

LoginDialog::LoginDialog(MainWindow *mainWindow, QWidget *parent) : QDialog(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Security Check"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *banner = new QWidget;
    banner->setObjectName(QStringLiteral("banner"));
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral(
        "QWidget#banner { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1f3b5c, stop:1 #3f6f9f); }"
        "QLabel { color: white; background: transparent; }"));
    auto *title = new QLabel(QStringLiteral("Corvane"));
    title->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
    auto *subtitle = new QLabel(QStringLiteral("Hotel and Restaurant Front Office"));
    subtitle->setStyleSheet(QStringLiteral("color: #dde8f3;"));
    auto *bannerLayout = new QVBoxLayout(banner);
    bannerLayout->setContentsMargins(18, 12, 18, 10);
    bannerLayout->setSpacing(2);
    bannerLayout->addWidget(title);
    bannerLayout->addWidget(subtitle);

    cboAlias = new QComboBox;
    cboAlias->setObjectName(QStringLiteral("cboAlias"));
    cboAlias->setMinimumWidth(200);
    dateToday = new QDateEdit;
    dateToday->setObjectName(QStringLiteral("dateToday"));
    dateToday->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dateToday->setCalendarPopup(true);
    dateToday->setMinimumDate(QDate(1900, 1, 1));
    dateToday->setDate(Clock::today());
    dateToday->setEnabled(false);
    txtUserName = new QLineEdit;
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit;
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    btnLogin = new QPushButton(QStringLiteral("&Login"));
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    btnCancel = new QPushButton(QStringLiteral("&Cancel"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnLogin->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->setContentsMargins(18, 16, 18, 8);
    fields->setHorizontalSpacing(14);
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("Fiscal Year"), cboAlias);
    fields->addRow(QStringLiteral("Today"), dateToday);
    fields->addRow(QStringLiteral("Username"), txtUserName);
    fields->addRow(QStringLiteral("Password"), txtPassword);

    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(btnLogin, QDialogButtonBox::AcceptRole);
    buttons->addButton(btnCancel, QDialogButtonBox::RejectRole);
    auto *buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(18, 4, 18, 14);
    buttonRow->addWidget(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(banner);
    layout->addLayout(fields);
    layout->addWidget(rule);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboAlias, dateToday);
    setTabOrder(dateToday, txtUserName);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, btnLogin);
    setTabOrder(btnLogin, btnCancel);

    connect(btnLogin, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(btnCancel, &QPushButton::clicked, this, &LoginDialog::cancel);
    // Installed before the form's keys and colours, so a box left gets its normal colour
    // before its step runs (the later filter sees the event first).
    cboAlias->installEventFilter(this);
    txtUserName->installEventFilter(this);
    FormHelper::install(this, btnLogin);

    Session::install(Session());
    FormHelper::runGuarded([this] { LoadAliasList(cboAlias); });
    cboAlias->setFocus();
}

void LoginDialog::showEvent(QShowEvent *event)
{
    setWindowTitle(QStringLiteral("Security Check"));
    QDialog::showEvent(event);
}

// Leaving the alias box or the user-name box runs its step; a focus lost to the box's
// own drop-down list or to another window is not leaving it. Nor is going to Cancel: it
// ends the program whatever the box holds, and an alias that cannot be connected must
// not keep it from doing so. Going to Login runs no step either: the login runs the
// steps it still needs itself, so a failing step shows its message once.
bool LoginDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *to = QApplication::focusWidget();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && to != btnCancel &&
            to != btnLogin) {
            if (watched == cboAlias)
                connectAlias();
            else if (watched == txtUserName)
                findUser();
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {
// Gives the focus back once the focus change under way has finished.
void refocus(QWidget *w)
{
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}
} // namespace

bool LoginDialog::connectAlias()
{
    bool connected = false;
    m_foundUserName.clear(); // the user step reads the business date of the database now chosen
    FormHelper::runGuarded([this, &connected] {
        const QString alias = cboAlias->currentText();
        m_connectedAlias.clear();
        if (!OpenMainConnection(alias) || !OpenGridConnection(alias, QStringLiteral("SQL"), QStringLiteral("YES")))
            return;
        connected = true;
        m_connectedAlias = alias;
        Session &session = Session::current();
        session.alias = alias;
        session.serverType = GetConfigValue(QStringLiteral("DATABASE"));
        EnsureWorkDirs(alias);
        dateToday->setDate(Clock::today());
        Query q;
        q.add(QStringLiteral("select * from Config where item='CURRENT_DATE'"));
        q.open();
        const QString text = q.eof() ? QString() : q.str(QStringLiteral("value"));
        const QDateTime business = DbDate::fromText(text);
        if (!business.isValid())
            throw std::runtime_error(
                (QStringLiteral("The business date (CURRENT_DATE) is not a date: '") + text + QLatin1Char('\''))
                    .toStdString());
        dateToday->setDate(DateOnly(business));
    });
    if (!connected)
        refocus(cboAlias);
    return connected;
}

void LoginDialog::findUser()
{
    FormHelper::runGuarded([this] {
        const QString name = txtUserName->text().trimmed();
        const std::optional<LoginUser> user = FindLoginUser(name);
        if (!user) {
            txtUserName->clear();
            if (!name.isEmpty())
                refocus(txtUserName);
            return;
        }
        txtUserName->setText(user->userName);
        m_foundUserName = user->userName;
        Session &session = Session::current();
        session.loginDate = dateToday->date();
        session.storedBusinessDate = session.loginDate;
        if (!session.setReportPeriod(session.loginDate))
            throw std::runtime_error((QStringLiteral("The business date ") + DbDate::toText(session.loginDate) +
                                      QStringLiteral(" has no day in the calendar."))
                                         .toStdString());
    });
}

void LoginDialog::logIn()
{
    // A click by its shortcut leaves the box the user was in, as a mouse click does.
    btnLogin->setFocus(Qt::ShortcutFocusReason);
    // The steps of the boxes that have not run for what they show run here: going to Login
    // runs none, and where the desktop never activated the window no focus event comes.
    const bool connected = m_connectedAlias == cboAlias->currentText() && Database::isOpen(ConnectionName::Main);
    if (!connected && !connectAlias())
        return;
    if (txtUserName->text() != m_foundUserName)
        findUser();
    FormHelper::runGuarded([this] { checkPasswordAndEnter(); });
}

void LoginDialog::cancel()
{
    endProgram();
}

void LoginDialog::checkPasswordAndEnter()
{
    const std::optional<LoginUser> user = FindLoginUser(txtUserName->text().trimmed());
    if (!user)
        return;
    txtUserName->setText(user->userName);
    if (user->deactivated) {
        // Refused before the password is read: no attempt is counted, whatever was typed.
        txtPassword->clear();
        txtUserName->setFocus();
        Prompts::current().inform(QStringLiteral("The user ") + user->userName +
                                  QStringLiteral(" is deactivated and cannot log in."));
        return;
    }
    Session &session = Session::current();
    session.userId = user->userId;
    session.userName = user->userName;
    session.loadTaxPercents();

    // The password is checked while the form is still shown: a stored password that
    // cannot be read is a failed attempt, never a program without a window.
    bool matches = false;
    try {
        matches = LoginPasswordMatches(txtPassword->text(), user->password);
    } catch (const std::exception &) {
        Prompts::current().warn(QStringLiteral("The stored password of ") + user->userName +
                                QStringLiteral(" cannot be read. Ask the administrator to set it again."));
    }
    if (!matches) {
        wrongPassword();
        return;
    }

    hide();
    try {
        const bool logged = FormHelper::runTransaction([&session] {
            session.logSno = NextLoginNumber(ConnectionName::Main);
            LogLogin(ConnectionName::Main, session.logSno, session.userId);
        });
        if (!logged) {
            show();
            return;
        }
        session.dateType = QStringLiteral("BS");
        DatabaseSetup::addCheckLineType(Database::connection(ConnectionName::Main));
        session.loadFiscalYear();
        session.loadConfiguration();
    } catch (...) {
        show();
        throw;
    }
    showMainWindow();
    endProgram();
}

void LoginDialog::wrongPassword()
{
    show();
    ++m_failedAttempts;
    if (m_failedAttempts >= 3) {
        Prompts::current().inform(QStringLiteral("Invalid Password"));
        endProgram();
        return;
    }
    txtPassword->clear();
    txtPassword->setFocus();
}

void LoginDialog::showMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->showModal();
}

void LoginDialog::endProgram()
{
    done(QDialog::Rejected);
}
