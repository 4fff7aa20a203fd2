#pragma once
#include "B_FUN_IMAGEN.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

class ClsProcesadorImpresion;

// The page-image writer of a processor in file mode: it takes the page calls that the
// printer would take (background, values, page breaks, end of document), keeps the page
// being filled in memory, writes every page that holds something to the page-image file
// of its own temporary folder, and copies the pictures of picture values there.
class F_PROCESADOR_DOC {
public:
    F_PROCESADOR_DOC() = default;
    ~F_PROCESADOR_DOC();
    F_PROCESADOR_DOC(const F_PROCESADOR_DOC&) = delete;
    F_PROCESADOR_DOC& operator=(const F_PROCESADOR_DOC&) = delete;

    // Opens the page-image file in the folder and writes its DOC record. The output kind
    // (1 data only, 2 otherwise) changes nothing in what is written.
    bool booIniciarDOC(const QString& p_strCarpetaTMP, const QString& p_strTipoEjemplar,
                       const QString& p_strReferenciaDocumento, std::int32_t p_lngModoSalida,
                       ClsProcesadorImpresion* p_objPi);
    // Writes the page under way when something was put on it, and starts a new one.
    void NuevaPagina();
    bool booCargarPreimpreso(const QString& p_strFileImagen, const QString& p_strNumHoja,
                             const QString& p_strDescripcion, const QString& p_strOrientacion,
                             const QString& p_strEspecial);
    bool booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const QString& p_strValor, const QString& p_strTipo,
                          bool p_booPruebas);
    bool booGuardarPagina();
    // Writes the page under way and closes the file.
    void FinDocumento();
    QString strFicheroDOC() const;
    // Deletes the writer's folder with its files; only a folder this writer was started on.
    void Cerrar();

private:
    QString strCrearImagenTemporal(const QString& p_strRuta);

    QString m_strCarpetaDOC;
    bool m_booIniciado = false;
    ClsProcesadorImpresion* m_objPI = nullptr;  // the engine that owns the writer
    rt::CollectionPtr m_colDOC;
    rt::CollectionPtr m_colPaginaActual;
    bool m_booPaginaModificada = false;
    std::int32_t m_lngPaginasIniciadas = 0;
    B_FUN_IMAGEN::FicheroImagen m_Fichero;
    std::int32_t m_lngImagenesTemporales = 0;
};
