// The package list under a signing key: a detached Ed25519 signature over
// the list's bytes, checked before anything of the list is shown; a list
// that fails shows nothing to install and says so. Keys are made here.
#include "ScriptScreensFixture.h"
#include "LocalHttpServer.h"

#include "screens/scripts/FrmProgDownload.h"
#include "screens/scripts/VojListSignature.h"

#include "foundation/lang/VojLangWords.h"

#include <QListWidget>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// A fresh Ed25519 key pair that signs and hands out its public key.
class TTestSigner
{
public:
    // Makes the key in one OpenSSL call and hands it to key_, which frees it. EXPECT is used
    // because a fatal assertion cannot return out of a constructor.
    TTestSigner() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free)
    {
        EXPECT_NE(key_.get(), nullptr);
    }
    // Ed25519 takes no separate digest and signs the whole message in one call, hence the null
    // digest and the single EVP_DigestSign. size goes in as the room available, 64 bytes, which is
    // the fixed length of such a signature.
    QByteArray Sign(const QByteArray &Data) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        size_t size = 64;
        QByteArray signature(int(size), '\0');
        EXPECT_EQ(EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()), 1);
        EXPECT_EQ(EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &size,
                                 reinterpret_cast<const unsigned char *>(Data.constData()), size_t(Data.size())),
                  1);
        return signature;
    }
    // Gives the bare 32-byte key, without any wrapping that names the algorithm.
    QByteArray RawPublic() const
    {
        size_t size = 32;
        QByteArray raw(int(size), '\0');
        EXPECT_EQ(EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char *>(raw.data()), &size), 1);
        return raw;
    }
    // Gives the same key wrapped in DER with its algorithm. With a null pointer i2d_PUBKEY
    // allocates the buffer itself, so the bytes are copied out before OPENSSL_free releases it.
    QByteArray DerPublic() const
    {
        unsigned char *der = nullptr;
        const int size = i2d_PUBKEY(key_.get(), &der);
        QByteArray bytes(reinterpret_cast<const char *>(der), size);
        OPENSSL_free(der);
        return bytes;
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};

// A list for the natal module in the form of the program's XML files
// (UTF-16 with a byte-order mark).
QByteArray PackageList(const QString &Url)
{
    // The digest "00" belongs to no archive; it does no harm because these tests list the package
    // and never fetch it.
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<List>\n"
                       " <Header Name=\"八字套件\" Soft=\"a01,a03\"/>\n"
                       " <Prog Name=\"甲\" Ver=\"1.0\" File=\"a01/甲.prg\" URL=\"%1\" SHA256=\"00\"/>\n</List>\n")
            .arg(Url);
    xml.prepend(QChar(0xFEFF));
    // The length is given in bytes, two for each UTF-16 unit, and leaves out the closing zero.
    // Signatures are made over exactly these bytes, mark included.
    return QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
}

} // namespace

