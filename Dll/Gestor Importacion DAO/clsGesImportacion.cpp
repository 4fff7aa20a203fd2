/*
 * Holds the state the import wizard works on and runs its window. Initialising loads the messages
 * and then the entities from a definitions database; formats and code lists are added one by one,
 * each from a database opened for reading and closed again. The window is then shown and the call
 * waits, keeping events running, until the window is no longer active. Most failures are trapped
 * here and come back to the caller as false, 0 or an empty text.
 */
#include "clsGesImportacion.h"

#include "AvanceDescarga.h"
#include "F_AVANCE.h"
#include "F_IMPORTAR.h"
#include "SpecialFolders.h"
#include "ZRG_BAS.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "clsArbolErrores.h"
#include "clsEntidad.h"
#include "clsFtoImportacion.h"
#include "clsGesMSG.h"
#include "daoEngine.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// Lets pending window messages run, then waits the given time.
void Esperar(int p_intMilisegundos)
{
    // Without this call the window could not react while MostrarVentana waits; the sleep after it
    // keeps that loop from occupying the processor.
    QCoreApplication::processEvents();
    QThread::msleep(static_cast<unsigned long>(p_intMilisegundos));
}

// The two flags ask for shared, read-only access, so loading definitions does not lock out other
// users of the database.
dao::DatabasePtr AbrirSoloLectura(const QString& p_strBD)
{
    return dao::Engine::instance().openDatabase(p_strBD, false, true);
}

}  // namespace

clsGesImportacion::clsGesImportacion()
    : objGestorMensajes(std::make_shared<clsGesMSG>()),
      StrFicheroINI(ZRG_FIC::strComponerRuta(win::writableDir(win::programDir()),
                                             QStringLiteral("Gestor Importaciones.INI"))),
      objArbolErrores(std::make_shared<clsArbolErrores>())
{
}

// Shows a progress window while the shared objects are released. An exception must not leave a
// destructor, so whatever is thrown on the way is dropped.
clsGesImportacion::~clsGesImportacion()
{
    try {
        Esperar(100);
        F_AVANCE frmAvance;
        // The two texts are fetched before the message manager is released below; without a
        // manager the window gets empty texts.
        AvanceDescarga::Mostrar(frmAvance,
                                objGestorMensajes ? objGestorMensajes->strMensaje(QStringLiteral("M_DESCARGA")) : QString(),
                                objGestorMensajes ? objGestorMensajes->strMensaje(QStringLiteral("M_CANCELAR")) : QString());
        // These resets give up this object's references; an object that somebody else still shares
        // lives on.
        colFormatosImportacion.reset();
        colEntidades.reset();
        objGestorMensajes.reset();
        colListas.reset();
        objArbolErrores.reset();
        objAppImportacion.reset();
        m_frmImportar.clear();
        frmAvance.Descargar(true);
    } catch (...) {
    }
}

// Adds a list under its trimmed, upper-cased name, so " paises " is found as "PAISES".
bool clsGesImportacion::booAgregarListaCOL(const rt::CollectionPtr& p_Lista, const QString& p_strNombre)
{
    bool booFallo = false;
    // The trapped step returns 0 whether it works or not; booFallo is what tells a failure, which
    // then also gets a box naming the list.
    rt::trap(QStringLiteral("Agregar Lista COL"), 0, [&] {
        colListas->add(p_Lista, rt::UCase(rt::Trim(p_strNombre)));
        return 0;
    }, rt::vbInformation, &booFallo);
    if (booFallo)
        rt::MsgBox(QStringLiteral("Error al agregar la lista '") + p_strNombre + u'\'');
    return !booFallo;
}

bool clsGesImportacion::booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre)
{
    return rt::trap(QStringLiteral("Agregar Lista SQL"), false, [&] {
        dao::DatabasePtr dtb = AbrirSoloLectura(p_strBD);
        auto colLista = rt::Collection::create();
        // A query that fails has shown its own box; no list is added and the caller is told.
        bool booCorrecto = ZRG_BAS::booConsultaBaseDatos(dtb, colLista, p_strSQL, 0, QString(), false, false);
        if (booCorrecto)
            booCorrecto = booAgregarListaCOL(colLista, p_strNombre);
        dtb->close();
        return booCorrecto;
    });
}

