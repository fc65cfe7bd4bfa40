/*
 * Fills an empty database with synthetic hotel activity. First come masters: three floors of
 * twenty rooms, nationalities, business sources, item groups and items. Then, day by day, come
 * check-outs, cleaning, room changes, check-ins, and table and room-service checks. createMasters
 * writes the masters once. run refuses a database that already has stays or checks, loads the
 * masters into memory and calls runDay for each day; each day sets the session's login date and
 * the Clock and runs in one transaction. A single PosCheck is reused for every check: it is loaded
 * or filled, posted, then cleared. Random draws come from m_rng, seeded from the options.
 */
#include "HotelGenerator.h"

#include "ProgressBar.h"
#include "core/ConfigItems.h"
#include "core/PosCheck.h"
#include "core/SaveRoutines.h"
#include "core/Session.h"
#include "core/Settlement.h"
#include "core/SqlRoutines.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

const QString MainDb = ConnectionName::Main;

constexpr int RoomsPerFloor = 20;
constexpr int Floors = 3;
constexpr int Tables = 25;
// 822 checks a day over 365 days is 300,030. serveRestaurant varies each day's target between 85%
// and 115% of this figure.
constexpr int ChecksPerDay = 822;  // 300,000 a year
// With 60 rooms, checkIn keeps lround(60 × 0.03) = lround(1.8) = 2 rooms vacant.
constexpr double Occupancy = 0.97; // rooms taken by the evening

// Room i on each floor takes entry i mod 8, so room 101 is DOUBLE and room 108 is TWIN.
const char *const roomTypes[] = {"TWIN", "DOUBLE", "SINGLE", "TWIN", "DOUBLE", "DELUX", "TRIPLE", "SUIT"};
// Each pair is a nationality id and its name. The id NEP also decides the address checkIn gives a
// guest.
const char *const nations[][2] = {
    {"NEP", "NEPALESE"},   {"IND", "INDIAN"},  {"CHN", "CHINESE"},     {"USA", "AMERICAN"},
    {"GBR", "BRITISH"},    {"DEU", "GERMAN"},  {"FRA", "FRENCH"},      {"JPN", "JAPANESE"},
    {"AUS", "AUSTRALIAN"}, {"KOR", "KOREAN"},  {"BGD", "BANGLADESHI"}, {"LKA", "SRI LANKAN"},
    {"NLD", "DUTCH"},      {"ITA", "ITALIAN"}, {"ESP", "SPANISH"},     {"CAN", "CANADIAN"}};
// Saved with ids from 101 upward in this order.
const char *const sources[] = {"HIMALAYAN TREKS",  "SUMMIT TRAVELS",     "EVEREST HOLIDAYS",  "LAKESIDE TOURS",
                               "GOLDEN TRIANGLE",  "VALLEY EXPEDITIONS", "TIGER TOPS AGENCY", "CORPORATE DESK",
                               "EMBASSY ACCOUNTS", "ONLINE BOOKINGS",    "AIRLINE CREW",      "CONFERENCE GROUP"};
const char *const firstNames[] = {"RAM",   "SITA",   "JOHN",  "MARY",  "HARI",   "GITA",  "PETER",  "ANNA",
                                  "KUMAR", "LAXMI",  "DAVID", "EMMA",  "ARJUN",  "MAYA",  "HANS",   "YUKI",
                                  "WEI",   "MIN-JI", "LUCA",  "SOFIA", "RAJESH", "ANITA", "OLIVER", "CHLOE"};
const char *const lastNames[] = {"SHARMA", "SMITH",  "THAPA",  "MULLER", "GURUNG",   "TANAKA", "WANG",
                                 "KIM",    "ROSSI",  "GARCIA", "BROWN",  "SHRESTHA", "PATEL",  "DUBOIS",
                                 "JANSEN", "WILSON", "RAI",    "LAMA",   "NGUYEN",   "JONES"};

// One item category: its item type, item group, VAT and service-charge rates, the rate range its
// items spread over, and its item names, each of which becomes one item.
struct Category {
    const char *ittype;
    int group; // item group
    double vat, scharge;
    double minRate, maxRate;
    std::vector<const char *> names;
};

