#pragma once
// A small HTTP/1.1 server on 127.0.0.1 that plays the web services: it
// records every request target and answers by path with a fixed XML body,
// or never answers (to run a client into its response time-out).
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class FakeService : public QObject
{
public:
    FakeService()
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, &FakeService::Accept);
    }
    QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }
    // The body answered for a path (the target without its query).
    void SetReply(const QString &path, const QByteArray &body) { replies[path] = body; }

    bool hang = false;
    QStringList requests; // request targets as they came: path and query

private:
    void Accept()
    {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            socket->setParent(&server);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        }
    }
    void Read(QTcpSocket *socket)
    {
        QByteArray &buffer = pending[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
        requests.append(target);
        pending.remove(socket);
        if (hang)
            return;
        const QByteArray body = replies.value(target.section(QLatin1Char('?'), 0, 0));
        socket->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=UTF-8\r\nConnection: close\r\nContent-Length: " +
            QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QString, QByteArray> replies;
    QHash<QTcpSocket *, QByteArray> pending;
};
