/*
 * Edits the person in the first frame and an optional representative in the second, and saves both
 * through the document object it was given. Inicializar must run before the dialog is shown, since
 * the first showEvent calls Form_Load, which prepares the screen and lets MEM_PAN fill the boxes
 * from the given collections or from the stored document. Accepting runs the other way: PAN_MEM
 * gathers the boxes into a new record, the document validates it, and booGuardarPersona writes the
 * persons and then the document. If validation or saving returns false, the dialog stays open with
 * what was typed.
 */
#include "F_PERSONAS.h"

#include "B_Controles.h"
#include "B_Utilidades_Comun_Ventanas.h"
#include "ButtonKeys.h"
#include "General.h"
#include "IDocumentoAux.h"
#include "KeyPreview.h"
#include "PRINCIPAL.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazPantalla.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"
#include "rtConvert.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace PRINCIPAL;

namespace {

// Each measure is divided on its own by integer division, which drops any fraction of a pixel.
QRect rectTwips(int p_lngLeft, int p_lngTop, int p_lngWidth, int p_lngHeight)
{
    const int t = forms::TwipsPerPixel;
    return {p_lngLeft / t, p_lngTop / t, p_lngWidth / t, p_lngHeight / t};
}

// Gives a new control its name, index and place and returns it, so creation and storing fit in one
// statement. Controls of one array share the name, and the index property tells them apart.
template <class T>
T* crear(T* p_Control, const char* p_strNombre, int p_intIndice, const QRect& p_rect)
{
    p_Control->setObjectName(QString::fromLatin1(p_strNombre));
    p_Control->setProperty(forms::IndexProperty, p_intIndice);
    p_Control->setGeometry(p_rect);
    return p_Control;
}

// One field of a person: its property suffix, its boxes in the two frames, the caption
// placeholder of its label and where it lies in the frame (row, left, width in twips).
struct Campo {
    const char* strSufijo;
    int intTxtPer, intTxtRep;
    const char* strCaption;
    int intFila, lngIzquierda, lngAncho;
};

// The position in this table is also the label's index, and the table's order is the tab order, so
// moving a line changes both. With the bank's 0 to 3, the box indices cover 0 to 27 exactly once,
// the size of txt.
constexpr Campo Campos[] = {
    {"NIF", 4, 14, "NIF_", 0, 120, 1335},
    {"NOM", 5, 15, "Apellidos y nombre_", 0, 1560, 6975},
    {"VIA", 6, 16, "Domicilio Fiscal:", 1, 120, 3255},
    {"NUM", 7, 17, "Nº portal_", 1, 3480, 855},
    {"ESC", 24, 26, "Escalera_", 1, 4440, 855},
    {"PISO", 8, 18, "Piso_", 1, 5400, 855},
    {"PTA", 25, 27, "Puerta_", 1, 6360, 855},
    {"CPO", 9, 19, "Cod.Postal_", 1, 7320, 1215},
    {"MUN", 10, 20, "Municipio_", 2, 120, 2535},
    {"PRO", 11, 21, "Provincia_", 2, 2760, 2055},
    {"TEL", 12, 22, "Teléfono_", 2, 4920, 1455},
    {"EMAIL", 13, 23, "e-mail_", 2, 6480, 2055},
};
// The labels of the representative's frame follow the bank label.
constexpr int PrimeraEtiquetaRep = 21;
// Lies between the two label groups: the first frame uses 0 to 11 and the second 21 to 32. Labels
// 12 to 19 are not created and stay null.
constexpr int EtiquetaBanco = 20;
// Height in twips of the bank row, taken away in Form_Load when the document has no bank data.
constexpr int AltoBanco = 450;
constexpr int AltoCaja = 285;

// Keys under which a given person's collection holds its values. Put after the person's prefix,
// each one also names the property shown on the screen.
constexpr const char* ClavesPersona[] = {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO",
                                         "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"};

// Top of a row's labels in twips: rows 0, 1 and 2 give 240, 840 and 1440. The box starts 225
// lower, so the last row ends at 1440 + 225 + 285 = 1950, above the bank boxes at 2190.
int lngFilaEtiqueta(int p_intFila) { return 240 + 600 * p_intFila; }

// The whole number that the text's leading digits form; 0 when it begins otherwise.
qint64 lngDigitosIniciales(const QString& p_strTexto)
{
    // Only ASCII digits count, as isDigit alone also accepts those of other scripts, and 18 of
    // them always fit in a qint64. "08001" gives 8001, while "A12" and a text with a leading space
    // give 0.
    int n = 0;
    while (n < p_strTexto.size() && n < 18 && p_strTexto.at(n).isDigit() && p_strTexto.at(n).unicode() < 128)
        ++n;
    return n == 0 ? 0 : p_strTexto.left(n).toLongLong();
}

}  // namespace

