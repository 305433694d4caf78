#pragma once
// A section the user can switch to whose settings or options file is
// damaged: section 0 ("Section one", in force) and section 2 ("Section
// three") are saved, then section 2's settings file, or its options file,
// is cut off after two characters. The test then switches to section 2 the
// way its screen does and checks that the switch is refused and that the
// damaged file stays as it was.
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

struct TDamagedSection
{
    QString Path;
    QByteArray Bytes;
};

inline TDamagedSection DamageSectionThree(TVojSoft &Soft, bool SettingsDamaged)
{
    TSysOp &op = *Soft.SysOp;
    op.MpOpSectSrn = 2;
    op.MpTitle = QStringLiteral("Section three");
    EXPECT_TRUE(Soft.OpSave());
    op.MpOpSectSrn = 0;
    op.MpTitle = QStringLiteral("Section one");
    EXPECT_TRUE(Soft.OpSave());
    TDamagedSection damaged{SettingsDamaged ? TSysOp::SysOpSectPathFile(2) : TVojSoft::MpOpSectPathFile(2),
                            QByteArray("\xFF\xFE<\0S\0", 6)};
    QFile file(damaged.Path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged.Bytes);
    return damaged;
}

// Whether the damaged file still holds the bytes it was left with.
inline bool DamagedFileStays(const TDamagedSection &Damaged)
{
    QFile file(Damaged.Path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == Damaged.Bytes;
}
