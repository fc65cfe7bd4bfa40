/*
 * Lays out a BS/AD chooser above one grid row per date, where a BS text box and an AD picker share
 * the same cell. Each switch of the chooser refills the dates from the dialog's callback and shows
 * only the widget for the chosen calendar. typedDates turns whatever is shown back into AD dates.
 */
#include "frame/BsAdDateBox.h"

#include "core/Lookups.h"
#include "frame/FormHelper.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

QLabel *fieldLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

BsAdDateBox::BsAdDateBox(const QList<Date> &dates, std::function<QList<QDate>()> shown, QWidget *parent)
    : QWidget(parent), m_shown(std::move(shown))
{
    cboDateType = new QComboBox;
    cboDateType->setObjectName(QStringLiteral("cboDateType"));
    cboDateType->addItems({QStringLiteral("BS"), QStringLiteral("AD")});
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(10);
    grid->addWidget(fieldLabel(QStringLiteral("lblDateType"), QStringLiteral("Date Type")), 0, 0);
    grid->addWidget(cboDateType, 0, 1);
    // The BS box and the AD picker of a date share their place; one is shown at a time.
    for (const Date &date : dates) {
        // The chooser holds row 0, so rowCount gives the next free row: the first date goes on row
        // 1.
        const int row = grid->rowCount();
        bsBoxes.append(FormHelper::dateTextEdit(date.bsName));
        adPickers.append(FormHelper::datePicker(date.adName));
        grid->addWidget(fieldLabel(date.labelName, date.label), row, 0);
        grid->addWidget(bsBoxes.last(), row, 1);
        grid->addWidget(adPickers.last(), row, 1);
    }
    // The type, the BS boxes, then the AD pickers.
    QWidget *previous = cboDateType;
    // Each widget is chained after the last one, giving the tab order the chooser, every BS box,
    // then every AD picker.
    const auto tabTo = [&previous](QWidget *next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (QLineEdit *box : std::as_const(bsBoxes))
        tabTo(box);
    for (QDateEdit *picker : std::as_const(adPickers))
        tabTo(picker);
    connect(cboDateType, &QComboBox::currentIndexChanged, this, &BsAdDateBox::showDates);
}

bool BsAdDateBox::isBs() const
{
    return cboDateType->currentText() == QLatin1String("BS");
}

void BsAdDateBox::startInBs()
{
    {
        // Blocked so the index change cannot trigger showDates a second time. When the index is
        // already 0 no signal would fire, so showDates is called explicitly below.
        const QSignalBlocker quiet(cboDateType);
        cboDateType->setCurrentIndex(0);
    }
    showDates();
}

void BsAdDateBox::showDates()
{
    // shown must give one date for each row, in the order the rows were built.
    const QList<QDate> dates = m_shown();
    const bool bs = isBs();
    for (int i = 0; i < dates.size(); ++i) {
        adPickers[i]->setVisible(!bs);
        bsBoxes[i]->setVisible(bs);
        // The AD pickers are refilled even while hidden. The BS boxes are refilled only when BS is
        // shown, so text typed in a hidden box is replaced on the next switch to BS.
        adPickers[i]->setDate(dates[i]);
    }
    if (bs)
        FormHelper::runGuarded([&] {
            for (int i = 0; i < dates.size(); ++i)
                bsBoxes[i]->setText(AdToBsDate(dates[i]));
        });
}

std::optional<QList<QDate>> BsAdDateBox::typedDates() const
{
    QList<QDate> dates;
    if (!isBs()) {
        // In AD every picker holds a date, so this branch always returns a full list.
        for (const QDateEdit *picker : adPickers)
            dates.append(picker->date());
        return dates;
    }
    for (const QLineEdit *box : bsBoxes) {
        if (!IsValidBsDate(box->text()))
            return std::nullopt;
        dates.append(BsToAdDate(box->text()));
    }
    return dates;
}
