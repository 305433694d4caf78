#pragma once
// Whether a message meant for the user speaks of the program's set-up
// files instead of the user's own words: a file name ("….ini"), a settings
// group ("[Site]") or a key to write ("Hosts=").
#include <QRegularExpression>
#include <QString>

namespace userwords {

inline bool NamesASetting(const QString &Message)
{
    static const QRegularExpression setting(QStringLiteral(R"(\.ini\b|\[[A-Za-z]+\]|\b[A-Za-z]+=)"));
    return setting.match(Message).hasMatch();
}

} // namespace userwords
