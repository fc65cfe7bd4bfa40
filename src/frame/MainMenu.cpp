/*
 * Builds the front-office main window: a menu bar from a fixed item list, and a screen of
 * picture-backed bars showing user, alias, dates, clock and firm name. ShowModal shows it
 * maximised, starts the one-second clock and runs FormActivate. FormActivate fills the labels and
 * hides items by the user's rights, which are read through a cache keyed by connection and user,
 * and by program version. It also shows the firms from the Firms table and enables only items that
 * have an action. A click runs the item's command and then FormActivate again; closing asks,
 * reconnects and stamps the logout in Userlog.
 */
#include "frame/MainMenu.h"

#include "frame/FormHelper.h"
#include "frame/MenuCommands.h"
#include "frame/MyFunction.h"
#include "frame/login.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Jpeg.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TMainMenufrm *MainMenufrm = nullptr;

// ---------------------------------------------------------------- the menu

int MainMenuItem::id() const
{
    // Only names of the form "_<number>" have an id: "_17" gives 17, while "CheckOutList1" and the
    // firm items give 0.
    if (!name.startsWith(QLatin1Char('_')))
        return 0;
    return name.mid(1).toInt();
}

QString FirmItemName(int firm)
{
    // Firms 7 and 13 take the upper-case prefix; both spellings are four characters long, which
    // buildMenu relies on when it reads the number from the fifth character.
    return (firm == 7 || firm == 13 ? QStringLiteral("FIRM") : QStringLiteral("firm")) + QString::number(firm);
}

const QList<MainMenuItem> &MainMenuItems()
{
    // Built once on first use. Each parent is added before its children, because buildMenu looks
    // up a parent's menu when it reaches the child.
    static const QList<MainMenuItem> items = [] {
        QList<MainMenuItem> all;
        auto add = [&all](const char *name, const char *caption, const char *parent = "", const char *shortcut = "",
                          bool separatorBefore = false) {
            all.append({QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(parent),
                        QString::fromLatin1(shortcut), separatorBefore});
        };
        add("_1", "&Firm");
        // All 26 firm items sit under "_1" in order; ShowFirmMenu later shows, hides and renames
        // them.
        for (int firm = 1; firm <= 26; ++firm)
            all.append({FirmItemName(firm), FirmItemName(firm), QStringLiteral("_1"), QString(), false});
        add("_2", "Reception");
        add("_3", "Guest Check-In", "_2");
        add("_4", "Guest Check-Out", "_2");
        add("_5", "Point of Sales");
        add("_6", "Check Entry", "_5");
        add("_7", "Edit Printed Check", "_5");
        add("_8", "Allowance Check", "_5");
        add("_9", "Display Check", "_5");
        add("_10", "House keeping");
        add("_11", "Room Change", "_10");
        add("_12", "Room Maintaince", "_10");
        add("_13", "Room Stock", "_10");
        add("_14", "Reception Report");
        add("_15", "Checkin List", "_14");
        add("_16", "Checked Out List", "_14");
        add("CheckOutList1", "Expected Check Out List", "_14");
        add("_17", "Room Rack List", "_14");
        add("_18", "Room VD List", "_14");
        add("_19", "Inhouse List", "_14", "", true);
        add("_20", "Guest Trial", "_14");
        add("_21", "POS-Report");
        add("_22", "Sales Book", "_21");
        add("_23", "Income Summary", "_21");
        add("_24", "Invoice Detail", "_21");
        add("_25", "Source Summary", "_21");
        add("_26", "Source Detail", "_21");
        add("_27", "Cash Register", "_21", "", true);
        add("_28", "Transfer to Source Summary", "_21");
        add("_29", "Catalogue");
        add("_30", "Room Group Master Setup", "_29");
        add("_31", "Room Master Setup", "_29");
        add("_32", "Source Master Setup", "_29");
        add("_33", "Nationality Master", "_29");
        add("ItemGroupMaster1", "Item Group Master", "_29");
        add("_34", "Item Master", "_29");
        add("_35", "Guest Master", "_29");
        // A doubled ampersand shows one literal "&" in the caption.
        add("_36", "Maintaince && Utility");
        add("_37", "Day Close", "_36");
        add("_38", "Year Closing", "_36", "Ctrl+F10");
        add("_39", "Fiscal Year Close", "_36");
        add("_40", "Fiscal Year Re-Open", "_36");
        add("_41", "Calculator", "_36", "F8", true);
        add("_42", "Change Effective Date", "_36", "Alt+Z");
        add("_43", "Date Convertor", "_36", "F12");
        add("_44", "Backup Database", "_36", "", true);
        add("_45", "&Setup");
        add("_46", "&User Setup", "_45");
        add("_47", "Master Password Change", "_45");
        add("_48", "Menu Control", "_45");
        add("_49", "Company Setup", "_45", "", true);
        add("_50", "E&xit", "", "Esc");
        return all;
    }();
    return items;
}

