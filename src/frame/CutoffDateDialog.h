#pragma once
// The "up to" date dialog "UptoDate", created once at start-up and shown by the cut-off
// reports.

#include <QDialog>

class CutoffDateDialog : public QDialog {
    Q_OBJECT
public:
    explicit CutoffDateDialog(QWidget *parent = nullptr);
};
