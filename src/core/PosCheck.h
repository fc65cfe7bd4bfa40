#pragma once
// The restaurant check while it is entered: its lines in the scratch table tPosBook<UserId>,
// a temporary table of this workstation's connection; the six category rows of amount,
// Disc %, discount, service charge, VAT and net, the totals row, the saving of the check
// into posbook and pdetail under its PS or SP number, and the loading of a saved check
// back. It holds every figure as the text its box shows, rounded the way the box rounds it
// (FormatAmount), because every later step computes from those rounded texts. It has no
// widgets: the check entry form binds its boxes to it and listens to changed().

#include "core/SaveMode.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <array>

class Query;

class PosCheck : public QObject {
    Q_OBJECT
public:
    // Item categories (pitem.ittype), always in this order.
    static constexpr int CategoryCount = 6;
    static const std::array<QString, CategoryCount> &categoryNames(); // "FOOD" ... "OTHER"
    static int categoryIndex(const QString &ittype);                  // -1 for no category

    struct Boxes {
        QString amount, percent, discount, scharge, vat, net;
    };

    // One scratch line with its item's category and percents as pitem holds them now.
    struct Line {
        int sn = 0;
        int itemNo = 0;
        QString particular;
        int qty = 0;
        double rate = 0;
        QString kot;
        QDate kotDate;
        QString type; // "KOT", "BOT" or ""
        QString ittype;
        double scharge = 0;
        double vat = 0;
        QString refCode;
    };

    // Prepares the scratch table (dropped and created again).
    explicit PosCheck(QObject *parent = nullptr);
    ~PosCheck() override; // drops the scratch table

    // ---- the header
    bool room = false; // a room check (tblno holds the room number), else a table check
    QString tableNo;
    QString server;
    QString cvr;
    int guestId = 0; // the occupant of a room check, 0 for a table check
    QString guestName;

    // The check's number: empty for a new check until post() gives it one.
    QString checkNo() const { return m_checkNo; }
    // The number the check was loaded under (empty for a new check). Saving replaces the
    // rows of this number, so the form shows it read-only once a check is loaded.
    QString loadedNo() const { return m_loadedNo; }
    bool isLoaded() const { return !m_loadedNo.isEmpty(); }

    // What the line boxes give for one line; it is ordered on the business date.
    struct LineEntry {
        int itemNo = 0;
        int qty = 0;
        double rate = 0;
        QString particular{};
        QString kot{};
        QString type{}; // "KOT", "BOT" or ""
    };

    // ---- the lines; each change recomputes every box
    QList<Line> lines() const { return m_lines; } // in line-number order
    int addLine(const LineEntry &entry);          // returns its line number
    void changeLine(int sn, const LineEntry &entry);
    void deleteLine(int sn);

    // ---- the boxes
    const Boxes &category(int index) const { return m_categories.at(index); }
    const Boxes &totals() const { return m_totals; }
    // Leaving a category's Disc % box: the text is normalised, a percent above 100 becomes
    // "0.00", and the category's discount follows.
    void setCategoryPercent(int index, const QString &text);
    // Leaving the overall Disc % box: the percent is copied into all six categories.
    void setOverallPercent(const QString &text);

    // A new, empty table check: no number, an empty header, every box "0.00", the scratch
    // lines deleted.
    void clear();

