#pragma once
#include "ClsConversionBD.h"
#include "ICompresor.h"
#include "IDialogoElegir.h"
#include "IDialogoGuardar.h"
#include "IInformeCopia.h"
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
// A restore takes the members back into a staging folder, shows what a one-member
// archive holds for the user to accept, and only then puts the result in place of the
// work-folder file of its name, copied or carried over by the converter.
class clsGestorCopiaSeguridad {
public:
    using FabricaCompresor = std::function<std::unique_ptr<ICompresor>()>;
    using FabricaDialogoGuardar = std::function<std::unique_ptr<IDialogoGuardar>()>;
    using FabricaDialogoElegir = std::function<std::unique_ptr<IDialogoElegir>()>;
    using FabricaInforme = std::function<std::unique_ptr<IInformeCopia>()>;
    // The step that a read member goes through: its path in the folder, the temporary
    // file with its compressed bytes; it may ask to cancel.
    using PasoMiembro = std::function<bool(const QString& strRuta, const QString& strComprimido, bool& booCancelado)>;

    // Without arguments: the PKWARE wrapper and the dialogs and report registered by the
    // forms library.
    explicit clsGestorCopiaSeguridad(FabricaCompresor fabricaCompresor = {}, FabricaDialogoGuardar fabricaDialogo = {},
                                     FabricaDialogoElegir fabricaElegir = {}, FabricaInforme fabricaInforme = {});

    // The save and open dialogs and the contents report every new manager shows unless
    // it is given others.
    static void setFabricaDialogoGuardarDefecto(FabricaDialogoGuardar fabrica);
    static void setFabricaDialogoElegirDefecto(FabricaDialogoElegir fabrica);
    static void setFabricaInformeDefecto(FabricaInforme fabrica);

    QString strClave;
    QString strCarpetaTrabajo;
    QString strCarpetaSeleccionArchivos;
    std::shared_ptr<ClsConversionBD> objConversorBD = std::make_shared<ClsConversionBD>();
    QString strModelo;
    std::int16_t intEjercicio = 0;
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;
    QString strFIni;
    rt::CollectionPtr colConsultas = rt::Collection::create();
    QString strFicheroBAK;
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    // The bytes free on the disk of a folder; the disk's own figure when not set.
    std::function<qint64(const QString& strCarpeta)> fnEspacioLibre;

    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // p_strFichero: the archive's path ("" when writing it failed); True also after a
    // cancel, with p_booCancelado True.
    bool booSalvar(QString& p_strFichero, bool& p_booCancelado);
    // True also after a cancel or a refused report, with p_booCancelado True. Only a
    // member named like a file of the file list may replace a work-folder file.
    bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);
    // The archive chosen in the last restore's dialog; "" when none was chosen.
    QString strArchivoElegido() const { return m_strArchivoElegido; }

    // Removes from the work folder (and its numbered copies) what an interrupted save or
    // restore left: temporaries no running process holds, and the staging folder of a
    // restore that no process is running. Never an archive.
    static void LimpiarRestos(const QString& strCarpeta);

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
    bool booCastellano() const;

    // booDanada: the member is damaged, or a database refused as damaged or foreign (a failure,
    // not a cancel).
    // strExtraido receives the decompressed member once accepted (the caller deletes it).
    bool AceptarContenido(const QString& strArchivo, const QString& strComprimido, bool& booDanada,
                          QString& strExtraido);
    // strExtraido, when given, is the member already decompressed: it is moved into place.
    bool DescomprimirFichero(const QString& strDestino, const QString& strComprimido,
                             const QString& strExtraido = QString());
    static bool booExisteRuta(const QString& strRuta);
    QString strCrearTemporal() const;
    bool booCabeEnDisco(qint64 lngComprimidos, qint64 lngOriginales) const;
    bool booExtraerMiembro(const QString& strComprimido, const QString& strDestino) const;
    bool booPrepararCarpeta(const QString& strCarpeta) const;
    bool booElegirArchivo(QString& strArchivo, bool& p_booCancelado);
    bool booMiembrosEsperados() const;
    bool booPonerEnSuSitio(const QString& strUltimo, bool p_booUtilizarConversor);
    bool booGuardarActual(const QString& strActual);
    bool booGuardarCopia(const QString& strFichero, const QString& strNombre);
    bool booMostrarInforme(const QString& strArchivo, const QString& strBD);
    QString strCopiaNumerada(const QString& strNombre) const;

    FabricaCompresor m_fabricaCompresor;
    FabricaDialogoGuardar m_fabricaDialogo;
    FabricaDialogoElegir m_fabricaElegir;
    FabricaInforme m_fabricaInforme;
    std::vector<Fichero> m_colFicheros;
    std::vector<Cabecera> m_colCabeceras;
    QString m_strArchivoElegido;
    // Where a restore keeps its temporary files ("" for the temporary folder): in its
    // staging folder, which goes with all of them however the restore ends.
    QString m_strCarpetaTemporales;
    qint64 m_lngOriginal = -1;  // the size of the member being handed on, from the header
};
