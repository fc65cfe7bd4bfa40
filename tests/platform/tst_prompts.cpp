// The real message boxes: their kind, buttons and caption, and a width that shows the
// caption whole.

#include "platform/drawing/QtPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Registers the enum so it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(QtPrompts::Kind)

namespace {

// The caption's own width in the bold face title bars use.
int captionTextWidth(const QMessageBox &box)
{
    // The application font is made bold before measuring, to match the bold face title bars use;
    // the result is the caption's advance in pixels.
    QFont bold = box.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(box.windowTitle());
}

} // namespace

class TestPrompts : public QObject {
    Q_OBJECT

private slots:
    void boxIsWideEnoughForItsCaption_data()
    {
        QTest::addColumn<QtPrompts::Kind>("kind");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButtons>("buttons");
        // Each row pairs a prompt kind with the icon and buttons its box must carry: Inform has no
        // icon, and only Ask has two buttons, Yes and No.
        QTest::newRow("inform") << QtPrompts::Kind::Inform << QMessageBox::NoIcon
                                << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("warn") << QtPrompts::Kind::Warn << QMessageBox::Warning
                              << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("error") << QtPrompts::Kind::Error << QMessageBox::Critical
                               << QMessageBox::StandardButtons(QMessageBox::Ok);
        QTest::newRow("ask") << QtPrompts::Kind::Ask << QMessageBox::Question << (QMessageBox::Yes | QMessageBox::No);
    }
    void boxIsWideEnoughForItsCaption()
    {
        QFETCH(QtPrompts::Kind, kind);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButtons, buttons);
        // The arguments are the message text, then the caption.
        const auto box = QtPrompts::createBox(kind, "OK?", "All Information Is Correct");
        // Showing the box makes it take its final size before the width is compared.
        box->show();
        QCOMPARE(box->windowTitle(), QString("All Information Is Correct"));
        QCOMPARE(box->text(), QString("OK?"));
        QCOMPARE(box->icon(), icon);
        QCOMPARE(box->standardButtons(), buttons);
        // Beside the caption the title bar holds the window's icon and buttons.
        QVERIFY2(box->width() >= captionTextWidth(*box) + 100,
                 qPrintable(QString("%1 < %2 + 100").arg(box->width()).arg(captionTextWidth(*box))));
    }

    void longTextKeepsItsWidthAndLongCaptionStaysOnTheScreen()
    {
        const QString text = QString("A line of the message that is long. ").repeated(4);
        // A plain QMessageBox with the same text and the short caption "Note" gives the size Qt
        // itself chooses.
        QMessageBox plain(QMessageBox::Warning, "Note", text, QMessageBox::Ok);
        plain.show();
        const auto box = QtPrompts::createBox(QtPrompts::Kind::Warn, text, "Note");
        box->show();
        // With a short caption and long text the box must match Qt's own size exactly, so any
        // widening happens only when the caption needs it.
        QCOMPARE(box->size(), plain.size());

        // "Caption " repeated 200 times is 1600 characters, wider than a screen; the box must
        // still fit the screen's available width.
        const auto wide = QtPrompts::createBox(QtPrompts::Kind::Inform, "OK?", QString("Caption ").repeated(200));
        wide->show();
        QVERIFY(wide->width() <= wide->screen()->availableGeometry().width());
    }

    void questionDefaultsAndEmptyCaption()
    {
        // An empty caption must fall back to the application display name set here.
        QApplication::setApplicationDisplayName("Front Office");
        const auto no = QtPrompts::createBox(QtPrompts::Kind::Ask, "Delete?", "Confirm");
        // Without a default argument a question must default to No.
        QCOMPARE(no->defaultButton(), no->button(QMessageBox::No));
        // Passing Prompts::Yes makes Yes the default button.
        const auto yes = QtPrompts::createBox(QtPrompts::Kind::Ask, "Delete?", "Confirm", Prompts::Yes);
        QCOMPARE(yes->defaultButton(), yes->button(QMessageBox::Yes));
        QCOMPARE(QtPrompts::createBox(QtPrompts::Kind::Inform, "Saved", QString())->windowTitle(),
                 QString("Front Office"));
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
