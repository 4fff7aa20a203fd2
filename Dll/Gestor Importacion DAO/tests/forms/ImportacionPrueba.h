#pragma once
// Fixtures of the import wizard's tests: a definitions database built from SQL, a host
// that records what the wizard hands it, and a manager ready to show its window.
#include "IAppImportacion.h"
#include "IVentanaImportacion.h"
#include "clsGesImportacion.h"
#include "daoEngine.h"
#include "rtCollection.h"
#include "rtError.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace prueba {

// Columns of a layout table and of the entities table.
inline const QString ColumnasFormato = QStringLiteral(
    "TIPO_REG TEXT COLLATE NOCASE, ORDEN INTEGER, NOMBRE TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, "
    "LONGITUD INTEGER, VAL_DEF TEXT COLLATE NOCASE, DESCRIPCION TEXT COLLATE NOCASE, OBJETO TEXT COLLATE NOCASE, "
    "PROPIEDAD TEXT COLLATE NOCASE, TIPO_VISOR TEXT COLLATE NOCASE, CONTADOR TEXT COLLATE NOCASE, "
    "DEFINE_REG TEXT COLLATE NOCASE, OBLIGATORIO TEXT COLLATE NOCASE");

inline QString ColumnasEntidades(bool p_booConAsociada = true)
{
    QString columnas = QStringLiteral("ORDEN INTEGER, ENTIDAD TEXT, PADRE TEXT, LISTA_CODIGO TEXT, LISTA_CAMPO TEXT, "
                                      "TIPO_REGISTRO TEXT");
    for (const char* sufijo : {"_CAS", "_EUS"})
        for (const char* columna : {"DES", "DES_PLURAL", "LISTA_MSG", "RECHAZO", "FRASE1", "FRASE2", "FRASE3", "FRASE4"})
            columnas += QStringLiteral(", ") + QString::fromLatin1(columna) + QString::fromLatin1(sufijo) +
                        QStringLiteral(" TEXT");
    if (p_booConAsociada)
        columnas += QStringLiteral(", ENTIDAD_ASOCIADA TEXT");
    return columnas;
}

// One entity row: the Basque texts are the Spanish ones with the prefix "eu:".
inline QString FilaEntidad(int p_intOrden, const QString& p_strEntidad, const QString& p_strPadre,
                           const QString& p_strTipo, const QString& p_strPlural, const QString& p_strFrase1,
                           const QString& p_strAsociada = {})
{
    const auto q = [](const QString& t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; };
    QString sql = QStringLiteral("INSERT INTO IMPORTACION_ENTIDADES (ORDEN, ENTIDAD, PADRE, LISTA_CODIGO, LISTA_CAMPO, "
                                 "TIPO_REGISTRO, DES_CAS, DES_PLURAL_CAS, LISTA_MSG_CAS, RECHAZO_CAS, FRASE1_CAS, "
                                 "FRASE2_CAS, FRASE3_CAS, FRASE4_CAS, DES_EUS, DES_PLURAL_EUS, LISTA_MSG_EUS, "
                                 "RECHAZO_EUS, FRASE1_EUS, FRASE2_EUS, FRASE3_EUS, FRASE4_EUS, ENTIDAD_ASOCIADA) VALUES (") +
                  QString::number(p_intOrden) + u',' + q(p_strEntidad) + u',' + q(p_strPadre) +
                  QStringLiteral(",' lc ',' lf ',") + q(p_strTipo);
    const QStringList textos{p_strEntidad.toLower(), p_strPlural, QStringLiteral("lista"),
                             QStringLiteral("Rechazado: ") + p_strEntidad, p_strFrase1,
                             QStringLiteral("Pregunta ") + p_strEntidad, QStringLiteral("Agregar ") + p_strEntidad,
                             QStringLiteral("Sustituir ") + p_strEntidad};
    for (const QString& t : textos)
        sql += u',' + q(t);
    for (const QString& t : textos)
        sql += u',' + q(t == QLatin1String("-") ? t : QStringLiteral("eu:") + t);
    return sql + u',' + q(p_strAsociada) + QStringLiteral(");\n");
}

