#include "paint_kit.h"

#include <QFont>
#include <QImageWriter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pictures {

uint32_t Rng::next() {
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  uint64_t x = state;
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return uint32_t(x >> 8);
}

double Rng::uniform() { return (next() & 0xFFFFFF) / double(0x1000000); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
int Rng::below(int n) { return int(uniform() * n) % std::max(n, 1); }

PeriodicNoise::PeriodicNoise(int px, int py, uint64_t seed) : periodX(px), periodY(py) {
  Rng rng(seed);
  angles.resize(size_t(px) * size_t(py));
  for (double& a : angles) a = rng.range(0, 2 * M_PI);
}

double PeriodicNoise::at(double u, double v) const {
  double x = u * periodX, y = v * periodY;
  double fx = std::floor(x), fy = std::floor(y);
  double tx = x - fx, ty = y - fy;
  auto wrap = [](long i, int n) { return int(((i % n) + n) % n); };
  int x0 = wrap(long(fx), periodX), y0 = wrap(long(fy), periodY);
  int x1 = (x0 + 1) % periodX, y1 = (y0 + 1) % periodY;
  auto dot = [&](int ix, int iy, double dx, double dy) {
    double a = angles[size_t(iy) * periodX + ix];
    return std::cos(a) * dx + std::sin(a) * dy;
  };
  auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  double n00 = dot(x0, y0, tx, ty), n10 = dot(x1, y0, tx - 1, ty);
  double n01 = dot(x0, y1, tx, ty - 1), n11 = dot(x1, y1, tx - 1, ty - 1);
  double sx = fade(tx), sy = fade(ty);
  double a = n00 + (n10 - n00) * sx, b = n01 + (n11 - n01) * sx;
  return a + (b - a) * sy;
}

Fbm::Fbm(int px, int py, int count, uint64_t seed) {
  for (int i = 0; i < count; ++i) octaves.emplace_back(px << i, py << i, seed * 31 + uint64_t(i));
}

double Fbm::at(double u, double v) const {
  double sum = 0, amp = 1, norm = 0;
  for (const PeriodicNoise& n : octaves) {
    sum += amp * n.at(u, v);
    norm += amp;
    amp *= 0.5;
  }
  return std::clamp(0.5 + sum / norm, 0.0, 1.0);
}

Cells::Cells(int count, double tileW, double tileH, uint64_t seed, double jitterGrid) : w(tileW), h(tileH) {
  Rng rng(seed);
  if (jitterGrid > 0) {
    // Points on a jittered grid: even cells such as scales and pebbles.
    int cols = std::max(1, int(std::lround(tileW / jitterGrid)));
    int rows = std::max(1, int(std::lround(tileH / jitterGrid)));
    double cw = tileW / cols, ch = tileH / rows;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        points.push_back({(c + 0.5 + rng.range(-0.3, 0.3)) * cw, (r + 0.5 + rng.range(-0.3, 0.3)) * ch});
  } else {
    // Scattered points kept apart (measured around the tile), so no two cells nearly coincide.
    double minDist = 0.7 * std::sqrt(tileW * tileH / std::max(count, 1));
    for (int attempt = 0; int(points.size()) < count && attempt < 20000; ++attempt) {
      QPointF c(rng.range(0, tileW), rng.range(0, tileH));
      bool apart = true;
      for (const QPointF& q : points) {
        double dx = std::fabs(c.x() - q.x()), dy = std::fabs(c.y() - q.y());
        dx = std::min(dx, tileW - dx);
        dy = std::min(dy, tileH - dy);
        if (dx * dx + dy * dy < minDist * minDist) apart = false;
      }
      if (apart || attempt > 10000) points.push_back(c);
    }
  }
}

void Cells::nearest(double x, double y, double& d1, double& d2, int& index) const {
  d1 = d2 = 1e18;
  index = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    double dx = std::fabs(x - points[i].x()), dy = std::fabs(y - points[i].y());
    dx = std::min(dx, w - dx);
    dy = std::min(dy, h - dy);
    double d = std::sqrt(dx * dx + dy * dy);
    if (d < d1) {
      d2 = d1;
      d1 = d;
      index = int(i);
    } else if (d < d2) {
      d2 = d;
    }
  }
}

QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor ramp(const std::vector<std::pair<double, QColor>>& stops, double t) {
  if (t <= stops.front().first) return stops.front().second;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first)
      return mix(stops[i - 1].second, stops[i].second, (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
  return stops.back().second;
}

QColor shade(const QColor& c, double factor) {
  auto ch = [&](double v) { return std::clamp(factor <= 1 ? v * factor : v + (1 - v) * (factor - 1), 0.0, 1.0); };
  return QColor::fromRgbF(float(ch(c.redF())), float(ch(c.greenF())), float(ch(c.blueF())), c.alphaF());
}

void paintWrapped(QPainter& p, double w, double h, const std::function<void(QPainter&)>& draw) {
  for (int oy = -1; oy <= 1; ++oy)
    for (int ox = -1; ox <= 1; ++ox) {
      p.save();
      p.translate(ox * w, oy * h);
      draw(p);
      p.restore();
    }
}

QImage fillPixels(int w, int h, const std::function<QColor(double, double)>& colour) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = colour(x + 0.5, y + 0.5).rgb();
  }
  return img;
}

