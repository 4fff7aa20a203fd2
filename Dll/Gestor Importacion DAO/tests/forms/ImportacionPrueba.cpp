/*
 * Gives a test a temporary program folder with its own database, a host that records what it is
 * asked to import, and a manager wired to both. A Carpeta has to come first, because Gestor takes
 * the database path from it. KQ_PROGRAM_DIR points into the folder while the object lives, and it
 * belongs to the whole process, so two live folders would share the last value set.
 */
#include "ImportacionPrueba.h"

#include "rtCodePage.h"
#include "rtError.h"

#include <QFile>

namespace prueba {

Carpeta::Carpeta(const QString& p_strSql) : m_programaAnterior(qgetenv("KQ_PROGRAM_DIR"))
{
    qputenv("KQ_PROGRAM_DIR", m_dir.path().toUtf8());
    dao::Engine::instance().createDatabase(strBD(), p_strSql);
}

Carpeta::~Carpeta()
{
    // qgetenv gives an empty array for an unset variable, so an empty old value means removing it
    // again.
    if (m_programaAnterior.isEmpty())
        qunsetenv("KQ_PROGRAM_DIR");
    else
        qputenv("KQ_PROGRAM_DIR", m_programaAnterior);
}

QString Carpeta::EscribirDatos(const QStringList& p_Lineas, bool p_booUltimoSalto, const QString& p_strNombre) const
{
    QFile f(ruta(p_strNombre));
    f.open(QIODevice::WriteOnly);
    QString texto = p_Lineas.join(QStringLiteral("\r\n"));
    // An empty list gives a file of zero bytes, not one blank record.
    if (p_booUltimoSalto && !p_Lineas.isEmpty())
        texto += QStringLiteral("\r\n");
    f.write(rt::toCp1252(texto));
    return f.fileName();
}

QString Carpeta::strLeerLog() const
{
    QFile f(strLog());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return rt::fromCp1252(f.readAll());
}

bool Anfitrion::booImportar(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad,
                            const rt::CollectionPtr& p_colSiguiente, QString& p_strEntidadSiguiente,
                            bool& p_booSaltar, bool& p_booSustituir, bool p_booReservado,
                            const rt::CollectionPtr& p_colMensajes)
{
    if (booFallarImportar)
        rt::raise(438, QStringLiteral("El objeto no acepta esta propiedad o método"));
    Importacion i{p_strEntidad, p_strEntidadSiguiente, {}, {}, p_booSustituir, p_booReservado};
    for (int k = 1; k <= p_colGrupo->count(); ++k)
        i.grupo << p_colGrupo->keyAt(k);
    for (int k = 1; k <= p_colSiguiente->count(); ++k)
        i.grupoSiguiente << p_colSiguiente->keyAt(k);
    // Stored before the scripted callback runs, so the call stays recorded even if importar
    // throws; booFallarImportar raises earlier and leaves no record.
    importaciones.push_back(i);
    if (importar)
        importar(p_booSaltar, p_colMensajes);
    return true;
}

std::shared_ptr<clsGesImportacion> Gestor(const Carpeta& p_Carpeta, const std::shared_ptr<Anfitrion>& p_Anfitrion,
                                          const QString& p_strIdioma)
{
    auto gestor = std::make_shared<clsGesImportacion>();
    gestor->strIdioma = p_strIdioma;
    gestor->booInicializar(p_Carpeta.strBD());
    gestor->booAgregarFormato(QStringLiteral("prueba"), p_Carpeta.strBD(), QStringLiteral("FTO_PRUEBA"),
                              QStringLiteral("Formato de prueba"), false);
    gestor->objAppImportacion = p_Anfitrion;
    return gestor;
}

QString Valor(const rt::CollectionPtr& p_colGrupo, const QString& p_strEntidad, const QString& p_strClave)
{
    return p_colGrupo->item(p_strEntidad).as<rt::Collection>()->item(p_strClave).toString();
}

}  // namespace prueba
