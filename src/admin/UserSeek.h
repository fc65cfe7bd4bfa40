#pragma once
// The user picker "Application User Select": a search box above the users. It has no
// cancel: however it closes, seekUserId holds the user of the current row (0 when the
// list is empty), and the opener takes that.

#include "admin/AdminGridDialog.h"

class UserSeek : public AdminGridDialog {
    Q_OBJECT
public:
    explicit UserSeek(QWidget *parent = nullptr);

    int seekUserId = 0;

    void reload(const QString &text) override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
