/*
 * Runs a modal options window over a small table of keyed text values, m_Parametros. Show builds
 * the window, Form_Load lays it out and fills it, and the modal loop lasts until Cmd_Click closes
 * it. RecogerValores copies the controls into the table and MostrarValores copies the table back
 * to the boxes; checking and saving work on the table, so the controls have to be collected first.
 * The window is gone when Show returns, and the caller then reads booAceptarPulsado and the table.
 * The booHabil flags, booImpresion, booAdministracion and strIdioma must be set before Show,
 * because captions and layout are worked out from them during loading.
 */
#include "F_IMPRESORA.h"

#include "B_Utilidades_Comun.h"
#include "ButtonKeys.h"
#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "InstalledPrinters.h"
#include "KeyPreview.h"
#include "ListaImpresoras.h"
#include "ZRG_FIC.h"
#include "clsValFecha.h"
#include "rtClock.h"
#include "rtConvert.h"
#include "rtMsgBox.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

const QString CarpetaIni = QStringLiteral("($WINDIR)");
const QString FicheroIni = QStringLiteral("ZRA.INI");
const QString SeccionIni = QStringLiteral("OPCIONES IMPRESION");

// Both measures are in twips. The first is the height of the preview frame, and also the distance
// the controls below it move up when that frame is hidden.
constexpr int AltoPrevisualizacion = 450;
constexpr int SeparacionMarco = 50;

// Entering a box selects its text; leaving one of the four text boxes collects and
// shows the values again.
class FiltroFoco : public QObject {
public:
    // The dialog is held as a plain pointer. That holds because the filter is a child of the
    // window, which the dialog deletes at the end of Show or in its own destructor.
    FiltroFoco(QObject* p_Padre, F_IMPRESORA* p_Dialogo, bool p_booRecoger)
        : QObject(p_Padre), m_Dialogo(p_Dialogo), m_booRecoger(p_booRecoger)
    {
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        // The filter just watches: the event goes on to the base class below, so the box still
        // does its own focus handling.
        if (auto* caja = qobject_cast<QLineEdit*>(p_Objeto)) {
            if (p_Evento->type() == QEvent::FocusIn)
                caja->selectAll();
            else if (p_Evento->type() == QEvent::FocusOut && m_booRecoger)
                m_Dialogo->txt_LostFocus();
        }
        return QObject::eventFilter(p_Objeto, p_Evento);
    }

private:
    F_IMPRESORA* m_Dialogo;
    // False for the file name box, which selects its text on entry but collects nothing when left.
    bool m_booRecoger;
};

// The leading number of a count, as text: "01" gives "1", "" and "A" give "0".
QString strNumeroInicial(const QString& p_strTexto)
{
    // Truncating drops a fraction, so 0.5 becomes "0" and the table holds whole counts.
    const double dblValor = rt::Val(p_strTexto);
    return rt::CStr(rt::Variant(std::trunc(dblValor)));
}

// A check box that is not found counts as unchecked and gives the "no" mark.
QString strMarca(QCheckBox* p_Chk, const char* p_strSi, const char* p_strNo)
{
    return QString::fromLatin1(p_Chk && p_Chk->isChecked() ? p_strSi : p_strNo);
}

}  // namespace

// The set of keys is fixed here: the setter changes existing entries and adds none. An unset mark
// is "N" for APL and DEU but a single blank for SUS, COM, PREV and HJS, the same values
// RecogerValores writes for an unchecked box.
F_IMPRESORA::F_IMPRESORA()
    : m_Parametros{{"LOC", ""}, {"FEC", ""}, {"IMP", ""},  {"INT", "1"},  {"ADM", "1"},  {"FIN", ""},
                   {"APL", "N"}, {"DEU", "N"}, {"SUS", " "}, {"COM", " "}, {"PREV", " "}, {"HJS", " "}}
{
}

