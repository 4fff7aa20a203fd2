#include "F_ORDEN.h"

#include "DialogoModal.h"
#include "DisenoTwips.h"
#include "clsCampoConsulta.h"
#include "clsGesMSG.h"
#include "clsGesPresentacion.h"
#include "rtError.h"
#include "rtTrap.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <exception>

namespace {

constexpr int TwipsPorPixel = forms::TwipsPerPixel;

// Each step of a handler that ignores its errors.
template <class F>
void sinMensaje(F&& p_Paso)
{
    try {
        p_Paso();
    } catch (const std::exception&) {
    }
}

QListWidgetItem* entrada(const QString& p_strTexto, int p_intDato)
{
    auto* item = new QListWidgetItem(p_strTexto);
    item->setData(Qt::UserRole, p_intDato);
    return item;
}

}  // namespace

F_ORDEN::F_ORDEN() = default;

F_ORDEN::~F_ORDEN() { delete m_Ventana.data(); }

QWidget* F_ORDEN::ventana() const { return m_Ventana.data(); }

QListWidget* F_ORDEN::lst(int p_intIndice) const
{
    auto* lista = DisenoTwips::buscar<QListWidget>(m_Ventana.data(), QStringLiteral("lst"), p_intIndice);
    if (!lista)
        rt::raise(rt::err::ObjectNotSet);
    return lista;
}

void F_ORDEN::Show(QWidget* p_Propietario)
{
    using DisenoTwips::crear;
    delete m_Ventana.data();
    m_Ventana = new DialogoModal([this] { cmdSalir_Click(); }, false, p_Propietario);
    QWidget* frm = m_Ventana.data();
    frm->setObjectName(QStringLiteral("F_ORDEN"));
    frm->setWindowTitle(QString::fromUtf8("Definición de la ordenación de la lista"));
    // A sizable tool window without minimise or maximise button, off the task bar.
    frm->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frm->resize(5490 / TwipsPorPixel, 4485 / TwipsPorPixel);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        frm->move(pantalla->availableGeometry().center() - frm->rect().center());

    auto* fra = crear<QGroupBox>(frm, "Fra", -1, {30, 30, 5385, 3885});
    QFont negrita(QStringLiteral("MS Sans Serif"));
    negrita.setPointSizeF(8.25);
    negrita.setBold(true);
    const char* const etiquetas[] = {"M_LISTA_DISP", "M_LISTA_ORDEN"};
    for (int i = 0; i <= 1; ++i) {
        auto* lbl = crear<QLabel>(fra, "lbl", i, {i == 0 ? 150 : 3090, 210, 2145, 435});
        lbl->setProperty(forms::TagProperty, QString::fromLatin1(etiquetas[i]));
        lbl->setFont(negrita);
        lbl->setAlignment(Qt::AlignCenter);
        lbl->setWordWrap(true);
        lbl->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
        crear<QListWidget>(fra, "lst", i, {i == 0 ? 180 : 3120, 720, 2085, 2985})
            ->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    const char* const flechas[] = {">", ">>", "<", "<<"};
    for (int i = 0; i <= 3; ++i) {
        auto* cmd = crear<QPushButton>(fra, "cmd", i, {2490, 1200 + 450 * i, 435, 405});
        cmd->setText(QString::fromLatin1(flechas[i]));
        cmd->setAutoDefault(false);
        QObject::connect(cmd, &QPushButton::clicked, frm, [this, i] { cmd_Click(i); });
    }
    auto* cmdSalir = crear<QPushButton>(frm, "cmdSalir", -1, {4170, 3990, 1245, 435});
    cmdSalir->setProperty(forms::TagProperty, QStringLiteral("M_SALIR"));
    cmdSalir->setText(QStringLiteral("&Salir"));
    cmdSalir->setAutoDefault(false);
    QObject::connect(cmdSalir, &QPushButton::clicked, frm, [this] { cmdSalir_Click(); });

    Form_Load();
    m_Ventana->exec();
    delete m_Ventana.data();
}

void F_ORDEN::Form_Load()
{
    const QString strTitulo = QStringLiteral("Form Load");
    rt::trapStep(strTitulo, [&] {
        if (!objGesPresentacion || !objGesPresentacion->objGestorMensajes)
            rt::raise(rt::err::ObjectNotSet);
        objGesPresentacion->objGestorMensajes->CargarMensajes(m_Ventana.data(), QStringLiteral("M_FORM_ORDEN"));
    });
    rt::trapStep(strTitulo, [&] { CargarCamposDisponibles(); });
    rt::trapStep(strTitulo, [&] { CargarCamposOrden(); });
    booDatosModificados = false;
}

void F_ORDEN::CargarCamposDisponibles()
{
    QListWidget* lista = lst(0);
    lista->clear();
    if (!objGesPresentacion)
        rt::raise(rt::err::ObjectNotSet);
    int n = 0;
    for (const rt::Variant& valor : *objGesPresentacion->colCampos) {
        ++n;
        const auto objCampo = valor.as<clsCampoConsulta>();
        if (!objCampo->booOrdenable)
            continue;
        bool booElegido = false;
        for (const rt::Variant& orden : *objGesPresentacion->colOrden)
            booElegido = booElegido || orden.as<clsCampoConsulta>()->strNombre == objCampo->strNombre;
        if (!booElegido)
            lista->addItem(entrada(objCampo->strDescripcion, n));
    }
}

void F_ORDEN::CargarCamposOrden()
{
    QListWidget* lista = lst(1);
    lista->clear();
    if (!objGesPresentacion)
        rt::raise(rt::err::ObjectNotSet);
    int n = 0;
    for (const rt::Variant& valor : *objGesPresentacion->colOrden)
        lista->addItem(entrada(valor.as<clsCampoConsulta>()->strDescripcion, ++n));
}

void F_ORDEN::cmd_Click(int p_intIndice)
{
    QList<int> colDatos;
    sinMensaje([&] {
        const QListWidget* lista = lst(p_intIndice <= 1 ? 0 : 1);
        const bool booTodas = p_intIndice == 1 || p_intIndice == 3;
        for (int i = 0; i < lista->count(); ++i) {
            if (booTodas || lista->item(i)->isSelected())
                colDatos << lista->item(i)->data(Qt::UserRole).toInt();
        }
    });
    if (!objGesPresentacion)
        return;
    if (p_intIndice <= 1) {
        for (int n : colDatos) {
            sinMensaje([&] {
                const auto objCampo = objGesPresentacion->colCampos->item(n).as<clsCampoConsulta>();
                objGesPresentacion->colOrden->add(objCampo, objCampo->strNombre);
            });
        }
    } else {
        // From the last to the first, so that the positions still to remove stay valid.
        for (auto it = colDatos.crbegin(); it != colDatos.crend(); ++it)
            sinMensaje([&] { objGesPresentacion->colOrden->remove(*it); });
    }
    if (!colDatos.isEmpty()) {
        booDatosModificados = true;
        sinMensaje([&] { CargarCamposDisponibles(); });
        sinMensaje([&] { CargarCamposOrden(); });
    }
}

void F_ORDEN::cmdSalir_Click()
{
    if (m_Ventana)
        m_Ventana->cerrar();
}
