#pragma once
// Unit UptoDate: the "up to" date dialog, created once at start-up and shown by the
// cut-off reports. Its date controls come with the reports that use it.

#include <QDialog>

class TUptoDate_Frm : public QDialog {
    Q_OBJECT
public:
    explicit TUptoDate_Frm(QWidget *parent = nullptr);
};

extern TUptoDate_Frm *UptoDate_Frm;
