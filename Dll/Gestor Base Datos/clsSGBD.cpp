/*
 * Runs the database work behind the storage interface: opening with retries, SELECTs read into
 * collections, action statements, stored queries and the check of the expected tables and fields.
 * A read goes from building the statement, unless one is given, to booConsulta and then row by row
 * through booObtenerValores_Extendida. Databases are passed in by the caller. The state kept
 * between calls is the error number and text of the last action statement, which booClaveDuplicada
 * looks at. Errors are caught inside the methods and mostly turned into false or an empty text.
 */
#include "clsSGBD.h"

#include "FilePaths.h"
#include "ZRG_COL.h"
#include "daoEngine.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

namespace {

constexpr int ErrorClaveDuplicada = dao::err::DuplicateKey;
const QString TituloDiseño = QStringLiteral("Comprobación del diseño de la Base de Datos");

// Turns a null pointer into an rt::Error, so that it takes the same path as a database failure
// instead of crashing on the first use.
void exigir(const void* objeto)
{
    if (!objeto)
        rt::raise(rt::err::ObjectNotSet);
}

// "[NIF]" names NIF; other names stand as they are written.
QString sinCorchetes(const QString& nombre)
{
    // Both brackets are needed: "[NIF" stays as it is, and the size check keeps a lone "[" from
    // being cut.
    if (nombre.size() >= 2 && nombre.front() == u'[' && nombre.back() == u']')
        return nombre.mid(1, nombre.size() - 2);
    return nombre;
}

}  // namespace

// Only booEjecutarSQL sets this number, so reads made in between do not change the answer.
bool clsSGBD::booClaveDuplicada() const { return m_lngErrorNumero == ErrorClaveDuplicada; }

bool clsSGBD::booRecuperarDatos_Extendida(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Campos,
                                          const rt::CollectionPtr& p_Tablas, const QString& p_strWhere,
                                          const rt::CollectionPtr& p_CamposOrdenacion,
                                          const rt::CollectionPtr& p_Datos, const QString& p_strSQL,
                                          bool p_booIndexar)
{
    return rt::trap(QStringLiteral("booRecuperarDatos"), false, [&] {
        ZRG_COL::VaciarColeccion(p_Datos);
        exigir(p_Datos.get());
        exigir(p_Campos.get());
        const QString sql =
            p_strSQL.isEmpty() ? strConstruirSELECT(p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion) : p_strSQL;
        // An empty text here means that building the SELECT failed, so nothing is sent to the
        // database.
        if (sql.isEmpty())
            return false;
        dao::RecordsetPtr rst;
        if (!booConsulta(p_Dtb, sql, rst))
            return false;
        bool correcto = true;
        for (; !rst->eof(); rst->moveNext()) {
            // With no fields asked for, the first row supplies all column names, and from then on
            // the count is no longer zero. The names go into the caller's collection, which stays
            // empty if there are no rows.
            if (p_Campos->count() == 0)
                for (int i = 0; i < rst->fieldCount(); ++i)
                    p_Campos->add(rst->field(i).name());
            auto valores = rt::Collection::create();
            if (!booObtenerValores_Extendida(rst, p_Campos, valores, p_booIndexar)) {
                // Rows read before the bad one remain in p_Datos, so a caller must look at the
                // result and not at the row count. Leaving the loop by break still closes the
                // recordset.
                correcto = false;
                break;
            }
            p_Datos->add(valores);
        }
        rst->close();
        return correcto;
    });
}

bool clsSGBD::booRecuperarDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Campos,
                                const rt::CollectionPtr& p_Tablas, const QString& p_strWhere,
                                const rt::CollectionPtr& p_CamposOrdenacion, const rt::CollectionPtr& p_Datos,
                                const QString& p_strSQL)
{
    return booRecuperarDatos_Extendida(p_Dtb, p_Campos, p_Tablas, p_strWhere, p_CamposOrdenacion, p_Datos, p_strSQL,
                                       false);
}

// Field NIF, table PERSONAS, where [ANIO]=2001 and order NIF give SELECT DISTINCT [NIF] FROM
// [PERSONAS] WHERE [ANIO]=2001 ORDER BY [NIF]. Because of DISTINCT, rows equal in all the
// requested fields come back once.
QString clsSGBD::strConstruirSELECT(const rt::CollectionPtr& p_Campos, const rt::CollectionPtr& p_Tablas,
                                    const QString& p_strWhere, const rt::CollectionPtr& p_CamposOrdenacion)
{
    return rt::trap(QStringLiteral("Construir SELECT"), QString(), [&] {
        const QString orden = strListaCampos(p_CamposOrdenacion);
        QString sql = QStringLiteral("SELECT DISTINCT ") + strListaCampos(p_Campos) + u' ';
        sql += QStringLiteral("FROM ") + strListaCampos(p_Tablas) + u' ';
        // A blank condition leaves out the word WHERE, which on its own would be a syntax error;
        // an empty order list does the same for ORDER BY.
        if (!rt::Trim(p_strWhere).isEmpty())
            sql += QStringLiteral("WHERE ") + p_strWhere;
        sql += u' ';
        if (!orden.isEmpty())
            sql += QStringLiteral("ORDER BY ") + orden;
        return rt::Trim(sql);
    });
}

