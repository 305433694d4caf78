#include "calendar/zone/VojGeoRequest.h"

#include "calendar/zone/VojGeoServices.h"
#include "foundation/text/VojHttpGet.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QtDebug>

#include <cmath>

namespace {

// Entities and character references decoded once; a text that is not
// well-formed character data stays as it came.
QString DecodeEntities(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QXmlStreamReader reader(QStringLiteral("<v>") + text + QStringLiteral("</v>"));
    reader.readNextStartElement();
    const QString decoded = reader.readElementText();
    return reader.hasError() ? text : decoded;
}

} // namespace

// A query value taken from a text: UTF-8, percent-encoded.
QString Encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// %g with up to 15 significant digits and "." as separator.
QString Num(double v)
{
    return QString::number(v, 'g', 15);
}

// The service's base URL with the path and the query pairs in their order;
// the values are already in their encoded form.
QUrl ServiceUrl(const QString &base, const char *path, TQuery query)
{
    QStringList pairs;
    for (const auto &[key, value] : query)
        pairs.append(QLatin1String(key) + QLatin1Char('=') + value);
    QUrl url(base + QLatin1String(path), QUrl::StrictMode);
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

// The reply as text; nothing when there is no reply, or when the request
// would carry a credential over a channel that is not private.
std::optional<QString> Fetch(const QUrl &url, bool carriesCredential)
{
    if (!url.isValid() || url.host().isEmpty()) {
        qWarning("Place lookup not configured: %s", qUtf8Printable(RedactedUrl(url)));
        return std::nullopt;
    }
    if (carriesCredential && !MaySendCredentials(url)) {
        qWarning("Place lookup refused, a key would travel unencrypted: %s", qUtf8Printable(RedactedUrl(url)));
        return std::nullopt;
    }
    const THttpGetResult reply = HttpGetSync(url, GeoServices().Timeouts);
    if (!reply.ok) {
        qWarning("Place lookup failed (%s): %s", qUtf8Printable(reply.error), qUtf8Printable(RedactedUrl(url)));
        return std::nullopt;
    }
    return QString::fromUtf8(reply.body);
}

// The text between the first "<element>" and the first "</element>".
std::optional<QString> ElementText(const QString &body, const QString &element)
{
    const QString open = QLatin1Char('<') + element + QLatin1Char('>');
    const qsizetype start = body.indexOf(open);
    const qsizetype end = body.indexOf(QStringLiteral("</") + element + QLatin1Char('>'));
    if (start < 0 || end < start + open.size())
        return std::nullopt;
    return DecodeEntities(body.mid(start + open.size(), end - start - open.size()));
}

std::optional<double> Number(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(text->trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString RedactedUrl(const QUrl &url)
{
    QStringList parts = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (QString &part : parts) {
        const QString name = part.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1String("key") || name == QLatin1String("ak") || name == QLatin1String("username"))
            part = name + QStringLiteral("=***");
    }
    QUrl copy(url);
    copy.setUserInfo(QString());
    if (!parts.isEmpty())
        copy.setQuery(parts.join(QLatin1Char('&')), QUrl::StrictMode);
    return copy.toString(QUrl::FullyEncoded);
}
