#pragma once
// Start-up and end of the process-wide values: the folders
// (VojFolders.h), the date order of the system locale (VojDateOrder.h) and the
// deployment settings (VojDeploySettings.h).
//
// `InitConsts` runs once before any form or engine exists; it may run again
// (tests do, after changing VOJ_HOME_DIR) and then removes the previous
// private temporary folder and derives every value anew. `DoneConsts` frees
// the paths, drops the deployment settings and the site host, and removes
// the private temporary folder.
void InitConsts();
void DoneConsts();
