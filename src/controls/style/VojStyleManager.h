#pragma once
// The style manager: holds the active interface style (a tree of style
// objects read from a style file of the style folder) and applies it to the
// application's palette and font.
//
// A style file is JSON: {"Name": ..., "Objects": [object, ...]}; an object
// is {"StyleName": name, "Class": "Layout" | "Color" | "Rectangle" | "Text",
// "Color": "#AARRGGBB", "Fill": "#AARRGGBB", "Stroke": "#AARRGGBB",
// "FontFamily": family, "FontSize": points, "Children": [object, ...]}.
// The objects the palette reads: "backgroundstyle" (window), "labelstyle"
// (texts and the application font), "buttonstyle" (buttons),
// "listviewstyle"/"background" (lists and entries), "selectionstyle"
// (selection).
#include <QObject>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>

#include <memory>

class QWidget;

class TStyleManager
{
public:
    // The active style's root; null until a style is set.
    static QObject *ActiveStyle();
    // Replaces the active style (the manager owns it) and applies it.
    static void SetActiveStyle(std::unique_ptr<QObject> Root);
    // Reads a style file; null (with the reason in Error) when the file
    // cannot be read, is not a style or sets a font size outside 4 to 96
    // points.
    static std::unique_ptr<QObject> LoadStyleFile(const QString &FileName, QString *Error = nullptr);
    // Loads FileName as the active style; false (the active style stays)
    // when it cannot be read.
    static bool LoadActiveStyle(const QString &FileName);
    // Base with the roles a style sets: Window, Button, Highlight (and
    // HighlightedText, black or white for contrast), Base from the list
    // background, and the text roles from "labelstyle".
    static QPalette StylePalette(QObject *Root, const QPalette &Base);
    // Applies the active style to the application: palette and font reach
    // every open window.
    static void UpdateScenes();
};

// Over drawn on Under, by Over's alpha: the colour that shows.
QColor BlendOver(const QColor &Over, const QColor &Under);
// The contrast ratio of two colours (1 to 21), by their relative luminance.
double ContrastRatio(const QColor &A, const QColor &B);
// Colour in its own hue, darkened on a light Ground or lightened on a dark
// one just enough to read at MinRatio (4.5:1, the ratio for text); Colour
// itself when it already does.
QColor ReadableOn(const QColor &Colour, const QColor &Ground, double MinRatio = 4.5);
// Mark, a picture of one ink with soft edges, in that ink lightened or
// darkened just enough to stand out from Ground at MinRatio (3:1, the ratio
// a picture needs); Mark itself when it does already. Its shape and edges
// are kept.
QImage ReadableMark(const QImage &Mark, const QColor &Ground, double MinRatio = 3.0);
// A text colour of W's own (a red button, a green line) made readable on
// every ground W may show it on: its palette's window colour and the shades
// of its button face.
QColor ReadableTextColor(const QWidget *W, const QColor &Colour);
