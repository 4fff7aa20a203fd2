/*
 * Asks for the folder and name of a new backup file. The form is itself the IDialogoGuardar that
 * the backup manager gets from the factory set in Registrar. Language, start folder and suggested
 * name must be set before Mostrar(), as the first show reads them in Form_Load. Cmd_Click stores
 * the trimmed name and the open folder, and strArchivoEscogido builds the full path from them
 * after the dialog has closed.
 */
#include "F_GUARDAR.h"

#include "ButtonKeys.h"
#include "Control.h"
#include "ListaCarpetas.h"
#include "clsGestorCopiaSeguridad.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Twips to pixels, 15 to one: 4080, 150, 1335, 435 becomes 272, 10, 89, 29.
QRect twips(int x, int y, int w, int h)
{
    return QRect(x / 15, y / 15, w / 15, h / 15);
}

}  // namespace

F_GUARDAR::F_GUARDAR(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_GUARDAR"));
    setModal(true);
    setFixedSize(5565 / 15, 3720 / 15);
    m_unidad = new QComboBox(this);
    m_unidad->setObjectName(QStringLiteral("Unidad"));
    m_unidad->setGeometry(twips(240, 150, 3645, 315));
    m_carpeta = new QListWidget(this);
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    m_carpeta->setGeometry(twips(210, 600, 3645, 2565));
    m_txtArchivo = new QLineEdit(this);
    m_txtArchivo->setObjectName(QStringLiteral("txtArchivo"));
    m_txtArchivo->setGeometry(twips(210, 3300, 3675, 285));
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd"));
        m_cmd[i]->setProperty(forms::IndexProperty, i);
        m_cmd[i]->setGeometry(twips(4080, i == 0 ? 150 : 630, 1335, 435));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
    // Accept starts disabled because the name is empty; setting a suggested name in Form_Load
    // enables it through textChanged.
    m_cmd[0]->setEnabled(false);
    ListaCarpetas::LlenarUnidades(m_unidad);
    connect(m_unidad, &QComboBox::currentIndexChanged, this, [this] { Unidad_Change(); });
    connect(m_carpeta, &QListWidget::itemDoubleClicked, this, [this] { Carpeta_DblClick(); });
    connect(m_txtArchivo, &QLineEdit::textChanged, this, [this] { txtArchivo_Change(); });
}

void F_GUARDAR::Registrar()
{
    clsGestorCopiaSeguridad::setFabricaDialogoGuardarDefecto([] { return std::make_unique<F_GUARDAR>(); });
}

// The cut is at the first dot, so copia.enero.zip and copia both become copia.ZRA. An empty name
// stays empty instead of turning into a bare extension, which keeps the whole path empty after a
// cancel.
QString F_GUARDAR::strForzarExtension(const QString& strNombre)
{
    if (strNombre.isEmpty())
        return {};
    const int intPunto = int(strNombre.indexOf(u'.'));
    return (intPunto >= 0 ? strNombre.left(intPunto) : strNombre) + QStringLiteral(".ZRA");
}

QString F_GUARDAR::strArchivoEscogido() const
{
    return rt::trap(QStringLiteral("Nombre fichero"), QString(), [&] {
        QString strRuta = m_strRuta;
        if (!strRuta.isEmpty() && !strRuta.endsWith(u'/') && !strRuta.endsWith(u'\\'))
            strRuta += u'/';
        return strRuta + strForzarExtension(m_strArchivo);
    });
}

void F_GUARDAR::showEvent(QShowEvent* event)
{
    // Loading once keeps the typed name and the open folder if the dialog is shown again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void F_GUARDAR::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        const bool booEuskera = strIdioma == QLatin1String("E");
        setWindowTitle(booEuskera ? QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena")
                                  : QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
        m_cmd[0]->setText(booEuskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
        m_cmd[1]->setText(booEuskera ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
        if (!strArchivoDefecto.isEmpty())
            m_txtArchivo->setText(strArchivoDefecto);
    });
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        const QString strInicio = strPathDefecto.isEmpty() ? QDir::currentPath() : strPathDefecto;
        ListaCarpetas::AbrirCarpeta(m_carpeta, strInicio);
        ListaCarpetas::SeleccionarUnidad(m_unidad, ListaCarpetas::strCarpeta(m_carpeta));
    });
}

void F_GUARDAR::Unidad_Change()
{
    // An error in opening the drive is dropped without a message; it must not leave the slot as an
    // exception, which Qt does not support.
    try {
        ListaCarpetas::AbrirCarpeta(m_carpeta, m_unidad->currentText());
    } catch (...) {
    }
}

void F_GUARDAR::Carpeta_DblClick()
{
    if (QListWidgetItem* item = m_carpeta->currentItem()) {
        try {
            ListaCarpetas::AbrirCarpeta(m_carpeta, item->data(ListaCarpetas::RutaRol).toString());
        } catch (...) {
        }
    }
}

void F_GUARDAR::txtArchivo_Change()
{
    // Uses the same trim as Cmd_Click, so a name made of spaces alone does not enable the button.
    m_cmd[0]->setEnabled(!rt::Trim(m_txtArchivo->text()).isEmpty());
}

void F_GUARDAR::Cmd_Click(int Index)
{
    rt::trapStep(QStringLiteral("cmd_click"), [&] {
        // Accepting stores both parts of the path; cancelling clears them, so that a choice from
        // an earlier showing does not remain.
        if (Index == 0) {
            m_strArchivo = rt::Trim(m_txtArchivo->text());
            m_strRuta = ListaCarpetas::strCarpeta(m_carpeta);
            m_booAceptar = true;
            accept();
        } else {
            m_strArchivo.clear();
            m_strRuta.clear();
            m_booAceptar = false;
            reject();
        }
    });
}
