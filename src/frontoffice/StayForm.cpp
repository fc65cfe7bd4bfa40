/*
 * Builds the shared check-in dialog: stay details (reservation date, source, days, meal plan,
 * payment mode, group, departure) above a single row of guest boxes, then the m_body layout and
 * the Post and Close buttons. Enter moves focus from box to box, the source and nationality boxes
 * open their lookups, and leaving the day box recomputes the departure date from arrivalDate.
 * stayAccepted checks the days and that departure is not before arrival. stayDetails bundles
 * payment, meal, source id, departure and group for the caller. Close, like Esc, asks for
 * confirmation before the dialog is rejected.
 */
#include "frontoffice/StayForm.h"

#include "core/NumberRoutines.h"
#include "frame/FormHelper.h"
#include "frame/NumberBox.h"
#include "frontoffice/CodeNameMasters.h"
#include "frontoffice/MasterSetup.h"
#include "frontoffice/Seeks.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// 32767 is QLineEdit's own default limit, so a box made without maxLength keeps Qt's usual length.
QLineEdit *lineEdit(QWidget *form, const QString &name, int maxLength = 32767)
{
    auto *box = new QLineEdit(form);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

QComboBox *fixedList(QWidget *form, const QString &name, const QStringList &entries)
{
    auto *combo = new QComboBox(form);
    combo->setObjectName(name);
    combo->addItems(entries);
    return combo;
}

} // namespace

