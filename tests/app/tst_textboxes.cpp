// Every text box a form stores in a column takes at most what the column holds, as the
// database declares it, so nothing typed is longer than what is stored; and every box of
// those forms that takes typed text is one of them, or named here as holding no stored text.

#include "TestEnv.h"

#include "admin/UserSetup.h"
#include "core/SqlRoutines.h"
#include "frame/CompanySetupDialog.h"
#include "frame/NumberBox.h"
#include "frontoffice/CheckInForm.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/GuestSetup.h"
#include "frontoffice/ItemSetup.h"
#include "frontoffice/NationalitySetup.h"
#include "frontoffice/RoomBlockDialog.h"
#include "frontoffice/RoomSetup.h"
#include "platform/Database.h"
#include "pos/CheckEntryDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using FormMaker = std::function<QWidget *()>;

// "box table.column", or "box -" for a box whose text is no stored text (a number, a key
// a lookup fills, a search).
QStringList firmBoxes()
{
    // There are ten numbered firm rows with three boxes each, so the list holds 30 entries; n = 3
    // gives txtName3, txtShortName3 and txtRegNo3.
    QStringList boxes;
    for (int n = 1; n <= 10; ++n)
        boxes << QString("txtName%1 firms.firmname").arg(n) << QString("txtShortName%1 firms.shortfirm").arg(n)
              << QString("txtRegNo%1 firms.regno").arg(n);
    return boxes;
}

// A box the user types text into: not read-only, not a number box, no mask, no password.
bool takesTypedText(const QLineEdit *box)
{
    // A line edit that sits inside a spin box or combo box is that widget's own editor, not a box
    // of the form, so it is left out, as are read-only, masked, password and number boxes.
    return !box->isReadOnly() && !box->findChild<NumberBox *>(QString(), Qt::FindDirectChildrenOnly) &&
           box->inputMask().isEmpty() && box->echoMode() == QLineEdit::Normal &&
           !qobject_cast<QAbstractSpinBox *>(box->parentWidget()) && !qobject_cast<QComboBox *>(box->parentWidget());
}

} // namespace

class TestTextBoxes : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a factory with entries of the form "box table.column". The factory delays
    // building the form until the test function has set up its environment.
    void textBoxesHoldWhatTheirColumnsHold_data()
    {
        QTest::addColumn<FormMaker>("make");
        QTest::addColumn<QStringList>("boxes");
        // txtSourceId is marked "-", so only its presence is checked and it counts as listed.
        QTest::newRow("check-in") << FormMaker([] {
            return new CheckInForm;
        }) << QStringList{"txtSourceId -",           "txtGroupName inhouse.grname", "txtGuestName register.guestname",
                          "txtNatId register.natid", "txtAddress register.address", "txtToRoom inhouse.toroom"};
        QTest::newRow("check entry") << FormMaker([] { return new CheckEntryDialog(CheckEntryDialog::Mode::Entry); })
                                     << QStringList{"txtTableNo posbook.tblno",         "txtServer posbook.server",
                                                    "txtCheckNo posbook.inv_no",        "txtItemNo -",
                                                    "txtParticular pdetail.particular", "txtKot pdetail.kot"};
        QTest::newRow("room") << FormMaker([] { return new RoomSetup; }) << QStringList{"txtRemarks roomrack.remarks"};
        QTest::newRow("room block") << FormMaker([] { return new RoomBlockDialog; })
                                    << QStringList{"txtRemarks roomrack.remarks"};
        QTest::newRow("room group") << FormMaker([] { return new CodeNameSetup(RoomGroups::setup()); })
                                    << QStringList{"txtDescription rmgroup.description"};
        QTest::newRow("source") << FormMaker([] { return new CodeNameSetup(Sources::setup()); })
                                << QStringList{"txtSourceName bsource.sourcenm"};
        QTest::newRow("item group") << FormMaker([] { return new CodeNameSetup(ItemGroups::setup()); })
                                    << QStringList{"txtGroupName itemgroup.groupname"};
        QTest::newRow("nationality") << FormMaker([] { return new NationalitySetup; })
                                     << QStringList{"txtNatId nation.natid", "txtNationality nation.nationality"};
        QTest::newRow("item") << FormMaker([] { return new ItemSetup; })
                              << QStringList{"txtParticular pitem.particular", "txtAccount pitem.account",
                                             "txtRefCode pitem.ref_code", "txtGroupId -", "txtGroupName -"};
        QTest::newRow("guest") << FormMaker([] { return new GuestSetup; })
                               << QStringList{"txtGuestName register.guestname", "txtAddress register.address",
                                              "txtTelephone register.telephone", "txtEmail register.email"};
        // The column name USERNAME is passed to the width lookup exactly as written.
        QTest::newRow("user") << FormMaker([] { return new UserSetup(SaveMode::Insert); })
                              << QStringList{"txtLoginId userlist.loginid", "txtUserName userlist.USERNAME"};
        // After the 30 firm boxes come eight boxes that are all measured against the same
        // config.value column.
        QTest::newRow("company profile") << FormMaker([] {
            return new CompanySetupDialog(nullptr, {});
        }) << firmBoxes() + QStringList{"txtVenue config.value",      "txtSupervisor config.value",
                                        "txtAddress config.value",    "txtTelephone config.value",
                                        "txtEmail config.value",      "txtWebSite config.value",
                                        "txtBackupName config.value", "txtValue config.value"};
    }
    void textBoxesHoldWhatTheirColumnsHold()
    {
        QFETCH(FormMaker, make);
        QFETCH(QStringList, boxes);
        // The environment exists before make() runs, so the form is built against the test's
        // database.
        TestEnv env(true);
        // The form is owned here, so it is deleted even when a failed check returns early.
        const std::unique_ptr<QWidget> form(make());
        QStringList listed;
        for (const QString &entry : std::as_const(boxes)) {
            // "txtNatId register.natid" splits into the name "txtNatId" and the column
            // "register.natid", everything after the first space.
            const QString name = entry.section(' ', 0, 0);
            const QString column = entry.section(' ', 1);
            // Each name is recorded before the "-" test, so the second pass also accepts boxes
            // that hold no stored text.
            listed << name;
            auto *box = form->findChild<QLineEdit *>(name);
            QVERIFY2(box, qPrintable(name));
            if (column == "-")
                continue;
            // The width is looked up by table and column, split at the dot.
            const int width = ColumnWidth(ConnectionName::Main, column.section('.', 0, 0), column.section('.', 1));
            // A column with no positive width must leave the box at 32767, Qt's default maximum
            // length. A width of 40 requires maxLength 40.
            QVERIFY2(box->maxLength() == (width > 0 ? width : 32767),
                     qPrintable(QString("%1 takes %2 characters, %3 holds %4")
                                    .arg(name)
                                    .arg(box->maxLength())
                                    .arg(column)
                                    .arg(width)));
        }
        // findChildren searches the whole tree, so nested boxes are checked too, and any box that
        // takes typed text but appears in no entry fails the test by name.
        for (const QLineEdit *box : form->findChildren<QLineEdit *>())
            if (takesTypedText(box))
                QVERIFY2(listed.contains(box->objectName()), qPrintable(box->objectName() + " is not listed"));
    }
};

// The class declares Q_OBJECT inside this source file, so its moc output is included here.
QTEST_MAIN(TestTextBoxes)
#include "tst_textboxes.moc"
