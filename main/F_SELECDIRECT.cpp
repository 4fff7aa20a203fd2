/*
 * Lets the user walk the folders of a drive and returns the one chosen in strPath. The caller sets
 * strIdioma and strArchivoDefecto before showing the dialog, since both are read on the first
 * show. The drive box, the folder list and the create button all end in AbrirCarpeta, which checks
 * the folder and updates the list, m_strCarpeta and the path label together. Seleccionar then
 * copies m_strCarpeta to strPath. A folder that cannot be opened raises an error inside the
 * trapStep of the handler that asked for it.
 */
#include "F_SELECDIRECT.h"

#include "ButtonKeys.h"
#include "CabeceraInstalacion.h"
#include "FilePaths.h"
#include "General.h"
#include "InputBox.h"
#include "ListClick.h"
#include "ListaCarpetas.h"
#include "ZRG_FIC.h"
#include "rtError.h"
#include "rtStrings.h"
#include "rtTrap.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

#include <algorithm>

using FormasInstalacion::Nombrar;
using FormasInstalacion::rectTwips;

namespace {

// The two tables below fill these fields by position, so a new field needs its text at the same
// place in both of them.
struct Textos {
    QString titulo, destino, unidades, seleccionar, cancelar, crear, nombre;
};

const Textos TEXTOS_ES{QStringLiteral("Seleccionar directorio"), QStringLiteral("Unidad o carpeta destino:"),
                       QStringLiteral("Unidades"),  QStringLiteral("Seleccionar"),
                       QStringLiteral("Cancelar"),  QStringLiteral("Crear Carpeta"),
                       QStringLiteral("Escriba el nombre de la nueva carpeta")};
const Textos TEXTOS_EU{QStringLiteral("Aukeratu Direktorioa"), QStringLiteral("Destinoko unitatea edo karpeta:"),
                       QStringLiteral("Unitateak"),            QStringLiteral("Aukeratu"),
                       QStringLiteral("Utzi"),                 QStringLiteral("Sortu Karpeta"),
                       QStringLiteral("Idatzi karpeta berriaren izena")};

}  // namespace

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Nombrar(this, QStringLiteral("F_SELECDIRECT"));
    setModal(true);

    m_fra = new QFrame(this);
    m_fra->setFrameShape(QFrame::Box);
    Nombrar(m_fra, QStringLiteral("Fra"));
    m_fra->setGeometry(rectTwips(120, 120, 4200, 4560));
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(m_fra);
        Nombrar(m_lbl[i], QStringLiteral("Lbl"), i);
    }
    m_lbl[0]->setGeometry(rectTwips(120, 120, 3960, 255));
    m_lbl[1]->move(rectTwips(120, 420, 0, 0).topLeft());
    m_dir = new QListWidget(m_fra);
    Nombrar(m_dir, QStringLiteral("Dir"));
    m_dir->setGeometry(rectTwips(120, 720, 3960, 2880));
    m_lbl[2]->setGeometry(rectTwips(120, 3720, 3960, 255));
    m_drive = new QComboBox(m_fra);
    Nombrar(m_drive, QStringLiteral("DriveListBox"));
    m_drive->setGeometry(rectTwips(120, 4020, 3960, 330));
    // The drives are added before the change signal is connected; otherwise filling the box would
    // select its first entry and open that folder while the dialog is still being built.
    m_drive->addItems(ListaCarpetas::colUnidades());

    const int arriba[3] = {1320, 3780, 4320};  // select, cancel, create folder (at the top: 120)
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(this);
        Nombrar(m_cmd[i], QStringLiteral("Cmd"), i);
        m_cmd[i]->setGeometry(rectTwips(4440, i == 2 ? 120 : arriba[i], 1320, 375));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    forms::ButtonKeys::setCancelButton(m_cmd[1]);
    forms::ListClick::install(m_dir, [this](QListWidgetItem* item) { Dir_Click(item); });
    connect(m_drive, &QComboBox::currentIndexChanged, this, [this] { DriveListBox_Change(); });
    FormasInstalacion::FijarTamanoCentrado(this, 5880, 4860);
}

QString F_SELECDIRECT::strAcortarRuta(const QString& strRuta, const std::function<bool(const QString&)>& booCabe)
{
    const auto primerSeparador = [](const QString& s) {
        const auto it = std::find_if(s.begin(), s.end(), ZRG_FIC::booEsSeparador);
        return it == s.end() ? -1 : int(it - s.begin());
    };
    const int intCabeza = primerSeparador(strRuta);
    if (intCabeza < 0)
        return strRuta;
    // The step reuses the path's own separator, so a shortened path does not mix / and \.
    const QString strPaso = QStringLiteral("..") + strRuta[intCabeza];
    QString strCabeza = strRuta.left(intCabeza + 1);
    QString strResto = strRuta.mid(intCabeza + 1);
    for (int intSiguiente = primerSeparador(strResto); !booCabe(strCabeza + strResto) && intSiguiente >= 0;
         intSiguiente = primerSeparador(strResto)) {
        strCabeza += strPaso;
        strResto = strResto.mid(intSiguiente + 1);
    }
    return strCabeza + strResto;
}

