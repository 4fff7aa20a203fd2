#pragma once
#include "ICompresor.h"
#include "IDialogoGuardar.h"
#include "rtCollection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Saves files of the work folder (the user database) into a backup archive: a text
// header naming the members, then each member compressed with the PKWARE wrapper. A
// new archive is verified member by member against the files it was made from before
// it takes the place of the chosen file, so a failed save never spoils an earlier one.
class clsGestorCopiaSeguridad {
public:
    using FabricaCompresor = std::function<std::unique_ptr<ICompresor>()>;
    using FabricaDialogoGuardar = std::function<std::unique_ptr<IDialogoGuardar>()>;
    // The step that a read member goes through: its path in the folder, the temporary
    // file with its compressed bytes; it may ask to cancel.
    using PasoMiembro = std::function<bool(const QString& strRuta, const QString& strComprimido, bool& booCancelado)>;

    // Without arguments: the PKWARE wrapper and the dialog registered by the forms library.
    explicit clsGestorCopiaSeguridad(FabricaCompresor fabricaCompresor = {}, FabricaDialogoGuardar fabricaDialogo = {});

    // The save dialog every new manager shows unless it is given another.
    static void setFabricaDialogoGuardarDefecto(FabricaDialogoGuardar fabrica);

    QString strClave;
    QString strCarpetaTrabajo;
    QString strCarpetaSeleccionArchivos;
    QString strModelo;
    std::int16_t intEjercicio = 0;
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;
    QString strFIni;
    rt::CollectionPtr colConsultas = rt::Collection::create();
    QString strFicheroBAK;
    QString strTituloListaElementos;
    QString strTituloNumElementos;

    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // p_strFichero: the archive's path ("" when writing it failed); True also after a
    // cancel, with p_booCancelado True.
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado);

    // The archive's routines, also for the restore.
    static QString Ajustar(const QString& strTexto, int intAncho);
    static QString ComponerRuta(const QString& strCarpeta, const QString& strNombre);
    bool RecuperarCabeceras(const QString& strArchivo);
    bool RecomponerFicheros(const QString& strArchivo, bool booVerificacion, bool& booCancelado,
                            const QString& strCarpeta, QString& strUltimoFichero, const PasoMiembro& paso);

private:
    struct Fichero {
        QString SUBRUTINA;
        QString NOMBRE;
    };
    struct Cabecera {
        QString SUBRUTINA;
        QString NOMBRE;
        QString TAMCOMP;
        QString TAMORIG;
    };

    QString strNombreArchivoDefecto() const;
    bool RellenarCabeceras(const QString& strSubRuta, const QString& strNombre, qint64 lngComprimido,
                           qint64 lngOriginal);
    bool AgregarFicheroBinario(const QString& strDestino, const QString& strOrigen);
    bool CrearFichero(const QString& strComprimidos, const QString& strArchivo);
    bool ConcatenarFicheros(const QString& strDestino, const QString& strOrigen);
    bool ComprobarCopiaSeguridad(const QString& strArchivo);
    bool booComprobarArchivo(const QString& strComprimido, const QString& strFichero);
    bool booComprimirMiembros(const QString& strComprimidos);
    bool booMostrarDialogo(QString& p_strFichero, bool& p_booCancelado);
    void MostrarClaveErronea() const;

    FabricaCompresor m_fabricaCompresor;
    FabricaDialogoGuardar m_fabricaDialogo;
    std::vector<Fichero> m_colFicheros;
    std::vector<Cabecera> m_colCabeceras;
};
