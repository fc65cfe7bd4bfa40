// The form helper: a writing command while another workstation saves (the wait cursor while
// the command runs and waits for the lock, then a plain message, nothing saved, and a
// repeat that saves), the boxes that cannot be typed in, and a lookup that opens as the
// user enters its box, and only then; the grids' sort by a title, the number boxes' normal
// form and the fiscal-period checks with their warnings.

#include "ModalDriver.h"
#include "TestEnv.h"

#include "core/Session.h"
#include "frame/FormHelper.h"
#include "frame/GridColumns.h"
#include "frame/NumberBox.h"
#include "platform/Database.h"
#include "platform/Money.h"
#include "platform/drawing/GridModel.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>
#include <sqlite3.h>

namespace {

const int NoCursor = -1;

int overrideCursor()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : NoCursor;
}

// The message double that also notes the cursor each message appears under.
class CursorPrompts : public RecordingPrompts {
public:
    QList<int> cursors;

    void error(const QString &text, const QString &caption) override
    {
        cursors << overrideCursor();
        RecordingPrompts::error(text, caption);
    }
};

// The engine calls it while the main connection waits for the lock: it notes the cursor
// and ends the wait at once.
int noteCursorAndStopWaiting(void *cursorDuringWait, int)
{
    *static_cast<int *>(cursorDuringWait) = overrideCursor();
    return 0;
}

int nations()
{
    return countRows(QStringLiteral("select count(*) from nation"));
}

// The reasons of the focus a widget is given.
class FocusReasons : public QObject {
public:
    explicit FocusReasons(QWidget *widget) { widget->installEventFilter(this); }
    QList<Qt::FocusReason> reasons;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            reasons << static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

// A form with a box before the lookup box, the lookup box and a box after it.
struct LookupForm {
    QDialog form;
    QLineEdit *before = new QLineEdit;
    QLineEdit *box = new QLineEdit;
    QLineEdit *after = new QLineEdit;

    LookupForm()
    {
        auto *layout = new QVBoxLayout(&form);
        for (QLineEdit *edit : {before, box, after})
            layout->addWidget(edit);
        FormHelper::install(&form);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        before->setFocus();
    }
};

} // namespace

