#include "frame/CutoffDateDialog.h"

#include "core/Lookups.h"
#include "core/Session.h"
#include "frame/FormHelper.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

CutoffDateDialog::CutoffDateDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CutoffDateDialog"));
    setWindowTitle(QStringLiteral("UptoDate"));
    FormHelper::removeCloseBox(this, true);

    cboDateType = new QComboBox;
    cboDateType->setObjectName(QStringLiteral("cboDateType"));
    cboDateType->addItems({QStringLiteral("BS"), QStringLiteral("AD")});
    txtCutoffBs = FormHelper::dateTextEdit(QStringLiteral("txtCutoffBs"));
    dateCutoff = FormHelper::datePicker(QStringLiteral("dateCutoff"));
    btnSet = new QPushButton(QStringLiteral("&Set"));
    btnSet->setObjectName(QStringLiteral("btnSet"));

    auto *lblDateType = new QLabel(QStringLiteral("Date Type"));
    lblDateType->setObjectName(QStringLiteral("lblDateType"));
    auto *lblDate = new QLabel(QStringLiteral("Enter Date"));
    lblDate->setObjectName(QStringLiteral("lblDate"));
    // The BS box and the AD picker share their place; one is shown at a time.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 16);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblDateType, 0, 0);
    grid->addWidget(cboDateType, 0, 1);
    grid->addWidget(lblDate, 1, 0);
    grid->addWidget(txtCutoffBs, 1, 1);
    grid->addWidget(dateCutoff, 1, 1);
    grid->addWidget(btnSet, 2, 1, Qt::AlignRight);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(cboDateType, txtCutoffBs);
    setTabOrder(txtCutoffBs, dateCutoff);
    setTabOrder(dateCutoff, btnSet);

    connect(cboDateType, &QComboBox::currentIndexChanged, this, &CutoffDateDialog::showCutoff);
    connect(btnSet, &QPushButton::clicked, this, &CutoffDateDialog::set);
    // Enter goes from the type to the date and on to Set; a further Enter presses it.
    FormHelper::install(this);
}

void CutoffDateDialog::showEvent(QShowEvent *event)
{
    // Every showing starts in BS with the date last set, whatever its calendar.
    {
        const QSignalBlocker quiet(cboDateType);
        cboDateType->setCurrentIndex(0);
    }
    showCutoff();
    btnSet->setFocus();
    QDialog::showEvent(event);
}

bool CutoffDateDialog::isBs() const
{
    return cboDateType->currentText() == QLatin1String("BS");
}

void CutoffDateDialog::showCutoff()
{
    const QDate cutoff = Session::current().cutoffDate;
    const bool bs = isBs();
    dateCutoff->setVisible(!bs);
    txtCutoffBs->setVisible(bs);
    dateCutoff->setDate(cutoff);
    if (bs)
        FormHelper::runGuarded([&] { txtCutoffBs->setText(BsDateOfAd(cutoff)); });
}

void CutoffDateDialog::set()
{
    Session &session = Session::current();
    if (!isBs()) {
        session.cutoffDate = dateCutoff->date();
        session.dateType = QStringLiteral("AD");
        accept();
        return;
    }
    bool taken = false;
    FormHelper::runGuarded([&] {
        const QString bs = txtCutoffBs->text();
        if (!BsDateExists(bs)) {
            Prompts::current().inform(QStringLiteral("Invalid Date/Date Range, Sorry!"));
            return;
        }
        session.cutoffDate = AdDateOfBs(bs);
        session.dateType = QStringLiteral("BS");
        taken = true;
    });
    if (taken)
        accept();
}
