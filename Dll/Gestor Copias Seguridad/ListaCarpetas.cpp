/*
 * Builds the drive and folder lists for the folder dialogs out of Qt widgets. The mount points
 * found by colUnidades fill the drive list, and strUnidad maps a folder to the one that holds it.
 * AbrirCarpeta validates a folder, rebuilds the list from the root down and stores the shown path
 * in the widget's "ruta" property, which strCarpeta reads back. Each item carries its full path
 * and its level; the delegate turns the level into indentation when it paints, so the item text
 * stays the bare name.
 */
#include "ListaCarpetas.h"

#include "FilePaths.h"
#include "rtError.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ListaCarpetas {

namespace {

// Draws each folder a step further in, two blanks wide, for each level below the root.
class SangriaCarpetas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem sangrada(option);
        // Only the left edge moves, so the row keeps its right edge and a deep folder has less
        // width for its name.
        sangrada.rect.setLeft(option.rect.left() + intSangria(option, index));
        QStyledItemDelegate::paint(painter, sangrada, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The hint grows by the same indentation that paint takes away, otherwise deep names would
        // be measured too narrow.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(intSangria(option, index), 0);
    }

private:
    static int intSangria(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // With two blanks measuring 8 pixels, a folder at level 3 starts 24 pixels in and the root
        // at 0.
        return index.data(NivelRol).toInt() * option.fontMetrics.horizontalAdvance(QStringLiteral("  "));
    }
};

}  // namespace

QStringList colUnidades()
{
    QStringList unidades{QStringLiteral("/")};
    for (const QStorageInfo& volumen : QStorageInfo::mountedVolumes())
        if (volumen.isValid() && volumen.isReady() && QFileInfo(volumen.rootPath()).isDir() &&
            !unidades.contains(volumen.rootPath()))
            unidades.append(volumen.rootPath());
    // Sorting starts after the first entry so that the root stays at the top.
    std::sort(unidades.begin() + 1, unidades.end());
    return unidades;
}

QString strUnidad(const QString& strCarpeta)
{
    const QString strRuta = QDir::cleanPath(QFileInfo(strCarpeta).absoluteFilePath());
    QString strMejor = QStringLiteral("/");
    // The longest matching mount point wins. The added slash keeps /mnt/usb2 from matching
    // /mnt/usb, and the root needs no match because it is the starting value.
    for (const QString& strUnidadMontada : colUnidades())
        if ((strRuta == strUnidadMontada || strRuta.startsWith(strUnidadMontada + u'/')) &&
            strUnidadMontada.size() > strMejor.size())
            strMejor = strUnidadMontada;
    return strMejor;
}

void LlenarUnidades(QComboBox* unidad)
{
    const QSignalBlocker bloqueo(unidad);
    unidad->clear();
    unidad->addItems(colUnidades());
}

void SeleccionarUnidad(QComboBox* unidad, const QString& strCarpeta)
{
    const QSignalBlocker bloqueo(unidad);
    const QString strDeCarpeta = strUnidad(strCarpeta);
    // A drive missing from the list is added, so the selection below finds an entry.
    if (unidad->findText(strDeCarpeta) < 0)
        unidad->addItem(strDeCarpeta);
    unidad->setCurrentIndex(unidad->findText(strDeCarpeta));
}

void AbrirCarpeta(QListWidget* carpeta, const QString& strCarpeta)
{
    const QString strReal = win::resolvePath(strCarpeta);
    const QFileInfo info(strReal);
    if (strReal.isEmpty() || !info.isDir())
        rt::raise(rt::err::PathNotFound);
    const QDir directorio(info.absoluteFilePath());
    if (!info.isReadable() || !info.isExecutable())
        rt::raise(68);
    const QString strRuta = QDir::cleanPath(directorio.absolutePath());
    if (!dynamic_cast<SangriaCarpetas*>(carpeta->itemDelegate()))
        carpeta->setItemDelegate(new SangriaCarpetas(carpeta));
    // The checks above have raised by now if the folder cannot be shown, so a failure leaves the
    // previous list and its path untouched.
    carpeta->clear();
    // The path from the root, one folder a line, then the sub-folders one step further in.
    QStringList partes = strRuta.split(u'/', Qt::SkipEmptyParts);
    QString strActual = QStringLiteral("/");
    auto agregar = [&](const QString& texto, const QString& ruta, int nivel) {
        auto* item = new QListWidgetItem(texto, carpeta);
        item->setData(RutaRol, ruta);
        item->setData(NivelRol, nivel);
    };
    agregar(QStringLiteral("/"), strActual, 0);
    // For /srv/datos the rows are / at level 0, srv at 1 and datos at 2, and the sub-folders
    // follow at level 3.
    for (int i = 0; i < partes.size(); ++i) {
        strActual = QDir::cleanPath(strActual + u'/' + partes[i]);
        agregar(partes[i], strActual, i + 1);
    }
    // Selected before the sub-folders are added, while the last row is still the current folder.
    carpeta->setCurrentRow(carpeta->count() - 1);
    for (const QString& nombre :
         directorio.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        agregar(nombre, directorio.filePath(nombre), int(partes.size()) + 1);
    carpeta->setProperty("ruta", strRuta);
}

QString strCarpeta(const QListWidget* carpeta)
{
    return carpeta->property("ruta").toString();
}

}  // namespace ListaCarpetas