bool clsSGBD::booObtenerValores_Extendida(const dao::RecordsetPtr& p_Rst, const rt::CollectionPtr& p_Campos,
                                          const rt::CollectionPtr& p_Valores, bool p_booIndexar)
{
    // Declared outside the try so that the message box can name the field being read when the
    // error came.
    QString campo;
    try {
        ZRG_COL::VaciarColeccion(p_Valores);
        exigir(p_Rst.get());
        exigir(p_Campos.get());
        exigir(p_Valores.get());
        for (const rt::Variant& nombre : *p_Campos) {
            campo = rt::CStr(nombre);
            const QString valor = rt::Trim(p_Rst->field(campo).text());
            // Values keep the order of p_Campos, so position 1 is the first field asked for. With
            // p_booIndexar they can also be found under the field name exactly as written there.
            p_Valores->add(valor, p_booIndexar ? campo : QString());
        }
        return true;
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("booObtenerValores '") + campo + u'\'');
        return false;
    }
}

bool clsSGBD::booObtenerValores(const dao::RecordsetPtr& p_Rst, const rt::CollectionPtr& p_Campos,
                                const rt::CollectionPtr& p_Valores)
{
    return booObtenerValores_Extendida(p_Rst, p_Campos, p_Valores, false);
}

bool clsSGBD::booConsulta(const dao::DatabasePtr& p_Dtb, const QString& p_strSQL, dao::RecordsetPtr& p_Rst)
{
    return rt::trap(QStringLiteral("Consulta SQL"), false, [&] {
        exigir(p_Dtb.get());
        // A forward-only recordset can be walked once from start to end, which is all the loops
        // here do. p_Rst is assigned only if the opening succeeds.
        p_Rst = p_Dtb->openRecordset(p_strSQL, dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
        return true;
    });
}

bool clsSGBD::booAbrirBaseDatos(dao::DatabasePtr& p_Dtb, const QString& p_strNombre, bool p_booExclusiva,
                                bool p_booSoloLectura, bool p_booSinMensajes)
{
    // Repeats until the database opens or the user gives up. p_Dtb is assigned only on success, so
    // after a failure it holds what it held before.
    for (;;) {
        try {
            p_Dtb = dao::Engine::instance().openDatabase(win::resolvePath(p_strNombre), p_booExclusiva,
                                                         p_booSoloLectura);
            return true;
        } catch (const rt::Error& e) {
            // Without messages there is nobody to ask for another try, so the first failure is
            // final.
            if (p_booSinMensajes)
                return false;
            // Cancel is the default button, so that a box nobody answers ends the retries.
            const int respuesta = rt::MsgBox(e.description(), rt::vbRetryCancel | rt::vbExclamation | rt::vbDefaultButton2,
                                             QStringLiteral("Base de Datos"));
            if (respuesta != rt::vbRetry)
                return false;
        }
    }
}

bool clsSGBD::booValidarDiseñoBaseDatos(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Diseño)
{
    return rt::trap(QStringLiteral("Validación del diseño de la base de datos"), false, [&] {
        exigir(p_Diseño.get());
        bool correcto = true;
        // Uses up the design: each element is removed before it is checked. If the second of three
        // fails, the first two are gone, the third remains and the result is false. An empty
        // design is valid. A caller that needs the design again must build it anew.
        while (correcto && p_Diseño->count() > 0) {
            const auto elemento = p_Diseño->item(1).as<rt::Collection>();
            p_Diseño->remove(1);
            correcto = booComprobarElementoDiseño(p_Dtb, elemento);
        }
        return correcto;
    });
}

bool clsSGBD::booEjecutarSQL(const QString& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado,
                             const dao::DatabasePtr& p_Dtb)
{
    // Cleared before each run, so an earlier duplicate key is not reported for a statement that
    // succeeds.
    m_lngErrorNumero = 0;
    m_strErrorTexto.clear();
    try {
        exigir(p_Dtb.get());
        // With dbFailOnError a row that cannot be written raises an error instead of being passed
        // over, which is what brings the failure to the catch below.
        p_Dtb->execute(p_strSQL, dao::dbFailOnError);
        return true;
    } catch (const rt::Error& e) {
        m_lngErrorNumero = e.number();
        m_strErrorTexto = e.description();
        // The box tells the failure in the engine's words; the statement is no text for the user.
        if (p_booMensajeError && (p_booMensajeSiDuplicado || m_lngErrorNumero != ErrorClaveDuplicada))
            rt::MsgBox(m_strErrorTexto, rt::vbInformation,
                       QStringLiteral("Error de grabación en Base de Datos "));
        return false;
    }
}

bool clsSGBD::booObtenerDatosQuery(const dao::DatabasePtr& p_Dtb, const QString& p_strNombreQuery,
                                   const rt::CollectionPtr& p_colParametros, const rt::CollectionPtr& p_colResultado)
{
    return rt::trap(QStringLiteral("booObtenerDatosQuery"), false, [&] {
        ZRG_COL::VaciarColeccion(p_colResultado);
        exigir(p_Dtb.get());
        exigir(p_colResultado.get());
        auto qdf = p_Dtb->queryDef(p_strNombreQuery);
        // A null collection means a query without parameters. Otherwise each item carries
        // PARAMETRO and VALOR, and all must be set before the recordset is opened, since the query
        // runs at that point.
        if (p_colParametros)
            for (const rt::Variant& item : *p_colParametros) {
                const auto parametro = item.as<rt::Collection>();
                exigir(parametro.get());
                qdf->setParameter(rt::CStr(parametro->item("PARAMETRO")), parametro->item("VALOR"));
            }
        auto rst = qdf->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
        if (rst->recordCount() > 0)
            for (; !(rst->eof() || rst->bof()); rst->moveNext()) {
                auto fila = rt::Collection::create();
                for (int i = 0; i < rst->fieldCount(); ++i) {
                    const dao::Field campo = rst->field(i);
                    // Values are stored under the column name and untrimmed, unlike those of
                    // booObtenerValores_Extendida.
                    fila->add(campo.text(), campo.name());
                }
                p_colResultado->add(fila);
            }
        rst->close();
        qdf->close();
        return true;
    });
}

// NIF and NOMBRE become [NIF],[NOMBRE]. The brackets let names with spaces or reserved words stand
// in the SQL, so names must be passed in without them. An empty list gives an empty text.
QString clsSGBD::strListaCampos(const rt::CollectionPtr& p_Lista)
{
    return rt::trap(QStringLiteral("Lista Campos"), QString(), [&] {
        exigir(p_Lista.get());
        QStringList nombres;
        for (const rt::Variant& nombre : *p_Lista)
            nombres << u'[' + rt::CStr(nombre) + u']';
        return nombres.join(u',');
    });
}

bool clsSGBD::booComprobarElementoDiseño(const dao::DatabasePtr& p_Dtb, const rt::CollectionPtr& p_Elemento)
{
    try {
        exigir(p_Dtb.get());
        exigir(p_Elemento.get());
        const QString tabla = rt::CStr(p_Elemento->item("TABLA"));
        const QString nombre = sinCorchetes(tabla);
        QString tipo;
        // Tables are looked up before queries, and the kind found is used only to word the message
        // about a missing field.
        if (p_Dtb->tableExists(nombre))
            tipo = QStringLiteral("Tabla");
        else if (p_Dtb->queryExists(nombre))
            tipo = QStringLiteral("consulta");
        else {
            rt::MsgBox(QStringLiteral("No existe la tabla ni la consulta '") + tabla + QStringLiteral("' en la base de datos."),
                       rt::vbInformation, TituloDiseño);
            return false;
        }
        const QStringList existentes = p_Dtb->fieldNames(nombre);
        const auto campos = p_Elemento->item("CAMPOS").as<rt::Collection>();
        exigir(campos.get());
        // Empties the CAMPOS collection as it goes and stops at the first missing field, so one
        // box appears per failed check. With no fields listed, it is enough that the table or
        // query exists.
        while (campos->count() > 0) {
            const QString campo = rt::CStr(campos->item(1));
            campos->remove(1);
            // Brackets are dropped for the comparison and case is ignored, so [nif] matches a
            // column NIF. The message shows the name as the design wrote it.
            if (!existentes.contains(sinCorchetes(campo), Qt::CaseInsensitive)) {
                rt::MsgBox(QStringLiteral("No existe el campo '") + campo + QStringLiteral("' en la ") + tipo +
                               QStringLiteral(" '") + tabla + QStringLiteral("' de la base de datos."),
                           rt::vbInformation, TituloDiseño);
                return false;
            }
        }
        return true;
    } catch (const rt::Error&) {
        // An error raised during the check, such as a null database or element, counts as a failed
        // check and shows no box here.
        return false;
    }
}
