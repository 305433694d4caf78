/*
 * Fills up to three number fields from a cast record, lets the user type or draw new values, and
 * reads them back. OpToForm loads the record and starts the shake input; FormToOp stops it and
 * writes the numbers. Typing, a button and a shake all end in GetDivin3Edit1ChangeTracking, which
 * colours a field as changed, while loaded fields get their own colour. ShowCount has to come
 * before OpToForm and FormToOp, because both pass over hidden fields. NowEdit is set during
 * loading and holds off draws and change marks.
 */
#include "screens/divination/FrmDivin3.h"

#include "screens/divination/VojKeyboardEdit.h"
#include "screens/divination/VojPageColors.h"
#include "screens/divination/VojShakeInput.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"

#include <QLabel>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {
const char *const Divin3ButtonTexts[3] = {"自動1數 >", "自動2數 >", "自動3數 >"};
} // namespace

TDivin3Frame::TDivin3Frame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("Divin3Frame"));
    resize(320, 187);
    Shake = new TShakeInput(this);
    Shake->OnShake = [this] { GetDivin3AutoButtonClick(3); };
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(QString::fromUtf8(Divin3ButtonTexts[i]), this);
        button->setObjectName(QStringLiteral("GetDivin3Button%1").arg(i + 1));
        // Rows are 44 apart, so their tops are 5, 49 and 93; the last ends at 131, above the
        // button at 138.
        button->setGeometry(5, 5 + i * 44, 120, 38);
        SetKeyboardButton(button);
        connect(button, &QPushButton::clicked, this, [this, i] { GetDivin3AutoButtonClick(i); });
        GetDivin3Button[size_t(i)] = button;
        QLineEdit *edit = new TKeyboardLineEdit(this);
        edit->setObjectName(QStringLiteral("GetDivin3Edit%1").arg(i + 1));
        edit->setGeometry(130, 5 + i * 44, 185, 38);
        edit->setAlignment(Qt::AlignCenter);
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
        // A cast number feeds a trigram by its remainder: a negative one has
        // none, so it cannot be typed or pasted in.
        edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edit));
        // Qt sends textEdited for the user's typing but not for setText(), so loading a record
        // does not mark the fields as changed.
        connect(edit, &QLineEdit::textEdited, this, [this, i] { GetDivin3Edit1ChangeTracking(i); });
        GetDivin3Edit[size_t(i)] = edit;
    }
    GetDivin3AutoButton = new QPushButton(QStringLiteral("自動全取"), this);
    GetDivin3AutoButton->setObjectName(QStringLiteral("GetDivin3AutoButton"));
    GetDivin3AutoButton->setGeometry(5, 138, 310, 24);
    GetDivin3AutoButton->setMinimumHeight(24);
    SetKeyboardButton(GetDivin3AutoButton);
    connect(GetDivin3AutoButton, &QPushButton::clicked, this, [this] { GetDivin3AutoButtonClick(3); });
    ShakeRectangle = new QWidget(this);
    ShakeRectangle->setObjectName(QStringLiteral("ShakeRectangle"));
    ShakeRectangle->setGeometry(5, 164, 310, 22);
    ShakeLabel = new QLabel(QStringLiteral("可搖動取卦"), ShakeRectangle);
    ShakeLabel->setObjectName(QStringLiteral("ShakeLabel"));
    ShakeLabel->setGeometry(0, 0, 310, 22);
    ShakeLabel->setAlignment(Qt::AlignCenter);
    ShakeLabel->setStyleSheet(QStringLiteral("color: #FFD700;"));
    ShakeRectangle->hide();
    if (GlobalLang)
        GlobalLang->Translate(this);
}

void TDivin3Frame::ShowCount(int Count)
{
    // Starts at 1, so the first pair stays whatever Count is. With Count 2 just the third pair is
    // hidden.
    for (int i = 1; i < 3; ++i) {
        GetDivin3Button[size_t(i)]->setVisible(i < Count);
        GetDivin3Edit[size_t(i)]->setVisible(i < Count);
    }
}

bool TDivin3Frame::Shown(int Tag) const
{
    // isHidden() rather than isVisible(): a field whose parent is not on screen yet is not visible
    // but also not hidden, and it must still be loaded at that time.
    return Tag >= 0 && Tag < 3 && !GetDivin3Edit[size_t(Tag)]->isHidden();
}

void TDivin3Frame::OpToForm(const TDivin3Type &Divin3)
{
    NowEdit = true;
    if (CoreSoft)
        Shake->Start(CoreSoft->SysOp->ShakeDivin, CoreSoft->SysOp->SharkThreshold);
    for (int i = 0; i < 3; ++i) {
        if (!Shown(i))
            continue;
        const int value = Divin3[size_t(i)];
        // Zero and negative values show as an empty field, which FormToOp reads back as 0.
        GetDivin3Edit[size_t(i)]->setText(value < 1 ? QString() : QString::number(value));
        MarkEditText(GetDivin3Edit[size_t(i)], LoadedValueColor);
    }
    ShakeRectangle->setVisible(Shake->Active());
    NowEdit = false;
}

void TDivin3Frame::FormToOp(TDivin3Type &Divin3)
{
    Shake->Stop();
    for (int i = 0; i < 3; ++i) {
        // A hidden number is left untouched in the record, so a mark such as -1 in an unused place
        // survives.
        if (!Shown(i))
            continue;
        bool ok = false;
        const int value = GetDivin3Edit[size_t(i)]->text().trimmed().toInt(&ok);
        Divin3[size_t(i)] = ok ? value : 0;
    }
}

void TDivin3Frame::DrawNumber(int Tag)
{
    if (!Shown(Tag))
        return;
    GetDivin3Edit[size_t(Tag)]->setText(QString::number(DrawCastNumber()));
    // Called by hand, since setText() above does not send textEdited.
    GetDivin3Edit1ChangeTracking(Tag);
}

void TDivin3Frame::GetDivin3AutoButtonClick(int Tag)
{
    if (NowEdit)
        return;
    if (Tag == 3) {
        // DrawNumber skips the hidden fields, so drawing all needs no count here.
        for (int i = 0; i < 3; ++i)
            DrawNumber(i);
    } else {
        DrawNumber(Tag);
    }
}

void TDivin3Frame::GetDivin3Edit1ChangeTracking(int Tag)
{
    if (!NowEdit && Tag >= 0 && Tag < 3)
        MarkEditText(GetDivin3Edit[size_t(Tag)], ChangedValueColor);
}