namespace MainMenuRights {

QStringList hiddenByRights(int userId, const QSet<int> &rights)
{
    QStringList hidden;
    // User 1 sees every item, whatever the rights.
    if (userId == 1)
        return hidden;
    // Calculator (41), Date Convertor (43), Backup Database (44) and E&xit (50) are open to all.
    for (int id = 1; id <= 49; ++id) {
        if (id == 41 || id == 43 || id == 44)
            continue;
        // Each other id from 1 to 49 without a right is hidden: rights {2, 3} hide "_1", "_4" to
        // "_40", "_42" and "_45" to "_49". Items with other names are never hidden here.
        if (!rights.contains(id))
            hidden << QLatin1Char('_') + QString::number(id);
    }
    return hidden;
}

QStringList hiddenByVersion(const QString &version)
{
    // Only the exact version text "RESTURANT" hides anything: the reception, housekeeping and
    // reception report menus, and the first four catalogue setups.
    if (version != QLatin1String("RESTURANT"))
        return {};
    return {QStringLiteral("_2"),  QStringLiteral("_10"), QStringLiteral("_14"), QStringLiteral("_30"),
            QStringLiteral("_31"), QStringLiteral("_32"), QStringLiteral("_33")};
}

} // namespace MainMenuRights

QSet<int> MenuRightsQuery::rows(int userId)
{
    Connection &db = Database::connection(QStringLiteral("dCorvane"));
    // Every opening of a connection has its own name in the engine, so a reconnect shows.
    const QString instance = db.db().connectionName();
    // A cache hit needs the same opening of the connection and the same user; otherwise the rights
    // are read again and both keys are replaced.
    if (instance == m_connection && userId == m_userId)
        return m_rows;
    Query query1(db);
    query1.add(QStringLiteral("select menuid "));
    query1.add(QStringLiteral("from usermenu "));
    query1.add(QStringLiteral("where userid=:logid"));
    query1.bind(QStringLiteral("logid"), userId);
    query1.open();
    // Duplicate menuid rows collapse into one in the set.
    QSet<int> rows;
    for (; !query1.eof(); query1.next())
        rows.insert(query1.integer(QStringLiteral("menuid")));
    m_rows = rows;
    m_connection = instance;
    m_userId = userId;
    return m_rows;
}

FirmMenuState ReadFirmMenu()
{
    Query lookup;
    lookup.add(QStringLiteral("Select * from Firms "));
    lookup.open();
    QHash<int, std::pair<bool, QString>> rows;
    FirmMenuState state;
    for (; !lookup.eof(); lookup.next()) {
        // Counts every active row, including firm 1 and numbers past 26, although only firms 2 to
        // 26 get entries below.
        const bool active = lookup.boolean(QStringLiteral("active"));
        rows.insert(lookup.integer(QStringLiteral("firm")), {active, lookup.str(QStringLiteral("FIRMNAME"))});
        if (active)
            ++state.activeFirms;
    }
    // Firm 1 has no entry, because showCurrentFirm names it on its own; a firm without a row keeps
    // the Entry's defaults.
    for (int firm = 2; firm <= 26; ++firm) {
        const auto row = rows.constFind(firm);
        FirmMenuState::Entry entry;
        entry.firm = firm;
        if (row != rows.cend()) {
            entry.visible = row->first;
            entry.name = row->second;
        }
        state.entries.append(entry);
    }
    return state;
}

// ---------------------------------------------------------------- the window

