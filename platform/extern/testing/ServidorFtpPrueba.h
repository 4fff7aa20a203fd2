#pragma once
// A local FTP server started for one test (pyftpdlib on 127.0.0.1 serving a folder), or
// a silent one that accepts connections and never answers.
#include <QProcess>
#include <QString>
#include <QStringList>

class ServidorFtpPrueba {
public:
    // Serves `carpeta` to the user "usuario" with the password "clave".
    explicit ServidorFtpPrueba(const QString& carpeta)
    {
        iniciar({carpeta, QStringLiteral("usuario"), QStringLiteral("clave")});
    }
    static ServidorFtpPrueba mudo() { return ServidorFtpPrueba(); }
    ServidorFtpPrueba(ServidorFtpPrueba&& otro) noexcept : m_proceso(otro.m_proceso), m_puerto(otro.m_puerto)
    {
        otro.m_proceso = nullptr;
    }
    ~ServidorFtpPrueba()
    {
        if (m_proceso) {
            m_proceso->kill();
            m_proceso->waitForFinished(5000);
            delete m_proceso;
        }
    }
    // "127.0.0.1:port", the address without "ftp://".
    QString direccion() const { return QStringLiteral("127.0.0.1:%1").arg(m_puerto); }
    bool enMarcha() const { return m_puerto > 0; }

private:
    ServidorFtpPrueba() { iniciar({QStringLiteral("--mudo")}); }
    void iniciar(const QStringList& argumentos)
    {
        m_proceso = new QProcess;
        m_proceso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proceso->start(QStringLiteral(KQ_PYTHON_SISTEMA), QStringList{QStringLiteral(KQ_SERVIDOR_FTP)} + argumentos);
        if (m_proceso->waitForStarted(10000) && m_proceso->waitForReadyRead(20000))
            m_puerto = m_proceso->readLine().trimmed().toInt();
    }
    QProcess* m_proceso = nullptr;
    int m_puerto = 0;
};
