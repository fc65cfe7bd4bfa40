#pragma once
// A lookup that opens when the user enters a box: by Tab, Enter, a click or a move the form
// makes on the user's behalf (any focus reason but a window closing or a popup). It runs
// once the focus has settled, and focus that the lookup itself moves, or that comes back
// when the lookup's window closes, opens nothing. `open` shows the lookup and moves the
// focus on.

#include <QObject>
#include <functional>

class QWidget;

class EntryLookup : public QObject {
    Q_OBJECT
public:
    static void install(QWidget *box, std::function<void()> open);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EntryLookup(QWidget *box, std::function<void()> open);

    QWidget *m_box;
    std::function<void()> m_open;
    bool m_pending = false;
};
