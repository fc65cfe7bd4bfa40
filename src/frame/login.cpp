/*
 * Holds the login's process-wide state and the one-value lookups, and runs the login form. Each
 * lookup opens a short-lived query and returns the first row's column, or empty text when there is
 * no row. The form's steps come in order: leaving the alias box connects the databases and reads
 * the business date, and leaving the user-name box resolves the user and sets the report period.
 * Login then checks the password, records the login in a transaction, and loads the fiscal year
 * and the configuration. Finally it shows the main window and closes the form.
 */
#include "frame/login.h"

#include "frame/FormHelper.h"
#include "frame/MainMenu.h"
#include "frame/MyFunction.h"
#include "frame/inwordsu.h"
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
#include <memory>

namespace {
// Stands in for Loginfrm whenever no login form exists, so readers of the fields never meet a null
// pointer.
LoginFields defaultFields;
}

LoginFields *Loginfrm = &defaultFields;

int CurrentFirm = 1;
QString FirmName;
QString FirmType;
QString FiscalPrefix;
QDate FiscalStart;
QDate FiscalEnd;
QDate FirstFiscalStart;
QString CompanyAddress;
QString CompanyPhone;
double VatPercent = 0;
double ItemServiceChargePercent = 0;
QDate FromDate;
QDate ToDate;
QDate CutoffDate;
QString DateType;
int LoginAttempts = 0;
int CopiesToPrint = 0;
int MasterPwOk = 0;
Query *LookupQuery = nullptr;

