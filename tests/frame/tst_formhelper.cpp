// The form helper: a writing command while another workstation saves (the wait cursor while
// the command runs and waits for the lock, then a plain message, nothing saved, and a
// repeat that saves), the boxes that cannot be typed in, and a lookup that opens as the
// user enters its box, and only then.

#include "ModalDriver.h"
#include "TestEnv.h"

#include "frame/FormHelper.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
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
};

QTEST_MAIN(TestFormHelper)
#include "tst_formhelper.moc"
