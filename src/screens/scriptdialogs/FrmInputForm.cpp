/*
 * Holds one borrowed input frame at a time and keeps its focused control clear of the on-screen
 * keyboard. Input method signals pass through InputMethodChanged, which either stores the
 * keyboard's area in FKBBounds or empties it. That change and focus moves within the form lead to
 * UpdateKBBounds, which enlarges and scrolls the content, or to RestorePosition, which undoes
 * both. PlaceFrame and TakeFrame lend the frame to the form and hand it back, so the form must
 * release it before its own children are destroyed.
 */
#include "screens/scriptdialogs/FrmInputForm.h"

#include "screens/scriptdialogs/FrmInputBase.h"

#include <QApplication>
#include <QInputMethod>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

TInputForm::TInputForm(QWidget *Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("InputForm"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    VertScrollBox1 = new QScrollArea(this);
    VertScrollBox1->setObjectName(QStringLiteral("VertScrollBox1"));
    VertScrollBox1->setFrameShape(QFrame::NoFrame);
    VertScrollBox1->setWidgetResizable(true);
    // The part moves only for the keyboard; it never shows scroll bars.
    VertScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is switched off still has a range and a value, and UpdateKBBounds scrolls through
    // it.
    VertScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MainLayout1 = new QWidget;
    MainLayout1->setObjectName(QStringLiteral("MainLayout1"));
    auto *content = new QVBoxLayout(MainLayout1);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    VertScrollBox1->setWidget(MainLayout1);
    column->addWidget(VertScrollBox1);
    resize(320, 460);

    QInputMethod *im = QGuiApplication::inputMethod();
    connect(im, &QInputMethod::keyboardRectangleChanged, this, &TInputForm::InputMethodChanged);
    connect(im, &QInputMethod::visibleChanged, this, &TInputForm::InputMethodChanged);
    // focusChanged reports every widget of the application, hence the ancestor test. The
    // connection is kept because the context object would end it only in QObject's destructor,
    // after the children and this class's members are gone.
    focusLink_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        if (Now && isAncestorOf(Now))
            FormFocusChanged();
    });
}

TInputForm::~TInputForm()
{
    // The focus moves while the children go; the form no longer follows it.
    disconnect(focusLink_);
    QGuiApplication::inputMethod()->disconnect(this);
    // A frame still on the form belongs to its caller, not to the form.
    TakeFrame();
}

void TInputForm::PlaceFrame(TInputFrameBase *Frame, bool Scrolling)
{
    TakeFrame();
    frame_ = Frame;
    if (Scrolling) {
        MainLayout1->layout()->addWidget(Frame);
        VertScrollBox1->show();
    } else {
        Frame->setParent(this);
        layout()->addWidget(Frame);
        VertScrollBox1->hide();
    }
    // Changing a widget's parent hides it, so the frame has to be shown again.
    Frame->show();
}

void TInputForm::TakeFrame()
{
    // frame_ is a QPointer: if the caller has already deleted the frame, it reads null here.
    if (!frame_)
        return;
    if (QWidget *holder = frame_->parentWidget(); holder && holder->layout())
        holder->layout()->removeWidget(frame_);
    frame_->setParent(nullptr);
    frame_ = nullptr;
    RestorePosition();
}

void TInputForm::InputMethodChanged()
{
    QInputMethod *im = QGuiApplication::inputMethod();
    const QRectF bounds = im->keyboardRectangle();
    // The rectangle belongs to the window with the focus: a keyboard for
    // another window does not move this form.
    const QWindow *focus = QGuiApplication::focusWindow();
    if (im->isVisible() && !bounds.isEmpty() && (!focus || focus == window()->windowHandle()))
        FormVirtualKeyboardShown(bounds);
    else
        FormVirtualKeyboardHidden();
}

void TInputForm::FormVirtualKeyboardShown(const QRectF &Bounds)
{
    // The window's origin seen from the form: for a form 50 below the window's top it is (0, -50),
    // so a keyboard at y 300 lands at 250.
    const QPointF origin = mapFrom(window(), QPoint(0, 0));
    FKBBounds = Bounds.translated(origin);
    UpdateKBBounds();
}

void TInputForm::FormVirtualKeyboardHidden()
{
    FKBBounds = QRectF();
    FNeedOffset = false;
    RestorePosition();
}

void TInputForm::UpdateKBBounds()
{
    FNeedOffset = false;
    QWidget *focus = focusWidget();
    if (!FKBBounds.isEmpty() && focus && MainLayout1->isAncestorOf(focus)) {
        QScrollBar *bar = VertScrollBox1->verticalScrollBar();
        // Where the control lies with the part at its top.
        const QRectF control =
            QRectF(QPointF(focus->mapTo(this, QPoint(0, 0))), QSizeF(focus->size())).translated(0, bar->value());
        // Example: control bottom 400, keyboard top 300, form and viewport 460 high. The offset is
        // 100 + 44 = 144 and the height max(604, 620) = 620, which leaves 160 to scroll; the
        // control then ends at 256.
        if (control.intersects(FKBBounds) && control.bottom() > FKBBounds.top()) {
            FNeedOffset = true;
            const int offset = int(std::ceil(control.bottom() - FKBBounds.top())) + KeyboardGap;
            const QSize view = VertScrollBox1->viewport()->size();
            // Room below the frame, so that the part can scroll that far;
            // the frame itself keeps its height.
            const int height = qMax(view.height() + offset, int(std::ceil(2.0 * this->height() - FKBBounds.top())));
            MainLayout1->setContentsMargins(0, 0, 0, height - view.height());
            MainLayout1->setMinimumHeight(height);
            MainLayout1->resize(view.width(), height);
            // setValue clamps to the bar's range, so the content must have grown first.
            bar->setValue(offset);
        }
    }
    if (!FNeedOffset)
        RestorePosition();
}

void TInputForm::RestorePosition()
{
    VertScrollBox1->verticalScrollBar()->setValue(0);
    MainLayout1->setContentsMargins(0, 0, 0, 0);
    MainLayout1->setMinimumHeight(0);
    MainLayout1->resize(VertScrollBox1->viewport()->size());
}

void TInputForm::resizeEvent(QResizeEvent *Event)
{
    QDialog::resizeEvent(Event);
    // The offset was worked out for the old size. FKBBounds stays, so the next focus move can push
    // the content up again.
    FNeedOffset = false;
    RestorePosition();
}
