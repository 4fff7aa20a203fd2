/*
 * Builds the window of an auxiliary document from its `Diseno` and runs it. Buttons are numbered
 * with the sections first, then print, exit and stored documents, and cmd_Click sends each index
 * to its action. An accepted section enables the next buttons through MostrarSeccion and
 * Habilitar, while choosing a stored document opens them together. The sections work on
 * m_objDocumento and share m_booPrimeraVez, which tells whether the record is still to be made.
 * Printing reads the document back from the store, so it uses what was saved and not what is on
 * screen.
 */
#include "VentanaDocumento.h"

#include "B_Utilidades_Comun_Ventanas.h"
#include "ButtonKeys.h"
#include "ClsProcesadorImpresion.h"
#include "Control.h"
#include "F_ALEG_DOCU.h"
#include "F_PERSONAS.h"
#include "KeyPreview.h"
#include "PRINCIPAL.h"
#include "clsDefinicionPantalla.h"
#include "clsDocumentoAdjunto.h"
#include "clsGestorPantallas.h"
#include "clsgestorObjetos.h"
#include "rtMousePointer.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace PRINCIPAL;

// While this is empty, booMostrarDialogo opens the real dialogs.
VentanaDocumento::MostrarDialogo VentanaDocumento::gMostrarDialogo;

namespace {

// Each measure is divided on its own and loses its fraction: at 15 twips a pixel, 295 becomes 19.
QRect rectTwips(int p_lngLeft, int p_lngTop, int p_lngWidth, int p_lngHeight)
{
    const int t = forms::TwipsPerPixel;
    return {p_lngLeft / t, p_lngTop / t, p_lngWidth / t, p_lngHeight / t};
}

// A small printer: the paper coming out of its body.
QIcon iconoImpresora()
{
    QPixmap imagen(20, 20);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    // The drawing order matters: the grey body covers the lower edge of the upper sheet, and the
    // lower sheet is then drawn over the body.
    pintor.setPen(Qt::black);
    pintor.setBrush(Qt::white);
    pintor.drawRect(5, 1, 9, 7);
    pintor.setBrush(Qt::gray);
    pintor.drawRect(1, 7, 17, 7);
    pintor.setBrush(Qt::white);
    pintor.drawRect(5, 12, 9, 6);
    return QIcon(imagen);
}

}  // namespace

