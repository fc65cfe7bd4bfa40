/*
 * Builds the main window's menu bar from MainMenuItems and a screen of three bands: user and alias
 * on top, the firm name and a round emblem over a background picture, and the AD date, clock and
 * BS date at the bottom. showModal shows the window maximised and runs a local event loop until
 * the window is hidden or destroyed. activate runs first from showModal and again after each menu
 * command. On each run it applies rights and version hiding, the dates, the firm menu and the
 * current firm. Firm items select a firm; other items go through runItem to MenuCommands with
 * m_context. Closing asks for confirmation, reconnects and stamps the logout unless
 * closeWithoutAsking set the flag.
 */
#include "frame/MainWindow.h"

#include "core/ConnectionRoutines.h"
#include "core/Lookups.h"
#include "core/Session.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frame/LoginConnections.h"
#include "frame/MenuCommands.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/drawing/Jpeg.h"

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
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// ---------------------------------------------------------------- the window

namespace {

// A picture stretched over the whole widget; the widget may hold other widgets. A round
// picture (the emblem) is cut to its circle so that it sits on the background seamlessly.
class PictureBox : public QWidget {
public:
    // Rectangle pictures stretch with their layout; Round keeps the picture's own size and is
    // clipped to a circle.
    enum Shape { Rectangle, Round };
    PictureBox(const QString &name, const QString &resource, QWidget *parent, Shape shape = Rectangle)
        : QWidget(parent), m_shape(shape)
    {
        setObjectName(name);
        m_picture = Jpeg::load(resource).image;
        // Fixing the size to the picture stops the layout from distorting the emblem; with a null
        // picture the size is empty.
        if (shape == Round)
            setFixedSize(m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A picture that did not load leaves the widget transparent, showing whatever lies behind
        // it.
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        if (m_shape == Round) {
            QPainterPath circle;
            // The circle is inset 2 pixels on every side, so a 100 by 100 emblem is clipped to a
            // 96-pixel circle and the antialiased edge stays inside the picture.
            circle.addEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
            painter.setClipPath(circle);
        }
        // The picture is scaled to the whole widget without keeping its aspect ratio.
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
    Shape m_shape;
};

// White bold plain-text label for the two bars, so "&" or "<" in a user or firm name shows as
// typed.
QLabel *barLabel(const QString &name, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont font = label->font();
    // The font grows by a tenth, so 9 points becomes 9.9.
    font.setPointSizeF(font.pointSizeF() * 1.1);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Items that runItem handles itself or ignores; enableCommands keeps them enabled although
// MenuCommands has no entry for them.
bool isBuiltIn(const QString &name)
{
    // Fiscal Year Close and Re-Open (39, 40) have no action; 41 and 50 are the window's own.
    static const QSet<QString> own{QStringLiteral("_39"), QStringLiteral("_40"), QStringLiteral("_41"),
                                   QStringLiteral("_50")};
    return own.contains(name);
}

} // namespace

MainWindow::MainWindow(DateRangeDialog *dateRange, CutoffDateDialog *cutoffDate, QWidget *parent)
    : QMainWindow(parent), m_context{this, dateRange, cutoffDate}
{
    setObjectName(QStringLiteral("MainWindow"));
    buildMenu();
    buildScreen();
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("clockTimer"));
    // One tick a second refreshes the clock; the timer runs only between showModal and closeEvent.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::showClock);
}

void MainWindow::buildMenu()
{
    auto *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QHash<QString, QMenu *> submenus;
    const QList<MainMenuItem> &items = MainMenuItems();
    // An item counts as a submenu when any item names it as parent, so every item costs a scan of
    // the whole list.
    auto isSubmenu = [&items](const QString &name) {
        return std::any_of(items.cbegin(), items.cend(), [&name](const MainMenuItem &i) { return i.parent == name; });
    };
    for (const MainMenuItem &entry : items) {
        // submenus holds only menus already built, so MainMenuItems must list each submenu before
        // its children.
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
            // Children of "_1" are firm items; the text from the fifth character on is their firm
            // number, e.g. four letters then "12" gives 12, and a tail that does not parse gives 0
            // and runs as an ordinary item.
            const int firm = entry.parent == QLatin1String("_1") ? name.mid(4).toInt() : 0;
            if (firm)
                connect(action, &QAction::triggered, this, [this, firm] { chooseFirm(firm); });
            else
                connect(action, &QAction::triggered, this, [this, name] { runItem(name); });
        }
        action->setObjectName(entry.name);
        owner->addAction(action);
        // m_items is the only lookup by name; item() reads it.
        m_items.insert(entry.name, action);
    }
}

void MainWindow::buildScreen()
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
    m_lblUser = barLabel(QStringLiteral("lblUser"), Qt::AlignLeft, topBar);
    m_lblAlias = barLabel(QStringLiteral("lblAlias"), Qt::AlignRight, topBar);
    top->addWidget(m_lblUser, 1);
    top->addWidget(m_lblAlias, 1);

