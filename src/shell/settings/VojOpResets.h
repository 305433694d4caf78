#pragma once
// The resets a confirmed "Def." row (or a school preset) applies to the
// options, and the removal of the cloud sign-ins. Widget-free.
#include <QString>

class TVojSoft;

struct TOpResetArgs
{
    int CMDJSect = 0;    // the Qi Men school preset chosen on the page
    bool FromMp = false; // the page was opened from the Qi Men chart screen
};

// Applies the reset named by Tag. Returns whether the tag was one of the
// resets; Modified tells whether the page counts as changed afterwards
// ("All" saves at once and so leaves it unchanged).
bool ApplyOpReset(TVojSoft &Soft, const QString &Tag, const TOpResetArgs &Args, bool &Modified);

// Deletes every stored sign-in of the backup screen (the three drives' and
// the own cloud's, from the secret store and from the older versions'
// files in the backup folder). Returns how many were removed.
int DeleteCloudLogins();
// The older versions' login files DeleteCloudLogins also removes.
QStringList CloudLoginFiles();
