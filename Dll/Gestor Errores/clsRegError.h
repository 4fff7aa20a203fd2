#pragma once
#include "clsCampoRegError.h"
#include "rtObject.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsGestorErrores;

// One error of an error list: its code, the object in error, the main field, an
// additional field (empty when none was given) and a complementary text.
class clsRegError : public rt::Object {
public:
    std::int32_t lngCodigo = 0;
    QString strObjeto;
    std::int32_t lngObjetoNdx = 0;
    QString strTextoComplementario;
    std::shared_ptr<clsCampoRegError> objCampo = std::make_shared<clsCampoRegError>();
    std::shared_ptr<clsCampoRegError> objCampoAdicional = std::make_shared<clsCampoRegError>();

    // The text of a message box for the error, in Basque for exactly "E", else in
    // Spanish: "Campo: " + the field's description + CR + "Error: " + the error's text
    // for a real field, "Error: " / "Aviso: " + the text for "$GENERAL" / "$AVISO".
    // `p_strCampo` receives the field's name for a real field. "" after a box on failure.
    QString strMsgBox(const std::shared_ptr<clsGestorErrores>& p_objGestorErrores, const QString& p_strIdioma,
                      QString& p_strCampo) const;
};

namespace RegError {
inline const QString CampoGeneral = QStringLiteral("$GENERAL");
inline const QString CampoAviso = QStringLiteral("$AVISO");
// True for "$GENERAL" and "$AVISO" in any case, with blanks around.
bool booPseudoCampo(const QString& p_strCampo);
}  // namespace RegError
