INSERT INTO QT_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('REC', 'Escrito de rectificación', 'Zuzentze idazkia', '');
INSERT INTO QT_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('REP', 'Recurso de reposición', 'Berraztertzeko errekurtsoa', '');
INSERT INTO QT_DEFIMP_DOCUMENTOS (ID_DOCUMENTO, DES_CAS, DES_EUS, MARCAS) VALUES ('REQ', 'Contestación a requerimiento', 'Agindeiari erantzuna', '');
