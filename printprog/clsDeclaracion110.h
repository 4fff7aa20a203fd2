#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

class ClsGestorErrores;
class clsGestorParametros;
class clsgestorObjetos;
namespace KQM07_PrintParams {
class clsGestorMensajes;
}

// One declaration of the print program as job data: the object records DECLARANTE,
// DEC110, OTROS and XMLIMP. It creates them, checks them in a fixed order (every check of
// a group runs and reports; a failed mandatory-data check skips only its group's rule
// checks) and turns them into the file and the print value collections. Findings go to
// the run's error collection as error records. No operation raises: each shows its box
// and returns False.
class clsDeclaracion110 {
public:
    // The services the checks use; set by the caller before booValidar.
    std::shared_ptr<ClsGestorErrores> clsGestorErrores;
    std::shared_ptr<::clsgestorObjetos> clsGestorObjetos;
    std::shared_ptr<KQM07_PrintParams::clsGestorMensajes> clsGestorMensajes;
    std::shared_ptr<::clsGestorParametros> clsGestorParametros;

    // The declaration's running number in the batch, written into every finding.
    void setIntNumeroDeclaracionProceso(std::int16_t p_intNumero) { m_intNumeroDeclaracionProceso = p_intNumero; }

    // Adds the four records, at their defaults, to the job data.
    bool booNuevo(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion);
    // The file-form values keyed by counter, PDF_RESULTADO without points, and the box
    // table under "TABLA_PARTIDAS".
    bool booObtenerMAC_FIC(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_ValoresDeclaracion,
                           const rt::CollectionPtr& p_MAC_FIC);
    // Checks the declarant and the return; True when the declaration passed.
    bool booValidar(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                    const rt::CollectionPtr& p_Errores);
    // The print-form values keyed by counter, always in Spanish; p_booInternet changes nothing.
    bool booObtenerMAC_IMP(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_ValoresDeclaracion,
                           const rt::CollectionPtr& p_MAC_IMP, bool p_booInternet);
    // Reports every empty mandatory property of the record with finding "095".
    bool booValidarDatosObligatorios(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Objeto,
                                     const rt::CollectionPtr& p_Errores, const QString& p_strObjeto,
                                     const QString& p_strReferenciaDeclaracion);
    bool booValidarDeclarante(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                              const rt::CollectionPtr& p_Errores);
    bool booValidarDeclaracion(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                               const rt::CollectionPtr& p_Errores);

private:
    class Lectura;

    bool booAgregarObjeto(const ::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                          const rt::CollectionPtr& p_Declaracion);
    static void SustituirValor(const rt::CollectionPtr& p_Col, const QString& p_strClave, const rt::Variant& p_Valor);
    static QString strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter);

    // Appends a finding: the message of the code and type in the run's language, then the value.
    void EscribirHallazgo(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strValor,
                          const QString& p_strReferencia, const rt::CollectionPtr& p_Errores) const;
    QString strIdioma() const;
    bool booModoInternet() const;

    bool booValidarNIFNombre(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                             const rt::CollectionPtr& p_Errores);
    bool booValidarActividadPrincipal(const ::clsgestorObjetos& p_GestorObjetos,
                                      const rt::CollectionPtr& p_Declaracion, const rt::CollectionPtr& p_Errores);
    static std::int16_t intObtenerNumeroPalabras(const QString& p_strTexto);
    static bool booAnalizarNumero(const QString& p_strTexto, bool p_booSeparadores);
    static void DescomponerNumero(const QString& p_strTexto, std::int16_t& p_intEnteros, std::int16_t& p_intDecimales,
                                  bool& p_booSeparador);

    bool booValidarModeloPeriodo(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                                 const rt::CollectionPtr& p_Errores);
    bool booValidarDomiciliacionBancaria(const ::clsgestorObjetos& p_GestorObjetos,
                                         const rt::CollectionPtr& p_Declaracion, const rt::CollectionPtr& p_Errores);
    static bool booValidarCuentaBancaria(const QString& p_strEntidad, const QString& p_strSucursal,
                                         const QString& p_strDC, const QString& p_strCuenta);
    bool booValidarFechaLocalidad(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                                  const rt::CollectionPtr& p_Errores);
    bool booValidarPartidas(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                            const rt::CollectionPtr& p_Errores);
    bool booValidarTotalIngresoCuenta(const ::clsgestorObjetos& p_GestorObjetos,
                                      const rt::CollectionPtr& p_Declaracion, const rt::CollectionPtr& p_Errores);
    bool booValidarResultadoRegimenSimplificado(const ::clsgestorObjetos& p_GestorObjetos,
                                                const rt::CollectionPtr& p_Declaracion,
                                                const rt::CollectionPtr& p_Errores);
    bool booValidarResultadoCompensarIngresar(const ::clsgestorObjetos& p_GestorObjetos,
                                              const rt::CollectionPtr& p_Declaracion,
                                              const rt::CollectionPtr& p_Errores);
    bool booValidarAplazamientoDeuda(const ::clsgestorObjetos& p_GestorObjetos,
                                     const rt::CollectionPtr& p_Declaracion, const rt::CollectionPtr& p_Errores);
    bool booValidarSinActividad(const ::clsgestorObjetos& p_GestorObjetos, const rt::CollectionPtr& p_Declaracion,
                                const rt::CollectionPtr& p_Errores);
    bool booValidarTotalDeudaTributaria(const ::clsgestorObjetos& p_GestorObjetos,
                                        const rt::CollectionPtr& p_Declaracion, const rt::CollectionPtr& p_Errores);
    // A rule check that reports nothing: it reads the reference and passes.
    bool booSinHallazgos(const QString& p_strTitulo, const ::clsgestorObjetos& p_GestorObjetos,
                         const rt::CollectionPtr& p_Declaracion);

    std::int16_t m_intNumeroDeclaracionProceso = 0;
};
