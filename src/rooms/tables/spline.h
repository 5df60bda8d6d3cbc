#pragma once
// The cubic spline through points and the bicubic spline over a rectangular
// grid, used to interpolate the tabulated reheat factors.
#include <cstdint>
#include <vector>

namespace hqz {

// An end slope above this means a natural end (second derivative 0).
inline constexpr double kNaturalSplineEnd = 0.99e30;

// The second derivatives at the N grid points of the spline through (X, Y)
// with the given end slopes.
std::vector<double> SplineSecondDerivatives(const double* x, const double* y, int32_t n, double slope1,
                                            double slopeN);

// The spline's value at At into Y: code 0, or 2 when the two grid points
// around At coincide (Y untouched). Outside the grid the end intervals
// extrapolate.
int32_t SplineValue(const double* x, const double* y, const double* y2, int32_t n, double at, double& value);

// A matrix stored row by row with its row and column counts; an element
// outside it reads as no value.
struct TSplineMatrix {
  int32_t Rows = 0;
  int32_t Columns = 0;
  std::vector<double> Values;
};
double GetMatrixValue(int32_t row, int32_t column, const TSplineMatrix& matrix);

// The natural bicubic spline of the M x N values (row by row; rows over
// Grid1, columns over Grid2) at (X1, X2): the first non-zero code of the
// row splines, else the code of the column spline.
int32_t BicubicSpline(const double* grid1, int32_t m, const double* grid2, int32_t n, const TSplineMatrix& values,
                      double x1, double x2, double& value);

}  // namespace hqz
