/*
 * Keeps one database connection and passes statements and queries on it to the clsSGBD member,
 * which does the actual reading and writing. What it adds is the text of the WHERE clause, the
 * building of keyed code lists and the handling of reconnection. A code list goes from
 * booAgregarLista through booCrearLista to booRecuperarDatos, so it is read by the same path as
 * any other field and table request. A database has to be connected, or set from outside, before
 * the calls that read or write. Most failures come back as false rather than as an exception.
 */
#include "clsInterfazAlmacDAO36.h"

#include "ZRG_BAS.h"
#include "ZRG_COL.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A value compared as a number is written bare, so it may only be a plain number.
bool esNumeroSimple(const QString& valor)
{
    // "12", "-3" and "4.50" match; "", ".5", "1,5", "+3" and "1e3" do not. The decimal sign must
    // be a point, as SQL expects whatever the regional settings.
    static const QRegularExpression numero(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
    return numero.match(valor).hasMatch();
}

// Makes an unkeyed list, read back by position starting at 1.
rt::CollectionPtr nuevaLista(std::initializer_list<QString> nombres)
{
    auto lista = rt::Collection::create();
    for (const QString& nombre : nombres)
        lista->add(nombre);
    return lista;
}

}  // namespace

clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() { CerrarBD(); }

bool clsInterfazAlmacDAO36::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado)
{
    return m_SGBD.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, m_Dtb);
}

// Tells about the last booEjecutarSQL call, so ask before running another statement.
bool clsInterfazAlmacDAO36::booClaveDuplicada() const { return m_SGBD.booClaveDuplicada(); }

bool clsInterfazAlmacDAO36::booConectar(const QString& p_strBD, bool p_booExclusivo, bool p_booSoloLectura)
{
    // Closing first moves the current database object to m_DtbCerrada, where the comparison below
    // finds it. If the opening then fails, m_Dtb stays empty and the closed object waits for a
    // later attempt.
    CerrarBD();
    // The exclusive flag is passed a second time as the "no messages" argument: an exclusive
    // opening that fails returns false at once, while a shared one offers the retry box.
    if (!m_SGBD.booAbrirBaseDatos(m_Dtb, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo))
        return false;
    // Paths are compared in absolute form, so a relative and a full path to one file count as the
    // same.
    if (m_DtbCerrada && QFileInfo(m_DtbCerrada->name()).absoluteFilePath() == QFileInfo(m_Dtb->name()).absoluteFilePath()) {
        // The old object takes over the new connection and becomes current again, so holders of
        // the old pointer need not be told. For a different file the new object stays and the old
        // one is let go.
        m_DtbCerrada->adoptConnection(*m_Dtb);
        m_Dtb = m_DtbCerrada;
    }
    m_DtbCerrada.reset();
    return true;
}

bool clsInterfazAlmacDAO36::booAgregarLista(const QString& p_strNombre, const QString& p_strCampoCodigo,
                                            bool p_booCodigoNumerico, const QString& p_strCampoDesCas,
                                            const QString& p_strCampoDesEus, const QString& p_strCampoOrden,
                                            const QString& p_strTabla, const rt::CollectionPtr& p_Listas,
                                            bool p_booKeyOrden)
{
    return rt::trap(QStringLiteral("Agregar Lista"), false, [&] {
        auto lista = rt::Collection::create();
        const auto definicion =
            nuevaLista({p_strCampoCodigo, p_strCampoDesCas, p_strCampoDesEus, p_strCampoOrden, p_strTabla});
        if (!booCrearLista(lista, definicion, p_booCodigoNumerico, p_booKeyOrden))
            return false;
        // Checked only after the list has been read, so a missing target still costs the query.
        if (!p_Listas)
            rt::raise(rt::err::ObjectNotSet);
        p_Listas->add(lista, rt::UCase(rt::Trim(p_strNombre)));
        return true;
    });
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const QString& p_strSQL, const rt::CollectionPtr& p_Datos,
                                                 bool p_booIndexar)
{
    try {
        // The empty field collection makes the reader take the column names from the recordset. It
        // is a fresh one because those names are written into it.
        return m_SGBD.booRecuperarDatos_Extendida(m_Dtb, rt::Collection::create(), rt::Collection::create(), {},
                                                  rt::Collection::create(), p_Datos, p_strSQL, p_booIndexar);
    } catch (const rt::Error&) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const QString& p_strNombreQuery,
                                                 const rt::CollectionPtr& p_colParametrosQuery,
                                                 const rt::CollectionPtr& p_colResultado)
{
    return m_SGBD.booObtenerDatosQuery(m_Dtb, p_strNombreQuery, p_colParametrosQuery, p_colResultado);
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                                              const rt::CollectionPtr& p_Opciones,
                                              const rt::CollectionPtr& p_CamposOrdenacion,
                                              const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("Recuperar Datos"), false, [&] {
        const std::optional<QString> where = strConstruirWhere(p_Opciones);
        // No value means that an option was refused, which differs from an empty text, meaning no
        // restriction. Treating both alike would turn a bad filter into a read of the whole table.
        if (!where) {
            // No rows rather than the rows of every value.
            ZRG_COL::VaciarColeccion(p_Datos);
            return false;
        }
        return m_SGBD.booRecuperarDatos(m_Dtb, p_Campos, p_Tablas, *where, p_CamposOrdenacion, p_Datos, {});
    });
}

