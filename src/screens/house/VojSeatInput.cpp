/*
 * Fills the seat lists, turns a picked item into its seat angle and asks for a typed angle. The
 * tag a list was filled with must also be the one passed for the angle, since the same index
 * stands for a different line in the other list.
 */
#include "screens/house/VojSeatInput.h"

#include "calendar/stems/VojFatePalaces.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"

#include <QComboBox>
#include <QInputDialog>

void FillSeatList(QComboBox *Combo, int Tag, bool &NowEdit)
{
    NowEdit = true;
    Combo->setProperty("Tag", Tag);
    Combo->clear();
    Combo->addItems(Tag == SeatListMountains24 ? Term::Seat24.mid(0, 24) : Term::STs.mid(0, 72));
    NowEdit = false;
}

double SeatListAngle(int Tag, int Index)
{
    return Tag == SeatListMountains24 ? GetMountainAngle(Index) : GetSeatAngle(Index);
}

void AskSeatAngle(QWidget *Parent, bool Toward, const QString &Shown, std::function<void(double Seat)> OnSeat)
{
    auto *dialog = new QInputDialog(Parent);
    dialog->setObjectName(QStringLiteral("AngleQuery"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Translate(Toward ? QStringLiteral("InputToward") : QStringLiteral("InputSeat")));
    dialog->setLabelText(QString());
    dialog->setTextValue(Shown);
    QObject::connect(dialog, &QInputDialog::textValueSelected, Parent,
                     [Toward, OnSeat = std::move(OnSeat)](const QString &Text) {
                         double value = Text.trimmed().toDouble(); // 0 when it is no number
                         if (Toward)
                             value += 180;
                         // The second fold makes the result positive whatever sign the first
                         // leaves: a typed seat of -30 ends as 330, and a facing of 270 becomes
                         // 450 and ends as 90.
                         OnSeat(FloatMod(FloatMod(value, 360) + 360, 360));
                     });
    dialog->open();
}