namespace {

// A picture stretched over the whole widget; the widget may hold other widgets. A round
// picture (the emblem) is cut to its circle so that it sits on the background seamlessly.
class PictureBox : public QWidget {
public:
    enum Shape { Rectangle, Round };
    PictureBox(const QString &name, const QString &resource, QWidget *parent, Shape shape = Rectangle)
        : QWidget(parent), m_shape(shape)
    {
        setObjectName(name);
        m_picture = Jpeg::load(resource).image;
        // A round picture sizes the widget to itself so the circle is not stretched; a rectangle
        // takes whatever size its layout gives.
        if (shape == Round)
            setFixedSize(m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A picture that failed to load paints nothing and leaves the background showing.
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_shape == Round) {
            QPainterPath circle;
            // The circle is inset by 2 pixels, which trims the picture's own edge.
            circle.addEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
            painter.setClipPath(circle);
        }
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
    Shape m_shape;
};

QLabel *barLabel(const QString &name, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Plain text, so names containing "&" or "<" show as written.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = label->font();
    // Ten per cent above the default size, in bold.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The desktop's calculator, when one is installed; like the shell's open, its outcome is ignored.
void startCalculator()
{
    // The first of these found on the path is started, detached; when none is found, nothing
    // happens.
    for (const char *program : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty()) {
            QProcess::startDetached(path, {});
            return;
        }
    }
}

bool isBuiltIn(const QString &name)
{
    // Fiscal Year Close and Re-Open (39, 40) have no action; 41 and 50 are the window's own.
    static const QSet<QString> own{QStringLiteral("_39"), QStringLiteral("_40"), QStringLiteral("_41"),
                                   QStringLiteral("_50")};
    return own.contains(name);
}

} // namespace

TMainMenufrm::TMainMenufrm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainMenufrm"));
    buildMenu();
    buildScreen();
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // Set up here but started only by ShowModal.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TMainMenufrm::Timer1Timer);
}

void TMainMenufrm::buildMenu()
{
    auto *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QHash<QString, QMenu *> submenus;
    const QList<MainMenuItem> &items = MainMenuItems();
    // An item is a submenu when any item names it as its parent.
    auto isSubmenu = [&items](const QString &name) {
        return std::any_of(items.cbegin(), items.cend(), [&name](const MainMenuItem &i) { return i.parent == name; });
    };
    for (const MainMenuItem &entry : items) {
        // Top-level items go on the bar; a child goes in its parent's menu, which was created
        // earlier in the list.
        QWidget *owner = entry.parent.isEmpty() ? static_cast<QWidget *>(bar) : submenus.value(entry.parent);
        if (entry.separatorBefore)
            static_cast<QMenu *>(owner)->addSeparator();
        QAction *action;
        if (isSubmenu(entry.name)) {
            auto *menu = new QMenu(entry.caption, owner);
            submenus.insert(entry.name, menu);
            action = menu->menuAction();
        } else {
            action = new QAction(entry.caption, this);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
            const QString name = entry.name;
            // A firm item carries its number after the four-letter prefix: "firm12" gives 12 and
            // "FIRM7" gives 7.
            const int firm = entry.parent == QLatin1String("_1") ? name.mid(4).toInt() : 0;
            if (firm)
                connect(action, &QAction::triggered, this, [this, firm] { firmClick(firm); });
            else
                connect(action, &QAction::triggered, this, [this, name] { itemClick(name); });
        }
        action->setObjectName(entry.name);
        owner->addAction(action);
        // Every action, whether a submenu or not, is kept by item name for item().
        m_items.insert(entry.name, action);
    }
}

