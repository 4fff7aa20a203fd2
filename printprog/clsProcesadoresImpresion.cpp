/*
 * Looks up print engines by the pair of language and model and starts one on a miss. Only an
 * engine that started enters the map, so a failed start is tried again at the next request.
 * Callers share ownership with the map, and the destructor walks the map to clear the temporary
 * folders.
 */
#include "clsProcesadoresImpresion.h"

#include "ClsProcesadorImpresion.h"
#include "SpecialFolders.h"
#include "VersionPrograma.h"
#include "ZRG_FIC_Impresion.h"
#include "rtTrap.h"

clsProcesadoresImpresion::clsProcesadoresImpresion(dao::DatabasePtr p_Dtb) : m_Dtb(std::move(p_Dtb)) {}

clsProcesadoresImpresion::~clsProcesadoresImpresion()
{
    // Each engine has its own trap, so one that fails to clear its folders does not stop the
    // others.
    for (const auto& [clave, procesador] : m_Procesadores)
        rt::trapStep(QStringLiteral("Imprimir Declaración"), [&] { procesador->DestruirCarpetasTemporales(); });
}

std::shared_ptr<ClsProcesadorImpresion> clsProcesadoresImpresion::objProcesador(const QString& p_strIdioma,
                                                                               const QString& p_strModelo)
{
    const auto clave = std::make_pair(p_strIdioma, p_strModelo);
    if (const auto iniciado = m_Procesadores.find(clave); iniciado != m_Procesadores.end())
        return iniciado->second;
    auto procesador = std::make_shared<ClsProcesadorImpresion>();
    if (!procesador->booIniciar(m_Dtb, p_strIdioma, p_strModelo,
                                ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("_WMF")),
                                QStringLiteral("KQM11007"), VersionPrograma::intMayor(), VersionPrograma::intMenor(),
                                VersionPrograma::intRevision(), QStringLiteral("QT_DEFIMP_DOCUMENTOS"),
                                QStringLiteral("QT_DEFIMP_PAGINAS"), QStringLiteral("QT_DEFIMP_CAMPOS"),
                                QStringLiteral("QT_DEFIMP_LISTAS"), QStringLiteral("QT_MENSAJES_PROIMP"))) {
        // This engine never reaches the map, so the destructor would not clear its folders.
        procesador->DestruirCarpetasTemporales();
        return nullptr;
    }
    m_Procesadores.emplace(clave, procesador);
    return procesador;
}
