// Captions of the six settings sections: "#<n>:<name>".
#include "core/settings/VojSysOp.h"

#include "core/settings/VojSettingsText.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/xml/VojXML.h"

#include <QFileInfo>

namespace {

QString SectCaption(int SectNo, const QString &Name)
{
    return QStringLiteral("#%1:").arg(SectNo + 1) + Name;
}

// The first Count characters, a surrogate pair counting as one.
QString LeadingChars(const QString &Text, int Count)
{
    qsizetype end = 0;
    for (int n = 0; n < Count && end < Text.size(); ++n)
        end += Text[end].isHighSurrogate() && end + 1 < Text.size() ? 2 : 1;
    return Text.left(end);
}

// The section name a settings file holds, read without touching any
// current setting or shared object: the default word when the file is
// missing or cannot be read, empty when it names none.
QString StoredSectName(int SectNo)
{
    const QString file = TSysOp::SysOpSectPathFile(SectNo);
    const QString defaultName = TSysOp::DefaultSectName(SectNo);
    if (!QFileInfo::exists(file))
        return defaultName;
    TVojXMLDocument doc;
    try {
        doc.LoadFromFile(file);
    } catch (const EVojXMLError &) {
        return defaultName;
    }
    const int at = doc.Root()->Find(QStringLiteral("MpOpSectName"));
    return at >= 0 ? doc.Root()->Items(at)->Prop(QStringLiteral("Data")) : QString();
}

// The short form of a section name in captions: two characters of a
// Chinese or Japanese name, the first word of a name in letters (two
// letters of "Section" tell nothing).
QString ShortSectName(const QString &Name)
{
    const QString word = Name.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (word.isEmpty() || word.at(0).isHighSurrogate() || word.at(0).script() != QChar::Script_Latin)
        return LeadingChars(Name, 2);
    return word;
}

} // namespace

QString TSysOp::DefaultSectName(int SectNo)
{
    return FormatWord(Translate(QStringLiteral("MpOpSect")), QString::number(SectNo + 1));
}

void TSysOp::RenameDefaultSect()
{
    if (!FMadeSectName.isEmpty() && MpOpSectName == FMadeSectName)
        MpOpSectName = FMadeSectName = DefaultSectName(MpOpSectSrn);
}

QString TSysOp::MpOpSectShow() const
{
    return SectCaption(MpOpSectSrn, ShortSectName(MpOpSectName));
}

QString TSysOp::WithMpOpSect(const QString &Caption) const
{
    // Set apart from the caption, never run into it ("設定（#1:參數）").
    if (LangID != LangEN)
        return Caption.isEmpty() ? MpOpSectShow()
                                 : Caption + QStringLiteral("（") + MpOpSectShow() + QStringLiteral("）");
    const QString name = ShortSectName(MpOpSectName), number = QStringLiteral("#%1").arg(MpOpSectSrn + 1);
    if (Caption.isEmpty())
        return number + QStringLiteral(": ") + name;
    // A name that repeats the caption's last word ("Settings (#1: Settings)")
    // tells nothing the number does not: the number alone.
    const QString last = Caption.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty);
    const bool repeats = name.isEmpty() || name.compare(last, Qt::CaseInsensitive) == 0;
    return Caption + QStringLiteral(" (") + number + (repeats ? QString() : QStringLiteral(": ") + name) +
           QLatin1Char(')');
}

QStringList TSysOp::MpOpSectItemAry() const
{
    QStringList items;
    for (int i = 0; i < SysOpSectCount; ++i) {
        QString caption = SectCaption(i, StoredSectName(i));
        if (i == MpOpSectSrn)
            caption += QStringLiteral(" ") + Translate(QStringLiteral("NowOp"));
        items << caption;
    }
    return items;
}

QString TSysOp::MpOpSectSwitchMsg(int Chosen) const
{
    return Translate(QStringLiteral("MpOpSectMsg")).replace(QLatin1String("%s"), MpOpSectItemAry().value(Chosen));
}

std::vector<bool> TSysOp::MpOpSectItemSel() const
{
    return std::vector<bool>(SysOpSectCount, false);
}