const std::vector<Category> &categories()
{
    static const std::vector<Category> list = {
        {"FOOD",
         1,
         13,
         10,
         150,
         950,
         {"DAL BHAT SET",
          "CHICKEN MOMO",
          "VEG MOMO",
          "BUFF CHOWMEIN",
          "FRIED RICE",
          "CHICKEN CURRY",
          "MUTTON CURRY",
          "PANEER MASALA",
          "FISH FINGER",
          "CLUB SANDWICH",
          "CAESAR SALAD",
          "GREEN SALAD",
          "TOMATO SOUP",
          "MUSHROOM SOUP",
          "THUKPA",
          "SPAGHETTI",
          "PIZZA MARGHERITA",
          "CHICKEN PIZZA",
          "GRILLED CHICKEN",
          "STEAK",
          "FRENCH FRIES",
          "ALOO PARATHA",
          "PLAIN RICE",
          "NAAN",
          "BUTTER NAAN",
          "CHICKEN TIKKA",
          "SEKUWA",
          "CHOILA",
          "PANCAKE",
          "OMELETTE",
          "ENGLISH BREAKFAST",
          "CONTINENTAL BREAKFAST",
          "FRUIT PLATTER",
          "ICE CREAM",
          "CHOCOLATE CAKE",
          "KHEER",
          "RASBARI",
          "SAMOSA",
          "PAKODA",
          "BURGER"}},
        {"BEVERAGE", 2, 13, 10, 80, 1500, {"MINERAL WATER", "MASALA TEA",  "BLACK TEA",      "MILK COFFEE",
                                           "ESPRESSO",      "CAPPUCCINO",  "LASSI",          "FRESH LIME SODA",
                                           "ORANGE JUICE",  "COKE",        "SPRITE",         "BEER GORKHA",
                                           "BEER EVEREST",  "BEER TUBORG", "HOUSE RED WINE", "HOUSE WHITE WINE",
                                           "WHISKY 30ML",   "VODKA 30ML",  "RUM 30ML",       "GIN 30ML",
                                           "MOJITO",        "MARGARITA",   "HOT LEMON",      "HOT CHOCOLATE",
                                           "ICED TEA"}},
        {"TOBACCO", 2, 13, 10, 20, 400, {"SURYA", "SHIKHAR", "MARLBORO", "CIGAR", "HOOKAH"}},
        {"LAUNDRY",
         3,
         13,
         0,
         50,
         300,
         {"SHIRT WASH", "TROUSER WASH", "SUIT DRY CLEAN", "IRONING", "SOCKS WASH", "JACKET DRY CLEAN"}},
        {"TELEPHONE", 4, 13, 0, 10, 100, {"LOCAL CALL", "ISD CALL"}},
        {"OTHER", 4, 13, 10, 100, 1000, {"AIRPORT PICKUP", "CITY TOUR", "EXTRA BED", "SPA", "MINI BAR"}},
    };
    return list;
}

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

// The random stream is seeded once from options.seed.
HotelGenerator::HotelGenerator(const Options &options) : m_options(options), m_rng(options.seed) {}

HotelGenerator::~HotelGenerator() = default;

