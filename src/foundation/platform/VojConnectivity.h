#pragma once
// What the program knows of the network: the result of the background
// connectivity test and the web-site host chosen at run time. Both are safe
// to read and write from any thread.
#include <QString>

// False until the connectivity test has run.
bool InternetAvailable();
void SetInternetAvailable(bool Value);

// Empty at start and after DoneConsts.
QString SiteHost();
void SetSiteHost(const QString &Value);
