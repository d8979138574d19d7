#pragma once
// Small numeric routines shared by the renderer, the mouse code, the grid and the tick labels.
// Rounding is to the nearest integer with halves to the even neighbour, as everywhere in the chart.

namespace zevo {

void ExchangeInt(int& a, int& b);
void ExchangeDouble(double& a, double& b);
// Moves every byte of the extended values, whatever bit patterns they hold.
void ExchangeExtended(long double& a, long double& b);

// Nearest integer, halves to even.  Values beyond the 32-bit range give its nearest end, not a number
// gives 0, so bad input never reaches an undefined conversion.
int RoundToInt(double v);
int RoundToInt(long double v);
// Largest integer not above v, and smallest not below it; out-of-range input is clamped as above.
int FloorToInt(double v);
int CeilToInt(double v);

// B if B > A, else A (so A wins ties and a B that is not a number).
double MaxOf(double a, double b);
// A if B >= A, else B (so B wins when A is not a number).
double MinOf(double a, double b);

}  // namespace zevo
