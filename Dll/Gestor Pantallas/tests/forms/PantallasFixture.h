#pragma once
// A program database with the screen tables and a few objects, made from SQL text, read
// through the real storage interface and object manager.
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "daoEngine.h"
#include "rtCollection.h"
#include "rtMsgBox.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Pantallas {

inline const char* const Esquema = R"(
CREATE TABLE INTERFACES_PAN (PANTALLA TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, PROPIEDAD TEXT COLLATE NOCASE,
  CONTROL TEXT COLLATE NOCASE, INDICE INTEGER, TIPOCONTROL TEXT COLLATE NOCASE, FORMATO TEXT COLLATE NOCASE,
  ALINEACION TEXT COLLATE NOCASE);
CREATE TABLE DEFINICIONES_PAN (PANTALLA TEXT COLLATE NOCASE, CONTROL TEXT COLLATE NOCASE, INDICE INTEGER,
  DES_CAS TEXT COLLATE NOCASE, DES_EUS TEXT COLLATE NOCASE, TIPOCONTROL TEXT COLLATE NOCASE);
CREATE TABLE INTERFACES_PAN_FORMATOS (FORMATO TEXT COLLATE NOCASE, FORMATO_GENERICO TEXT COLLATE NOCASE,
  SEPARADORES_MILES TEXT, SIGNO TEXT, LONGITUD INTEGER, DECIMALES INTEGER, CEROS_IZQUIERDA TEXT, CEROS_DERECHA TEXT,
  MAYUSCULAS TEXT, MOSTRAR_CERO TEXT, PUNTO_COMA TEXT, CUALQUIER_CARACTER TEXT, ALFABETICOS TEXT, DIGITOS TEXT,
  ESPACIOS TEXT, OTROS_CARACTERES TEXT, PROHIBIDOS TEXT);
CREATE TABLE OBJETOS (OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, TIPO TEXT,
  TIPO_DATO TEXT, NUM INTEGER, LON_EXT INTEGER, LON_SAL INTEGER, CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER,
  PARTIDA INTEGER, SUBPARTIDA TEXT, DECIMALES INTEGER, TIPO_EXT TEXT, TIPO_SAL TEXT, MODALIDAD TEXT, TAG TEXT,
  OBLIGATORIO TEXT, ADMITE_NEG TEXT, DES_CAS TEXT, DES_EUS TEXT, VAL_DEF TEXT, VAR_XML TEXT);
)";

// The object FICHA: one property of each memory type and a few formats.
inline const char* const Filas = R"(
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, DECIMALES, DES_CAS, DES_EUS, VAL_DEF) VALUES
 ('FICHA', 1, 'NOMBRE', 'STR', 'TEXTO', 20, 0, 'Nombre', 'Izena', ''),
 ('FICHA', 2, 'CODIGO', 'STR', 'CODIGO', 4, 0, 'Código', 'Kodea', ''),
 ('FICHA', 3, 'EMPLEADOS', 'LNG', 'NUMERO', 9, 0, 'Empleados', 'Langileak', ''),
 ('FICHA', 4, 'IMPORTE', 'CUR', 'IMPORTE', 13, 2, 'Importe', 'Zenbatekoa', ''),
 ('FICHA', 5, 'ACTIVA', 'STR', 'TEXTO', 1, 0, 'Activa', 'Aktiboa', 'N'),
 ('FICHA', 6, 'TIPO', 'LNG', 'CODIGO', 2, 0, 'Tipo', 'Mota', ''),
 ('FICHA', 7, 'MEDIA', 'LNG', 'NUMERO', 5, 2, 'Media', 'Batez bestekoa', ''),
 ('FICHA', 8, 'SOCIA', 'BOO', 'TEXTO', 1, 0, 'Socia', 'Bazkidea', 'N');
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, LONGITUD, DECIMALES,
  CEROS_IZQUIERDA, CEROS_DERECHA, MAYUSCULAS, MOSTRAR_CERO, PUNTO_COMA, CUALQUIER_CARACTER, ALFABETICOS, DIGITOS,
  ESPACIOS, OTROS_CARACTERES, PROHIBIDOS) VALUES
 ('IMPORTE', 'IMPORTE', 'S', 'N', 0, 0, '', '', '', 'S', 'S', '', '', '', '', '', ''),
 ('CEROS', 'CODIGO', '', '', 0, 0, 'S', '', '', '', '', '', '', '', '', '', ''),
 ('NUMERO', 'NUMERO', '', 'S', 0, 2, '', '', '', '', '', '', '', '', '', '', ''),
 ('MAYUS', 'TEXTO', '', '', 0, 0, '', '', 'S', '', '', 'N', 'S', 'S', '', '-', '%');
INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) VALUES
 ('F_FICHA', 'FICHA', 'NOMBRE', 'txt', 0, 'CUSTOM_TEXTBOX', 'MAYUS', ''),
 ('F_FICHA', 'FICHA', 'CODIGO', 'txt', 1, 'TEXTBOX', 'CEROS', 'CEN'),
 ('F_FICHA', 'FICHA', 'EMPLEADOS', 'txt', 2, 'TEXTBOX', '', 'DER'),
 ('F_FICHA', 'FICHA', 'IMPORTE', 'txt', 3, 'CUSTOM_TEXTBOX', 'IMPORTE', 'DER'),
 ('F_FICHA', 'FICHA', 'ACTIVA', 'chk', -1, 'CHECK', '', ''),
 ('F_FICHA', 'FICHA', 'TIPO', 'cbo', -1, 'COMBO', '', ''),
 ('F_FICHA', 'FICHA', 'MEDIA', 'txt', 4, 'CUSTOM_TEXTBOX', 'NUMERO', ''),
 ('F_FICHA', 'FICHA', 'SOCIA', 'opt', 1, 'OPTION', '', '');
INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
 ('F_FICHA', 'F_FICHA', -1, 'Ficha', 'Fitxa', 'FORM'),
 ('F_FICHA', 'lbl', 0, 'Nombre', 'Izena', 'LABEL'),
 ('F_FICHA', 'lbl', 1, 'Código', '', 'label'),
 ('F_FICHA', 'chk', -1, 'Activa', 'Aktiboa', 'CHECK'),
 ('F_FICHA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
 ('F_FICHA', 'txt', 0, 'no se usa', 'ez da erabiltzen', 'CUSTOM_TEXTBOX');
)";

class Fixture : public ::testing::Test {
protected:
    void Cargar(const QString& p_strSqlExtra = {})
    {
        ASSERT_TRUE(carpeta.isValid());
        const QString ruta = carpeta.filePath(QStringLiteral("PANTALLAS%1.MDB").arg(++bases));
        dao::Engine::instance().createDatabase(ruta, QString::fromUtf8(Esquema) + QString::fromUtf8(Filas) +
                                                         p_strSqlExtra);
        almacen = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(almacen->booConectar(ruta, false, true));
        auto gestor = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(gestor->booCargarGestorObjetos(almacen->Dtb(), QStringLiteral("OBJETOS")));
        objetos = gestor;
        cajas->clear();
        cargado = pantallas.booCargarGestorPantallas(almacen);
    }

    // A job data with a new FICHA record.
    rt::CollectionPtr Datos()
    {
        auto registro = rt::Collection::create();
        objetos->booCrearObjeto(QStringLiteral("FICHA"), registro);
        auto datos = rt::Collection::create();
        datos->add(registro, QStringLiteral("FICHA"));
        return datos;
    }
    static rt::CollectionPtr Ficha(const rt::CollectionPtr& p_Datos)
    {
        return p_Datos->item(QStringLiteral("FICHA")).as<rt::Collection>();
    }

    QTemporaryDir carpeta;
    rt::ScopedMsgBoxRecorder cajas;
    std::shared_ptr<clsInterfazAlmacDAO36> almacen;
    std::shared_ptr<const clsgestorObjetos> objetos;
    clsGestorPantallas pantallas;
    bool cargado = false;
    int bases = 0;
};

}  // namespace Pantallas