    auto *background =
        new PictureBox(QStringLiteral("picBackground"), QStringLiteral(":/data/background.jpg"), central);
    auto *middle = new QVBoxLayout(background);
    middle->setContentsMargins(40, 40, 40, 24);
    m_lblFirm = new QLabel(background);
    m_lblFirm->setObjectName(QStringLiteral("lblFirm"));
    m_lblFirm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblFirm->setTextFormat(Qt::PlainText);
    m_lblFirm->setWordWrap(true);
    m_lblFirm->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    QFont large = m_lblFirm->font();
    large.setPointSize(36);
    large.setBold(true);
    m_lblFirm->setFont(large);
    auto *shadow = new QGraphicsDropShadowEffect(m_lblFirm);
    shadow->setBlurRadius(12);
    shadow->setOffset(2, 3);
    shadow->setColor(QColor(0, 0, 0, 160));
    m_lblFirm->setGraphicsEffect(shadow);
    auto *emblem =
        new PictureBox(QStringLiteral("picEmblem"), QStringLiteral(":/data/emblem.jpg"), background, PictureBox::Round);
    middle->addStretch(1);
    middle->addWidget(m_lblFirm);
    // Stretch 1 above and 2 below sets the firm name at about a third of the free height.
    middle->addStretch(2);
    middle->addWidget(emblem, 0, Qt::AlignRight | Qt::AlignBottom);

    auto *bar = new PictureBox(QStringLiteral("picBar"), QStringLiteral(":/data/bar.jpg"), central);
    auto *bottom = new QHBoxLayout(bar);
    bottom->setContentsMargins(12, 7, 12, 7);
    m_lblAdDate = barLabel(QStringLiteral("lblAdDate"), Qt::AlignLeft, bar);
    m_lblClock = barLabel(QStringLiteral("lblClock"), Qt::AlignHCenter, bar);
    m_lblBsDate = barLabel(QStringLiteral("lblBsDate"), Qt::AlignRight, bar);
    bottom->addWidget(m_lblAdDate, 1);
    bottom->addWidget(m_lblClock, 1);
    bottom->addWidget(m_lblBsDate, 1);

    column->addWidget(topBar);
    column->addWidget(background, 1);
    column->addWidget(bar);
    setCentralWidget(central);
    // Size before showModal maximises the window.
    resize(1024, 700);
}

QAction *MainWindow::item(const QString &name) const
{
    // An unknown name gives null, and the callers use the result unchecked, so every name they
    // pass must come from MainMenuItems.
    return m_items.value(name);
}

