#pragma once
#include "IPresentacion.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class clsGesPresentacion;
class clsListaErrores;

// The main program's side of a print or Internet filing job: the files it hands the print
// program KQM11007 and what it reads back. For each return the data file receives its
// records R01 to R06 and one record per box, built by the program-wide record layout
// engine from the return's object records; the parameter file tells the print program
// what to do; the errors file the print program writes says whether the run failed.
//
// A job's data is a keyed collection of the object records "DECLARANTE", "DEC110" and
// "OTROS" of one return. The operations below are the job's steps; each shows its own
// boxes and answers False (or "") instead of raising.
//
// The filing manager's selection screen calls the check, the job and the payment-method
// change through the filing library's interface; the return form through its own.
class ClsPresentacion : public IPresentacion {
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

    // Appends one message of group "VAL" to p_colErrores for each rule that the rows (or,
    // with p_booPantalla, the job data of the return on screen) fail for a job of kind
    // "P" or "I"; True when none failed.
    bool booValidarSeleccion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo,
                             const rt::CollectionPtr& p_colErrores, bool p_booPantalla = false) override;
    // The whole job: print options, the returns loaded and their declarants validated, the
    // data, parameter and marks files, the print program's run, the errors file and the
    // stamps. With no filing manager the job makes its own and closes it at the end; the
    // selection screen hands its own and gets it back open. p_booRefresh tells whether the
    // caller's list must be reloaded. True when no step failed.
    bool booRealizarPresentacion(const rt::CollectionPtr& p_Datos, const QString& p_strTipo, bool& p_booRefresh,
                                 const std::shared_ptr<clsGesPresentacion>& p_Presentacion) override;
    // The payment-method change of one selected row; True when there was nothing to change
    // or the change was accepted and stored.
    bool booModificarFormaPago(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                               const rt::CollectionPtr& p_Datos) override;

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

protected:
    // How many rows with something to pay go by direct debit and how many with a payment
    // letter.
    void ContarFormasPago(std::int16_t& p_intDomiciliaciones, std::int16_t& p_intCartasPago,
                          const rt::CollectionPtr& p_colFilas);
    // Before a single return with a result to pay goes into an Internet file: the payment
    // warning, with a changed account carried into the job data's DECLARANTE.
    void AvisarDatosBancariosInternet(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                                      const rt::CollectionPtr& p_Datos, bool& p_booCancelado, bool& p_booModificado,
                                      QWidget* p_Formulario);
    // One group "K_<number>" of the job's error tree with the declarant's errors.
    void AgregarErroresDeclarante(const std::shared_ptr<clsGesPresentacion>& p_Presentacion,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores, const QString& p_strNif,
                                  const QString& p_strNombre, std::int32_t p_lngNumero);
    void AsignarAplazamientoDeuda(const rt::CollectionPtr& p_Datos, const QString& p_strDeuda,
                                  const QString& p_strAplazamiento);
    // Stamps the return named by NIF, EJERCICIO, PERIODO and CONTADOR with today's date
    // and time and the job kind.
    bool booSellarDeclaracion(const rt::CollectionPtr& p_colClaves, const QString& p_strTipo);

private:
    // The value of a text property of one of the job's records.
    QString strTexto(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto, const QString& p_strPropiedad);
    // The box saying that the return is not written because of a refused value.
    void AvisarValorRechazado(const rt::CollectionPtr& p_Datos, std::int32_t p_lngMensaje, const QString& p_strDonde);
};
