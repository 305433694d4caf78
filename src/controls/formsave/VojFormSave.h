#pragma once
// Remembers where a window was and how large it was, across runs, in
// "VojSoft.pos" in the user's folder: root item "Pos", one item per window
// named after its objectName with the integer attributes "Left", "Top",
// "Width", "Height" and "WindowState" (0 normal, 1 minimised, 2 maximised).
//
// Left and Top are the window frame's position, Width and Height the size
// of its content, so that restoring puts back exactly what was saved. A
// maximised or minimised window saves the place it returns to.
#include <QObject>
#include <QString>

class QWidget;

class TVojFormSave : public QObject
{
    Q_OBJECT

public:
    explicit TVojFormSave(QObject *AOwner = nullptr);

    // UserFolder() + "VojSoft.pos".
    QString FileName;

    bool FileExists() const;
    // Restores Form1's place from the file; nothing when there is no file.
    // Called before the window first shows, so that the window manager
    // places it once (a move after it shows races the frame's arrival and
    // shifts the window by the frame at every start).
    // A place that does not lie wholly in the free area (without panels and
    // docks) of one of the screens is not used: the window is centred on the
    // free area of the screen that holds most of it, a resizable one with
    // its stored size cut to that area, a fixed one with its own. A
    // resizable window as large as that area in either direction opens
    // maximised, so that its frame fits too. Only a resizable window takes
    // the stored size and window state.
    void Load(QWidget *Form1) const;
    // Writes Form1's place, replacing its earlier item (which moves to the
    // end). A window still at the size Load cut it to keeps the size it had
    // before the cut. False when the file could not be written; the old file
    // then stays as it was. A window without a name is not stored.
    bool Save(QWidget *Form1) const;
};