// Until Inicializar hands over the real document, the window works on the empty one it owns.
// m_objDocumento is read from m_objVacio, so it has to stay declared after it in the class.
VentanaDocumento::VentanaDocumento(Diseno p_Diseno, std::unique_ptr<clsDocumentoAdjunto> p_objVacio,
                                   QWidget* p_Padre)
    : QDialog(p_Padre), m_Diseno(std::move(p_Diseno)), m_objVacio(std::move(p_objVacio)),
      m_objDocumento(m_objVacio.get())
{
    // Form_Load looks up the screen definition by this name.
    setObjectName(QString::fromLatin1(m_Diseno.strNombre));
    setWindowTitle(QString::fromUtf8(m_Diseno.strCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The original's dialog type, MS Sans Serif 8.25 points.
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));
    fra->setGeometry(rectTwips(120, 0, 4935, 2535));
    const int lngPrimera = booEsRecurso() ? 360 : 480;
    // intGuardados() is the highest index. With four sections the buttons are 0 to 3 for the
    // sections, 4 print, 5 exit and 6 stored documents, seven in all.
    cmd.resize(intGuardados() + 1);
    for (int i = 0; i < intSecciones(); ++i) {
        const int lngTop = lngPrimera + 360 * i;
        cmd[i] = new QPushButton(QStringLiteral("..."), fra);
        cmd[i]->setGeometry(rectTwips(360, lngTop, 295, 295));
        auto* etiqueta = new QLabel(QString::fromUtf8(m_Diseno.etiquetas[i]), fra);
        etiqueta->setObjectName(QStringLiteral("lbl"));
        etiqueta->setProperty(forms::IndexProperty, i);
        etiqueta->setGeometry(rectTwips(840, lngTop + 60, i == m_Diseno.intEtiquetaAncha ? 2895 : 2415, 255));
        lbl.push_back(etiqueta);
    }
    cmd[intGuardados()] = new QPushButton(this);
    cmd[intGuardados()]->setGeometry(rectTwips(240, 2640, 435, 405));
    cmd[intGuardados()]->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmd[intImprimir()] = new QPushButton(this);
    cmd[intImprimir()]->setGeometry(rectTwips(840, 2640, 435, 405));
    cmd[intImprimir()]->setIcon(iconoImpresora());
    cmd[intSalir()] = new QPushButton(QStringLiteral("Salir_"), this);
    cmd[intSalir()]->setGeometry(rectTwips(3840, 2640, 1095, 405));
    // The buttons share the name "cmd" and are told apart by the index property, as the labels
    // are. Auto-default is switched off because a QDialog would otherwise click a button on Enter,
    // which here moves the focus like Tab.
    for (int i = 0; i < static_cast<int>(cmd.size()); ++i) {
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        cmd[i]->setProperty(forms::IndexProperty, i);
        cmd[i]->setAutoDefault(false);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // "Salir" is no cancel button: Esc does nothing; the close box exits.
    forms::ButtonKeys::setWithoutCancel(this);
    // Exceptions are swallowed here because they must not pass through Qt's event handling.
    forms::KeyPreview::install(this, [](std::int16_t& KeyAscii) {
        try {
            if (KeyAscii == 13)
                B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
        } catch (...) {
        }
    });
    setFixedSize(rectTwips(0, 0, 5175, 3135).size());
}

// Defined here, where clsDocumentoAdjunto is a complete type; the header only declares it, and
// destroying the unique_ptr needs the full class.
VentanaDocumento::~VentanaDocumento() = default;

// Has to run before the window is first shown, since Form_Load uses the language. The document is
// held by plain pointer and stays the caller's, so it must outlive its use by the window.
void VentanaDocumento::Inicializar(clsDocumentoAdjunto& p_objDocumento, const rt::CollectionPtr& p_colContribuyente,
                                   const rt::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                                   const QString& p_strModelo)
{
    const QString strTitulo = QString::fromLatin1(m_Diseno.strTituloInicializar);
    rt::trapStep(strTitulo, [&] {
        // The pointer is moved to the new document before the empty one is freed, so it never
        // refers to a destroyed object.
        m_objDocumento = &p_objDocumento;
        m_objVacio.reset();
    });
    // A null collection becomes an empty one, so the later steps have a collection to work with.
    rt::trapStep(strTitulo, [&] { m_colPersona = p_colContribuyente ? p_colContribuyente : rt::Collection::create(); });
    rt::trapStep(strTitulo, [&] {
        m_colRepresentante = p_colRepresentante ? p_colRepresentante : rt::Collection::create();
    });
    rt::trapStep(strTitulo, [&] { m_strIdioma = p_strIdioma; });
    rt::trapStep(strTitulo, [&] { m_strModelo = p_strModelo; });
}

void VentanaDocumento::showEvent(QShowEvent* p_Evento)
{
    // The load runs once. Showing the window again must not disable the buttons that accepted
    // sections have enabled.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

void VentanaDocumento::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form_Load");
    // Trapped apart from the step below, so that a missing screen definition does not leave the
    // later buttons enabled.
    rt::trapStep(strTitulo, [&] {
        goPantallas->Definiciones->item(objectName()).as<clsDefinicionPantalla>()->booInicializarPantalla(
            this, m_strIdioma, false);
    });
    rt::trapStep(strTitulo, [&] {
        const bool booEuskera = m_strIdioma == u"E";
        cmd[intGuardados()]->setToolTip(booEuskera ? QStringLiteral("Gordetako agiriak")
                                                   : QStringLiteral("Documentos guardados"));
        cmd[intImprimir()]->setToolTip(booEuskera ? QStringLiteral("Inprimatu") : QStringLiteral("Imprimir"));
        // Starts at 1 and ends at print: the first section stays open as the way in, and exit and
        // stored documents lie beyond the range.
        for (int i = 1; i <= intImprimir(); ++i)
            cmd[i]->setEnabled(false);
        // Centred on the screen, where it stays.
        if (const QScreen* pantalla = screen())
            move(pantalla->availableGeometry().center() - rect().center());
    });
}

// Both ends are included, and a range whose end lies before its start, such as 0 to -1, enables
// nothing. Buttons are never disabled here.
void VentanaDocumento::Habilitar(int p_intDesde, int p_intHasta)
{
    for (int i = p_intDesde; i <= p_intHasta; ++i)
        cmd[i]->setEnabled(true);
}

void VentanaDocumento::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("cmd_Click"), [&] {
        const bool booRecurso = booEsRecurso();
        // The first section opens only button 1. The second opens the rest up to print: 2 to 5 in
        // the appeal, which has a suspension section at 4, and 2 to 4 in the other windows, where
        // 4 is print.
        if (p_intIndice == 0) {
            if (booRecurso)
                MostrarSeccion(Personas, QStringLiteral("Mostrar datos identificativos"), true, 1, 1);
            else
                MostrarSeccion(Cabecera, QStringLiteral("Mostrar cabecera"), true, 1, 1);
        } else if (p_intIndice == 1) {
            if (booRecurso)
                MostrarSeccion(Identificacion, QStringLiteral("Mostrar identificacion"), true, 2, 5);
            else
                MostrarSeccion(Personas, QStringLiteral("Mostrar datos identificativos"), false, 2, 4);
        } else if (p_intIndice == 2 || p_intIndice == 3) {
            MostrarTexto(p_intIndice == 2);
        } else if (booRecurso && p_intIndice == 4) {
            // The suspension opens no further button, hence the empty range. The test of
            // booRecurso is needed because index 4 is print in a window of four sections.
            MostrarSeccion(Suspension, QString::fromUtf8("Mostrar suspensión"), true, 0, -1);
        } else if (p_intIndice == intImprimir()) {
            ImprimirDocumento();
        } else if (p_intIndice == intSalir()) {
            // Calls done() directly: reject() is overridden to come back to this method with the
            // exit index and would recurse without end.
            done(QDialog::Rejected);
        } else if (p_intIndice == intGuardados()) {
            RecuperarGuardado();
        }
    });
}

