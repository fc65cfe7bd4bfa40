#pragma once
// A message box at least as wide as its caption. The box sizes itself to its text and
// buttons only, so a short question under a long caption made a window whose title bar
// cut the caption down; this box leaves room for the caption beside the title bar's
// icon and buttons.

#include <QMessageBox>

class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The width the title bar needs to show the caption whole, at most the screen's.
    int captionWidth() const;

protected:
    void showEvent(QShowEvent *event) override;
};
