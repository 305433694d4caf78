#pragma once
// The colour pairs of a style that a user must tell apart, as the contrast
// style draws them (VojContrastStyle.h): each wants a contrast ratio of at
// least 3:1 (non-text contrast; texts have more).
#include <QColor>
#include <QList>
#include <QString>

class QObject;

struct TStyleContrastPair
{
    QString Name;
    QColor Foreground, Background;
};

// The pairs of the style tree Root: texts on the window, the lists and the
// buttons, a check box's frame on a list and on the window, a checked
// button against an unchecked one and its label, the prompt of an empty
// input (drawn half transparent) on the input.
QList<TStyleContrastPair> StyleContrastPairs(QObject *Root);
