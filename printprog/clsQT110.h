#pragma once
#include "daoDatabase.h"
#include "rtCollection.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class ClsGestorErrores;
class ClsProcesadorImpresion;
class IGestorProgreso;
class clsGestorParametros;
class clsGestor_XML;
class clsPDF;
class clsProcesadorFicheros;
class clsProcesadoresImpresion;
class clsReferencia;
class clsgestorObjetos;
namespace KQM07_PrintParams {
class clsGestorMensajes;
}

// One declaration of the data file on its way through the print program: its records'
// format and order, loading into the four object records, the declaration's checks, the
// computed values, the barcode payload, the Internet filing file and the copies. Every
// stage reports to the progress window and to the run's error list; the list ends, per
// declaration, with "098" (processed), "097" (processed, but its preview was closed
// without asking to print it) or "099" (failed), after "111" when the user cancelled. No
// operation raises.
class clsQT110 {
public:
    // The managers of the driver, set before the declaration is processed.
    std::shared_ptr<::clsgestorObjetos> clsGestorObjetos;
    std::shared_ptr<::clsProcesadorFicheros> clsProcesadorFicheros;
    std::shared_ptr<::clsProcesadorFicheros> clsProcesadorPDF;
    std::shared_ptr<::clsGestorParametros> clsGestorParametros;
    std::shared_ptr<::clsGestor_XML> clsGestorXML;
    std::shared_ptr<::ClsGestorErrores> clsGestorErrores;
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> clsGestorMensajes;
    std::shared_ptr<IGestorProgreso> clsGestorProgreso;
    // The program database, from which the print engine loads the print layouts.
    dao::DatabasePtr Dtb;
    // The run's print engines; an instance without them starts engines of its own.
    std::shared_ptr<clsProcesadoresImpresion> Procesadores;
    // The data file holds more than one declaration.
    bool booColectiva = false;

    clsQT110();
    ~clsQT110();
    clsQT110(const clsQT110&) = delete;
    clsQT110& operator=(const clsQT110&) = delete;

    void setIntNumeroDeclaracionProceso(std::int16_t p_intNumeroDeclaracion);

    // Takes the declaration's records (the loading removes them) through every stage,
    // filling p_colValores with its object records and p_colErrores with its error
    // records. True when no stage failed; a cancellation alone leaves it True.
    bool booProcesarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                                const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia,
                                const std::shared_ptr<IGestorProgreso>& p_GestorProgreso);
    // Field p_strClave, blanks kept, of the first record of the type; "" when none has it.
    QString strReferenciaDeclaracion(const rt::CollectionPtr& p_Registros, const QString& p_strTipoRegistro,
                                     const QString& p_strClave);
    // After the processing: the user closed the declaration's preview without asking to
    // print it, so that nothing of it was printed.
    bool booSinImprimir() const { return m_booSinImprimir; }

    // The record checks: every record's layout and fields, then the first record R01
    // and exactly one R05. Each failure is one error record.
    bool booComprobarFormatoRegistros(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colErrores,
                                      const QString& p_strReferencia);
    bool booComprobarCondicionesRegistros(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colErrores,
                                          const QString& p_strReferencia);
    // A P00IM box value with the point before its last two characters; other kinds unchanged.
    QString strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor);
    // The version literal with the ZRA digit and "2007" run together ("V1.0 22007").
    QString strLitVerOriRang();

    // The Internet batch at the end of the run: one model, one exercise, one period and
    // no NIF twice (each failure an error record of the run), then the five control values
    // of its first declaration in p_colXML.
    bool booValidarModeloEjercicioPeriodoXML(const rt::CollectionPtr& p_colDatosInternet,
                                             const rt::CollectionPtr& p_colErrores, const rt::CollectionPtr& p_colXML);
    // The filing file from the declarations gathered; a failure is one error record.
    bool booGenerarFicheroInternet(const QString& p_strFicheroInternet, const rt::CollectionPtr& p_colDatosInternet,
                                   const rt::CollectionPtr& p_colErrores, const rt::CollectionPtr& p_colXML);
    // The Internet sheet of the batch laid out on the file-mode processor, then previewed
    // or printed. Also True when the run was cancelled before it was printed.
    bool booImprimirHojaInternet(const rt::CollectionPtr& p_colValores,
                                 const std::shared_ptr<::ClsProcesadorImpresion>& p_objProcImp,
                                 const QString& p_strReferencia);

