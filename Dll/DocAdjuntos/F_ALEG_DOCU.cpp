#include "F_ALEG_DOCU.h"

#include "ButtonKeys.h"
#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "rtTrap.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace {

QPlainTextEdit* memo(const QWidget* p_Ventana)
{
    return DisenoTwips::buscar<QPlainTextEdit>(p_Ventana, QStringLiteral("txtMemo"), 0);
}

// The length of the text as stored, with CR LF line breaks.
qsizetype longitudGuardada(const QString& p_strTexto)
{
    return p_strTexto.size() + p_strTexto.count(QLatin1Char('\n'));
}

// Takes the NUL characters out of the text, in one edit; true when there were any. A NUL
// is no text (typing gives none; a paste may bring it) and would cut the stored text short.
bool booQuitarNulos(QPlainTextEdit* p_txt)
{
    const QString strNulo(QChar(0));
    QTextCursor nulo = p_txt->document()->find(strNulo);
    if (nulo.isNull())
        return false;
    QTextCursor edicion(p_txt->document());
    edicion.beginEditBlock();
    for (; !nulo.isNull(); nulo = p_txt->document()->find(strNulo, nulo))
        nulo.removeSelectedText();
    edicion.endEditBlock();
    return true;
}

}  // namespace

F_ALEG_DOCU::~F_ALEG_DOCU() { delete m_Ventana.data(); }

void F_ALEG_DOCU::Show(QWidget* p_Propietario)
{
    CrearVentana(p_Propietario);
    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

QWidget* F_ALEG_DOCU::ventana() const { return m_Ventana.data(); }

void F_ALEG_DOCU::CrearVentana(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    booAceptar = false;
    m_Ventana = new DialogoModal([this] { cmd_Click(1); }, false, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_ALEG_DOCU"));
    frm->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DisenoTwips::colocar(frm, {0, 0, 8700, 6000});
    frm->setFixedSize(frm->size());

    auto* txt = crear<QPlainTextEdit>(frm, "txtMemo", 0, {60, 60, 8580, 5300});
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(txt, &QPlainTextEdit::textChanged, frm, [this] { LimitarTexto(); });
    auto* cmdAceptar = crear<QPushButton>(frm, "cmd", 0, {6180, 5460, 1170, 420});
    auto* cmdCancelar = crear<QPushButton>(frm, "cmd", 1, {7470, 5460, 1170, 420});
    QObject::connect(cmdAceptar, &QPushButton::clicked, frm, [this] { cmd_Click(0); });
    QObject::connect(cmdCancelar, &QPushButton::clicked, frm, [this] { cmd_Click(1); });
    forms::ButtonKeys::setCancelButton(cmdCancelar);
}

void F_ALEG_DOCU::Form_Load()
{
    QWidget* frm = m_Ventana.data();
    const bool booEuskera = strIdioma == QStringLiteral("E");
    auto texto = [booEuskera](const char* p_strCastellano, const char* p_strEuskera) {
        return QString::fromUtf8(booEuskera ? p_strEuskera : p_strCastellano);
    };
    const QString strTitulo = QStringLiteral("Form load");
    rt::trapStep(strTitulo, [&] {
        frm->setWindowTitle(booAlegacion ? texto("Alegaciones", "Alegazioak") : texto("Documentación", "Agiria"));
    });
    rt::trapStep(strTitulo, [&] {
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 0)->setText(texto("&Aceptar", "&Onartu"));
        DisenoTwips::buscar<QPushButton>(frm, "cmd", 1)->setText(texto("&Cancelar", "&Ezeztatu"));
    });
    rt::trapStep(strTitulo, [&] {
        m_booCargando = true;
        QString strMostrado = strTexto;
        memo(frm)->setPlainText(strMostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_lngLongitudAnterior = longitudGuardada(memo(frm)->toPlainText());
        m_booCargando = false;
    });
}

void F_ALEG_DOCU::LimitarTexto()
{
    // What the user types or pastes beyond the limit is dropped. A text given
    // longer than the limit stays whole: it only refuses to grow.
    QPlainTextEdit* txt = memo(m_Ventana.data());
    if (m_booCargando || !txt || booQuitarNulos(txt))  // the text without them comes back here
        return;
    const QString strActual = txt->toPlainText();
    const qsizetype lngPermitida = std::max<qsizetype>(LongitudMaxima, m_lngLongitudAnterior);
    qsizetype intExceso = longitudGuardada(strActual) - lngPermitida;
    if (intExceso <= 0) {
        m_lngLongitudAnterior = longitudGuardada(strActual);
        return;
    }
    QTextCursor cursor = txt->textCursor();
    int intDesde = cursor.position();
    while (intExceso > 0 && intDesde > 0)
        intExceso -= strActual.at(--intDesde) == QLatin1Char('\n') ? 2 : 1;
    cursor.setPosition(intDesde, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    txt->setTextCursor(cursor);
    m_lngLongitudAnterior = longitudGuardada(txt->toPlainText());
}

void F_ALEG_DOCU::cmd_Click(int p_intIndice)
{
    booAceptar = false;
    if (p_intIndice == 0) {
        if (QPlainTextEdit* txt = memo(m_Ventana.data())) {
            strTexto = txt->toPlainText()
                           .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                           .replace(QLatin1Char('\''), QLatin1Char('"'));
            booAceptar = true;
        }
    }
    if (m_Ventana)
        m_Ventana->cerrar();
}