// Writes all master data in one transaction, and writes nothing when roomrack already holds a
// room. Rooms are numbered floor × 100 + i (101–120, 201–220, 301–320), and each floor forms room
// group 100 + floor. Item groups 1 to 4 go straight through the server adapter. Items take ids
// from 101 upward across the categories in list order.
void HotelGenerator::createMasters()
{
    Query rooms;
    rooms.add(QStringLiteral("select count(*) as n from roomrack"));
    rooms.open();
    if (rooms.integer(QStringLiteral("n")) > 0)
        return;

    Transaction tx;
    for (int floor = 1; floor <= Floors; ++floor) {
        const int group = 100 + floor;
        SaveRoomGroup(SaveMode::Insert, group, QStringLiteral("FLOOR %1").arg(floor));
        for (int i = 1; i <= RoomsPerFloor; ++i)
            SaveRoom(
                SaveMode::Insert,
                {.roomNo = floor * 100 + i, .roomType = text(roomTypes[i % std::size(roomTypes)]), .roomGroup = group});
    }
    for (const auto &n : nations)
        SaveNation(SaveMode::Insert, text(n[0]), text(n[1]));
    int sourceId = 101;
    for (const char *s : sources)
        SaveSource(SaveMode::Insert, sourceId++, text(s));
    ServerAdapter &server = Database::connection(MainDb).server();
    const char *const groups[] = {"KITCHEN", "BAR", "HOUSEKEEPING", "FRONT DESK"};
    for (int g = 0; g < int(std::size(groups)); ++g)
        server.sp_ItemGroupInsert(g + 1, text(groups[g]));
    int itemId = 101;
    for (const Category &c : categories()) {
        const int count = int(c.names.size());
        for (int i = 0; i < count; ++i) {
            // Rates spread over the category's range in steps of 5.
            const double rate = std::round((c.minRate + (c.maxRate - c.minRate) * i / qMax(1, count - 1)) / 5) * 5;
            // refCode is the type's first letter plus the item's 1-based position, so FOOD's items
            // run F1 to F40.
            SaveItem(SaveMode::Insert, {.itemId = itemId,
                                        .itemType = text(c.ittype),
                                        .particular = text(c.names[i]),
                                        .rate = rate,
                                        .account = QStringLiteral("SALES ") + text(c.ittype),
                                        .vat = c.vat,
                                        .scharge = c.scharge,
                                        .groupId = c.group,
                                        .refCode = QStringLiteral("%1%2").arg(text(c.ittype).left(1)).arg(i + 1)});
            ++itemId;
        }
    }
    tx.commit();
}

// Reads the items back from pitem into CategoryCount lists, bucketed by PosCheck::categoryIndex of
// their type; types that map to no category are dropped. Every bucket must be non-empty.
// Nationality ids and source ids are also loaded, for check-in.
void HotelGenerator::loadItems()
{
    m_items.assign(PosCheck::CategoryCount, {});
    Query q;
    q.add(QStringLiteral("select itemid, ittype, particular, rate from pitem order by itemid"));
    q.open();
    for (; !q.eof(); q.next()) {
        const int c = PosCheck::categoryIndex(q.str(QStringLiteral("ittype")));
        if (c >= 0)
            m_items[c].push_back({q.integer(QStringLiteral("itemid")), q.str(QStringLiteral("particular")),
                                  q.number(QStringLiteral("rate"))});
    }
    for (const auto &items : m_items)
        if (items.empty())
            throw DbError(QStringLiteral("The generator needs items of all six categories."));
    Query n;
    n.add(QStringLiteral("select natid from nation order by natid"));
    for (n.open(); !n.eof(); n.next())
        m_nations.push_back(n.str(QStringLiteral("natid")));
    Query s;
    s.add(QStringLiteral("select sourceid from bsource order by sourceid"));
    for (s.open(); !s.eof(); s.next())
        m_sources.push_back(s.integer(QStringLiteral("sourceid")));
    if (m_nations.empty() || m_sources.empty())
        throw DbError(QStringLiteral("The generator needs nationalities and business sources."));
}

// Generates lround(365 × scale) days from the fiscal start, clamped between 1 and the fiscal
// year's length. Scale 0.1 gives 37 days, since 36.5 rounds away from zero. Progress is reported
// after each day. At the end CURRENT_DATE is set to the last generated day, the check is released
// and Clock is given a null time.
HotelGenerator::Totals HotelGenerator::run()
{
    {
        // Finished before the first day is written: a statement left open would keep its
        // read snapshot of the empty database, and no checkpoint could move the year's
        // pages from the write-ahead log into the file until the end.
        Query used;
        used.add(QStringLiteral("select (select count(*) from inhouse)+(select count(*) from posbook) as n"));
        used.open();
        if (used.integer(QStringLiteral("n")) > 0)
            throw DbError(QStringLiteral("The database holds stays or checks already: the generator fills a new one."));
    }
    loadItems();
    // One PosCheck for the whole run. It is created only after the emptiness check and loadItems
    // have passed.
    m_check = std::make_unique<PosCheck>();

    Session &session = Session::current();
    const QDate first = session.fiscalStart;
    // daysTo excludes the end day, hence the + 1: a year from 1 April to 31 March gives 364 + 1 =
    // 365 days.
    const int fiscalDays = int(first.daysTo(session.fiscalEnd)) + 1;
    const int days = qBound(1, int(std::lround(365 * m_options.scale)), fiscalDays);
    ProgressBar progress(QStringLiteral("Generating"), days, m_options.progress);
    const QLocale c = QLocale::c();
    for (int d = 0; d < days; ++d) {
        runDay(first.addDays(d));
        ++m_totals.days;
        progress.update(d + 1,
                        QStringLiteral("day %1/%2, %3 stays, %4 checks, %5 lines")
                            .arg(d + 1)
                            .arg(days)
                            .arg(c.toString(m_totals.stays), c.toString(m_totals.checks), c.toString(m_totals.lines)));
    }
    progress.finish(QStringLiteral("%1 days, %2 stays, %3 checks, %4 lines")
                        .arg(days)
                        .arg(c.toString(m_totals.stays), c.toString(m_totals.checks), c.toString(m_totals.lines)));

    // The business date stays on the last day, as its day close would leave it.
    Transaction tx;
    SetConfigValue(QStringLiteral("CURRENT_DATE"), DbDate::toText(first.addDays(days - 1)));
    tx.commit();
    m_check.reset();
    Clock::set(QDateTime());
    return m_totals;
}

