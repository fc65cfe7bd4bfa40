#pragma once
// Settling a printed check: in cash (a receipt is written for the check's net), to the
// room of a guest staying in the hotel (the check waits for the guest's check-out), or to
// a business source's ledger; unsettling one; and cancelling one from the sales book.

#include <QString>

// The positions of the kinds in the settle dialog's list.
enum class SettlementKind { Cash = 0, Inhouse = 1, Ledger = 2 };

struct RoomOccupant {
    int guestId = 0; // 0: nobody stays in the room
    QString guestName;
};

// The guest whose check-out paid the check (it was in the guest's check-out balance: a check
// of the guest without a business source), 0 when no check-out did.
int PaidAtCheckoutBy(const QString &invNo);
// The same, as a condition over the posbook row aliased `check` (one index look-up).
QString PaidAtCheckoutSql(const QString &check);
// The refusal of a command on such a check; `refused` says what the check cannot be.
QString PaidAtCheckoutMessage(const QString &invNo, const QString &refused);

// The guest of the open stay (not checked out) in an occupied ("OC") room.
RoomOccupant OccupantOfRoom(int roomNo);
// Where the guest stays: the occupied room of his open stay, 0 once he has checked out. A
// room change moves the stay, and the guest's checks with it.
int RoomOfGuest(int guestId);

// Settles the check inside the caller's transaction on dCorvane and returns the cash
// receipt's number (empty for the other kinds). The check becomes printed and settled by
// the user on the business date, with the room, guest and source given (all 0 for cash);
// a cash receipt ("RE", type "Settle") takes the net of the stored header to the paisa, so it
// always matches the bill. Raises, with nothing written, when the check is settled already (at
// another workstation, say) or does not exist, when the check was paid at its guest's
// check-out, unless it is settled to that guest's room, when the room no longer holds the
// guest, and when the ledger's business source no longer exists.
QString SettleCheck(const QString &invNo, SettlementKind kind, int roomNo, int guestId, int sourceId);

// Makes a settled bill unsettled again, inside the caller's transaction on dCorvane: its
// cash receipt keeps its row with nothing received and the unsettling user. Raises, with
// nothing written, when the bill was paid at its guest's check-out.
void UnsettleCheck(const QString &invNo);
// The check's cash receipt keeps its row with nothing received and the session's user,
// who took it back: the bill is unsettled, or written unsettled again once edited.
void ZeroReceipt(const QString &invNo);

// Sets the check's amount, discount, service charge and VAT to 0 and removes its lines, inside
// the caller's transaction; its number, flags and receipts stay. Raises, with nothing written,
// when the check is cancelled already (all four 0 and no line left).
void CancelInvoice(const QString &invNo);
