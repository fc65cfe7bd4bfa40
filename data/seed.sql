-- The rows a new database starts with. The business date and the fiscal years are
-- written by the program from the install date.

-- firms 1..26: firm 1 active; every firm gets a distinct one-character firm type.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 26)
INSERT INTO firms (firm, firmname, firmtype, regno, shortfirm, active, store, ac_code)
SELECT i,
       CASE WHEN i = 1 THEN 'HOTEL' ELSE 'PROVISION ' || i END,
       substr('HABCDEFGIJKLMNOPQRSTUVWXYZ', i, 1),
       '',
       CASE WHEN i = 1 THEN 'HOTE' ELSE '' END,
       CASE WHEN i = 1 THEN 1 ELSE 0 END,
       0, 0
FROM n;

INSERT INTO NepaliMonth (serial, MonthName) VALUES
  (1,'Baisakh'),(2,'Jestha'),(3,'Asar'),(4,'Shrawan'),(5,'Bhadra'),(6,'Ashwin'),
  (7,'Kartik'),(8,'Mangsir'),(9,'Poush'),(10,'Magh'),(11,'Falgun'),(12,'Chaitra');

-- super user 1: name ADMIN, password ADMIN  (upper-cased, XOR 0xB7, decimal codes each followed by ',')
INSERT INTO userlist (USERID, loginid, USERNAME, PASSWORD, LOGEDIN, DISCOUNT, C_PRICE, SUPERVISOR, status, dpid)
VALUES (1, 'ADMIN', 'ADMIN', '246,243,250,254,249,', 0, 1, 1, 1, 'Active', 0);

INSERT INTO config (sn, item, value, edited, description) VALUES
  ( 1,'ADDRESS','',1,'Company address: report headers and bill'),
  ( 2,'TELEPHONE1','',0,'Company telephone printed on the bill'),
  ( 3,'EMAIL','',0,'Company e-mail printed on the bill'),
  ( 4,'WEBSITE','',0,'Company web address printed on the bill'),
  ( 5,'VENUE','',0,'Venue text of the company'),
  ( 6,'SUPERVISOR','',0,'Name of the supervisor (upper case)'),
  ( 7,'COMPANY1','HOTEL',0,'Copy of firm 1''s name'),
  ( 8,'BACKUP','BK-HOTEL-',0,'First part of the daily backup file name'),
  ( 9,'CURRENT_DATE','',0,'Business date (AD, yyyy/mm/dd); advanced only by the day close'),
  (10,'PREFIX','A',0,'One-character code of the current fiscal year (= FiscalYr.prefix)'),
  (11,'MASTER','250,246,228,227,242,229,',0,'Master password, scrambled (MASTER until changed)'),
  (12,'DATABASE','SQL',0,'Server kind: SQL or ORACLE; the embedded store stands in for SQL'),
  (13,'DATABASENAME','',1,'Database name for the Oracle export backup'),
  (14,'BASEDON','TABLE',1,'TABLE = POS entry starts in table mode, else room mode'),
  (15,'DIRECTSETTLE','NO',1,'YES = settle a check straight after printing'),
  (16,'RATEEDIT','NO',1,'YES = item rate editable at POS entry'),
  (17,'PAPER_SIZE','',1,'SMALL = small bill layout'),
  (18,'PASS-CHECK','NO',1,'YES = password rules for users'),
  (19,'FOUR-DIGIT','NO',1,'YES = amounts shown as whole numbers'),
  (20,'BACKUP-PATH','',1,'Default backup folder'),
  (21,'IMAGEPATH','',1,'Folder (ending in a separator) holding USER/U-<id>.JPG photos'),
  (22,'INVCOPY','1',1,'Default number of bill copies'),
  (23,'VAT','13',1,'VAT percent proposed for new items (must be a number)'),
  (24,'SERVICECHARGE','10',1,'Service charge percent proposed for new items (must be a number)'),
  (25,'VERSION','',1,'RESTURANT = restaurant-only mode'),
  (26,'PRINTERS','',1,'Stored only'),
  (27,'DIVISION','',1,'Stored only'),
  (28,'SCHEME-DISC','',1,'Stored only'),
  (29,'SMTARGET','',1,'Stored only'),
  (30,'VOUCH_USER','',1,'Stored only'),
  (31,'TDS','',1,'Stored only'),
  (32,'VOUCHCOPY','',1,'Stored only');

INSERT INTO menusys (menuid, menuname) VALUES
  (1,'Firm'),(2,'Reception'),(3,'Guest Check-In'),(4,'Guest Check-Out'),(5,'Point of Sales'),
  (6,'Check Entry'),(7,'Edit Printed Check'),(8,'Allowance Check'),(9,'Display Check'),(10,'House keeping'),
  (11,'Room Change'),(12,'Room Maintaince'),(13,'Room Stock'),(14,'Reception Report'),(15,'Checkin List'),
  (16,'Checked Out List'),(17,'Room Rack List'),(18,'Room VD List'),(19,'Inhouse List'),(20,'Guest Trial'),
  (21,'POS-Report'),(22,'Sales Book'),(23,'Income Summary'),(24,'Invoice Detail'),(25,'Source Summary'),
  (26,'Source Detail'),(27,'Cash Register'),(28,'Transfer to Source Summary'),(29,'Catalogue'),(30,'Room Group Master Setup'),
  (31,'Room Master Setup'),(32,'Source Master Setup'),(33,'Nationality Master'),(34,'Item Master'),(35,'Guest Master'),
  (36,'Maintaince & Utility'),(37,'Day Close'),(38,'Year Closing'),(39,'Fiscal Year Close'),(40,'Fiscal Year Re-Open'),
  (41,'Calculator'),(42,'Change Effective Date'),(43,'Date Convertor'),(44,'Backup Database'),(45,'Setup'),
  (46,'User Setup'),(47,'Master Password Change'),(48,'Menu Control'),(49,'Company Setup'),(50,'Exit');
