#pragma once
// The language manager: the current interface language and everything that
// depends on it (the term table, the word lists of Translate(key), the texts
// of forms, and the language-dependent tables registered with it).
//
// Built-in mode (no folder): the term table and the word lists come from the
// program's own texts, and forms keep their designed texts converted to the
// Chinese script of the language; in English, a form whose delivered
// translation file exists in the form-text folder (SetFormPath) then takes
// its texts from it. Folder mode: "Const.lng", "Str.lng" and one
// "<form name>.lng" per form come from the folder of the language.
// Main thread only.
#include "foundation/lang/VojLangWords.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QObject;
// A component whose text the program fills at run time (a date, a count)
// holds no design text: translation files neither carry nor set it, so a
// delivered file never pins the day it was generated.
void MarkRunTimeText(QObject *Component);
bool IsRunTimeText(const QObject *Component);
// Marks a component that is a form of its own (a frame laid over another
// form) and translates itself from its own file: translating the form it
// lies on leaves it and everything in it alone, so a name both use
// ("CaptionLabel") never takes the other form's text.
void MarkOwnForm(QObject *Component);
bool IsOwnForm(const QObject *Component);

class TVojLang;

// Language IDs.
enum : int { LangTW = 0, LangCN = 1, LangJP = 2, LangEN = 3 };
inline constexpr int LangCount = 4;

// Folder and word-list names by language ID ("en_": the name "en" means the
// untranslated state of the word lists).
extern const std::array<QString, LangCount> LangIDNames;
// Locale codes by language ID, for web services that take a language.
extern const std::array<QString, LangCount> LangIDLocales;

// Base of the language-dependent tables. The constructor appends the item to
// its parent's list, which owns it from then on: an item is created with new
// and freed by the manager (deleting it earlier unregisters it).
class TVojLangItem
{
public:
    explicit TVojLangItem(TVojLang *Parent1);
    virtual ~TVojLangItem();
    TVojLangItem(const TVojLangItem &) = delete;
    TVojLangItem &operator=(const TVojLangItem &) = delete;

    // Reloads the item's data for the parent's current language.
    virtual void InitLang() {}

    TVojLang *Parent() const { return FParent; }

private:
    friend class TVojLang;
    TVojLang *FParent;
};

class TVojLang : public TLang
{
public:
    // Built-in mode, no language yet (LangID -1); reads nothing.
    TVojLang();
    // PathName is the root of the language folders (empty: built-in mode);
    // builds the word lists (InitLang).
    explicit TVojLang(const QString &PathName);
    ~TVojLang() override;

    // The language of the system's preferred locale (see SystemLangIDOf).
    static int SystemLangID();
    // The rule behind SystemLangID for one locale identifier such as
    // "zh-Hant-TW", "zh_TW" or "ja-JP".
    static int SystemLangIDOf(const QString &Locale);

    int LangID() const { return FLangID; }
    // Switches the language: an equal value does nothing; a value outside
    // 0..3 selects simplified Chinese. Activates the word list, reloads the
    // term table, then calls InitLang of every registered item in order.
    void SetLangID(int Value);

    const QString &Path() const { return FPath; }
    // FPath + LangIDNames[ID] + "/".
    QString LangIDPath(int ID) const;

    // Text in the Chinese script of the language: simplified for language 1;
    // otherwise Text itself when Keep, else converted to traditional. The
    // terms of the term table keep their own form either way (every
    // interface text that changes script passes here).
    QString ConvertC2C(const QString &Text, bool Keep) const;
    // True when both the current language and ID are Chinese.
    bool IsSwapChinese(int ID) const;

    // Root of the delivered per-form translation files used in built-in
    // mode ("<root>en_/<form name>.lng"); empty: forms keep their designed
    // texts. Only English replaces texts: Japanese keeps the traditional
    // design texts.
    void SetFormPath(const QString &Root) { FFormPath = Root; }
    const QString &FormPath() const { return FFormPath; }

    // Applies the language to a form or frame and everything it owns: in
    // folder mode from its translation file, else by converting its texts to
    // the script of the language (and, in English, from the delivered file).
    void Translate(QObject *Form) const;
    // Folder mode only: reads / writes "<form name>.lng" (the form's
    // objectName) of the current language folder. Nothing happens in
    // built-in mode; a missing or damaged file changes nothing. SaveToFile
    // returns false when nothing was written.
    void LoadFromFile(QObject *Form) const;
    bool SaveToFile(QObject *Form) const;

    // Builds the four word lists and hands them to the word-list store.
    void InitLang();

    // The registered tables, in registration order.
    const std::vector<std::unique_ptr<TVojLangItem>> &LangItem() const { return FLangItem; }

private:
    friend class TVojLangItem;
    void LoadTermTable();
    static void LoadFormFile(QObject *Form, const QString &FileName);

    int FLangID = -1;
    QString FPath;
    QString FFormPath;
    std::vector<std::unique_ptr<TVojLangItem>> FLangItem;
};
