#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>
#include <vector>

// Installation packages: a folder tree carried in one zip file beside it, named as the
// folder. A package holds its index A00000.DAT ("ALIAS | NOMBRE | SUBRUTA" lines) and
// the folder's files as A00001.DAT onward. On a user's machine it is unpacked into that
// folder once per package version (its date, time and length, kept in [CIN] HASH of the
// package's INI file); on a development machine it is built from the folder.
// The development machine is told by three settings of ZRA.INI, section "INSTALACION":
//   CarpetaDesarrollo  the development folder (default "/opt/zra/desarrollo")
//   FicheroDesarrollo  the marker file inside it (default "DESARROLLO.INI")
//   CarpetaPaquetes    where packages are staged (default the development folder + "/PAQUETES")
class clsInstalacionCIN {
public:
    clsInstalacionCIN();

    bool booInstalarPaquete_CIN(const QString& p_strArchivoCIN);
    bool booGenerarPaquete_CIN(const QString& p_strArchivoCIN);
    // Installs the package when it exists, else builds it; the result is not kept.
    void GestionarArchivoCIN(const QString& p_strArchivoCIN);

    // The stamp of a package file: "YYYYMMDD-HHMMSS-" and its length in twelve digits.
    static QString strHashPaquete(const QString& p_strArchivoCIN);
    // "A" and the number in at least five digits, then ".DAT".
    static QString strNombreAlias(std::int32_t p_lngNumero);

private:
    struct Registro {
        QString strOrigen;
        QString strDestino;
        QString strSubRuta;
        QString strNombre;
        QString strAlias;
    };

    static QString strCarpetaPaquete(const QString& p_strArchivoCIN);
    static QString strIniPaquete(const QString& p_strArchivoCIN);
    static bool booPaqueteInstalado(const QString& p_strArchivoCIN);
    QString strNombreCarpetaTrabajo() const;
    static rt::CollectionPtr colLeerRegistro(const QString& p_strLinea);
    static QString strGenerarRegistro(const Registro& p_Registro);
    static bool booRegistroSeguro(const rt::Collection& p_colRegistro);
    static bool booCopiarArchivo(const QString& p_strOrigen, const QString& p_strDestino, bool p_booBorrarOrigen);
    static bool booCrearCarpetaTrabajo(const QString& p_strCarpeta);
    static void EliminarCarpeta(const QString& p_strCarpeta);

    bool booDescomprimirPaquete(const QString& p_strArchivoCIN, const QString& p_strTrabajo);
    bool booCopiarMiembros(const QString& p_strTrabajo, const QString& p_strDestino);
    bool booListarArchivos(const QString& p_strCarpeta, const QString& p_strGeneracion, std::vector<Registro>& p_colRegistros);
    bool booEscribirIndice(const QString& p_strIndice, const std::vector<Registro>& p_colRegistros);
    bool booComprimirPaquete(const QString& p_strArchivoCIN, const QString& p_strIndice,
                             const std::vector<Registro>& p_colRegistros);
};
