/*
 * Answers HTTP requests from a table of prepared replies, with listener and sockets living in the
 * server's own thread. Serve fills the table and Requests reads the log from the caller's thread,
 * while Handle uses both from the server's, so lock_ guards them.
 */
#include "LocalHttpServer.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

TLocalHttpServer::TLocalHttpServer()
{
    thread_.start();
    QObject *context = new QObject;
    context->moveToThread(&thread_);
    // Waits until the lambda has run in the new thread, so port_ is set before Url can be called.
    // Port 0 lets the system pick a free one.
    QMetaObject::invokeMethod(
        context,
        [this, context] {
            server_ = new QTcpServer(context);
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
            QObject::connect(server_, &QTcpServer::newConnection, server_, [this] {
                while (QTcpSocket *s = server_->nextPendingConnection())
                    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { Handle(s); });
            });
        },
        Qt::BlockingQueuedConnection);
    // The listener is a child of context and goes with it as the thread ends.
    QObject::connect(&thread_, &QThread::finished, context, &QObject::deleteLater);
}

TLocalHttpServer::~TLocalHttpServer()
{
    thread_.quit();
    thread_.wait();
}

void TLocalHttpServer::Serve(const QString &Path, const QByteArray &Body, int Status)
{
    QMutexLocker l(&lock_);
    answers_.insert(Path, {Status, Body});
}

QString TLocalHttpServer::Url(const QString &Path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(Path);
}

QStringList TLocalHttpServer::Requests() const
{
    QMutexLocker l(&lock_);
    return requests_;
}

void TLocalHttpServer::Handle(QTcpSocket *Socket)
{
    // Part of a request line may arrive first; the next readyRead tries again.
    if (!Socket->canReadLine())
        return;
    const QList<QByteArray> parts = Socket->readLine().split(' ');
    Socket->readAll();
    const QString path = parts.size() > 1 ? QString::fromUtf8(parts.at(1)) : QString();
    Answer answer{404, QByteArray("missing")};
    {
        QMutexLocker l(&lock_);
        requests_.append(path);
        answer = answers_.value(path, answer);
    }
    if (answer.Status == 0)
        return;
    QByteArray reply = "HTTP/1.0 " + QByteArray::number(answer.Status) +
                       " X\r\nContent-Length: " + QByteArray::number(answer.Body.size()) +
                       "\r\nConnection: close\r\n\r\n" + answer.Body;
    Socket->write(reply);
    Socket->disconnectFromHost();
    QObject::connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
}
