#include "ctlTextBox.h"

#include "BorderlessBox.h"
#include "FocusReturn.h"
#include "ZRG_FOR.h"
#include "rtConvert.h"
#include "rtError.h"
#include "rtStrings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

namespace {

constexpr std::int32_t Blanco = 0xFFFFFF;
constexpr std::int32_t Negro = 0x000000;
constexpr std::int32_t Azul = 0xFF0000;  // 0x00BBGGRR: pure blue
constexpr std::int32_t Retroceso = 8;
constexpr std::int32_t Tabulador = 9;
constexpr std::int32_t SaltoLinea = 10;
constexpr std::int32_t RetornoCarro = 13;
constexpr std::int32_t PrimerCodigoAlto = 127;

const QString Digitos = QStringLiteral("0123456789");
const QString Letras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
// Refused in every box, whatever its format.
const QString CaracteresNuncaAceptados = QStringLiteral("<>[]'\"|*");

QColor Color(std::int32_t p_lngColor)
{
    return QColor(p_lngColor & 0xFF, (p_lngColor >> 8) & 0xFF, (p_lngColor >> 16) & 0xFF);
}

}  // namespace

// Every edit of the inner box passes here, typed or pasted: the text it adds goes through
// the box's character filter, so a paste keeps only what could have been typed, and only
// as much of it as fits in the maximum length. Text set by the program stays as set (a
// longer one can still be shortened, never lengthened). The box's text is already changed
// when an edit is checked, so the text before it is kept here.
class ctlTextBox::FiltroEdicion : public QValidator {
public:
    explicit FiltroEdicion(ctlTextBox* p_Caja) : QValidator(p_Caja->m_txt), m_Caja(p_Caja)
    {
        connect(p_Caja->m_txt, &QLineEdit::textChanged, this,
                [this](const QString& p_strTexto) { m_strAnterior = p_strTexto; });
    }
    State validate(QString& p_strTexto, int& p_lngPosicion) const override
    {
        if (m_Caja->m_booFijandoTexto)
            return Acceptable;
        // The part of the new text that differs from the old: what the edit inserted.
        const qsizetype lngMinimo = std::min(p_strTexto.size(), m_strAnterior.size());
        qsizetype lngInicio = 0;
        while (lngInicio < lngMinimo && p_strTexto[lngInicio] == m_strAnterior[lngInicio])
            ++lngInicio;
        qsizetype lngFinal = 0;
        while (lngFinal < lngMinimo - lngInicio &&
               p_strTexto[p_strTexto.size() - 1 - lngFinal] == m_strAnterior[m_strAnterior.size() - 1 - lngFinal])
            ++lngFinal;
        const qsizetype lngInsertado = p_strTexto.size() - lngInicio - lngFinal;
        if (lngInsertado <= 0)
            return Acceptable;
        QString strAceptado = m_Caja->strFiltrarInsercion(p_strTexto.mid(lngInicio, lngInsertado));
        const qsizetype lngResto = p_strTexto.size() - lngInsertado;
        if (const std::int32_t lngMaxima = m_Caja->m_lngMaxLength; lngMaxima > 0)
            strAceptado.truncate(std::max<qsizetype>(std::max<qsizetype>(lngMaxima, m_strAnterior.size()) - lngResto, 0));
        p_strTexto.replace(lngInicio, lngInsertado, strAceptado);
        p_lngPosicion = static_cast<int>(lngInicio + strAceptado.size());
        return Acceptable;
    }

private:
    ctlTextBox* m_Caja;
    QString m_strAnterior;
};

namespace {

// The key's code in the Windows character set as a text box's key filter sees it: the
// control characters of Backspace, Tab, Enter and Ctrl + letter, or the character typed;
// 0 for a key without one (arrows, Delete, function keys).
std::int32_t lngCodigoTecla(const QKeyEvent* p_Tecla)
{
    switch (p_Tecla->key()) {
    case Qt::Key_Backspace:
        return Retroceso;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tabulador;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return RetornoCarro;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = p_Tecla->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && p_Tecla->key() >= Qt::Key_A &&
        p_Tecla->key() <= Qt::Key_Z)
        return p_Tecla->key() - Qt::Key_A + 1;
    if (p_Tecla->text().size() != 1)
        return p_Tecla->text().isEmpty() ? 0 : PrimerCodigoAlto;
    const char16_t c = p_Tecla->text().at(0).unicode();
    // Above the ASCII range only ñ and Ñ have a code that passes; the others count as high.
    return c < PrimerCodigoAlto || c == u'ñ' || c == u'Ñ' ? c : PrimerCodigoAlto;
}

}  // namespace