void MainWindow::showModal()
{
    QEventLoop loop;
    // QPointer lets the loop stop if the window is deleted while it waits.
    QPointer<MainWindow> self(this);
    // Where no window manager maximises, the window still covers the desktop.
    if (QScreen *desktop = screen())
        setGeometry(desktop->availableGeometry());
    showMaximized();
    m_clockTimer->start();
    showClock();
    activate();
    // WaitForMoreEvents blocks until an event arrives instead of spinning.
    while (self && isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void MainWindow::activate()
{
    // A database error ends the remaining steps; the window keeps what it shows.
    FormHelper::runGuarded([this] {
        const Session &session = Session::current();
        m_lblAlias->setText(session.alias);
        m_lblUser->setText(QStringLiteral("User : ") + session.userName);
        // Rights are applied before showFirmMenu because showFirmMenu reads m_hidden to decide
        // whether "_1" may be shown.
        applyHidden(MainMenuRights::hiddenByRights(session.userId, m_rights.rows(session.userId)));
        showDates();
        showFirmMenu();
        showCurrentFirm();
        applyHidden(MainMenuRights::hiddenByVersion(GetConfigValue(QStringLiteral("VERSION"))));
        enableCommands();
        // Checked on every activation, so the message returns after each command while the dates
        // differ.
        if (session.loginDate != Clock::today())
            Prompts::current().inform(QStringLiteral("Mismatch, Login Date / System Date "));
    });
}

void MainWindow::showDates()
{
    const QDate date = Session::current().loginDate;
    const QString bs = AdToBsDate(date);
    // AdToBsDate's text is read by position: characters 0 to 3 as the year and 8 to 9 as the day.
    m_lblBsDate->setText(BsMonthName(date) + QLatin1Char(' ') + bs.mid(8, 2) + QStringLiteral(", ") + bs.left(4));
    // Day and month names in English whatever the machine's language.
    m_lblAdDate->setText(
        QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dddd, MMMM dd, yyyy ")));
}

void MainWindow::showFirmMenu()
{
    const FirmMenuState state = ReadFirmMenu();
    for (const FirmMenuState::Entry &entry : state.entries) {
        QAction *action = item(FirmItemName(entry.firm));
        action->setVisible(entry.visible);
        if (entry.visible)
            action->setText(EscapeAmpersand(entry.name));
    }
    // The Firm menu is worth offering only when there is a choice between active firms.
    Session::current().activeFirmCount = state.activeFirms;
    // Without the m_hidden check this line would show a Firm menu that the user's rights had
    // hidden.
    item(QStringLiteral("_1"))->setVisible(!m_hidden.contains(QStringLiteral("_1")) && state.activeFirms > 1);
}

void MainWindow::showCurrentFirm()
{
    Session &session = Session::current();
    // Each activation selects firm 1 again, so a firm chosen from the menu gives way to firm 1
    // once any command finishes.
    session.selectFirm(1);
    item(FirmItemName(1))->setText(EscapeAmpersand(session.firmName));
    showFirm(session.firmName);
}

void MainWindow::chooseFirm(int firm)
{
    FormHelper::runGuarded([this, firm] {
        Session &session = Session::current();
        // If selecting the firm fails, runGuarded catches it and the screen keeps the previous
        // firm.
        session.selectFirm(firm);
        showFirm(session.firmName);
    });
}

void MainWindow::showFirm(const QString &name)
{
    setWindowTitle(name);
    // A label without a buddy shows "&" as it is.
    m_lblFirm->setText(name);
}

void MainWindow::applyHidden(const QStringList &names)
{
    for (const QString &name : names) {
        // Recorded so that later activations, and showFirmMenu, keep the item hidden; nothing
        // removes names.
        m_hidden.insert(name);
        item(name)->setVisible(false);
    }
}

void MainWindow::enableCommands()
{
    // A hidden item, or one in a hidden submenu, does not answer its shortcut: the menu
    // treats invisible actions as disabled.
    for (const MainMenuItem &entry : MainMenuItems()) {
        QAction *action = item(entry.name);
        // Submenus are governed by visibility alone.
        if (action->menu())
            continue;
        // For example, an item that is neither a firm, a built-in nor a known command is greyed
        // out.
        const bool offered =
            entry.parent == QLatin1String("_1") || isBuiltIn(entry.name) || MenuCommands::has(entry.name);
        action->setEnabled(offered);
    }
}

void MainWindow::runItem(const QString &name)
{
    if (name == QLatin1String("_50")) {
        close();
        return;
    }
    if (name == QLatin1String("_41")) {
        Shell::openCalculator(); // its outcome is ignored
        return;
    }
    // Fiscal Year Close and Re-Open do nothing.
    if (isBuiltIn(name))
        return;
    // The command creates its form, shows it modally and releases it, also after an error;
    // the window is then active again.
    FormHelper::runGuarded([this, &name] { MenuCommands::run(name, m_context); });
    // A command that closed the window, as the day close does, gets no further activation.
    if (isVisible())
        activate();
}

void MainWindow::showClock()
{
    m_lblClock->setText(TimeWithAmPm(Clock::now().time()));
}

void MainWindow::closeWithoutAsking()
{
    // Never reset, so after this call any later close also skips the question and the stamp.
    m_closeAsked = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeAsked) {
        // A "no" or a failed reconnection keeps the window open; the reconnection comes first so
        // that the logout stamp has a live connection.
        if (!Prompts::current().confirm(QStringLiteral("Are You Sure"), QStringLiteral("End the program")) ||
            !ReconnectDatabase()) {
            event->ignore();
            return;
        }
        stampLogout();
    }
    // Accepting hides the window, which ends showModal's loop.
    m_clockTimer->stop();
    event->accept();
}

void MainWindow::stampLogout()
{
    // A failed stamp is shown and the window closes all the same, without the stamp.
    const bool stamped =
        FormHelper::runTransaction([] { LogLogout(ConnectionName::Main, Session::current().logSno, Clock::now()); });
    // The Main connection is closed only after the stamp has been committed; after a failure it
    // stays open.
    if (stamped)
        Database::close(ConnectionName::Main);
}