// Sets the login date to the day and the clock to 07:00, then runs the day in one transaction. The
// order matters. Open stays are reloaded first. Departures leave before rooms are cleaned.
// Cleaning turns VD rooms to VC, so they can take room changes and check-ins the same day.
// Restaurant service follows, and open tables are closed last.
void HotelGenerator::runDay(const QDate &day)
{
    Session &session = Session::current();
    session.loginDate = day;
    Clock::set(QDateTime(day, QTime(7, 0)));
    Transaction tx;
    loadOpenStays();
    checkOutDue(day);
    cleanRooms();
    changeRooms();
    checkIn();
    serveRestaurant(day);
    closeTablesForTheNight();
    tx.commit();
}

// Rebuilds m_stays, with each stay's departure and source, from what earlier days committed.
void HotelGenerator::loadOpenStays()
{
    m_stays.clear();
    Query q;
    q.add(QStringLiteral("select chkinid, guestid, roomno, depdate, sourceid from inhouse where checkout=0 "
                         "order by chkinid"));
    for (q.open(); !q.eof(); q.next())
        m_stays.push_back({{q.integer(QStringLiteral("chkinid")), q.integer(QStringLiteral("guestid")),
                            q.integer(QStringLiteral("roomno"))},
                           q.date(QStringLiteral("depdate")),
                           q.integer(QStringLiteral("sourceid"))});
}

// Stays departing after today are kept. Every other stay has its room's open check, if any, loaded
// as a room check and posted as printed, 80% of which are settled to the room; the stay is then
// checked out. m_stays ends holding only the kept stays.
void HotelGenerator::checkOutDue(const QDate &day)
{
    std::vector<OpenStay> staying;
    for (const OpenStay &stay : m_stays) {
        if (stay.departure > day) {
            staying.push_back(stay);
            continue;
        }
        // The room's open check is printed before the guest leaves; most are settled to
        // the room, the others are paid by the check-out receipt.
        if (m_check->loadOpenOf(QString::number(stay.ref.roomNo), true)) {
            const QString number = m_check->post(true);
            if (chance(0.8))
                SettleCheck(number, SettlementKind::Inhouse, stay.ref.roomNo, stay.ref.guestId, 0);
        }
        // Cleared whether or not a check was loaded, so the shared PosCheck starts empty for the
        // next stay.
        m_check->clear();
        ToolFrontDesk::checkOut(stay.ref);
        ++m_totals.checkouts;
    }
    m_stays = std::move(staying);
}

// Every room left VD by check-outs or room changes becomes VC.
void HotelGenerator::cleanRooms()
{
    for (int room : ToolFrontDesk::roomsWithStatus(QStringLiteral("VD")))
        changeRoomStatus(room, QStringLiteral("VD"), QStringLiteral("VC"), 0);
}