// m_Ventana is a QPointer and turns null when the window is destroyed, so after a finished Show
// this deletes nothing.
F_IMPRESORA::~F_IMPRESORA() { delete m_Ventana.data(); }

// Gives a pointer into the table so that callers can write through it, or nullptr for an unknown
// key. Case is ignored: "loc" finds LOC. Callers inside the class dereference the result at once
// when the key is a literal, so those literals must stay in the constructor's list.
QString* F_IMPRESORA::valor(const QString& p_strParametro)
{
    for (auto& [clave, strValor] : m_Parametros) {
        if (clave.compare(p_strParametro, Qt::CaseInsensitive) == 0)
            return &strValor;
    }
    return nullptr;
}

QString F_IMPRESORA::strValorParametro(const QString& p_strParametro) const
{
    // The const_cast serves to reuse the one search function; nothing is written through the
    // pointer here.
    if (const QString* strValor = const_cast<F_IMPRESORA*>(this)->valor(p_strParametro))
        return *strValor;
    rt::MsgBox(QStringLiteral("No existe la clave: ") + p_strParametro, rt::vbInformation,
               QStringLiteral("Get Parametros"));
    return {};
}

void F_IMPRESORA::strValorParametro(const QString& p_strParametro, const QString& p_strValor)
{
    if (QString* strValor = valor(p_strParametro)) {
        *strValor = p_strValor;
        return;
    }
    // An unknown key leaves the table as it was.
    rt::MsgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strParametro + QStringLiteral(" incorrecta"),
               rt::vbInformation, QStringLiteral("Let Parametro"));
}

QWidget* F_IMPRESORA::ventana() const { return m_Ventana.data(); }

QString F_IMPRESORA::texto(const char* p_strCastellano, const char* p_strEuskera) const
{
    return QString::fromUtf8(strIdioma == QStringLiteral("C") ? p_strCastellano : p_strEuskera);
}

