/*
 * Lets the user move the session's login date for this run. showEvent puts that date in the picker
 * and its BS form in the text box. Enter in the box converts a valid BS date into the picker.
 * Enter in the picker writes the picker's date back to the session and accepts the dialog.
 */
#include "frame/ChangeDateDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

ChangeDateDialog::ChangeDateDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ChangeDateDialog"));
    setWindowTitle(QStringLiteral("Change Effective Date"));
    FormHelper::removeCloseBox(this, true);

    txtBsDate = FormHelper::dateTextEdit(QStringLiteral("txtBsDate"));
    dateAd = FormHelper::datePicker(QStringLiteral("dateAd"));
    auto *fields = new QFormLayout(this);
    fields->setContentsMargins(16, 14, 16, 16);
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("B.S. Date"), txtBsDate);
    fields->addRow(QStringLiteral("A.D. Date"), dateAd);
    fields->setSizeConstraint(QLayout::SetFixedSize);

    FormHelper::install(this);
    FormHelper::onEnter(txtBsDate, [this] { convertBs(); });
    FormHelper::onEnter(dateAd, [this] { setEffectiveDate(); });
    // Focus stays in the BS box for as long as IsValidBsDate rejects its text, so the picker can
    // only be reached with a date that convertBs can convert.
    FormHelper::keepFocusUntilValid(this, txtBsDate, [this] { return IsValidBsDate(txtBsDate->text()); });
}

void ChangeDateDialog::showEvent(QShowEvent *event)
{
    const QDate today = Session::current().loginDate;
    dateAd->setDate(today);
    // The picker is set before the guarded conversion runs, so it holds the login date even when
    // AdToBsDate throws.
    FormHelper::runGuarded([&] { txtBsDate->setText(AdToBsDate(today)); });
    QDialog::showEvent(event);
}

void ChangeDateDialog::convertBs()
{
    FormHelper::runGuarded([this] {
        // A date the calendar lacks leaves the picker as it is; the box keeps the focus.
        const QString bs = txtBsDate->text();
        if (!IsValidBsDate(bs))
            return;
        // Focus moves on only after a successful conversion, so the next Enter lands in the picker
        // and runs setEffectiveDate.
        dateAd->setDate(BsToAdDate(bs));
        dateAd->setFocus();
    });
}

void ChangeDateDialog::setEffectiveDate()
{
    // For this run only: documents take the new date, the stored one is kept.
    Session::current().loginDate = dateAd->date();
    accept();
}