// At most one move a day. With 60% chance, a random open stay moves to a random VC room. The
// in-memory stay takes the new room, so later checks of the day go there.
void HotelGenerator::changeRooms()
{
    // About one guest in a hundred asks for another room.
    const std::vector<int> vacant = ToolFrontDesk::roomsWithStatus(QStringLiteral("VC"));
    if (vacant.empty() || m_stays.empty() || !chance(0.6))
        return;
    OpenStay &stay = m_stays[pick(int(m_stays.size()))];
    const int newRoom = vacant[pick(int(vacant.size()))];
    ToolFrontDesk::changeRoom(stay.ref, newRoom);
    stay.ref.roomNo = newRoom;
    ++m_totals.roomChanges;
}

// Fills VC rooms until only keepFree remain, in parties of 1, 2, 3 or 4 rooms (60, 20, 12 and 8%).
// A party never takes more rooms than would leave keepFree: with 5 vacant and keepFree 2, at most
// 3. Each party shares departure, source, pay mode, meal plan, last name and nationality. Parties
// of more than one room get a group name.
void HotelGenerator::checkIn()
{
    std::vector<int> vacant = ToolFrontDesk::roomsWithStatus(QStringLiteral("VC"));
    const int keepFree = int(std::lround(RoomsPerFloor * Floors * (1 - Occupancy)));
    while (int(vacant.size()) > keepFree) {
        // For a 64-bit draw, shifting off 11 bits leaves 53 bits, and scaling by 2^-53 gives a
        // uniform double in [0, 1).
        const double r = double(m_rng() >> 11) * 0x1.0p-53;
        const int rooms = qMin(int(vacant.size()) - keepFree, r < 0.6 ? 1 : r < 0.8 ? 2 : r < 0.92 ? 3 : 4);
        const double n = double(m_rng() >> 11) * 0x1.0p-53;
        // Stays last 1, 2 or 3 nights with 92, 6 and 2% chance.
        const int nights = n < 0.92 ? 1 : n < 0.98 ? 2 : 3;
        StayDetails details;
        details.departure = Session::current().loginDate.addDays(nights);
        const bool fromSource = chance(0.4);
        details.sourceId = fromSource ? m_sources[pick(int(m_sources.size()))] : 0;
        // Stays from a source pay by COLT or VOUCH, half each. Direct stays pay CASH 70% of the
        // time, otherwise CARD.
        details.payMode = fromSource ? (chance(0.5) ? QStringLiteral("COLT") : QStringLiteral("VOUCH"))
                                     : (chance(0.7) ? QStringLiteral("CASH") : QStringLiteral("CARD"));
        const QString plans[] = {QStringLiteral("None"), QStringLiteral("EP"), QStringLiteral("BB"),
                                 QStringLiteral("MAP"), QStringLiteral("AP")};
        details.mealPlan = plans[pick(5)];
        const QString lastName = text(lastNames[pick(int(std::size(lastNames)))]);
        if (rooms > 1)
            details.groupName = lastName + QStringLiteral(" GROUP");
        const QString natId = m_nations[pick(int(m_nations.size()))];
        std::vector<ToolFrontDesk::Guest> guests;
        for (int i = 0; i < rooms; ++i) {
            ToolFrontDesk::Guest guest;
            guest.roomNo = vacant[pick(int(vacant.size()))];
            // Each chosen room leaves vacant, so no two guests share a room. This is also what
            // makes the while loop end.
            vacant.erase(std::find(vacant.begin(), vacant.end(), guest.roomNo));
            guest.guestName = text(firstNames[pick(int(std::size(firstNames)))]) + QLatin1Char(' ') + lastName;
            guest.natId = natId;
            guest.guestClass = chance(0.05) ? QStringLiteral("VIP") : QStringLiteral("(None)");
            guest.pax = 1 + pick(3);
            guest.address = natId == QLatin1String("NEP") ? QStringLiteral("KATHMANDU") : QStringLiteral("ABROAD");
            guests.push_back(guest);
        }
        // New stays join m_stays at once, so they can receive room checks the same day.
        for (const ToolFrontDesk::Stay &ref : ToolFrontDesk::checkIn(guests, details)) {
            m_stays.push_back({ref, details.departure, details.sourceId});
            ++m_totals.stays;
        }
    }
}

