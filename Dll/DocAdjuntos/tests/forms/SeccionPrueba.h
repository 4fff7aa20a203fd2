#pragma once
// What the tests of the documents' section dialogs share: a copy of the built documents'
// database with the environment open on it, the dialogs' controls by name and index, the
// entries of a list, the captions still holding their design placeholder, a first field
// of a query and a picture of the window when asked for.
#include "EntornoDocumentos.h"
#include "FormControls.h"
#include "ScreenFonts.h"
#include "TestApplication.h"
#include "ctlTextBox.h"
#include "rtClock.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTest>

class SeccionPrueba : public EntornoDocumentos {
protected:
    void Abrir(const char* p_strDocumento)
    {
        // The dialogs' fonts as the program installs them.
        forms::useInstalledScreenFonts();
        ASSERT_TRUE(PRINCIPAL::booInicializarSesion(false, p_strDocumento, "C"));
    }
    template <class T>
    static T* Control(QWidget& p_w, const char* p_strNombre, int p_i)
    {
        return qobject_cast<T*>(forms::findControl(&p_w, p_strNombre, p_i).widget());
    }
    static ctlTextBox* txt(QWidget& p_w, int p_i) { return Control<ctlTextBox>(p_w, "txt", p_i); }
    static QComboBox* cbo(QWidget& p_w, int p_i) { return Control<QComboBox>(p_w, "cbo", p_i); }
    static QCheckBox* chk(QWidget& p_w, int p_i) { return Control<QCheckBox>(p_w, "chk", p_i); }
    static QStringList Entradas(QComboBox* p_cbo)
    {
        QStringList entradas;
        for (int i = 0; i < p_cbo->count(); ++i)
            entradas << p_cbo->itemText(i);
        return entradas;
    }
    static QString Elegida(QComboBox* p_cbo) { return p_cbo->currentIndex() < 0 ? "<ninguna>" : p_cbo->currentText(); }
    // The user picks the entry with that text.
    static void Elegir(QComboBox* p_cbo, const QString& p_strTexto)
    {
        const int i = p_cbo->findText(p_strTexto);
        ASSERT_GE(i, 0) << p_strTexto.toStdString();
        p_cbo->setCurrentIndex(i);
        emit p_cbo->activated(i);
    }
    // The texts the user sees that still end in the design placeholder "_".
    static QStringList Marcadores(QWidget& p_w)
    {
        QStringList marcadores;
        if (p_w.windowTitle().endsWith(u'_'))
            marcadores << p_w.windowTitle();
        for (QWidget* hijo : p_w.findChildren<QWidget*>()) {
            QString texto;
            if (auto* etiqueta = qobject_cast<QLabel*>(hijo))
                texto = etiqueta->text();
            else if (auto* boton = qobject_cast<QAbstractButton*>(hijo))
                texto = boton->text();
            else if (auto* marco = qobject_cast<QGroupBox*>(hijo))
                texto = marco->title();
            if (texto.endsWith(u'_'))
                marcadores << hijo->objectName() + ": " + texto;
        }
        return marcadores;
    }
    static QString Leer(const QString& p_strSQL)
    {
        auto rs = PRINCIPAL::goAlmacen->Dtb()->openRecordset(p_strSQL);
        return rs->eof() ? QStringLiteral("<ninguna>") : rs->field(0).text();
    }
    static void Capturar(QWidget& p_w, const QString& p_strArchivo)
    {
        if (const QByteArray carpeta = qgetenv("KQ_CAPTURAS"); !carpeta.isEmpty())
            p_w.grab().save(QDir(QString::fromLocal8Bit(carpeta)).filePath(p_strArchivo + ".png"));
    }
    // Whether the focus lies in the control (a typed box holds its own line edit).
    static bool Enfocado(QWidget* p_Control)
    {
        QWidget* foco = QApplication::focusWidget();
        return foco && (foco == p_Control || p_Control->isAncestorOf(foco));
    }
    QString Cajas() { return m_cajas->prompts().join("|"); }
};
