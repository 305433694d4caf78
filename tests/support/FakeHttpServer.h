#pragma once
// An HTTP/1.1 server on 127.0.0.1 (or another loopback address, such as
// 127.0.0.2 for a second host) on the test's own thread that plays a web
// service: each whole request (line, headers and the body its
// Content-Length announces) goes to the test's handler, whose answer is sent
// back and the connection closed. Every request is kept for the test to
// look at.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

struct TFakeRequest
{
    QByteArray Method;
    QString Path; // without the query
    QUrlQuery Query;
    QByteArray RawQuery;                   // the query as it came, without "?"
    QHash<QByteArray, QByteArray> Headers; // names in lower case
    QByteArray Body;
};

struct TFakeReply
{
    using THeaders = QList<QPair<QByteArray, QByteArray>>;
    TFakeReply(int S = 200, QByteArray B = {}, QByteArray Type = "text/plain", THeaders More = {})
        : Status(S), Body(std::move(B)), ContentType(std::move(Type)), Headers(std::move(More))
    {
    }
    int Status;
    QByteArray Body;
    QByteArray ContentType;
    THeaders Headers; // more headers, as sent
};

class TFakeHttpServer : public QObject
{
public:
    using THandler = std::function<TFakeReply(const TFakeRequest &)>;

    explicit TFakeHttpServer(THandler Handler, const QHostAddress &Address = QHostAddress(QHostAddress::LocalHost))
        : handler_(std::move(Handler))
    {
        server_.listen(Address, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
    }
    QString Url(const QString &Path = QString()) const
    {
        return QStringLiteral("http://%1:%2").arg(server_.serverAddress().toString()).arg(server_.serverPort()) + Path;
    }
    QList<TFakeRequest> Requests;

    // The parts of a multipart body, each as its headers and its content.
    static QList<QPair<QByteArray, QByteArray>> Parts(const TFakeRequest &Request)
    {
        QList<QPair<QByteArray, QByteArray>> parts;
        const QByteArray type = Request.Headers.value("content-type");
        const qsizetype at = type.indexOf("boundary=");
        if (at < 0)
            return parts;
        const QByteArray boundary = "--" + type.mid(at + 9).replace('"', "");
        qsizetype from = Request.Body.indexOf(boundary);
        while (from >= 0) {
            const qsizetype start = from + boundary.size() + 2;
            const qsizetype next = Request.Body.indexOf("\r\n" + boundary, start);
            if (next < 0)
                break;
            const QByteArray chunk = Request.Body.mid(start, next - start);
            const qsizetype head = chunk.indexOf("\r\n\r\n");
            parts.append({chunk.left(head), chunk.mid(head + 4)});
            from = next + 2;
        }
        return parts;
    }
    // The fields of a multipart form: name to content, in order.
    static QList<QPair<QByteArray, QByteArray>> FormParts(const TFakeRequest &Request)
    {
        QList<QPair<QByteArray, QByteArray>> fields;
        for (const auto &[headers, content] : Parts(Request)) {
            const qsizetype name = headers.indexOf("name=\"") + 6;
            fields.append({headers.mid(name, headers.indexOf('"', name) - name), content});
        }
        return fields;
    }

private:
    void Accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void Read(QTcpSocket *Socket)
    {
        QByteArray &buffer = pending_[Socket];
        buffer += Socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        TFakeRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.Headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        request.Method = first.value(0);
        const QUrl target(QString::fromLatin1(first.value(1)));
        request.Path = target.path();
        request.Query = QUrlQuery(target);
        request.RawQuery = first.value(1).mid(first.value(1).indexOf('?') + 1);
        if (!first.value(1).contains('?'))
            request.RawQuery.clear();
        request.Body = buffer.mid(end + 4, length);
        pending_.remove(Socket);
        Requests.append(request);
        const TFakeReply reply = handler_(request);
        QByteArray extra;
        for (const auto &[name, value] : reply.Headers)
            extra += name + ": " + value + "\r\n";
        Socket->write("HTTP/1.1 " + QByteArray::number(reply.Status) + " X\r\nContent-Type: " + reply.ContentType +
                      "\r\nContent-Length: " + QByteArray::number(reply.Body.size()) + "\r\n" + extra +
                      "Connection: close\r\n\r\n" + reply.Body);
        Socket->disconnectFromHost();
    }

    THandler handler_;
    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> pending_;
};