void F_SELECDIRECT::showEvent(QShowEvent* event)
{
    // The texts and the starting folder wait for the first show because the caller sets the
    // language and folder after construction. Later shows skip the load and keep the folder
    // reached.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

bool F_SELECDIRECT::booEspanol() const { return rt::UCase(strIdioma) == QLatin1String("C"); }

void F_SELECDIRECT::Form_Load()
{
    rt::trapStep(QStringLiteral("Form Load"), [&] {
        const Textos& t = booEspanol() ? TEXTOS_ES : TEXTOS_EU;
        setWindowTitle(t.titulo);
        m_lbl[0]->setText(t.destino);
        m_lbl[2]->setText(t.unidades);
        m_cmd[0]->setText(t.seleccionar);
        m_cmd[1]->setText(t.cancelar);
        m_cmd[2]->setText(t.crear);
        const QString strInicio = strArchivoDefecto.isEmpty() ? QDir::homePath() : win::resolvePath(strArchivoDefecto);
        // This only positions the drive box, with its signals blocked, so the folder has to be
        // opened by the next call.
        SeleccionarUnidad(strInicio);
        AbrirCarpeta(strInicio);
    });
}

void F_SELECDIRECT::DriveListBox_Change()
{
    rt::trapStep(QStringLiteral("Drive Change "), [&] { AbrirCarpeta(m_drive->currentText()); });
}

void F_SELECDIRECT::Dir_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    rt::trapStep(QStringLiteral("Dir List Box"), [&] {
        // The path is copied out first, so the item is not needed once AbrirCarpeta refills the
        // list that holds it.
        const QString strCarpeta = item->data(ListaCarpetas::RutaRol).toString();
        MostrarRuta(strCarpeta);
        AbrirCarpeta(strCarpeta);
    });
}

void F_SELECDIRECT::Cmd_Click(int Index)
{
    rt::trapStep(QStringLiteral("Click Boton"), [&] {
        switch (Index) {
        case 0:
            booAceptado = true;
            // The result is the full path of the last folder opened, not the label's text, which
            // may be shortened with "..".
            strPath = m_strCarpeta;
            accept();
            break;
        case 1:
            reject();
            break;
        default:
            CrearCarpeta();
            break;
        }
    });
}

// The new folder keeps the case of the name typed: the file system tells cases apart.
void F_SELECDIRECT::CrearCarpeta()
{
    const Textos& t = booEspanol() ? TEXTOS_ES : TEXTOS_EU;
    const QString strNombre = forms::InputBox(t.nombre, t.crear);
    if (General::Global().booStrVacio(strNombre))
        return;
    // The folder is made inside the current one and then opened, so Seleccionar returns it
    // directly. If it is not there after the creation, AbrirCarpeta raises the path error.
    const QString strCarpeta = ZRG_FIC::strComponerRuta(m_strCarpeta, rt::Trim(strNombre));
    ZRG_FIC::CrearDirectorio(strCarpeta);
    AbrirCarpeta(strCarpeta);
}

// The folder list shows the folders from the root down to the current one, each a
// step further in, then the current folder's subfolders.
void F_SELECDIRECT::AbrirCarpeta(const QString& strCarpeta)
{
    const QFileInfo info(win::resolvePath(strCarpeta));
    // The check comes before any change, so a refused folder leaves the list and m_strCarpeta on
    // the previous one. A directory also needs execute permission, without which it cannot be
    // entered.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        rt::raise(rt::err::PathNotFound, rt::errorText(rt::err::PathNotFound));
    ListaCarpetas::AbrirCarpeta(m_dir, info.absoluteFilePath());
    // The current folder is read back from the list, so the label and the returned path agree with
    // what the list shows.
    m_strCarpeta = ListaCarpetas::strCarpeta(m_dir);
    MostrarRuta(m_strCarpeta);
}

void F_SELECDIRECT::MostrarRuta(const QString& strRuta)
{
    // The space left is the frame's width less the label's left margin on both sides: 4200 - 2 *
    // 120 = 3960 twips, the width of the list below.
    const int intAncho = m_fra->width() - 2 * m_lbl[1]->x();
    const QFontMetrics medidas(m_lbl[1]->font());
    m_lbl[1]->setText(strAcortarRuta(strRuta, [&](const QString& s) { return medidas.horizontalAdvance(s) <= intAncho; }));
    // The constructor only moves this label and gives it no size, so it must be fitted to each new
    // text.
    m_lbl[1]->adjustSize();
}

void F_SELECDIRECT::SeleccionarUnidad(const QString& strCarpeta)
{
    const QString strRaiz = QStorageInfo(strCarpeta).rootPath();
    // With the signals on, moving the drive box would run DriveListBox_Change and open the drive's
    // root instead of the folder wanted.
    const QSignalBlocker bloqueo(m_drive);
    const int intUnidad = m_drive->findText(strRaiz);
    // A root that is not among the listed drives selects the first entry.
    m_drive->setCurrentIndex(intUnidad >= 0 ? intUnidad : 0);
}
