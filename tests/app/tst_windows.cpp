// Every window the menu opens, as the program shows it: at least as wide as its title and
// inside the screen's available area, frame included, and no box the user cannot type in
// painted as one that takes typing.

#include "Controls.h"
#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "frame/CutoffDateDialog.h"
#include "frame/DateRangeDialog.h"
#include "frame/FrameCommands.h"
#include "frame/MainWindow.h"
#include "frame/Startup.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/GuestSetup.h"
#include "frontoffice/ItemSetup.h"
#include "frontoffice/RoomSetup.h"
#include "frontoffice/Seeks.h"
#include "platform/drawing/QtPrompts.h"
#include "platform/drawing/WindowFit.h"
#include "pos/CopiesDialog.h"
#include "pos/PosCommands.h"
#include "pos/SettleDialog.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// What is wrong with how window is shown; empty when nothing is.
QString misfit(QWidget *window)
{
    const QString title = window->windowTitle();
    QString faults;
    if (window->width() < WindowFit::titleWidth(window))
        faults += QStringLiteral("narrower (%1) than its title \"%2\" (%3); ")
                      .arg(window->width())
                      .arg(title)
                      .arg(WindowFit::titleWidth(window));
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry()))
        faults += QStringLiteral("\"%1\" at %2,%3 %4x%5 leaves the screen %6x%7; ")
                      .arg(title)
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height())
                      .arg(area.width())
                      .arg(area.height());
    for (const QWidget *box : window->findChildren<QWidget *>()) {
        const auto *edit = qobject_cast<const QLineEdit *>(box);
        const auto *memo = qobject_cast<const QPlainTextEdit *>(box);
        const auto *text = qobject_cast<const QTextEdit *>(box);
        const bool readOnly =
            (edit && edit->isReadOnly()) || (memo && memo->isReadOnly()) || (text && text->isReadOnly());
        const bool disabled = (edit || memo || text) && !box->isEnabled();
        // The box that has the focus is yellow, whatever it holds.
        if (!(readOnly || disabled) || box->hasFocus())
            continue;
        if (!looksUntypeable(box))
            faults +=
                QStringLiteral("\"%1\": the %2 box %3 looks editable; ")
                    .arg(title, readOnly ? QStringLiteral("read-only") : QStringLiteral("disabled"), box->objectName());
    }
    return faults;
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterFrameCommands();
        RegisterAdminCommands();
        RegisterFrontOfficeCommands();
        RegisterPosCommands();
        InstallProgramStyle();
    }

    // Each menu command runs while every window it opens is looked at as it becomes the
    // active modal window and then closed (with the windows the form opens as it is shown,
    // such as the master password or the user picker of the menu control); then windows
    // the forms open on the way: the period dialogs, a lookup, a master's dialog, the
    // copies dialog, the settlement and a message box under a long caption.
    void everyWindowFitsItsTitleAndTheScreen()
    {
        TestEnv env(true);
        DateRangeDialog dateRange;
        CutoffDateDialog cutoffDate;
        MainWindow main(&dateRange, &cutoffDate);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.activate();

        QStringList faults;
        QStringList seen;
        QTimer closer;
        closer.setInterval(10);
        QPointer<QWidget> current;
        QDeadlineTimer stuck;
        connect(&closer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == &main)
                return;
            if (modal != current) {
                current = modal;
                stuck = QDeadlineTimer(5000);
                seen << modal->windowTitle();
                faults << misfit(modal);
            } else if (stuck.hasExpired()) {
                faults << QStringLiteral("\"%1\" does not close; ").arg(modal->windowTitle());
                modal->hide();
                return;
            }
            // A form that asks before it closes is answered Yes.
            env.prompts().answers = {Prompts::Yes};
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            env.prompts().answers.clear();
        });
        closer.start();
        for (const MainMenuItem &item : MainMenuItems()) {
            QAction *action = main.item(item.name);
            // Exit ends the run; the calculator is the desktop's.
            if (action->menu() || item.parent == MenuItem::Firms || item.item == MenuItem::Exit ||
                item.item == MenuItem::Calculator)
                continue;
            action->trigger();
        }
        closer.stop();
        QVERIFY2(seen.size() >= 30, qPrintable(seen.join(QStringLiteral(", "))));
        for (const char *expected :
             {"Menu Control", "Change Effective Date", "Company Profile", "Application User Select"})
            QVERIFY2(seen.contains(QString::fromLatin1(expected)), qPrintable(seen.join(QStringLiteral(", "))));

        const std::function<QWidget *()> deeper[] = {
            [] { return new DateRangeDialog; },
            [] { return new CutoffDateDialog; },
            [] { return new MasterSeek(vacantRoomSeek()); },
            [] { return new CodeNameSetup(Sources::setup()); },
            [] { return new RoomSetup; },
            [] { return new GuestSetup; },
            [] { return new ItemSetup; },
            [] { return new CopiesDialog; },
            [] { return new SettleDialog(QStringLiteral("A123")); },
            [] {
                return QtPrompts::createBox(QtPrompts::Kind::Ask, QStringLiteral("Are You Sure"),
                                            QStringLiteral("Change Company Setup"))
                    .release();
            },
        };
        for (const auto &create : deeper) {
            std::unique_ptr<QWidget> window(create());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            faults << misfit(window.get());
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