TEST(ListSignature, VerifiesOnlyTheSignedBytesUnderTheirKey)
{
    const TTestSigner signer, other;
    const QByteArray data("<List/>\n");
    const QByteArray signature = signer.Sign(data);
    QByteArray flipped = signature;
    // Flips a single bit and keeps the length at 64, so a mere length check would not notice the
    // change.
    flipped[10] = char(flipped[10] ^ 1);
    struct Case
    {
        const char *What;
        QByteArray Data, Signature, Key;
        bool Valid;
    };
    // Each refused case spoils one argument of a call that otherwise verifies, so a failure points
    // at that argument. The short ones are a single byte under the fixed sizes: 63 of 64 and 31 of
    // 32.
    const Case cases[] = {
        {"raw key", data, signature, signer.RawPublic(), true},
        {"DER key", data, signature, signer.DerPublic(), true},
        {"other key", data, signature, other.RawPublic(), false},
        {"changed list", data + ' ', signature, signer.RawPublic(), false},
        {"changed signature", data, flipped, signer.RawPublic(), false},
        {"short signature", data, signature.left(63), signer.RawPublic(), false},
        {"empty signature", data, {}, signer.RawPublic(), false},
        {"short key", data, signature, signer.RawPublic().left(31), false},
        {"no key", data, signature, {}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VerifyEd25519(c.Data, c.Signature, c.Key), c.Valid) << c.What;

    // The setting and the ".sig" file carry base64; a raw signature file works too.
    const QString keyText = QString::fromLatin1(signer.RawPublic().toBase64());
    // The line break at the end stands for a signature saved as a text file; it must not spoil the
    // decoding.
    EXPECT_TRUE(VerifyListSignature(data, signature.toBase64() + "\n", keyText));
    EXPECT_TRUE(VerifyListSignature(data, signature, keyText));
    EXPECT_FALSE(VerifyListSignature(data, signature.toBase64(), QStringLiteral("not base64 !")));
    EXPECT_FALSE(VerifyListSignature(data, "not base64 !", keyText));
}

class ListSignatureTest : public ScriptScreensTest
{
protected:
    TLocalHttpServer server;
    TTestSigner signer;
};

TEST_F(ListSignatureTest, WithAKeyOnlyAListWithItsValidSignatureIsShown)
{
    const QByteArray list = PackageList(server.Url(QStringLiteral("/p.zip")));
    const QString key = QString::fromLatin1(signer.RawPublic().toBase64());
    // A throwaway signer supplies a valid key that never signed the list.
    const QString otherKey = QString::fromLatin1(TTestSigner().RawPublic().toBase64());
    struct Case
    {
        const char *What;
        QString Key;
        QByteArray Signature; // empty: no signature file (404)
        bool Shown;
    };
    // The last case pairs an empty key with a garbled signature and still expects the list:
    // without a key there is no check at all.
    const Case cases[] = {
        {"signed", key, signer.Sign(list).toBase64(), true},
        {"signed by another key", otherKey, signer.Sign(list).toBase64(), false},
        {"signature of another list", key, signer.Sign(list + ' ').toBase64(), false},
        {"signature missing", key, {}, false},
        {"signature garbled", key, "garbled", false},
        {"no key configured", QString(), "garbled", true},
    };
    server.Serve(QStringLiteral("/list.xml"), list);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        // Each case has a signature path of its own, because the server keeps its answers between
        // passes. With a shared path, "signature missing" would be served the signature of an
        // earlier case instead of the 404 it needs.
        const QString sigPath = QStringLiteral("/list%1.sig").arg(int(&c - cases));
        if (!c.Signature.isEmpty())
            server.Serve(sigPath, c.Signature);
        messages.clear();
        TProgDownloadFrame frame(form.get());
        frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
        frame.ListSigUrl = server.Url(sigPath);
        frame.ListKey = c.Key;
        int closed = 0;
        frame.ShowFrame(QString(), [&](QObject *) { ++closed; });
        if (c.Shown) {
            // Two rows: the group's header and its one package.
            EXPECT_EQ(frame.ProgListView->count(), 2);
            EXPECT_TRUE(messages.isEmpty()) << messages.join(',').toStdString();
            continue;
        }
        EXPECT_EQ(frame.ProgListView->count(), 0);
        EXPECT_EQ(messages, QStringList{Translate(QStringLiteral("ProgListUnsigned"))});
        // With nothing listed, OK starts no download and closes the screen, once.
        frame.OkButtonClick();
        EXPECT_EQ(frame.DownloadCount, 0);
        EXPECT_EQ(frame.Installed, 0);
        EXPECT_EQ(closed, 1);
    }
    // The signature is fetched from beside the list when no address is set.
    server.Serve(QStringLiteral("/list.xml.sig"), signer.Sign(list).toBase64());
    TProgDownloadFrame frame(form.get());
    frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
    frame.ListKey = key;
    frame.ShowFrame(QString(), [](QObject *) {});
    EXPECT_EQ(frame.ProgListView->count(), 2);
    EXPECT_TRUE(server.Requests().contains(QStringLiteral("/list.xml.sig")));
}
