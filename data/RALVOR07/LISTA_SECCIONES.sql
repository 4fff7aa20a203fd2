INSERT INTO LISTA_SECCIONES (CODIGO, DES_CAS, DES_EUS) VALUES ('0', 'Sin actividad económica', 'Jarduera ekonomikorik gabe');
INSERT INTO LISTA_SECCIONES (CODIGO, DES_CAS, DES_EUS) VALUES ('1', 'Actividades empresariales', 'Enpresa-jarduerak');
INSERT INTO LISTA_SECCIONES (CODIGO, DES_CAS, DES_EUS) VALUES ('2', 'Actividades profesionales', 'Lanbide-jarduerak');
INSERT INTO LISTA_SECCIONES (CODIGO, DES_CAS, DES_EUS) VALUES ('3', 'Actividades artísticas', 'Arte-jarduerak');
