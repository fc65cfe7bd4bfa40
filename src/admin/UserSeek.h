#pragma once
// The user picker "Application User Select": a search box above the users. It has no
// cancel: however it closes, seekUserId holds the user of the current row (0 when the
// list is empty), and the opener takes that.

#include <QDialog>

class AdminGrid;
class QLineEdit;

class UserSeek : public QDialog {
    Q_OBJECT
public:
    explicit UserSeek(QWidget *parent = nullptr);

    QLineEdit *txtSearch;
    AdminGrid *grid;
    int seekUserId = 0;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload(const QString &text);
};
