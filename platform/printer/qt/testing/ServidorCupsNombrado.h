#pragma once
// Names a print server to libcups and, through CUPS_SERVER, to the programs a test starts,
// for as long as it lives; then the server named before (or none) is named again.
#include <QByteArray>
#include <QString>
#include <optional>

class ServidorCupsNombrado {
public:
    explicit ServidorCupsNombrado(const QString& servidor);
    ~ServidorCupsNombrado();
    ServidorCupsNombrado(const ServidorCupsNombrado&) = delete;
    ServidorCupsNombrado& operator=(const ServidorCupsNombrado&) = delete;

private:
    std::optional<QByteArray> m_anterior;
};
