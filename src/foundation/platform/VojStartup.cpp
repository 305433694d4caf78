#include "foundation/platform/VojStartup.h"

#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDateOrder.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"

void InitConsts()
{
    InitDateOrder();
    InitFolders();
    // The settings files lie in the folders just derived.
    ReadDeploySettings();
}

void DoneConsts()
{
    DoneFolders();
    ClearDeploySettings();
    SetSiteHost(QString());
}
