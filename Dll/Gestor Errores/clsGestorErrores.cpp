/*
 * Loads the definitions of errors, objects and fields from a database into collections, and
 * answers lookups on them. booInicializar does the loading in one go: it opens the database, reads
 * the errors, then the objects with the fields of each, and closes it again. Lookups afterwards
 * use just the collections, and a miss shows a box and gives a null pointer. The loaders share the
 * open database in m_Dtb, so they work only between booAbrirBD and CerrarBD.
 */
#include "clsGestorErrores.h"

#include "ZRG_BAS.h"
#include "ZRG_COL.h"
#include "clsListaErrores.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

QString normalizar(const QString& p_strTexto) { return rt::UCase(rt::Trim(p_strTexto)); }

void avisar(const QString& p_strTexto, const QString& p_strTitulo)
{
    rt::MsgBox(p_strTexto, rt::vbInformation, p_strTitulo);
}

// Quotes a text for SQL, doubling the quotes inside it: D'A becomes 'D''A'.
QString literal(const QString& p_strTexto)
{
    QString strLiteral = p_strTexto;
    return u'\'' + strLiteral.replace(u'\'', QLatin1String("''")) + u'\'';
}

// The value at a 1-based position of a query row.
QString valor(const rt::Variant& p_Fila, int p_intPosicion)
{
    // Positions follow the order of the columns in the SELECT, so a change there must be matched
    // in the loader that reads the row.
    return rt::CStr(p_Fila.as<rt::Collection>()->item(p_intPosicion));
}

// The collection a definition goes into; error 91 when a caller has set it to nothing.
rt::Collection& destino(const rt::CollectionPtr& p_Col)
{
    if (!p_Col)
        rt::raise(rt::err::ObjectNotSet);
    return *p_Col;
}

const QString TituloErrores = QStringLiteral("Cargar Errores");
const QString TituloObjetos = QStringLiteral("Cargar Objetos - Campos");
const QString TituloCampos = QStringLiteral("Cargar Campos");

}  // namespace