ctlTextBox::ctlTextBox(QWidget* p_Padre) : QWidget(p_Padre), m_txt(new QLineEdit(this))
{
    forms::makeBorderless(m_txt);
    m_txt->setAcceptDrops(false);
    m_txt->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_txt->setValidator(new FiltroEdicion(this));
    m_txt->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_txt);
    Colores(Blanco, Negro);
    connect(m_txt, &QLineEdit::textChanged, this, &ctlTextBox::Change);
    // The focus can move inside the form while its window is not the active one (after
    // a message box, before the window manager gives the window back): the box that had
    // the form's focus then learns of it here, when the window's new focus shows.
    m_VigilanciaFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* p_Nuevo) {
        if (m_booConFoco && p_Nuevo && p_Nuevo != m_txt && p_Nuevo->window() == window())
            Salir();
    });
}

// The inner box goes after this object, with the widget's children, and still gets a
// focus-out then when it has the focus: nothing of this object may be reached from it.
ctlTextBox::~ctlTextBox()
{
    disconnect(m_VigilanciaFoco);
    m_txt->removeEventFilter(this);
    disconnect(m_txt, nullptr, this, nullptr);
    delete m_txt->validator();
    m_txt->setValidator(nullptr);
}

bool ctlTextBox::booTabStop() const { return m_txt->focusPolicy() & Qt::TabFocus; }

void ctlTextBox::booTabStop(bool p_booTabStop)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_txt)}) {
        const Qt::FocusPolicy politica = w->focusPolicy();
        w->setFocusPolicy(static_cast<Qt::FocusPolicy>(p_booTabStop ? politica | Qt::TabFocus
                                                                    : politica & ~Qt::TabFocus));
    }
}

QString ctlTextBox::strCaracteresAceptados() const
{
    if (m_strFormato == QLatin1String("NUMERO") || m_strFormato == QLatin1String("IMPORTE"))
        return Digitos + QStringLiteral(",.") + (m_booSigno ? QStringLiteral("-") : QString());
    if (m_strFormato == QLatin1String("CODIGO"))
        return Digitos;
    if (m_strFormato != QLatin1String("TEXTO") || m_booCualquierCaracter)
        return QString();
    return (m_booDigitos ? Digitos : QString()) + (m_booAlfabeticos ? Letras + Letras.toLower() : QString()) +
           (m_booEspacios ? QStringLiteral(" ") : QString()) + m_strOtrosCaracteres;
}

void ctlTextBox::Enfocar()
{
    m_txt->setFocus(Qt::OtherFocusReason);
    if (m_booConFoco)
        ObtenerFoco();
    else
        Entrar();
    QCoreApplication::processEvents();
}

void ctlTextBox::strCodigo(const QString& p_strCodigo) { m_strCodigo = rt::UCase(rt::Trim(p_strCodigo)); }

// The code's leading number, rounded half to even; 0 when it is no 32-bit number.
std::int32_t ctlTextBox::lngCodigo() const
{
    try {
        return rt::CLng(rt::Variant(rt::Val(m_strCodigo)));
    } catch (const rt::Error&) {
        return 0;
    }
}

QString ctlTextBox::Text() const { return rt::Trim(m_txt->text()); }

void ctlTextBox::Text(const QString& p_strTexto)
{
    m_booFijandoTexto = true;
    m_txt->setText(rt::Trim(p_strTexto));
    m_booFijandoTexto = false;
}

void ctlTextBox::lngMaxLength(std::int32_t p_lngLongitud)
{
    if (p_lngLongitud >= 0)
        m_lngMaxLength = p_lngLongitud;
}

void ctlTextBox::strToolTipText(const QString& p_strTexto) { m_txt->setToolTip(p_strTexto); }

