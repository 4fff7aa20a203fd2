#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QFile;
class clsProcesadorFicheros;

// The print program's errors file: one fixed-width line of record layout "ERROR" per
// error record, appended; a description longer than its field goes on in continuation
// lines (code "000", type "-----"). An error record is a collection of CORRELATIVO,
// CODIGO, TIPO, DESCRIPCION and REFERENCIA. No operation raises.
class ClsGestorErrores {
public:
    // The code of the run-level grave records of booGrabarErrorEjGrave.
    QString strCodigoErroresEjecucion;
    // The errors file.
    QString strFicheroErrores;

    ClsGestorErrores();
    ~ClsGestorErrores();

    // Loads the record layouts of the errors file from the table.
    bool booInicializar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaFtoFicErrores);
    // Writes every record of the list, in order; stops at the first that cannot be written.
    bool booGrabarListaErrores(const rt::CollectionPtr& p_Errores);
    // Writes one grave record of the run as a whole (number 0, type "GRV").
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);
    // Writes one error record.
    bool booGrabarError(const rt::CollectionPtr& p_Errores);
    // Appends a new error record of the five values to the list.
    bool booActualizarColeccionErrores(std::int16_t p_intNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores);

private:
    // Opens the file for appending, writes through the step, closes it.
    template <class F>
    bool booGrabar(F&& p_Escribir);
    bool booEscribirFicheroErrores(QFile& p_Fichero, const rt::CollectionPtr& p_Error);
    QStringList DescomponerDescripcion(const QString& p_strDescripcion);
    bool booEscribirLinea(QFile& p_Fichero, const QString& p_strLinea);

    std::unique_ptr<clsProcesadorFicheros> m_Procesador;
};
