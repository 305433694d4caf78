#include "foundation/lang/VojLangWords.h"

namespace {

TLang *active = nullptr;

} // namespace

TLang::~TLang()
{
    if (active == this)
        active = nullptr;
}

void TLang::AddLang(const QString &Name, const QStringList &Lines)
{
    FLater.remove(Name);
    QHash<QString, QString> list;
    list.reserve(Lines.size());
    for (const QString &line : Lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            list.insert(line.left(eq), line.mid(eq + 1));
    }
    FLists.insert(Name, std::move(list));
}

void TLang::AddLangLater(const QString &Name, std::function<QStringList()> Make)
{
    FLists.remove(Name);
    FLater.insert(Name, std::move(Make));
    if (Name == FLang)
        MakeLang(Name);
}

void TLang::MakeLang(const QString &Name)
{
    const auto later = FLater.constFind(Name);
    if (later == FLater.constEnd())
        return;
    const std::function<QStringList()> make = *later;
    AddLang(Name, make());
}

void TLang::ClearLangs()
{
    FLists.clear();
    FLater.clear();
}

void TLang::SetLang(const QString &Name)
{
    MakeLang(Name);
    FLang = Name;
    active = this;
}

QString TLang::Find(const QString &Key) const
{
    const auto list = FLists.constFind(FLang);
    if (list == FLists.constEnd() || FLang == QLatin1String("en"))
        return Key;
    const auto text = list->constFind(Key);
    if (text == list->constEnd())
        return Key;
    QString result = *text;
    result.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return result;
}

TLang *TLang::Active()
{
    return active;
}

QString Translate(const QString &Key)
{
    return active ? active->Find(Key) : Key;
}
