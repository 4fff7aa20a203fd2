/*
 * Answers each connection to a local socket with the same refusal and counts it. The constructor
 * listens before it starts the thread and names the socket, so clients can connect as soon as it
 * returns; the destructor shuts the socket down to end the thread's accept(), then joins it. The
 * counter is atomic because the test reads it while the thread runs.
 */
#include "ServidorQueCuenta.h"

#include <QFile>
#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

ServidorQueCuenta::ServidorQueCuenta(const QString& ruta)
{
    m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    qstrncpy(direccion.sun_path, QFile::encodeName(ruta).constData(), sizeof direccion.sun_path);
    m_escucha = m_socket >= 0 &&
                ::bind(m_socket, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0 &&
                ::listen(m_socket, 16) == 0;
    if (!m_escucha)
        return;
    m_hilo = std::thread([this] {
        for (int c; (c = ::accept(m_socket, nullptr, nullptr)) >= 0;) {
            ++m_conexiones;
            const timeval espera{2, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
            // The request's head read, a refusal that libcups takes without asking again.
            QByteArray pedido;
            char trozo[4096];
            // Stops at the blank line that ends the head, at the client's end, or after two
            // seconds of silence.
            for (ssize_t n; !pedido.contains("\r\n\r\n") && (n = ::read(c, trozo, sizeof trozo)) > 0;)
                pedido.append(trozo, n);
            const char respuesta[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            [[maybe_unused]] const ssize_t escrito = ::send(c, respuesta, sizeof respuesta - 1, MSG_NOSIGNAL);
            ::shutdown(c, SHUT_WR);
            // Takes in whatever the client still sends, as closing with unread data could reset
            // the connection before it reads the answer.
            while (::read(c, trozo, sizeof trozo) > 0) {
            }
            ::close(c);
        }
    });
    qputenv("CUPS_SERVER", QFile::encodeName(ruta));
    cupsSetServer(QFile::encodeName(ruta).constData());
}

ServidorQueCuenta::~ServidorQueCuenta()
{
    if (m_escucha) {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    ::shutdown(m_socket, SHUT_RDWR);
    ::close(m_socket);
    if (m_hilo.joinable())
        m_hilo.join();
}
