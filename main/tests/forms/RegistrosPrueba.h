#pragma once
// For the tests of the declarant and return records: the program-wide managers of the
// start-up over a copy of the built program and user databases, with the real object
// definitions, code lists, messages and SQL connections.
#include "ProgramaPrueba.h"
#include "RALVO_MAIN.h"
#include "clsGesVal110.h"
#include "clsGestorConexSQL.h"
#include "clsGestorErrores.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "daoDatabase.h"
#include "daoSpanishCollation.h"
#include "rtConvert.h"
#include "rtMsgBox.h"

#include <sqlite3.h>

class RegistrosPrueba : public ProgramaPrueba {
protected:
    void SetUp() override
    {
        ProgramaPrueba::SetUp();
        using namespace RALVO_MAIN;
        gobjBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(gobjBDLectura->booConectar(prog("RALVOR07.MDB"), false, true));
        gobjBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(gobjBDEscritura->booConectar(prog("RALVOW07.MDB"), false, false));
        gobjGestorMensajes = std::make_shared<clsGestorMensajes>();
        ASSERT_TRUE(gobjGestorMensajes->booInicializar(prog("RALVOR07.MDB"), "CON", "CON"));
        gobjGestorObjetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(gobjGestorObjetos->booCargarGestorObjetos(gobjBDLectura->Dtb(), "OBJETOS"));
        gcolListas = rt::Collection::create();
        ASSERT_TRUE(booCargarListas());
        gobjGestorErrores = std::make_shared<clsGestorErrores>();
        gobjGestorErrores->strTablaErrores = "LISTA_ERRORES";
        gobjGestorErrores->strTablaMaestroObjetos = "MAESTRO_OBJETOS";
        gobjGestorErrores->strTablaObjetos = "OBJETOS";
        gobjGestorErrores->strBDL = prog("RALVOR07.MDB");
        ASSERT_TRUE(gobjGestorErrores->booInicializar());
        gobjGesVal110 = std::make_shared<clsGesVal110>();
        ASSERT_TRUE(gobjGesVal110->booInicializar(gobjGestorObjetos, "DECLARANTE", "DEC110", "Titulo", gcolListas));
        gobjGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        ASSERT_TRUE(gobjGestorConexSQL->booCargarConexiones(gobjBDLectura));
        gobjGestorConexSQL->colTablasExternas->add(QStringLiteral("PERSONAS"));
        ASSERT_TRUE(m_cajas->calls().empty()) << m_cajas->prompts().join("|").toStdString();
    }

    // For the windows: the screen manager with the real screen rows, and the working
    // folder where the user database lies.
    void cargarPantallas()
    {
        RALVO_MAIN::gstrCarpetaTrabajo = prog();
        RALVO_MAIN::gobjGestorPantallas = std::make_shared<clsGestorPantallas>();
        ASSERT_TRUE(RALVO_MAIN::gobjGestorPantallas->booCargarGestorPantallas(RALVO_MAIN::gobjBDLectura));
    }

    // Runs SQL on the user database through a connection of its own, without the
    // program's relations, so that a test can put rows and triggers in place.
    void ejecutar(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(prog("RALVOW07.MDB")).constData(), &db), SQLITE_OK);
        dao::registerSpanishCollation(db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The first value of a query on the user database, as text ("" for none or Null).
    QString valor(const QString& sql)
    {
        auto rs = RALVO_MAIN::gobjBDEscritura->Dtb()->openRecordset(sql);
        return rs->eof() ? QString() : rs->field(0).text();
    }
    int filas(const QString& tabla) { return valor("SELECT COUNT(*) FROM " + tabla).toInt(); }

    static void poner(const QString& objeto, const rt::CollectionPtr& registro, const QString& propiedad,
                      const rt::Variant& dato)
    {
        ASSERT_TRUE(RALVO_MAIN::gobjGestorObjetos->AsignarValor(objeto, propiedad, dato, registro))
            << propiedad.toStdString();
    }
    static rt::Variant leer(const rt::CollectionPtr& registro, const QString& propiedad)
    {
        return registro->item(propiedad);
    }
    static rt::CollectionPtr datos(const rt::CollectionPtr& declarante, const rt::CollectionPtr& declaracion = nullptr)
    {
        auto job = rt::Collection::create();
        job->add(declarante, "DECLARANTE");
        if (declaracion)
            job->add(declaracion, "DEC110");
        return job;
    }

    rt::ScopedMsgBoxRecorder m_cajas;
};