F_PERSONAS::F_PERSONAS(QWidget* p_Padre)
    : QDialog(p_Padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_PERSONAS"));
    setWindowTitle(QStringLiteral("Recurso de reposición_"));
    setModal(true);
    // The frames are numbered from 1, so fra[0] stays null.
    fra[1] = crear(new QGroupBox(QStringLiteral("Recurrente_"), this), "fra", 1, rectTwips(60, 60, 8655, 2655));
    fra[2] = crear(new QGroupBox(QStringLiteral("Representante_"), this), "fra", 2, rectTwips(60, 2760, 8655, 2175));
    for (const Campo& campo : Campos) {
        const int fila = lngFilaEtiqueta(campo.intFila);
        for (int f = 1; f <= 2; ++f) {
            const int intTxt = f == 1 ? campo.intTxtPer : campo.intTxtRep;
            // The index comes from the entry's address within the table, so the loop must go by
            // reference; a copy would lie outside it. The municipality, at position 8, gets labels
            // 8 and 29 and boxes 10 and 20.
            const int intLbl = static_cast<int>(&campo - Campos) + (f == 1 ? 0 : PrimeraEtiquetaRep);
            lbl[intLbl] = crear(new QLabel(QString::fromUtf8(campo.strCaption), fra[f]), "lbl", intLbl,
                                rectTwips(campo.lngIzquierda, fila, campo.lngAncho, 210));
            txt[intTxt] = crear(new ctlTextBox(fra[f]), "txt", intTxt,
                                rectTwips(campo.lngIzquierda, fila + 225, campo.lngAncho, AltoCaja));
        }
    }
    lbl[EtiquetaBanco] = crear(new QLabel(QStringLiteral("Datos bancarios_"), fra[1]), "lbl", EtiquetaBanco,
                               rectTwips(120, 2235, 1455, 210));
    const int bancoIzquierda[4] = {1680, 2400, 3120, 3600};
    const int bancoAncho[4] = {615, 615, 375, 1335};
    for (int i = 0; i < 4; ++i)
        txt[i] = crear(new ctlTextBox(fra[1]), "txt", i, rectTwips(bancoIzquierda[i], 2190, bancoAncho[i], AltoCaja));
    // The tab order follows the fields of each frame, the bank after the taxpayer's.
    QWidget* anterior = nullptr;
    // setTabOrder links pairs, so each control is tied to the one before it; the first is only
    // remembered.
    const auto enOrden = [&](QWidget* p_Control) {
        if (anterior)
            setTabOrder(anterior, p_Control);
        anterior = p_Control;
    };
    for (const Campo& campo : Campos)
        enOrden(txt[campo.intTxtPer]);
    for (int i = 0; i < 4; ++i)
        enOrden(txt[i]);
    for (const Campo& campo : Campos)
        enOrden(txt[campo.intTxtRep]);
    const char* botones[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        cmd[i] = crear(new QPushButton(QString::fromLatin1(botones[i]), this), "cmd", i,
                       rectTwips(6000 + i * 1380, 4980, 1275, 345));
        // Enter must not press a button, because the key handler below uses it to move between
        // boxes.
        cmd[i]->setAutoDefault(false);
        enOrden(cmd[i]);
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    forms::ButtonKeys::setWithoutCancel(this);
    for (int i = 0; i < static_cast<int>(txt.size()); ++i)
        if (txt[i])
            connect(txt[i], &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    // Character 13 is Enter, which is handed on as a Tab so that the user goes through the fields
    // in the tab order set above.
    forms::KeyPreview::install(this, [](std::int16_t& KeyAscii) {
        if (KeyAscii == 13)
            B_Utilidades_Comun::EnviarTecla_Tab(KeyAscii);
    });
    setFixedSize(rectTwips(0, 0, 8775, 5355).size());
}

F_PERSONAS::~F_PERSONAS() { Terminar(); }

// The parameters hide the members of the same name, hence each this->. Only the address of the
// document object is kept, so that object must outlive its use by the dialog. A null collection
// becomes an empty one, which lets MEM_PAN ask for its count without a check.
void F_PERSONAS::Inicializar(IDocumentoAux& p_objClase, const QString& p_strObjeto, const QString& p_strIdioma,
                             bool p_booAlta, const QString& p_strConPer, const QString& p_strConRep,
                             const QString& p_strConMod, const QString& p_strNombre, const QString& p_strCabPer,
                             const QString& p_strCabRep, bool p_booDatosBancarios,
                             const rt::CollectionPtr& p_colRecurrente, const rt::CollectionPtr& p_colRepresentante)
{
    rt::trapStep(QStringLiteral("Inicializar"), [&] {
        this->p_objClase = &p_objClase;
        this->p_strObjeto = p_strObjeto;
        this->p_strIdioma = p_strIdioma;
        this->p_booAlta = p_booAlta;
        this->p_strConPer = p_strConPer;
        this->p_strConRep = p_strConRep;
        this->p_strConMod = p_strConMod;
        this->p_strNombre = p_strNombre;
        this->p_strCabPer = p_strCabPer;
        this->p_strCabRep = p_strCabRep;
        this->p_booDatosBancarios = p_booDatosBancarios;
        this->p_colRecurrente = p_colRecurrente ? p_colRecurrente : rt::Collection::create();
        this->p_colRepresentante = p_colRepresentante ? p_colRepresentante : rt::Collection::create();
    });
}

// Runs the loading once, at the first show, when the values from Inicializar are in place.
void F_PERSONAS::showEvent(QShowEvent* p_Evento)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(p_Evento);
}

void F_PERSONAS::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        goPantallas->Definiciones->item(p_strNombre).as<clsDefinicionPantalla>()->booInicializarPantalla(
            this, p_strIdioma, false);
        // Must come before MEM_PAN, which asks Interfaces for the entry with this screen's name.
        goPantallas->InicializarInterfaz(this, goObjetos, p_strNombre, p_strIdioma);
        // Without bank data the first frame loses its last row, and the second frame, the buttons
        // and the window follow by the same amount, so the gaps stay equal. The first frame goes
        // from 2655 to 2205 twips and the second one's top from 2760 to 2310.
        if (!p_booDatosBancarios) {
            fra[1]->setFixedHeight(fra[1]->height() - AltoBanco / forms::TwipsPerPixel);
            for (QWidget* control : {static_cast<QWidget*>(fra[2]), static_cast<QWidget*>(cmd[0]),
                                     static_cast<QWidget*>(cmd[1])})
                control->move(control->x(), control->y() - AltoBanco / forms::TwipsPerPixel);
            setFixedHeight(height() - AltoBanco / forms::TwipsPerPixel);
        }
        lbl[EtiquetaBanco]->setVisible(p_booDatosBancarios);
        for (int i = 0; i < 4; ++i)
            txt[i]->setVisible(p_booDatosBancarios);
        MEM_PAN();
    });
}

