#pragma once
// The stages of one declaration opened to the tests, on the program database delivered
// with the build (or a copy of it that a test changes).
#include "ClsGestorErrores.h"
#include "EjecucionPrueba.h"
#include "KQM07_PrintParams/clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsPDF.h"
#include "clsProcesadorFicheros.h"
#include "clsQT110.h"
#include "clsgestorObjetos.h"

#include <QTemporaryDir>

class clsQT110Prueba : public ::testing::Test {
protected:
    void SetUp() override;
    // Loads the managers from the database (the delivered one when none is given).
    void Cargar(const dao::DatabasePtr& p_base = {});
    // A copy of the delivered database with the statement run on it.
    dao::DatabasePtr CopiaConCambio(const QString& sql);
    // Writes the parameter file with the extra lines and loads it.
    void Parametros(const QStringList& extra = {});
    // A new job data with the four records at their defaults.
    rt::CollectionPtr Nueva();
    rt::CollectionPtr Registros(const QStringList& lineas);
    rt::Variant Valor(const char* objeto, const char* propiedad) const;
    void Asignar(const char* objeto, const char* propiedad, const rt::Variant& valor);
    // Code and description of each error record written.
    std::vector<std::pair<QString, QString>> Errores() const;

    bool CargarRegistros(const rt::CollectionPtr& registros) { return d.booCargarDeclaracion(registros, valores, errores, "REF"); }
    bool Longitud(const QString& valor, const QString& tipo)
    {
        return d.booValidarLongitudPartidas(valor, tipo, "12", "REF", errores);
    }
    bool Tipo(const QString& tipo, const QString& tipoExterno, QStringList& lista)
    {
        return d.booValidarTipoPartidas(tipo, "7", tipoExterno, lista);
    }
    bool Topes(const char* propiedad, const QString& valor, const QString& tipo, QStringList& lista)
    {
        return d.booValidarTopesImportes(*objetos, "DEC110", propiedad, "7", valor, tipo, lista);
    }
    bool Calcular(bool internet, bool zra = false) { return d.booObtenerValoresCalculados(valores, internet, zra); }
    bool Acumular(const rt::CollectionPtr& declaracion, const rt::CollectionPtr& colPDF, QString& fichero)
    {
        return d.booAcumularDeclaracionInternet(declaracion, colPDF, fichero);
    }
    bool FicheroPDF(bool internet, clsPDF& pdf, const rt::CollectionPtr& colPDF)
    {
        return d.booObtenerFicheroPDF(valores, internet, false, pdf, colPDF);
    }

    QTemporaryDir dir;
    dao::DatabasePtr base;
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<clsProcesadorFicheros> ficheros;
    std::shared_ptr<clsProcesadorFicheros> pdf;
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> mensajes;
    std::shared_ptr<clsGestorParametros> parametros;
    clsQT110 d;
    rt::CollectionPtr valores;
    rt::CollectionPtr errores = rt::Collection::create();
    rt::ScopedMsgBoxRecorder cajas;
};