void ctlTextBox::intAlineacion(std::int16_t p_intAlineacion)
{
    static const Qt::Alignment alineaciones[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (p_intAlineacion >= 0 && p_intAlineacion <= 2)
        m_txt->setAlignment(alineaciones[p_intAlineacion] | Qt::AlignVCenter);
}

// Enabling or disabling paints the box white; the screen manager paints a disabled box
// yellow afterwards.
void ctlTextBox::Enabled(bool p_booHabilitado)
{
    setEnabled(p_booHabilitado);
    lngBackColor(Blanco);
}

bool ctlTextBox::Enabled() const { return m_txt->isEnabled(); }

void ctlTextBox::lngBackColor(std::int32_t p_lngColor)
{
    QPalette paleta = m_txt->palette();
    paleta.setColor(QPalette::Base, Color(p_lngColor));
    m_txt->setPalette(paleta);
}

std::int32_t ctlTextBox::lngBackColor() const
{
    const QColor color = m_txt->palette().color(QPalette::Base);
    return color.isValid() ? color.red() | (color.green() << 8) | (color.blue() << 16) : Negro;
}

void ctlTextBox::strFormato(const QString& p_strFormato)
{
    const QString formato = rt::UCase(rt::Trim(p_strFormato));
    static const QStringList formatos = {"FECHA", "HORA", "TEXTO", "NUMERO", "IMPORTE", "CODIGO"};
    m_strFormato = formatos.contains(formato) ? formato : QStringLiteral("TEXTO");
}

bool ctlTextBox::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    if (p_Objeto != m_txt)
        return QWidget::eventFilter(p_Objeto, p_Evento);
    switch (p_Evento->type()) {
    case QEvent::KeyPress:
        return booFiltrarTecla(static_cast<QKeyEvent*>(p_Evento));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return m_booClicDeEntrada && booRetenerClicDeEntrada(static_cast<QMouseEvent*>(p_Evento));
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The inner box takes the event first; a change of the active window or a pop-up
        // is no focus change of the form: the box keeps the form's focus meanwhile.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(p_Evento)->reason();
        static_cast<QObject*>(m_txt)->event(p_Evento);
        m_booClicDeEntrada = p_Evento->type() == QEvent::FocusIn && razon == Qt::MouseFocusReason;
        if (p_Evento->type() == QEvent::FocusIn)
            Entrar();
        else if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
            Salir(true);
        return true;
    }
    default:
        return false;
    }
}