// The result covers the messages and the entities. Entities are not attempted when the messages
// fail to load, and the database is closed before the result is returned.
bool clsGesImportacion::booInicializar(const QString& p_strBDL)
{
    bool booCorrecto = rt::trap(QStringLiteral("Inicializar"), false, [&] {
        dao::DatabasePtr dtb = AbrirSoloLectura(p_strBDL);
        // The table name and the language have to be in place before booCargar reads the messages;
        // with the default name the table is IMPORTACION_MENSAJES.
        objGestorMensajes->strTabla = strNombre + QStringLiteral("_MENSAJES");
        objGestorMensajes->strIdioma = strIdioma;
        bool booBien = objGestorMensajes->booCargar(dtb);
        if (booBien)
            booBien = booCargarEntidades(dtb);
        dtb->close();
        return booBien;
    });
    // The model is passed on even when loading failed, and a failure in this step does not alter
    // the result.
    rt::trapStep(QStringLiteral("Inicializar"), [&] { objArbolErrores->strModelo(strModelo); });
    return booCorrecto;
}

// Loads the layouts into a new format object and adds it to the collection once they are complete,
// so a format that fails to load is never listed.
bool clsGesImportacion::booAgregarFormato(const QString& p_strNombre, const QString& p_strBDL,
                                          const QString& p_strTablaFormato, const QString& p_strDescripcion,
                                          bool p_booEditable, const QString& p_strAvisoFormato)
{
    // Two separate outcomes: booFallo means an error was raised, which gets the box below, while
    // booCargado stays false when the layouts did not load. The result needs a load without an
    // error.
    bool booFallo = false;
    bool booCargado = false;
    rt::trap(QStringLiteral("Agregar Formato"), 0, [&] {
        auto objFormato = std::make_shared<clsFtoImportacion>();
        dao::DatabasePtr dtb = AbrirSoloLectura(p_strBDL);
        // The database is released whatever happens to the format.
        struct Cierre {
            dao::DatabasePtr& dtb;
            ~Cierre() { dtb->close(); }
        } cierre{dtb};
        // Layouts that do not load have been reported by the processor; the format is
        // then not added and the caller is told.
        booCargado = objFormato->objGesFicheros->booFormatos_Cargar(dtb, p_strTablaFormato);
        if (booCargado) {
            // The name is the key in the collection, so it is normalised before the format is
            // added: " rv " is stored as "RV".
            objFormato->strNombre = rt::UCase(rt::Trim(p_strNombre));
            objFormato->strFichero = p_strTablaFormato;
            objFormato->strDescripcion = p_strDescripcion;
            objFormato->booEditable = p_booEditable;
            objFormato->strNotaAviso = p_strAvisoFormato;
            colFormatosImportacion->add(objFormato, objFormato->strNombre);
        }
        return 0;
    }, rt::vbInformation, &booFallo);
    if (booFallo)
        rt::MsgBox(QStringLiteral("Error al agregar el formato '") + p_strDescripcion + QStringLiteral("' - ") +
                   p_strNombre + QStringLiteral(".->") + p_strTablaFormato);
    return booCargado && !booFallo;
}

