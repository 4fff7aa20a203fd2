#pragma once
#include "clsMiniGesObj.h"
#include "rtCollection.h"

#include <QString>
#include <cstdint>

class QObject;
class QWidget;

// Services for one form: controls that follow the form's size, controls whose value is
// remembered in an INI file, and a snapshot of every control's Enabled state. Sizes
// and positions are in twips.
//
// The form-printing library builds it as `Variante::Impresion`: its store is that
// library's build of clsMiniGesObj, no INI path is worked out at creation (the INI file
// is named at each load and save), and it finds the form's controls by their tags.
class clsManejadorControles {
public:
    enum class Variante { General, Impresion };

    explicit clsManejadorControles(Variante p_Variante = Variante::General);

    // General build: the INI file of remembered values; at creation the program's
    // folder and name with the extension ".INI".
    QString strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth, std::int32_t p_lngHeight);
    void AsignarControlAdaptable(QObject* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 std::int32_t p_lngProporcionAncho, std::int32_t p_lngProporcionAlto);
    void AsignarControlConMemoria(QObject* p_Control, const QString& p_strSeccion, const QString& p_strVariable,
                                  const QString& p_strVDefecto);
    void CargarControlesConMemoria(QWidget* p_Form);
    void CargarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion);
    void GuardarControlesConMemoria(QWidget* p_Form);
    void GuardarControlesConMemoria(QWidget* p_Form, const QString& p_strFicheroConfiguracion);
    void Resize(QWidget* p_Form);
    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);

    // Print library: the form's controls by tag (trimmed, upper-cased), as they were at
    // the last RecuperarTagControles; a control's value is its Text, or its Caption.
    void RecuperarTagControles(QWidget* p_Form);
    QString strValorControl(const QString& p_strTag);
    void strValorControl(const QString& p_strTag, const QString& p_strValor);

    // The value stored under the section and key of an INI file (at most 255 characters,
    // trimmed), or the default; "" when the file cannot be read.
    static QString strLeerValorIni(const QString& p_strFichero, const QString& p_strSeccion,
                                   const QString& p_strVariable, const QString& p_strDefecto);

private:
    void DefinirObjetos(Variante p_Variante);
    bool booFormularioInicializado();
    void ResizeControl(QWidget* p_Form, const rt::CollectionPtr& p_colControl, std::int32_t p_lngDifAncho,
                       std::int32_t p_lngDifAlto);
    void AnotarEstadoControl(QObject* p_Control);
    void RestaurarControl(const rt::CollectionPtr& p_colEstado, QWidget* p_frmForm);
    void AgregarControlTag(QObject* p_Control);

    std::int32_t lngAnchoInicial = -1;
    std::int32_t lngAltoInicial = -1;
    clsMiniGesObj objMiniGesObj;
    rt::CollectionPtr colEstadoControles;
    rt::CollectionPtr colControlesAdaptables;
    rt::CollectionPtr colControlesConMemoria;
    rt::CollectionPtr colControlesTag;
};
