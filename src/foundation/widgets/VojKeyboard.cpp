/*
 * Moves or resizes the panel around the focused input to suit the room above the on-screen
 * keyboard. Input-method signals reach FollowInputMethod, which has the keyboard state and the
 * free rectangle recorded; these signals, focus changes and resizes of the active window all end
 * in UpdateKBBounds, which picks MoveDialog or FitPage by the panel's tag. The earlier alignment
 * and size are kept in dynamic properties on the panel itself, from which RestoreSavedAlign puts
 * them back.
 */
#include "foundation/widgets/VojKeyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QInputMethod>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeView>

#include <algorithm>

TVKStateHandler *GlobalVKStateHandler = nullptr;

namespace {

const char *const PanelName = "DialogPanel";

int PanelTag(const QWidget *Panel)
{
    return Panel->property("Tag").toInt();
}

QString SavedAlign(const QWidget *Panel)
{
    return Panel->property("TagString").toString();
}

// The posted event is handled later by the event loop, so the panel has not been laid out anew
// when this returns.
void SetAlign(QWidget *Panel, int Align)
{
    Panel->setProperty("Align", Align);
    // The frame places its panel by "Align" on its next layout pass.
    if (QWidget *parent = Panel->parentWidget())
        QCoreApplication::postEvent(parent, new QEvent(QEvent::LayoutRequest));
}

// A page (102) given the height above the keyboard keeps its own size here
// until the keyboard goes.
const char *const SavedSizeName = "KBSavedSize";

void RestoreSavedAlign(QWidget *Panel)
{
    // Setting an invalid QVariant removes the size property, so the next showing saves the size
    // afresh. TagString stays, so the alignment saved first remains the one restored.
    const QVariant size = Panel->property(SavedSizeName);
    if (size.isValid()) {
        Panel->resize(size.toSize());
        Panel->setProperty(SavedSizeName, QVariant());
    }
    const QString saved = SavedAlign(Panel);
    if (!saved.isEmpty())
        SetAlign(Panel, saved.toInt());
}

bool IsTextInput(const QWidget *W)
{
    return qobject_cast<const QLineEdit *>(W) || qobject_cast<const QAbstractSpinBox *>(W) ||
           qobject_cast<const QTextEdit *>(W) || qobject_cast<const QPlainTextEdit *>(W);
}

// The control itself when it is a panel, else its nearest panel ancestor.
QWidget *PanelOf(QWidget *Control)
{
    QWidget *w = Control;
    while (w && w->objectName() != QLatin1String(PanelName))
        w = w->parentWidget();
    return w;
}

QWidget *ActiveForm()
{
    return QApplication::activeWindow();
}

} // namespace

TVKStateHandler::TVKStateHandler(QObject *AOwner) : QObject(AOwner)
{
    qApp->installEventFilter(this);
    QInputMethod *im = QGuiApplication::inputMethod();
    connect(im, &QInputMethod::visibleChanged, this, &TVKStateHandler::FollowInputMethod);
    connect(im, &QInputMethod::keyboardRectangleChanged, this, &TVKStateHandler::FollowInputMethod);
    // The next input of a tall dialog may lie under the keyboard.
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateKBBounds(); });
}

