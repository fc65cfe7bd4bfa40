#include "ReportText.h"
#include "TestEnv.h"
#include "frame/Export_File.h"
#include "frame/MenuCommands.h"
#include "frame/login.h"
#include "frontoffice/FrontOfficeCommands.h"
#include "frontoffice/Item.h"
#include "frontoffice/ItemGroup.h"
#include "frontoffice/ItemGroupSetup.h"
#include "frontoffice/Itemseek.h"
#include "frontoffice/Itemsetup.h"
#include "frontoffice/Nation.h"
#include "frontoffice/Nationseek.h"
#include "frontoffice/Nationsetup.h"
#include "frontoffice/Smaster.h"
#include "frontoffice/Smastersetup.h"
#include "frontoffice/Sourceseek.h"
#include "platform/Database.h"
#include "platform/Shell.h"
#include "platform/report/ReportLayout.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

int count(const QString &sql)
{
    Query q;
    q.add(sql);
    q.open();
    return q.integer(q.columnName(0));
}

void run(const QString &sql)
{
    Query q;
    q.add(sql);
    q.exec();
}

// Runs `act` on the next modal dialog as soon as it is shown.
void whenModal(const std::function<void(QWidget *)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return whenModal(act);
        act(modal);
    });
}

template <class T> T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void typeInto(QWidget *form, const char *box, const QString &text)
{
    auto *edit = child<QLineEdit>(form, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void showActive(QWidget *form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void saveWithYes(TestEnv &env, QWidget *dialog)
{
    env.prompts().answers.push_back(Prompts::Yes);
    child<QPushButton>(dialog, "btnSave")->click();
}

} // namespace

class TestMasters : public QObject {
    Q_OBJECT

private slots:
    void sourceKeysFollowTheHundredAndOneRule_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty table") << QList<int>{} << 101;
        QTest::newRow("after the first") << QList<int>{101} << 102;
        QTest::newRow("only key 5") << QList<int>{5} << 6;
    }
    void sourceKeysFollowTheHundredAndOneRule()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, expected);
        TestEnv env;
        for (int key : stored)
            run(QString("insert into bsource values (%1, 'S%1')").arg(key));
        TSmastersetup_frm dialog;
        dialog.show();
        QCOMPARE(dialog.txtsourceid->text(), QString::number(expected));
        QVERIFY(!dialog.txtsourceid->isEnabled());
        QTest::keyClicks(dialog.txtsourcenm, "new agent");
        QCOMPARE(dialog.txtsourcenm->text(), QString("NEW AGENT"));
        saveWithYes(env, &dialog);
        QCOMPARE(env.prompts().shown.back().text, QString("Are You Sure"));
        QCOMPARE(env.prompts().shown.back().caption, QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.back().defaultAnswer, Prompts::No);
        QCOMPARE(
            count(QString("select count(*) from bsource where sourceid=%1 and sourcenm='NEW AGENT'").arg(expected)), 1);
    }

    void keyIsDrawnAgainWhenSaving()
    {
        TestEnv env;
        TSmastersetup_frm dialog;
        dialog.show();
        QCOMPARE(dialog.txtsourceid->text(), QString("101"));
        run("insert into bsource values (101, 'OTHER WORKSTATION')");
        QTest::keyClicks(dialog.txtsourcenm, "mine");
        saveWithYes(env, &dialog);
        QCOMPARE(count("select sourceid from bsource where sourcenm='MINE'"), 102);
        QCOMPARE(count("select count(*) from bsource where sourceid=101 and sourcenm='OTHER WORKSTATION'"), 1);
    }

    void answeringNoWritesNothingAndKeepsTheDialog()
    {
        TestEnv env;
        TSmastersetup_frm dialog;
        dialog.show();
        QTest::keyClicks(dialog.txtsourcenm, "maybe");
        env.prompts().answers.push_back(Prompts::No);
        dialog.btnSave->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(count("select count(*) from bsource"), 0);
    }

    void listAddsEditsAndMovesToTheSavedRow()
    {
        TestEnv env(true);
        Tsmaster_frm list;
        list.show();
        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtsourcenm", "ANNAPURNA AGENCY");
            saveWithYes(env, dialog);
        });
        list.btnAdd->click();
        QCOMPARE(list.DBGrid1->current("sourcenm").toString(), QString("ANNAPURNA AGENCY"));
        QCOMPARE(list.DBGrid1->current("sourceid").toInt(), 104);

        list.DBGrid1->locate("sourceid", 102);
        whenModal([&](QWidget *dialog) {
            QCOMPARE(child<QLineEdit>(dialog, "txtsourceid")->text(), QString("102"));
            QCOMPARE(child<QLineEdit>(dialog, "txtsourcenm")->text(), QString("VALLEY TRAVELS"));
            typeInto(dialog, "txtsourcenm", "VALLEY TRAVELS PVT");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        QCOMPARE(list.DBGrid1->current("sourceid").toInt(), 102);
        QCOMPARE(count("select count(*) from bsource where sourcenm='VALLEY TRAVELS PVT'"), 1);
        QCOMPARE(count("select count(*) from bsource"), 4);
    }

    void searchTextWithAQuote()
    {
        TestEnv env(true);
        run("insert into bsource values (150, 'O''BRIEN TOURS')");
        run("insert into nation values ('CI', 'COTE D''IVOIRE')");
        run("insert into pitem (itemid, ittype, particular, rate) values (150, 'FOOD', 'CHEF''S SPECIAL', 500)");
        const auto searchFinds = [](QWidget *form, QLineEdit *box, MasterGrid *grid, const QString &text,
                                    const QString &field, const QString &expected) {
            form->show();
            QTest::keyClicks(box, text);
            QCOMPARE(grid->rows()->rowCount(), 1);
            QCOMPARE(grid->current(field).toString(), expected);
        };
        Tsmaster_frm sources;
        searchFinds(&sources, sources.Edit1, sources.DBGrid1, "o'b", "sourcenm", "O'BRIEN TOURS");
        TSourceseek_frm sourceSeek;
        searchFinds(&sourceSeek, sourceSeek.Edit1, sourceSeek.DBGrid1, "o'b", "sourcenm", "O'BRIEN TOURS");
        TNation_frm nations;
        searchFinds(&nations, nations.Edit1, nations.DBGrid1, "d'i", "natid", "CI");
        TNationseek_frm nationSeek;
        searchFinds(&nationSeek, nationSeek.Edit1, nationSeek.DBGrid1, "d'i", "natid", "CI");
        TItem_frm items;
        searchFinds(&items, items.Edit1, items.DBGrid1, "f's", "itemid", "150");
        TItemSeek_frm itemSeek;
        searchFinds(&itemSeek, itemSeek.Edit1, itemSeek.DBGrid1, "f's", "itemid", "150");

        // An empty search box lists every row, by name.
        sources.Edit1->clear();
        sources.refreshqry("");
        QCOMPARE(sources.DBGrid1->rows()->rowCount(), 4);
        QCOMPARE(sources.DBGrid1->current("sourcenm").toString(), QString("EVEREST TOURS & TRAVELS"));
    }

    void deleteIsRefusedForARowInUse()
    {
        TestEnv env(true);
        run("insert into inhouse (guestid, roomno, sourceid, checkout) values (101, 101, 101, 1)");
        run("insert into posbook (inv_no, fy, firm, sourceid) values ('AHSP0000001', 'A', 1, 102)");
        Tsmaster_frm sources;
        for (int used : {101, 102}) {
            QVERIFY(sources.DBGrid1->locate("sourceid", used));
            sources.btnDelete->click();
            QCOMPARE(env.prompts().last(), QString("Record Found"));
        }
        QCOMPARE(count("select count(*) from bsource"), 3);
        QVERIFY(sources.DBGrid1->locate("sourceid", 103));
        env.prompts().answers.push_back(Prompts::Yes);
        sources.btnDelete->click();
        QCOMPARE(env.prompts().shown.back().caption, QString("Record Delete"));
        QCOMPARE(count("select count(*) from bsource where sourceid=103"), 0);
        QCOMPARE(sources.DBGrid1->rows()->rowCount(), 2);

        TNation_frm nations;
        QVERIFY(nations.DBGrid1->locate("natid", "NP")); // guest 101 is Nepalese
        nations.btnDelete->click();
        QCOMPARE(env.prompts().last(), QString("Record Found"));
        QCOMPARE(count("select count(*) from nation where natid='NP'"), 1);

        run("insert into pdetail (inv_no, itemid, qty) values ('AHSP0000001', 104, 1)");
        TItem_frm items;
        QVERIFY(items.DBGrid1->locate("itemid", 104));
        items.btnDelete->click();
        QCOMPARE(env.prompts().last(), QString("Record Found"));
        QCOMPARE(count("select count(*) from pitem where itemid=104"), 1);
    }

    void nationalityCodeCannotChangeInEdit()
    {
        TestEnv env(true);
        TNation_frm list;
        list.show();
        QVERIFY(list.DBGrid1->locate("natid", "IN"));
        whenModal([&](QWidget *dialog) {
            auto *code = child<QLineEdit>(dialog, "txtnatid");
            QVERIFY(code->isReadOnly());
            code->setText("NP"); // not possible by keyboard; the update stays keyed by the stored code
            typeInto(dialog, "txtnationality", "INDIAN CITIZEN");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        QCOMPARE(count("select count(*) from nation where natid='IN' and nationality='INDIAN CITIZEN'"), 1);
        QCOMPARE(count("select count(*) from nation where natid='NP' and nationality='NEPALESE'"), 1);
        QCOMPARE(list.DBGrid1->current("natid").toString(), QString("IN"));
    }

    void addingAnExistingNationalityCode()
    {
        TestEnv env(true);
        TNationsetup_frm dialog;
        dialog.show();
        QTest::keyClicks(dialog.txtnatid, "in");
        QTest::keyClicks(dialog.txtnationality, "indian again");
        dialog.btnSave->click();
        QCOMPARE(env.prompts().last(), QString("Already Exist"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(count("select count(*) from nation"), 7);
        QCOMPARE(count("select count(*) from nation where nationality='INDIAN'"), 1);
    }

    void addingFromALookupWithF6()
    {
        TestEnv env(true);
        TNationseek_frm seek;
        seek.show();
        whenModal([&](QWidget *dialog) {
            QCOMPARE(dialog->windowTitle(), QString("National Add/Edit"));
            typeInto(dialog, "txtnatid", "XX");
            typeInto(dialog, "txtnationality", "NOWHERE");
            child<QPushButton>(dialog, "btnCancel")->click();
        });
        QTest::keyClick(seek.Edit1, Qt::Key_F6);
        QCOMPARE(count("select count(*) from nation"), 7);
        QCOMPARE(seek.DBGrid1->rows()->rowCount(), 0); // reloaded with the name typed

        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtnatid", "FR");
            typeInto(dialog, "txtnationality", "FRENCH");
            saveWithYes(env, dialog);
        });
        QTest::keyClick(seek.Edit1, Qt::Key_F6);
        QCOMPARE(seek.DBGrid1->rows()->rowCount(), 1);
        QTest::keyClick(seek.Edit1, Qt::Key_Return);
        QCOMPARE(seek.NatId, QString("FR"));
        QCOMPARE(seek.Nationality, QString("FRENCH"));

        TSourceseek_frm sources;
        sources.show();
        whenModal([&](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        QTest::keyClick(sources.Edit1, Qt::Key_F6);
        QCOMPARE(count("select count(*) from bsource"), 3);
    }

    void closingALookupReturnsTheCurrentRow()
    {
        TestEnv env(true);
        TNationseek_frm nations;
        showActive(&nations);
        QTest::keyClick(nations.Edit1, Qt::Key_Down);
        QVERIFY(nations.DBGrid1->hasFocus());
        QTest::keyClick(nations.DBGrid1, Qt::Key_Down); // AMERICAN, BRITISH, ...
        QCOMPARE(nations.Edit1->text(), QString("BRITISH"));
        QTest::keyClick(nations.DBGrid1, Qt::Key_Escape);
        QVERIFY(!nations.isVisible());
        QCOMPARE(nations.NatId, QString("GB"));
        QCOMPARE(nations.Nationality, QString("BRITISH"));

        // In the source lookup Esc moves between box and grid; Enter closes.
        TSourceseek_frm sources;
        showActive(&sources);
        QTest::keyClick(sources.Edit1, Qt::Key_Escape);
        QVERIFY(sources.DBGrid1->hasFocus());
        QTest::keyClick(sources.DBGrid1, Qt::Key_Escape);
        QVERIFY(sources.Edit1->hasFocus());
        QVERIFY(sources.isVisible());
        QTest::keyClicks(sources.Edit1, "valley");
        sources.reject();
        QCOMPARE(sources.SourceId, 102);
        QCOMPARE(sources.SourceName, QString("VALLEY TRAVELS"));

        TSourceseek_frm empty;
        empty.show();
        QTest::keyClicks(empty.Edit1, "no such source");
        QTest::keyClick(empty.Edit1, Qt::Key_Return);
        QCOMPARE(empty.SourceId, 0);
        QCOMPARE(empty.SourceName, QString());
    }

    void itemLookupPricesWithTheConfiguredPercents()
    {
        TestEnv env;
        ItemServiceChargePercent = 10;
        VatPercent = 13;
        run("insert into pitem (itemid, ittype, particular, rate, vat, scharge, ref_code) "
            "values (101, 'FOOD', 'SOUP', 100, 0, 0, 'SP1'), (102, 'FOOD', 'SALAD', 80, 13, 10, 'SOUPX')");
        TItemSeek_frm seek;
        seek.show();
        QTest::keyClicks(seek.Edit1, "soup"); // the name of one, the code of the other
        QCOMPARE(seek.DBGrid1->rows()->rowCount(), 2);
        QVERIFY(seek.DBGrid1->locate("itemid", 101));
        QVERIFY(qAbs(seek.DBGrid1->current("WithTax").toDouble() - 124.3) < 1e-9);
        QTest::keyClick(seek.DBGrid1, Qt::Key_Return);
        QCOMPARE(seek.ItemId, 101);
        QCOMPARE(seek.Particular, QString("SOUP"));
        QCOMPARE(seek.Rate, 100.0);
    }

    void itemDialogDefaultsAndGroupLookup()
    {
        TestEnv env(true);
        TItemsetup_frm dialog;
        showActive(&dialog);
        QCOMPARE(dialog.txtitemid->text(), QString("113"));
        QCOMPARE(dialog.cboittype->currentText(), QString("FOOD"));
        QCOMPARE(dialog.txtvat->text(), QString("13.00"));
        QCOMPARE(dialog.txtscharge->text(), QString("10.00"));
        QCOMPARE(dialog.txtrate->text(), QString("0.00"));

        QTest::keyClicks(dialog.txtParticular, "masala tea");
        dialog.txtrate->setFocus();
        dialog.txtrate->clear();
        QTest::keyClicks(dialog.txtrate, "12a5-.5");
        QCOMPARE(dialog.txtrate->text(), QString("125.5"));
        whenModal([](QWidget *seek) {
            typeInto(seek, "txtsearch", "soft");
            QTest::keyClick(seek, Qt::Key_Escape); // closing with Esc takes the current row
        });
        dialog.txtgrpid->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(dialog.txtgrpid->text(), QString("3"));
        QCOMPARE(dialog.txtgroupname->text(), QString("SOFT DRINKS"));
        QTRY_COMPARE(dialog.focusWidget(), dialog.txtref_code);
        QCOMPARE(dialog.txtrate->text(), QString("125.50")); // not reset by returning from the lookup

        saveWithYes(env, &dialog);
        Query q;
        q.add("select * from pitem where itemid=113");
        q.open();
        QCOMPARE(q.str("particular"), QString("MASALA TEA"));
        QCOMPARE(q.number("rate"), 125.5);
        QCOMPARE(q.integer("grpid"), 3);
        QCOMPARE(q.number("vat"), 13.0);
    }

    void rateThatIsNotANumberRollsBack()
    {
        TestEnv env(true);
        TItemsetup_frm dialog;
        dialog.show();
        QTest::keyClicks(dialog.txtParticular, "bad rate");
        dialog.txtrate->setText("abc");
        saveWithYes(env, &dialog);
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().contains("abc"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.txtParticular->text(), QString("BAD RATE"));
        QCOMPARE(count("select count(*) from pitem"), 12);
    }

    void itemGroupsThroughTheStoredProcedures()
    {
        TestEnv env;
        TItemGroup_frm list;
        list.show();
        QVERIFY(!list.btnDelete->isVisible());
        QVERIFY(!list.btnList->isVisible());
        whenModal([&](QWidget *dialog) {
            QCOMPARE(child<QLineEdit>(dialog, "txtgrpid")->text(), QString("1"));
            typeInto(dialog, "txtgroupname", "desserts");
            saveWithYes(env, dialog);
        });
        list.btnAdd->click();
        QCOMPARE(env.prompts().shown.back().text, QString("All Information Correct"));
        QCOMPARE(env.prompts().shown.back().caption, QString("Item Group Setup"));
        QCOMPARE(count("select count(*) from itemgroup where grpid=1 and groupname='DESSERTS'"), 1);
        QCOMPARE(list.DBGrid1->current("grpid").toInt(), 1);

        whenModal([&](QWidget *dialog) {
            typeInto(dialog, "txtgroupname", "SWEETS");
            saveWithYes(env, dialog);
        });
        list.btnEdit->click();
        QCOMPARE(count("select count(*) from itemgroup where grpid=1 and groupname='SWEETS'"), 1);
        QCOMPARE(count("select count(*) from itemgroup"), 1);

        TItemGroupSetup_frm second;
        second.show();
        QCOMPARE(second.txtgrpid->text(), QString("2"));
    }

    void listReportsPrintEveryRowUnderTheCommonHeader_data()
    {
        QTest::addColumn<bool>("nations");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QStringList>("expected");
        const QStringList sourceHead = {"Source List", "Code", "Source Name", "Page 1 of 1", "Date: 2026/12/12"};
        const QStringList nationHead = {"Nationality List", "Code", "Nationality", "Page 1 of 1", "Date: 2026/12/12"};
        QTest::newRow("sources") << false << true << sourceHead + QStringList{"103", "EVEREST TOURS & TRAVELS"};
        QTest::newRow("no sources") << false << false << sourceHead;
        QTest::newRow("nationalities") << true << true << nationHead + QStringList{"GB", "BRITISH"};
        QTest::newRow("no nationalities") << true << false << nationHead;
    }
    void listReportsPrintEveryRowUnderTheCommonHeader()
    {
        QFETCH(bool, nations);
        QFETCH(bool, demo);
        QFETCH(QStringList, expected);
        TestEnv env(demo);
        if (!demo)
            run("delete from nation");
        QStringList pages;
        QString mode;
        ReportOutput::setSink([&](Report &report, const QString &how) {
            pages = reportPages(report);
            mode = how;
        });
        std::unique_ptr<MasterList> list;
        if (nations)
            list = std::make_unique<TNation_frm>();
        else
            list = std::make_unique<Tsmaster_frm>();
        QTest::keyClicks(list->Edit1, "zzz"); // the printed list ignores the search box
        list->btnList->click();
        ReportOutput::setSink({});
        QCOMPARE(mode, QString("Preview"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(FirmName));
        QVERIFY(pages[0].contains(AdToBsDate(QDate(2026, 12, 12))));
        for (const QString &text : expected)
            QVERIFY2(pages[0].contains(text), qPrintable(text + "\n" + pages[0]));
    }

    void itemListExport()
    {
        TestEnv env(true);
        QTemporaryDir dir;
        const QString file = dir.filePath("items.html");
        ExportDialog::setChooser([=] { return ExportDialog::Choice{file, ExportDialog::Html}; });
        Shell::setOpenProgram("true");
        TItem_frm items;
        QTest::keyClicks(items.Edit1, "momo"); // the export ignores the search box
        items.findChild<QAction *>("Export1")->trigger();
        ExportDialog::setChooser({});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromLatin1(f.readAll());
        QVERIFY(page.contains("<p align=\"center\">Item List</font></b></p>"));
        QVERIFY(page.contains("Groupname"));
        // Grouped by name: items without a group first, then BREAKFAST before HARD DRINKS.
        const int cigarette = page.indexOf("CIGARETTE PACKET");
        const int breakfast = page.indexOf("AMERICAN BREAKFAST");
        const int beer = page.indexOf("EVEREST BEER");
        QVERIFY(cigarette > 0 && cigarette < breakfast && breakfast < beer);
        QCOMPARE(page.count("<TR>"), 12);
    }

    void gridFillsItsWidthAfterEveryReload()
    {
        TestEnv env(true);
        Tsmaster_frm list;
        list.resize(900, 500);
        showActive(&list);
        QHeaderView *header = list.DBGrid1->horizontalHeader();
        const auto fillsWidth = [&] { return header->length() == list.DBGrid1->viewport()->width(); };
        QTRY_VERIFY(fillsWidth());
        QTest::keyClicks(list.Edit1, "ev");
        QTRY_VERIFY(fillsWidth());
        list.Edit1->clear();
        list.refreshqry("");
        QTRY_VERIFY(fillsWidth());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
        QTRY_COMPARE(list.DBGrid1->current("sourceid").toInt(), 101); // sorted by the id
        QTRY_VERIFY(fillsWidth());
    }

    void databaseErrorsAreShownAndTheFormStaysOpen()
    {
        TestEnv env(true);
        Tsmaster_frm sources;
        showActive(&sources);
        run("alter table inhouse rename to inhouse_gone");
        sources.btnDelete->click(); // the guard cannot read its table
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QVERIFY(env.prompts().last().contains("inhouse"));
        QVERIFY(sources.isVisible());
        QCOMPARE(count("select count(*) from bsource"), 3);

        run("alter table bsource rename to bsource_gone");
        whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        sources.btnAdd->click(); // no key can be drawn
        QVERIFY(env.prompts().last().contains("bsource"));
        QVERIFY(sources.isVisible());

        TNationseek_frm nations;
        run("alter table nation rename to nation_gone");
        env.prompts().shown.clear();
        nations.show(); // the lookup cannot load its rows
        QVERIFY(env.prompts().last().contains("nation"));
        whenModal([](QWidget *dialog) { child<QPushButton>(dialog, "btnCancel")->click(); });
        QTest::keyClick(nations.Edit1, Qt::Key_F6);
        QCOMPARE(env.prompts().shown.size(), 2);
        QVERIFY(nations.isVisible());
    }

    void menuOpensTheMasters_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sources") << "_32"
                                 << "Source Master Setup";
        QTest::newRow("nationalities") << "_33"
                                       << "National Master Setup";
        QTest::newRow("items") << "_34"
                               << "Item";
        QTest::newRow("item groups") << "ItemGroupMaster1"
                                     << "Item Group";
    }
    void menuOpensTheMasters()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        TestEnv env(true);
        RegisterFrontOfficeCommands();
        QString seen;
        whenModal([&](QWidget *form) {
            seen = form->windowTitle();
            QTest::keyClick(form, Qt::Key_Escape);
        });
        QVERIFY(MenuCommands::run(item));
        QCOMPARE(seen, caption);
    }
};

QTEST_MAIN(TestMasters)
#include "tst_masters.moc"
