/*
 * Matches a leading SELECT and its blanks in any case and gives the offset after them: 7 for
 * "SELECT a FROM t".
 */
#include "daoSelectList.h"

#include <QRegularExpression>

namespace dao {

int selectListStart(const QString& sql)
{
    static const QRegularExpression select(QStringLiteral(R"(^\s*SELECT\s+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The closing \b keeps a first column such as "alloy" from being taken for ALL.
    static const QRegularExpression distinct(QStringLiteral(R"(^(DISTINCT|DISTINCTROW|ALL)\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto match = select.match(sql);
    if (!match.hasMatch() || distinct.match(sql.mid(match.capturedEnd())).hasMatch())
        return -1;
    return int(match.capturedEnd());
}

}  // namespace dao
