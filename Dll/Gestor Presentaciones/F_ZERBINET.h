#pragma once
#include "rtObject.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class DialogoModal;
class QWidget;

// The offer to open the on-line filing service's login page after an Internet filing
// file has been written. Section "Zerbinet" of the configuration INI says whether it
// is shown, whether its "do not ask again" box is offered, and which page is opened
// for each language.
class F_ZERBINET : public rt::Object {
public:
    // The login pages opened when the INI names none (or names no web address).
    static inline const QString DireccionCastellano = QStringLiteral("https://zerbinet.orvanda.example/acceso/cas");
    static inline const QString DireccionEuskera = QStringLiteral("https://zerbinet.orvanda.example/acceso/eus");
    // Opens the page in the web browser; tests replace it.
    static inline std::function<void(const QUrl&)> AbrirDireccion;

    F_ZERBINET();
    ~F_ZERBINET() override;

    // Writes (std::nullopt: deletes) one key of an INI file through the profile service,
    // without any message; True when the file was written. The import library writes
    // the marks file's entry of a job's parameter file through it. Needs no window, so
    // it lives in the headless part of the library.
    static bool EscribirIni(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                            const std::optional<QString>& p_strValor);

    bool booActivo = true;
    bool booSiPulsado = false;

    // Shows the window (when the INI does not switch it off) and waits until it has
    // closed; True when the user chose to open the page. Empty texts keep the window's own.
    bool booConectarZerbinet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                             const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                             const QString& p_strFicheroConfiguracion);

    QWidget* ventana() const;
    void cmd_Click(int p_intIndice);
    void lblCheck_Click();

private:
    void CrearVentana();
    void Form_Load();
    void Form_Unload();
    void AbrirPagina(const QString& p_strDireccion);
    QString strLeerValorIni(const QString& p_strClave, const QString& p_strDefecto) const;

    QString m_strFicheroConfiguracion;
    QString m_strPregunta;
    QString m_strCheck;
    QString m_strAviso;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strDireccionCas = DireccionCastellano;
    QString m_strDireccionEus = DireccionEuskera;
    bool m_booMostrarCheck = true;
    QPointer<DialogoModal> m_Ventana;
};
