/*
 * Gives run-time error numbers their Spanish text and throws the Error that carries both. raise
 * builds an Error, whose constructor takes the caller's description or else looks the number up in
 * the catalogue, with a general text as the last resort, so a thrown error has a description in
 * every case.
 */
#include "rtError.h"

#include <QHash>

namespace rt {

namespace {
const QHash<int, QString>& catalogue()
{
    static const QHash<int, QString> texts = {
        {3, QStringLiteral("Return sin GoSub")},
        {5, QStringLiteral("Llamada a procedimiento o argumento no válido")},
        {6, QStringLiteral("Desbordamiento")},
        {7, QStringLiteral("Memoria insuficiente")},
        {9, QStringLiteral("El subíndice está fuera del intervalo")},
        {11, QStringLiteral("División por cero")},
        {13, QStringLiteral("No coinciden los tipos")},
        {52, QStringLiteral("Nombre o número de archivo incorrecto")},
        {53, QStringLiteral("No se ha encontrado el archivo")},
        {54, QStringLiteral("Modo de archivo incorrecto")},
        {55, QStringLiteral("El archivo ya está abierto")},
        {57, QStringLiteral("Error de E/S en el dispositivo")},
        {58, QStringLiteral("El archivo ya existe")},
        {61, QStringLiteral("Disco lleno")},
        {62, QStringLiteral("La entrada sobrepasa el final del archivo")},
        {63, QStringLiteral("Número de registro incorrecto")},
        {67, QStringLiteral("Demasiados archivos")},
        {68, QStringLiteral("Dispositivo no disponible")},
        {70, QStringLiteral("Permiso denegado")},
        {71, QStringLiteral("El disco no está listo")},
        {75, QStringLiteral("Error de acceso a la ruta o el archivo")},
        {76, QStringLiteral("No se ha encontrado la ruta de acceso")},
        {91, QStringLiteral("Variable de tipo Object o la variable de bloque With no está establecida")},
        {93, QStringLiteral("Cadena de modelo no válida")},
        {94, QStringLiteral("Uso no válido de Null")},
        {424, QStringLiteral("Se requiere un objeto")},
        {438, QStringLiteral("El objeto no admite esta propiedad o método")},
        {457, QStringLiteral("Esta clave ya está asociada con un elemento de esta colección")},
    };
    return texts;
}
}  // namespace

// m_utf8 is built from m_description, so the class must keep declaring them in this order. It
// holds the bytes that what() points to, which last as long as the Error object.
Error::Error(int number, QString description)
    : m_number(number),
      m_description(description.isEmpty() ? errorText(number) : std::move(description)),
      m_utf8(m_description.toUtf8())
{
    // Reached by a number the catalogue lacks, such as 1000, raised without a description. The
    // UTF-8 copy was made from the empty text, so it is made again below.
    if (m_description.isEmpty())
        m_description = QStringLiteral("Error definido por la aplicación o por el objeto");
    if (m_utf8.isEmpty())
        m_utf8 = m_description.toUtf8();
}

QString errorText(int number)
{
    // QHash::value gives an empty string for an unknown number, and the constructor tests for
    // that.
    return catalogue().value(number);
}

void raise(int number, const QString& description)
{
    throw Error(number, description);
}

}  // namespace rt
