#pragma once
// Zip archives built by the tests: each entry a name and its contents, an
// entry marked as a symbolic link where the test asks for one.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <vector>

// A zip archive holding Entries (name -> contents); the entries named in
// Links carry the attributes of a symbolic link.
inline QByteArray MakeZip(const QList<QPair<QString, QByteArray>> &Entries, const QStringList &Links = {})
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/p.zip");
    int err = 0;
    zip_t *zip = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(zip, nullptr);
    std::vector<QByteArray> keep;
    keep.reserve(size_t(Entries.size()));
    for (const auto &[name, bytes] : Entries) {
        keep.push_back(bytes);
        zip_source_t *src = zip_source_buffer(zip, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(zip, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << name.toStdString();
        if (index >= 0 && Links.contains(name))
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    EXPECT_EQ(zip_close(zip), 0);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}
