#pragma once
// The one exception of the XML layer: malformed or unreadable documents.
#include <QString>

#include <stdexcept>

class EVojXMLError : public std::runtime_error
{
public:
    explicit EVojXMLError(const QString &Message) : std::runtime_error(Message.toStdString()), FMessage(Message) {}
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

// The reader's message for every malformed input.
inline QString InvalidFileFormatText()
{
    return QStringLiteral("Invalid file format");
}
