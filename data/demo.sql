-- A small hotel to try the program with: room groups, rooms, nationalities, business
-- sources, item groups, sale items and a few guests of the register.

INSERT INTO rmgroup (rmgrp, description) VALUES
  (101, 'STANDARD'), (102, 'DELUXE'), (103, 'SUITE');

INSERT INTO roomrack (roomno, rmtype, rmgrp, rmstatus, remarks, guestid) VALUES
  (101, 'SINGLE', 101, 'VC', '', 0), (102, 'TWIN', 101, 'VC', '', 0), (103, 'DOUBLE', 101, 'VC', '', 0),
  (104, 'TWIN', 101, 'VD', '', 0), (105, 'TRIPLE', 101, 'VC', '', 0),
  (201, 'DELUX', 102, 'VC', '', 0), (202, 'DELUX', 102, 'VC', '', 0), (203, 'DOUBLE', 102, 'BL', 'PAINTING', 0),
  (301, 'SUIT', 103, 'VC', '', 0), (302, 'SUIT', 103, 'VC', '', 0);

INSERT INTO nation (natid, nationality) VALUES
  ('NP', 'NEPALESE'), ('IN', 'INDIAN'), ('CN', 'CHINESE'), ('US', 'AMERICAN'),
  ('GB', 'BRITISH'), ('DE', 'GERMAN'), ('JP', 'JAPANESE');

INSERT INTO bsource (sourceid, sourcenm) VALUES
  (101, 'HIMALAYAN TREKS'), (102, 'VALLEY TRAVELS'), (103, 'EVEREST TOURS & TRAVELS');

INSERT INTO itemgroup (grpid, groupname) VALUES
  (1, 'BREAKFAST'), (2, 'MAIN COURSE'), (3, 'SOFT DRINKS'), (4, 'HARD DRINKS'), (5, 'SERVICES');

INSERT INTO pitem (itemid, ittype, particular, rate, account, vat, scharge, grpid, ref_code) VALUES
  (101, 'FOOD', 'CONTINENTAL BREAKFAST', 450, '', 13, 10, 1, 'CB'),
  (102, 'FOOD', 'AMERICAN BREAKFAST', 550, '', 13, 10, 1, 'AB'),
  (103, 'FOOD', 'DAL BHAT SET', 600, '', 13, 10, 2, 'DB'),
  (104, 'FOOD', 'CHICKEN MOMO', 380, '', 13, 10, 2, 'MOMO'),
  (105, 'FOOD', 'MISC. FOOD', 0, '', 13, 10, 2, 'MF'),
  (106, 'BEVERAGE', 'MINERAL WATER', 60, '', 13, 10, 3, 'MW'),
  (107, 'BEVERAGE', 'COCA COLA', 90, '', 13, 10, 3, 'COKE'),
  (108, 'BEVERAGE', 'EVEREST BEER', 520, '', 13, 10, 4, 'EB'),
  (109, 'TOBACCO', 'CIGARETTE PACKET', 300, '', 13, 0, 0, 'CIG'),
  (110, 'LAUNDRY', 'LAUNDRY PER PIECE', 80, '', 13, 10, 5, 'LP'),
  (111, 'TELEPHONE', 'TELEPHONE CALL', 25, '', 13, 0, 5, 'TEL'),
  (112, 'OTHER', 'AIRPORT TRANSFER', 1500, '', 13, 0, 5, 'AT');

INSERT INTO register (guestid, guestname, natid, guestclass, address, telephone, email) VALUES
  (101, 'RAM BAHADUR THAPA', 'NP', '(None)', 'KATHMANDU', '', ''),
  (102, 'JOHN SMITH', 'GB', 'VIP', 'LONDON', '', ''),
  (103, 'ANITA SHARMA', 'IN', '(None)', 'NEW DELHI', '', '');