private:
    // A condition on the records: kind, position (above 0: the record there must be of
    // the kind), count (otherwise: how many of the kind there must be) and the text
    // that follows message 125 when it is not met.
    struct Condicion {
        QString strTipoRegistro;
        std::int32_t lngPosicion = 0;
        std::int32_t lngCantidad = 0;
        QString strTexto;
    };
    using ListaCondiciones = std::vector<Condicion>;

    bool booAgregarCondicion(const QString& p_strTipoRegistro, std::int32_t p_lngPosicion, std::int32_t p_lngCantidad,
                             const QString& p_strTexto, ListaCondiciones& p_Condiciones);
    bool booEvaluarCondiciones(const rt::CollectionPtr& p_Registros, const ListaCondiciones& p_Condiciones,
                               const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores);
    QString strTipoRegistro(const QString& p_strRegistro) const;

    // The tests' window on the stages.
    friend class clsQT110Prueba;
    class Valores;

    // Loads the records into the object records through the box checks, removing each
    // record once it is handled.
    bool booCargarDeclaracion(const rt::CollectionPtr& p_Registros, const rt::CollectionPtr& p_colValores,
                              const rt::CollectionPtr& p_colErrores, const QString& p_strReferencia);
    // Stores a file-form value in the property's memory type.
    bool booAsignarFIC_MEM(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                           const QString& p_strPropiedad, const QString& p_strValor,
                           const rt::CollectionPtr& p_colValores);
    // The box checks: the value's length by kind (a warning), the kind against the
    // property's external type, and the limit of an amount by the property's length.
    bool booValidarLongitudPartidas(const QString& p_strValor, const QString& p_strTipo, const QString& p_strPartida,
                                    const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores);
    bool booValidarTipoPartidas(const QString& p_strTipo, const QString& p_strPartida, const QString& p_strTipoExterno,
                                QStringList& p_colErrores);
    bool booValidarTopesImportes(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strPartida, const QString& p_strValor,
                                 const QString& p_strTipo, QStringList& p_colErrores);
    // The values the copies, the barcode and the filing entry need beyond the data file.
    bool booObtenerValoresCalculados(const rt::CollectionPtr& p_colValores, bool p_booInternet, bool p_booZRA);
    // A bank field written with as many digits as its property holds; a text that is no number unchanged.
    static QString strRellenarCeros(const QString& p_strValor, std::int32_t p_lngLongitud);
    // The payload record PDF110, its file (kept beside the program as ZRAPDF.TXT) and its barcode picture.
    bool booObtenerFicheroPDF(const rt::CollectionPtr& p_colValores, bool p_booInternet, bool p_booZRA,
                              clsPDF& p_PDF, const rt::CollectionPtr& p_colPDF);
    // Copying and deleting a file; failures are ignored.
    static void CopiarFichero(const QString& p_strOrigen, const QString& p_strDestino);
    static void BorrarFichero(const QString& p_strFichero);
    bool booAcumularDeclaracionInternet(const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_colPDF,
                                        QString& p_strFicheroDOC);
    // The copies: the administration copy with the barcode, previewed or printed, then
    // the declarant copies; in Internet mode one declarant copy of the Internet pages,
    // copied to p_strFicheroDOC and not printed. A preview closed without asking to print
    // sets m_booSinImprimir: no copy was printed, and that is no failure.
    bool booImprimirDeclaracion(const rt::CollectionPtr& p_colValores, const QString& p_strReferencia,
                                const std::shared_ptr<IGestorProgreso>& p_GestorProgreso, bool p_booInternet,
                                const QString& p_strFicheroDOC);
    // Lays out one copy, its pages chosen by their NET mark, on the file-mode processor.
    bool booImprInteresadoAdministracion(bool p_booAdministracion, const rt::CollectionPtr& p_colValores,
                                         const QString& p_strReferencia,
                                         const std::shared_ptr<IGestorProgreso>& p_GestorProgreso,
                                         const std::shared_ptr<::ClsProcesadorImpresion>& p_objProcImp,
                                         bool p_booInternet);
    // A declarant without an address prints an empty address line: the province code,
    // which prints zero-filled, is blanked in the copy's print values. The filing file,
    // built from its own print values, keeps the code as the data holds it.
    void QuitarProvinciaSinDomicilio(const rt::CollectionPtr& p_colValores, const rt::CollectionPtr& p_MAC);
    // Deletes the barcode picture and empties OTROS.PDF_BMP_01.
    void QuitarCodigoBarras(const rt::CollectionPtr& p_colValores);
    // The print engine of the declaration's model, taken from the run's engines on first use.
    bool booIniciarProcesador(const QString& p_strModelo);
    bool booAgregarNIF(const QString& p_strNIF, QStringList& p_colNIF);
    bool booCargarColeccionListado(const rt::CollectionPtr& p_colDatosInternet, const rt::CollectionPtr& p_colListas);

    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo);
    QString strIdioma();
    void AgregarError(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strDescripcion,
                      const QString& p_strReferencia, const rt::CollectionPtr& p_colErrores);

    std::int16_t m_intNumeroDeclaracionProceso = 0;
    bool m_booSinImprimir = false;
    // The run's error list and the reference of the declaration in process.
    rt::CollectionPtr m_colErrores;
    QString m_strReferencia;
    // The stamp maker of the declaration while its values are computed.
    std::unique_ptr<clsReferencia> m_Referencia;
    std::shared_ptr<::ClsProcesadorImpresion> m_ProcesadorImpresion;
};
