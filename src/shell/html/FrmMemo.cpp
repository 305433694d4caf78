#include "shell/html/FrmMemo.h"

#include "shell/html/VojFrameBars.h"

#include "controls/toast/VojToast.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>

namespace {

constexpr unsigned CopyToastColor = 0xD9000000;

QToolButton *EditButton(QWidget *Bar, const QString &Name, const QString &Text)
{
    auto *B = new QToolButton(Bar);
    B->setObjectName(Name);
    B->setText(Text);
    B->setFixedSize(44, 40);
    QFont F = B->font();
    F.setPixelSize(19);
    B->setFont(F);
    B->setAutoRaise(true);
    return B;
}

} // namespace

TMemoFrame::TMemoFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MemoFrame"), TFrameShowType::FixSize, 320, 455, AOwner)
{
    DialogPanel->resize(320, 455);
    DialogPanel->setProperty("Tag", 102);
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    TopToolBar->AddCancelOk(CancelButton, OkButton);
    MemoCopyButton = TopToolBar->AddRight(QStringLiteral("MemoCopyButton"), QStringLiteral("TXT"));

    auto *Client = new TClientArea(DialogPanel);
    HtmlEditor1 = new QTextEdit(Client);
    HtmlEditor1->setObjectName(QStringLiteral("HtmlEditor1"));
    HtmlEditor1->setAcceptRichText(true);
    HtmlEditor1->document()->setDefaultStyleSheet(
        QStringLiteral("body {margin: 8 8} td, th {resize: horizontal;  background: transparent}"));
    HtmlEditor1->setHtml(QStringLiteral("<p>&nbsp;</p>"));
    TextMemo = new QPlainTextEdit(Client);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont F = TextMemo->font();
    F.setPixelSize(int(DefFontSize));
    TextMemo->setFont(F);
    BuildEditToolBar();
    StackFramePanel(DialogPanel, TopToolBar, Client, EditToolBar);

    connect(OkButton, &QToolButton::clicked, this, &TMemoFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TMemoFrame::CancelButtonClick);
    connect(MemoCopyButton, &QToolButton::clicked, this, &TMemoFrame::MemoCopyButtonClick);
    TranslateFrame();
}

void TMemoFrame::BuildEditToolBar()
{
    EditToolBar = new QWidget(DialogPanel);
    EditToolBar->setObjectName(QStringLiteral("EditToolBar"));
    EditToolBar->setFixedHeight(40);
    auto *Row = new QHBoxLayout(EditToolBar);
    Row->setContentsMargins(0, 0, 0, 0);
    Row->setSpacing(0);
    SelAllSB = EditButton(EditToolBar, QStringLiteral("SelAllSB"), QStringLiteral("全選"));
    CopySB = EditButton(EditToolBar, QStringLiteral("CopySB"), QStringLiteral("複製"));
    CopyTextSB = EditButton(EditToolBar, QStringLiteral("CopyTextSB"), QStringLiteral("TXT"));
    PasteSB = EditButton(EditToolBar, QStringLiteral("PasteSB"), QStringLiteral("貼上"));
    CutSB = EditButton(EditToolBar, QStringLiteral("CutSB"), QStringLiteral("剪下"));
    EditModeSB = EditButton(EditToolBar, QStringLiteral("EditModeSB"), QStringLiteral("✎"));
    EditModeSB->setCheckable(true);
    AddBRSB = EditButton(EditToolBar, QStringLiteral("AddBRSB"), QStringLiteral("↵"));
    for (QToolButton *B : {SelAllSB, CopySB, CopyTextSB, PasteSB, CutSB})
        Row->addWidget(B);
    Row->addStretch(1);
    Row->addWidget(EditModeSB);
    Row->addWidget(AddBRSB);

    connect(SelAllSB, &QToolButton::clicked, this, &TMemoFrame::SelAll_Execute);
    connect(CopySB, &QToolButton::clicked, HtmlEditor1, &QTextEdit::copy);
    connect(CopyTextSB, &QToolButton::clicked, this, &TMemoFrame::MemoCopyButtonClick);
    connect(PasteSB, &QToolButton::clicked, HtmlEditor1, &QTextEdit::paste);
    connect(CutSB, &QToolButton::clicked, HtmlEditor1, &QTextEdit::cut);
    connect(EditModeSB, &QToolButton::clicked, this, &TMemoFrame::EditModeSBClick);
    connect(AddBRSB, &QToolButton::clicked, this, &TMemoFrame::AddBR_Execute);

    auto *AddBR = new QAction(HtmlEditor1);
    AddBR->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return));
    AddBR->setShortcutContext(Qt::WidgetShortcut);
    connect(AddBR, &QAction::triggered, this, &TMemoFrame::AddBR_Execute);
    HtmlEditor1->addAction(AddBR);
}

void TMemoFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool UseHtmlEdit1, const QString &Str,
                           float Scale1)
{
    AttachFrame(Caption1);
    UseHtmlEdit = UseHtmlEdit1;
    if (UseHtmlEdit1)
        ShowHtml(Str, Scale1);
    else
        ShowPlain(Str, Scale1);
    FinishShow(std::move(DoClose1));
}

void TMemoFrame::ShowHtml(const QString &Str, float Scale1)
{
    HtmlEditor1->show();
    EditToolBar->show();
    TextMemo->hide();
    MemoCopyButton->hide();
    QString Html = Str;
    if (!Str.contains(QLatin1Char('<')))
        Html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QFont F = HtmlEditor1->document()->defaultFont();
    F.setPixelSize(int(std::nearbyint(DefFontSize * Scale1))); // halves to even
    HtmlEditor1->document()->setDefaultFont(F);
    HtmlEditor1->setHtml(Html);
    HtmlEditor1->moveCursor(QTextCursor::Start);
}

void TMemoFrame::ShowPlain(const QString &Str, float Scale1)
{
    TextMemo->show();
    MemoCopyButton->show();
    HtmlEditor1->hide();
    EditToolBar->hide();
    QFont F = TextMemo->font();
    F.setPixelSize(int(std::nearbyint(DefFontSize * Scale1)));
    TextMemo->setFont(F);
    TextMemo->setPlainText(HtmlToText(Str, 1));
}

QString TMemoFrame::ResultText() const
{
    return UseHtmlEdit ? HtmlEditor1->toHtml() : TextMemo->toPlainText();
}

void TMemoFrame::MemoCopyButtonClick()
{
    QClipboard *Clip = QApplication::clipboard();
    if (UseHtmlEdit) {
        const QTextCursor Saved = HtmlEditor1->textCursor();
        QTextCursor Sel = Saved;
        if (!Sel.hasSelection())
            Sel.select(QTextCursor::Document);
        if (Clip)
            Clip->setText(Sel.selection().toPlainText());
        HtmlEditor1->setTextCursor(Saved);
        HtmlEditor1->viewport()->update();
    } else {
        TextMemo->selectAll();
        if (Clip)
            Clip->setText(TextMemo->toPlainText());
    }
    ShowToast(Translate(QStringLiteral("CopyTextOk")), CopyToastColor);
}

void TMemoFrame::EditModeSBClick()
{
    // After each click the editor in use is read-only exactly when the
    // button is up; it starts up with both editors editable.
    const bool ReadOnly = !EditModeSB->isChecked();
    if (UseHtmlEdit)
        HtmlEditor1->setReadOnly(ReadOnly);
    else
        TextMemo->setReadOnly(ReadOnly);
}

void TMemoFrame::SelAll_Execute()
{
    HtmlEditor1->setFocus();
    HtmlEditor1->selectAll();
}

void TMemoFrame::AddBR_Execute()
{
    HtmlEditor1->setFocus();
    HtmlEditor1->textCursor().insertText(QString(QChar::LineSeparator));
}

void TMemoFrame::FrameResize()
{
    CancelButton->setFocus();
    TVojFrame::FrameResize();
}

void TMemoFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TMemoFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TMemoFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
