/*
 * Asks the user whether to open the filing service's page and, on Yes, opens it in the browser.
 * booConectarZerbinet takes the texts and the INI settings, then builds, fills and shows a window
 * and pumps events until booActivo turns False. The buttons end in cmd_Click, which opens the page
 * for Yes, stores in the INI whether to ask next time and calls Form_Unload, which ends the wait.
 * The answer travels back to the waiting call in booSiPulsado. The language, the texts and the
 * addresses must be set before Form_Load and cmd_Click read them.
 */
#include "F_ZERBINET.h"

#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "ScreenFonts.h"
#include "SpecialFolders.h"
#include "ZRG_FIC.h"
#include "clsManejadorControles.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QThread>

namespace {

const QString Seccion = QStringLiteral("Zerbinet");

// Only a lone S counts as yes, whatever its case and outer blanks: " s " is True, while "Si", "1"
// and an empty value are False.
bool booSi(const QString& p_strValor) { return rt::UCase(rt::Trim(p_strValor)) == QStringLiteral("S"); }

// The configured address as the browser gets it: blanks inside it are encoded.
QUrl urlDireccion(const QString& p_strDireccion) { return QUrl(rt::Trim(p_strDireccion), QUrl::TolerantMode); }

// A web address the browser may open: http or https with a host.
bool booDireccionWeb(const QString& p_strDireccion)
{
    const QUrl url = urlDireccion(p_strDireccion);
    const QString strEsquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (strEsquema == QStringLiteral("http") || strEsquema == QStringLiteral("https"));
}

// Clicking the label toggles the box beside it.
class FiltroClic : public QObject {
public:
    // The parent owns the filter, so passing the watched label ties the lifetime of both together.
    FiltroClic(QObject* p_Padre, std::function<void()> p_Accion) : QObject(p_Padre), m_Accion(std::move(p_Accion)) {}

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // The action runs on the release of any mouse button; the event is not consumed and still
        // reaches the label.
        if (p_Evento->type() == QEvent::MouseButtonRelease)
            m_Accion();
        return QObject::eventFilter(p_Objeto, p_Evento);
    }

private:
    std::function<void()> m_Accion;
};

}  // namespace

// These texts and the INI path hold until booConectarZerbinet receives a non-empty replacement,
// which then stays for later calls on the same object.
F_ZERBINET::F_ZERBINET()
    : m_strFicheroConfiguracion(ZRG_FIC::strComponerRuta(win::programDir(), QStringLiteral("ZERBINET.INI"))),
      m_strPregunta(QString::fromUtf8(
          "¿Desea Acceder a la página de Zerbinet para realizar la transmisión de la declaración?")),
      m_strCheck(QStringLiteral("No volver a preguntar.")),
      m_strAviso(QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema Zerbinet"))
{
}

// The QPointer turns null when the window is destroyed elsewhere, so this never deletes it twice.
F_ZERBINET::~F_ZERBINET() { delete m_Ventana.data(); }

QWidget* F_ZERBINET::ventana() const { return m_Ventana.data(); }

QString F_ZERBINET::strLeerValorIni(const QString& p_strClave, const QString& p_strDefecto) const
{
    return clsManejadorControles::strLeerValorIni(m_strFicheroConfiguracion, Seccion, p_strClave, p_strDefecto);
}

bool F_ZERBINET::booConectarZerbinet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                     const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                     const QString& p_strFicheroConfiguracion)
{
    if (!p_strFicheroConfiguracion.isEmpty())
        m_strFicheroConfiguracion = p_strFicheroConfiguracion;
    // The language is reduced to two values here: " e " becomes E, and everything else, the empty
    // text included, becomes C. The later comparisons rely on this.
    m_strIdioma = rt::UCase(rt::Trim(p_strIdioma)) == QStringLiteral("E") ? QStringLiteral("E") : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty())
        m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty())
        m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty())
        m_strAviso = p_strMensajeAviso;
    // S is the default of both switches, so an INI without these keys shows the window and offers
    // the box.
    m_booMostrarCheck = booSi(strLeerValorIni(QStringLiteral("MostrarCheck"), QStringLiteral("S")));
    const bool booMostrar = booSi(strLeerValorIni(QStringLiteral("Mostrar"), QStringLiteral("S")));
    // The address already held is passed as the default, so a missing key does not blank it.
    m_strDireccionCas = strLeerValorIni(QStringLiteral("WWWCas"), m_strDireccionCas);
    m_strDireccionEus = strLeerValorIni(QStringLiteral("WWWEus"), m_strDireccionEus);
    booSiPulsado = false;
    // Switched off in the INI, the call returns False without creating a window, the same result
    // as the answer No.
    if (!booMostrar)
        return false;
    CrearVentana();
    Form_Load();
    m_Ventana->show();
    // The window is modeless, so this loop is what makes the call wait. Clicks are handled inside
    // processEvents, and Form_Unload clears booActivo there; the pause keeps the loop from using a
    // whole processor core.
    while (booActivo) {
        QThread::msleep(50);
        QCoreApplication::processEvents();
    }
    return booSiPulsado;
}