namespace {

// Runs one statement on LookupQuery and returns the first row's column, or a null
// variant when there is no row. The query lives only during the call.
template <typename Bind>
QVariant lookup(const QString &sql, const QString &column, Bind bind)
{
    // Each call makes its own query on the named connection, and LookupQuery points at it only
    // while this call runs.
    auto query = std::make_unique<Query>(QStringLiteral("dCorvane"));
    LookupQuery = query.get();
    // The guard is destroyed before the query, on every exit including a throw from open or value,
    // so LookupQuery is cleared before the query is freed.
    struct Reset {
        ~Reset() { LookupQuery = nullptr; }
    } reset;
    query->add(sql);
    bind(*query);
    query->open();
    // When there is no row, the result is a null variant: text() turns it into an empty string and
    // BsToAdDate into ZeroDate.
    return query->eof() ? QVariant() : query->value(column);
}

QString text(const QVariant &v)
{
    // A null value, from a missing row or a NULL column, becomes empty text rather than a null
    // QString.
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

} // namespace

QDate ZeroDate()
{
    // The date the lookups hand back for "no date".
    return QDate(1899, 12, 30);
}

QString AdToBsDate(const QDate &ad)
{
    // Midnight of the day is used because, as its declaration notes, a time part finds no row.
    return AdToBsDate(QDateTime(ad, QTime(0, 0)));
}

QString AdToBsDate(const QDateTime &ad)
{
    return text(lookup(QStringLiteral("select bs_date from calendar where ad_date=:ad_date"), QStringLiteral("bs_date"),
                       [&](Query &q) { q.bind(QStringLiteral("ad_date"), ad); }));
}

QDate BsToAdDate(const QString &bs)
{
    const QVariant v = lookup(QStringLiteral("select ad_date from calendar where bs_date=:bs_date"), QStringLiteral("ad_date"),
                              [&](Query &q) { q.bind(QStringLiteral("bs_date"), bs); });
    // A missing row, or a text that DbDate cannot parse, gives an invalid date-time and therefore
    // ZeroDate.
    const QDateTime dt = v.isNull() ? QDateTime() : DbDate::fromText(v.toString());
    return dt.isValid() ? dt.date() : ZeroDate();
}

bool IsValidBsDate(const QString &bs)
{
    // True only when a calendar row carries this BS text and its bs_date is not empty.
    return !text(lookup(QStringLiteral("select bs_date from calendar where BS_date=:BS_date"), QStringLiteral("bs_date"),
                        [&](Query &q) { q.bind(QStringLiteral("BS_date"), bs); }))
                .isEmpty();
}

QString BsMonthName(const QDate &ad)
{
    // Characters 5 and 6 of the BS text, the month field as in yyyy/MM/dd, pick the NepaliMonth
    // row. A date without a calendar row gives an empty month serial.
    const QString month = AdToBsDate(ad).mid(5, 2);
    return text(lookup(QStringLiteral("select MonthName from NepaliMonth where serial=:serial"), QStringLiteral("MonthName"),
                       [&](Query &q) { q.bind(QStringLiteral("serial"), month); }));
}

QDate DateOnly(const QDateTime &d)
{
    return d.date();
}

QString GetConfigValue(const QString &item)
{
    return text(lookup(QStringLiteral("select value from config where item=:item"), QStringLiteral("value"),
                       [&](Query &q) { q.bind(QStringLiteral("item"), item); }));
}

QString LookupFirmName(int firm)
{
    return text(lookup(QStringLiteral("select firmname from firms where firm=:nfirm"), QStringLiteral("firmname"),
                       [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
}

QString GetFirmName(int firm)
{
    // Also stores the name in the global FirmName for later readers.
    FirmName = LookupFirmName(firm);
    return FirmName;
}

QString GetFirmType(int firm)
{
    FirmType = text(lookup(QStringLiteral("select firmtype from firms where firm=:nfirm"), QStringLiteral("firmtype"),
                           [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
    return FirmType;
}

QString GetFirmRegNo(int firm)
{
    return text(lookup(QStringLiteral("select RegNo from firms where firm=:nfirm"), QStringLiteral("regno"),
                       [&](Query &q) { q.bind(QStringLiteral("nfirm"), firm); }));
}

bool CheckFiscalPeriod(const QDateTime &d)
{
    // Both bounds are inclusive and taken at midnight, so 00:00 on FiscalEnd passes but any later
    // time that day fails.
    if (d >= QDateTime(FiscalStart, QTime(0, 0)) && d <= QDateTime(FiscalEnd, QTime(0, 0)))
        return true;
    // Warns the user before returning false, so callers only need to stop.
    Prompts::current().warn(QStringLiteral("The Date Is Beyond Fiscal Period"));
    return false;
}

bool CheckFiscalPeriod(const QDate &d)
{
    return CheckFiscalPeriod(QDateTime(d, QTime(0, 0)));
}

void LoadFiscalYear()
{
    // The configured prefix decides which FiscalYr row is the current year.
    FiscalPrefix = GetConfigValue(QStringLiteral("PREFIX"));
    Query q;
    q.add(QStringLiteral("select * from FiscalYr ORDER BY STARTDATE"));
    q.open();
    // With no fiscal years, both starts become what BsToAdDate gives for an empty BS text, and
    // FiscalEnd lies one day before FiscalStart, so no date passes CheckFiscalPeriod.
    if (q.eof()) {
        FirstFiscalStart = FiscalStart = BsToAdDate(QString());
        FiscalEnd = FiscalStart.addDays(-1);
        return;
    }
    // Read the rows first: the lookups below run on the same connection.
    QStringList starts, prefixes;
    for (; !q.eof(); q.next()) {
        starts << q.str(QStringLiteral("StartDate"));
        prefixes << q.str(QStringLiteral("prefix"));
    }
    FirstFiscalStart = BsToAdDate(starts.first());
    qsizetype current = prefixes.indexOf(FiscalPrefix); // exact match, case counts
    // An unknown prefix falls back to the earliest year.
    if (current < 0)
        current = 0;
    FiscalStart = BsToAdDate(starts[current]);
    // A year ends the day before the next row's start, and the last row reuses its own start.
    // Example: rows starting on day A and day B, with the prefix on the first, give FiscalStart A
    // and FiscalEnd B minus one day.
    const qsizetype following = current + 1 < starts.size() ? current + 1 : current;
    FiscalEnd = BsToAdDate(starts[following]).addDays(-1);
}

void LoadLoginConfig()
{
    CompanyAddress = GetConfigValue(QStringLiteral("ADDRESS"));
    CompanyPhone = GetConfigValue(QStringLiteral("TELEPHONE1"));
    // These are stored into whatever Loginfrm points at: the login form while it exists, the
    // default fields otherwise.
    Loginfrm->Website = GetConfigValue(QStringLiteral("WEBSITE"));
    Loginfrm->Email = GetConfigValue(QStringLiteral("EMAIL"));
    Loginfrm->FourDigit = GetConfigValue(QStringLiteral("FOUR-DIGIT"));
    Loginfrm->PassCheck = GetConfigValue(QStringLiteral("PASS-CHECK"));
    Loginfrm->BackupPath = GetConfigValue(QStringLiteral("BACKUP-PATH"));
    Loginfrm->PaperSize = GetConfigValue(QStringLiteral("PAPER_SIZE"));
    Loginfrm->BasedOn = GetConfigValue(QStringLiteral("BASEDON"));
    Loginfrm->DirectSettle = GetConfigValue(QStringLiteral("DIRECTSETTLE"));
    Loginfrm->RateEdit = GetConfigValue(QStringLiteral("RATEEDIT"));
}

bool SetReportPeriod(const QDate &loginDate)
{
    const QString bs = AdToBsDate(loginDate);
    bool ok = false;
    // Reads the BS day field, characters 8 and 9. Example: day 15 makes FromDate the login date
    // minus 14 days. A date without a calendar row gives empty text, toInt fails, and none of the
    // three dates change.
    const int day = bs.mid(8, 2).toInt(&ok);
    if (!ok)
        return false;
    FromDate = loginDate.addDays(1 - day);
    ToDate = loginDate;
    CutoffDate = loginDate;
    return true;
}

// ---------------------------------------------------------------- users and passwords

namespace {

constexpr quint8 UserPasswordKey = 0xB7;

// Only a to z are raised and other letters keep their case, so the password comparison ignores
// case for those letters only.
QString upperAsciiLetters(QString text)
{
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

double configNumber(const QString &item)
{
    const QString text = GetConfigValue(item);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw std::runtime_error((QStringLiteral("The configuration item ") + item +
                                  QStringLiteral(" is not a number: '") + text + QLatin1Char('\''))
                                     .toStdString());
    return value;
}

} // namespace

std::optional<LoginUser> FindLoginUser(const QString &typedName)
{
    // An empty name would prefix-match every user, so it finds none.
    if (typedName.isEmpty())
        return std::nullopt;
    Query q;
    q.add(QStringLiteral("SElect * from userlist"));
    q.open();
    std::optional<LoginUser> firstPrefix;
    // Every row is scanned. An exact match ignoring case wins wherever it stands; otherwise the
    // first prefix match is kept. Example: typing "ad" over rows "admin" then "AD" returns "AD",
    // while over "admin" and "adam" it returns "admin".
    for (; !q.eof(); q.next()) {
        const QString name = q.str(QStringLiteral("username"));
        if (!name.startsWith(typedName, Qt::CaseInsensitive))
            continue;
        LoginUser user{q.integer(QStringLiteral("userid")), name, q.str(QStringLiteral("password"))};
        if (name.compare(typedName, Qt::CaseInsensitive) == 0)
            return user;
        if (!firstPrefix)
            firstPrefix = user;
    }
    return firstPrefix;
}

QString ScramblePassword(const QString &text)
{
    // XOR first, then character codes; UnscramblePassword undoes the two steps in reverse order.
    return TextToCharCodes(XorString(text, UserPasswordKey));
}

QString UnscramblePassword(const QString &codes)
{
    return XorString(CharCodesToText(codes), UserPasswordKey);
}

bool LoginPasswordMatches(const QString &typed, const QString &storedCodes)
{
    // Both sides are raised the same way, so a typed "secret" matches a stored "SECRET". A damaged
    // stored value throws from UnscramblePassword.
    return upperAsciiLetters(UnscramblePassword(storedCodes)) == upperAsciiLetters(typed);
}

// ---------------------------------------------------------------- the login form

TLoginfrm::TLoginfrm(QWidget *parent) : QDialog(parent)
{
    // Builds the banner, the four fields and the two buttons in one fixed-size column, then wires
    // the buttons and focus filters and loads the alias list.
    setObjectName(QStringLiteral("Loginfrm"));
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

    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(200);
    DateTimePicker1 = new QDateEdit;
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setMinimumDate(QDate(1900, 1, 1));
    DateTimePicker1->setDate(Clock::today());
    // Read-only here, because leaving the alias box fills it from the database's business date.
    DateTimePicker1->setEnabled(false);
    edtUserName = new QLineEdit;
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Button1 = new QPushButton(QStringLiteral("&Login"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Cancel"));
    Button2->setObjectName(QStringLiteral("Button2"));
    // Neither button becomes the dialog's default when it takes the focus, so Enter does not press
    // it through QDialog's default-button handling.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->setContentsMargins(18, 16, 18, 8);
    fields->setHorizontalSpacing(14);
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("Fiscal Year"), ComboBox1);
    fields->addRow(QStringLiteral("Today"), DateTimePicker1);
    fields->addRow(QStringLiteral("Username"), edtUserName);
    fields->addRow(QStringLiteral("Password"), Edit1);

    auto *rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(Button1, QDialogButtonBox::AcceptRole);
    buttons->addButton(Button2, QDialogButtonBox::RejectRole);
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
    // Fixes the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(ComboBox1, DateTimePicker1);
    setTabOrder(DateTimePicker1, edtUserName);
    setTabOrder(edtUserName, Edit1);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &TLoginfrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TLoginfrm::Button2Click);
    // Installed before the form's keys and colours, so a box left gets its normal colour
    // before its step runs (the later filter sees the event first).
    ComboBox1->installEventFilter(this);
    edtUserName->installEventFilter(this);
    FormHelper::install(this, Button1);

    // From here on, readers of Loginfrm see this form's controls through the overridden accessors;
    // the destructor puts the default back.
    Loginfrm = this;
    NormalColor = QColor(255, 255, 255);
    FocusColor = QColor(255, 255, 0);
    // A new form always starts on firm 1 with no failed attempts.
    CurrentFirm = 1;
    LoginAttempts = 0;
    FormHelper::runGuarded([this] { LoadAliasList(ComboBox1); });
    ComboBox1->setFocus();
}

TLoginfrm::~TLoginfrm()
{
    // Resets only while Loginfrm still points here, so another form that took it over is not
    // undone.
    if (Loginfrm == this)
        Loginfrm = &defaultFields;
}

QString TLoginfrm::aliasText() const
{
    return ComboBox1->currentText();
}

void TLoginfrm::setAliasText(const QString &alias)
{
    // An alias not in the list is added first, so the selection always lands on an entry.
    if (ComboBox1->findText(alias) < 0)
        ComboBox1->addItem(alias);
    ComboBox1->setCurrentIndex(ComboBox1->findText(alias));
}

QString TLoginfrm::userNameText() const
{
    return edtUserName->text();
}

void TLoginfrm::setUserNameText(const QString &name)
{
    edtUserName->setText(name);
}

QString TLoginfrm::passwordText() const
{
    return Edit1->text();
}

QDate TLoginfrm::todayDate() const
{
    return DateTimePicker1->date();
}

void TLoginfrm::setTodayDate(const QDate &date)
{
    DateTimePicker1->setDate(date);
}

void TLoginfrm::showEvent(QShowEvent *event)
{
    // The title is set again on every show, including the re-shows after a failed or aborted
    // login.
    setWindowTitle(QStringLiteral("Security Check"));
    QDialog::showEvent(event);
}

// Leaving the alias box or the user-name box runs its step; a focus lost to the box's
// own drop-down list or to another window is not leaving it. Nor is going to Cancel: it
// ends the program whatever the box holds, and an alias that cannot be connected must
// not keep it from doing so.
bool TLoginfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            QApplication::focusWidget() != Button2) {
            if (watched == ComboBox1)
                ComboBox1Exit();
            else if (watched == edtUserName)
                edtUserNameExit();
        }
    }
    // The event is never consumed, so the boxes still get their normal focus-out handling.
    return QDialog::eventFilter(watched, event);
}

namespace {
// Gives the focus back once the focus change under way has finished.
void refocus(QWidget *w)
{
    // The timer is tied to the widget, so the refocus is dropped if the widget is destroyed first.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}
} // namespace

void TLoginfrm::ComboBox1Exit()
{
    // Set only once both connections succeed. Any failure before that, refused or thrown, sends
    // the focus back to the alias box.
    bool connected = false;
    FormHelper::runGuarded([this, &connected] {
        const QString alias = ComboBox1->currentText();
        // The second connection is tried only when the first succeeds.
        if (!ConnectBde(QStringLiteral("dCorvane"), alias) ||
            !ConnectAdo(QStringLiteral("aCorvane"), alias, QStringLiteral("SQL"), QStringLiteral("YES")))
            return;
        connected = true;
        ServerType = GetConfigValue(QStringLiteral("DATABASE"));
        EnsureWorkDirs(alias);
        // Today's date goes in first and stays if CURRENT_DATE is not a date. That throw comes
        // after connected is set, so it does not hold the focus in the alias box.
        DateTimePicker1->setDate(Clock::today());
        Query q;
        q.add(QStringLiteral("select * from Config where item='CURRENT_DATE'"));
        q.open();
        // A missing row is read as empty text and goes through the same parse check.
        const QString text = q.eof() ? QString() : q.str(QStringLiteral("value"));
        const QDateTime business = DbDate::fromText(text);
        if (!business.isValid())
            throw std::runtime_error(
                (QStringLiteral("The business date (CURRENT_DATE) is not a date: '") + text + QLatin1Char('\''))
                    .toStdString());
        DateTimePicker1->setDate(DateOnly(business));
    });
    if (!connected)
        refocus(ComboBox1);
}

void TLoginfrm::edtUserNameExit()
{
    FormHelper::runGuarded([this] {
        const QString name = edtUserName->text().trimmed();
        const std::optional<LoginUser> user = FindLoginUser(name);
        if (!user) {
            edtUserName->clear();
            // An unknown name clears the box and keeps the focus there, but an empty box may be
            // left freely.
            if (!name.isEmpty())
                refocus(edtUserName);
            return;
        }
        // The box shows the stored name in full; for example "adm" becomes "admin".
        edtUserName->setText(user->userName);
        // The report period follows the date in the picker, which holds the database's business
        // date only after the alias box has been left.
        LoginDate = DateTimePicker1->date();
        if (!SetReportPeriod(LoginDate))
            throw std::runtime_error((QStringLiteral("The business date ") + DbDate::toText(LoginDate) +
                                      QStringLiteral(" has no day in the calendar."))
                                         .toStdString());
    });
}

void TLoginfrm::Button1Click()
{
    // A click by its shortcut leaves the box the user was in, as a mouse click does.
    Button1->setFocus(Qt::ShortcutFocusReason);
    // The focus move above runs the left box's exit step before logIn starts, since the shortcut
    // reason is not one the filter ignores.
    FormHelper::runGuarded([this] { logIn(); });
}

void TLoginfrm::Button2Click()
{
    endProgram();
}

void TLoginfrm::logIn()
{
    // An unknown user ends the click without a prompt.
    const std::optional<LoginUser> user = FindLoginUser(edtUserName->text().trimmed());
    if (!user)
        return;
    edtUserName->setText(user->userName);
    UserId = user->userId;
    // Both rates must be numbers in config, and a bad one throws before the password is checked.
    VatPercent = configNumber(QStringLiteral("VAT"));
    ItemServiceChargePercent = configNumber(QStringLiteral("SERVICECHARGE"));

    // The password is checked while the form is still shown: a stored password that
    // cannot be read is a failed attempt, never a program without a window.
    bool matches = false;
    try {
        matches = LoginPasswordMatches(Edit1->text(), user->password);
    } catch (const std::exception &) {
        Prompts::current().warn(QStringLiteral("The stored password of ") + user->userName +
                                QStringLiteral(" cannot be read. Ask the administrator to set it again."));
    }
    if (!matches) {
        wrongPassword();
        return;
    }

    // Hidden while the login is recorded and the state loaded; every failing path below shows the
    // form again.
    hide();
    try {
        // The login number is drawn under the transaction's write lock: two workstations
        // logging in at once never share it.
        const bool logged = FormHelper::runTransaction([this] {
            Query q;
            q.add(QStringLiteral("select max(sno)+1 as newcode from userlog"));
            q.open();
            // Any result of 0, including no row, becomes 1.
            LogSno = q.eof() ? 0 : q.integer(QStringLiteral("newcode"));
            if (LogSno == 0)
                LogSno = 1;
            LogLogin(QStringLiteral("dCorvane"), LogSno, UserId);
        });
        // A refused transaction leaves the form shown for another try.
        if (!logged) {
            show();
            return;
        }
        DateType = QStringLiteral("BS");
        try {
            Query alter;
            alter.add(QStringLiteral("alter table pdetail add type varchar(3)"));
            alter.exec();
        } catch (const DbError &) {
            // the column is there already
        }
        LoadFiscalYear();
        LoadLoginConfig();
    } catch (...) {
        show();
        throw;
    }
    // Returns only when the main window closes, and the form is then closed.
    ShowMainWindow();
    endProgram();
}

void TLoginfrm::wrongPassword()
{
    show();
    // The count is a global reset only by the constructor. The first two wrong passwords clear the
    // box for another try; the third ends the program after one message.
    ++LoginAttempts;
    if (LoginAttempts >= 3) {
        Prompts::current().inform(QStringLiteral("Invalid Password"));
        endProgram();
        return;
    }
    Edit1->clear();
    Edit1->setFocus();
}

void TLoginfrm::ShowMainWindow()
{
    MainMenufrm->ShowModal();
}

void TLoginfrm::endProgram()
{
    // Rejected whatever the outcome, even after a good login; the finished signal is what the
    // caller acts on.
    done(QDialog::Rejected);
}
