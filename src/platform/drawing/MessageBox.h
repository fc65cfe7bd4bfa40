#pragma once
// A message box at least as wide as its caption. The box sizes itself to the least width
// of its text and buttons as it is shown and on every layout request after, so a short
// question under a long caption made a window whose title bar cut the caption down; here
// the text takes at least the room the caption needs.

#include <QMessageBox>

class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override;
};
