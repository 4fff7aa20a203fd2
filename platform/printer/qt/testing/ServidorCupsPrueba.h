#pragma once
// A CUPS server of a test's own: Debian's cupsd on a socket inside the test's folder, with
// its configuration, spool, cache and logs there too, and queues whose device is a folder
// of that test: each job the server has filtered lands there as "<job id>.pdf". The
// machine's own print server is never reached: the server is named to libcups and, through
// CUPS_SERVER, to the programs the test starts.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// A job as the server keeps it, completed or not.
struct TrabajoCups {
    int id = 0;
    QString cola;     // the queue it was sent to
    QString nombre;   // job-name
    int copias = 1;   // copies, 1 when the job names none
    QString papel;    // media, as the program asked
    QString estado;   // "completed", "pending", "processing", "stopped", "canceled", "aborted"
    int hojas = 0;    // job-media-sheets-completed
};

class ServidorCupsPrueba {
public:
    // Starts the server in a new folder of the system's temporary folder (short, for the
    // socket's path) and makes it the print server of this process and of the programs it
    // starts; the folder goes with the server.
    ServidorCupsPrueba();
    ~ServidorCupsPrueba();
    ServidorCupsPrueba(const ServidorCupsPrueba&) = delete;
    ServidorCupsPrueba& operator=(const ServidorCupsPrueba&) = delete;

    bool enMarcha() const { return m_enMarcha; }
    // Why the server is not running ("" while it is).
    QString motivo() const { return m_motivo; }
    QString socket() const;

    // A queue for PDF on A4 or Letter paper, Letter unless a job asks (so that a job on A4
    // shows the program asked for it); its jobs land in salida(cola).
    bool anyadirCola(const QString& cola, bool porDefecto = false);
    bool quitarCola(const QString& cola);
    QString salida(const QString& cola) const;

    // Every job of the server, oldest first.
    std::vector<TrabajoCups> trabajos() const;
    // Waits until `cuantos` jobs are completed (or one failed), at most `ms` milliseconds.
    bool esperarTrabajos(int cuantos, int ms = 60000) const;
    // The file a completed job wrote.
    QString fichero(const TrabajoCups& trabajo) const;
    // The server's error log, to tell why a job failed.
    QString registro() const;

private:
    bool iniciar();
    bool ejecutar(const QString& programa, const QStringList& argumentos, QString* salida = nullptr) const;
    QString ruta(const QString& nombre) const;

    QTemporaryDir m_carpeta;
    std::unique_ptr<QProcess> m_cupsd;
    bool m_enMarcha = false;
    QString m_motivo;
};
