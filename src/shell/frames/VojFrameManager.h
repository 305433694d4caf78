#pragma once
// The frame manager: one global object, created at start-up and freed at the
// end, with the native-edit hook of frames that hold text entries.
#include <QList>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

class TFrameManager : public QObject
{
    Q_OBJECT
public:
    explicit TFrameManager(QObject *AOwner = nullptr);

    // Kept for owners that list frames; nothing adds to it.
    QList<QPointer<QWidget>> FrameList;

    // Called by frames with text entries at the end of their showing; the
    // entries keep their own editing, so it does nothing.
    static void InitNativeEdit(QObject *BaseObj);
    // Edits Edit's text in the platform's one-line input dialog (captioned
    // with the edit's placeholder text, pre-filled with its text) and writes
    // the answer back when the user confirms. Returns the dialog, which
    // deletes itself when closed.
    static QWidget *NativeEdit(QLineEdit *Edit);
};

// The one manager (null outside InitFrameManager .. DoneFrameManager).
extern TFrameManager *FrameManager;
void InitFrameManager();
void DoneFrameManager();
