#pragma once
// A print server that refuses every request ("404 Not Found"), counting the connections:
// how often a program asks the print server, and that it goes on when the server has no
// printers to give.
#include <QString>
#include <atomic>
#include <thread>

class ServidorQueCuenta {
public:
    // Listens on the socket `ruta` (a path of the test's own) and names it to libcups and,
    // through CUPS_SERVER, to the programs the test starts.
    explicit ServidorQueCuenta(const QString& ruta);
    ~ServidorQueCuenta();
    ServidorQueCuenta(const ServidorQueCuenta&) = delete;
    ServidorQueCuenta& operator=(const ServidorQueCuenta&) = delete;

    bool escucha() const { return m_escucha; }
    int conexiones() const { return m_conexiones; }

private:
    int m_socket = -1;
    bool m_escucha = false;
    std::atomic<int> m_conexiones{0};
    std::thread m_hilo;
};