// Runs events until the day's new checks reach the target. served grows only by the change in
// m_totals.checks, which only a new check raises, so further rounds on open checks do not count.
// Event times are spaced as if there were target × 3/2 events over 57,600 seconds, capped at
// 22:59:59. Target 800 gives 1,200 slots, so event 600 falls at 28,800 s, which is 15:00.
void HotelGenerator::serveRestaurant(const QDate &day)
{
    // The day's checks spread from 7 in the morning to 11 at night.
    const int target = int(std::lround(ChecksPerDay * (0.85 + 0.3 * (double(m_rng() >> 11) * 0x1.0p-53))));
    int served = 0;
    for (int event = 0; served < target; ++event) {
        Clock::set(QDateTime(day, QTime(7, 0).addSecs(qMin(57599, event * 57600 / (target * 3 / 2)))));
        const int before = m_totals.checks;
        // 30% of events serve a random stay's room; the rest serve one of tables 1 to 25.
        if (!m_stays.empty() && chance(0.3))
            serveRoom(m_stays[pick(int(m_stays.size()))]);
        else
            serveTable(1 + pick(Tables));
        served += m_totals.checks - before;
    }
}

// Adds 1 to 5 lines to the loaded check. A roll of 0–99 walks the weights, each of which set sums
// to 100, until the roll falls inside one. With table weights, roll 92 passes 55 and 35, leaving 2
// < 6, so the line is category 2. Table checks never reach categories 3 and 4. Quantities are 1, 2
// or 3 with 75, 20 and 5% chance.
void HotelGenerator::addRound(bool roomCheck)
{
    // One order: its kitchen lines share a KOT number, its bar lines a BOT number.
    static const int tableWeights[] = {55, 35, 6, 0, 0, 4};
    static const int roomWeights[] = {40, 25, 4, 15, 10, 6};
    const int *weights = roomCheck ? roomWeights : tableWeights;
    const int lines = 1 + pick(5);
    QString kot, bot;
    for (int i = 0; i < lines; ++i) {
        int roll = pick(100), c = 0;
        while (roll >= weights[c])
            roll -= weights[c++];
        const Item &item = m_items[c][pick(int(m_items[c].size()))];
        const double q = double(m_rng() >> 11) * 0x1.0p-53;
        const int qty = q < 0.75 ? 1 : q < 0.95 ? 2 : 3;
        QString number, type;
        // m_kot and m_bot count up over the whole run and are drawn only on an order's first line
        // of their kind. Lines of other categories carry no number and no type.
        if (c == 0) {
            if (kot.isEmpty())
                kot = QString::number(++m_kot);
            number = kot;
            type = QStringLiteral("KOT");
        } else if (c == 1 || c == 2) {
            if (bot.isEmpty())
                bot = QString::number(++m_bot);
            number = bot;
            type = QStringLiteral("BOT");
        }
        m_check->addLine({.itemNo = item.itemId,
                          .qty = qty,
                          .rate = item.rate,
                          .particular = item.particular,
                          .kot = number,
                          .type = type});
        ++m_totals.lines;
    }
}

// Picks uniformly among open stays, only those with a source when withSource is set. Returns
// nullptr when none qualify. The pointer points into m_stays and is valid until that vector
// changes.
const HotelGenerator::OpenStay *HotelGenerator::randomStay(bool withSource)
{
    std::vector<const OpenStay *> candidates;
    for (const OpenStay &s : m_stays)
        if (!withSource || s.sourceId > 0)
            candidates.push_back(&s);
    return candidates.empty() ? nullptr : candidates[pick(int(candidates.size()))];
}