// The window lives for the length of this call, while the table and the flags survive it.
void F_IMPRESORA::Show(QWidget* p_Propietario)
{
    CrearVentana(p_Propietario);
    // Still true from the last closing. Without this reset, leaving a box in a second showing
    // would no longer collect its value.
    m_booCerrando = false;
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_IMPRESORA::CrearVentana(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    // The callback handed to the window takes the same path as the cancel button, so
    // booAceptarPulsado ends up false that way too.
    m_Ventana = new DialogoModal([this] { Cmd_Click(1); }, true, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_IMPRESORA"));
    // A fixed dialog: a title bar with its close box only, so the window manager offers
    // neither minimise nor maximise (nor the help button a bare dialog gets).
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont fuente(QStringLiteral("Small Fonts"));
    fuente.setPointSizeF(6.75);
    frm->setFont(fuente);
    DisenoTwips::colocar(frm, {0, 0, 4650, 2460});

    CrearMarcoOpciones(frm);

    // Frame 1, for the Internet file, lies on the same rectangle as frame 0, the print options.
    // Form_Load shows one of the two according to booImpresion.
    auto* fra1 = crear<QGroupBox>(frm, "Fra", 1, {60, 0, 4545, 1485});
    crear<QLabel>(fra1, "Lbl", 5, {120, 180, 4305, 195});
    auto* txtFichero = crear<QLineEdit>(fra1, "txtFichero", -1, {120, 390, 4305, 285});
    // The name cannot be typed here. It comes from the FIN entry through MostrarValores, and
    // RecogerValores reads it back from this box.
    txtFichero->setReadOnly(true);
    txtFichero->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    crear<QLabel>(fra1, "LblInternet", -1, {120, 810, 4305, 420})->setWordWrap(true);

    auto* fra5 = crear<QGroupBox>(frm, "Fra", 5, {60, 1515, 4545, AltoPrevisualizacion});
    crear<QCheckBox>(fra5, "ChkPreVi", 0, {120, 150, 4305, 255});

    crear<QComboBox>(frm, "cboImpresoras", -1, {60, 2085, 2175, 315});
    auto* cmdAceptar = crear<QPushButton>(frm, "Cmd", 0, {2340, 2025, 1095, 375});
    auto* cmdCancelar = crear<QPushButton>(frm, "Cmd", 1, {3510, 2025, 1095, 375});
    forms::ButtonKeys::setDefaultButton(cmdAceptar);
    forms::ButtonKeys::setCancelButton(cmdCancelar);
    QObject::connect(cmdAceptar, &QPushButton::clicked, frm, [this] { Cmd_Click(0); });
    QObject::connect(cmdCancelar, &QPushButton::clicked, frm, [this] { Cmd_Click(1); });

    // The three optional frames share one place, starting at 2490, below the window's design
    // height of 2460. They come into sight because Form_Load makes the window taller for them.
    const QRect rectOpcional{60, 2490, 4545, 390};
    auto* fra2 = crear<QGroupBox>(frm, "Fra", 2, rectOpcional);
    crear<QCheckBox>(fra2, "Chk", 0, {120, 90, 2100, 255});
    crear<QCheckBox>(fra2, "Chk", 1, {2280, 90, 2200, 255});
    auto* fra3 = crear<QGroupBox>(frm, "Fra", 3, rectOpcional);
    crear<QCheckBox>(fra3, "Chk", 3, {120, 90, 2100, 255});
    crear<QCheckBox>(fra3, "Chk", 2, {2280, 90, 2200, 255});
    auto* fra6 = crear<QGroupBox>(frm, "Fra", 6, rectOpcional);
    crear<QCheckBox>(fra6, "Chk", 4, {120, 90, 4305, 255});
    for (int i = 0; i <= 4; ++i) {
        auto* chk = DisenoTwips::buscar<QCheckBox>(frm, "Chk", i);
        // toggled also fires when code changes a box, so Chk_Click is entered again for the boxes
        // it unchecks itself.
        QObject::connect(chk, &QCheckBox::toggled, frm, [this, i] { Chk_Click(i); });
    }

    // The filters are children of the window and are destroyed with it.
    for (int i = 0; i <= 3; ++i)
        DisenoTwips::buscar<QLineEdit>(frm, "txt", i)->installEventFilter(new FiltroFoco(frm, this, true));
    txtFichero->installEventFilter(new FiltroFoco(frm, this, false));
    forms::KeyPreview::install(frm, [this](std::int16_t& k) { Form_KeyPress(k); });
}

// The index of a box ties it to its value in RecogerValores, MostrarValores and the length limits:
// 0 place, 1 copies for the interested party, 2 copies for the administration, 3 date. A changed
// index has to be changed in those places as well.
QGroupBox* F_IMPRESORA::CrearMarcoOpciones(QWidget* p_Ventana)
{
    using DisenoTwips::crear;
    auto* fra0 = crear<QGroupBox>(p_Ventana, "Fra", 0, {60, 0, 4545, 1485});
    crear<QLabel>(fra0, "Lbl", 3, {120, 180, 1200, 195});
    crear<QLineEdit>(fra0, "txt", 3, {120, 390, 1200, 285});
    crear<QLabel>(fra0, "Lbl", 0, {1440, 180, 2985, 195});
    crear<QLineEdit>(fra0, "txt", 0, {1440, 390, 2985, 285});
    crear<QLabel>(fra0, "Lbl", 1, {120, 810, 2000, 195});
    crear<QLineEdit>(fra0, "txt", 1, {2160, 780, 450, 285})->setAlignment(Qt::AlignCenter);
    crear<QLabel>(fra0, "Lbl", 2, {120, 1125, 2000, 195});
    crear<QLineEdit>(fra0, "txt", 2, {2160, 1095, 450, 285})->setAlignment(Qt::AlignCenter);
    return fra0;
}

rt::CollectionPtr F_IMPRESORA::colCrearMensajes(const QString& p_strIdioma)
{
    const bool booCastellano = p_strIdioma == QStringLiteral("C");
    auto texto = [booCastellano](const char* p_strCastellano, const char* p_strEuskera) {
        return QString::fromUtf8(booCastellano ? p_strCastellano : p_strEuskera);
    };
    // The order matters, since booComprobarDatos picks a warning by position counted from 1: 1
    // wrong date, 2 file exists, 3 no copies.
    auto colMensajes = rt::Collection::create();
    colMensajes->add(texto("Fecha incorrecta", "Data oker dago"));
    colMensajes->add(texto("El Fichero ya existe ¿Desea sobreescribirlo?",
                           "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"));
    colMensajes->add(texto("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu"));
    return colMensajes;
}

void F_IMPRESORA::PonerCaptions()
{
    QWidget* frm = m_Ventana.data();
    // Looks for a label first and then for a button, so one helper serves both kinds. Index -1
    // stands for a control that was created without an index.
    auto poner = [frm](const char* nombre, int indice, const QString& strCaption) {
        if (auto* lbl = DisenoTwips::buscar<QLabel>(frm, nombre, indice))
            lbl->setText(strCaption);
        else if (auto* boton = DisenoTwips::buscar<QAbstractButton>(frm, nombre, indice))
            boton->setText(strCaption);
    };
    poner("Cmd", 0, texto("&Aceptar", "&Onartu"));
    poner("Cmd", 1, texto("&Cancelar", "&Utzi"));
    poner("Lbl", 0, texto("Localidad", "Herria"));
    // Without a copy for the administration a single count box remains visible, so its caption
    // becomes the general one.
    poner("Lbl", 1, booAdministracion ? texto("Copias Interesado", "Interesatuaren Kopiak")
                                      : texto("Número de copias", "Aldakien Kopurua"));
    poner("Lbl", 2, texto("Copias Administración", "Administrazioaren Kopiak"));
    poner("Lbl", 3, texto("Fecha", "Data"));
    poner("Lbl", 5, texto("Fichero Internet", "Interneteko Fitxategia"));
    poner("LblInternet", -1,
          texto("Impresión de la Hoja Informativa de las presentaciones telemáticas",
                "Aurkezpen telematikoen informazio orriaren inprimaketa"));
    poner("Chk", 0, texto("Solicitud de Aplazamiento", "Gerorapen eskabidea"));
    poner("Chk", 1, texto("Reconocimiento de Deuda", "Zorraren aintzatespena"));
    poner("Chk", 2, texto("Sustitutiva", "Ordezkoa"));
    poner("Chk", 3, texto("Complementaria", "Osagarria"));
    poner("Chk", 4, texto("Imprimir Hojas Internas", "Inprimatu barne orriak"));
    poner("ChkPreVi", 0,
          booImpresion ? texto("Previsualizar antes de imprimir (sólo ejemplar de Administración)",
                               "Inprimatu aurretik aurreikusia (Bakarrik Administrazio Alea)")
                       : texto("Previsualizar antes de imprimir", "Inprimatu aurretik aurreikusia"));
    frm->setWindowTitle(booImpresion ? texto("Opciones de Impresión", "Inprimatzeko aukerak")
                                     : texto("Obtener fichero para presentar por Internet",
                                             "Eskuratu Interneten bidez aurkezteko Fitxategia"));
    // The label and box are hidden, not removed, so RecogerValores still finds the box and reads
    // it.
    DisenoTwips::buscar<QLabel>(frm, "Lbl", 2)->setVisible(booAdministracion);
    DisenoTwips::buscar<QLineEdit>(frm, "txt", 2)->setVisible(booAdministracion);
}

// The order of the steps counts: the printer list, today's date and the stored options must be in
// place before MostrarValores, which selects the printer in the list and copies the table into the
// boxes.
void F_IMPRESORA::Form_Load()
{
    QWidget* frm = m_Ventana.data();
    const QString strTitulo = QStringLiteral("Form_Load");
    auto marco = [frm](int i) { return DisenoTwips::buscar<QGroupBox>(frm, "Fra", i); };
    rt::trapStep(strTitulo, [&] { PonerCaptions(); });
    rt::trapStep(strTitulo, [&] {
        colMensajes = colCrearMensajes(strIdioma);
    });
    rt::trapStep(strTitulo, [&] {
        // Limits by box index: 20 characters for the place, 2 for each count, and 10 for the date,
        // the length of dd/MM/yyyy.
        const int longitudes[] = {20, 2, 2, 10};
        for (int i = 0; i <= 3; ++i)
            DisenoTwips::buscar<QLineEdit>(frm, "txt", i)->setMaxLength(longitudes[i]);
    });
    rt::trapStep(strTitulo, [&] {
        QRect rect = DisenoTwips::geometria(marco(1));
        rect.moveTopLeft(DisenoTwips::geometria(marco(0)).topLeft());
        DisenoTwips::colocar(marco(1), rect);
        for (int i = 0; i <= 1; ++i)
            DisenoTwips::buscar<QCheckBox>(frm, "Chk", i)->setChecked(false);
    });
    // Changes the window's height by the given twips; a negative number makes it shorter.
    auto crecer = [frm](int p_intTwips) {
        DisenoTwips::cambiarAlto(frm, DisenoTwips::geometria(frm).height() + p_intTwips);
    };
    rt::trapStep(strTitulo, [&] {
        marco(5)->setVisible(booHabilPrevisualizacion);
        // Leaves this step alone; the steps after it still run.
        if (booHabilPrevisualizacion)
            return;
        // Closes the gap of the hidden preview frame. With its 450 twips the buttons go from 2025
        // to 1575, the printer list from 2085 to 1635, the optional frames from 2490 to 2040, and
        // the window shrinks from 2460 to 2010.
        const int intAlto = DisenoTwips::geometria(marco(5)).height();
        QList<QWidget*> subir = {marco(2), marco(3), marco(6), DisenoTwips::buscar<QWidget>(frm, "Cmd", 0),
                                 DisenoTwips::buscar<QWidget>(frm, "Cmd", 1),
                                 DisenoTwips::buscar<QWidget>(frm, "cboImpresoras")};
        for (QWidget* control : subir)
            DisenoTwips::moverArriba(control, DisenoTwips::geometria(control).top() - intAlto);
        crecer(-intAlto);
    });
    rt::trapStep(strTitulo, [&] {
        marco(0)->setVisible(booImpresion);
        marco(1)->setVisible(!booImpresion);
        marco(2)->setVisible(booImpresion && booHabilDeudaAplaza);
        marco(3)->setVisible(booImpresion && booHabilCompleSustit);
        marco(6)->setVisible(booImpresion && booHabilImpHojasInternas);
        if (booImpresion) {
            for (int i : {2, 6, 3}) {
                // isHidden is asked rather than isVisible because the window itself is not on
                // screen yet, and Qt reports every child of an unshown window as not visible. One
                // shown frame adds 390 + 50 = 440 twips: 2460 becomes 2900, which covers the
                // frame's lower edge at 2880.
                if (!marco(i)->isHidden())
                    crecer(DisenoTwips::geometria(marco(i)).height() + SeparacionMarco);
            }
        }
    });
    rt::trapStep(strTitulo, [&] { LlenarImpresoras(); });
    // FEC starts as today's date in every showing, so a date put into the table before Show is
    // replaced. FIN is not touched during loading and is the entry to set beforehand.
    rt::trapStep(strTitulo, [&] {
        *valor(QStringLiteral("FEC")) = rt::currentDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    });
    rt::trapStep(strTitulo, [&] { CargarOpcionesImpresion(); });
    rt::trapStep(strTitulo, [&] { MostrarValores(); });
}

void F_IMPRESORA::LlenarImpresoras()
{
    auto* cbo = DisenoTwips::buscar<QComboBox>(m_Ventana.data(), "cboImpresoras");
    cbo->clear();
    ListaImpresoras::Llenar(cbo, ListaImpresoras::Comparacion::Exacta);
    // With no printer in the list the accept button is disabled, for an Internet file as well as
    // for a print job.
    DisenoTwips::buscar<QPushButton>(m_Ventana.data(), "Cmd", 0)->setEnabled(cbo->count() > 0);
}

// Overwrites LOC, INT, ADM and IMP in the table with the stored options, including values set
// before Show. It does not touch the controls; MostrarValores has to follow.
void F_IMPRESORA::CargarOpcionesImpresion()
{
    const std::pair<const char*, const char*> claves[] = {
        {"LOC", "Localidad"}, {"INT", "Interesado"}, {"ADM", "Administracion"}, {"IMP", "Impresora"}};
    for (const auto& [strParametro, strClave] : claves) {
        // A missing count reads as one copy, while a missing place or printer reads as empty.
        const QString strDefecto = QString::fromLatin1(strParametro) == QStringLiteral("INT") ||
                                           QString::fromLatin1(strParametro) == QStringLiteral("ADM")
                                       ? QStringLiteral("1")
                                       : QString();
        // The try is inside the loop so that a failing option does not stop the following ones
        // from being read.
        try {
            *valor(QString::fromLatin1(strParametro)) = B_Utilidades_Comun::strLeerIniCarpeta(
                CarpetaIni, FicheroIni, SeccionIni, QString::fromLatin1(strClave), strDefecto);
        } catch (const rt::Error&) {
            // One option that cannot be read leaves its value as it was.
        }
    }
}

// Writes what the table holds, so RecogerValores must have run. The key pairs have to match those
// in CargarOpcionesImpresion, or an option would be stored under one name and read under another.
// Date, file name and marks are not stored.
void F_IMPRESORA::GuardarOpcionesImpresion()
{
    const std::pair<const char*, const char*> claves[] = {
        {"LOC", "Localidad"}, {"INT", "Interesado"}, {"ADM", "Administracion"}, {"IMP", "Impresora"}};
    for (const auto& [strParametro, strClave] : claves) {
        try {
            B_Utilidades_Comun::EscribirIniCarpeta(CarpetaIni, FicheroIni, SeccionIni, QString::fromLatin1(strClave),
                                                  *valor(QString::fromLatin1(strParametro)));
        } catch (const rt::Error&) {
            // One option that cannot be written does not keep the others from it.
        }
    }
}

void F_IMPRESORA::RecogerValores()
{
    QWidget* frm = m_Ventana.data();
    // Without a window there is nothing to read and the table keeps its values.
    if (!frm)
        return;
    // The place is put in upper case here as well as in Form_KeyPress, because pasted text does
    // not arrive as single key presses. Place, date and file name are trimmed, so that blanks
    // alone count as empty in the required-data check.
    auto caja = [frm](int i) { return DisenoTwips::buscar<QLineEdit>(frm, "txt", i); };
    // The mark differs by box: checking box 3 writes "C" to COM, while box 2 writes "S" to SUS;
    // preview and internal sheets use "X".
    auto chk = [frm](int i) { return DisenoTwips::buscar<QCheckBox>(frm, "Chk", i); };
    *valor("LOC") = rt::Trim(rt::UCase(caja(0)->text()));
    *valor("FEC") = rt::Trim(caja(3)->text());
    *valor("IMP") = DisenoTwips::buscar<QComboBox>(frm, "cboImpresoras")->currentText();
    *valor("INT") = strNumeroInicial(caja(1)->text());
    *valor("ADM") = strNumeroInicial(caja(2)->text());
    *valor("FIN") = rt::Trim(DisenoTwips::buscar<QLineEdit>(frm, "txtFichero")->text());
    *valor("APL") = strMarca(chk(0), "S", "N");
    *valor("DEU") = strMarca(chk(1), "S", "N");
    *valor("SUS") = strMarca(chk(2), "S", " ");
    *valor("COM") = strMarca(chk(3), "C", " ");
    *valor("PREV") = strMarca(DisenoTwips::buscar<QCheckBox>(frm, "ChkPreVi", 0), "X", " ");
    *valor("HJS") = strMarca(chk(4), "X", " ");
}

// Puts back texts, file name and printer but not the check boxes: their marks travel one way, from
// the window to the table.
void F_IMPRESORA::MostrarValores()
{
    QWidget* frm = m_Ventana.data();
    if (!frm)
        return;
    const std::pair<int, const char*> cajas[] = {{0, "LOC"}, {1, "INT"}, {2, "ADM"}, {3, "FEC"}};
    for (const auto& [i, strParametro] : cajas) {
        if (auto* caja = DisenoTwips::buscar<QLineEdit>(frm, "txt", i))
            caja->setText(*valor(QString::fromLatin1(strParametro)));
    }
    if (auto* txtFichero = DisenoTwips::buscar<QLineEdit>(frm, "txtFichero"))
        txtFichero->setText(*valor("FIN"));
    if (auto* cbo = DisenoTwips::buscar<QComboBox>(frm, "cboImpresoras")) {
        // The match is exact, case included. When the remembered printer is not in the list,
        // findText gives -1 and the list keeps its present selection.
        const int intIndice = cbo->findText(*valor("IMP"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (intIndice >= 0)
            cbo->setCurrentIndex(intIndice);
    }
}

bool F_IMPRESORA::booComprobarDatoObligatorio(const QString& p_strParametro, QWidget* p_Control)
{
    return rt::trap(QStringLiteral("Dato Obligatorio"), false, [&] {
        // Tests the table, not the box. An unknown key also ends up here as missing data, since
        // the getter returns "" for it.
        if (!strValorParametro(p_strParametro).isEmpty())
            return true;
        rt::MsgBox(texto("Falta dato obligatorio", "Nahitezko datuak falta dira"), rt::vbInformation,
                   m_Ventana ? m_Ventana->windowTitle() : QString());
        if (p_Control)
            p_Control->setFocus();
        return false;
    });
}

// Expects the table to be freshly collected. The checks stop at the first failure, which shows its
// message, normally moves the focus to the box concerned and returns false, leaving the window
// open.
bool F_IMPRESORA::booComprobarDatos()
{
    QWidget* frm = m_Ventana.data();
    const QString strTitulo = frm ? frm->windowTitle() : QString();
    auto mensaje = [&](int i, int p_intEstilo) {
        return rt::MsgBox(colMensajes->item(i).toString(), p_intEstilo | rt::vbInformation, strTitulo);
    };
    if (booImpresion) {
        QWidget* txtFecha = DisenoTwips::buscar<QLineEdit>(frm, "txt", 3);
        if (!booComprobarDatoObligatorio(QStringLiteral("LOC"), DisenoTwips::buscar<QLineEdit>(frm, "txt", 0)))
            return false;
        if (!booComprobarDatoObligatorio(QStringLiteral("FEC"), txtFecha))
            return false;
        const QString strFecha = rt::Trim(*valor("FEC"));
        clsValFecha objFecha;
        objFecha.setStrValor(strFecha);
        if (!objFecha.booVal_Correcto()) {
            mensaje(1, rt::vbOKOnly);
            if (txtFecha)
                txtFecha->setFocus();
            return false;
        }
        *valor("FEC") = strFecha;
        // One of the two counts may be 0: 0 and 2 pass, 0 and 0 are refused.
        if (rt::Val(*valor("INT")) + rt::Val(*valor("ADM")) == 0) {
            mensaje(3, rt::vbOKOnly);
            if (QWidget* txtCopias = DisenoTwips::buscar<QLineEdit>(frm, "txt", 1))
                txtCopias->setFocus();
            return false;
        }
        return true;
    }
    if (!booComprobarDatoObligatorio(QStringLiteral("FIN"), DisenoTwips::buscar<QLineEdit>(frm, "txtFichero")))
        return false;
    // An existing file is a question, not an error: yes accepts the dialog, any other answer
    // returns to it.
    if (ZRG_FIC::booExisteFichero(*valor("FIN")))
        return mensaje(2, rt::vbYesNo) == rt::vbYes;
    return true;
}

// Index 0 accepts; any other index cancels. Cancelling does not restore the table, which may
// already hold values collected when a box lost the focus, so callers have to look at
// booAceptarPulsado before using it.
void F_IMPRESORA::Cmd_Click(int p_intIndice)
{
    const QString strTitulo = QStringLiteral("Cmd_click");
    if (p_intIndice != 0) {
        booAceptarPulsado = false;
        Cerrar();
        return;
    }
    // Cleared first, so that a failed check leaves it false; it turns true after the data has
    // passed and the options have been through saving.
    booAceptarPulsado = false;
    rt::trapStep(strTitulo, [&] { RecogerValores(); });
    if (!rt::trap(strTitulo, false, [&] { return booComprobarDatos(); }))
        return;
    rt::trapStep(strTitulo, [&] { GuardarOpcionesImpresion(); });
    booAceptarPulsado = true;
    Cerrar();
}

void F_IMPRESORA::Cerrar()
{
    // Set before the window closes, because closing takes the focus from the current box and would
    // otherwise set off another collection.
    m_booCerrando = true;
    if (m_Ventana)
        m_Ventana->cerrar();
}

// Makes the five boxes exclude one another across their frames, yet allows none to be checked,
// unlike radio buttons. The preview box takes no part.
void F_IMPRESORA::Chk_Click(int p_intIndice)
{
    QWidget* frm = m_Ventana.data();
    auto* chk = DisenoTwips::buscar<QCheckBox>(frm, "Chk", p_intIndice);
    // Ends the chain of signals. Checking box 1 while box 0 is checked unchecks box 0, which calls
    // this method again with 0 and returns here.
    if (!chk || !chk->isChecked())
        return;
    for (int i = 0; i <= 4; ++i) {
        if (i != p_intIndice)
            DisenoTwips::buscar<QCheckBox>(frm, "Chk", i)->setChecked(false);
    }
}

bool F_IMPRESORA::booEnterComoTab(std::int16_t& p_intKeyAscii)
{
    if (p_intKeyAscii != 13)
        return false;
    // A zero key code means the press has been used up, so that Enter does not also reach the
    // focused control.
    p_intKeyAscii = 0;
    forms::sendTabKey();
    return true;
}

void F_IMPRESORA::Form_KeyPress(std::int16_t& p_intKeyAscii)
{
    // Backspace, code 8, passes unchanged.
    if (booEnterComoTab(p_intKeyAscii) || p_intKeyAscii == 8)
        return;
    QWidget* foco = m_Ventana ? m_Ventana->focusWidget() : nullptr;
    // The four boxes share the object name "txt", whatever their index, and so are the ones
    // converted: "a", 97, becomes "A", 65. The file name box is named txtFichero and is left out.
    if (foco && foco->objectName() == QStringLiteral("txt"))
        p_intKeyAscii = std::int16_t(rt::Asc(rt::UCase(rt::Chr(p_intKeyAscii))));
}

void F_IMPRESORA::txt_LostFocus()
{
    if (m_booCerrando)
        return;
    // The round trip through the table shows the cleaned values in the boxes: a count typed as "A"
    // comes back as "0", and a place in lower case comes back in capitals.
    RecogerValores();
    MostrarValores();
}
