#include "foundation/widgets/VojSavePanel.h"

#include "foundation/lang/VojConsts.h"
#include "foundation/text/VojFuncFiles.h"

#include <QFileDialog>

void InstallSavePanel()
{
    SetSavePanel([] {
        return QFileDialog::getSaveFileName(nullptr, QString(), PicturesFolder(),
                                            QStringLiteral("PNG (*.png)"));
    });
}