    // Numbers and writes the check, header and lines, inside the caller's transaction on
    // dCorvane, and returns its number. A new check draws the next open-check number
    // ("PS"); printing draws the next bill number ("SP") instead, so an open check that is
    // printed leaves the PS series; a printed bill loaded for editing keeps its number, is
    // written unsettled again and its cash receipt, if any, keeps its row with nothing
    // received. A loaded check replaces the rows it was loaded from, and only while they
    // are still as they were loaded (not saved, printed, settled or unsettled since); a new
    // open check only while its table or room has none. A check charged to a guest's room
    // only while the guest still stays in that room (not checked out or moved since). Every
    // line's item must still exist, and a KOT/BOT number that a line did not carry when the
    // check was loaded must still be unused ("KOT/BOT Already Exists"); a printed bill must
    // not have been paid at its guest's check-out. Raises otherwise, with nothing written,
    // and on any database error. The boxes are kept: call clear() after the commit.
    QString post(bool printed);
    // Makes the settled bill that loadSettled() loaded unsettled again (UnsettleCheck),
    // inside the caller's transaction, with the tests of post(): only while the bill is as
    // it was loaded, and while a guest whose room it stays charged to is still in that room.
    void unsettle();
    // A save or an unsettling was refused because the check, its table or its guest's stay
    // changed at another workstation: the check cannot be saved until it is loaded again.
    bool mustReload() const { return m_mustReload; }

    // Whether a saved check of the fiscal year carries the KOT/BOT number under this type.
    // Numbers are compared by value, as the database casts them: "015" is KOT 15.
    static bool kotExists(const QString &kot, const QString &type);

    // Loading a saved check: the lines renumbered from 1, each category's percent the one
    // its lines were saved with (recovered from the stored line discounts), everything else
    // recomputed from it and the current item percents, so the boxes show what they showed
    // when the check was saved. False, with an empty check, when no check matches.
    bool loadOpen(const QString &invNo); // an open check by number
    // The open check of a table, or of a room and the guest staying in it (guestId); a
    // room's open check left by a guest who has checked out is not the next guest's.
    bool loadOpenOf(const QString &tableNo, bool roomCheck, int guestId = 0);
    // A printed bill, and a printed and settled bill. A bill paid at its guest's check-out
    // raises: it can no longer be changed or unsettled.
    bool loadPrinted(const QString &invNo);
    bool loadSettled(const QString &invNo);
    // The open check of a table or room (of the guest, or of no guest yet, when guestId is
    // given): the lowest number when there are several; empty when there is none.
    static QString openCheckOf(const QString &tableNo, bool roomCheck, int guestId = 0);

signals:
    void changed();

private:
    enum class LoadedAs { New, Open, Printed };

    QString scratchTable() const;
    void writeLine(SaveMode mode, int sn, const LineEntry &entry);
    void readLines(); // the grid query and the category amounts
    void discountCategory(int index);
    void calculate();
    void totalCalculate();
    void recomputeAll(); // after a line was added, changed or deleted
    // What a saved check is in posbook, its lines and its receipts: a later save (line
    // numbers are never used twice, so its highest line number tells it), a print, a
    // settlement, an unsettling or a room change changes it.
    struct StoredState {
        bool exists = false;
        bool printed = false;
        int lastSn = 0;
        QString tableNo;
        bool settled = false;
        int settledBy = 0;
        QString settledDate;
        int guestId = 0;
        int roomNo = 0;
        int sourceId = 0;
        int receipts = 0;
        QString lastReceipt;
        double received = 0;
        bool operator==(const StoredState &) const = default;
    };
    static QString storedStateColumns(); // over posbook b
    static StoredState storedState(const Query &q);
    static StoredState storedState(const QString &invNo);

    bool load(const QString &where, const QString &invNo, LoadedAs as);
    void checkStillAsLoaded(bool printing, bool unsettling);
    int chargedRoom() const; // the room of the guest the check is charged to, 0 for none
    QString guestLeftRoom(int roomNo) const;
    QString changeSinceLoaded(const StoredState &now) const;
    void refuse(const QString &message);
    void checkKotNumbers() const;

    QList<Line> m_lines;
    std::array<Boxes, CategoryCount> m_categories;
    Boxes m_totals;
    QString m_checkNo;
    QString m_loadedNo;
    LoadedAs m_loadedAs = LoadedAs::New;
    // The check as it was loaded, read by the statement that read its lines.
    StoredState m_loaded;
    bool m_mustReload = false;
    // The KOT/BOT numbers (type and value) of the check as loaded: its own, not tested again.
    QSet<std::pair<QString, qint64>> m_loadedKots;
};