// The click that gave the box the focus leaves the whole text selected: the inner box does
// not see its press nor its release. A drag from it selects as in a box that had the focus:
// once the mouse has gone the drag distance with the button down, the inner box gets the
// press and the rest of the drag. True when the event is kept from the inner box.
bool ctlTextBox::booRetenerClicDeEntrada(QMouseEvent* p_Raton)
{
    switch (p_Raton->type()) {
    case QEvent::MouseButtonPress:
        m_PuntoClic = p_Raton->position();
        return true;
    case QEvent::MouseMove: {
        if (!(p_Raton->buttons() & Qt::LeftButton) ||
            (p_Raton->position() - m_PuntoClic).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_booClicDeEntrada = false;
        QMouseEvent pulsacion(QEvent::MouseButtonPress, m_PuntoClic, m_txt->mapToGlobal(m_PuntoClic), Qt::LeftButton,
                              Qt::LeftButton, p_Raton->modifiers());
        QCoreApplication::sendEvent(m_txt, &pulsacion);
        return false;
    }
    default:
        m_booClicDeEntrada = false;
        return true;
    }
}

void ctlTextBox::resizeEvent(QResizeEvent*) { m_txt->setGeometry(rect()); }

void ctlTextBox::changeEvent(QEvent* p_Evento)
{
    if (p_Evento->type() == QEvent::EnabledChange)
        lngBackColor(Blanco);
    QWidget::changeEvent(p_Evento);
}

// The filter's rules in their order; `p_Caracter` comes back as it is to be inserted.
bool ctlTextBox::booTeclaRechazada(std::int32_t p_lngCodigo, QChar& p_Caracter) const
{
    if (p_lngCodigo < PrimerCodigoAlto) {
        if (p_lngCodigo == SaltoLinea || p_lngCodigo == RetornoCarro)
            return true;
    } else if (p_Caracter != u'ñ' && p_Caracter != u'Ñ') {
        return true;
    }
    if (CaracteresNuncaAceptados.contains(p_Caracter))
        return true;
    if (m_lngMaxLength > 0 && m_txt->text().size() >= m_lngMaxLength && !m_txt->hasSelectedText())
        return true;
    return booCaracterRechazado(p_Caracter);
}

// The rules of the format and the box's own character sets.
bool ctlTextBox::booCaracterRechazado(QChar& p_Caracter) const
{
    if (m_strFormato == QLatin1String("TEXTO") && m_booMayusculas)
        p_Caracter = rt::UCase(QString(p_Caracter)).at(0);
    const QString aceptados = strCaracteresAceptados();
    if (!aceptados.isEmpty() && !aceptados.contains(p_Caracter))
        return true;
    return !m_strProhibidos.isEmpty() && m_strProhibidos.contains(p_Caracter);
}

// The characters of an inserted text that the key filter would have let through, as it
// would have inserted them; control characters (line breaks, tabs) are dropped.
QString ctlTextBox::strFiltrarInsercion(const QString& p_strTexto) const
{
    QString strAceptado;
    for (QChar caracter : p_strTexto) {
        const bool booAlto = caracter.unicode() >= PrimerCodigoAlto && caracter != u'ñ' && caracter != u'Ñ';
        if (booAlto || caracter.unicode() < u' ' || CaracteresNuncaAceptados.contains(caracter) ||
            booCaracterRechazado(caracter))
            continue;
        strAceptado += caracter;
    }
    return strAceptado;
}

// True when the key is swallowed: refused, or inserted in its upper-case form.
bool ctlTextBox::booFiltrarTecla(QKeyEvent* p_Tecla)
{
    const std::int32_t lngCodigo = lngCodigoTecla(p_Tecla);
    if (lngCodigo == 0 || lngCodigo == Retroceso || lngCodigo == Tabulador)
        return false;
    // A control character (Ctrl + letter) carries no text of its own on every platform.
    const QChar original = lngCodigo < PrimerCodigoAlto ? QChar(char16_t(lngCodigo)) : p_Tecla->text().at(0);
    QChar caracter = original;
    if (booTeclaRechazada(lngCodigo, caracter))
        return true;
    if (caracter == original)
        return false;
    m_txt->insert(QString(caracter));
    return true;
}

// The box takes the form's focus: the box that had it before in the same window lets it go
// first, so exactly one box shows the focus colours.
void ctlTextBox::Entrar()
{
    if (m_booConFoco)
        return;
    for (ctlTextBox* otra : window()->findChildren<ctlTextBox*>())
        if (otra != this)
            otra->Salir();
    m_booConFoco = true;
    ObtenerFoco();
    emit GotFocus();
}

// A focus-out of the inner box is always a leave; otherwise only the box that holds the
// form's focus leaves.
void ctlTextBox::Salir(bool p_booFocoSale)
{
    if (!m_booConFoco && !p_booFocoSale)
        return;
    m_booConFoco = false;
    PerderFoco();
    // A box of a form that is closing leaves without its leaving check: the form is done.
    if (!forms::FocusReturn::inClosingForm(this))
        emit LostFocus();
}

void ctlTextBox::ObtenerFoco()
{
    m_strValorGotFocus = m_txt->text();
    m_txt->selectAll();
    Colores(Azul, Blanco);
}

void ctlTextBox::PerderFoco()
{
    m_txt->setCursorPosition(0);
    m_txt->deselect();
    Colores(Blanco, Negro);
    AcortarNumero();
}

// Keeps the rightmost integer digits and the leftmost decimal digits that the field
// holds (cut, not rounded); a number within its digits stays exactly as typed.
void ctlTextBox::AcortarNumero()
{
    const QString strTexto = Text();
    if (strTexto.isEmpty() || (m_strFormato != QLatin1String("IMPORTE") && m_strFormato != QLatin1String("NUMERO")))
        return;
    QString strSigno;
    QString strEnteros;
    QString strDecimales;
    ZRG_FOR::voidTrocearNumero(strTexto, strSigno, strEnteros, strDecimales);
    const std::int32_t lngEnteros = m_lngNumeroMaximoDigitos - m_lngDecimales;
    if (lngEnteros <= 0)
        return;
    const std::int32_t lngDecimales = std::max<std::int32_t>(m_lngDecimales, 0);
    if (strEnteros.size() <= lngEnteros && strDecimales.size() <= lngDecimales)
        return;
    strEnteros = strEnteros.right(lngEnteros);
    strDecimales = strDecimales.left(lngDecimales);
    Text(strSigno + (strEnteros.isEmpty() ? QStringLiteral("0") : strEnteros) +
         (strDecimales.isEmpty() ? QString() : QStringLiteral(",") + strDecimales));
}

void ctlTextBox::Colores(std::int32_t p_lngFondo, std::int32_t p_lngTexto)
{
    lngBackColor(p_lngFondo);
    QPalette paleta = m_txt->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::Text, Color(p_lngTexto));
    m_txt->setPalette(paleta);
}
