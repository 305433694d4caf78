// Showing, closing, keys and deferred release of the overlay frames, on the
// message, question, progress and password frames.
#include "FrameHostFixture.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/frames/VojFrameField.h"
#include "shell/frames/VojFrameManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <functional>

namespace {

using Place = std::pair<int, int>; // left edge, width

Place PlaceOf(const QPushButton *B)
{
    return {B->x(), B->width()};
}

// Records what each close handler saw.
struct CloseLog
{
    std::vector<int> Results;
    std::vector<QObject *> Senders;
    TNotifyEvent Handler(const TVojFrame *Frame)
    {
        return [this, Frame](QObject *Sender) {
            Results.push_back(Frame->ModalResult);
            Senders.push_back(Sender);
        };
    }
};

TEST_F(FrameHostTest, ShownAgainTheSameFrameTakesNewContents)
{
    TFrameField<TMessageBoxFrame> field;
    CloseLog log;
    TMessageBoxFrame *first = field.Ensure();
    first->ShowFrame(QStringLiteral("第一"), log.Handler(first), 140);
    EXPECT_TRUE(first->IsAttached());
    EXPECT_EQ(first->geometry(), form->rect());
    EXPECT_EQ(first->DialogPanel->geometry(), QRect(10, 170, 300, 140));
    EXPECT_EQ(first->OkButton->text(), QStringLiteral("確定"));
    first->OkButton->click();
    ASSERT_EQ(log.Results, std::vector<int>{mrOk});
    EXPECT_EQ(log.Senders.front(), first);
    field.DeferRelease(form.get());
    EXPECT_TRUE(first->IsAttached()); // released later, never inside the click
    WaitForRelease();
    EXPECT_FALSE(first->IsAttached());
    EXPECT_EQ(first->parentWidget(), nullptr);

    TMessageBoxFrame *second = field.Ensure();
    EXPECT_EQ(second, first);
    second->ShowFrame(QStringLiteral("第二"), log.Handler(second), 200);
    EXPECT_EQ(second->CaptionLabel->text(), QStringLiteral("第二"));
    EXPECT_EQ(second->DialogPanel->size(), QSize(300, 200));
    // An empty caption keeps the text of the last showing.
    second->OkButton->click();
    second->ShowFrame(QString(), log.Handler(second), 140);
    EXPECT_EQ(second->CaptionLabel->text(), QStringLiteral("第二"));
}

TEST_F(FrameHostTest, EscOnAQuestionCancelsAndGivesTheFormItsKeysBack)
{
    TMessageDlgFrame frame;
    CloseLog log;
    frame.ShowFrame(QStringLiteral("要儲存嗎？"), log.Handler(&frame), mbYes | mbNo);
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(log.Results, std::vector<int>{mrCancel}); // 2, not 7, in the Yes/No set
    EXPECT_TRUE(formKeys.empty());                      // the frame took the key
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(formKeys, std::vector<int>{vkEscape}); // the form's own handler again
    EXPECT_EQ(log.Results.size(), 1u);
}

// A key does one thing: the Esc that closes a drop-down list, a menu or a
// dialog over a frame is not the frame's Back as well; the next Esc is.
TEST_F(FrameHostTest, AnEscThatClosesADropDownMenuOrDialogLeavesTheFrameOpen)
{
    struct Opener
    {
        const char *Name;
        std::function<QWidget *(TMessageDlgFrame &)> Open; // the window that opened
    };
    const std::vector<Opener> openers{
        {"drop-down list",
         [](TMessageDlgFrame &Frame) -> QWidget * {
             auto *list = new QComboBox(Frame.DialogPanel);
             list->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
             list->show();
             list->setFocus();
             list->showPopup();
             return list->view()->window();
         }},
        {"menu",
         [](TMessageDlgFrame &Frame) -> QWidget * {
             auto *menu = new QMenu(Frame.DialogPanel);
             menu->addAction(QStringLiteral("複製"));
             menu->popup(Frame.mapToGlobal(QPoint(20, 20)));
             return menu;
         }},
        {"dialog",
         [](TMessageDlgFrame &Frame) -> QWidget * {
             auto *dialog = new QInputDialog(&Frame);
             dialog->open();
             EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
             return dialog;
         }},
    };
    for (const Opener &opener : openers) {
        SCOPED_TRACE(opener.Name);
        TMessageDlgFrame frame;
        CloseLog log;
        frame.ShowFrame(QStringLiteral("要儲存嗎？"), log.Handler(&frame), mbYes | mbNo);
        QWidget *open = opener.Open(frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
        ClickKey(Qt::Key_Escape);
        EXPECT_FALSE(open->isVisible());
        EXPECT_TRUE(log.Results.empty());
        EXPECT_TRUE(frame.IsAttached());
        ClickKey(Qt::Key_Escape);
        EXPECT_EQ(log.Results, std::vector<int>{mrCancel});
        EXPECT_TRUE(formKeys.empty());
    }
}

TEST_F(FrameHostTest, MenuKeyIsSwallowedWhileAFrameShows)
{
    TMessageDlgFrame frame;
    CloseLog log;
    frame.ShowFrame(QStringLiteral("問題"), log.Handler(&frame), mbOK | mbCancel);
    ClickKey(Qt::Key_Menu);
    ClickKey(Qt::Key_A); // other keys pass the frame unchanged, to nobody
    EXPECT_TRUE(formKeys.empty());
    EXPECT_TRUE(log.Results.empty());
    EXPECT_TRUE(frame.IsAttached());
}

TEST_F(FrameHostTest, NestedFramesRestoreTheHandlerBelowThem)
{
    TMessageDlgFrame question;
    TMessageBoxFrame message;
    CloseLog log;
    question.ShowFrame(QStringLiteral("問題"), log.Handler(&question), mbOK | mbCancel);
    message.ShowFrame(QStringLiteral("訊息"), log.Handler(&message));
    EXPECT_EQ(host->Objects(), (QList<QWidget *>{&question, &message}));
    ClickKey(Qt::Key_Escape); // the top frame: the message closes with OK
    ClickKey(Qt::Key_Escape); // then the question below it
    ClickKey(Qt::Key_Escape); // then the form
    EXPECT_EQ(log.Results, (std::vector<int>{mrOk, mrCancel}));
    EXPECT_EQ(formKeys, std::vector<int>{vkEscape});
}

TEST_F(FrameHostTest, TwoClosesWithinOneIntervalReleaseBothFrames)
{
    TFrameField<TMessageBoxFrame> messageField;
    TFrameField<TMessageDlgFrame> questionField;
    TMessageBoxFrame *message = messageField.Ensure();
    TMessageDlgFrame *question = questionField.Ensure();
    message->ShowFrame(QStringLiteral("一"), [&](QObject *) { messageField.DeferRelease(form.get()); });
    question->ShowFrame(
        QStringLiteral("二"), [&](QObject *) { questionField.DeferRelease(form.get()); }, mbOK | mbCancel);
    question->OkButton->click();
    message->OkButton->click();
    EXPECT_EQ(timer->Pending(), 2);
    EXPECT_TRUE(timer->Enabled());
    WaitForRelease();
    EXPECT_TRUE(host->Objects().isEmpty());
    EXPECT_EQ(form->findChildren<TVojFrame *>().size(), 0);
    EXPECT_FALSE(timer->Enabled());
}

TEST_F(FrameHostTest, AReleaseWhoseOwnerIsGoneIsSkipped)
{
    TFrameField<TMessageBoxFrame> field;
    TMessageBoxFrame *frame = field.Ensure();
    frame->ShowFrame(QStringLiteral("一"), {});
    auto owner = std::make_unique<QObject>();
    field.DeferRelease(owner.get());
    owner.reset();
    WaitForRelease();
    EXPECT_TRUE(frame->IsAttached());
}

TEST_F(FrameHostTest, AnOwnerFreesItsFrameAttachedOrNot)
{
    QPointer<TMessageBoxFrame> kept;
    {
        TFrameField<TMessageBoxFrame> field;
        kept = field.Ensure();
        kept->ShowFrame(QStringLiteral("一"), {});
    }
    EXPECT_TRUE(kept.isNull());
    EXPECT_TRUE(host->Objects().isEmpty());
    ClickKey(Qt::Key_Escape); // the handler the frame found is in force again
    EXPECT_EQ(formKeys, std::vector<int>{vkEscape});
}

TEST_F(FrameHostTest, QuestionButtonSetsArePlacedByTheTable)
{
    TMessageDlgFrame frame;
    auto show = [&](TMsgDlgButtons Buttons) {
        frame.ShowFrame(QStringLiteral("問題"), {}, Buttons);
        frame.CancelButton->click();
    };
    // Before any set: Cancel at 45, OK at 155.
    show(mbOK);
    EXPECT_EQ(PlaceOf(frame.CancelButton), Place(45, 100));
    EXPECT_EQ(PlaceOf(frame.OkButton), Place(155, 100));
    EXPECT_FALSE(frame.YesButton->isVisibleTo(&frame));

    show(mbYes | mbNo | mbCancel);
    EXPECT_EQ(PlaceOf(frame.YesButton), Place(20, 80));
    EXPECT_EQ(PlaceOf(frame.NoButton), Place(110, 80));
    EXPECT_EQ(PlaceOf(frame.CancelButton), Place(200, 80));
    EXPECT_FALSE(frame.OkButton->isVisibleTo(&frame));
    EXPECT_EQ(frame.YesButton->text(), QStringLiteral("是"));

    show(mbYes | mbNo);
    EXPECT_EQ(PlaceOf(frame.NoButton), Place(45, 100));
    EXPECT_EQ(PlaceOf(frame.YesButton), Place(155, 100));
    EXPECT_FALSE(frame.CancelButton->isVisibleTo(&frame));

    show(mbOK | mbCancel);
    EXPECT_EQ(PlaceOf(frame.CancelButton), Place(45, 100));
    EXPECT_EQ(PlaceOf(frame.OkButton), Place(155, 100));
    EXPECT_FALSE(frame.YesButton->isVisibleTo(&frame));
    EXPECT_FALSE(frame.NoButton->isVisibleTo(&frame));

    // A set outside the table keeps the last placing.
    show(mbNo);
    EXPECT_TRUE(frame.OkButton->isVisibleTo(&frame));
    EXPECT_EQ(PlaceOf(frame.OkButton), Place(155, 100));
}

TEST_F(FrameHostTest, EachButtonAndTapGivesItsResult)
{
    struct Row
    {
        const char *What;
        std::function<void(TMessageDlgFrame &)> Act;
        int Result;
    };
    const std::vector<Row> rows = {
        {"ok", [](TMessageDlgFrame &f) { f.OkButton->click(); }, mrOk},
        {"cancel", [](TMessageDlgFrame &f) { f.CancelButton->click(); }, mrCancel},
        {"yes", [](TMessageDlgFrame &f) { f.YesButton->click(); }, mrYes},
        {"no", [](TMessageDlgFrame &f) { f.NoButton->click(); }, mrNo},
        {"tap outside",
         [](TMessageDlgFrame &f) { QTest::mouseClick(f.BackRectangle, Qt::LeftButton, {}, QPoint(3, 3)); }, mrCancel},
    };
    TMessageDlgFrame frame;
    for (const Row &r : rows) {
        CloseLog log;
        frame.ShowFrame(QStringLiteral("問題"), log.Handler(&frame), mbYes | mbNo | mbCancel);
        r.Act(frame);
        EXPECT_EQ(log.Results, std::vector<int>{r.Result}) << r.What;
    }
    // A tap on the panel itself closes nothing.
    CloseLog log;
    frame.ShowFrame(QStringLiteral("問題"), log.Handler(&frame), mbOK | mbCancel);
    QTest::mouseClick(frame.DialogPanel, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_TRUE(log.Results.empty());
}

// The keyboard answers a question as any desktop dialog: the answer that
// goes on has the focus, Return takes the focused button, Tab and the
// arrows move the focus round the shown buttons only.
TEST_F(FrameHostTest, ReturnTakesTheFocusedButtonAndTabMovesItRound)
{
    struct Row
    {
        const char *What;
        TMsgDlgButtons Buttons;
        std::vector<Qt::Key> Keys;
        int Result;
    };
    const std::vector<Row> rows = {
        {"ok/cancel, Return", mbOK | mbCancel, {Qt::Key_Return}, mrOk},
        {"ok/cancel, Tab Return", mbOK | mbCancel, {Qt::Key_Tab, Qt::Key_Return}, mrCancel},
        {"ok/cancel, Tab Tab Enter", mbOK | mbCancel, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter}, mrOk},
        {"yes/no, Return", mbYes | mbNo, {Qt::Key_Return}, mrYes},
        {"yes/no, Backtab Return", mbYes | mbNo, {Qt::Key_Backtab, Qt::Key_Return}, mrNo},
        {"yes/no/cancel, Return", mbYes | mbNo | mbCancel, {Qt::Key_Return}, mrYes},
        {"yes/no/cancel, Right Right Return",
         mbYes | mbNo | mbCancel,
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         mrCancel},
        {"yes/no/cancel, Left Return", mbYes | mbNo | mbCancel, {Qt::Key_Left, Qt::Key_Return}, mrCancel},
        {"yes/no/cancel, Tab Esc", mbYes | mbNo | mbCancel, {Qt::Key_Tab, Qt::Key_Escape}, mrCancel},
    };
    // Something of the form below had the focus; it gets it back.
    auto *below = new QLineEdit(form.get());
    below->show();
    below->setFocus();
    TMessageDlgFrame frame;
    for (const Row &r : rows) {
        CloseLog log;
        frame.ShowFrame(QStringLiteral("問題"), log.Handler(&frame), r.Buttons);
        for (Qt::Key key : r.Keys) {
            QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && frame.isAncestorOf(focus)) << r.What << ": the focus left the question";
            QTest::keyClick(focus, key);
        }
        EXPECT_EQ(log.Results, std::vector<int>{r.Result}) << r.What;
        EXPECT_EQ(QApplication::focusWidget(), below) << r.What;
        frame.Detach();
    }
    EXPECT_TRUE(formKeys.empty()) << "a key that answered reached the form below";
    TMessageBoxFrame message;
    CloseLog log;
    message.ShowFrame(QStringLiteral("訊息"), log.Handler(&message));
    EXPECT_TRUE(message.OkButton->hasFocus());
    QTest::keyClick(message.OkButton, Qt::Key_Tab);
    EXPECT_TRUE(message.OkButton->hasFocus());
    QTest::keyClick(message.OkButton, Qt::Key_Return);
    EXPECT_EQ(log.Results, std::vector<int>{mrOk});
    // The screen lock's entry: Return after the digits is OK.
    TPasswordFrame lock;
    CloseLog locked;
    lock.ShowFrame(QString(), locked.Handler(&lock), 1);
    QTest::keyClicks(lock.PasswordEdit1, QStringLiteral("1234"));
    QTest::keyClick(lock.PasswordEdit1, Qt::Key_Return);
    EXPECT_EQ(locked.Results, std::vector<int>{mrOk});
    EXPECT_EQ(lock.PasswordEdit1->text(), QStringLiteral("1234"));
}

TEST_F(FrameHostTest, MessageClosesWithOkEvenWhileTheKeyboardShows)
{
    TMessageBoxFrame frame;
    CloseLog log;
    GlobalVKStateHandler->SetIsKeyboardShow(true);
    frame.ShowFrame(QStringLiteral("訊息"), log.Handler(&frame));
    ClickKey(Qt::Key_Back);
    frame.ShowFrame(QStringLiteral("訊息"), log.Handler(&frame));
    QTest::mouseClick(frame.BackRectangle, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(log.Results, (std::vector<int>{mrOk, mrOk}));
}

TEST_F(FrameHostTest, BackWhileTypingLeavesTheQuestionAndLockOpen)
{
    TMessageDlgFrame question;
    TPasswordFrame lock;
    CloseLog log;
    question.ShowFrame(QStringLiteral("問題"), log.Handler(&question), mbOK | mbCancel);
    lock.ShowFrame(QStringLiteral("請輸入密碼"), log.Handler(&lock), 1);
    GlobalVKStateHandler->SetIsKeyboardShow(true);
    ASSERT_EQ(QApplication::focusWidget(), lock.PasswordEdit1);
    ClickKey(Qt::Key_Back); // the entry accepts its keys: the lock still sees it
    EXPECT_TRUE(log.Results.empty());
    GlobalVKStateHandler->SetIsKeyboardShow(false);
    ClickKey(Qt::Key_Back); // keyboard closed: the next press closes
    ClickKey(Qt::Key_Escape);
    EXPECT_EQ(log.Results, (std::vector<int>{mrCancel, mrCancel}));
    EXPECT_TRUE(formKeys.empty());
}

TEST_F(FrameHostTest, PasswordEntriesStartEmptyInEitherForm)
{
    TPasswordFrame frame;
    std::vector<std::pair<QString, QString>> read;
    auto handler = [&](QObject *) { read.push_back({frame.PasswordEdit1->text(), frame.PasswordEdit2->text()}); };
    frame.ShowFrame(QString(), handler, 0);
    EXPECT_EQ(frame.CaptionLabel->text(), QStringLiteral("設定密碼"));
    EXPECT_TRUE(frame.PasswordEdit2->isVisibleTo(&frame));
    EXPECT_EQ(frame.PasswordEdit1->echoMode(), QLineEdit::Password);
    QTest::keyClicks(frame.PasswordEdit1, QStringLiteral("1234"));
    QTest::keyClicks(frame.PasswordEdit2, QStringLiteral("1235"));
    frame.OkButton->click();
    frame.ShowFrame(QStringLiteral("請輸入密碼"), handler, 1);
    EXPECT_FALSE(frame.PasswordEdit2->isVisibleTo(&frame));
    EXPECT_TRUE(frame.PasswordEdit1->text().isEmpty());
    EXPECT_TRUE(frame.PasswordEdit2->text().isEmpty());
    EXPECT_EQ(frame.PasswordType, 1);
    EXPECT_TRUE(frame.PasswordEdit1->hasFocus());
    frame.CancelButton->click();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (std::pair<QString, QString>{QStringLiteral("1234"), QStringLiteral("1235")}));
    EXPECT_EQ(frame.ModalResult, mrCancel);
}

TEST_F(FrameHostTest, ProgressStopsOnItsButtonAndOnBack)
{
    TProgressFrame frame;
    CloseLog log;
    frame.ShowFrame(log.Handler(&frame));
    EXPECT_EQ(frame.DialogPanel->size(), QSize(300, 100));
    frame.ProgressBar->setMaximum(10);
    frame.ProgressBar->setValue(4);
    QTest::mouseClick(frame.BackRectangle, Qt::LeftButton, {}, QPoint(3, 3)); // no tap action
    EXPECT_TRUE(log.Results.empty());
    ClickKey(Qt::Key_Escape);
    frame.ShowFrame(log.Handler(&frame));
    frame.OkButton->click();
    EXPECT_EQ(log.Results, (std::vector<int>{mrOk, mrOk}));
}

TEST_F(FrameHostTest, FixSizeDialogsStayCentredAtEverySize)
{
    TMessageDlgFrame frame;
    frame.ShowFrame(QStringLiteral("問題"), {}, mbOK | mbCancel);
    for (const QSize &s : {QSize(320, 480), QSize(1024, 768), QSize(302, 142)}) {
        form->resize(s);
        EXPECT_EQ(frame.size(), s);
        EXPECT_EQ(frame.DialogPanel->size(), QSize(300, 140));
        EXPECT_EQ(frame.DialogPanel->geometry().center(), frame.rect().center());
    }
}

TEST_F(FrameHostTest, AMessageOrQuestionShowsAllItsLines)
{
    // A short text keeps the designed height; a long one (the import
    // question with its list) grows the panel until every line shows, and
    // no further than the window.
    const QString list = QStringLiteral("是否匯入生日到目前類別？\n註：若來源是電腦版，不匯入\n　1. 電腦版風水繪圖。\n"
                                        "　2. 電腦版畫板檔。\n　3. 第三項。\n　4. 第四項。\n　5. 第五項。");
    const QString endless = QString(QStringLiteral("很長的訊息。\n")).repeated(60);
    TMessageBoxFrame box;
    TMessageDlgFrame question;
    struct Shown
    {
        QWidget *Panel;
        QLabel *Caption;
        QWidget *Buttons;
        std::function<void(const QString &, int)> Show;
    };
    const Shown frames[] = {
        {box.DialogPanel, box.CaptionLabel, box.ButtonLayout,
         [&](const QString &T, int H) { box.ShowFrame(T, {}, H); }},
        {question.DialogPanel, question.CaptionLabel, question.ButtonLayout,
         [&](const QString &T, int H) { question.ShowFrame(T, {}, mbOK | mbCancel, H); }},
    };
    for (const Shown &f : frames) {
        f.Show(QStringLiteral("問題"), 140);
        EXPECT_EQ(f.Panel->height(), 140);
        f.Show(list, 160);
        QApplication::processEvents();
        EXPECT_GT(f.Panel->height(), 160);
        EXPECT_GE(f.Caption->height(), f.Caption->heightForWidth(f.Caption->width()));
        EXPECT_EQ(f.Buttons->geometry().bottom(), f.Panel->height() - 1) << "the buttons stay at the foot";
        f.Show(endless, 160);
        QApplication::processEvents();
        EXPECT_LE(f.Panel->height(), form->height());
    }
}

} // namespace

namespace {

TEST_F(FrameHostTest, NativeEditWritesTheAnswerBackOnlyWhenConfirmed)
{
    QLineEdit edit(form.get());
    edit.setText(QStringLiteral("舊名"));
    edit.setPlaceholderText(QStringLiteral("姓名"));
    QPointer<QWidget> shown = TFrameManager::NativeEdit(&edit);
    auto *dialog = qobject_cast<QInputDialog *>(shown.data());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("姓名"));
    EXPECT_EQ(dialog->textValue(), QStringLiteral("舊名"));
    dialog->setTextValue(QStringLiteral("不要"));
    dialog->reject();
    EXPECT_EQ(edit.text(), QStringLiteral("舊名"));
    QTest::qWait(10);
    dialog = qobject_cast<QInputDialog *>(TFrameManager::NativeEdit(&edit));
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QStringLiteral("新名"));
    dialog->accept();
    EXPECT_EQ(edit.text(), QStringLiteral("新名"));
}

} // namespace
