#pragma once
// The widget style over the platform's: the states a user must tell apart
// are drawn in the style's own colours, so that their contrast is what the
// style file gives (see TStyleManager::StylePalette):
//   - a check box's box (and an item's check box in a list or tree) has a
//     frame in the text colour, visible on the list and window backgrounds;
//   - an item marked with TreeRadioItemRole (VojTreeViewHelper.h) shows a
//     radio button in place of its check box, ringed in the text colour;
//   - a checked button (the segmented choices such as 男/女, 農曆/陽曆, the
//     active module) is filled with the selection colour, its label in the
//     selection's text colour;
//   - a tree marked by UseLargeExpanders (VojTreeViewHelper.h) has its
//     expand buttons twice their size.
#include <QProxyStyle>

class TVojContrastStyle : public QProxyStyle
{
public:
    TVojContrastStyle();

    void drawPrimitive(PrimitiveElement Element, const QStyleOption *Option, QPainter *Painter,
                       const QWidget *Widget = nullptr) const override;
    void drawControl(ControlElement Element, const QStyleOption *Option, QPainter *Painter,
                     const QWidget *Widget = nullptr) const override;
};

// The style-sheet rule that gives a checked tool button the selection's
// text colour. Under a style sheet (its own or an ancestor's) the button's
// label is drawn by the sheet's style, past drawControl above, while its
// face still comes from drawPrimitive: without the rule its words keep the
// plain text colour on the selection colour.
inline constexpr char CheckedToolButtonTextRule[] = "QToolButton:checked { color: palette(highlighted-text); }";

// Sets the contrast style as the application's style. Called once at
// start-up, before the first window.
void InstallContrastStyle();
