#pragma once
#include "daoDatabase.h"

#include <QString>
#include <map>
#include <memory>
#include <utility>

class ClsProcesadorImpresion;

// The print engines of a run: one per model and language, started on first use with the
// print program's folder of page pictures, its code and version and its print tables, and
// kept for the run, so that the print definitions are loaded once and not for every
// declaration. An engine that does not start is not kept: the next declaration tries again.
// At the end every engine removes the temporary folders of its copies.
class clsProcesadoresImpresion {
public:
    explicit clsProcesadoresImpresion(dao::DatabasePtr p_Dtb);
    ~clsProcesadoresImpresion();
    clsProcesadoresImpresion(const clsProcesadoresImpresion&) = delete;
    clsProcesadoresImpresion& operator=(const clsProcesadoresImpresion&) = delete;

    // The started engine of the model; nullptr after the engine's own boxes when it fails.
    std::shared_ptr<ClsProcesadorImpresion> objProcesador(const QString& p_strIdioma, const QString& p_strModelo);

private:
    dao::DatabasePtr m_Dtb;
    std::map<std::pair<QString, QString>, std::shared_ptr<ClsProcesadorImpresion>> m_Procesadores;
};
