#pragma once
// The command-line runner: starts the modules and the core object without
// windows, makes the chosen person current, runs one program file and
// reports the page and the error record.
#include <QString>
#include <QStringList>

struct TProgRunOptions
{
    QString Program;
    QString Output;     // empty: <program name>.htm in the current folder
    int PersonKey = -1; // a stored person, or -1
    QString Birth;      // "YYYY-MM-DD HH:MM" (civil time), or empty
    int Sex = 1;        // 0 female, 1 male
    int Lang = -1;      // a language ID, or -1: the program's folder decides
};

// The language a program is written in: the language folder it lies in
// ("<language>/<module>/<name>.prg", as the program keeps them), else
// traditional Chinese.
int ProgramLanguage(const QString &ProgramPath);

// Reads the arguments; false with the message in Error.
bool ParseProgRunOptions(const QStringList &Args, TProgRunOptions &Options, QString &Error);

// 0 when the program ran without error and wrote its page, 1 when the run
// recorded an error or wrote no page,
// 2 when the program or the person could not be loaded. Out receives the
// page path and the error report; Err the messages of the program.
int RunProgram(const TProgRunOptions &Options, QString &Out, QString &Err);
