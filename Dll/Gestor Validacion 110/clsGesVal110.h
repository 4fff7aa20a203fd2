#pragma once
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "rtCollection.h"
#include "rtCurrency.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The rules by which a declarant (the withholding agent) and a form-110/111 return are
// checked. A validation reads the record's values through the object manager and adds
// one error to the caller's error list for every rule that fails; it answers True only
// when no rule failed (an error that the list refuses still fails the validation, the
// list having shown why). The look-ups of one code in a code list show nothing.
// No operation raises: an unexpected failure shows its box, the operation goes on with
// its next step and answers False.
class clsGesVal110 {
public:
    using ListaErrores = std::shared_ptr<clsListaErrores>;

    clsGesVal110();

    // Reads property values and definitions; replaced by the program's shared manager.
    std::shared_ptr<clsgestorObjetos> goGestorObjetos;
    QString strOBJ_DECLARANTE;
    QString strOBJ_DECLARACION;
    // Key of the heading entry of a result tree.
    QString strOBJ_TITULO;
    // Language of the descriptions: "C" Spanish, "E" Basque.
    QString strIdioma;
    // The program's code lists ("PROVINCIAS", "SIGLAS", "SECCIONES",
    // "LISTA_EPIGRAFES_1" ...), keyed by upper-case list name.
    rt::CollectionPtr colListas;

    // Takes the shared manager and lists (not copies) and the three names; checks nothing.
    bool booInicializar(const std::shared_ptr<clsgestorObjetos>& p_GesObj, const QString& p_strObjDeclarante,
                        const QString& p_strObjDeclaracion, const QString& p_strObjTitulo,
                        const rt::CollectionPtr& p_Listas);
    // Mandatory data, NIF, name, address, province and its code, postal code, street
    // type, activity section and heading, bank account.
    bool booValidarDeclarante(const rt::CollectionPtr& p_colDatos, const ListaErrores& p_objListaErrores);
    // True when every character is a digit; an empty text is True.
    bool booSoloNumeros(const QString& p_strCadena);
    // Mandatory data, amount limits, the twelve income rows, the result and the surcharge.
    bool booValidarDeclaracion(const rt::CollectionPtr& p_colDatos, const ListaErrores& p_objListaErrores);
    // At least five characters whose first two are a province code (error 19 otherwise).
    bool booValidarCodigoPostal(const QString& p_strCod, const rt::CollectionPtr& p_Lista,
                                const ListaErrores& p_objListaErrores);
    // Replaces p_colErrores with a result tree of up to three entries (heading, declarant
    // errors, return errors), each {text, text, collection of error records}. The errors
    // are checked against the definitions of p_objGestorErrores; without one they are
    // refused, each with its box, and the answer is still False.
    bool booValidarModelo110(const rt::CollectionPtr& p_colDatos, rt::CollectionPtr& p_colErrores,
                             const QString& p_strIdioma,
                             const std::shared_ptr<clsGestorErrores>& p_objGestorErrores = nullptr);
    // The street type keyed "K_" + code exists and has a Spanish description.
    bool booValidarSiglas(const rt::CollectionPtr& p_colSiglas, const QString& p_strCod);
    // The province whose description in the language (exactly, case included) is the
    // name; p_lngCod gets its code. True when found with a code other than 0.
    bool booValidarProvincia(const rt::CollectionPtr& p_colProvincias, const QString& p_strProv, bool& p_booCorrecta,
                             const QString& p_strIdioma, std::int32_t& p_lngCod);
    bool booValidarMunicipio(const rt::CollectionPtr& p_colMunicipio, const QString& p_strMunicipio,
                             bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod);
    // The income rows, the result and the surcharge of the return named p_strObjeto.
    bool booValidarFilas(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                         const ListaErrores& p_objListaErrores);
    // The heading whose code is p_strEpigrafe; p_lngCod gets it as a number. True when
    // found with a code other than 0.
    bool booValidarEpigrafe(const rt::CollectionPtr& p_colEpigrafes, const QString& p_strEpigrafe,
                            bool& p_booCorrecta, const QString& p_strIdioma, std::int32_t& p_lngCod);
    // The section whose code is p_strSeccion; p_strCod gets it. True when found with a
    // code that is not empty.
    bool booValidarSeccion(const rt::CollectionPtr& p_colSecciones, const QString& p_strSeccion, bool& p_booCorrecta,
                           const QString& p_strIdioma, QString& p_strCod);
    // Whether an entry of a result tree holds an error.
    bool booExistenErrores(const rt::CollectionPtr& p_colErrores);
    void AgregarMsg(const QString& p_strValor, const QString& p_strKey);
    void VaciarMsg();

private:
    bool booValidarObligatorios(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                                const ListaErrores& p_objListaErrores);
    bool booValidarImportes(const QString& p_strObjeto, const rt::CollectionPtr& p_colDatos,
                            const ListaErrores& p_objListaErrores);
    QString strObtenerMsg(std::int32_t p_lngNumero) const;

    // Runs one step; an unexpected failure shows its box and clears p_booCorrecto.
    static void Paso(const QString& p_strTitulo, bool& p_booCorrecto, const std::function<void()>& p_paso);
    // Adds error c on field f with value v; the rule has failed whether or not the list
    // accepted it.
    static void AgregarError(const ListaErrores& p_objListaErrores, std::int32_t p_lngCodigo,
                             const QString& p_strObjeto, const QString& p_strCampo, const QString& p_strValor,
                             bool& p_booCorrecto);
    // A property read into a variable of its memory type; the starting value when the
    // manager could not give one of that type.
    QString strLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::CollectionPtr& p_colDatos) const;
    std::int32_t lngLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                         const rt::CollectionPtr& p_colDatos) const;
    rt::Currency curLeer(const QString& p_strObjeto, const QString& p_strPropiedad,
                         const rt::CollectionPtr& p_colDatos) const;
    rt::Variant varLeer(const QString& p_strObjeto, const QString& p_strPropiedad, const rt::CollectionPtr& p_colDatos,
                        const rt::Variant& p_varInicial) const;
    // The code list of that name; raises when the program did not load it.
    rt::CollectionPtr colLista(const QString& p_strNombre) const;

    rt::Collection m_colMensajes;
};
