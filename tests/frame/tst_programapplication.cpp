// A database error that a form's event handler lets out does not end the program: its text
// is shown, the writing command's transaction is rolled back, and the form goes on working.

#include "TestEnv.h"

#include "frame/FormHelper.h"
#include "frame/ProgramApplication.h"
#include "platform/Database.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A form whose handlers write and then fail as a database error would make them fail.
class FailingForm : public QDialog {
public:
    QPushButton *btnSave = new QPushButton(QStringLiteral("&Save"), this);
    QLineEdit *txtCode = new QLineEdit(this);
    QPushButton *btnOpen = new QPushButton(QStringLiteral("&Open"), this);
    int failures = 0;

    FailingForm()
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(txtCode);
        layout->addWidget(btnSave);
        layout->addWidget(btnOpen);
        FormHelper::install(this);
        connect(btnSave, &QPushButton::clicked, this, [this] {
            Transaction tx;
            execSql("insert into bsource (sourceid, sourcenm) values (901, 'HALF SAVED')");
            fail();
        });
        FormHelper::onEnter(txtCode, [this] { fail(); });
        // A form opened from a handler fails in its own handler.
        connect(btnOpen, &QPushButton::clicked, this, [this] {
            QDialog inner(this);
            auto *button = new QPushButton(&inner);
            connect(button, &QPushButton::clicked, &inner, [this] { fail(); });
            QTimer::singleShot(0, button, &QPushButton::click);
            QTimer::singleShot(0, &inner, &QDialog::accept);
            inner.exec();
        });
    }

    void fail()
    {
        ++failures;
        throw DbError(QStringLiteral("no such table: tPosBook1"));
    }
};

} // namespace

class ProgramApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void anErrorInAHandlerIsShownAndTheFormGoesOn()
    {
        TestEnv env;
        FailingForm form;
        form.show();
        QTest::mouseClick(form.btnSave, Qt::LeftButton);
        QTest::keyClick(form.txtCode, Qt::Key_Return);
        QTest::mouseClick(form.btnOpen, Qt::LeftButton);
        QTest::mouseClick(form.btnSave, Qt::LeftButton);
        QCOMPARE(form.failures, 4);
        QCOMPARE(env.prompts().texts(), QStringList(4, "no such table: tPosBook1"));
        QCOMPARE(env.prompts().shown.back().kind, QString("error"));
        QCOMPARE(countRows("select count(*) from bsource"), 0);
        QVERIFY(!Database::connection(ConnectionName::Main).inTransaction());
        QVERIFY(form.isVisible());
    }
};

int main(int argc, char *argv[])
{
    ProgramApplication app(argc, argv);
    ProgramApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programapplication.moc"