void F_ZERBINET::CrearVentana()
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    // Form_Unload left this False after an earlier showing; without the reset a second call would
    // skip the wait loop and return at once.
    booActivo = true;
    m_Ventana = new DialogoModal([this] { Form_Unload(); }, false);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_ZERBINET"));
    frm->setWindowTitle(QStringLiteral("Zerbinet"));
    // Set before the window is shown, because Qt hides a visible widget when its flags change.
    frm->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    frm->setWindowIcon(frm->style()->standardIcon(QStyle::SP_DriveNetIcon));
    DisenoTwips::colocar(frm, {0, 0, 6900, 2685});
    auto* img = crear<QLabel>(frm, "Img", -1, {240, 540, 720, 720});
    // An image control shows its picture at the picture's own size, from its top left.
    img->setPixmap(frm->style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    img->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* lblPregunta = crear<QLabel>(frm, "lblPregunta", -1, {810, 510, 5625, 495});
    const QFont negrita = forms::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    lblPregunta->setFont(negrita);
    lblPregunta->setAlignment(Qt::AlignCenter);
    lblPregunta->setWordWrap(true);
    crear<QLabel>(frm, "lblAviso", -1, {810, 1260, 5625, 225})->setAlignment(Qt::AlignCenter);
    for (int i = 0; i <= 1; ++i) {
        // Index 0 is Yes, the default button, and index 1 is No; cmd_Click receives the same
        // index.
        auto* cmd = crear<QPushButton>(frm, "cmd", i, {i == 0 ? 2220 : 3870, 1650, 1125, 465});
        cmd->setDefault(i == 0);
        cmd->setAutoDefault(i == 0);
        QObject::connect(cmd, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    // Escape counts as No and takes the same path as the button, so the state of the box is stored
    // then too.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), frm);
    QObject::connect(escape, &QShortcut::activated, frm, [this] { cmd_Click(1); });
    crear<QCheckBox>(frm, "chk", -1, {180, 2250, 195, 225});
    auto* lblCheck = crear<QLabel>(frm, "lblCheck", -1, {450, 2280, 3045, 195});
    lblCheck->installEventFilter(new FiltroClic(lblCheck, [this] { lblCheck_Click(); }));
}

void F_ZERBINET::Form_Load()
{
    QWidget* frm = m_Ventana.data();
    const QString strTitulo;  // the application's title
    // The window is filled in separate trapped steps, so that trouble with one group of controls
    // is kept apart from the others.
    rt::trapStep(strTitulo, [&] { frm->raise(); }, rt::vbOKOnly);
    rt::trapStep(strTitulo, [&] {
        DisenoTwips::buscar<QLabel>(frm, "lblPregunta")->setText(m_strPregunta);
        DisenoTwips::buscar<QLabel>(frm, "lblCheck")->setText(m_strCheck);
    }, rt::vbOKOnly);
    rt::trapStep(strTitulo, [&] {
        const bool booCastellano = m_strIdioma == QStringLiteral("C");
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setText(booCastellano ? QString::fromUtf8("&Sí") : QStringLiteral("&Bai"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setText(booCastellano ? QStringLiteral("&No") : QStringLiteral("&Ez"));
    }, rt::vbOKOnly);
    rt::trapStep(strTitulo, [&] {
        // Box and label are separate controls and have to be shown or hidden together.
        DisenoTwips::buscar<QCheckBox>(frm, "chk")->setVisible(m_booMostrarCheck);
        DisenoTwips::buscar<QLabel>(frm, "lblCheck")->setVisible(m_booMostrarCheck);
    }, rt::vbOKOnly);
    rt::trapStep(strTitulo, [&] { DisenoTwips::buscar<QLabel>(frm, "lblAviso")->setText(m_strAviso); }, rt::vbOKOnly);
}

void F_ZERBINET::lblCheck_Click()
{
    if (auto* chk = DisenoTwips::buscar<QCheckBox>(m_Ventana.data(), "chk"))
        chk->setChecked(!chk->isChecked());
}

void F_ZERBINET::cmd_Click(int p_intIndice)
{
    // Without a window there is nothing to answer, so neither the INI nor the flags are touched.
    QWidget* frm = m_Ventana.data();
    if (!frm)
        return;
    if (p_intIndice == 0) {
        // The window stays on top of others, so it would cover the browser, or the message of
        // AbrirPagina, if it were still visible.
        frm->hide();
        AbrirPagina(m_strIdioma == QStringLiteral("E") ? m_strDireccionEus : m_strDireccionCas);
        QThread::msleep(100);
        // Records the user's choice, not whether a browser really opened the page.
        booSiPulsado = true;
    }
    // The box is stored for Yes and No alike. Ticked writes N, which makes the next
    // booConectarZerbinet return before showing anything; unticked, as it stays when hidden,
    // writes S.
    const auto* chk = DisenoTwips::buscar<QCheckBox>(frm, "chk");
    EscribirIni(m_strFicheroConfiguracion, Seccion, QStringLiteral("Mostrar"),
                chk && chk->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    // Comes last because the box is read from the window that this closes.
    Form_Unload();
}

void F_ZERBINET::Form_Unload()
{
    // Cleared whether or not a window exists, so the wait loop can end in either case.
    booActivo = false;
    if (m_Ventana)
        m_Ventana->cerrar();
}

void F_ZERBINET::AbrirPagina(const QString& p_strDireccion)
{
    rt::trapStep(QStringLiteral("Abrir con programa asociado"), [&] {
        QString strDireccion = p_strDireccion;
        // An address from the INI that is not http or https, such as a file path, is never opened:
        // the user is told and the built-in page of the same language takes its place.
        if (!booDireccionWeb(strDireccion)) {
            rt::MsgBox(QString::fromUtf8("La dirección de Zerbinet '") + strDireccion +
                           QString::fromUtf8("' no es una dirección web; se abre la dirección propia del programa."),
                       rt::vbInformation, QStringLiteral("Abrir con programa asociado"));
            strDireccion = m_strIdioma == QStringLiteral("E") ? DireccionEuskera : DireccionCastellano;
        }
        const QUrl url = urlDireccion(strDireccion);
        // An empty AbrirDireccion tests as False, which leaves the opening to the desktop's
        // default browser.
        if (AbrirDireccion)
            AbrirDireccion(url);
        else
            QDesktopServices::openUrl(url);
    });
}
