-- The schema of a front-office database.
-- ===================== front office masters =====================
CREATE TABLE rmgroup (
  rmgrp        INTEGER      NOT NULL PRIMARY KEY,            -- program: max+1, 101 on empty table
  description  VARCHAR(50)  COLLATE NOCASE
);

CREATE TABLE roomrack (
  roomno    INTEGER      NOT NULL PRIMARY KEY CHECK (roomno > 0),   -- typed by the user
  rmtype    VARCHAR(10)  COLLATE NOCASE,                            -- TWIN DOUBLE SINGLE SUIT TRIPLE DELUX
  rmgrp     INTEGER      NOT NULL DEFAULT 0,                        -- rmgroup.rmgrp
  rmstatus  VARCHAR(2)   COLLATE NOCASE NOT NULL DEFAULT 'VC'
                         CHECK (rmstatus IN ('VC','VD','OC','BL')),
  remarks   VARCHAR(100) COLLATE NOCASE,
  guestid   INTEGER      NOT NULL DEFAULT 0                         -- register.guestid of occupant, 0 = nobody
);
CREATE INDEX roomrack_rmgrp ON roomrack (rmgrp);

CREATE TABLE nation (
  natid        VARCHAR(10) COLLATE NOCASE NOT NULL PRIMARY KEY,    -- typed by the user
  nationality  VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE bsource (
  sourceid  INTEGER     NOT NULL PRIMARY KEY CHECK (sourceid <> 0), -- max+1, 101 on empty; 0 = "no source"
  sourcenm  VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE register (
  guestid     INTEGER      NOT NULL PRIMARY KEY CHECK (guestid <> 0), -- check-in: max+1 (1 on empty); guest master: 101 rule
  guestname   VARCHAR(60)  COLLATE NOCASE,
  natid       VARCHAR(10)  COLLATE NOCASE,                            -- nation.natid
  guestclass  VARCHAR(6)   COLLATE NOCASE,                            -- (None) VIP CIP
  address     VARCHAR(50)  COLLATE NOCASE,
  telephone   VARCHAR(50)  COLLATE NOCASE,
  email       VARCHAR(100) COLLATE NOCASE
);
CREATE INDEX register_natid ON register (natid);

CREATE TABLE itemgroup (
  grpid      INTEGER      NOT NULL PRIMARY KEY,                    -- max+1, 1 on empty (no 101 rule)
  groupname  VARCHAR(100) COLLATE NOCASE
);

CREATE TABLE pitem (
  itemid      INTEGER          NOT NULL PRIMARY KEY,               -- max+1, 101 on empty
  ittype      VARCHAR(10)      COLLATE NOCASE,                     -- FOOD BEVERAGE TOBACCO LAUNDRY TELEPHONE OTHER
  particular  VARCHAR(40)      COLLATE NOCASE,                     -- 'MISC.' prefix = name/rate editable at POS
  rate        DOUBLE PRECISION NOT NULL DEFAULT 0,
  account     VARCHAR(50)      COLLATE NOCASE,
  vat         DOUBLE PRECISION NOT NULL DEFAULT 0,                 -- percent
  scharge     DOUBLE PRECISION NOT NULL DEFAULT 0,                 -- percent
  grpid       INTEGER          NOT NULL DEFAULT 0,                 -- itemgroup.grpid, 0 = none
  ref_code    VARCHAR(10)      COLLATE NOCASE
);

-- ===================== stays =====================
CREATE TABLE inhouse (
  chkinid   INTEGER PRIMARY KEY AUTOINCREMENT,                      -- drawn by the database [SQLite syntax]
  arrdate   DATE,
  guestid   INTEGER      NOT NULL DEFAULT 0,
  roomno    INTEGER      NOT NULL DEFAULT 0,
  depdate   DATE,
  pax       INTEGER      NOT NULL DEFAULT 0,
  sourceid  INTEGER      NOT NULL DEFAULT 0,                        -- 0 = none
  paymode   VARCHAR(10)  COLLATE NOCASE,                            -- CASH COLT VOUCH CARD
  mplan     VARCHAR(5)   COLLATE NOCASE,                            -- None EP BB MAP AP
  firm      INTEGER      NOT NULL DEFAULT 1,
  fy        VARCHAR(1)   COLLATE NOCASE,
  checkout  SMALLINT     NOT NULL DEFAULT 0 CHECK (checkout IN (0,1)),
  billtime  VARCHAR(11)  COLLATE NOCASE,
  grname    TEXT         COLLATE NOCASE,                            -- long text; readers cast(... as varchar(100))
  toroom    VARCHAR(10)  COLLATE NOCASE
);
CREATE INDEX inhouse_guestid  ON inhouse (guestid);
CREATE INDEX inhouse_roomno   ON inhouse (roomno);
CREATE INDEX inhouse_arrdate  ON inhouse (arrdate);

CREATE TABLE checkout (
  chkoutid  VARCHAR(11) COLLATE NOCASE NOT NULL PRIMARY KEY,       -- document number, series CO
  guestid   INTEGER     NOT NULL DEFAULT 0,
  roomno    INTEGER     NOT NULL DEFAULT 0,
  depdate   DATE,
  fy        VARCHAR(1)  COLLATE NOCASE,
  firm      INTEGER     NOT NULL DEFAULT 1,
  billtime  VARCHAR(11) COLLATE NOCASE,
  chkinid   VARCHAR(20) COLLATE NOCASE                               -- inhouse.chkinid written as text
);
CREATE INDEX checkout_depdate ON checkout (depdate);

CREATE TABLE roomrec (
  ddate        DATE,
  inv_no       VARCHAR(11) COLLATE NOCASE NOT NULL PRIMARY KEY,    -- document number, series RC
  firm         INTEGER     NOT NULL DEFAULT 1,
  fy           VARCHAR(1)  COLLATE NOCASE,
  billtime     VARCHAR(11) COLLATE NOCASE,
  old_room_no  INTEGER     NOT NULL DEFAULT 0,
  roomno       INTEGER     NOT NULL DEFAULT 0,
  guestid      INTEGER     NOT NULL DEFAULT 0,
  chkinid      VARCHAR(20) COLLATE NOCASE
);

-- ===================== point of sale =====================
CREATE TABLE posbook (
  fy         VARCHAR(1)    COLLATE NOCASE,
  firm       INTEGER       NOT NULL DEFAULT 1,
  inv_no     VARCHAR(11)   COLLATE NOCASE NOT NULL PRIMARY KEY,    -- series PS (printed=0) / SP (printed=1)
  ddate      DATE,
  billtime   VARCHAR(11)   COLLATE NOCASE,
  tblno      VARCHAR(8)    COLLATE NOCASE,                         -- table no., or room no. as text
  cvr        VARCHAR(10)   COLLATE NOCASE,
  server     VARCHAR(10)   COLLATE NOCASE,
  amount     NUMERIC(12,2) NOT NULL DEFAULT 0,
  discount   NUMERIC(12,2) NOT NULL DEFAULT 0,
  scharge    NUMERIC(12,2) NOT NULL DEFAULT 0,
  vat        NUMERIC(12,2) NOT NULL DEFAULT 0,
  remarks    VARCHAR(100)  COLLATE NOCASE,
  userid     INTEGER       NOT NULL DEFAULT 0,
  printed    SMALLINT      NOT NULL DEFAULT 0 CHECK (printed IN (0,1)),
  settled    SMALLINT      NOT NULL DEFAULT 0 CHECK (settled IN (0,1)),
  settleby   INTEGER       NOT NULL DEFAULT 0,
  settldate  DATE,                                                 -- NULL while not settled
  tender     NUMERIC(12,2) NOT NULL DEFAULT 0,
  guestid    INTEGER       NOT NULL DEFAULT 0,
  roomno     INTEGER       NOT NULL DEFAULT 0,
  sourceid   INTEGER       NOT NULL DEFAULT 0
);
CREATE INDEX posbook_ddate   ON posbook (ddate);
-- With the source: a guest's balance at check-out asks for sourceid=0 and the guest; an index
-- on the guest alone loses to the one on the source, and 0 is the source of most checks. With
-- the date: the guest trail reads the room checks of each guest in house up to a day.
CREATE INDEX posbook_guestid ON posbook (guestid, sourceid, ddate);
CREATE INDEX posbook_tblno   ON posbook (tblno);

CREATE TABLE pdetail (
  sn          INTEGER PRIMARY KEY AUTOINCREMENT,                   -- drawn by the database [SQLite syntax]
  detlno      INTEGER GENERATED ALWAYS AS (sn) VIRTUAL,            -- "filled by the database"; no reader
  inv_no      VARCHAR(11)      COLLATE NOCASE NOT NULL,            -- posbook.inv_no
  orddate     DATE,
  tblno       VARCHAR(8)       COLLATE NOCASE,
  roomno      INTEGER          NOT NULL DEFAULT 0,
  guestid     INTEGER          NOT NULL DEFAULT 0,
  kot         VARCHAR(8)       COLLATE NOCASE,                     -- KOT/BOT number, digits
  itemid      INTEGER          NOT NULL DEFAULT 0,
  particular  VARCHAR(100)     COLLATE NOCASE,                     -- as wide as the check line it is copied from
  qty         INTEGER          NOT NULL DEFAULT 0,
  rate        DOUBLE PRECISION NOT NULL DEFAULT 0,
  discount    DOUBLE PRECISION NOT NULL DEFAULT 0,                 -- amount of the whole line, unrounded
  scharge     DOUBLE PRECISION NOT NULL DEFAULT 0,
  vat         DOUBLE PRECISION NOT NULL DEFAULT 0,
  vat_pc      DOUBLE PRECISION NOT NULL DEFAULT 0,
  scharge_pc  DOUBLE PRECISION NOT NULL DEFAULT 0,
  kot_date    DATE,
  type        VARCHAR(3)       COLLATE NOCASE                      -- KOT, BOT or '' ; added by the login on old databases
);
CREATE INDEX pdetail_inv_no  ON pdetail (inv_no);
CREATE INDEX pdetail_orddate ON pdetail (orddate);
CREATE INDEX pdetail_kot     ON pdetail (kot);
-- A KOT/BOT number is used once per fiscal year and type and compared as a number; check
-- entry tests a new one against this index instead of reading every line. The expression
-- keeps the column's NOCASE collation, or the engine would not match it to the query.
CREATE INDEX pdetail_kot_number ON pdetail (CAST(kot AS INTEGER) COLLATE NOCASE, type);
CREATE INDEX pdetail_itemid  ON pdetail (itemid);

CREATE TABLE receipt (
  ddate     DATE,
  r_no      VARCHAR(11)      COLLATE NOCASE NOT NULL PRIMARY KEY, -- document number, series RE
  fy        VARCHAR(1)       COLLATE NOCASE,
  firm      INTEGER          NOT NULL DEFAULT 1,
  inv_no    VARCHAR(11)      COLLATE NOCASE,                      -- checkout.chkoutid or posbook.inv_no
  amount    DOUBLE PRECISION NOT NULL DEFAULT 0,
  userid    INTEGER          NOT NULL DEFAULT 0,
  billtime  VARCHAR(11)      COLLATE NOCASE,
  r_type    VARCHAR(8)       COLLATE NOCASE,                      -- Checkout | Settle
  guestid   INTEGER          NOT NULL DEFAULT 0,
  roomno    INTEGER          NOT NULL DEFAULT 0
);
CREATE INDEX receipt_ddate  ON receipt (ddate);
CREATE INDEX receipt_inv_no ON receipt (inv_no);

-- Relations read only by the room and item delete guards; nothing writes them.
CREATE VIEW checkin AS SELECT roomno FROM inhouse;                -- room delete guard
CREATE TABLE odetail (itemid INTEGER NOT NULL);                   -- item delete guard (always empty here)

-- ===================== firms, fiscal years, configuration, calendar =====================
CREATE TABLE firms (
  firm       INTEGER      NOT NULL PRIMARY KEY CHECK (firm BETWEEN 1 AND 26),
  firmname   VARCHAR(150) COLLATE NOCASE,
  firmtype   VARCHAR(1)   COLLATE NOCASE NOT NULL,                 -- 2nd char of every document number
  regno      VARCHAR(150) COLLATE NOCASE,
  shortfirm  VARCHAR(50)  COLLATE NOCASE,
  active     SMALLINT     NOT NULL DEFAULT 0 CHECK (active IN (0,1)),
  store      SMALLINT     NOT NULL DEFAULT 0 CHECK (store IN (0,1)),
  ac_code    INTEGER      NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX firms_firmtype ON firms (firmtype);

CREATE TABLE FiscalYr (
  StartDate   VARCHAR(10) NOT NULL UNIQUE,                         -- BS 'yyyy/mm/dd'
  prefix      VARCHAR(1)  COLLATE NOCASE NOT NULL PRIMARY KEY,     -- 1st char of every document number, = config PREFIX
  fiscalyear  VARCHAR(10) COLLATE NOCASE                           -- label, e.g. '2083/084'
);

CREATE TABLE config (
  sn           INTEGER      NOT NULL,                              -- list order in the item editor
  item         VARCHAR(30)  COLLATE NOCASE NOT NULL PRIMARY KEY,
  value        VARCHAR(255),
  description  VARCHAR(255),
  edited       SMALLINT     NOT NULL DEFAULT 0 CHECK (edited IN (0,1))
);

CREATE TABLE calendar (
  ad_date  DATE        NOT NULL PRIMARY KEY,                       -- 'yyyy/mm/dd'
  bs_date  VARCHAR(10) NOT NULL UNIQUE                             -- 'yyyy/mm/dd'
);

CREATE TABLE NepaliMonth (
  serial     INTEGER     NOT NULL PRIMARY KEY CHECK (serial BETWEEN 1 AND 12),
  MonthName  VARCHAR(20)
);

-- ===================== users, rights, log =====================
CREATE TABLE userlist (
  USERID      INTEGER       NOT NULL PRIMARY KEY,                  -- max+1; 1 = super user
  loginid     VARCHAR(50)   COLLATE NOCASE NOT NULL,
  USERNAME    VARCHAR(50)   COLLATE NOCASE NOT NULL,
  PASSWORD    VARCHAR(255),                                        -- XOR 0xB7 + decimal codes, e.g. '246,243,250,254,249,'
  LOGEDIN     SMALLINT      NOT NULL DEFAULT 0 CHECK (LOGEDIN IN (0,1)),
  DISCOUNT    SMALLINT      NOT NULL DEFAULT 0 CHECK (DISCOUNT IN (0,1)),
  C_PRICE     SMALLINT      NOT NULL DEFAULT 0 CHECK (C_PRICE IN (0,1)),
  SUPERVISOR  SMALLINT      NOT NULL DEFAULT 0 CHECK (SUPERVISOR IN (0,1)),
  status      VARCHAR(10)   COLLATE NOCASE NOT NULL DEFAULT 'Active', -- Active | Deactive
  dpid        INTEGER       NOT NULL DEFAULT 0,
  -- further user flags and amounts, kept for the user screen
  xflag01 SMALLINT NOT NULL DEFAULT 0, xflag02 SMALLINT NOT NULL DEFAULT 0, xflag03 SMALLINT NOT NULL DEFAULT 0,
  xflag04 SMALLINT NOT NULL DEFAULT 0, xflag05 SMALLINT NOT NULL DEFAULT 0, xflag06 SMALLINT NOT NULL DEFAULT 0,
  xflag07 SMALLINT NOT NULL DEFAULT 0, xflag08 SMALLINT NOT NULL DEFAULT 0, xflag09 SMALLINT NOT NULL DEFAULT 0,
  xflag10 SMALLINT NOT NULL DEFAULT 0, xflag11 SMALLINT NOT NULL DEFAULT 0, xflag12 SMALLINT NOT NULL DEFAULT 0,
  xflag13 SMALLINT NOT NULL DEFAULT 0,
  xamount1    NUMERIC(12,2) NOT NULL DEFAULT 0,
  xamount2    NUMERIC(12,2) NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX userlist_loginid  ON userlist (loginid);
CREATE UNIQUE INDEX userlist_username ON userlist (USERNAME);

CREATE TABLE usermenu (
  nouseid  INTEGER NOT NULL PRIMARY KEY,                            -- max+1 by the program
  userid   INTEGER NOT NULL,
  menuid   INTEGER NOT NULL CHECK (menuid BETWEEN 1 AND 50)
);
CREATE INDEX usermenu_user ON usermenu (userid, menuid);           -- not unique: a right may be stored twice

CREATE TABLE menusys (
  menuid    INTEGER     NOT NULL PRIMARY KEY,
  menuname  VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE userlog (
  sno        INTEGER      NOT NULL PRIMARY KEY,                     -- max+1 by the program (1 on empty)
  userid     INTEGER      NOT NULL,
  indate     TIMESTAMP,                                             -- workstation clock at login
  Station    VARCHAR(128) COLLATE NOCASE,                           -- computer name
  LOGINUSER  VARCHAR(128) COLLATE NOCASE,                           -- OS user name
  OutDate    TIMESTAMP                                              -- NULL until logout
);

CREATE TABLE servgroup (
  grpid      INTEGER     NOT NULL PRIMARY KEY,
  groupname  VARCHAR(50) COLLATE NOCASE
);

CREATE TABLE userdepart (
  grpid   INTEGER NOT NULL,
  userid  INTEGER NOT NULL,
  PRIMARY KEY (grpid, userid)
);

CREATE TABLE password_bank (
  particular  VARCHAR(50)  COLLATE NOCASE NOT NULL PRIMARY KEY,
  password    VARCHAR(255)                                          -- same scrambled form as config MASTER
);

-- Document numbers are drawn as the highest number of a firm and fiscal year (and, for
-- checks, of printed or unprinted ones); these indexes answer that in one seek.
CREATE INDEX posbook_doc      ON posbook (firm, fy, printed, inv_no);
-- A source's checks of a period (the source reports, once per source): on the source alone
-- the checks without a source, most of the year's, would be walked for every period.
CREATE INDEX posbook_sourceid ON posbook (sourceid, ddate);
CREATE INDEX posbook_roomno   ON posbook (roomno);
CREATE INDEX posbook_settled  ON posbook (settled, tblno);         -- the open checks, by table
-- The open (unprinted) check of a table or room: without it the lookup walks every check
-- of the year that has room 0, which is most of them, each time a table's check is opened.
-- Partial, so that it holds only the few open checks and never draws a printed-checks
-- report away from the index on the date.
CREATE INDEX posbook_open     ON posbook (tblno, roomno) WHERE printed=0;
CREATE INDEX checkout_doc     ON checkout (firm, fy, chkoutid);
CREATE INDEX checkout_guestid ON checkout (guestid);
CREATE INDEX receipt_doc      ON receipt (firm, fy, r_no);
CREATE INDEX roomrec_doc      ON roomrec (firm, fy, inv_no);
CREATE INDEX inhouse_sourceid ON inhouse (sourceid);
CREATE INDEX inhouse_checkout ON inhouse (checkout, roomno);
CREATE INDEX pdetail_guestid  ON pdetail (guestid);
-- The income summary by KOT date: without it a month's summary reads every line of the year.
CREATE INDEX pdetail_kot_date ON pdetail (kot_date);
