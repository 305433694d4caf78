#include "foundation/lang/VojLangStr.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojTermKeepC2C.h"
#include "foundation/lang/VojLangWordText.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

const std::array<QString, LangCount> LangIDNames = {QStringLiteral("tw"), QStringLiteral("cn"), QStringLiteral("jp"),
                                                    QStringLiteral("en_")};

const std::array<QString, LangCount> LangIDLocales = {QStringLiteral("zh-TW"), QStringLiteral("zh-CN"),
                                                      QStringLiteral("ja-JP"), QStringLiteral("en")};

TVojLangItem::TVojLangItem(TVojLang *Parent1) : FParent(Parent1)
{
    if (FParent)
        FParent->FLangItem.emplace_back(this);
}

TVojLangItem::~TVojLangItem()
{
    // Deleted by someone other than the manager: leave its list.
    if (!FParent)
        return;
    auto &items = FParent->FLangItem;
    const auto it = std::find_if(items.begin(), items.end(), [this](const auto &item) { return item.get() == this; });
    if (it != items.end()) {
        it->release();
        items.erase(it);
    }
}

TVojLang::TVojLang() = default;

TVojLang::TVojLang(const QString &PathName) : FPath(PathName)
{
    InitLang();
}

TVojLang::~TVojLang()
{
    std::vector<std::unique_ptr<TVojLangItem>> items = std::move(FLangItem);
    FLangItem.clear();
    for (auto &item : items)
        item->FParent = nullptr;
}

namespace {

bool EqualsAny(const QString &text, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; });
}

bool StartsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char *prefix) { return text.startsWith(QLatin1String(prefix), Qt::CaseSensitive); });
}

QStringList ReadLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // A byte-order mark chooses the encoding; without one the file is UTF-8.
    auto encoding = QStringConverter::encodingForData(data);
    // The decoder skips the byte-order mark itself.
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    const QString text = decoder(data);
    return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

} // namespace

int TVojLang::SystemLangIDOf(const QString &Locale)
{
    const QString &l = Locale;
    if (StartsWithAny(l, {"zh-Hant", "zh_TW", "zh_HK", "zh_MO"}) || EqualsAny(l, {"zh-TW", "zh-HK", "zh-MO"}))
        return LangTW;
    if (StartsWithAny(l, {"zh-Hans", "zh_CN", "zh_SG"}) || EqualsAny(l, {"zh-CN", "zh-SG"}))
        return LangCN;
    if (EqualsAny(l, {"ja-JP", "ja_JP", "jp", "ja", "jpn"}) || l.startsWith(QLatin1String("ja-")))
        return LangJP;
    return LangEN;
}

int TVojLang::SystemLangID()
{
    // The first preferred interface language keeps the script ("zh-Hant-TW");
    // the locale name ("zh_TW") serves when the system lists none.
    const QLocale locale = QLocale::system();
    const QStringList languages = locale.uiLanguages();
    return SystemLangIDOf(languages.isEmpty() ? locale.name() : languages.first());
}

void TVojLang::SetLangID(int Value)
{
    if (Value == FLangID)
        return;
    FLangID = Value >= 0 && Value < LangCount ? Value : LangCN;
    SetLang(LangIDNames[FLangID]);
    LoadTermTable();
    for (const auto &item : FLangItem)
        item->InitLang();
}

QString TVojLang::LangIDPath(int ID) const
{
    if (ID < 0 || ID >= LangCount)
        return QString();
    return FPath + LangIDNames[ID] + QLatin1Char('/');
}

QString TVojLang::ConvertC2C(const QString &Text, bool Keep) const
{
    if (Text.isEmpty())
        return Text;
    if (FLangID == LangCN)
        return InterfaceToSimplified(Text);
    return Keep ? Text : InterfaceToTraditional(Text);
}

bool TVojLang::IsSwapChinese(int ID) const
{
    auto chinese = [](int id) { return id == LangTW || id == LangCN; };
    return chinese(FLangID) && chinese(ID);
}

void TVojLang::LoadTermTable()
{
    if (!FPath.isEmpty()) {
        LoadTermTableFile(LangIDPath(FLangID));
        return;
    }
    // Simplified Chinese converts the built-in table; the other languages
    // keep its script and take it as it stands.
    if (FLangID == LangCN)
        LoadTermTableText(ConvertC2C(BuiltInTermText(), true));
    else
        LoadBuiltInTermTable();
    LoadTermTableText(BuiltInRadicalText());
}

void TVojLang::InitLang()
{
    ClearLangs();
    for (int id = 0; id < LangCount; ++id) {
        if (FPath.isEmpty()) {
            AddLangLater(LangIDNames[id], [id] { return BuiltInWordLines(id); });
            continue;
        }
        const QString fileName = LangIDPath(id) + QStringLiteral("Str.lng");
        if (QFile::exists(fileName))
            AddLang(LangIDNames[id], ReadLines(fileName));
    }
}
