#pragma once
// The seat inputs shared by the screens that place a building's seat: the
// lists of the 72 lines and of the 24 mountains, and the typed seat or
// facing angle.
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// The lists by their tag: 0 the 72 lines, 1 the 24 mountains.
enum : int { SeatListLines72 = 0, SeatListMountains24 = 1 };
// Fills Combo with the list of Tag (kept in its property "Tag") while
// NowEdit is set, so that its change handler ignores the filling.
void FillSeatList(QComboBox *Combo, int Tag, bool &NowEdit);
// The seat angle of item Index of the list of Tag.
double SeatListAngle(int Tag, int Index);
// The desktop's input dialog (object name "AngleQuery") for a facing
// (Toward) or seat angle, showing Shown; on OK OnSeat gets the seat angle
// in 0..360: a facing turned by 180, a text that is no number read as 0.
void AskSeatAngle(QWidget *Parent, bool Toward, const QString &Shown, std::function<void(double Seat)> OnSeat);
