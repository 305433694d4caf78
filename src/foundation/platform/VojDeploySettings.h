#pragma once
// Deployment settings: service hosts, mirrors, probes and service keys are
// not built into the program but read from the INI file "Deploy.ini" in the
// data folder (DataFolder), with a same-named file in the user folder taking
// precedence key by key. Keys are "Group/Name" as in QSettings. Read at
// start-up (`InitConsts`); afterwards only read.
#include <QString>
#include <QStringList>

// Name of the deployment settings file.
inline constexpr const char *DeployFileName = "Deploy.ini";

// Reads both files anew from the current folders; settings of a previous
// read are dropped.
void ReadDeploySettings();
void ClearDeploySettings();

QString DeploySetting(const QString &Key, const QString &Default = QString());
// A comma-separated deployment setting as a list (entries trimmed, empty
// entries dropped).
QStringList DeploySettingList(const QString &Key);
