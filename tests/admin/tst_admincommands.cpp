// The administration's menu commands as the main window runs them.

#include "TestEnv.h"

#include "admin/AdminCommands.h"
#include "frame/CompanySetupDialog.h"
#include "frame/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class TestAdminCommands : public QObject {
    Q_OBJECT

private slots:
    // Registers the admin commands once, so MenuCommands::run can find CompanySetup in the test
    // below.
    void initTestCase() { RegisterAdminCommands(); }

    // The company profile belongs to the frame; its names open with the master password.
    void companySetupAsksTheMasterPassword()
    {
        TestEnv env;
        bool unlocked = false;
        // A zero timer fires inside the modal loop that MenuCommands::run starts, so the modal
        // widget found here is the company setup form the command opened.
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<CompanySetupDialog *>(QApplication::activeModalWidget());
            QVERIFY(form);
            // A second timer is queued before trigger() opens the master-password prompt, so it
            // types the answer once that prompt's own modal loop runs.
            QTimer::singleShot(0, [] {
                auto *box = QApplication::activeModalWidget()->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
                QTest::keyClicks(box, QStringLiteral("MASTER"));
                QTest::keyClick(box, Qt::Key_Return);
            });
            form->actChangeFirmName->trigger();
            unlocked = !form->firm(1).txtName->isReadOnly();
            form->reject();
        });
        QVERIFY(MenuCommands::run(MenuItem::CompanySetup));
        QVERIFY(unlocked);
    }
};

QTEST_MAIN(TestAdminCommands)
#include "tst_admincommands.moc"
