/*
 * Checks detached Ed25519 signatures with OpenSSL. VerifyListSignature turns the key text and the
 * signature file into bytes through DecodeKeyText and hands both to VerifyEd25519, which builds
 * the key and a verify context for that one call. A step that fails ends in false, and nothing is
 * kept between calls.
 */
#include "screens/scripts/VojListSignature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

constexpr int Ed25519KeySize = 32;
constexpr int Ed25519SignatureSize = 64;

struct TPKeyFree
{
    void operator()(EVP_PKEY *Key) const { EVP_PKEY_free(Key); }
};
struct TMdCtxFree
{
    void operator()(EVP_MD_CTX *Ctx) const { EVP_MD_CTX_free(Ctx); }
};
using TPKey = std::unique_ptr<EVP_PKEY, TPKeyFree>;

TPKey Ed25519PublicKey(const QByteArray &Key)
{
    // The size alone picks the form: 32 bytes are taken as the raw key, another length as DER.
    // d2i_PUBKEY moves the pointer it is given, so it gets this local one.
    const auto *bytes = reinterpret_cast<const unsigned char *>(Key.constData());
    if (Key.size() == Ed25519KeySize)
        return TPKey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes, size_t(Key.size())));
    TPKey key(d2i_PUBKEY(nullptr, &bytes, long(Key.size())));
    // A DER key of another algorithm is no signing key of a list.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        key.reset();
    return key;
}

} // namespace

bool VerifyEd25519(const QByteArray &Data, const QByteArray &Signature, const QByteArray &PublicKey)
{
    if (Signature.size() != Ed25519SignatureSize)
        return false;
    const TPKey key = Ed25519PublicKey(PublicKey);
    if (!key)
        return false;
    std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so no digest is named here and the data must go through the
    // one-shot EVP_DigestVerify.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // OpenSSL returns 1 for a match and 0 or a negative value otherwise, so a plain truth test
    // would accept errors.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(Signature.constData()),
                            size_t(Signature.size()), reinterpret_cast<const unsigned char *>(Data.constData()),
                            size_t(Data.size())) == 1;
}

QByteArray DecodeKeyText(const QByteArray &Text, int RawSize)
{
    const QByteArray trimmed = Text.trimmed();
    // A 32-byte key is 44 base64 characters and a 64-byte signature 88. A character outside the
    // alphabet stops the decoding, and then only the raw length counts.
    const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && !decoded.decoded.isEmpty())
        return decoded.decoded;
    // The raw form is measured and returned untrimmed, since a raw byte may happen to equal a
    // blank.
    return Text.size() == RawSize ? Text : QByteArray();
}

bool VerifyListSignature(const QByteArray &List, const QByteArray &SignatureFile, const QString &PublicKeyText)
{
    const QByteArray key = DecodeKeyText(PublicKeyText.toLatin1(), Ed25519KeySize);
    const QByteArray signature = DecodeKeyText(SignatureFile, Ed25519SignatureSize);
    return !key.isEmpty() && VerifyEd25519(List, signature, key);
}
