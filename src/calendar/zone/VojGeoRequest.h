#pragma once
// Requests and replies of the place and zone web services: URLs with their
// query pairs in order, the blocking fetch, and values read from XML replies
// by plain text search (the replies need no parser).
#include <QString>
#include <QUrl>

#include <initializer_list>
#include <optional>
#include <utility>

// Query pairs in their order; the values already in their encoded form.
using TQuery = std::initializer_list<std::pair<const char *, QString>>;

// A query value taken from a text: UTF-8, percent-encoded.
QString Encoded(const QString &text);
// %g with up to 15 significant digits and "." as separator.
QString Num(double v);
// The service's base URL with the path and the query.
QUrl ServiceUrl(const QString &base, const char *path, TQuery query);
// The URL with the values of credential query keys (key, ak, username)
// replaced by "***": the only form in which a service URL may be logged.
QString RedactedUrl(const QUrl &url);
// The reply as text; nothing when there is no reply, when the service is not
// configured, or when a credential would travel over a channel that is not
// private. Failures are logged with credentials redacted.
std::optional<QString> Fetch(const QUrl &url, bool carriesCredential);
// The text between the first "<element>" and the first "</element>", its
// entities decoded once; nothing when either tag is missing.
std::optional<QString> ElementText(const QString &body, const QString &element);
// A number with "." as separator; nothing for any other text.
std::optional<double> Number(const std::optional<QString> &text);
