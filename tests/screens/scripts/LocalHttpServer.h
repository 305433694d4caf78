#pragma once
// A small HTTP/1.0 server on 127.0.0.1 in a thread of its own: each path
// answers with its status and body, any other path with 404. It records the
// paths it was asked for.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThread>

class QTcpServer;

class TLocalHttpServer
{
public:
    TLocalHttpServer();
    ~TLocalHttpServer();
    // Status 0: the request is read and never answered.
    void Serve(const QString &Path, const QByteArray &Body, int Status = 200);
    QString Url(const QString &Path) const;
    QStringList Requests() const;

private:
    struct Answer
    {
        int Status;
        QByteArray Body;
    };
    void Handle(class QTcpSocket *Socket);
    QThread thread_;
    QTcpServer *server_ = nullptr;
    quint16 port_ = 0;
    mutable QMutex lock_;
    QHash<QString, Answer> answers_;
    QStringList requests_;
};
