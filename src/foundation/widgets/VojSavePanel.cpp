#include "foundation/widgets/VojSavePanel.h"

#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"

#include <QFileDialog>

void InstallSavePanel()
{
    SetSavePanel([](const QString &Suggested) {
        return QFileDialog::getSaveFileName(nullptr, QString(), PicturesFolder() + Suggested,
                                            QStringLiteral("PNG (*.png)"));
    });
}
