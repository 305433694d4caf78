#pragma once
// Map projections for eclipse maps: geographic longitude and latitude
// (radians) to plot coordinates in one of nine projections, and polylines
// cut at the plot window and at the projections' seams.
#include <vector>

struct TPoint3D
{
    float X = 0, Y = 0, Z = 0; // Z < 0: not drawn
};

class TtouY
{
public:
    static constexpr double kPenUp = 10000000; // pen-up mark in point lists

    std::vector<double> MollY;               // Mollweide table, built on first use
    int tylx = 0;                            // projection 0..8
    double J0 = 0, W0 = 0;                   // map centre
    double cosE0 = 0, sinE0 = 1;             // sin W0, cos W0
    double x1 = -1, x2 = 1, y1 = -1, y2 = 1; // plot window

    // jb: window centre x, centre y, half width, half height.
    void setlx(int lx, double J0_, double W0_, const double jb[4]);
    void toxy0(double J, double W, TPoint3D &a) const; // orthographic globe
    void toxy1(double J, double W, TPoint3D &a) const; // azimuthal equidistant
    void toxy2(double J, double W, TPoint3D &a) const; // Lambert azimuthal equal-area
    void toxy3(double J, double W, TPoint3D &a) const; // stereographic
    void toxy4(double J, double W, TPoint3D &a);       // Mollweide
    void toxy5(double J, double W, TPoint3D &a) const; // equirectangular
    void toxy6(double J, double W, TPoint3D &a) const; // Mercator
    void toxy7(double J, double W, TPoint3D &a) const; // polyconic
    void toxy8(double J, double W, TPoint3D &a) const; // modified polyconic
    // Signed Mollweide value sin(theta) for the latitude W.
    double MollCZ(double W);
    // (longitude, latitude) pairs with kPenUp marks to (x, y) pairs; every
    // visible run starts with a kPenUp mark.
    std::vector<double> lineArr(const std::vector<double> &d);

private:
    void toxy(double J, double W, TPoint3D &a);
    void azimuthal(double J, double W, TPoint3D &a, int kind) const;
    bool seam(double px, double py, double X, double Y) const;
};
