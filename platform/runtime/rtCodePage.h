#pragma once
#include <QByteArray>
#include <QString>

// The Windows code pages the system's files use: 1252 ("ANSI") and 850 ("OEM").
// One byte a character; a character the page lacks becomes "?".
namespace rt {

QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);
QByteArray toCp850(const QString& text);
QString fromCp850(const QByteArray& bytes);

}  // namespace rt