// Posts the loaded check as printed, clears the PosCheck, then settles by one draw r. For room
// checks, stay must not be null: r < 0.7 settles to the room, and r < 0.8 to the ledger when the
// stay has a source. Otherwise r < 0.95 pays cash, so a sourceless stay's 0.7–0.8 ends up paid in
// cash, and r ≥ 0.95 leaves the check unsettled.
void HotelGenerator::printAndSettle(bool roomCheck, const OpenStay *stay)
{
    const QString number = m_check->post(true);
    m_check->clear();
    const double r = double(m_rng() >> 11) * 0x1.0p-53;
    if (roomCheck) {
        // Room checks go to the room, to the stay's ledger, or are paid in cash; a few wait
        // for the check-out.
        if (r < 0.7)
            SettleCheck(number, SettlementKind::Inhouse, stay->ref.roomNo, stay->ref.guestId, 0);
        else if (r < 0.8 && stay->sourceId > 0)
            SettleCheck(number, SettlementKind::Ledger, stay->ref.roomNo, stay->ref.guestId, stay->sourceId);
        else if (r < 0.95)
            SettleCheck(number, SettlementKind::Cash, 0, 0, 0);
        return;
    }
    // Table checks are paid in cash, charged to a guest's room or to a guest's ledger; a
    // few stay unsettled, a few are cancelled from the Sales Book.
    if (r < 0.85) {
        // Table checks: r < 0.85 pays cash, 0.85–0.95 charges a random guest's room and 0.95–0.99
        // a sourced guest's ledger. A check stays unsettled when no stay qualifies, and also when
        // r ≥ 0.99.
        SettleCheck(number, SettlementKind::Cash, 0, 0, 0);
    } else if (r < 0.95) {
        if (const OpenStay *guest = randomStay(false))
            SettleCheck(number, SettlementKind::Inhouse, guest->ref.roomNo, guest->ref.guestId, 0);
    } else if (r < 0.99) {
        if (const OpenStay *guest = randomStay(true))
            SettleCheck(number, SettlementKind::Ledger, guest->ref.roomNo, guest->ref.guestId, guest->sourceId);
    }
    // The cancellation draw is made only for cash-paid table checks, after their settlement.
    if (chance(0.005) && r < 0.85) {
        CancelInvoice(number);
        ++m_totals.cancelled;
    }
}

// A table with an open check gets another round, is printed and settled, and leaves m_openTables.
// Otherwise a new check opens with waiter W1–W8 and 1 to 6 covers and gets one round. In 6% of
// cases category 0 is set to 10 percent. Half of these new checks stay open; the rest are printed
// and settled at once.
void HotelGenerator::serveTable(int table)
{
    if (m_check->loadOpenOf(QString::number(table), false)) {
        addRound(false);
        printAndSettle(false, nullptr);
        m_openTables.erase(table);
        return;
    }
    m_check->tableNo = QString::number(table);
    m_check->server = QStringLiteral("W%1").arg(1 + pick(8));
    m_check->cvr = QString::number(1 + pick(6));
    addRound(false);
    if (chance(0.06))
        m_check->setCategoryPercent(0, QStringLiteral("10"));
    ++m_totals.checks;
    // Half the tables order again before they pay.
    if (chance(0.5)) {
        // Posted unprinted, so that a later event, or the night's close, can load the check again
        // by table.
        m_check->post(false);
        m_check->clear();
        m_openTables.insert(table);
        return;
    }
    printAndSettle(false, nullptr);
}

// Works like serveTable, but as a room check keyed by the room number, for the stay's guest,
// served by RS1–RS3 for one cover. A new room check stays open 60% of the time and a reloaded one
// 50%. Checks still open at departure are printed by checkOutDue.
void HotelGenerator::serveRoom(const OpenStay &stay)
{
    const QString room = QString::number(stay.ref.roomNo);
    if (m_check->loadOpenOf(room, true)) {
        addRound(true);
        if (chance(0.5)) {
            m_check->post(false);
            m_check->clear();
        } else {
            printAndSettle(true, &stay);
        }
        return;
    }
    m_check->room = true;
    m_check->tableNo = room;
    m_check->guestId = stay.ref.guestId;
    m_check->server = QStringLiteral("RS%1").arg(1 + pick(3));
    m_check->cvr = QStringLiteral("1");
    addRound(true);
    ++m_totals.checks;
    if (chance(0.6)) {
        m_check->post(false);
        m_check->clear();
        return;
    }
    printAndSettle(true, &stay);
}

// At 23:30, each table taken from m_openTables is reloaded as a table check and, if one is found,
// printed and settled. Open room checks are left for later days.
void HotelGenerator::closeTablesForTheNight()
{
    Clock::set(QDateTime(Session::current().loginDate, QTime(23, 30)));
    const std::set<int> tables = std::move(m_openTables);
    for (int table : tables)
        if (m_check->loadOpenOf(QString::number(table), false))
            printAndSettle(false, nullptr);
}
