#pragma once
// The status grid of every room with its occupant, by room number (the search box holds
// a prefix of it). Enter or a double-click on a room nobody stays in opens the
// block/unblock dialog for it; an occupied room does nothing.

#include "frame/MasterGrid.h"

#include <QDialog>

class QLineEdit;

class RoomStatusList : public QDialog {
    Q_OBJECT
public:
    explicit RoomStatusList(QWidget *parent = nullptr, const QString &caption = QStringLiteral("Room Clean"));

    QLineEdit *txtSearch;
    MasterGrid *grid;

    void reload(const QString &text);
    void changeCurrentRoom(); // the block/unblock dialog for the current row

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
