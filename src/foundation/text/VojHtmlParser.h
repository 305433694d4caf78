#pragma once
// A tokenizer for small HTML texts: a flat sequence of tags and text runs.
// No tree, no entity decoding, no knowledge of element kinds, no errors:
// every input gives items. Readers walk Parse() and test each item's class.
#include "foundation/text/VojFunc.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One attribute of a tag: the name upper-cased, the value without the
// double quotes around it.
class THtmlParam
{
public:
    QString FKey;
    QString FValue;
    void SetText(const QString &S);
};

class THtmlItem
{
public:
    virtual ~THtmlItem() = default;
};

// One tag; a closing tag keeps its slash ("/TD").
class THtmlTag : public THtmlItem
{
public:
    QString FName;
    std::vector<std::unique_ptr<THtmlParam>> Params;
    // S is the text between "<" and ">".
    void SetText(const QString &S);
};

// One run of text between tags, its runs of spaces reduced to one.
class THtmlText : public THtmlItem
{
public:
    QString FLine;
    // The tag that stood right before the run, or none; owned by the parser.
    const THtmlTag *Tag = nullptr;
    TCharCodes UCS4Str;
    void SetLine(const QString &S);
};

class THtmlParser
{
public:
    THtmlParser() = default;
    THtmlParser(const THtmlParser &) = delete;
    THtmlParser &operator=(const THtmlParser &) = delete;

    // The source, one entry per line; joined without separators when run.
    QStringList Lines;
    // Splits Source at its line breaks into Lines.
    void SetText(const QString &Source);

    // The items in document order.
    const std::vector<std::unique_ptr<THtmlItem>> &Parse() const { return parse; }

    // Tokenizes Lines and appends the items to Parse (not emptied first).
    void Execute();
    // Empties Lines and Parse.
    void Clear();
    // The "src" of every "img" tag and the "background" of every "body"
    // tag, in document order, duplicates kept.
    void ImageList(QStringList &List1) const;

private:
    QString text;
    QString tag;
    bool isTag = false;
    std::vector<std::unique_ptr<THtmlItem>> parse;

    void AddText();
    void AddTag();
};
