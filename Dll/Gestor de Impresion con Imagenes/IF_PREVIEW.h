#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class ClsProcesadorImpresion;

// What the print processor uses of the full-screen preview window of a page-image file.
// The processor sets the members in this order, shows the window without blocking and
// waits while it is active; the window takes its texts from the processor's messages.
class IF_PREVIEW {
public:
    virtual ~IF_PREVIEW() = default;

    virtual void setStrImpresora(const QString& p_strImpresora) = 0;
    virtual void setStrReferencia(const QString& p_strReferencia) = 0;
    virtual void setBooMostrarEjemplarNoValido(bool p_booMostrar) = 0;
    virtual void setObjPI(ClsProcesadorImpresion* p_objPI) = 0;
    virtual void setStrFichero(const QString& p_strFichero) = 0;
    // 0 free, 1 draft, 2 return.
    virtual void setLngTipoPreview(std::int32_t p_lngTipo) = 0;
    virtual void Show() = 0;
    // True while the window is open.
    virtual bool booActivo() const = 0;
    // True after the user asked for the document to be printed.
    virtual bool booImprimir() const = 0;
};

namespace F_PREVIEW {

using Fabrica = std::function<std::unique_ptr<IF_PREVIEW>()>;
// The maker of preview windows; the program that has the window installs it.
void setFabrica(Fabrica p_Fabrica);
// A new preview window; nullptr when no maker is installed.
std::unique_ptr<IF_PREVIEW> objCrear();

}  // namespace F_PREVIEW
