#include "frontoffice/RoomChangeForm.h"

#include "core/FrontDeskRoutines.h"
#include "core/NumberRoutines.h"
#include "core/SqlRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/InhouseSeek.h"
#include "frontoffice/VacantRoomSeek.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

RoomChangeForm::RoomChangeForm(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Room Change"));
    const auto box = [this](const QString &name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setReadOnly(true); // the lookups fill every box
        return edit;
    };
    txtInvNo = box(QStringLiteral("txtInvNo"));
    txtOldRoomNo = box(QStringLiteral("txtOldRoomNo"));
    txtTypeOld = box(QStringLiteral("txtTypeOld"));
    txtRmGroupOld = box(QStringLiteral("txtRmGroupOld"));
    txtGuestId = box(QStringLiteral("txtGuestId"));
    txtGuestName = box(QStringLiteral("txtGuestName"));
    txtRoomNo = box(QStringLiteral("txtRoomNo"));
    txtType = box(QStringLiteral("txtType"));
    txtRmGroup = box(QStringLiteral("txtRmGroup"));
    // The boxes that only show what the lookups chose; the others take the Enter moves.
    for (QLineEdit *shown : {txtRmGroupOld, txtGuestId, txtGuestName, txtType, txtRmGroup})
        FormHelper::makeReadOnly(shown);
    btnChange = new QPushButton(QStringLiteral("&Room Change"), this);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton *button : {btnChange, btnClose})
        button->setAutoDefault(true);

    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar, this, QStringLiteral("E&xit"));

    const auto row = [](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        return line;
    };
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Room Change No"), txtInvNo);
    fields->addRow(QStringLiteral("Room No"), row({txtOldRoomNo, txtTypeOld, txtRmGroupOld}));
    fields->addRow(QStringLiteral("Guest Name"), row({txtGuestId, txtGuestName}));
    fields->addRow(QStringLiteral("New Room No"), row({txtRoomNo, txtType, txtRmGroup}));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnChange);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    FormHelper::install(this);
    FormHelper::onEnter(txtInvNo, [this] { txtOldRoomNo->setFocus(Qt::TabFocusReason); });
    FormHelper::onEnter(txtTypeOld, [this] { txtRoomNo->setFocus(Qt::TabFocusReason); });
    FormHelper::lookupOnEntry(txtOldRoomNo, [this] { chooseStay(); });
    FormHelper::lookupOnEntry(txtRoomNo, [this] { chooseNewRoom(); });
    connect(btnChange, &QPushButton::clicked, this, &RoomChangeForm::changeRoom);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void RoomChangeForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepareNew();
}

void RoomChangeForm::prepareNew()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
    chkInId.clear();
    FormHelper::runGuarded([this] { txtInvNo->setText(nextRoomChangeNumber()); });
    txtInvNo->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::chooseStay()
{
    InhouseSeek seek(this);
    seek.exec();
    txtOldRoomNo->setText(QString::number(seek.roomNo));
    txtGuestId->setText(QString::number(seek.guestId));
    txtGuestName->setText(seek.guestName);
    chkInId = seek.chkInId;
    txtTypeOld->setText(seek.rmType);
    txtRmGroupOld->setText(seek.rmGroup);
    txtTypeOld->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::chooseNewRoom()
{
    VacantRoomSeek seek(QStringLiteral("VC"), this);
    seek.exec();
    txtRoomNo->setText(QString::number(seek.roomNo));
    txtType->setText(seek.rmType);
    txtRmGroup->setText(seek.description);
    btnChange->setFocus(Qt::OtherFocusReason);
}

void RoomChangeForm::changeRoom()
{
    const RoomChangeEntry entry{chkInId, SafeStrToInt(txtGuestId->text()), SafeStrToInt(txtOldRoomNo->text()),
                                SafeStrToInt(txtRoomNo->text()), QString()};
    if (entry.oldRoom == 0 || entry.newRoom == 0)
        return;
    if (!FormHelper::confirm(QStringLiteral("Are You Sure"), QStringLiteral("Room Change")))
        return;
    const bool done = FormHelper::runTransaction([&] {
        RoomChangeEntry timed = entry;
        timed.billTime = TimeWithAmPm(ServerTime());
        postRoomChange(timed);
    });
    if (done)
        prepareNew();
}
