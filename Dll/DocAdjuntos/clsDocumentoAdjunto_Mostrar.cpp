// The showing of a document, which opens the document environment (forms library).
#include "IVentanaDocumentoAux.h"
#include "PRINCIPAL.h"
#include "clsDocumentoAdjunto.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

void clsDocumentoAdjunto::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas)
{
    // A failed opening shows nothing; what it had opened is released at once.
    if (!PRINCIPAL::booInicializarSesion(p_booPruebas, m_Definicion.strCodigo, p_strIdioma)) {
        PRINCIPAL::TerminarSesion();
        return;
    }
    // Every step runs whatever the earlier ones did, so that the environment is closed.
    const auto paso = [&](auto&& accion) { rt::trapStep(m_Definicion.strTituloMostrar, accion); };
    std::unique_ptr<IVentanaDocumentoAux> ventana;
    paso([&] { CalcularSecuencia(); });
    paso([&] {
        ventana = m_CrearVentana ? m_CrearVentana() : nullptr;
        if (!ventana)
            rt::raise(rt::err::ObjectNotSet);
    });
    paso([&] {
        if (m_booContribuyenteAsignado)
            PRINCIPAL::CompletarPersona(m_colContribuyente);
        if (m_booRepresentanteAsignado)
            PRINCIPAL::CompletarPersona(m_colRepresentante);
    });
    paso([&] {
        if (ventana)
            ventana->Inicializar(*this, m_colContribuyente, m_colRepresentante, rt::Left(p_strIdioma, 1), p_strModelo);
    });
    paso([&] {
        if (ventana)
            ventana->MostrarModal();
        ventana.reset();
    });
    PRINCIPAL::TerminarSesion();
}
