#include "frontoffice/RoomBlockDialog.h"

#include "core/SaveRoutines.h"
#include "frame/FormHelper.h"
#include "frontoffice/MasterSetup.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *shownOnly(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    FormHelper::makeReadOnly(box);
    return box;
}

} // namespace

RoomBlockDialog::RoomBlockDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Block/UnBlock Setup"));
    txtRoomNo = shownOnly(this, QStringLiteral("txtRoomNo"));
    txtType = shownOnly(this, QStringLiteral("txtType"));
    txtCurrentStatus = shownOnly(this, QStringLiteral("txtCurrentStatus"));
    cboStatus = new QComboBox(this);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    cboStatus->addItems({QStringLiteral("BL"), QStringLiteral("VC"), QStringLiteral("VD")});
    txtRemarks = new QLineEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    FormHelper::limitToColumn(txtRemarks, QStringLiteral("roomrack"), QStringLiteral("remarks"));
    txtRemarks->setMinimumWidth(280);
    FormHelper::keepUpperCase(txtRemarks);
    btnUpdate = new QPushButton(QStringLiteral("&Update"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnUpdate, &QPushButton::clicked, this, &RoomBlockDialog::update);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Room No."), txtRoomNo);
    fields->addRow(QStringLiteral("Type"), txtType);
    fields->addRow(QStringLiteral("Status"), txtCurrentStatus);
    fields->addRow(QStringLiteral("New Status"), cboStatus);
    fields->addRow(QStringLiteral("Remarks"), txtRemarks);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnClose);
    auto *menuBar = new QMenuBar(this);
    FormHelper::addExitItem(menuBar->addMenu(tr("Function")), this, QStringLiteral("Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    FormHelper::install(this, btnUpdate);
}

void RoomBlockDialog::setRoom(int roomno, const QString &type, const QString &status)
{
    m_roomNo = roomno;
    txtRoomNo->setText(QString::number(roomno));
    txtType->setText(type);
    txtCurrentStatus->setText(status);
    const int entry = cboStatus->findText(status, Qt::MatchFixedString);
    cboStatus->setCurrentIndex(entry < 0 ? 0 : entry);
}

void RoomBlockDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cboStatus->setFocus();
}

void RoomBlockDialog::update()
{
    if (FormHelper::runTransaction(
            [this] { changeVacantRoomStatus(m_roomNo, cboStatus->currentText(), txtRemarks->text()); }))
        accept();
}
