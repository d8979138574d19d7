#pragma once
// The geometry of a text cell turned about its top-left corner by an angle, counter-clockwise as seen
// on the screen.  Positions are measured in the box around the turned cell, whose top-left corner is
// (0, 0); both devices and the scale's label placement work from the same numbers.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zevo {

struct TTextTurn {
  double Cos = 1;
  double Sin = 0;
  // Where the upright cell's top-left corner lands in the box.
  double OriginX = 0;
  double OriginY = 0;
  // The box in whole pixels.
  int BoxWidth = 0;
  int BoxHeight = 0;

  // The box position of the upright cell's point (u, v).
  double X(double u, double v) const { return OriginX + u * Cos + v * Sin; }
  double Y(double u, double v) const { return OriginY - u * Sin + v * Cos; }
  // The upright point under the box position (x, y).
  double U(double x, double y) const { return (x - OriginX) * Cos - (y - OriginY) * Sin; }
  double V(double x, double y) const { return (x - OriginX) * Sin + (y - OriginY) * Cos; }
};

// A cell of width x height turned `degrees`.  Quarter turns get exact sines, so that a text turned by
// 90 degrees lands on whole pixels like the canvas's turned text.
inline TTextTurn TurnText(int width, int height, double degrees) {
  TTextTurn turn;
  const double quarters = degrees / 90;
  if (quarters == std::round(quarters)) {
    const int q = static_cast<int>(std::fmod(std::round(quarters), 4.0) + 4) % 4;
    constexpr int cosines[] = {1, 0, -1, 0};
    constexpr int sines[] = {0, 1, 0, -1};
    turn.Cos = cosines[q];
    turn.Sin = sines[q];
  } else {
    const double radians = degrees * std::numbers::pi / 180;
    turn.Cos = std::cos(radians);
    turn.Sin = std::sin(radians);
  }
  const double w = width;
  const double h = height;
  turn.OriginX = -(std::min(0.0, w * turn.Cos) + std::min(0.0, h * turn.Sin));
  turn.OriginY = -(std::min(0.0, -w * turn.Sin) + std::min(0.0, h * turn.Cos));
  // A hair below a whole number is that number: the sines of other angles are not exact.
  constexpr double slack = 1e-9;
  turn.BoxWidth = static_cast<int>(std::ceil(w * std::fabs(turn.Cos) + h * std::fabs(turn.Sin) - slack));
  turn.BoxHeight = static_cast<int>(std::ceil(w * std::fabs(turn.Sin) + h * std::fabs(turn.Cos) - slack));
  return turn;
}

}  // namespace zevo
