#pragma once
#include "rtCollection.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>

// The main program's side of a print or Internet filing job: the files it hands the print
// program KQM11007 and what it reads back. For each return the data file receives its
// records R01 to R06 and one record per box, built by the program-wide record layout
// engine from the return's object records; the parameter file tells the print program
// what to do; the errors file the print program writes says whether the run failed.
//
// A job's data is a keyed collection of the object records "DECLARANTE", "DEC110" and
// "OTROS" of one return. The operations below are the job's steps; each shows its own
// boxes and answers False (or "") instead of raising.
class ClsPresentacion : public rt::Object {
public:
    // What the parameter file of one job carries, as the print options gave it.
    struct OpcionesTrabajo {
        QString strFicheroDatos;
        QString strFicheroErrores;
        QString strTipo;             // "P" print, "I" Internet filing file
        QString strFicheroInternet;  // the Internet filing file (Internet jobs only)
        std::int32_t lngCopiasInteresado = 0;
        std::int32_t lngCopiasAdministracion = 0;
        QString strImpresora;
        QString strPrevisualizar = QStringLiteral(" ");  // "X" to preview, else one blank
    };

    QString strIdioma = QStringLiteral("C");
    // The on-line filing service window has been offered after the last job.
    bool booZerbinetMostrado = false;

    // The folder in which the job keeps its files beside the program: the program's
    // folder, or the per-user data folder when the program's folder cannot be written.
    static QString strCarpetaPrograma();

    // Appends the return's records to the data file. A value that the layouts refuse
    // fails the return, naming the declarant and the record or box, and nothing of the
    // return is written.
    bool booCrearFichero(const rt::CollectionPtr& p_Datos, const QString& p_strFichero);
    // The declarant has bank data: its ENTIDAD is not blank.
    bool booDatosBancarios(const rt::CollectionPtr& p_Datos);
    // Fills the MAC with the file form of DEC110, DECLARANTE and OTROS, in that order.
    bool booCargarMAC(const rt::CollectionPtr& p_Datos, const rt::CollectionPtr& p_MAC);
    // Appends one record per box of the object ("P00IM", "P00N0", "P00P2").
    bool booRecuperarPartidas(const QString& p_strObjeto, const rt::CollectionPtr& p_Datos,
                              const rt::CollectionPtr& p_Registros);
    // Appends the records to the file (cp1252, CR LF) and empties the collection.
    bool booGuardarRegistros(const rt::CollectionPtr& p_Registros, const QString& p_strFichero);

    // Writes section "Parametros" of the job's parameter file, key by key; stops at the
    // first entry that cannot be written (after the "Leer INI" box) and answers False.
    bool booGrabarFicheroParametros(const QString& p_strFicheroParametros, const OpcionesTrabajo& p_Opciones);

    // True when the print program's errors file reports a grave error, and also when the
    // print program did not finish its run: the file is missing, cannot be read or holds
    // no record, or its layouts cannot be loaded.
    bool booHayErrorGrave(const QString& p_strFicheroErrores);

    // The path of the Internet filing file in the folder "Zerbinet" beside the program,
    // from the period code ("1T", "12M", "0A"...); "" when an input is unusable. The NIF
    // is trimmed in the caller's variable.
    QString strObtenerNombreFicheroInternet(std::int32_t p_intEjercicio, const QString& p_strPeriodo,
                                            std::int32_t p_lngNumDeclaraciones, const QString& p_strModelo,
                                            QString& p_strNif);
    // Copies the source over the target (readable by its owner only: the job's files hold
    // NIFs and accounts), then deletes the source; never reports anything.
    void MoverFichero(const QString& p_strOrigen, const QString& p_strDestino);

private:
    // The value of a text property of one of the job's records.
    QString strTexto(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto, const QString& p_strPropiedad);
    // The box saying that the return is not written because of a refused value.
    void AvisarValorRechazado(const rt::CollectionPtr& p_Datos, std::int32_t p_lngMensaje, const QString& p_strDonde);
};
