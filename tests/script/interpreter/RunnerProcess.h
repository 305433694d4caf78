#pragma once
// Runs the command-line runner voj-prog as a child process with its own home
// folder, for the tests that drive programs the way a user's shell does.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

inline QByteArray ReadAll(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct RunResult
{
    int ExitCode = -1;
    QString Out, Err;
};

// AsUser: the runner finds its folders as it does for a user whose home is
// Home (its delivered data beside it), not below the test's home override.
inline RunResult RunRunner(const QStringList &Args, const QString &Home, bool AsUser = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (AsUser) {
        env.remove(QStringLiteral("VOJ_HOME_DIR"));
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), Home);
    } else {
        env.insert(QStringLiteral("VOJ_HOME_DIR"), Home);
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VOJ_PROG_RUNNER), Args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
