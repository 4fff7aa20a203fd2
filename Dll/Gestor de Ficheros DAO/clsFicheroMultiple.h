#pragma once
#include "rtCollection.h"

#include <QString>
#include <cstdint>

// A container file that keeps several whole files one after another. Each stored file
// is preceded by a header line: nine digits (the length of the rest of the line, CR LF
// included), a blank and the brace-list record {size},{name},{description} in cp1252.
// The object keeps the index of the open container in memory and no file handle
// between calls.
class clsFicheroMultiple {
public:
    clsFicheroMultiple();

    // The open container's path; "" when none is open.
    const QString& strNombre() const { return m_strNombre; }
    // Creates an empty container (an existing file is emptied) and opens it.
    bool booCrear(const QString& p_strFichero);
    // Opens the container and reads its index; a failure leaves the object closed.
    bool booAbrir(const QString& p_strFichero);
    // Forgets the container; nothing is written.
    void Cerrar();
    // Appends the file with its description and reads the index again. A failed append
    // leaves the container as it was.
    bool booAgregarFichero(const QString& p_strFichero, const QString& p_strDescripcion);
    // Copies entry p_lngFichero (from 1), or every entry when it is 0, into the folder
    // p_strNuevaRuta (trimmed; the container's own folder when empty, which then comes
    // back in it). p_strNuevoNombre renames a single entry.
    bool booExtraerFichero(std::int32_t p_lngFichero, QString& p_strNuevaRuta, const QString& p_strNuevoNombre);
    std::int32_t lngItemNumero() const { return m_colIndice->count(); }
    // Index entry items, from 1; "" or 0 outside 1..lngItemNumero.
    QString strItemNombre(int p_intIndice) const;
    QString strItemDescripcion(int p_intIndice) const;
    std::int32_t lngItemTamaño(int p_intIndice) const;
    std::int32_t lngItemPosicion(int p_intIndice) const;

private:
    // Reads the index of the container; an empty file has none, one of 1 to 12 bytes is
    // refused without a message.
    bool booCargar();
    rt::CollectionPtr colEntrada(int p_intIndice) const;
    rt::Variant varDeEntrada(int p_intIndice, const QString& p_strClave) const;
    void ExtraerEntrada(int p_intEntrada, const QString& p_strDestino) const;

    QString m_strNombre;
    rt::CollectionPtr m_colIndice;
};