// Every message code the wizard, its field editor and its error tree window ask for.
inline QStringList CodigosMensajes()
{
    return {
        "M_CAPTION", "M_FICH", "M_BUSCAR", "M_FTO", "M_JUEGO", "M_FICHERO_DATOS", "M_PROCESADOS", "M_CORRECTOS",
        "M_ERRONEOS", "M_RECHAZADOS", "M_OTROS", "M_LST_RECHAZADOS", "M_LST_ERRORES", "M_ANTERIOR", "M_SIGUIENTE",
        "M_IMPORTAR", "M_SALIR", "M_TODOS", "M_TEXTO", "M_BYTES", "M_REGISTROS_RECHAZADOS", "M_CONFIRMAR",
        "M_DESCARGA", "M_CANCELAR", "M_ERROR_ASOCIAR", "M_FORMATO_NO_TRATABLE", "M_IMPORTANDO",
        "M_FINAL_IMPORTACION", "M_ERROR_FALTA_FICHERO", "M_ERROR_FICHERO_NO_ENCONTRADO", "M_SELECCIONAR_FORMATO",
        "M_ERROR_SELECCION", "M_REGISTRO", "M_CAMPO", "M_POSICION_INICIAL", "M_AVISO_POSICION", "M_LONGITUD",
        "M_LONGITUD_MAXIMA", "M_AVISO_LONGITUD", "M_ACEPTAR", "M_MSG_PASO_0_TITULO", "M_MSG_PASO_0_EXPLICACION",
        "M_MSG_PASO_1_TITULO", "M_MSG_PASO_1_EXPLICACION", "M_MSG_PASO_2_TITULO", "M_MSG_PASO_2_EXPLICACION",
        "M_MSG_PASO_3_TITULO", "M_MSG_PASO_3_EXPLICACION",
        // the error tree window's texts
        "M_CARGA_ERRORES", "M_ESPERE", "M_GENERANDO_INFORME", "M_LISTA_ERRORES"};
}

// The wizard's definitions: its messages (each text is its code in brackets, or with
// "eu:" in Basque), two entities (payer "R", its recipients "H") and one layout table.
inline QString SqlDefiniciones()
{
    QString sql = QStringLiteral("CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT COLLATE NOCASE PRIMARY KEY, "
                                 "DES_CAS TEXT, DES_EUS TEXT);\n");
    const QStringList codigos = CodigosMensajes();
    for (const QString& c : codigos)
        sql += QStringLiteral("INSERT INTO IMPORTACION_MENSAJES VALUES ('%1', '[%1]', 'eu:[%1]');\n").arg(c);
    sql += QStringLiteral("CREATE TABLE IMPORTACION_ENTIDADES (") + ColumnasEntidades() + QStringLiteral(");\n");
    sql += FilaEntidad(1, QStringLiteral("RETENEDOR"), QStringLiteral("RETENEDOR"), QStringLiteral("R"),
                       QStringLiteral("Retenedores"), QStringLiteral("Ya existen retenedores"));
    sql += FilaEntidad(2, QStringLiteral("PERCEPTOR"), QStringLiteral("RETENEDOR"), QStringLiteral("H"),
                       QStringLiteral("Perceptores"), QStringLiteral("-"));
    sql += QStringLiteral("CREATE TABLE FTO_PRUEBA (") + ColumnasFormato + QStringLiteral(");\n");
    const auto campo = [&](const char* tipo, int orden, const char* nombre, const char* dato, int lon, const char* def,
                           const char* desc, const char* visor, const char* contador, const char* define,
                           const char* oblig) {
        sql += QStringLiteral("INSERT INTO FTO_PRUEBA VALUES ('%1', %2, '%3', '%4', %5, '%6', '%7', '', '', '%8', '%9', "
                              "'%10', '%11');\n")
                   .arg(tipo)
                   .arg(orden)
                   .arg(nombre, dato)
                   .arg(lon)
                   .arg(def, desc, visor, contador, define, oblig);
    };
    // R: payer, 1 + 9 + 10 = 20 characters.
    campo("R", 1, "TIPO", "TXT", 1, "R", "Tipo", "", "0", "S", "");
    campo("R", 2, "NIF", "TXT", 9, "", "NIF", "", "1", "", "S");
    campo("R", 3, "NOMBRE", "TXT", 10, "", "Nombre", "", "2", "", "");
    // H: recipient, 1 + 9 + 6 + 4 = 20 characters.
    campo("H", 1, "TIPO", "TXT", 1, "H", "Tipo", "", "0", "S", "");
    campo("H", 2, "NIFH", "TXT", 9, "", "NIF perceptor", "IMPORTACION_OCULTO", "3", "", "");
    campo("H", 3, "IMPORTE", "NUM", 6, "", "Importe", "", "4", "", "");
    campo("H", 4, "RELLENO", "TXT", 4, "", "", "FILLER", "0", "", "");
    // X: a record of a layout that no entity names.
    campo("X", 1, "TIPO", "TXT", 1, "X", "Tipo", "", "0", "S", "");
    campo("X", 2, "DATO", "TXT", 5, "", "Dato", "", "5", "", "");
    return sql;
}

