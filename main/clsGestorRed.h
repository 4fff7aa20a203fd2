#pragma once
#include "ExclusiveFile.h"
#include "daoDatabase.h"

#include <QString>
#include <map>
#include <utility>

// Coordinates the copies of the program that share one working folder: each running
// copy holds a user slot file in the users folder for as long as it runs, and records
// the objects it is changing in the lock table BLOQUEOS of the network database.
// Exclusive access to the network database succeeds only while no other copy is
// connected. An INI file of the program folder can switch the whole management off;
// every operation then succeeds without files or database.
//
// The object's end of life is the explicit call Finalizar, made when the program ends.
class clsGestorRed {
public:
    // Reads the network configuration from the INI files of the program folder.
    explicit clsGestorRed(const QString& strCarpetaPrograma);
    ~clsGestorRed();  // Finalizar, when the owner has not called it
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    QString strBD_RED;
    QString strUsuarioenLinea;

    bool booConectado() const;
    bool booActivo() const;
    bool booInicializar(const QString& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    bool booConectarAccesoExclusivo();
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor);

    // Locks the object and pins the lock for one window of this copy that has it open:
    // a release of all this copy's locks or of all its locks of a kind leaves it, and
    // every connect keeps it or takes it again, until each pin has been let go with
    // SoltarBloqueo, or Desbloquear names the object and value. False when the lock is
    // refused. Without network management only the pin is kept.
    bool booFijarBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    // Lets go of one pin of the lock; the lock goes with its last pin.
    void SoltarBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    // A window of this copy has the object open: some pin holds its lock.
    bool booFijado(const QString& p_strObjeto, const QString& p_strValor) const;

    // End of life: this copy's locks removed (pinned ones too), the connection closed,
    // the slot file closed and deleted. Nothing is left to do afterwards.
    void Finalizar();

    // The slot file name of this copy ("" without a slot).
    const QString& strUsuario() const { return m_strUsuario; }
    // The INI file that decided whether management is on ("" when none did).
    const QString& strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }

private:
    using Bloqueo = std::pair<QString, QString>;  // object and value, upper-cased and trimmed

    static Bloqueo bloqueo(const QString& strObjeto, const QString& strValor);

    void LeerConfiguracionRed(const QString& strCarpetaPrograma);
    bool booCrearUsuario();
    bool booAbrirFicheroUsuario(const QString& strNombre);
    QString strRutaUsuario(const QString& strNombre) const;
    bool booConectar(bool booExclusivo);
    void Desconectar();
    void EliminarUsuario();
    void BorrarBloqueos(const QString& strUsuario);
    void BorrarBloqueosPropios(const QString& strObjeto);
    void RetomarBloqueosFijados();
    bool booInsertarBloqueo(const QString& strObjeto, const QString& strValor);
    QString strUsuarioBloqueo(const QString& strObjeto, const QString& strValor);
    bool booUsuarioEnLinea(const QString& strUsuario);
    void EjecutarIgnorandoErrores(const QString& strSql, const dao::Parameters& parametros);

    bool m_booHabilitado = true;
    QString m_strFicheroConfiguracion;
    QString m_strCarpetaUsuarios;
    win::ExclusiveFile m_ficheroUsuario;
    QString m_strUsuario;
    dao::DatabasePtr m_objBDRed;
    std::map<Bloqueo, int> m_bloqueosFijados;  // each pinned lock, with its number of pins
};
