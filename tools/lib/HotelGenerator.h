#pragma once
// Fills a new database with the working days of a hotel with a restaurant: 60 rooms
// taken by check-ins of one to four rooms, room changes and check-outs with receipts, and
// the restaurant's table and room checks, printed, settled in cash, to rooms and to
// ledgers, a few cancelled. Every row is written by the program's own save routines and
// commands, one transaction per business day, so the data keep the program's rules.
// The same seed on the same new database gives the same data.

#include "ToolFrontDesk.h"

#include <QDate>
#include <QString>
#include <memory>
#include <random>
#include <set>
#include <vector>

class PosCheck;

class HotelGenerator {
public:
    struct Options {
        quint64 seed = 1;
        double scale = 1.0;   // share of a year: 1 is 365 business days
        bool progress = true; // the progress bar on the terminal
    };
    struct Totals {
        int days = 0;
        int stays = 0;
        int roomChanges = 0;
        int checkouts = 0;
        int checks = 0;
        int lines = 0;
        int cancelled = 0;
    };

    explicit HotelGenerator(const Options &options);
    ~HotelGenerator();

    // The masters of the hotel (room groups, rooms, nationalities, business sources, item
    // groups and items) in one transaction; nothing when the database has rooms already.
    static void createMasters();

    // Runs the business days from the first day of the session's fiscal year; the business
    // date is left on the last of them. Refuses a database that holds stays or checks.
    Totals run();

private:
    struct Item {
        int itemId = 0;
        QString particular;
        double rate = 0;
    };
    struct OpenStay {
        ToolFrontDesk::Stay ref;
        QDate departure;
        int sourceId = 0;
    };

    void runDay(const QDate &day);
    void checkOutDue(const QDate &day);
    void cleanRooms();
    void changeRooms();
    void checkIn();
    void serveRestaurant(const QDate &day);
    void serveTable(int table);
    void serveRoom(const OpenStay &stay);
    void addRound(bool roomCheck);
    void printAndSettle(bool roomCheck, const OpenStay *stay);
    void closeTablesForTheNight();
    void loadItems();
    void loadOpenStays();

    int pick(int n) { return int(m_rng() % quint64(n)); }
    bool chance(double p) { return double(m_rng() >> 11) * 0x1.0p-53 < p; }
    const OpenStay *randomStay(bool withSource);

    Options m_options;
    std::mt19937_64 m_rng;
    std::unique_ptr<PosCheck> m_check;
    std::vector<std::vector<Item>> m_items; // by category
    std::vector<OpenStay> m_stays;
    std::set<int> m_openTables; // the tables with an open check
    std::vector<QString> m_nations;
    std::vector<int> m_sources;
    int m_kot = 0;
    int m_bot = 0;
    Totals m_totals;
};
