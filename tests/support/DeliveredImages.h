#pragma once
// The delivered image folder ("voj.css" and the pages' background pictures
// from data/image) put into the program's image folder while the object
// lives, as the build puts it beside the program; removed again after, so
// that tests of the pages without it see the folder as they found it.
#include "support/TestEnv.h"

#include "foundation/platform/VojFolders.h"

#include <QDir>
#include <QFile>
#include <QStringList>

class TDeliveredImages
{
public:
    TDeliveredImages()
    {
        const QDir source(testenv::SourceDir() + QStringLiteral("/data/image"));
        QDir().mkpath(ImageFolder());
        for (const QString &name : source.entryList(QDir::Files)) {
            const QString target = ImageFolder() + name;
            if (QFile::exists(target))
                continue;
            if (QFile::copy(source.filePath(name), target))
                copied_ << target;
        }
    }
    ~TDeliveredImages()
    {
        for (const QString &path : copied_)
            QFile::remove(path);
    }
    TDeliveredImages(const TDeliveredImages &) = delete;
    TDeliveredImages &operator=(const TDeliveredImages &) = delete;

    // The files put in; empty when the source tree has no image folder.
    const QStringList &Copied() const { return copied_; }

private:
    QStringList copied_;
};