void F_PERSONAS::MEM_PAN()
{
    rt::trapStep(QStringLiteral("MEM->PAN"), [&] {
        // A document opened for a given declarant keeps that declarant's NIF.
        if (p_colRecurrente->count() > 0)
            txt[4]->Enabled(false);
        // For a document being filled in for the first time the boxes come from the collections
        // handed over, and an empty one leaves its frame as it is. The return keeps the stored
        // record from being read; otherwise that record alone fills the screen.
        if (p_objClase->booPrimeraVez()) {
            if (p_colRecurrente->count() > 0)
                CargarDatosPersona(false);
            if (p_colRepresentante->count() > 0)
                CargarDatosPersona(true);
            return;
        }
        auto datos = rt::Collection::create();
        p_objClase->booBAS_MEM(datos);
        goPantallas->Interfaces->item(p_strNombre).as<clsInterfazPantalla>()->booMEM_PAN(this, datos, goObjetos,
                                                                                       p_strIdioma);
    });
}

// Shows one person's values; the prefix chooses the frame, since the same twelve keys serve both
// persons.
void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante)
{
    rt::trapStep(QStringLiteral("Cargar datos persona"), [&] {
        const rt::CollectionPtr& persona = p_booRepresentante ? p_colRepresentante : p_colRecurrente;
        const QString& prefijo = p_booRepresentante ? p_strCabRep : p_strCabPer;
        for (const char* clave : ClavesPersona) {
            const QString strClave = QString::fromLatin1(clave);
            MostrarValor(prefijo + strClave, rt::CStr(persona->item(strClave)));
        }
    });
}