TVKStateHandler::~TVKStateHandler()
{
    // qApp is null when the handler outlives the application object.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TVKStateHandler::eventFilter(QObject *Watched, QEvent *Event)
{
    // A filter on the application object sees the events of many objects, so resizes of anything
    // but the active window are passed over.
    if (Event->type() == QEvent::Resize && Watched == ActiveForm()) {
        RestoreAlign();
        UpdateKBBounds();
    }
    return QObject::eventFilter(Watched, Event);
}

void TVKStateHandler::FollowInputMethod()
{
    const QInputMethod *im = QGuiApplication::inputMethod();
    if (im->isVisible())
        KeyboardShown(im->keyboardRectangle());
    else
        KeyboardHidden();
}

void TVKStateHandler::KeyboardShown(const QRectF &KeyboardRect)
{
    isKeyboardShow_ = true;
    QRectF client = ActiveForm() ? QRectF(ActiveForm()->rect()) : QRectF();
    // A form 800 high with the keyboard's top at 500 leaves a free area 500 high.
    client.setBottom(KeyboardRect.top());
    nonKeyboardRect_ = client;
    UpdateKBBounds();
}

void TVKStateHandler::KeyboardHidden()
{
    // The flag must change before UpdateKBBounds runs, which reads it to choose between restoring
    // and moving.
    isKeyboardShow_ = false;
    nonKeyboardRect_ = ActiveForm() ? QRectF(ActiveForm()->rect()) : QRectF();
    UpdateKBBounds();
}

void TVKStateHandler::WindowResized()
{
    nonKeyboardRect_ = ActiveForm() ? QRectF(ActiveForm()->rect()) : QRectF();
}

void TVKStateHandler::RestoreAlign()
{
    QWidget *form = ActiveForm();
    if (!form)
        return;
    const QList<QWidget *> panels = form->findChildren<QWidget *>(QLatin1String(PanelName));
    for (QWidget *panel : panels) {
        // The focused panel is left out because UpdateKBBounds decides about it.
        if (panel != kFocusedParent_)
            RestoreSavedAlign(panel);
    }
}

void TVKStateHandler::UpdateKBBounds()
{
    if (!isKeyboardShow_) {
        if (kFocusedParent_)
            RestoreSavedAlign(kFocusedParent_);
        return;
    }
    QWidget *form = ActiveForm();
    QWidget *focused = form ? form->focusWidget() : nullptr;
    kFocusedParent_ = PanelOf(focused);
    if (!focused || !kFocusedParent_ || PanelTag(kFocusedParent_) == 0)
        return;
    QWidget *panel = kFocusedParent_;
    const double visible = nonKeyboardRect_.height() / winScale_;
    const int tag = PanelTag(panel);
    if (IsTextInput(focused)) {
        // Saved only while TagString is empty: on a later call "Align" already holds the value set
        // below, and saving that would lose the design-time one.
        if (SavedAlign(panel).isEmpty())
            panel->setProperty("TagString", QString::number(panel->property("Align").toInt()));
        if (tag == 101)
            SetAlign(panel, PanelAlignNone);
        else if (tag == 102)
            SetAlign(panel, PanelAlignTop);
    }
    // A 101 panel moves only for a text input, while a 102 page is fitted whichever of its
    // controls has the focus.
    if (tag == 101 && IsTextInput(focused))
        MoveDialog(panel, focused, visible);
    else if (tag == 102) {
        // Only the first fit saves the size; later ones find the panel already resized.
        if (!panel->property(SavedSizeName).isValid())
            panel->setProperty(SavedSizeName, panel->size());
        FitPage(panel, focused, visible);
    }
}

void TVKStateHandler::MoveDialog(QWidget *Panel, QWidget *Focused, double VisibleHeight)
{
    const int formWidth = qRound(double(ActiveForm()->width()));
    const double x = (formWidth - Panel->width()) / 2.0;
    double y = 0;
    if (VisibleHeight > Panel->height()) {
        // A panel 300 high in 500 visible gets y 100.
        y = (VisibleHeight - Panel->height()) / 2.0;
    } else {
        // The focused control's centre comes to the middle of the visible part.
        double s = 0;
        // Each y() is relative to its parent, so the sum is the control's offset from the panel's
        // top.
        for (QWidget *w = Focused; w && w != Panel; w = w->parentWidget())
            s += w->y();
        // y may be negative, pushing the panel's top out of view. With 400 visible and a control
        // 20 high at offset 450, y is 200 - 460 = -260, which brings the control's centre to 200.
        y = VisibleHeight / 2.0 - (s + Focused->height() / 2.0);
    }
    Panel->move(qRound(x), qRound(y));
}

void TVKStateHandler::FitPage(QWidget *Panel, QWidget *Focused, double VisibleHeight)
{
    Panel->resize(Panel->width(), qRound(VisibleHeight));
    QTreeView *tree = nullptr;
    // The focus may be on the tree or on an editor inside it, so the search starts at the control
    // and climbs.
    for (QWidget *w = Focused; w && !tree; w = w->parentWidget())
        tree = qobject_cast<QTreeView *>(w);
    if (!tree || !tree->currentIndex().isValid())
        return;
    const QRect item = tree->visualRect(tree->currentIndex());
    const QRect r(tree->viewport()->mapTo(ActiveForm(), item.topLeft()), item.size());
    const double y0 = tree->y();
    // b is the current row's distance below y0, and a is the largest b at which the whole row
    // still fits. With 400 visible, a row 20 high and y0 0, a is 380; a row at b 500 is too low,
    // and the bar's value rises by 500 - 190 + 20 = 330.
    const double a = VisibleHeight - r.height() - y0;
    const double b = r.top() - y0;
    if (b < 0 || b > a) {
        // Scrolling is vertical only; the horizontal position stays.
        QScrollBar *bar = tree->verticalScrollBar();
        const double n = bar->value() + b - a / 2.0 + r.height();
        bar->setValue(qRound(std::max(0.0, n)));
    }
}

void InitKeyboard()
{
    // A repeated call keeps the existing handler. It has no parent, so DoneKeyboard must delete
    // it.
    if (!GlobalVKStateHandler)
        GlobalVKStateHandler = new TVKStateHandler();
}

void DoneKeyboard()
{
    delete GlobalVKStateHandler;
    // AskVKeyboardFor and a later InitKeyboard test this pointer, so it must not keep the deleted
    // address.
    GlobalVKStateHandler = nullptr;
}

bool ShowVKeyboard(QWidget *Control)
{
    // The input method serves the object in focus, so the focus moves before the keyboard is
    // requested.
    if (Control)
        Control->setFocus();
    QInputMethod *im = QGuiApplication::inputMethod();
    im->show();
    return im->isVisible();
}

void AskVKeyboardFor(QWidget *Control)
{
    // Without a handler the keyboard's state is not tracked, so the request is made anyway.
    if (!GlobalVKStateHandler || !GlobalVKStateHandler->IsKeyboardShow())
        ShowVKeyboard(Control);
}

void HideVKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}
