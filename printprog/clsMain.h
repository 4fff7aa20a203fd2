#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class ClsGestorErrores;
class ClsProcesadorImpresion;
class clsProcesadoresImpresion;
class clsQT110;
class IGestorProgreso;
class clsGestorParametros;
class clsGestor_XML;
class clsProcesadorFicheros;
class clsgestorObjetos;
namespace KQM07_PrintParams {
class clsGestorMensajes;
}

// The print program's run: loads the parameters and the definition tables, checks the
// data file, keeps copies of the parameter, data and errors files beside the program,
// reads the data file declaration by declaration and writes the errors file once at the
// end. Its outcome also gives the process's exit status.
class clsMain {
public:
    // How the run ended, as the process's exit status.
    enum Resultado : int {
        Correcto = 0,       // record 209 written, no declaration failed or was cancelled
        ConErrores = 1,     // record 210, or a declaration that failed
        Cancelado = 2,      // the user cancelled the run or the parameter dialog
        FalloArranque = 3,  // the run never reached the data file
        SinImprimir = 4,    // otherwise well, but a declaration's preview was closed without printing it
    };

    // The program database (open), the command tail (the parameter file's path) and the
    // folder the program runs from.
    clsMain(dao::DatabasePtr p_Dtb, QString p_strLineaComandos, QString p_strCarpetaPrograma);
    ~clsMain();
    clsMain(const clsMain&) = delete;
    clsMain& operator=(const clsMain&) = delete;

    // The whole run; True when every step ran without failure.
    bool booRealizarDeclaraciones(const std::shared_ptr<IGestorProgreso>& p_GestorProgreso);
    void setIntNumeroDeclaracionProceso(std::int16_t p_intNumeroDeclaracion);

    Resultado resultado() const;

    // The box title of the data-file check and the progress window's title.
    static QString strTituloComprobacion();
    static QString strTituloProgreso();

private:
    bool booInicializarAplicacion();
    bool booComprobarFicheroDatos();
    bool booLeerFicheroDatos(const std::shared_ptr<IGestorProgreso>& p_GestorProgreso);
    bool booTratarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                              const rt::CollectionPtr& p_colErrores,
                              const std::shared_ptr<IGestorProgreso>& p_GestorProgreso, bool p_booColectiva);
    // The Internet batch after the last declaration: its check, the filing file and the sheet.
    bool booLoteInternet(const rt::CollectionPtr& p_colDeclaraciones, const rt::CollectionPtr& p_colErrores,
                         const QString& p_strModelo, const std::shared_ptr<IGestorProgreso>& p_GestorProgreso);
    // Hands the run's managers to a declaration processor.
    void AsignarGestores(clsQT110& p_Declaracion, const std::shared_ptr<IGestorProgreso>& p_GestorProgreso);
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo);
    QString strCopia(const QString& p_strNombre) const;
    void AgregarErrorEjecucion(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                               const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores);

    std::shared_ptr<::clsGestorParametros> clsGestorParametros;
    std::shared_ptr<::clsProcesadorFicheros> clsProcesadorFicheros;
    std::shared_ptr<::clsProcesadorFicheros> clsProcesadorPDF;
    std::shared_ptr<::clsGestor_XML> clsGestorXML;
    std::shared_ptr<::clsgestorObjetos> clsGestorObjetos;
    std::shared_ptr<::ClsGestorErrores> clsGestorErrores;
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> clsGestorMensajes;
    bool booParametrosAceptados = true;
    std::int16_t intNumeroDeclaracionProceso = 0;
    std::int16_t intContadorDeclaraciones = 0;

    // The print engines of the run, started once per model for the copies of every
    // declaration and for the Internet sheet.
    std::shared_ptr<clsProcesadoresImpresion> m_Procesadores;

    dao::DatabasePtr m_Dtb;
    QString m_strLineaComandos;
    QString m_strCarpetaPrograma;
    // What the exit status is made of.
    bool m_booLeido = false;
    bool m_booCorrecto209 = false;
    bool m_booDeclaracionFallida = false;
    bool m_booDeclaracionSinImprimir = false;
    bool m_booCancelado = false;
};