QPainterPath heartPath(const QRectF& b) {
  QPainterPath p;
  double x = b.x(), y = b.y(), w = b.width(), h = b.height();
  p.moveTo(x + w * 0.5, y + h);
  p.cubicTo(x + w * 0.42, y + h * 0.86, x, y + h * 0.62, x, y + h * 0.3);
  p.cubicTo(x, y + h * 0.08, x + w * 0.16, y, x + w * 0.28, y);
  p.cubicTo(x + w * 0.4, y, x + w * 0.48, y + h * 0.08, x + w * 0.5, y + h * 0.2);
  p.cubicTo(x + w * 0.52, y + h * 0.08, x + w * 0.6, y, x + w * 0.72, y);
  p.cubicTo(x + w * 0.84, y, x + w, y + h * 0.08, x + w, y + h * 0.3);
  p.cubicTo(x + w, y + h * 0.62, x + w * 0.58, y + h * 0.86, x + w * 0.5, y + h);
  p.closeSubpath();
  return p;
}

QPainterPath suitPath(int suit, const QRectF& b) {
  double x = b.x(), y = b.y(), w = b.width(), h = b.height();
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  if (suit == 3) return heartPath(b);
  if (suit == 2) {
    p.moveTo(x + w * 0.5, y);
    p.quadTo(x + w * 0.62, y + h * 0.3, x + w * 0.9, y + h * 0.5);
    p.quadTo(x + w * 0.62, y + h * 0.7, x + w * 0.5, y + h);
    p.quadTo(x + w * 0.38, y + h * 0.7, x + w * 0.1, y + h * 0.5);
    p.quadTo(x + w * 0.38, y + h * 0.3, x + w * 0.5, y);
    p.closeSubpath();
    return p;
  }
  // Clubs and spades share the stem.
  QPainterPath stem;
  stem.moveTo(x + w * 0.5, y + h * 0.55);
  stem.quadTo(x + w * 0.5, y + h * 0.9, x + w * 0.22, y + h);
  stem.lineTo(x + w * 0.78, y + h);
  stem.quadTo(x + w * 0.5, y + h * 0.9, x + w * 0.5, y + h * 0.55);
  stem.closeSubpath();
  if (suit == 1) {
    double r = w * 0.235;
    p.addEllipse(QPointF(x + w * 0.5, y + r), r, r);
    p.addEllipse(QPointF(x + w * 0.5 - r * 1.1, y + h * 0.56), r, r);
    p.addEllipse(QPointF(x + w * 0.5 + r * 1.1, y + h * 0.56), r, r);
    p.addRect(QRectF(x + w * 0.42, y + h * 0.3, w * 0.16, h * 0.35));
    p.addPath(stem);
    return p.simplified();
  }
  // Spade: an upside-down heart on the stem.
  QPainterPath top = heartPath(QRectF(0, 0, 1, 1));
  QTransform t;
  t.translate(x, y + h * 0.8);
  t.scale(w, -h * 0.8);
  p.addPath(t.map(top));
  p.addPath(stem);
  return p.simplified();
}

QColor suitColour(int suit) { return (suit == 2 || suit == 3) ? QColor(0xD0, 0x10, 0x18) : QColor(0x10, 0x10, 0x10); }

QPainterPath starPath(QPointF c, double outer, double inner, int points, double turn) {
  QPainterPath p;
  for (int i = 0; i < 2 * points; ++i) {
    double a = turn - M_PI / 2 + i * M_PI / points;
    double r = (i % 2) ? inner : outer;
    QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) p.moveTo(q); else p.lineTo(q);
  }
  p.closeSubpath();
  return p;
}

QImage hardMask(const QImage& argb, const QColor& maskColour) {
  QImage src = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  const QRgb mask = maskColour.rgb();
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = in[x];
      QRgb v = qAlpha(c) >= 128 ? qRgb(qRed(c), qGreen(c), qBlue(c)) : mask;
      // A drawn pixel that happens to equal the mask colour would turn transparent: nudge it.
      if (qAlpha(c) >= 128 && v == mask) v = qRgb(qRed(c), qGreen(c), qBlue(c) ^ 1);
      o[x] = v;
    }
  }
  return out;
}

QImage newArgb(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QFont font(const QString& family, double pixelSize, bool bold, bool italic) {
  QFont f(family);
  f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

bool saveImage(const QImage& image, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  if (!writer.write(image)) {
    std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace pictures
