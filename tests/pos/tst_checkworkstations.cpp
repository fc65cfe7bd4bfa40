// A check loaded at one workstation while another workstation prints it and opens a new
// check that takes the same open-check number: saving the stale check must not replace the
// new one.

#include "TestEnv.h"

#include "frame/Session.h"
#include "platform/Database.h"
#include "pos/PosCheck.h"

#include <QtTest>

namespace {

QString post(PosCheck &check, bool printed)
{
    Transaction t;
    const QString number = check.post(printed);
    t.commit();
    return number;
}

void addLine(PosCheck &check)
{
    check.addLine(101, 1, 100, QStringLiteral("TEA"), QStringLiteral("1"), QStringLiteral("KOT"));
}

} // namespace

class CheckWorkstationsTest : public QObject {
    Q_OBJECT
private slots:
    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber_data()
    {
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << true;
        QTest::newRow("kept open") << false;
    }

    void aStaleCheckIsNotSavedOverTheCheckThatTookItsNumber()
    {
        QFETCH(bool, printed);
        TestEnv env;
        execSql("insert into pitem (itemid, ittype, particular, rate) values (101, 'BEVERAGE', 'TEA', 100)");
        PosCheck here;
        here.tableNo = QStringLiteral("5");
        addLine(here);
        const QString number = post(here, false);
        here.clear();
        QVERIFY(here.loadOpen(number));

        // The other workstation, with a scratch table of its own.
        Session::current().userId = 2;
        {
            PosCheck there;
            QVERIFY(there.loadOpen(number));
            post(there, true);
            there.clear();
            there.tableNo = QStringLiteral("6");
            addLine(there);
            addLine(there);
            QCOMPARE(post(there, false), number); // the number is free again
        }
        Session::current().userId = 1;

        addLine(here);
        {
            Transaction t;
            QVERIFY_THROWS_EXCEPTION(DbError, here.post(printed));
        }
        QCOMPARE(sqlValue("select tblno from posbook where inv_no='" + number + "'").toString(), QString("6"));
        QCOMPARE(countRows("select count(*) from pdetail where inv_no='" + number + "'"), 2);
        QCOMPARE(countRows("select count(*) from posbook where tblno='5'"), 1); // printed once, not twice
    }
};

QTEST_MAIN(CheckWorkstationsTest)
#include "tst_checkworkstations.moc"
