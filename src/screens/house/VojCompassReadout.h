#pragma once
// The arithmetic of the live compass: smoothing the magnetic field
// vector, turning from one heading to the next the short way round, and
// the detail line of an angle (Lo Shu numbers, hexagram and lunar
// mansion) printed under the mountain readout.
#include <QString>

// The smoothed magnetic field vector. A jump above 3.0 is followed 60 % at
// once, smaller noise only 5 %.
struct TCompassField
{
    double X = 0, Y = 0, Z = 0;
    void Take(double RawX, double RawY, double RawZ);
};

// From the last heading shown to H, the short way across north: 350 to 10
// turns from -10 to 10, 10 to 350 from 10 to -10.
struct TCompassTurn
{
    double From = 0, To = 0;
    double Next = 0; // the heading kept for the next turn, [0, 360)
};
TCompassTurn CompassTurn(double OldHeading, double H);

// The detail line of angle A: Lo Shu number pair, hexagram, two blanks,
// lunar mansion with its degree.
QString CompassAngleDetail(double A);

// The centre of each of the 64 hexagram sectors, compass degrees.
double CompassHexagramCentre(int Sector);
// The hexagram printed for a sector of 64.
QString CompassHexagramName(int Sector);