// Also runs from the destructor, so an error on closing is swallowed here.
void clsInterfazAlmacDAO36::CerrarBD()
{
    try {
        if (m_Dtb)
            m_Dtb->close();
    } catch (const rt::Error&) {
    }
    // The object is kept for booConectar to reuse. When nothing is open, the one kept earlier is
    // left in place, so closing twice does not lose it.
    if (m_Dtb)
        m_DtbCerrada = std::move(m_Dtb);
    m_Dtb.reset();
}

bool clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(const rt::CollectionPtr& p_Diseño)
{
    return m_SGBD.booValidarDiseñoBaseDatos(m_Dtb, p_Diseño);
}

bool clsInterfazAlmacDAO36::booCargarColeccion(const rt::CollectionPtr& p_Col, const QString& p_strSQL,
                                               std::int32_t p_lngMaximo)
{
    return ZRG_BAS::booConsultaBaseDatos(m_Dtb, p_Col, p_strSQL, p_lngMaximo);
}

// p_Definicion is read by position: 1 code, 2 and 3 the two descriptions, 4 order field, 5 table.
// booAgregarLista must fill it in that order.
bool clsInterfazAlmacDAO36::booCrearLista(const rt::CollectionPtr& p_Lista, const rt::CollectionPtr& p_Definicion,
                                          bool p_booCodigoNumerico, bool p_booKeyOrden)
{
    return rt::trap(QStringLiteral("Crear Lista"), false, [&] {
        ZRG_COL::VaciarColeccion(p_Lista);
        const QString campoOrden = rt::CStr(p_Definicion->item(4));
        auto campos = nuevaLista({rt::CStr(p_Definicion->item(1)), rt::CStr(p_Definicion->item(2)),
                                  rt::CStr(p_Definicion->item(3))});
        // The order field becomes the fourth column only when it supplies the key; otherwise rows
        // have three values and item 4 must not be read.
        if (p_booKeyOrden)
            campos->add(campoOrden);
        auto filas = rt::Collection::create();
        if (!booRecuperarDatos(campos, nuevaLista({rt::CStr(p_Definicion->item(5))}), rt::Collection::create(),
                               nuevaLista({campoOrden}), filas))
            return false;
        for (const rt::Variant& item : *filas) {
            const auto fila = item.as<rt::Collection>();
            QString codigo = rt::UCase(rt::Trim(rt::CStr(fila->item(1))));
            // Brings different spellings of a number to one form: "007" becomes "7" and is filed
            // under "K_7". A text code " a1 " ends as "A1" under "K_A1".
            if (p_booCodigoNumerico)
                codigo = rt::CStr(rt::Val(codigo));
            auto elemento = rt::Collection::create();
            elemento->add(codigo, QStringLiteral("CODIGO"));
            elemento->add(fila->item(2), QStringLiteral("DES_CAS"));
            elemento->add(fila->item(3), QStringLiteral("DES_EUS"));
            // With p_booKeyOrden the element is found by its order value, while its CODIGO entry
            // still holds the code.
            const QString clave = p_booKeyOrden ? rt::Trim(rt::CStr(fila->item(4))) : codigo;
            p_Lista->add(elemento, QStringLiteral("K_") + clave);
        }
        return true;
    });
}

// Two options, ANIO as NUMERICO with 2001 and NOMBRE as text with O'Neil, give [ANIO]=2001 AND
// [NOMBRE]='O''Neil'. A null or empty collection gives an empty text.
std::optional<QString> clsInterfazAlmacDAO36::strConstruirWhere(const rt::CollectionPtr& p_Opciones)
{
    try {
        QString where;
        if (!p_Opciones)
            return where;
        for (const rt::Variant& item : *p_Opciones) {
            const auto opcion = item.as<rt::Collection>();
            if (!opcion)
                rt::raise(rt::err::TypeMismatch);
            const QString campo = rt::CStr(opcion->item("CAMPO"));
            const QString tipo = rt::CStr(opcion->item("TIPO"));
            const QString valor = rt::CStr(opcion->item("VALOR"));
            if (!where.isEmpty())
                where += QStringLiteral(" AND ");
            where += u'[' + campo + QStringLiteral("]=");
            // Any type other than exactly NUMERICO is written as quoted text, with inner quotes
            // doubled so that the value cannot end the literal early.
            if (tipo == QLatin1String("NUMERICO")) {
                if (!esNumeroSimple(valor))
                    rt::raise(rt::err::TypeMismatch, QStringLiteral("El valor '") + valor + QStringLiteral("' del campo '") +
                                                         campo + QStringLiteral("' no es un número."));
                where += valor;
            } else {
                where += u'\'' + rt::Replace(valor, QStringLiteral("'"), QStringLiteral("''")) + u'\'';
            }
        }
        return where;
    } catch (const rt::Error& e) {
        // The user is told here, and the empty optional tells the caller not to run the query.
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Construir Where"));
        return std::nullopt;
    }
}