bool VentanaDocumento::booMostrarDialogo(const QString& p_strDialogo)
{
    if (gMostrarDialogo)
        return gMostrarDialogo(*this, p_strDialogo);
    // The persons dialog is common to the windows and is handled here; the other sections belong
    // to the derived class.
    return p_strDialogo == Personas ? booMostrarPersonas() : booMostrarSeccion(p_strDialogo);
}

void VentanaDocumento::MostrarSeccion(const QString& p_strDialogo, const QString& p_strTitulo, bool p_booPrimera,
                                      int p_intDesde, int p_intHasta)
{
    rt::trapStep(p_strTitulo, [&] {
        // A cancelled section changes nothing: the buttons and m_booPrimeraVez stay as they were.
        if (!booMostrarDialogo(p_strDialogo))
            return;
        // The persons of an answer or a letter follow its header, which made the record.
        if (p_booPrimera)
            m_booPrimeraVez = false;
        Habilitar(p_intDesde, p_intHasta);
    });
}

// The outcome is read from the dialog's own booAceptar once exec() has returned, not from the
// result of exec().
bool VentanaDocumento::booMostrarPersonas()
{
    F_PERSONAS frm(this);
    frm.Inicializar(*m_objDocumento, QString::fromLatin1(m_Diseno.strObjeto), m_strIdioma, m_booPrimeraVez,
                    QString::fromLatin1(m_Diseno.strConPer), QString::fromLatin1(m_Diseno.strConRep),
                    QString::fromLatin1(m_Diseno.strConMod), QString::fromLatin1(m_Diseno.strPantallaPersonas),
                    QString::fromLatin1(m_Diseno.strCabPer), QString::fromLatin1(m_Diseno.strCabRep),
                    m_Diseno.booDatosBancarios, m_colPersona, m_colRepresentante);
    frm.exec();
    return frm.booAceptar;
}

// One dialog serves both long texts. The flag picks the property and the connection together, so
// that a text is not saved through the connection of the other.
void VentanaDocumento::MostrarTexto(bool p_booAlegacion)
{
    rt::trapStep(QStringLiteral("Mostrar texto"), [&] {
        const QString strObjeto = QString::fromLatin1(m_Diseno.strObjeto);
        const QString strPropiedad =
            QString::fromLatin1(p_booAlegacion ? m_Diseno.strPropAlegacion : m_Diseno.strPropDocumentacion);
        const QString strConexion =
            QString::fromLatin1(p_booAlegacion ? m_Diseno.strConAlegacion : m_Diseno.strConDocumentacion);
        QString strTexto;
        RecuperarTexto(strTexto, strObjeto, strPropiedad, *m_objDocumento, m_booPrimeraVez);
        F_ALEG_DOCU frm;
        frm.booAlegacion = p_booAlegacion;
        frm.booDocumentacion = !p_booAlegacion;
        frm.strIdioma = m_strIdioma;
        frm.strTexto = strTexto;
        // booAceptar is read straight after this call, which therefore has to last until the
        // dialog is closed. A cancelled text is not saved.
        frm.Show(this);
        if (frm.booAceptar)
            GuardarTexto(frm.strTexto, strConexion, strObjeto, strPropiedad, *m_objDocumento, m_strIdioma,
                         m_booPrimeraVez);
    });
}