// m_body is created without a parent; the main layout takes it over when it is added below with
// stretch 1.
StayForm::StayForm(const QString &heading, QWidget *parent) : QDialog(parent), m_body(new QVBoxLayout)
{
    setWindowTitle(QStringLiteral("Guest Check In"));
    FormHelper::removeCloseBox(this, false);

    lblHeading = new QLabel(heading, this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont big = lblHeading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    lblHeading->setFont(big);

    dateRes = FormHelper::datePicker(QStringLiteral("dateRes"));
    txtSourceId = lineEdit(this, QStringLiteral("txtSourceId"));
    txtSourceName = lineEdit(this, QStringLiteral("txtSourceName"));
    FormHelper::makeReadOnly(txtSourceName);
    txtDay = lineEdit(this, QStringLiteral("txtDay"));
    cboMeal = fixedList(this, QStringLiteral("cboMeal"),
                        {QStringLiteral("None"), QStringLiteral("EP"), QStringLiteral("BB"), QStringLiteral("MAP"),
                         QStringLiteral("AP")});
    cboPayment =
        fixedList(this, QStringLiteral("cboPayment"),
                  {QStringLiteral("CASH"), QStringLiteral("COLT"), QStringLiteral("VOUCH"), QStringLiteral("CARD")});
    txtGroupName = lineEdit(this, QStringLiteral("txtGroupName"));
    dateDeparture = FormHelper::datePicker(QStringLiteral("dateDeparture"));

    txtRoomNo = lineEdit(this, QStringLiteral("txtRoomNo"));
    FormHelper::makeReadOnly(txtRoomNo, true, FormHelper::Focus::Taken); // only the vacant-room picker fills it
    txtGuestName = lineEdit(this, QStringLiteral("txtGuestName"), 50);
    cboClass = fixedList(this, QStringLiteral("cboClass"),
                         {QStringLiteral("(None)"), QStringLiteral("VIP"), QStringLiteral("CIP")});
    txtPax = lineEdit(this, QStringLiteral("txtPax"));
    txtNatId = lineEdit(this, QStringLiteral("txtNatId"));
    txtAddress = lineEdit(this, QStringLiteral("txtAddress"), 50);
    txtToRoom = lineEdit(this, QStringLiteral("txtToRoom"), 10); // inhouse.toroom holds 10
    FormHelper::keepUpperCase(txtGuestName);
    FormHelper::keepUpperCase(txtAddress);
    // Zero days is allowed, which puts departure on the arrival date. Pax must be from 1 to 99.
    NumberBox::install(txtDay, NumberRule::whole(0, 999, QStringLiteral("a number of stay days")));
    NumberBox::install(txtPax, NumberRule::whole(1, 99, QStringLiteral("a number of persons")));

    btnPost = new QPushButton(QStringLiteral("&Post"), this);
    btnPost->setObjectName(QStringLiteral("btnPost"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // With autoDefault on, Enter presses whichever of the two buttons has focus.
    for (QPushButton *button : {btnPost, btnClose})
        button->setAutoDefault(true);

    auto *menuBar = new QMenuBar(this);
    mnuFunction = menuBar->addMenu(QStringLiteral("Function"));
    mnuFunction->setObjectName(QStringLiteral("mnuFunction"));
    FormHelper::addExitItem(mnuFunction, this, QStringLiteral("E&xit"));

    auto *stay = new QFormLayout;
    auto *source = new QHBoxLayout;
    source->addWidget(txtSourceId, 1);
    source->addWidget(txtSourceName, 3);
    stay->addRow(QStringLiteral("Res Date"), dateRes);
    stay->addRow(QStringLiteral("Source"), source);
    stay->addRow(QStringLiteral("Stay Day(s)"), txtDay);
    stay->addRow(QStringLiteral("Meal Plan"), cboMeal);
    stay->addRow(QStringLiteral("Payment Mode"), cboPayment);
    stay->addRow(QStringLiteral("Group Name"), txtGroupName);
    stay->addRow(QStringLiteral("Departure Date"), dateDeparture);

    auto *guest = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> guestBoxes = {
        {QStringLiteral("Room No."), txtRoomNo},   {QStringLiteral("Guest Name"), txtGuestName},
        {QStringLiteral("Class"), cboClass},       {QStringLiteral("Pax"), txtPax},
        {QStringLiteral("Nationality"), txtNatId}, {QStringLiteral("Address"), txtAddress},
        {QStringLiteral("To Room"), txtToRoom}};
    // Labels go in row 0 and boxes in row 1, one column per box. Columns 1 and 5, the guest name
    // and the address, take the extra width.
    for (int column = 0; column < guestBoxes.size(); ++column) {
        guest->addWidget(new QLabel(guestBoxes[column].first, this), 0, column);
        guest->addWidget(guestBoxes[column].second, 1, column);
    }
    guest->setColumnStretch(1, 3);
    guest->setColumnStretch(5, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPost);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(lblHeading, 0, Qt::AlignHCenter);
    layout->addLayout(stay);
    layout->addSpacing(8);
    layout->addLayout(guest);
    layout->addLayout(m_body, 1);
    layout->addLayout(buttons);

    FormHelper::install(this);
    // There is no Enter move out of txtSourceId or txtNatId, because their lookups set the next
    // focus themselves (txtDay and txtAddress).
    enterMoves(dateRes, txtSourceId);
    enterMoves(txtDay, cboMeal);
    enterMoves(cboMeal, cboPayment);
    enterMoves(cboPayment, txtGroupName);
    enterMoves(txtGuestName, cboClass);
    enterMoves(cboClass, txtPax);
    enterMoves(txtAddress, txtToRoom);
    FormHelper::lookupOnEntry(txtSourceId, [this] { chooseSource(); });
    FormHelper::lookupOnEntry(txtNatId, [this] { chooseNationality(); });
    // The filter watches the day box's focus-out so that the departure date follows the days
    // without a separate button.
    txtDay->installEventFilter(this);
    connect(btnPost, &QPushButton::clicked, this, &StayForm::post);
    connect(btnClose, &QPushButton::clicked, this, &StayForm::reject);
}

void StayForm::enterMoves(QWidget *from, QWidget *to)
{
    // TabFocusReason makes the target behave as if it were tabbed into; a line edit, for example,
    // selects all its text.
    FormHelper::onEnter(from, [to] { to->setFocus(Qt::TabFocusReason); });
}

void StayForm::chooseSource()
{
    CodeNameSeek seek(Sources::seek(), this);
    seek.exec();
    // The code and name are written whatever the lookup returned, so a code of 0 shows as "0".
    txtSourceId->setText(QString::number(seek.code));
    txtSourceName->setText(seek.name);
    txtDay->setFocus(Qt::OtherFocusReason);
}

void StayForm::chooseNationality()
{
    MasterSeek seek(nationalitySeek(), this);
    seek.exec();
    txtNatId->setText(seek.taken(QStringLiteral("natid")).toString());
    txtAddress->setFocus(Qt::OtherFocusReason);
}

void StayForm::updateDeparture()
{
    // Only a valid number moves the departure date, for example arrival plus 3 days when the box
    // holds 3. An invalid or empty box leaves the date unchanged.
    if (const std::optional<double> days = NumberBox::value(txtDay))
        dateDeparture->setDate(arrivalDate().addDays(static_cast<int>(*days)));
}

bool StayForm::stayAccepted()
{
    if (!NumberBox::check(txtDay))
        return false;
    const QDate arrival = arrivalDate();
    // Equal dates pass, so a stay that departs on the arrival date is accepted.
    if (dateDeparture->date() >= arrival)
        return true;
    Prompts::current().inform(QStringLiteral("Enter a departure date on or after the arrival date ") +
                              arrival.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('.'));
    dateDeparture->setFocus(Qt::OtherFocusReason);
    return false;
}

StayDetails StayForm::stayDetails() const
{
    // The values follow StayDetails' member order: payment, meal, source id, departure and group.
    return {cboPayment->currentText(), cboMeal->currentText(), SafeStrToInt(txtSourceId->text()), dateDeparture->date(),
            txtGroupName->text()};
}

void StayForm::reject()
{
    // reject is virtual, so both the Close button and Esc come here. Answering no keeps the dialog
    // open.
    if (FormHelper::confirm(QStringLiteral("Abort Module"), QStringLiteral("Are You Sure")))
        QDialog::reject();
}

bool StayForm::eventFilter(QObject *watched, QEvent *event)
{
    // The departure date is recomputed and the event is still passed on, so the day box keeps its
    // normal focus handling.
    if (watched == txtDay && event->type() == QEvent::FocusOut)
        updateDeparture();
    return QDialog::eventFilter(watched, event);
}
