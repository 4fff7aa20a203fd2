#pragma once
#include "rtVariant.h"

#include <QString>
#include <QStringList>

// The original's string functions. Positions are 1-based and count UTF-16 characters,
// as the original's strings did. Trim, LTrim and RTrim remove blanks (U+0020) only.
namespace rt {

enum class Compare { Binary = 0, Text = 1 };

QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);  // character by character: the length never changes
QString LCase(const QString& s);
int Len(const QString& s);
QString Left(const QString& s, int length);             // error 5 for a negative length
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start, int length = -1);  // error 5 for start < 1
// Writes `replacement` over `target` from `start` without changing its length (Mid statement).
void MidAssign(QString& target, int start, const QString& replacement, int length = -1);
int InStr(const QString& s, const QString& find, Compare compare = Compare::Binary);
int InStr(int start, const QString& s, const QString& find, Compare compare = Compare::Binary);
int InStrRev(const QString& s, const QString& find, int start = -1, Compare compare = Compare::Binary);
QString Replace(const QString& s, const QString& find, const QString& replacement,
                Compare compare = Compare::Binary);
QString Space(int count);
QString String(int count, QChar character);
// Split of "" gives no element; an empty delimiter gives the whole text as one element.
QStringList Split(const QString& s, const QString& delimiter = QStringLiteral(" "));
QString Join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);
// Code of the first character in the ANSI code page (cp1252); error 5 for "".
int Asc(const QString& s);
// Character of an ANSI code (0..255); error 5 outside that range.
QString Chr(int code);
// Text comparison of the Like operator: "*", "?", "#", "[a-z]", "[!a]"; error 93 for a
// pattern with an unclosed or backward list.
bool Like(const QString& s, const QString& pattern, Compare compare = Compare::Binary);

inline const QString vbCrLf = QStringLiteral("\r\n");
inline const QString vbCr = QStringLiteral("\r");
inline const QString vbLf = QStringLiteral("\n");
inline const QString vbTab = QStringLiteral("\t");
inline const QString vbNullString{};

}  // namespace rt
