/*
 * Builds the converter with a BS and an AD text box and three plain-text labels, and ties Enter in
 * each box to the conversion into the other. Both conversions end in describe, which fills the
 * labels from the AD date, so the labels follow the last converted date. Each showing starts again
 * from the session's loginDate.
 */
#include "frame/DateConverterDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The one AD text format, used both to parse the AD box and to write into it, so text written by a
// conversion reads back unchanged.
const QString AdFormat = QStringLiteral("yyyy/MM/dd");

// An invalid date when the text is no AD date.
QDate adDate(const QString &text)
{
    return QDate::fromString(text, AdFormat);
}

QLabel *wordsLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

DateConverterDialog::DateConverterDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DateConverterDialog"));
    setWindowTitle(QStringLiteral("Date Query Utility"));
    FormHelper::removeCloseBox(this, false);

    auto *menu = new QMenuBar(this);
    actExit = FormHelper::addExitItem(menu, this, QStringLiteral("Exit"));

    txtBsDate = FormHelper::dateTextEdit(QStringLiteral("txtBsDate"));
    txtAdDate = FormHelper::dateTextEdit(QStringLiteral("txtAdDate"));
    lblWeekday = wordsLabel(QStringLiteral("lblWeekday"));
    lblBsInWords = wordsLabel(QStringLiteral("lblBsInWords"));
    lblAdInWords = wordsLabel(QStringLiteral("lblAdInWords"));

    auto *fields = new QFormLayout;
    fields->setContentsMargins(16, 14, 16, 16);
    fields->setVerticalSpacing(8);
    fields->addRow(QStringLiteral("Bikram Sambat"), txtBsDate);
    fields->addRow(QString(), lblBsInWords);
    fields->addRow(QStringLiteral("Julian (A.D.)"), txtAdDate);
    fields->addRow(QString(), lblAdInWords);
    fields->addRow(QString(), lblWeekday);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FormHelper::install(this);
    FormHelper::onEnter(txtBsDate, [this] { convertBs(); });
    FormHelper::onEnter(txtAdDate, [this] { convertAd(); });
    // The focus checks use the same tests as the Enter handlers, so a box that Enter would ignore
    // also holds the focus.
    FormHelper::keepFocusUntilValid(this, txtBsDate, [this] { return IsValidBsDate(txtBsDate->text()); });
    FormHelper::keepFocusUntilValid(this, txtAdDate, [this] { return adDate(txtAdDate->text()).isValid(); });
}

void DateConverterDialog::showEvent(QShowEvent *event)
{
    const QDate today = Session::current().loginDate;
    // The AD text is set before the guarded part, so it stays even if the BS conversion fails.
    txtAdDate->setText(today.toString(AdFormat));
    FormHelper::runGuarded([&] {
        txtBsDate->setText(AdToBsDate(today));
        describe(today);
    });
    QDialog::showEvent(event);
}

void DateConverterDialog::convertBs()
{
    FormHelper::runGuarded([this] {
        // A date the calendar lacks changes nothing; the box keeps the focus.
        const QString bs = txtBsDate->text();
        if (!IsValidBsDate(bs))
            return;
        const QDate ad = BsToAdDate(bs);
        txtAdDate->setText(ad.toString(AdFormat));
        describe(ad);
        txtAdDate->setFocus();
    });
}

void DateConverterDialog::convertAd()
{
    const QDate ad = adDate(txtAdDate->text());
    if (!ad.isValid())
        return;
    FormHelper::runGuarded([&] {
        describe(ad);
        txtBsDate->setText(AdToBsDate(ad));
        // The focus moves to the box just filled, so a further Enter converts back from it.
        txtBsDate->setFocus();
    });
}

void DateConverterDialog::describe(const QDate &ad)
{
    const QString bs = AdToBsDate(ad);
    // Characters 0 to 3 of the BS text are taken as the year and 8 to 9 as the day, with the month
    // name between; a text laid out as yyyy/mm/dd gives year, name and day.
    lblBsInWords->setText(bs.left(4) + QLatin1Char(' ') + BsMonthName(ad) + QLatin1Char(' ') + bs.mid(8, 2));
    // English names whatever the machine's language.
    const QLocale english = QLocale::c();
    lblAdInWords->setText(english.toString(ad, QStringLiteral("yyyy MMMM dd ")));
    lblWeekday->setText(english.toString(ad, QStringLiteral("dddd")));
}