// Finds the box through the screen's definition by property name, not by its index in txt, so the
// names built from prefix and key must match that definition.
void F_PERSONAS::MostrarValor(const QString& p_strPropiedad, const QString& p_strValor)
{
    rt::trapStep(QStringLiteral("Mostrar Valor"), [&] {
        forms::Control control;
        goPantallas->booObtenerReferenciaControl(this, p_strNombre, p_strObjeto, p_strPropiedad, control);
        B_Controles::AsignarTextoControl(control, p_strValor);
    });
}

void F_PERSONAS::txt_LostFocus(int p_intIndice)
{
    rt::trapStep(QStringLiteral("txt lost focus"), [&] {
        ctlTextBox* caja = txt.at(static_cast<std::size_t>(p_intIndice));
        // Boxes 4 and 14 are the two NIFs, rewritten as clsValNIF formats them.
        if (p_intIndice == 4 || p_intIndice == 14) {
            clsValNIF objNIF;
            objNIF.setBooAutoFormato(true);
            objNIF.setStrValor(caja->Text());
            caja->Text(objNIF.strValor());
        } else if (p_intIndice == 9 || p_intIndice == 19) {
            const QString texto = caja->Text();
            // A postal code that does not start with a digit, or whose leading digits amount to 0,
            // such as "000", is emptied. A shorter one is filled with zeros to five characters,
            // and "48001" stays as typed.
            if (lngDigitosIniciales(texto) == 0)
                caja->Text(QString());
            else if (texto.size() < 5)
                caja->Text(General::Global().strAlinCadenaDer(texto, 5, QStringLiteral("0")));
        }
    });
}

void F_PERSONAS::cmd_Click(int p_intIndice)
{
    rt::trapStep(QStringLiteral("cmd_Click"), [&] {
        if (p_intIndice != 0) {
            // done() is needed here because reject() is overridden to call this method with 1 and
            // would recurse.
            done(QDialog::Rejected);
            return;
        }
        // Each attempt starts from a new collection, so nothing from a rejected attempt remains in
        // the record.
        auto datos = rt::Collection::create();
        PAN_MEM(datos, p_strObjeto);
        QString strCampo;
        if (!p_objClase->booValidar(datos->item(p_strObjeto).as<rt::Collection>(), p_strIdioma, strCampo,
                                    p_strNombre)) {
            // The document may name the field that failed; the focus then goes to it. A blank name
            // leaves the focus alone.
            if (!rt::Trim(strCampo).isEmpty())
                goPantallas->Enfocar(p_strObjeto, strCampo, this, p_strNombre);
            return;
        }
        // The dialog closes only after a successful save; otherwise the user can correct the data
        // and accept again.
        if (booGuardarPersona(p_strConPer, p_strConRep, p_strConMod, datos))
            done(QDialog::Accepted);
    });
}

// The new record is added under the object's name before the interface copies the boxes into the
// collection. The postal codes are formatted afterwards, as they are read back from that record.
void F_PERSONAS::PAN_MEM(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto)
{
    rt::trapStep(QStringLiteral("PAN->MEM"), [&] {
        auto registro = rt::Collection::create();
        p_objClase->booNuevo(registro);
        p_Datos->add(registro, p_strObjeto);
        goPantallas->Interfaces->item(p_strNombre).as<clsInterfazPantalla>()->booPAN_MEM(this, p_Datos, goObjetos,
                                                                                       p_strIdioma);
        FormatearCodigoPostal(p_Datos, p_strObjeto, p_strCabPer + QStringLiteral("CPO"));
        FormatearCodigoPostal(p_Datos, p_strObjeto, p_strCabRep + QStringLiteral("CPO"));
    });
}

