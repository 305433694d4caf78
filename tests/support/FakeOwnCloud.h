/*
 * The server recomputes an HMAC-SHA256 over a request's method, path, parameters, timestamp and
 * nonce, and counts and refuses a mismatch. A POST uploads an archive, and its form fields take
 * the place of the query in the signed text; other methods choose a command with x and an archive
 * with bid. Both ways work on the one map of archives, which a test can also fill or inspect.
 */
#pragma once
// The program's own cloud played on 127.0.0.1 for the tests.
#include "core/cloud/VojOwnCloud.h"
#include "support/FakeHttpServer.h"
#include <QMap>
#include <QMessageAuthenticationCode>

// A server that keeps uploaded archives and checks every signature with the
// installation's secret; a request with a wrong signature gets 403.
class TOwnCloudServer
{
public:
    explicit TOwnCloudServer(const TVojCloudIdentity &Identity) : identity_(Identity) {}

    TFakeHttpServer Http{[this](const TFakeRequest &R) { return Answer(R); }};
    struct TStored
    {
        int Mode = 0;
        int Count = 0;
        QByteArray Bytes;
    };
    QMap<int, TStored> Stored;
    // Any value but 200 is sent back for correctly signed uploads, and nothing is stored.
    int UploadStatus = 200;
    int BadSignatures = 0;

private:
    bool SignatureGood(const TFakeRequest &R, const QByteArray &Params) const
    {
        // Client and server must join the same five parts in this order, with single newlines
        // between them. A missing header counts as empty text.
        const QByteArray text = R.Method + '\n' + R.Path.toUtf8() + '\n' + Params + '\n' +
                                R.Headers.value("x-voj-timestamp") + '\n' + R.Headers.value("x-voj-nonce");
        const QByteArray expected =
            QMessageAuthenticationCode::hash(text, identity_.Secret, QCryptographicHash::Sha256).toHex();
        return R.Headers.value("x-voj-id") == identity_.Id.toUtf8() && R.Headers.value("x-voj-signature") == expected;
    }
    TFakeReply Answer(const TFakeRequest &R)
    {
        if (R.Method == "POST")
            return Upload(R);
        // The query is checked as it came, since decoding and rebuilding it could change the
        // signed bytes.
        if (!SignatureGood(R, R.RawQuery)) {
            ++BadSignatures;
            return {403, "bad signature"};
        }
        const QString x = R.Query.queryItemValue("x");
        const int bid = R.Query.queryItemValue("bid").toInt();
        if (x == "ls") {
            if (Stored.isEmpty())
                return {200, "no backup"};
            QByteArray list;
            // One CRLF-ended line an archive, in the order of the keys: mode, size, a fixed date
            // and time, key, quoted id and count.
            for (auto it = Stored.cbegin(); it != Stored.cend(); ++it)
                list += QByteArray::number(it->Mode) + "," + QByteArray::number(it->Bytes.size()) +
                        ",2026-12-17,10:20:30," + QByteArray::number(it.key()) + ",\"" + identity_.Id.toUtf8() + "\"," +
                        QByteArray::number(it->Count) + "\r\n";
            return {200, list};
        }
        if (x == "num")
            return {200, Stored.isEmpty() ? "none" : QByteArray::number(Stored.first().Count)};
        if (x == "dn")
            return Stored.contains(bid) ? TFakeReply{200, Stored[bid].Bytes} : TFakeReply{200, "no backup"};
        if (x == "del")
            return Stored.remove(bid) ? TFakeReply{200, "deleted"} : TFakeReply{200, "no backup"};
        return {404, "unknown"};
    }
    TFakeReply Upload(const TFakeRequest &R)
    {
        QList<QPair<QByteArray, QByteArray>> parts = TFakeHttpServer::FormParts(R);
        if (parts.size() != 5 || parts.last().first != "zip")
            return {400, "bad form"};
        QByteArray params;
        // Rebuilds the signed text from the first four fields in the order they came, as
        // name=value joined by "&"; the archive's bytes are not part of it.
        for (int i = 0; i < 4; ++i)
            params += (i ? "&" : "") + parts[i].first + "=" + parts[i].second;
        if (!SignatureGood(R, params)) {
            ++BadSignatures;
            return {403, "bad signature"};
        }
        if (UploadStatus != 200)
            return {UploadStatus, "server trouble"};
        // Keys start at 7 and then follow the highest one held: with 7 and 9 stored, the next is
        // 10.
        Stored[Stored.isEmpty() ? 7 : Stored.lastKey() + 1] = {parts[2].second.toInt(), parts[3].second.toInt(),
                                                               parts[4].second};
        return {200, "upload ok"};
    }

    TVojCloudIdentity identity_;
};
