// Step 3 of the import wizard: every stored record, in storage order, handed to the host
// with the records of its ancestors and with the next record; the host's messages listed.
#include "F_IMPORTAR.h"

#include "F_AVANCE.h"
#include "IAppImportacion.h"
#include "clsDatoImp.h"
#include "clsGesImportacion.h"
#include "rtError.h"
#include "rtMsgBox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace {
// Limit of the on-screen list; messages past it are discarded while the import itself goes on.
constexpr int MaximoLineas = 500;
}

// Runs through m_colDatos by position, so records reach the host in the order AlmacenarDato added
// them. A step that fails shows its message and the loop continues with the following step or
// record.
void F_IMPORTAR::RealizarImportacion()
{
    bool booError = false;
    const auto paso = [&](auto&& p_Accion) {
        try {
            p_Accion();
        } catch (const rt::Error& e) {
            rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Realizar Importación"));
            booError = true;
        }
    };
    // Lives outside the loop because the host sets it while handling one record and it acts on the
    // next. If the host sets it at record 4, record 5 is not handed over and the flag is cleared,
    // and record 6 goes to the host again.
    bool booSaltarSiguiente = false;
    lstErrores->clear();
    // The host is called before the number of records is read, so intTotal reflects whatever
    // m_colDatos holds when the host returns.
    AvisarAntesDeImportar();
    QLabel* lbl9 = etiqueta(QStringLiteral("lbl"), 9);
    lbl9->setText(strObtenerMensaje(QStringLiteral("M_IMPORTANDO")));
    const int intTotal = m_colDatos->count();
    F_AVANCE frmAvance;
    frmAvance.lngMaximo = intTotal;
    frmAvance.lngMinimo = 1;
    frmAvance.lngIncremento = 1;
    frmAvance.booAutoReverse = true;
    frmAvance.strCancelar(strObtenerMensaje(QStringLiteral("M_CANCELAR")));
    frmAvance.strTitulo(strObtenerMensaje(QStringLiteral("M_IMPORTANDO")));
    frmAvance.Show();
    for (int i = 1; i <= intTotal; ++i) {
        paso([&] { frmAvance.Avanzar(QString::number(i) + u'/' + QString::number(intTotal)); });
        // Lets the windows repaint and react during the loop, which otherwise holds the interface
        // thread until the last record.
        QCoreApplication::processEvents();
        // New collections for each record: a group is keyed by entity name, so one reused from the
        // previous record would already hold the same keys.
        auto colGrupo = rt::Collection::create();
        auto colGrupoSiguiente = rt::Collection::create();
        QString strEntidad;
        QString strEntidadSiguiente;
        paso([&] {
            const auto objDato = m_colDatos->item(i).as<clsDatoImp>();
            strEntidad = objDato->strEntidad;
            ObtenerDatosImportacion(colGrupo, objDato);
        });
        paso([&] {
            // The last record has no successor; the host then gets an empty group and an empty
            // entity name for the next one.
            if (i < intTotal) {
                const auto objSiguiente = m_colDatos->item(i + 1).as<clsDatoImp>();
                ObtenerDatosImportacion(colGrupoSiguiente, objSiguiente);
                strEntidadSiguiente = objSiguiente->strEntidad;
            }
        });
        // Replacement needs both conditions: step 1 found records that already exist and the user
        // chose the second option. A checked option alone has no effect when nothing exists yet.
        bool booSustituir = m_booRegistrosExistentes && opt[1]->isChecked();
        if (!booSaltarSiguiente) {
            auto colMensajes = rt::Collection::create();
            paso([&] {
                if (!objGesImportacion->objAppImportacion)
                    rt::raise(rt::err::ObjectNotSet);
                objGesImportacion->objAppImportacion->booImportar(colGrupo, strEntidad, colGrupoSiguiente,
                                                                  strEntidadSiguiente, booSaltarSiguiente,
                                                                  booSustituir, true, colMensajes);
            });
            if (!booError)
                while (colMensajes->count() > 0) {
                    // Messages are taken from the front, which keeps their order. Each one is
                    // removed even when the list is full, since the loop ends when the collection
                    // is empty.
                    if (lstErrores->count() < MaximoLineas) {
                        lstErrores->addItem(colMensajes->item(1).toString());
                        lstErrores->setCurrentRow(lstErrores->count() - 1);
                    }
                    colMensajes->remove(1);
                }
        } else {
            booSaltarSiguiente = false;
        }
    }
    frmAvance.Descargar(true);
    lbl9->setText(strObtenerMensaje(QStringLiteral("M_FINAL_IMPORTACION")));
    cmd[0]->setEnabled(false);
    cmd[1]->setEnabled(false);
}

// Fills the group from the record upwards: its own values first, then parent, grandparent and so
// on, each under its entity name. If the walk fails, the error is shown and the group keeps the
// ancestors added up to that point.
void F_IMPORTAR::ObtenerDatosImportacion(const rt::CollectionPtr& p_colGrupo, const std::shared_ptr<clsDatoImp>& p_objDato)
{
    try {
        p_colGrupo->add(p_objDato->colMac, p_objDato->strEntidad);
        // A host may change the keys while it validates: the walk ends at a key that
        // names no stored record or that it has already passed.
        QSet<QString> vistas{p_objDato->strClave};
        QString strClavePadre = p_objDato->strClavePadre;
        while (!strClavePadre.isEmpty()) {
            // For example, K_7 with parent K_3 whose parent is K_7 stops here when K_7 comes up
            // again; without the check the loop would not end.
            if (vistas.contains(strClavePadre))
                rt::raise(rt::err::InvalidCall, QStringLiteral("La clave '") + strClavePadre +
                                                    QStringLiteral("' se repite en la cadena de registros superiores."));
            vistas.insert(strClavePadre);
            const auto objPadre = m_colDatos->item(strClavePadre).as<clsDatoImp>();
            p_colGrupo->add(objPadre->colMac, objPadre->strEntidad);
            strClavePadre = objPadre->strClavePadre;
        }
    } catch (const rt::Error& e) {
        rt::MsgBox(e.description(), rt::vbInformation, QStringLiteral("Obtener Datos Importación"));
    }
}

// Gives the host access to this window before the import. With no host nothing happens, and an
// exception from the host is swallowed so that the import still starts.
void F_IMPORTAR::AvisarAntesDeImportar()
{
    try {
        if (objGesImportacion->objAppImportacion)
            objGesImportacion->objAppImportacion->AntesDeImportar(*this);
    } catch (...) {
    }
}
