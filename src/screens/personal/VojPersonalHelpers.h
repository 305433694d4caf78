#pragma once
// Small helpers the personal screens share.
#include "shell/frames/VojInterfaceStyle.h"

#include "foundation/graphics/VojCanvas.h"

#include <QPointer>
#include <QString>

class QAbstractButton;
class QAbstractItemView;
class QComboBox;
class QTimer;
class TVojCustomPaint;
class TVojDate;
class QWidget;

// A toast on the frames' background colour, or on Color when not 0.
void PersonalToast(const QString &Text, TAlphaColor Color = 0);

// What a search that the user stopped says beside the rows it found: that
// it stopped at Reached (the last date it searched whole, written as the
// screen writes its dates) and searched nothing after it.
QString SearchStoppedText(const QString &Reached);

// The interface's name of a Qi Men board of Scope (0 year, 1 month, 2 day,
// 3 hour): "年盤" in Chinese, "Year chart" in English. The script keeps its
// own Chinese names.
QString CMDJBoardName(int Scope);

// A result row's lunar date in the interface's language, its marks filled
// by the lunar year, the leap mark (LunarLeapMark or nothing), the month,
// the day and the hour: "農%s/%s%s/%s(%s)" as the domain writes it, in
// English "Lunar %s/%s%s/%s (%s)" (the hour in pinyin, LunarHourName).
QString LunarDatePattern();
QString LunarLeapMark();
QString LunarHourName(const QString &Hour);
// Date's lunar date and hour by that pattern, Separator between its numbers.
QString LunarDateRowText(const TVojDate &Date, const QString &Separator = QStringLiteral("/"));
// Whether the interface is in English.
bool InterfaceInEnglish();

// Drops Combo down under Anchor with the settings' font scale.
void DropDownUnder(QComboBox *Combo, QWidget *Anchor);

// The heavy plus and minus signs of a button's text become the full-width
// ones where the button's own font cannot draw them (only a colour emoji
// font can, in colours of its own).
void UseDrawableSigns(QAbstractButton *Button);

// Field draws emoji (a 🐉 in a name) with the colour emoji font where it is
// installed, tried right after the field's own family.
void UseColourEmoji(QWidget *Field);

// The integer of a text; Default when it is not one.
int TextToIntDef(const QString &Text, int Default);

// The language folder's name of the current language ("tw", "cn", "jp",
// "en_"); "tw" before a language is set.
QString LangFolderName();
// Loads the zone dictionary from the delivered files when it is still empty.
void EnsureZoneDictionary();

// Takes a chart screen's control off the screen when another replaces it.
// The control is freed by Timer, outside any event of its own (its tap may
// be what replaced it); a control still waiting from an earlier switch goes
// now, so no more than one ever waits.
void RetireChart(TVojCustomPaint *&Now, QPointer<TVojCustomPaint> &Waiting, QTimer *Timer);
// Timer's work: frees the waiting control.
void FreeRetiredChart(QPointer<TVojCustomPaint> &Waiting);