// The stored postal code: "0" and the number for one below 10, then completed on the
// right with zeros to five characters; the box keeps what the user sees.
void F_PERSONAS::FormatearCodigoPostal(const rt::CollectionPtr& p_Datos, const QString& p_strObjeto,
                                       const QString& p_strPropiedad)
{
    rt::trapStep(QStringLiteral("Formatear código postal"), [&] {
        const auto registro = p_Datos->item(p_strObjeto).as<rt::Collection>();
        rt::Variant valor{QString()};
        goObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, registro);
        QString texto = rt::CStr(valor);
        if (!texto.isEmpty()) {
            // "00008" counts as 8, becomes "08" and is then completed to "08000"; "48001" passes
            // unchanged. An empty code skips all this and is written back empty.
            const qint64 numero = lngDigitosIniciales(texto);
            if (numero < 10)
                texto = QStringLiteral("0") + QString::number(numero);
            if (texto.size() < 5)
                texto = General::Global().strAlinCadenaIzq(texto, 5, QStringLiteral("0"));
        }
        goObjetos->AsignarValor(p_strObjeto, p_strPropiedad, texto, registro);
    });
}

void F_PERSONAS::RecuperarNIFs(const rt::CollectionPtr& p_Datos, QString& p_strNIFPer, QString& p_strNIFRep)
{
    rt::trapStep(QStringLiteral("Recuperar NIFs"), [&] {
        const auto registro = p_Datos->item(p_strObjeto).as<rt::Collection>();
        rt::Variant valor{QString()};
        goObjetos->RecuperarValor(p_strObjeto, p_strCabPer + QStringLiteral("NIF"), valor, registro);
        p_strNIFPer = rt::CStr(valor);
        // Cleared between the two reads so that the first person's NIF cannot be taken for the
        // representative's.
        valor = QString();
        goObjetos->RecuperarValor(p_strObjeto, p_strCabRep + QStringLiteral("NIF"), valor, registro);
        p_strNIFRep = rt::CStr(valor);
    });
}

// Each person is inserted when PERSONAS does not know its NIF and updated otherwise; the
// document's fields follow only when every person was stored. Rows stored before a
// failing step stay stored.
bool F_PERSONAS::booGuardarPersona(const QString& p_strConPer, const QString& p_strConRep,
                                   const QString& p_strConMod, const rt::CollectionPtr& p_Datos)
{
    return rt::trap(QStringLiteral("Guardar persona"), false, [&] {
        QString strNIFPer, strNIFRep;
        RecuperarNIFs(p_Datos, strNIFPer, strNIFRep);
        // A blank NIF means there is no representative, and that person's save is skipped.
        const bool booRepresentante = !rt::Trim(strNIFRep).isEmpty();
        if (!p_objClase->booMEM_BAS(p_Datos, p_strIdioma, p_strConPer, !booExistePersona(strNIFPer), true))
            return false;
        // The lookup for the representative runs after the first person has been saved. If both
        // carry the same NIF, it can thus find the row just written and ask for an update, not a
        // second insert.
        if (booRepresentante &&
            !p_objClase->booMEM_BAS(p_Datos, p_strIdioma, p_strConRep, !booExistePersona(strNIFRep), true))
            return false;
        // Here p_booAlta, given by the caller, decides between a new document and a change; no
        // lookup is made.
        if (!p_objClase->booMEM_BAS(p_Datos, p_strIdioma, p_strConMod, p_booAlta, false))
            return false;
        // Reached only after the preceding saves have returned true.
        booAceptar = true;
        return true;
    });
}

// Lets go of the collections and forgets the document object without deleting it, since the dialog
// does not own it.
void F_PERSONAS::Terminar()
{
    p_objClase = nullptr;
    p_colRecurrente.reset();
    p_colRepresentante.reset();
}
