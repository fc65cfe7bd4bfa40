// The point-of-sale menu items as a user works them: the program's own lookups, copies and
// settlement dialogs driven by keys sent to whatever control has the focus. The bill goes
// to a PDF file, the typed check and the open-check display to PNG files, in the folder
// "artifacts" next to this program.

#include "ReportText.h"
#include "TestEnv.h"

#include "core/PosCheck.h"
#include "core/Session.h"
#include "frame/MainWindow.h"
#include "frame/MasterGrid.h"
#include "frontoffice/Seeks.h"
#include "platform/Database.h"
#include "platform/drawing/report/ReportLayout.h"
#include "pos/CheckEntryDialog.h"
#include "pos/CopiesDialog.h"
#include "pos/DisplayCheckDialog.h"
#include "pos/PosCommands.h"
#include "pos/SettleDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs act on the dialog of class T as soon as it is the modal and active one.
template <class T> void whenShown(const std::function<void(T *)> &act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || QApplication::activeWindow() != dialog)
            return whenShown<T>(act);
        act(dialog);
    });
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QCoreApplication::processEvents(); // a box selects its text once it has the focus
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void type(const QString &text)
{
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// The next item lookup: the search text typed and Enter; an empty text takes nothing.
void nextItem(const QString &search)
{
    whenShown<MasterSeek>([search](MasterSeek *seek) {
        QCOMPARE(seek->windowTitle(), QString("Item Search"));
        type(search);
        press(Qt::Key_Return);
    });
}

// The offscreen screen gives no window the activation back when a dialog over it closes;
// a desktop hands it back to the form, whose focus is where the form put it. A lookup that
// opens on entering a box opens once the focus is there: it has answered first.
void backTo(QWidget *form)
{
    QCoreApplication::processEvents();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

QString artifact(const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("artifacts"));
    return dir.filePath(QStringLiteral("artifacts/") + name);
}

} // namespace

class TestCheckMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterPosCommands(); }

    void checkTypedWithTheKeyboardPrintedAndSettled()
    {
        TestEnv env;
        execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (101, 'FOOD', 'CHICKEN "
                "SOUP', 100, 13, 10)");
        execSql("insert into pitem (itemid, ittype, particular, rate, vat, scharge) values (102, 'BEVERAGE', 'MASALA "
                "TEA', 5, 0, 0)");
        Session::current().config.basedOn = "TABLE";
        Session::current().config.directSettle = "NO";
        const QString pdf = artifact("check-entry-bill.pdf");
        QFile::remove(pdf);
        ReportOutput::setSink([&](Report &report, const QString &) { QVERIFY(report.exportPdf(pdf)); });
        // Save & Print, settle the bill, the settlement itself, and leaving the form.
        env.prompts().answers = {Prompts::Yes, Prompts::Yes, Prompts::Yes, Prompts::Yes};

        MainWindow window;
        bool worked = false;
        whenShown<CheckEntryDialog>([&](CheckEntryDialog *form) {
            QCOMPARE(QApplication::focusWidget(), form->cboTableRoom);
            press(Qt::Key_Return);
            type("7");
            press(Qt::Key_Return);
            type("HARI");
            press(Qt::Key_Return);
            type("2");
            nextItem("chicken");
            press(Qt::Key_Return); // on to the item lookup, then the quantity
            backTo(form);
            QCOMPARE(QApplication::focusWidget(), form->txtQty);
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), form->txtKot);
            press(Qt::Key_Tab, Qt::ShiftModifier); // back to the KOT/BOT list
            press(Qt::Key_Down);
            QCOMPARE(form->cboKotType->currentText(), QString("KOT"));
            press(Qt::Key_Return);
            type("31");
            nextItem("masala");
            press(Qt::Key_Return); // the line is written and the next item asked
            backTo(form);
            type("3");
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            press(Qt::Key_Return);
            press(Qt::Key_Tab, Qt::ShiftModifier);
            press(Qt::Key_Down); // BOT
            press(Qt::Key_Return);
            type("31");
            nextItem(QString());
            press(Qt::Key_Return);
            backTo(form);
            QCOMPARE(QApplication::focusWidget(), form->btnSave);
            QCOMPARE(form->check().lines().size(), 2);
            QCOMPARE(form->totalBoxes.net->text(), QString("139.30"));
            QVERIFY(form->grab().save(artifact("check-entry.png")));

            whenShown<CopiesDialog>([](CopiesDialog *copies) {
                QCOMPARE(copies->txtCopies->text(), QString("1"));
                press(Qt::Key_Return);
            });
            whenShown<SettleDialog>([](SettleDialog *settle) {
                QCOMPARE(settle->cboSettleFrom->currentText(), QString("CASH"));
                settle->cboSettleFrom->setFocus();
                press(Qt::Key_Return); // to Settle
                press(Qt::Key_Return);
            });
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->btnSavePrint);
            press(Qt::Key_Return);
            backTo(form);
            press(Qt::Key_Escape);
            worked = true;
        });
        window.item("_6")->trigger();
        ReportOutput::setSink({});
        QVERIFY(worked);
        QCOMPARE(env.prompts().answers.size(), size_t(0));

        const QString billNo = sqlValue("select inv_no from posbook").toString();
        QCOMPARE(billNo.mid(2, 2), QString("SP"));
        QCOMPARE(sqlValue("select settled from posbook").toInt(), 1);
        QCOMPARE(sqlValue("select tblno from posbook").toString(), QString("7"));
        QCOMPARE(sqlValue("select amount from receipt where r_type='Settle'").toDouble(), 139.30);
        QCOMPARE(countRows("select count(*) from pdetail where kot='31'"), 2);
        const QString bill = pdfPages(pdf).join('\f');
        for (const QString &part :
             {QString("TAX INVOICE"), billNo, QString("CHICKEN SOUP"), QString("MASALA TEA"), QString("139.30")})
            QVERIFY2(bill.contains(part), qPrintable(part + " missing in:\n" + bill));

        // The display with an open check in yellow above the bill just made.
        {
            PosCheck check;
            check.tableNo = "12";
            check.addLine(
                {.itemNo = 101, .qty = 1, .rate = 100, .particular = "CHICKEN SOUP", .kot = "32", .type = "KOT"});
            Transaction t;
            check.post(false);
            t.commit();
        }
        execSql("update posbook set settled=0 where inv_no='" + billNo + "'");
        const QString png = artifact("display-check.png");
        whenShown<DisplayCheckDialog>([&](DisplayCheckDialog *display) {
            QCOMPARE(display->gridChecks->rows()->rowCount(), 2);
            display->gridChecks->setCurrentIndex(display->gridChecks->rows()->index(1, 0)); // the bill
            QCoreApplication::processEvents();
            const QImage shot = display->grab().toImage();
            QVERIFY(shot.save(png));
            const QRect openRow = display->gridChecks->visualRect(display->gridChecks->rows()->index(0, 0));
            const QPoint inShot = display->gridChecks->viewport()->mapTo(display, openRow.topLeft() + QPoint(2, 2));
            QCOMPARE(shot.pixelColor(inShot), QColor(Qt::yellow));
            press(Qt::Key_Escape);
        });
        window.item("_9")->trigger();
        QVERIFY(QFile::exists(png));
    }
};

QTEST_MAIN(TestCheckMenu)
#include "tst_checkmenu.moc"