void TMainMenufrm::buildScreen()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *topBar = new QWidget(central);
    topBar->setObjectName(QStringLiteral("TopBar"));
    topBar->setAttribute(Qt::WA_StyledBackground);
    topBar->setStyleSheet(QStringLiteral("#TopBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                         " stop:0 #3a4654, stop:1 #1a2129); }"));
    auto *top = new QHBoxLayout(topBar);
    top->setContentsMargins(12, 5, 12, 5);
    m_label6 = barLabel(QStringLiteral("Label6"), Qt::AlignLeft, topBar);
    m_label5 = barLabel(QStringLiteral("Label5"), Qt::AlignRight, topBar);
    top->addWidget(m_label6, 1);
    top->addWidget(m_label5, 1);

    auto *image1 = new PictureBox(QStringLiteral("Image1"), QStringLiteral(":/data/background.jpg"), central);
    auto *middle = new QVBoxLayout(image1);
    middle->setContentsMargins(40, 40, 40, 24);
    m_label4 = new QLabel(image1);
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label4->setTextFormat(Qt::PlainText);
    m_label4->setWordWrap(true);
    m_label4->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont large = m_label4->font();
    large.setPointSize(36);
    large.setBold(true);
    m_label4->setFont(large);
    auto *shadow = new QGraphicsDropShadowEffect(m_label4);
    shadow->setBlurRadius(12);
    shadow->setOffset(2, 3);
    shadow->setColor(QColor(0, 0, 0, 160));
    m_label4->setGraphicsEffect(shadow);
    auto *image2 =
        new PictureBox(QStringLiteral("Image2"), QStringLiteral(":/data/emblem.jpg"), image1, PictureBox::Round);
    // Stretches of 1 and 2 put the firm name about a third of the way down, with the emblem at the
    // bottom right.
    middle->addStretch(1);
    middle->addWidget(m_label4);
    middle->addStretch(2);
    middle->addWidget(image2, 0, Qt::AlignRight | Qt::AlignBottom);

    auto *image3 = new PictureBox(QStringLiteral("Image3"), QStringLiteral(":/data/bar.jpg"), central);
    auto *bottom = new QHBoxLayout(image3);
    bottom->setContentsMargins(12, 7, 12, 7);
    m_label3 = barLabel(QStringLiteral("Label3"), Qt::AlignLeft, image3);
    m_label1 = barLabel(QStringLiteral("Label1"), Qt::AlignHCenter, image3);
    m_label2 = barLabel(QStringLiteral("Label2"), Qt::AlignRight, image3);
    bottom->addWidget(m_label3, 1);
    bottom->addWidget(m_label1, 1);
    bottom->addWidget(m_label2, 1);

    column->addWidget(topBar);
    column->addWidget(image1, 1);
    column->addWidget(image3);
    setCentralWidget(central);
    resize(1024, 700);
}

QAction *TMainMenufrm::item(const QString &name) const
{
    // Gives null for a name that is not in the menu list.
    return m_items.value(name);
}

void TMainMenufrm::ShowModal()
{
    QEventLoop loop;
    // The window may be deleted while the loop runs; the guard then ends the loop instead of
    // touching freed memory.
    QPointer<TMainMenufrm> self(this);
    // Where no window manager maximises, the window still covers the desktop.
    if (QScreen *desktop = screen())
        setGeometry(desktop->availableGeometry());
    showMaximized();
    m_timer->start();
    // Called at once so the clock shows before the first tick, which comes a second later.
    Timer1Timer();
    FormActivate();
    // Returns once the window is hidden or deleted, as a modal call would.
    while (self && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void TMainMenufrm::FormActivate()
{
    // A database error ends the remaining steps; the window keeps what it shows.
    FormHelper::runGuarded([this] {
        m_label5->setText(Loginfrm->aliasText());
        m_label6->setText(QStringLiteral("User : ") + Loginfrm->userNameText());
        // Rights are applied before ShowFirmMenu, which reads m_hidden to decide whether the Firm
        // menu may show.
        applyHidden(MainMenuRights::hiddenByRights(Loginfrm->UserId, m_rights.rows(Loginfrm->UserId)));
        ShowDates();
        ShowFirmMenu();
        showCurrentFirm();
        // Items hidden in earlier activations stay in m_hidden, because applyHidden only adds.
        applyHidden(MainMenuRights::hiddenByVersion(GetConfigValue(QStringLiteral("VERSION"))));
        enableCommands();
        if (Loginfrm->LoginDate != Clock::today())
            Prompts::current().inform(QStringLiteral("Mismatch, Login Date / System Date "));
    });
}

void TMainMenufrm::ShowDates()
{
    const QDate date = Loginfrm->todayDate();
    const QString bs = AdToBsDate(date);
    // Takes the two characters from offset 8 and the first four of the BS text: for "2080/05/12"
    // the label reads "<month name> 12, 2080".
    m_label2->setText(BsMonthName(date) + QLatin1Char(' ') + bs.mid(8, 2) + QStringLiteral(", ") + bs.left(4));
    // Day and month names in English whatever the machine's language.
    m_label3->setText(
        QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dddd, MMMM dd, yyyy ")));
}

void TMainMenufrm::ShowFirmMenu()
{
    const FirmMenuState state = ReadFirmMenu();
    for (const FirmMenuState::Entry &entry : state.entries) {
        QAction *action = item(FirmItemName(entry.firm));
        // Visibility comes straight from the firm's active flag; a hidden firm keeps its old
        // caption.
        action->setVisible(entry.visible);
        if (entry.visible)
            action->setText(EscapeAmpersand(entry.name));
    }
    // The Firm menu is worth offering only when there is a choice between active firms.
    Loginfrm->ActiveFirmCount = state.activeFirms;
    // With one active firm or none, the Firm menu is hidden: 2 active firms show it and 1 does
    // not.
    item(QStringLiteral("_1"))->setVisible(!m_hidden.contains(QStringLiteral("_1")) && state.activeFirms > 1);
}

void TMainMenufrm::showCurrentFirm()
{
    // Each activation returns to firm 1, with its name and type.
    CurrentFirm = 1;
    GetFirmType(1);
    GetFirmName(1);
    item(FirmItemName(1))->setText(EscapeAmpersand(FirmName));
    setWindowTitle(FirmName);
    // A label without a buddy shows "&" as it is.
    m_label4->setText(FirmName);
}

void TMainMenufrm::firmClick(int firm)
{
    // Guarded, so a database error leaves the previous firm's caption and title showing, though
    // CurrentFirm may already have changed.
    FormHelper::runGuarded([this, firm] {
        CurrentFirm = firm;
        GetFirmName(firm);
        GetFirmType(firm);
        setWindowTitle(FirmName);
        m_label4->setText(FirmName);
    });
}

void TMainMenufrm::applyHidden(const QStringList &names)
{
    for (const QString &name : names) {
        // Recorded so that ShowFirmMenu does not show "_1" again once it is hidden; every name
        // passed in here is one of the menu's items, so item() is not null.
        m_hidden.insert(name);
        item(name)->setVisible(false);
    }
}

void TMainMenufrm::enableCommands()
{
    // A hidden item, or one in a hidden submenu, does not answer its shortcut: the menu
    // treats invisible actions as disabled.
    for (const MainMenuItem &entry : MainMenuItems()) {
        QAction *action = item(entry.name);
        // Submenu actions are skipped; their children are enabled one by one.
        if (action->menu())
            continue;
        const bool offered =
            entry.parent == QLatin1String("_1") || isBuiltIn(entry.name) || MenuCommands::has(entry.name);
        action->setEnabled(offered);
    }
}

void TMainMenufrm::itemClick(const QString &name)
{
    // Exit goes through close(), so closeEvent still asks and stamps the logout.
    if (name == QLatin1String("_50")) {
        close();
        return;
    }
    if (name == QLatin1String("_41")) {
        startCalculator();
        return;
    }
    // Fiscal Year Close and Re-Open end here with nothing done.
    if (isBuiltIn(name))
        return;
    // The command creates its form, shows it modally and releases it, also after an error;
    // the window is then active again.
    FormHelper::runGuarded([&name] { MenuCommands::run(name); });
    // FormActivate refreshes the labels, rights and firms after the command, unless the window was
    // closed meanwhile.
    if (isVisible())
        FormActivate();
}

void TMainMenufrm::Timer1Timer()
{
    m_label1->setText(TimeWithAmPm(Clock::now().time()));
}

void TMainMenufrm::CloseWithoutAsking()
{
    // Skips the question, the reconnect and the logout stamp in closeEvent.
    m_closeAsked = true;
    close();
}

void TMainMenufrm::closeEvent(QCloseEvent *event)
{
    if (!m_closeAsked) {
        // A refused question or a failed reconnect keeps the window open; reconnecting first gives
        // the stamp an open connection.
        if (!Prompts::current().confirm(QStringLiteral("Are You Sure"), QStringLiteral("End the program")) ||
            !reconnect()) {
            event->ignore();
            return;
        }
        stampLogout();
    }
    // Stopped on every accepted close, whether the user was asked or not.
    m_timer->stop();
    event->accept();
}

bool TMainMenufrm::reconnect()
{
    const QString alias = Loginfrm->aliasText();
    // The grid connection is tried only when the main one succeeded.
    return ConnectBde(QStringLiteral("dCorvane"), alias) &&
           ConnectAdo(QStringLiteral("aCorvane"), alias, Loginfrm->ServerType, QString());
}

void TMainMenufrm::stampLogout()
{
    // A failed stamp is shown and the window closes all the same, without the stamp.
    const bool stamped = FormHelper::runTransaction([] {
        Query query2;
        // Stamps the logout time on the Userlog row that has this login's number.
        query2.add(QStringLiteral("UPdate Userlog set OutDate=:OutDate where sno=:sno"));
        query2.bind(QStringLiteral("OutDate"), Clock::now());
        query2.bind(QStringLiteral("sno"), Loginfrm->LogSno);
        query2.exec();
    });
    // The main connection is closed only after a stamp that succeeded.
    if (stamped)
        Database::close(QStringLiteral("dCorvane"));
}