std::shared_ptr<clsDefError> clsGestorErrores::objDefError(std::int32_t p_lngCodigoError) const
{
    // The key is the code in decimal, the same text booCargarErrores stores it under.
    const QString strClave = QString::number(p_lngCodigoError);
    if (auto def = colErrores ? colErrores->object<clsDefError>(strClave) : nullptr)
        return def;
    avisar(QStringLiteral("No existe el error con código ") + strClave + QStringLiteral(" en la tabla de errores ") +
               rt::UCase(strTablaErrores),
           QStringLiteral("Propiedad Obtener Error"));
    return nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(QString& p_strNombreObjeto) const
{
    // The caller's string is changed, and stays so when the object is not found.
    p_strNombreObjeto = normalizar(p_strNombreObjeto);
    if (auto def = colObjetos ? colObjetos->object<clsDefObjeto>(p_strNombreObjeto) : nullptr)
        return def;
    avisar(QStringLiteral("No existe el objeto ") + p_strNombreObjeto + QStringLiteral(" en la tabla de objetos ") +
               rt::UCase(strTablaObjetos),
           QStringLiteral("Propiedad Obtener Objeto"));
    return nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(const QString& p_strNombreObjeto) const
{
    // The copy is not const, so the call below picks the other overload instead of coming back
    // here.
    QString strObjeto = p_strNombreObjeto;
    return objDefObjeto(strObjeto);
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const
{
    // Done before the object is looked up, so the caller gets both names normalised even when the
    // object does not exist.
    p_strNombreCampo = normalizar(p_strNombreCampo);
    auto objeto = objDefObjeto(p_strNombreObjeto);
    // A missing object has already had its box, so nothing more is said here.
    return objeto ? objeto->objCampo(p_strNombreCampo) : nullptr;
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(const QString& p_strNombreObjeto,
                                                          const QString& p_strNombreCampo) const
{
    QString strObjeto = p_strNombreObjeto;
    QString strCampo = p_strNombreCampo;
    return objDefCampo(strObjeto, strCampo);
}

// Expects empty collections: a definition already held counts as a duplicate and stops the load.
// When loading fails, what was added before the failure stays.
bool clsGestorErrores::booInicializar()
{
    bool booCorrecto = true;
    try {
        strTablaErrores = normalizar(strTablaErrores);
        strTablaObjetos = normalizar(strTablaObjetos);
        strTablaMaestroObjetos = normalizar(strTablaMaestroObjetos);
        // The path keeps its letter case: on this file system it names the file.
        strBDL = rt::Trim(strBDL);
        // Nothing is open yet if this fails, so there is nothing to close.
        if (!booAbrirBD())
            return false;
        booCorrecto = booCargarErrores();
        // The call stands on the left of the && so that the objects are loaded even when the
        // errors failed; one run then reports the problems of both. The result is true only if
        // both went well.
        booCorrecto = booCargarObjetos() && booCorrecto;
    } catch (const rt::Error& e) {
        avisar(e.description(), QStringLiteral("Inicializar Gestor de Errores"));
        booCorrecto = false;
    }
    // Reached after a good load, a failed one and a caught error alike.
    CerrarBD();
    return booCorrecto;
}

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores()
{
    return rt::trap(QStringLiteral("Crear Lista Errores"), std::shared_ptr<clsListaErrores>(), [&] {
        // Gives a pointer only while a shared_ptr owns the manager; one made on the stack cannot
        // hand itself to a list and ends in error 91.
        auto gestor = weak_from_this().lock();
        if (!gestor)
            rt::raise(rt::err::ObjectNotSet);
        auto lista = std::make_shared<clsListaErrores>();
        lista->objGestorErrores = gestor;
        return lista;
    });
}

bool clsGestorErrores::booAbrirBD()
{
    // In the argument order of DAO the database is opened shared and read-only, which is enough
    // because the loaders only run SELECT.
    return rt::trapStep(QStringLiteral("Abrir Base Datos"),
                        [&] { m_Dtb = dao::Engine::instance().openDatabase(strBDL, false, true); });
}

void clsGestorErrores::CerrarBD()
{
    if (!m_Dtb)
        return;
    rt::trapStep(QStringLiteral("CerrarBD"), [&] { m_Dtb->close(); });
    // Outside the trapped step, so that the database is let go even when closing it reports an
    // error.
    m_Dtb.reset();
}

bool clsGestorErrores::booConsultar(const QString& p_strSQL, const rt::CollectionPtr& p_colFilas,
                                    const QString& p_strTitulo) const
{
    // The rows are added to the collection the caller created; on failure the box shows the full
    // SQL text.
    if (ZRG_BAS::booConsultaBaseDatos(m_Dtb, p_colFilas, p_strSQL, 0, {}, false, false))
        return true;
    avisar(QStringLiteral("No se ha podido ejecutar la consulta [ ") + p_strSQL +
               QStringLiteral(" ] en la base de datos"),
           p_strTitulo);
    return false;
}

bool clsGestorErrores::booCargarErrores()
{
    // Checked first so that a missing table gets its own message instead of that of a failed
    // query.
    if (!ZRG_BAS::booExisteTabla(m_Dtb, strTablaErrores)) {
        avisar(QStringLiteral("No existe la tabla de errores ") + rt::UCase(strTablaErrores) +
                   QStringLiteral(" en la base de datos"),
               TituloErrores);
        return false;
    }
    auto filas = rt::Collection::create();
    if (!booConsultar(QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM ") + strTablaErrores +
                          QStringLiteral(" ORDER BY ORDEN"),
                      filas, TituloErrores))
        return false;
    bool booCorrecto = true;
    // Problems are handled in two ways. An invalid severity or a repeated code ends the load at
    // once; a row that raises an error shows a box and the loop goes on. If the second of three
    // rows raises, the first stays in colErrores and the third is still checked but not added.
    for (const rt::Variant& fila : *filas) {
        try {
            auto def = std::make_shared<clsDefError>();
            def->lngCodigo = rt::CLng(valor(fila, 1));
            def->strDesCas = valor(fila, 2);
            def->strDesEus = valor(fila, 3);
            // The order is the fifth column and the severity the fourth, so the positions here do
            // not run in sequence.
            def->lngOrden = rt::CLng(valor(fila, 5));
            // Validation rewrites its argument, so it works on a copy. A severity stored as "
            // aviso " passes as AVISO, but the definition keeps " aviso ".
            QString strTipo = valor(fila, 4);
            if (!clsDefError::booValidarTipoError(strTipo)) {
                avisar(QStringLiteral("El tipo de error ") + rt::UCase(valor(fila, 4)) + QStringLiteral(" es inválido"),
                       TituloErrores);
                return false;
            }
            def->strTipo = valor(fila, 4);
            // After an error the remaining rows are read only to report their own problems.
            if (!booCorrecto)
                continue;
            const QString strClave = QString::number(def->lngCodigo);
            if (ZRG_COL::booExisteClave(strClave, colErrores)) {
                avisar(QStringLiteral("El error con código ") + strClave +
                           QStringLiteral(" ya existe en la tabla de errores ") + rt::UCase(strTablaErrores) +
                           QStringLiteral(" de la base de datos"),
                       TituloErrores);
                return false;
            }
            destino(colErrores).add(def, strClave);
        } catch (const rt::Error& e) {
            avisar(e.description(), TituloErrores);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

bool clsGestorErrores::booCargarObjetos()
{
    if (!ZRG_BAS::booExisteTabla(m_Dtb, strTablaMaestroObjetos)) {
        avisar(QStringLiteral("No existe la tabla maestro ") + rt::UCase(strTablaMaestroObjetos) +
                   QStringLiteral(" en la base de datos"),
               TituloObjetos);
        return false;
    }
    auto filas = rt::Collection::create();
    if (!booConsultar(QStringLiteral("SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM ") + strTablaMaestroObjetos +
                          QStringLiteral(" ORDER BY ORDEN"),
                      filas, TituloObjetos))
        return false;
    bool booCorrecto = true;
    for (const rt::Variant& fila : *filas) {
        try {
            auto def = std::make_shared<clsDefObjeto>();
            def->strNombre = valor(fila, 1);
            def->strDesCas = valor(fila, 2);
            def->strDesEus = valor(fila, 3);
            def->lngOrden = rt::CLng(valor(fila, 4));
            // Runs a query for each object, so the definition has its fields before it is added.
            def->colCampos = colCargarCampos(def->strNombre);
            // Null means the field loader failed and has shown its box; the whole load stops here.
            // An object without fields gets an empty collection and goes on.
            if (!def->colCampos)
                return false;
            // Comes after the fields are loaded, so problems in the fields of later objects are
            // still reported.
            if (!booCorrecto)
                continue;
            if (ZRG_COL::booExisteClave(def->strNombre, colObjetos)) {
                avisar(QStringLiteral("El objeto ") + def->strNombre + QStringLiteral(" ya existe en la tabla de maestro ") +
                           rt::UCase(strTablaMaestroObjetos) + QStringLiteral(" de la base de datos"),
                       TituloObjetos);
                return false;
            }
            destino(colObjetos).add(def, def->strNombre);
        } catch (const rt::Error& e) {
            avisar(e.description(), TituloObjetos);
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

rt::CollectionPtr clsGestorErrores::colCargarCampos(const QString& p_strObjeto)
{
    // The WHERE clause and the messages use the normalised name, while the object definition keeps
    // the name as stored.
    const QString strObjeto = normalizar(p_strObjeto);
    if (!ZRG_BAS::booExisteTabla(m_Dtb, strTablaObjetos)) {
        avisar(QStringLiteral("No existe la tabla de objetos ") + rt::UCase(strTablaObjetos) +
                   QStringLiteral(" en la base de datos"),
               TituloCampos);
        return nullptr;
    }
    auto filas = rt::Collection::create();
    if (!booConsultar(QStringLiteral("SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM ") + strTablaObjetos +
                          QStringLiteral(" WHERE OBJETO=") + literal(strObjeto) + QStringLiteral(" ORDER BY ORDEN"),
                      filas, TituloCampos))
        return nullptr;
    // Filled apart and handed over at the end, so an object does not receive half of its fields.
    auto campos = rt::Collection::create();
    bool booCorrecto = true;
    for (const rt::Variant& fila : *filas) {
        try {
            auto def = std::make_shared<clsDefCampo>();
            def->strNombre = valor(fila, 1);
            def->strDesCas = valor(fila, 2);
            def->strDesEus = valor(fila, 3);
            def->lngOrden = rt::CLng(valor(fila, 4));
            if (!booCorrecto)
                continue;
            // The collection is new for each object, so a name may repeat between objects but not
            // within one.
            if (ZRG_COL::booExisteClave(def->strNombre, campos)) {
                avisar(QStringLiteral("El campo ") + def->strNombre + QStringLiteral(" del objeto ") + strObjeto +
                           QStringLiteral(" ya existe en la tabla de objetos ") + rt::UCase(strTablaObjetos) +
                           QStringLiteral(" de la base de datos"),
                       TituloCampos);
                return nullptr;
            }
            campos->add(def, def->strNombre);
        } catch (const rt::Error& e) {
            avisar(e.description(), TituloCampos);
            booCorrecto = false;
        }
    }
    // One bad row makes the whole result null, which booCargarObjetos takes as a failure.
    return booCorrecto ? campos : nullptr;
}