// Works in two passes: first every row becomes an entity, then the associations are linked. An
// entity may name another that comes in a later row, so linking during the first pass could miss
// it.
bool clsGesImportacion::booCargarEntidades(const dao::DatabasePtr& p_Dtb)
{
    bool booCorrecto = true;
    const bool booSinExcepcion = rt::trapStep(QStringLiteral("Cargar Entidades"), [&] {
        auto colFilas = rt::Collection::create();
        // A query that fails has shown its own box; no entity is loaded and the caller is told.
        if (!ZRG_BAS::booConsultaBaseDatos(p_Dtb, colFilas,
                                           QStringLiteral("SELECT * FROM IMPORTACION_ENTIDADES ORDER BY ORDEN"), 0,
                                           QString(), false, false)) {
            booCorrecto = false;
            return;
        }
        for (const rt::Variant& fila : *colFilas) {
            auto objEntidad = std::make_shared<clsEntidad>();
            // The language goes in before booCargar, which picks its columns by it.
            objEntidad->strIdioma = strIdioma;
            bool booCargada = objEntidad->booCargar(fila.as<rt::Collection>());
            if (booCargada)
                booCargada = rt::trapStep(QStringLiteral("Cargar Entidades"),
                                          [&] { colEntidades->add(objEntidad, objEntidad->strNombre); });
            // The first entity that fails ends the loading. Those already added stay in the
            // collection and are still linked below, but the result is false.
            if (!booCargada) {
                rt::MsgBox(QStringLiteral("Error al cargar la entidad '") + objEntidad->strNombre + u'\'');
                booCorrecto = false;
                break;
            }
        }
        for (const rt::Variant& elemento : *colEntidades) {
            const auto objEntidad = elemento.as<clsEntidad>();
            // The link is recorded in reverse: if A lists "B,C" as associated, A is added to the
            // dependents of B and of C. A name that cannot be linked makes the result false, and
            // the remaining ones are still tried.
            for (const rt::Variant& nombre : *objEntidad->colEntidadesAsociadas) {
                const bool booEnlazada = rt::trapStep(QStringLiteral("Cargar Entidades"), [&] {
                    colEntidades->item(nombre.toString()).as<clsEntidad>()->colEntidadesDependientes->add(
                        objEntidad->strNombre, objEntidad->strNombre);
                });
                booCorrecto = booCorrecto && booEnlazada;
            }
        }
    });
    return booSinExcepcion && booCorrecto;
}

// Blocks the caller while the window is active, yet lets its events run, so the wizard behaves
// like a modal dialog.
void clsGesImportacion::MostrarVentana()
{
    rt::trapStep(QStringLiteral("MostrarVentana"), [&] {
        auto* frm = new F_IMPORTAR();
        frm->strIdioma = strIdioma;
        // This object must be owned by a shared_ptr, or shared_from_this throws. The window's
        // reference also keeps the manager alive while the window exists.
        frm->objGesImportacion = shared_from_this();
        m_frmImportar = frm;
        frm->show();
        while (m_frmImportar && m_frmImportar->booActivo)
            Esperar(100);
        // From here on ventana() gives nullptr and PreguntaSiNo gives 0, so code run by
        // Form_Terminate no longer reaches the window through this object.
        m_frmImportar.clear();
        frm->Form_Terminate();
        delete frm;
    });
}

// A read that throws gives an empty text, so the caller needs no error handling for a preference.
QString clsGesImportacion::strParametroIni(const QString& p_strNombre)
{
    try {
        return ZRG_FINI::strLeerIni(StrFicheroINI, QStringLiteral("Importacion"), p_strNombre, QString());
    } catch (...) {
        return {};
    }
}

// A write that throws is ignored and the caller is not told: the value is simply not kept.
void clsGesImportacion::setStrParametroIni(const QString& p_strNombre, const QString& p_strValor)
{
    try {
        ZRG_FINI::EscribirIniLanzandoError(StrFicheroINI, QStringLiteral("Importacion"), p_strNombre, p_strValor);
    } catch (...) {
    }
}

// Both names are trimmed and upper-cased before comparing, so " cliente " finds CLIENTE; if that
// is the second entity the result is 2. An error during the search also gives 0.
std::int32_t clsGesImportacion::lngNumeroEntidad(const QString& p_strNombre)
{
    return rt::trap(QStringLiteral("Numero de Entidad"), std::int32_t(0), [&] {
        const QString strBuscado = rt::UCase(rt::Trim(p_strNombre));
        for (int i = 1; i <= colEntidades->count(); ++i)
            if (rt::UCase(rt::Trim(colEntidades->item(i).as<clsEntidad>()->strNombre)) == strBuscado)
                return std::int32_t(i);
        return std::int32_t(0);
    });
}

// The answer is 6 for Yes and 7 for No; 0 stands for no answer, so callers should compare with a
// button code and not treat the result as true or false.
int clsGesImportacion::PreguntaSiNo(const QString& p_strMensaje)
{
    try {
        return m_frmImportar ? m_frmImportar->MensajeSiNo(p_strMensaje) : 0;
    } catch (...) {
        return 0;
    }
}

F_IMPORTAR* clsGesImportacion::ventana() const
{
    return m_frmImportar.data();
}