// A temporary folder with the definitions database and the data file of a test; the
// program folder (where the wizard keeps its settings and log) points into it.
class Carpeta {
public:
    explicit Carpeta(const QString& p_strSql = SqlDefiniciones());
    ~Carpeta();
    QString ruta(const QString& p_strNombre) const { return m_dir.filePath(p_strNombre); }
    QString strBD() const { return ruta(QStringLiteral("DEFINICIONES.MDB")); }
    // Writes the data file in Windows-1252 (lines ended by CR LF, the last one too
    // unless told).
    QString EscribirDatos(const QStringList& p_Lineas, bool p_booUltimoSalto = true,
                          const QString& p_strNombre = QStringLiteral("DATOS.TXT")) const;
    QString strLog() const { return ruta(QStringLiteral("Importacion.Log")); }
    QString strLeerLog() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_programaAnterior;
};

// The host double: records every call; each answer can be scripted.
class Anfitrion : public IAppImportacion {
public:
    struct Validacion {
        QString strEntidad, strClave, strClavePadre;
        QStringList grupo;  // the group's keys, in order
    };
    struct Importacion {
        QString strEntidad, strEntidadSiguiente;
        QStringList grupo, grupoSiguiente;
        bool booSustituir = false;
        bool booReservado = false;
    };

    QStringList llamadas;
    std::vector<Validacion> validaciones;
    std::vector<Importacion> importaciones;
    bool m_booRechazarTodo = false;
    IVentanaImportacion* ventanaAvisada = nullptr;

    std::function<bool(QString&, QString&)> identificar;  // default: not recognised
    // Set the outcome of one record by its line's first characters (the NIF).
    std::function<bool(const rt::CollectionPtr&, const QString&, QString&, QString&, bool&, bool&,
                       const rt::CollectionPtr&)>
        validar;
    std::function<void(bool&, const rt::CollectionPtr&)> importar;
    bool booFallarImportar = false;
    bool booFallarAntesDeImportar = false;

    void CargarFormato(QString& p_strTablaFormato) override { llamadas << QStringLiteral("CargarFormato:") + p_strTablaFormato; }
    bool booRechazarTodo() override { return m_booRechazarTodo; }
    void setBooRechazarTodo(bool p_boo) override
    {
        llamadas << QStringLiteral("setBooRechazarTodo:") + (p_boo ? u'1' : u'0');
        m_booRechazarTodo = p_boo;
    }
    bool booIdentificarRegistrosEspeciales(QString& p_strRegistro, QString& p_strTipo, bool, QString&) override
    {
        return identificar ? identificar(p_strRegistro, p_strTipo) : false;
    }
    bool booValidar(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad,
                    const std::shared_ptr<clsGesImportacion>&, QString& p_strClave, QString& p_strClavePadre,
                    bool& p_booRechazar, bool& p_booExiste, const rt::CollectionPtr& p_colCorrecciones) override
    {
        Validacion v{p_strEntidad, p_strClave, p_strClavePadre, {}};
        for (int i = 1; i <= p_colGrupo->count(); ++i)
            v.grupo << p_colGrupo->keyAt(i);
        validaciones.push_back(v);
        return validar ? validar(p_colGrupo, p_strEntidad, p_strClave, p_strClavePadre, p_booRechazar, p_booExiste,
                                 p_colCorrecciones)
                       : true;
    }
    void AntesDeImportar(IVentanaImportacion& p_frm) override
    {
        if (booFallarAntesDeImportar)
            throw rt::Error(438, QStringLiteral("El objeto no acepta esta propiedad o método"));
        ventanaAvisada = &p_frm;
    }
    bool booImportar(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad,
                     const rt::CollectionPtr& p_colSiguiente, QString& p_strEntidadSiguiente, bool& p_booSaltar,
                     bool& p_booSustituir, bool p_booReservado, const rt::CollectionPtr& p_colMensajes) override;
};

// A manager initialised on the folder's database with the format "PRUEBA".
std::shared_ptr<clsGesImportacion> Gestor(const Carpeta& p_Carpeta, const std::shared_ptr<Anfitrion>& p_Anfitrion,
                                          const QString& p_strIdioma = QStringLiteral("C"));

// The MAC value of a collection of the group.
QString Valor(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad, const QString& p_strClave);

}  // namespace prueba
