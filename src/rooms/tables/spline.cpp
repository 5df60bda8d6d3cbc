/*
 * Interpolates with cubic splines in one and two dimensions. SplineSecondDerivatives prepares the
 * curvature at the grid points, and SplineValue needs that result for the same points to evaluate
 * the curve. BicubicSpline chains the two, first along each row and then down the column of row
 * results.
 */
#include "rooms/tables/spline.h"

#include "core/values/no_value.h"

namespace hqz {

// X must hold n strictly increasing points, because their differences are divisors. Fewer than two
// points give zeros.
std::vector<double> SplineSecondDerivatives(const double* x, const double* y, int32_t n, double slope1,
                                            double slopeN) {
  std::vector<double> y2(static_cast<size_t>(n), 0.0);
  if (n < 2) return y2;
  std::vector<double> u(static_cast<size_t>(n), 0.0);
  if (slope1 <= kNaturalSplineEnd) {
    y2[0] = -0.5;
    u[0] = (3 / (x[1] - x[0])) * ((y[1] - y[0]) / (x[1] - x[0]) - slope1);
  }
  // Forward sweep of the tridiagonal system: until the back substitution, y2 holds the elimination
  // factors and u the reduced right-hand sides.
  for (int32_t i = 1; i < n - 1; ++i) {
    const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
    const double p = sig * y2[i - 1] + 2;
    y2[i] = (sig - 1) / p;
    u[i] = (6 * ((y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1])) / (x[i + 1] - x[i - 1]) -
            sig * u[i - 1]) /
           p;
  }
  double qn = 0;
  double un = 0;
  if (slopeN <= kNaturalSplineEnd) {
    qn = 0.5;
    un = (3 / (x[n - 1] - x[n - 2])) * (slopeN - (y[n - 1] - y[n - 2]) / (x[n - 1] - x[n - 2]));
  }
  y2[n - 1] = (un - qn * u[n - 2]) / (qn * y2[n - 2] + 1);
  // Runs from the end because each second derivative needs the one after it.
  for (int32_t k = n - 2; k >= 0; --k) y2[k] = y2[k] * y2[k + 1] + u[k];
  return y2;
}

int32_t SplineValue(const double* x, const double* y, const double* y2, int32_t n, double at, double& value) {
  int32_t lo = 0;
  int32_t hi = n - 1;
  // Bisection keeps lo and hi as neighbours at the end, so a value outside the grid lands in the
  // first or last interval.
  while (hi - lo > 1) {
    const int32_t mid = (hi + lo) / 2;
    if (x[mid] > at)
      hi = mid;
    else
      lo = mid;
  }
  const double h = x[hi] - x[lo];
  if (h == 0) return 2;
  const double a = (x[hi] - at) / h;
  const double b = (at - x[lo]) / h;
  // The linear part plus a cubic correction that vanishes at both ends: at x[lo], a is 1 and b is
  // 0, which leaves y[lo].
  value = a * y[lo] + b * y[hi] + ((a * a * a - a) * y2[lo] + (b * b * b - b) * y2[hi]) * (h * h) / 6;
  return 0;
}

double GetMatrixValue(int32_t row, int32_t column, const TSplineMatrix& matrix) {
  if (row < 0 || column < 0 || row >= matrix.Rows || column >= matrix.Columns) return kNoValueFloat;
  const size_t index = static_cast<size_t>(row) * static_cast<size_t>(matrix.Columns) + static_cast<size_t>(column);
  return index < matrix.Values.size() ? matrix.Values[index] : kNoValueFloat;
}

int32_t BicubicSpline(const double* grid1, int32_t m, const double* grid2, int32_t n, const TSplineMatrix& values,
                      double x1, double x2, double& value) {
  std::vector<double> column(static_cast<size_t>(m), 0.0);
  std::vector<double> row(static_cast<size_t>(n), 0.0);
  for (int32_t j = 0; j < m; ++j) {
    for (int32_t k = 0; k < n; ++k) row[static_cast<size_t>(k)] = GetMatrixValue(j, k, values);
    // 1e30 lies above kNaturalSplineEnd, so both ends are natural.
    const std::vector<double> y2 = SplineSecondDerivatives(grid2, row.data(), n, 1e30, 1e30);
    if (const int32_t code = SplineValue(grid2, row.data(), y2.data(), n, x2, column[static_cast<size_t>(j)]))
      return code;
  }
  const std::vector<double> y2 = SplineSecondDerivatives(grid1, column.data(), m, 1e30, 1e30);
  return SplineValue(grid1, column.data(), y2.data(), m, x1, value);
}

}  // namespace hqz
