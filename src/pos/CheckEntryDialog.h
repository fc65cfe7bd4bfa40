#pragma once
// "POS Check Entry": a waiter's check for a table, or a room-service check for an occupied
// room, typed line by line (each line under a KOT number for the kitchen or a BOT number
// for the bar), discounted per category, saved as an open check, printed as a bill with
// copies and settled. The same form changes a printed bill ("Edit Printed Check"), takes a
// settled bill back to unsettled ("Allowance Check") and prints one open check for the
// open-check display. The figures are those of the check model (PosCheck) the boxes show.

#include "core/SaveMode.h"
#include "pos/CheckDialogs.h"

#include <QDialog>
#include <array>

class MasterGrid;
class PosCheck;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

class CheckEntryDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode {
        Entry,       // new and open checks by table or room
        EditPrinted, // a printed bill found by its number, changed and printed again under it
        Allowance,   // a settled bill found by its number and made unsettled
        PrintOpen    // one open check of the open-check display, printed and closed
    };
    explicit CheckEntryDialog(Mode mode, QWidget *parent = nullptr);
    ~CheckEntryDialog() override;

    CheckDialogs dialogs = CheckDialogs::standard();

    // PrintOpen: loads the open check before the form is shown; false when it is not open.
    bool loadOpenCheck(const QString &invNo);
    // The number of the check last loaded or saved: after printing, the bill's number.
    QString checkNo() const { return m_checkNo; }
    const PosCheck &check() const { return *m_check; }

    struct BoxRow {
        QLineEdit *amount, *percent, *discount, *scharge, *vat, *net;
        std::array<QLineEdit *, 6> all() const { return {amount, percent, discount, scharge, vat, net}; }
    };

    QComboBox *cboTableRoom; // "Table", "Room"
    QLineEdit *txtTableNo;   // the table, or the room in room mode
    QLineEdit *txtGuestName;
    QLineEdit *txtServer;
    QLineEdit *txtCovers;
    QLineEdit *txtCheckNo;
    QWidget *panelLine;
    QLineEdit *txtItemNo;
    QLineEdit *txtQty;
    QLineEdit *txtRate;
    QLineEdit *txtParticular;
    QComboBox *cboKotType; // "KOT", "BOT"; nothing chosen at first
    QLineEdit *txtKot;
    MasterGrid *gridLines;
    QWidget *panelCategories;
    std::array<BoxRow, 6> categoryBoxes; // FOOD ... OTHER
    BoxRow totalBoxes;
    QPushButton *btnSave;
    QPushButton *btnSavePrint; // "&Unsettle" in the allowance mode
    QPushButton *btnClose;
    QAction *actEditLine; // F2

public slots:
    void save();
    void saveAndPrint();
    void reject() override; // asks first

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(class QGridLayout *grid);
    void buildLinePanel();
    void buildCategoryPanel();
    void applyMode();
    bool isRoom() const;
    void showBoxes();
    void showHeader();
    void newCheck();   // an empty check, ready for the next one
    void openHeader(); // the boxes that start or load a check, open and focused
    void clearLine();
    void tableEntered();
    void chooseRoom();
    void showOpenCheck(); // the open check of the table or room, its header locked
    void chooseItem();
    void writeLine();
    void editLine();
    void deleteLine();
    void tableRoomChanged();
    void loadByNumber();
    void unsettle();
    bool readyToSave(); // a table or room, lines, and the room's guest
    void offerReload(); // after a refused save or unsettling of a check changed elsewhere
    void takeHeader();

    Mode m_mode;
    PosCheck *m_check;
    SaveMode m_lineMode = SaveMode::Insert;
    int m_lineSn = 0;
    QString m_checkNo;
    bool m_shown = false;
    bool m_inLookup = false;
    bool m_restaurant = false; // VERSION "RESTURANT": table checks only, no category panel
};