void VentanaDocumento::RecuperarGuardado()
{
    rt::trapStep(QStringLiteral("cmd_Click"), [&] {
        RecuperarDatos(m_colPersona, *this, *m_objDocumento, m_booPrimeraVez, m_strIdioma);
        // A sequence above 0 means a stored document is chosen. Its sections already exist, so
        // they open at once together with print, without the usual order.
        if (lngSecuencia > 0)
            Habilitar(1, intImprimir());
    });
}

// Works in strict order: read back, convert, validate, ask for the options, sign, build the print
// data, produce the file and send the copies. booFallo carries a failure from one step to the
// next.
void VentanaDocumento::ImprimirDocumento()
{
    const QString strTitulo = QStringLiteral("Imprimir Documento");
    const QString strObjeto = QString::fromLatin1(m_Diseno.strObjeto);
    bool booFallo = false;
    // A failing step shows its box; in the answer to a requirement it also stops the print.
    const auto paso = [&](auto&& p_Paso) {
        if (!rt::trapStep(strTitulo, p_Paso) && m_Diseno.booImpresionSeDetiene)
            booFallo = true;
    };
    auto colMAC = rt::Collection::create();
    auto colDatos = rt::Collection::create();
    rt::CollectionPtr colRegistro;
    std::shared_ptr<ClsProcesadorImpresion> objCopia;
    QString strLocalidad, strFecha, strImpresora;
    std::int16_t intCopias = 0;
    bool booOpciones = false;

    // A document that cannot be read back prints nothing: every later step needs its record.
    bool booLeido = false;
    // Two failures are told apart. An error has already shown its own box, while a plain false
    // from booBAS_MEM has shown nothing here and gets the message below.
    const bool booSinError = rt::trapStep(strTitulo, [&] {
        booLeido = m_objDocumento->booBAS_MEM(colDatos);
        colRegistro = colDatos->item(strObjeto).as<rt::Collection>();
    });
    if (!booLeido || !colRegistro) {
        if (booSinError)
            rt::MsgBox(m_strIdioma == u"E" ? QStringLiteral("Ezin izan da gordetako agiria irakurri.")
                                           : QStringLiteral("No se pudo leer el documento guardado."),
                       rt::vbInformation, strTitulo);
        return;
    }
    // Tratar comes first because it turns the stored marks into the "X" form and changes colDatos
    // in place. The empty form name asks booValidar for the checks of the whole document; a
    // refusal stops the print whatever the design says.
    paso([&] {
        m_objDocumento->Tratar(colDatos, m_strIdioma);
        QString strCampo;
        if (!m_objDocumento->booValidar(colRegistro, m_strIdioma, strCampo, QString()))
            booFallo = true;
        else
            QApplication::processEvents();
    });
    if (!booFallo)
        paso([&] { booOpciones = booRecuperarDatosImpresion(m_strIdioma, strLocalidad, strFecha, strImpresora,
                                                            intCopias); });
    if (booFallo || !booOpciones)
        return;
    // Created after the options dialog, so the wait cursor does not cover it, and lasts until the
    // method returns.
    const rt::ScopedHourglass reloj;
    // The signature line must be in the record before booObtenerMAC_IMP builds the print data from
    // it. The outer Trim drops the joining space when the place is empty, leaving the date alone.
    paso([&] {
        goObjetos->AsignarValor(strObjeto, QString::fromLatin1(m_Diseno.strFirma),
                                rt::Trim(rt::Trim(strLocalidad) + u' ' + strFecha), colRegistro);
    });
    paso([&] { goObjetos->booObtenerMAC_IMP(colRegistro, strObjeto, colMAC, false, QStringLiteral("C")); });
    if (!booFallo)
        paso([&] {
            objCopia = goImpresion->objProcesadorImpresion_ModoFichero(QString(), QString(), true);
            if (!objCopia)
                booFallo = true;
        });
    // Fewer than one copy ends here, before a page is produced.
    if (intCopias < 1 || booFallo)
        return;
    // The pages are produced once and the document is finished before its file is used; the loop
    // below sends that same file once per copy.
    paso([&] {
        ImprimirPaginas(*objCopia, colMAC, windowTitle());
        objCopia->FinalizarDocumento();
    });
    for (int i = 1; i <= intCopias; ++i)
        paso([&] {
            if (!goImpresion->booImprimir_DocFichero(objCopia->strFicheroDOC(), strImpresora, true))
                booFallo = true;
        });
}
