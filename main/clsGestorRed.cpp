#include "clsGestorRed.h"

#include "FilePaths.h"
#include "ZRG_FIC.h"
#include "ZRG_FINI.h"
#include "daoEngine.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QDir>
#include <QRegularExpression>
#include <ranges>

namespace {

const QString SECCION_RED = QStringLiteral("Configuracion Red");
constexpr int ULTIMO_USUARIO = 9999;
constexpr char VALOR_VACIO[] = "-";

QString strNormalizar(const QString& strTexto) { return rt::UCase(rt::Trim(strTexto)); }

QString strNombreUsuario(int intNumero)
{
    return QStringLiteral("Usuario_%1.TXT").arg(intNumero, 4, 10, QLatin1Char('0'));
}

// Only the names of slot files can name a running copy; anything else in the lock
// table (a damaged row) is never used as a path.
bool booEsNombreUsuario(const QString& strNombre)
{
    static const QRegularExpression patron(QStringLiteral("^Usuario_[0-9]{4}\\.TXT$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return patron.match(strNombre).hasMatch();
}

dao::QueryDefPtr consulta(const dao::DatabasePtr& bd, const QString& strSql, const dao::Parameters& parametros)
{
    if (!bd)
        rt::raise(rt::err::ObjectNotSet);
    auto qd = bd->createQueryDef(strSql);
    for (const auto& [nombre, valor] : parametros)
        qd->setParameter(nombre, valor);
    return qd;
}

}  // namespace

clsGestorRed::clsGestorRed(const QString& strCarpetaPrograma)
{
    m_strCarpetaUsuarios = ZRG_FIC::strComponerRuta(strCarpetaPrograma, QStringLiteral("_Usuarios"));
    LeerConfiguracionRed(strCarpetaPrograma);
}

clsGestorRed::~clsGestorRed() { Finalizar(); }

bool clsGestorRed::booConectado() const { return !m_booHabilitado || (m_objBDRed && m_objBDRed->isOpen()); }

bool clsGestorRed::booActivo() const { return !m_booHabilitado || m_ficheroUsuario.isOpen(); }

bool clsGestorRed::booInicializar(const QString& p_strCarpetaUsuarios)
{
    try {
        const QString strCarpeta = rt::Trim(p_strCarpetaUsuarios);
        if (!strCarpeta.isEmpty())
            m_strCarpetaUsuarios = strCarpeta;
        ZRG_FIC::CrearDirectorio(m_strCarpetaUsuarios);
        if (!booCrearUsuario())
            return false;
    } catch (const std::exception&) {
    }
    return booActivo();
}

bool clsGestorRed::booConectarAccesoCompartido() { return booConectar(false); }

bool clsGestorRed::booConectarAccesoExclusivo()
{
    if (booConectar(true))
        return true;
    booConectar(false);
    return false;
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!m_booHabilitado)
        return true;
    try {
        const QString strObjeto = strNormalizar(p_strObjeto);
        QString strValor = strNormalizar(p_strValor);
        if (strObjeto.isEmpty()) {
            rt::MsgBox(QStringLiteral("Debe especificar el Objeto que desea bloquear."), rt::vbExclamation,
                       QStringLiteral("Red"));
            return true;
        }
        if (strValor.isEmpty())
            strValor = QLatin1String(VALOR_VACIO);
        if (booInsertarBloqueo(strObjeto, strValor))
            return true;
        const QString strTitular = strUsuarioBloqueo(strObjeto, strValor);
        if (strNormalizar(strTitular) == strNormalizar(m_strUsuario) && !m_strUsuario.isEmpty())
            return true;
        if (strTitular.isEmpty())
            return false;
        if (booUsuarioEnLinea(strTitular))
            return false;
        return booInsertarBloqueo(strObjeto, strValor);
    } catch (const std::exception&) {
        return false;
    }
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor)
{
    const QString strObjeto = strNormalizar(p_strObjeto);
    const QString strValor = strNormalizar(p_strValor);
    if (!strValor.isEmpty())
        m_bloqueosFijados.erase({strObjeto, strValor});
    if (!m_booHabilitado)
        return;
    if (strValor.isEmpty()) {
        BorrarBloqueosPropios(strObjeto);
        return;
    }
    EjecutarIgnorandoErrores(QStringLiteral("DELETE FROM BLOQUEOS WHERE OBJETO=:objeto AND VALOR=:valor"),
                             {{QStringLiteral("objeto"), strObjeto}, {QStringLiteral("valor"), strValor}});
}

bool clsGestorRed::booFijarBloqueo(const QString& p_strObjeto, const QString& p_strValor)
{
    if (!booBloquear(p_strObjeto, p_strValor))
        return false;
    const Bloqueo fijado = bloqueo(p_strObjeto, p_strValor);
    if (!fijado.first.isEmpty())
        ++m_bloqueosFijados[fijado];
    return true;
}

void clsGestorRed::SoltarBloqueo(const QString& p_strObjeto, const QString& p_strValor)
{
    const auto fijado = m_bloqueosFijados.find(bloqueo(p_strObjeto, p_strValor));
    if (fijado == m_bloqueosFijados.end() || --fijado->second > 0)
        return;
    const auto [strObjeto, strValor] = fijado->first;
    Desbloquear(strObjeto, strValor);
}

bool clsGestorRed::booFijado(const QString& p_strObjeto, const QString& p_strValor) const
{
    return m_bloqueosFijados.contains(bloqueo(p_strObjeto, p_strValor));
}

clsGestorRed::Bloqueo clsGestorRed::bloqueo(const QString& strObjeto, const QString& strValor)
{
    const QString strValorNormalizado = strNormalizar(strValor);
    return {strNormalizar(strObjeto),
            strValorNormalizado.isEmpty() ? QString::fromLatin1(VALOR_VACIO) : strValorNormalizado};
}

void clsGestorRed::Finalizar()
{
    m_bloqueosFijados.clear();
    Desconectar();
    EliminarUsuario();
}

void clsGestorRed::LeerConfiguracionRed(const QString& strCarpetaPrograma)
{
    // Sorted by name, so that the file that decides does not depend on the directory order.
    const QDir carpeta(win::resolvePath(strCarpetaPrograma));
    const QStringList ficheros = carpeta.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QString& strNombre : ficheros) {
        const QString strFichero = carpeta.filePath(strNombre);
        const QString strHabilitado = strNormalizar(ZRG_FINI::strLeerIni(strFichero, SECCION_RED, QStringLiteral("Habilitado"), {}));
        if (strHabilitado != QLatin1String("SI") && strHabilitado != QLatin1String("NO"))
            continue;
        m_booHabilitado = strHabilitado == QLatin1String("SI");
        const QString strCarpeta = ZRG_FINI::strLeerIni(strFichero, SECCION_RED, QStringLiteral("Carpeta Usuarios"), {});
        if (!strCarpeta.isEmpty())
            m_strCarpetaUsuarios = strCarpeta;
        m_strFicheroConfiguracion = strFichero;
        return;
    }
}