class TestFormHelper : public QObject {
    Q_OBJECT

private slots:
    void writingCommandWhileAnotherWorkstationSaves()
    {
        TestEnv env;
        auto owned = std::make_unique<CursorPrompts>();
        CursorPrompts &prompts = *owned;
        Prompts::install(std::move(owned));
        const int before = nations();
        int cursorDuringWait = NoCursor;
        sqlite3_busy_handler(Database::connection(ConnectionName::Main).handle(), noteCursorAndStopWaiting,
                             &cursorDuringWait);
        int cursorDuringWork = NoCursor;
        const auto addNation = [&cursorDuringWork] {
            cursorDuringWork = overrideCursor();
            execSql(QStringLiteral("insert into nation (natid, nationality) values ('ZZ', 'Zedland')"));
        };

        Connection other(QStringLiteral("other workstation"), env.databaseFile());
        other.startTransaction();
        QVERIFY(!FormHelper::runTransaction(addNation));
        QCOMPARE(cursorDuringWait, int(Qt::WaitCursor));
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral(
                                      "Another workstation is saving at this moment. Please repeat the command.")});
        QCOMPARE(prompts.cursors, QList<int>{NoCursor});
        QCOMPARE(cursorDuringWork, NoCursor); // the command did not run
        QVERIFY(!Database::connection(ConnectionName::Main).inTransaction());
        other.commit();
        QCOMPARE(nations(), before);

        QVERIFY(FormHelper::runTransaction(addNation));
        QCOMPARE(cursorDuringWork, int(Qt::WaitCursor));
        QCOMPARE(overrideCursor(), NoCursor);
        QCOMPARE(nations(), before + 1);
        QCOMPARE(prompts.shown.size(), size_t(1));
    }

    // A locked box is grey with its text as legible as in an open one, takes no focus and no
    // typing; opened again it is an ordinary box.
    void readOnlyBoxes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("edit") << "edit";
        QTest::newRow("memo") << "memo";
        QTest::newRow("check box") << "check";
    }
    void readOnlyBoxes()
    {
        QFETCH(QString, kind);
        QWidget form;
        auto *other = new QLineEdit(&form);
        QWidget *box = nullptr;
        if (kind == "edit")
            box = new QLineEdit(QStringLiteral("old"), &form);
        else if (kind == "memo")
            box = new QPlainTextEdit(QStringLiteral("old"), &form);
        else
            box = new QCheckBox(QStringLiteral("old"), &form);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto text = [box] {
            if (auto *edit = qobject_cast<QLineEdit *>(box))
                return edit->text();
            if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
                return memo->toPlainText();
            return QString::number(static_cast<QCheckBox *>(box)->isChecked());
        };
        const QString before = text();

        FormHelper::makeReadOnly(box);
        const QPalette colours = box->palette();
        QCOMPARE(colours.color(QPalette::Disabled, QPalette::Base), colours.color(QPalette::Active, QPalette::Window));
        QCOMPARE(colours.color(QPalette::Disabled, QPalette::Text), colours.color(QPalette::Active, QPalette::Text));
        other->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClicks(box, QStringLiteral("x "));
        QCOMPARE(QApplication::focusWidget(), other);
        QCOMPARE(text(), before);

        FormHelper::makeReadOnly(box, false);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("x"));
        QVERIFY(text() != before);
    }

    // A box only the program fills that keeps the focus: grey, yellow while it has the focus,
    // passed by the Enter moves, deaf to typing; opened again it is white and takes typing.
    void readOnlyBoxThatKeepsTheFocus()
    {
        TestEnv env;
        LookupForm f;
        f.box->setText(QStringLiteral("old"));
        const auto base = [&f] { return f.box->palette().color(QPalette::Active, QPalette::Base); };
        const QColor grey = f.box->palette().color(QPalette::Active, QPalette::Window);
        FormHelper::makeReadOnly(f.box, true, FormHelper::Focus::Taken);
        QCOMPARE(base(), grey);
        QTest::keyClick(f.before, Qt::Key_Return);
        QVERIFY(f.box->hasFocus());
        QCOMPARE(base(), QColor(Qt::yellow));
        QTest::keyClicks(f.box, QStringLiteral("x"));
        QCOMPARE(f.box->text(), QStringLiteral("old"));
        QTest::keyClick(f.box, Qt::Key_Return);
        QVERIFY(f.after->hasFocus());
        QCOMPARE(base(), grey);

        // A text longer than the box shows where it begins; a figure, aligned right, its end.
        const QString name = QStringLiteral("RAM BAHADUR THAPA OF THE HIGH HIMALAYAN TREKKING AGENCY");
        f.box->setText(name);
        QCOMPARE(f.box->cursorPosition(), 0);
        QLineEdit figure;
        figure.setAlignment(Qt::AlignRight);
        FormHelper::makeReadOnly(&figure);
        figure.setText(QStringLiteral("1,329,450,140.34"));
        QCOMPARE(figure.cursorPosition(), 16);

        FormHelper::makeReadOnly(f.box, false, FormHelper::Focus::Taken);
        QCOMPARE(base(), QColor(Qt::white));
        f.box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(f.box, QStringLiteral("new"));
        QCOMPARE(f.box->text(), QStringLiteral("new"));
    }

    // A long text the program puts into a box the user may type in shows its start while the
    // user is elsewhere; the box the user is in, and what the user typed, keep the cursor.
    void textFilledByTheProgramShowsItsStart()
    {
        TestEnv env;
        LookupForm f;
        const QString name = QStringLiteral("RAM BAHADUR THAPA OF THE HIGH HIMALAYAN TREKKING AGENCY");
        f.box->setText(name);
        QCOMPARE(f.box->cursorPosition(), 0);
        f.before->setText(name);
        QVERIFY(f.before->hasFocus());
        QCOMPARE(f.before->cursorPosition(), name.size());
        FormHelper::keepUpperCase(f.after);
        QTest::keyClicks(f.after, QStringLiteral("ram"));
        QCOMPARE(f.after->text(), QStringLiteral("RAM"));
        QCOMPARE(f.after->cursorPosition(), 3);
    }

    // What the program offers in a box is selected when the focus comes from the keyboard or
    // the program, so that typing replaces it; a click puts the cursor where it points, and
    // the window coming back to the front gives the box back as it was left.
    void typingReplacesWhatTheBoxOffers()
    {
        TestEnv env;
        QDialog form;
        auto *layout = new QVBoxLayout(&form);
        QList<QLineEdit *> boxes;
        for (const char *text : {"ALPHA", "BRAVO", "CHARLIE"})
            layout->addWidget(boxes.emplace_back(new QLineEdit(QString::fromLatin1(text))));
        FormHelper::install(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto typed = [](QLineEdit *box, const QString &text) {
            QTest::keyClicks(box, text);
            return box->text();
        };
        QVERIFY(boxes[0]->hasFocus());
        QCOMPARE(typed(boxes[0], "A"), QString("A")); // the form shown

        boxes[1]->setFocus();
        QCOMPARE(typed(boxes[1], "B"), QString("B")); // moved by the program
        QTest::keyClick(boxes[1], Qt::Key_Return);
        QCOMPARE(typed(boxes[2], "C"), QString("C")); // the Enter move
        QTest::mouseClick(boxes[0], Qt::LeftButton, {}, QPoint(boxes[0]->width() - 3, boxes[0]->height() / 2));
        QVERIFY(boxes[0]->hasFocus());
        QCOMPARE(typed(boxes[0], "1"), QString("A1")); // a click

        // A window over the form, as a lookup: the box the form comes back to keeps its
        // cursor, and a box the program moved to as the lookup closed is offered whole.
        const auto overAndBack = [&form](const std::function<void()> &meanwhile) {
            QDialog lookup(&form);
            whenModal([](QWidget *shown) { static_cast<QDialog *>(shown)->reject(); });
            lookup.exec();
            meanwhile();
            form.activateWindow();
            QTRY_VERIFY(QApplication::focusWidget());
        };
        boxes[0]->setCursorPosition(1);
        overAndBack([] {});
        QVERIFY(boxes[0]->hasFocus());
        QCOMPARE(typed(boxes[0], "2"), QString("A21"));
        overAndBack([&] { boxes[2]->setFocus(); });
        QVERIFY(boxes[2]->hasFocus());
        QCOMPARE(typed(boxes[2], "3"), QString("3"));
    }

    // Tab, Enter moves, a click or a shortcut enter the box; the window coming back to the
    // front, a closed popup or the program moving the focus only return to it.
    void lookupOpensWhenTheUserEntersTheBox_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Tab or Enter") << int(Qt::TabFocusReason) << true;
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason) << true;
        QTest::newRow("window activated") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("popup closed") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("moved by the program") << int(Qt::OtherFocusReason) << false;
    }
    void lookupOpensWhenTheUserEntersTheBox()
    {
        QFETCH(int, reason);
        QFETCH(bool, opens);
        TestEnv env;
        LookupForm f;
        int opened = 0;
        FormHelper::lookupOnEntry(f.box, [&] { ++opened; });
        f.box->setFocus(Qt::FocusReason(reason));
        QCOMPARE(opened, 0); // the focus change completes first
        QCoreApplication::processEvents();
        QCOMPARE(opened, opens ? 1 : 0);
    }

    // Esc closes the lookup with nothing chosen and the focus stays in the box; the window
    // is then activated again, as a window manager does, which gives the focus back to the
    // box: the lookup does not open again.
    void lookupClosedWithEscIsNotOpenedAgainByTheWindowComingBack()
    {
        TestEnv env;
        LookupForm f;
        int opened = 0;
        FormHelper::lookupOnEntry(f.box, [&] {
            ++opened;
            QDialog lookup(&f.form);
            whenModal([](QWidget *shown) { QTest::keyClick(shown, Qt::Key_Escape); });
            QCOMPARE(lookup.exec(), int(QDialog::Rejected));
        });
        f.box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(opened, 1);
        QCOMPARE(f.form.focusWidget(), f.box);
        FocusReasons given(f.box);
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QTest::qWait(50);
        QCOMPARE(given.reasons, QList<Qt::FocusReason>{Qt::ActiveWindowFocusReason});
        QCOMPARE(opened, 1);
    }

    // ---------------------------------------------------------------- grids, number boxes, dates

    void sortGridByTitle()
    {
        TestEnv env;
        auto *model = new GridModel;
        model->load("aCorvane", "select firm, firmname from firms where firm<=3 order by firm");
        QTableView grid;
        grid.setModel(model);
        model->setParent(&grid);

        SortGridByTitle(&grid, 0);
        QCOMPARE(model->sortText(), QString("firm ASC"));
        SortGridByTitle(&grid, 0);
        QCOMPARE(model->sortText(), QString("firm DESC"));
        QCOMPARE(model->valueAt(0, "firm").toInt(), 3);
        SortGridByTitle(&grid, 0);
        QCOMPARE(model->sortText(), QString("firm ASC"));
        QCOMPARE(model->boldColumn(), 0);

        SortGridByTitle(&grid, 1);
        QCOMPARE(model->sortText(), QString("firmname ASC"));
        QCOMPARE(model->boldColumn(), 1);
        QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
        QVERIFY(model->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

        SortGridByTitle(&grid, 7); // no such column: left alone
        QCOMPARE(model->sortText(), QString("firmname ASC"));
    }

    void sortGridOrdersNullsAndMixedValues()
    {
        auto *model = new GridModel;
        model->setRows({"v"}, {{QVariant(QStringLiteral("b"))},
                               {QVariant()},
                               {QVariant(qlonglong(10))},
                               {QVariant(QStringLiteral("a"))},
                               {QVariant(qlonglong(9))},
                               {QVariant()}});
        QTableView grid;
        grid.setModel(model);
        model->setParent(&grid);
        const auto column = [&] {
            QStringList shown;
            for (int r = 0; r < model->rowCount(); ++r)
                shown << (model->valueAt(r, "v").isNull() ? "NULL" : model->valueAt(r, "v").toString());
            return shown;
        };
        SortGridByTitle(&grid, 0);
        QCOMPARE(column(), (QStringList{"NULL", "NULL", "9", "10", "a", "b"}));
        SortGridByTitle(&grid, 0);
        QCOMPARE(column(), (QStringList{"b", "a", "10", "9", "NULL", "NULL"}));
    }

    void gridTotalsOfTheRowsRead()
    {
        // Totals are summed as the rows are read: NULL and a field that is no column count 0,
        // and a list read again (the long one before it freed aside) totals its own rows.
        TestEnv env;
        GridModel model;
        model.setTotalFields({"amount", "nothing", "vat"});
        const QString rows = "with recursive n(i) as (select 1 union all select i+1 from n where i<3000) "
                             "select i, i*0.01 as amount, null as vat, 'AHSP' || i as inv_no from n where i<=:last";
        model.load("aCorvane", rows, [](Query &q) { q.bind("last", 3000); });
        QCOMPARE(model.rowCount(), 3000);
        QCOMPARE(model.totals().size(), size_t(3));
        QCOMPARE(Money::masked(model.totals()[0]), QString("45,015.00"));
        QCOMPARE(model.totals()[1], 0.0);
        QCOMPARE(model.totals()[2], 0.0);

        model.load("aCorvane", rows, [](Query &q) { q.bind("last", 10); });
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.valueAt(9, "inv_no").toString(), QString("AHSP10"));
        QCOMPARE(Money::masked(model.totals()[0]), QString("0.55"));
    }

    void gridCellsStayInTheirColumns()
    {
        // A text too long for its column is cut short inside it, a sum stands at its right.
        auto *model = new GridModel;
        model->setMoneyColumns({"amount"});
        model->setRows({"name", "blank", "amount"}, {{QString("GUEST WITH A VERY LONG NAME"), QString(), 1234.5}});
        QTableView grid;
        PrepareReadOnlyGrid(&grid);
        grid.setModel(model);
        model->setParent(&grid);
        grid.horizontalHeader()->setStretchLastSection(false);
        for (const auto &[column, width] : {std::pair{0, 60}, {1, 80}, {2, 120}})
            grid.setColumnWidth(column, width);
        grid.resize(400, 120);
        grid.show();
        const QImage shot = grid.viewport()->grab().toImage();
        // The columns where something other than the cell's background was painted, inside
        // the cell (its grid line left out).
        const auto inked = [&](int column) {
            const int left = grid.columnViewportPosition(column), width = grid.columnWidth(column);
            const QRgb background = shot.pixel(left + 1, 1);
            QList<int> xs;
            for (int x = left; x < left + width - 1; ++x)
                for (int y = 0; y < grid.rowHeight(0) - 1; ++y)
                    if (shot.pixel(x, y) != background) {
                        xs << x - left;
                        break;
                    }
            return xs;
        };
        QVERIFY(!inked(0).isEmpty());
        QVERIFY2(inked(1).isEmpty(), "the long name runs into the next column");
        const QList<int> sum = inked(2);
        QVERIFY(!sum.isEmpty());
        QVERIFY2(sum.first() > 40 && sum.last() >= 120 - 12, "the amount is not at the right of its column");
    }

    void sortGridLeavesOtherModelsAlone()
    {
        // A grid over a model the query layer did not load keeps its order, its titles and
        // its header: clicking a title there sorts nothing.
        QStandardItemModel model;
        for (const char *value : {"b", "c", "a"})
            model.appendRow(new QStandardItem(QString::fromLatin1(value)));
        model.setHorizontalHeaderLabels({"v"});
        QTableView grid;
        grid.setModel(&model);
        const QSignalSpy reordered(&model, &QAbstractItemModel::layoutChanged);
        const QSignalSpy retitled(&model, &QAbstractItemModel::headerDataChanged);
        const QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        SortGridByTitle(&grid, 0);
        SortGridByTitle(&grid, 0);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.item(row)->text();
        QCOMPARE(shown, (QStringList{"b", "c", "a"}));
        QCOMPARE(reordered.count() + retitled.count() + changed.count(), 0);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::FontRole).isValid());
        QVERIFY(!grid.horizontalHeader()->isSortIndicatorShown());

        // A grid without a model, and no grid at all, are passed over.
        QTableView bare;
        SortGridByTitle(&bare, 0);
        SortGridByTitle(nullptr, 0);
    }

    // A number box's text is normalised only when it holds a number of the box's kind; any
    // other text, a whole number beyond an int included, stays as typed.
    void normalizeNumberEdit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount rounded") << "Double"
                                        << "12.346"
                                        << "12.35";
        QTest::newRow("amount empty") << "Double"
                                      << ""
                                      << "0.00";
        QTest::newRow("amount text") << "Double"
                                     << "oops"
                                     << "oops";
        QTest::newRow("amount exponent") << "Double"
                                         << "1e20"
                                         << "1e20";
        QTest::newRow("whole with zeros") << "Integer"
                                          << "0042"
                                          << "42";
        QTest::newRow("whole with a point") << "Integer"
                                            << "4.5"
                                            << "4.5";
        QTest::newRow("whole beyond an int") << "Integer"
                                             << "99999999999"
                                             << "99999999999";
        QTest::newRow("whole text") << "Integer"
                                    << "abc9999"
                                    << "abc9999";
    }
    void normalizeNumberEdit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const auto keep =
            qScopeGuard([mask = Session::current().config.fourDigit] { Session::current().config.fourDigit = mask; });
        Session::current().config.fourDigit = "NO";
        QLineEdit line(typed);
        NormalizeNumberEdit(&line, kind);
        QCOMPARE(line.text(), shown);
        QPlainTextEdit memo(typed);
        NormalizeNumberEdit(&memo, kind);
        QCOMPARE(memo.toPlainText(), shown);
    }

    void checkFiscalPeriod_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("inside");
        const QDateTime start(QDate(2026, 7, 17), QTime(0, 0)); // fiscal year 2083/84
        const QDateTime end(QDate(2027, 7, 16), QTime(0, 0));
        QTest::newRow("first day") << start << true;
        QTest::newRow("last day") << end << true;
        QTest::newRow("day before") << start.addDays(-1) << false;
        QTest::newRow("day after") << end.addDays(1) << false;
        QTest::newRow("last day after midnight") << end.addSecs(1) << false;
    }
    void checkFiscalPeriod()
    {
        QFETCH(QDateTime, date);
        QFETCH(bool, inside);
        TestEnv env;
        QCOMPARE(CheckFiscalPeriod(date), inside);
        QCOMPARE(env.prompts().texts(), inside ? QStringList() : QStringList{"The Date Is Beyond Fiscal Period"});
        if (!inside)
            QCOMPARE(env.prompts().shown.back().kind, QString("warn"));
    }

    void dateRanges()
    {
        TestEnv env; // fiscal year 2026-07-17 .. 2027-07-16
        const QDateTime start(QDate(2026, 7, 17), QTime(0, 0));
        const QDateTime end(QDate(2027, 7, 16), QTime(0, 0));
        QVERIFY(CheckFiscalRange(start));
        QVERIFY(CheckFiscalRange(end));
        QVERIFY(env.prompts().shown.empty());
        QVERIFY(!CheckFiscalRange(end.addSecs(60)));
        QCOMPARE(env.prompts().last(), QString("The Date is beyond Fiscal Period"));
        QCOMPARE(env.prompts().shown.back().kind, QString("warn"));

        env.prompts().reset();
        QVERIFY(CheckDateInRange(start, end, start.addDays(3)));
        QVERIFY(env.prompts().shown.empty());
        QVERIFY(!CheckDateInRange(start, end, start.addSecs(-1)));
        QCOMPARE(env.prompts().last(), QString("The Date Is Beyond Fiscal Period"));
    }
};

QTEST_MAIN(TestFormHelper)
#include "tst_formhelper.moc"
