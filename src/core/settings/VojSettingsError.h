#pragma once
// A settings or chart-options file that exists but cannot be read as one.
// The message is in the program's words and names the file.
#include <QString>

#include <stdexcept>

class EVojSettingsError : public std::runtime_error
{
public:
    explicit EVojSettingsError(const QString &Message) : std::runtime_error(Message.toStdString()), FMessage(Message) {}
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

// The word "SettingsFileError" with the file's name.
QString SettingsFileErrorText(const QString &FileName);