bool clsGestorRed::booCrearUsuario()
{
    return rt::trap(QStringLiteral("Crear Usuario"), false, [&] {
        if (!m_booHabilitado) {
            rt::MsgBox(QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.") + rt::vbCrLf +
                           rt::vbCrLf + QStringLiteral("Comprobar configuración en: '") + m_strFicheroConfiguracion +
                           QStringLiteral("'."),
                       rt::vbExclamation, QStringLiteral("Orvanda"));
            return true;
        }
        for (int n = 1; n <= ULTIMO_USUARIO; ++n) {
            if (booAbrirFicheroUsuario(strNombreUsuario(n)))
                return true;
        }
        return false;
    });
}

bool clsGestorRed::booAbrirFicheroUsuario(const QString& strNombre)
{
    if (m_ficheroUsuario.open(strRutaUsuario(strNombre), true) != win::ExclusiveFile::Result::Held)
        return false;
    m_strUsuario = strNombre;
    return true;
}

QString clsGestorRed::strRutaUsuario(const QString& strNombre) const
{
    return win::resolvePath(ZRG_FIC::strComponerRuta(m_strCarpetaUsuarios, strNombre));
}

bool clsGestorRed::booConectar(bool booExclusivo)
{
    if (!m_booHabilitado)
        return true;
    if (!booActivo()) {
        rt::MsgBox(QStringLiteral("No se puede conectar si el usuario no está dado de alta."), rt::vbInformation);
        return false;
    }
    Desconectar();
    if (strBD_RED.isEmpty()) {
        rt::MsgBox(QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
        Desconectar();
        return false;
    }
    try {
        m_objBDRed = dao::Engine::instance().openDatabase(win::resolvePath(strBD_RED), booExclusivo, false);
    } catch (const std::exception&) {
        Desconectar();
        return false;
    }
    if (booExclusivo)
        BorrarBloqueos({});
    else
        BorrarBloqueosPropios({});
    RetomarBloqueosFijados();
    return true;
}

// Pinned locks stay in the table, so that nobody can take them while this copy changes
// between shared and exclusive access.
void clsGestorRed::Desconectar()
{
    Desbloquear({}, {});
    if (m_objBDRed) {
        m_objBDRed->close();
        m_objBDRed.reset();
    }
}

// The slot file is deleted while still held: a copy that starts meanwhile can never
// take the number of a file that is about to go.
void clsGestorRed::EliminarUsuario()
{
    m_ficheroUsuario.removeAndClose();
    m_strUsuario.clear();
}

void clsGestorRed::BorrarBloqueos(const QString& strUsuario)
{
    if (strUsuario.isEmpty())
        EjecutarIgnorandoErrores(QStringLiteral("DELETE FROM BLOQUEOS"), {});
    else
        EjecutarIgnorandoErrores(QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO=:usuario"),
                                 {{QStringLiteral("usuario"), strUsuario}});
}

// This copy's locks, of one kind or (strObjeto empty) of every kind, except the pinned ones.
void clsGestorRed::BorrarBloqueosPropios(const QString& strObjeto)
{
    QString strSql = QStringLiteral("DELETE FROM BLOQUEOS WHERE USUARIO=:usuario");
    dao::Parameters parametros{{QStringLiteral("usuario"), m_strUsuario}};
    if (!strObjeto.isEmpty()) {
        strSql += QStringLiteral(" AND OBJETO=:objeto");
        parametros.emplace_back(QStringLiteral("objeto"), strObjeto);
    }
    int i = 0;
    for (const Bloqueo& fijado : m_bloqueosFijados | std::views::keys) {
        const QString o = QStringLiteral("fo%1").arg(i);
        const QString v = QStringLiteral("fv%1").arg(i++);
        strSql += QStringLiteral(" AND NOT (OBJETO=:%1 AND VALOR=:%2)").arg(o, v);
        parametros.emplace_back(o, fijado.first);
        parametros.emplace_back(v, fijado.second);
    }
    EjecutarIgnorandoErrores(strSql, parametros);
}

void clsGestorRed::RetomarBloqueosFijados()
{
    for (const Bloqueo& fijado : m_bloqueosFijados | std::views::keys)
        booBloquear(fijado.first, fijado.second);
}

bool clsGestorRed::booInsertarBloqueo(const QString& strObjeto, const QString& strValor)
{
    try {
        consulta(m_objBDRed, QStringLiteral("INSERT INTO BLOQUEOS (OBJETO,VALOR,USUARIO) VALUES (:objeto,:valor,:usuario)"),
                 {{QStringLiteral("objeto"), strObjeto},
                  {QStringLiteral("valor"), strValor},
                  {QStringLiteral("usuario"), m_strUsuario}})
            ->execute(dao::dbFailOnError);
        return true;
    } catch (const rt::Error&) {
        return false;
    }
}

QString clsGestorRed::strUsuarioBloqueo(const QString& strObjeto, const QString& strValor)
{
    const auto rs = consulta(m_objBDRed, QStringLiteral("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO=:objeto AND VALOR=:valor"),
                             {{QStringLiteral("objeto"), strObjeto}, {QStringLiteral("valor"), strValor}})
                        ->openRecordset(dao::dbOpenSnapshot, dao::dbForwardOnly | dao::dbReadOnly);
    return rs->eof() ? QString() : rs->field(0).text();
}

// A holder runs while it holds its slot file. A missing slot file, or one that can be
// locked, belongs to a copy that has ended: its locks are removed while its slot file is
// held, so that a new copy cannot take that number and lose its fresh locks to this
// clean-up, and then the file is deleted.
bool clsGestorRed::booUsuarioEnLinea(const QString& strUsuario)
{
    strUsuarioenLinea.clear();
    win::ExclusiveFile ficheroTitular;
    const auto resultado = booEsNombreUsuario(strUsuario) ? ficheroTitular.open(strRutaUsuario(strUsuario), false)
                                                          : win::ExclusiveFile::Result::Missing;
    if (resultado == win::ExclusiveFile::Result::InUse || resultado == win::ExclusiveFile::Result::Failed) {
        strUsuarioenLinea = strUsuario;
        return true;
    }
    BorrarBloqueos(strUsuario);
    ficheroTitular.removeAndClose();
    return false;
}

// Changes to the lock table are committed as they run, so other copies see them at once.
void clsGestorRed::EjecutarIgnorandoErrores(const QString& strSql, const dao::Parameters& parametros)
{
    try {
        consulta(m_objBDRed, strSql, parametros)->execute(dao::dbFailOnError);
    } catch (const std::exception&) {
    }
}
