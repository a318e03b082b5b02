// Small drawing kit shared by the picture generators: a fixed-seed random source, noise that
// repeats with the tile, wrap-around painting, suit shapes and the hard mask edge that the
// masked pictures of the table need.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace pictures {

// Deterministic random numbers, so every build draws the same pictures.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  uint32_t next();
  double uniform();                        // [0,1)
  double range(double lo, double hi);      // [lo,hi)
  int below(int n);                        // 0..n-1
};

// Gradient noise on a lattice of periodX x periodY cells over the unit square; noise(u, v) with
// u, v in tile units (0..1 across the tile) repeats exactly at u + 1 and v + 1.
struct PeriodicNoise {
  int periodX, periodY;
  std::vector<double> angles;
  PeriodicNoise(int px, int py, uint64_t seed);
  double at(double u, double v) const;     // about -0.7..0.7
};

// Fractal sum of octaves; each octave doubles the lattice, so the sum still tiles. Result 0..1.
struct Fbm {
  std::vector<PeriodicNoise> octaves;
  Fbm(int px, int py, int count, uint64_t seed);
  double at(double u, double v) const;
};

// Periodic cell pattern (nearest of scattered points, distances measured around the tile).
struct Cells {
  std::vector<QPointF> points;   // in pixels of a w x h tile
  double w, h;
  Cells(int count, double tileW, double tileH, uint64_t seed, double jitterGrid = 0);
  // Distance to the nearest and second nearest point and the index of the nearest.
  void nearest(double x, double y, double& d1, double& d2, int& index) const;
};

QColor mix(const QColor& a, const QColor& b, double t);
QColor ramp(const std::vector<std::pair<double, QColor>>& stops, double t);
QColor shade(const QColor& c, double factor);   // factor < 1 darker, > 1 lighter

// Runs draw once for each of the nine tile offsets so that shapes crossing an edge come back in
// on the other side.
void paintWrapped(QPainter& p, double w, double h, const std::function<void(QPainter&)>& draw);

// Fills every pixel of a w x h image from a function of the pixel centre.
QImage fillPixels(int w, int h, const std::function<QColor(double x, double y)>& colour);

// Suit shapes filling the given box; suit 1 clubs, 2 diamonds, 3 hearts, 4 spades.
QPainterPath suitPath(int suit, const QRectF& box);
QColor suitColour(int suit);
QPainterPath heartPath(const QRectF& box);
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turn = 0);

// Turns a picture drawn with anti-aliasing on a transparent ground into one without alpha:
// pixels at least half covered keep their own colour, the rest become the mask colour.
QImage hardMask(const QImage& argb, const QColor& maskColour);

QImage newArgb(int w, int h);
QFont font(const QString& family, double pixelSize, bool bold = false, bool italic = false);

bool saveImage(const QImage& image, const QString& path, const char* format);

}  // namespace pictures
