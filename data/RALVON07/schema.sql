-- Network database RALVON07.MDB: the locks that the workstations sharing a working folder
-- hold on the declarants they change. OBJETO and VALOR together key a lock; USUARIO is
-- the holder's slot file name.
CREATE TABLE BLOQUEOS (
  OBJETO TEXT COLLATE NOCASE NOT NULL,
  VALOR TEXT COLLATE NOCASE NOT NULL,
  USUARIO TEXT COLLATE NOCASE,
  PRIMARY KEY (OBJETO, VALOR)
);
