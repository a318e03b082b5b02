// The 62 table textures: 120 x 100 tiles that repeat without a seam. Everything is drawn either
// from functions that repeat with the tile (periodic noise, sines with whole periods across the
// tile) or with shapes painted at all nine tile offsets, so what leaves one edge enters the other.
#include "generators.h"
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <set>

namespace pictures {

namespace {

constexpr int W = kTextureW, H = kTextureH;
constexpr double TAU = 2 * M_PI;

double fract(double v) { return v - std::floor(v); }
QImage noiseFill(int px, int py, int octaves, uint64_t seed, const std::function<QColor(double n, double x, double y)>& colour) {
  Fbm n(px, py, octaves, seed);
  return fillPixels(W, H, [&](double x, double y) { return colour(n.at(x / W, y / H), x, y); });
}

// Runs draw(painter, point, size, rng) for count random places, painting each at all tile offsets.
void scatter(QImage& img, uint64_t seed, int count, double minSize, double maxSize,
             const std::function<void(QPainter&, QPointF, double, Rng&)>& draw) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    QPointF at(rng.range(0, W), rng.range(0, H));
    double size = rng.range(minSize, maxSize);
    uint64_t shapeSeed = rng.next();
    paintWrapped(p, W, H, [&](QPainter& q) {
      Rng local(shapeSeed);
      draw(q, at, size, local);
    });
  }
}

void wrapped(QImage& img, const std::function<void(QPainter&)>& draw) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  paintWrapped(p, W, H, draw);
}

QColor rgb(int v) { return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255); }

void starDots(QImage& img, uint64_t seed, int count, int alphaMax) {
  scatter(img, seed, count, 0.3, 1.2, [&](QPainter& p, QPointF c, double s, Rng& r) {
    QColor col(255, 255, 240, int(r.range(80, alphaMax)));
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(c, s, s);
    if (s > 1.05) {
      p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
      p.drawLine(c - QPointF(3.5, 0), c + QPointF(3.5, 0));
      p.drawLine(c - QPointF(0, 3.5), c + QPointF(0, 3.5));
    }
  });
}

QPainterPath leafPath(double length, double width) {
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(width, length * 0.25, width * 0.8, length * 0.75, 0, length);
  leaf.cubicTo(-width * 0.8, length * 0.75, -width, length * 0.25, 0, 0);
  return leaf;
}

// Knitted stitch: a V of two slanted loops in a cell of s pixels.
void stitch(QPainter& p, double x, double y, double s, const QColor& c) {
  p.setPen(Qt::NoPen);
  QColor dark = shade(c, 0.75);
  for (int side = 0; side < 2; ++side) {
    QPainterPath loop;
    double cx = x + (side ? s * 0.72 : s * 0.28);
    loop.addEllipse(QPointF(cx, y + s * 0.5), s * 0.28, s * 0.52);
    QTransform t;
    t.translate(cx, y + s * 0.5);
    t.rotate(side ? -25 : 25);
    t.translate(-cx, -(y + s * 0.5));
    QLinearGradient g(x, y, x, y + s);
    g.setColorAt(0, c);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.drawPath(t.map(loop));
  }
}

// ---- the textures, by index -------------------------------------------------------------------

QImage cellsImage(const Cells& cells, const std::function<QColor(double d1, double d2, int index, double x, double y)>& colour) {
  return fillPixels(W, H, [&](double x, double y) {
    double d1, d2;
    int i;
    cells.nearest(x, y, d1, d2, i);
    return colour(d1, d2, i, x, y);
  });
}

QImage bat() {
  QImage img = noiseFill(3, 3, 4, 181, [](double n, double, double) { return mix(rgb(0x140A28), rgb(0x2C1A50), n); });
  starDots(img, 182, 12, 160);
  scatter(img, 183, 4, 12, 20, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(-20, 20));
    p.scale(s / 20, s / 20);
    QPainterPath b;
    b.moveTo(0, -4);
    b.lineTo(2, -7);
    b.lineTo(3, -3);
    b.cubicTo(8, -6, 14, -8, 20, -3);
    b.cubicTo(16, -1, 15, 2, 14, 5);
    b.cubicTo(11, 2, 8, 3, 6, 6);
    b.cubicTo(4, 3, 2, 4, 0, 7);
    b.cubicTo(-2, 4, -4, 3, -6, 6);
    b.cubicTo(-8, 3, -11, 2, -14, 5);
    b.cubicTo(-15, 2, -16, -1, -20, -3);
    b.cubicTo(-14, -8, -8, -6, -3, -3);
    b.lineTo(-2, -7);
    b.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x40, 0x70), 0.6));
    p.setBrush(rgb(0x020204));
    p.drawPath(b);
    p.restore();
  });
  return img;
}

QImage sky() {
  return noiseFill(3, 3, 5, 201, [](double n, double, double y) {
    QColor blue = mix(rgb(0x7CBCEC), rgb(0xA8D8F8), 0.5 + 0.5 * std::sin(TAU * y / H));
    return mix(blue, rgb(0xFCFCFF), std::clamp((n - 0.48) * 4, 0.0, 1.0));
  });
}

// Wood with rings running along x; rings repeat with the tile height.
QImage woodTile(QColor light, QColor dark, int rings, uint64_t seed, double gloss) {
  Fbm warp(2, 2, 3, seed), streak(2, 30, 3, seed + 1);
  return fillPixels(W, H, [&](double x, double y) {
    double t = y / H * rings + 0.9 * (warp.at(x / W, y / H) - 0.5);
    double ring = std::pow(0.5 + 0.5 * std::sin(TAU * t), 3);
    QColor c = mix(light, dark, 0.55 * ring + 0.45 * streak.at(x / W, y / H));
    if (gloss > 0) c = shade(c, 1 + gloss * (0.5 + 0.5 * std::sin(TAU * (x / W + y / H))));
    return c;
  });
}

// ---- the even grains: textures 1 to 18 but 9 and 11 -------------------------------------------
// The table lays 40 more copies of these tiles at random places over their rows, and a copy's
// edges cut whatever lies beneath. So these tiles hold no object at all (no pad, stone, bolt or
// shape), only a grain finer than a few pixels on an even ground: seen from a little way off the
// tile is one colour everywhere, and an edge laid at any offset meets the same grain on both sides.

// The ground moved towards the fleck colour by a grain of cells cellW x cellH pixels and a
// per-pixel sparkle; strength 0..1.
QImage grain(QColor ground, QColor fleck, double strength, uint64_t seed, int cellW = 2, int cellH = 2) {
  Fbm fine(W / cellW, H / cellH, 2, seed);
  Rng sparkle(seed + 1);
  QImage img(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double n = 2 * (fine.at((x + 0.5) / W, (y + 0.5) / H) - 0.5);  // about -1..1
      const double t = std::clamp(0.5 + 0.5 * (0.7 * n + 0.3 * (2 * sparkle.uniform() - 1)), 0.0, 1.0);
      img.setPixel(x, y, mix(ground, fleck, strength * t).rgb());
    }
  return img;
}

// Single pixels of other colours sprinkled evenly over a grain (paint specks, starlight): one in
// each square of `cell` pixels (a divisor of both 120 and 100), at a random place in it, so that
// no part of the tile holds more of them than another.
void specks(QImage& img, uint64_t seed, int cell, const std::vector<QColor>& colours) {
  Rng r(seed);
  size_t next = 0;  // the colours take turns, so each is as even as the specks
  for (int y = 0; y < H; y += cell, next += 1)
    for (int x = 0; x < W; x += cell)
      img.setPixel(x + r.below(cell), y + r.below(cell), colours[next++ % colours.size()].rgb());
}

QImage paper() { return grain(rgb(0xF4EEDC), rgb(0xC8BA98), 0.3, 101); }
QImage storm() { return grain(rgb(0xC4CCD8), rgb(0x7C8CA4), 0.45, 111, 1, 3); }
QImage love() { return grain(rgb(0xFFD4DE), rgb(0xE8829C), 0.4, 121); }
QImage pond() { return grain(rgb(0xAEDDE2), rgb(0x6EB4C0), 0.45, 131, 3, 2); }
QImage grass() { return grain(rgb(0xA8D47C), rgb(0x5E9838), 0.55, 141, 1, 3); }
QImage blizzard() {
  QImage img = grain(rgb(0xE6ECF2), rgb(0xB4C0CE), 0.4, 151);
  specks(img, 152, 5, {rgb(0xFFFFFF)});
  return img;
}
QImage pebbles() { return grain(rgb(0xD2C8B6), rgb(0x867A68), 0.6, 161, 2, 2); }
QImage night() {
  QImage img = grain(rgb(0x0A1232), rgb(0x1E2C60), 0.6, 171);
  specks(img, 172, 20, {rgb(0x8890B0)});
  return img;
}
QImage space() {
  QImage img = grain(rgb(0x060610), rgb(0x30204E), 0.6, 191);
  specks(img, 192, 20, {rgb(0x9A90B8)});
  return img;
}
QImage wood() { return grain(rgb(0xDCB47E), rgb(0xA07040), 0.5, 211, 6, 1); }
QImage marble() { return grain(rgb(0xF0F0EC), rgb(0xB0B4BC), 0.35, 221); }
QImage mud() { return grain(rgb(0xD2B88E), rgb(0x8A6C44), 0.5, 231, 2, 2); }
QImage stream() { return grain(rgb(0xA4D2EC), rgb(0xE4F4FC), 0.6, 241, 5, 1); }
QImage bluePoles() {
  QImage img = grain(rgb(0xEEE4CC), rgb(0xC8B894), 0.35, 251);
  specks(img, 252, 4, {rgb(0x6878C0), rgb(0xE09A50), rgb(0x8A8070)});
  return img;
}
QImage electric() {
  QImage img = grain(rgb(0x060C22), rgb(0x1C48A0), 0.55, 261);
  specks(img, 262, 5, {rgb(0x3A78C0)});
  return img;
}
QImage japan() {
  QImage img = grain(rgb(0x14204A), rgb(0x2A3C7C), 0.55, 271);
  specks(img, 272, 4, {rgb(0x9A8040)});
  return img;
}

QImage jungle() {
  QImage img = noiseFill(3, 3, 4, 281, [](double n, double, double) { return mix(rgb(0x041808), rgb(0x0C3012), n); });
  scatter(img, 282, 34, 16, 34, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(0, 360));
    QColor col = mix(rgb(0x0E4A14), rgb(0x3A8A28), r.uniform());
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, shade(col, 1.2));
    g.setColorAt(1, shade(col, 0.7));
    p.setPen(QPen(shade(col, 0.5), 0.7));
    p.setBrush(g);
    p.drawPath(leafPath(s, s * 0.3));
    p.setPen(QPen(shade(col, 1.4), 0.6));
    p.drawLine(QPointF(0, 1), QPointF(0, s * 0.95));
    p.restore();
  });
  return img;
}

QImage lava() {
  Cells cells(11, W, H, 291);
  Fbm n(4, 4, 4, 292);
  return cellsImage(cells, [&](double d1, double d2, int, double x, double y) {
    double edge = d2 - d1;
    double glow = std::exp(-edge / 2.2);
    QColor crust = mix(rgb(0x140806), rgb(0x3A140A), n.at(x / W, y / H));
    QColor hot = ramp({{0, rgb(0x801000)}, {0.5, rgb(0xF05010)}, {1, rgb(0xFFE070)}}, glow);
    (void)d1;
    return mix(crust, hot, std::clamp(glow * 1.3, 0.0, 1.0));
  });
}

QImage craters(QColor low, QColor high, uint64_t seed, int count) {
  QImage img = noiseFill(4, 4, 5, seed, [&](double n, double, double) { return mix(low, high, n); });
  scatter(img, seed + 1, count, 4, 14, [&](QPainter& p, QPointF c, double s, Rng&) {
    QRadialGradient g(c + QPointF(s * 0.2, s * 0.2), s);
    g.setColorAt(0, QColor(0, 0, 0, 70));
    g.setColorAt(0.8, QColor(0, 0, 0, 30));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.setBrush(g);
    p.drawEllipse(c, s, s * 0.9);
  });
  return img;
}

QImage mars() { return craters(rgb(0x361206), rgb(0x5E2810), 301, 9); }

QImage hope() {
  QImage img = noiseFill(3, 3, 4, 311, [](double n, double, double) { return mix(rgb(0x080C30), rgb(0x1A2460), n); });
  scatter(img, 312, 4, 14, 24, [](QPainter& p, QPointF c, double s, Rng&) {
    QRadialGradient g(c, s);
    g.setColorAt(0, QColor(0xFF, 0xD0, 0x60, 80));
    g.setColorAt(1, QColor(0xFF, 0xD0, 0x60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, s, s);
  });
  scatter(img, 313, 14, 2, 5, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x80, 220));
    p.drawPath(starPath(c, s, s * 0.4, 5, r.range(0, 1)));
  });
  return img;
}

QImage moon() { return craters(rgb(0x303036), rgb(0x626268), 321, 12); }

QImage psycho() {
  Fbm n(2, 2, 4, 331);
  return fillPixels(W, H, [&](double x, double y) {
    double t = std::sin(TAU * (x / W * 2 + y / H) + 7 * n.at(x / W, y / H));
    double u = std::sin(TAU * (y / H * 2 - x / W) + 5 * n.at(y / H, x / W));
    double hue = fract(0.5 + 0.25 * t + 0.25 * u);
    return QColor::fromHsvF(float(hue), 0.85f, float(0.35 + 0.2 * (0.5 + 0.5 * t * u)));
  });
}

QImage vert() {
  QImage img = noiseFill(6, 5, 3, 341, [](double n, double, double) { return mix(rgb(0x0A3A16), rgb(0x124A20), n); });
  wrapped(img, [](QPainter& p) {
    // A damask lattice of lozenges with a small fleuron in each.
    p.setPen(QPen(QColor(0x3A, 0x7A, 0x40, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        QPointF c(20 + i * 40, 25 + j * 50);
        QPolygonF d;
        d << c + QPointF(0, -22) << c + QPointF(18, 0) << c + QPointF(0, 22) << c + QPointF(-18, 0);
        p.drawPolygon(d);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0x8A, 0x48, 140));
        for (int k = 0; k < 4; ++k) {
          p.save();
          p.translate(c);
          p.rotate(k * 90);
          p.drawPath(leafPath(8, 3));
          p.restore();
        }
        p.restore();
      }
  });
  return img;
}

QImage raindeer() {
  // A knitted jumper: 5-pixel stitches, a reindeer in cream on red, bands of dots.
  static const char* deer[] = {
      "X.X..........",
      ".X.X.........",
      "..XX.........",
      "..XXX........",
      "...XX........",
      "...XXXXXXXXX.",
      "...XXXXXXXXXX",
      "...XXXXXXXXX.",
      "...X.X...X.X.",
      "...X.X...X.X.",
  };
  const int s = 5, cols = W / s, rows = H / s;
  std::vector<int> grid(size_t(cols * rows), 0);   // 0 red, 1 cream, 2 green
  auto put = [&](int cx, int cy, int v) { grid[size_t(((cy % rows + rows) % rows) * cols + ((cx % cols + cols) % cols))] = v; };
  for (int c = 0; c < cols; ++c) {
    if (c % 2 == 0) put(c, 0, 1);
    put(c, 1, 2);
    put(c, 10, 2);
    if (c % 2 == 1) put(c, 11, 1);
  }
  for (int k = 0; k < 2; ++k)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 13; ++x)
        if (deer[y][x] == 'X') put(k * 12 + (k ? 12 - x : x) + 1, (k ? 12 : 1) + y + 1, 1);
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(rgb(0x360608));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  static const int colours[3] = {0x5C0C14, 0x9A8070, 0x14461C};
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) stitch(p, x * s, y * s, s, rgb(colours[grid[size_t(y * cols + x)]]));
  return img;
}

QImage page() {
  QImage img = noiseFill(6, 6, 3, 361, [](double n, double, double) { return mix(rgb(0xF4F4EE), rgb(0xFFFFFC), n); });
  wrapped(img, [](QPainter& p) {
    p.setPen(QPen(QColor(0x70, 0x98, 0xD8), 1.0));
    for (int k = 0; k < 5; ++k) p.drawLine(QPointF(0, 10 + 20 * k + 0.5), QPointF(W, 10 + 20 * k + 0.5));
    // Faint pencil writing on the lines.
    Rng r(362);
    p.setPen(QPen(QColor(0x60, 0x60, 0x70, 70), 0.7));
    for (int k = 0; k < 5; ++k) {
      double x = r.range(0, 30);
      while (x < W - 10) {
        double len = r.range(10, 26);
        QPainterPath w;
        w.moveTo(x, 8 + 20 * k);
        for (double t = 0; t <= len; t += 1.5) w.lineTo(x + t, 8 + 20 * k - 3 * std::fabs(std::sin(t * 1.3 + k)));
        p.drawPath(w);
        x += len + r.range(4, 8);
      }
    }
  });
  return img;
}

QImage link() {
  QImage img = noiseFill(4, 4, 3, 371, [](double n, double, double) { return mix(rgb(0x141618), rgb(0x26292E), n); });
  wrapped(img, [](QPainter& p) {
    for (int row = 0; row < 2; ++row) {
      double y = 25 + row * 50;
      for (int k = 0; k < 4; ++k) {
        double x = k * 30 + (row ? 15 : 0);
        bool flat = k % 2 == 0;
        QRectF ring = flat ? QRectF(x - 2, y - 9, 34, 18) : QRectF(x - 2, y - 3.5, 34, 7);
        QLinearGradient g(0, ring.top(), 0, ring.bottom());
        g.setColorAt(0, rgb(0xE8ECF0));
        g.setColorAt(0.5, rgb(0x8A9098));
        g.setColorAt(1, rgb(0x40444A));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 150), 5.5));
        p.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
        p.setPen(QPen(QBrush(g), 3.8));
        p.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
      }
    }
  });
  return img;
}

QImage cell() {
  Cells cells(14, W, H, 381);
  return cellsImage(cells, [&](double d1, double d2, int i, double, double) {
    double edge = d2 - d1;
    if (edge < 1.6) return rgb(0x7AC87A);
    QColor inside = mix(rgb(0x0E2A2C), rgb(0x1C4A3E), std::clamp(1 - d1 / 20, 0.0, 1.0));
    double nucleus = 3.5 + (i % 3);
    if (d1 < nucleus) return mix(rgb(0x6A2A8A), rgb(0x3A1050), d1 / nucleus);
    if (edge < 3.2) return mix(rgb(0x4A9A5A), inside, (edge - 1.6) / 1.6);
    return inside;
  });
}

QImage pad() {
  QImage img = noiseFill(6, 6, 3, 391, [](double n, double, double) { return mix(rgb(0xF8EC90), rgb(0xFFF6B0), n); });
  wrapped(img, [](QPainter& p) {
    p.setPen(QPen(QColor(0x70, 0x9C, 0xD8), 0.9));
    for (int k = 0; k < 8; ++k) p.drawLine(QPointF(0, 6 + 12.5 * k), QPointF(W, 6 + 12.5 * k));
  });
  return img;
}

QImage worm() {
  QImage img = noiseFill(5, 5, 5, 401, [](double n, double, double) { return mix(rgb(0x1A0E06), rgb(0x3E2814), n); });
  scatter(img, 402, 40, 0.6, 1.6, [](QPainter& p, QPointF c, double s, Rng&) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x6A, 0x50, 120));
    p.drawEllipse(c, s, s);
  });
  scatter(img, 403, 5, 26, 40, [](QPainter& p, QPointF c, double s, Rng& r) {
    QPainterPath w;
    w.moveTo(c);
    double a = r.range(0, TAU);
    QPointF at = c;
    for (int i = 0; i < 12; ++i) {
      a += std::sin(i * 0.9) * 0.6;
      at += QPointF(std::cos(a), std::sin(a)) * (s / 12);
      w.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rgb(0x803A3A), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(w);
    p.setPen(QPen(rgb(0xD87C7C), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(w);
    p.setPen(QPen(QColor(0xFF, 0xC0, 0xC0, 160), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(w.translated(-0.6, -0.6));
  });
  return img;
}

QImage tart() {
  QImage img = noiseFill(5, 5, 4, 411, [](double n, double, double) {
    return ramp({{0.3, rgb(0x220206)}, {0.6, rgb(0x4A0810)}, {0.8, rgb(0x701420)}}, n);
  });
  // Lattice of pastry strips woven over and under: across every 50 pixels, down every 40.
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  auto strip = [&](QRectF r, bool vertical) {
    QLinearGradient g = vertical ? QLinearGradient(r.left(), 0, r.right(), 0) : QLinearGradient(0, r.top(), 0, r.bottom());
    g.setColorAt(0, rgb(0x6A3C12));
    g.setColorAt(0.4, rgb(0xB07C3C));
    g.setColorAt(1, rgb(0x5A3010));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
  };
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        double vx = 20 + i * 40, hy = 25 + j * 50;
        bool verticalOnTop = (i + j) % 2 == 0;
        if (pass == 0) {
          // Whole strips first.
          strip(QRectF(vx - 7, 0, 14, H), true);
          strip(QRectF(0, hy - 7, W, 14), false);
        }
        if (pass == 1) {
          if (verticalOnTop) strip(QRectF(vx - 7, hy - 9, 14, 18), true);
          else strip(QRectF(vx - 9, hy - 7, 18, 14), false);
        }
      }
  return img;
}

QImage shadow() {
  QImage img = noiseFill(3, 3, 4, 421, [](double n, double, double) { return mix(rgb(0x1C1C22), rgb(0x34343C), n); });
  scatter(img, 422, 10, 16, 34, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(0, 360));
    for (int k = 5; k >= 1; --k) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 22));
      p.save();
      p.scale(1 + k * 0.08, 1 + k * 0.08);
      p.drawPath(leafPath(s, s * 0.35));
      p.restore();
    }
    p.restore();
  });
  return img;
}

QImage usa() {
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Stars and stripes as bunting: a band of white stars on blue over red and light stripes, both
  // running the full width so that tile meets tile.
  const double stripe = H / 13.0;
  for (int k = 0; k < 13; ++k) p.fillRect(QRectF(0, k * stripe, W, stripe + 0.5), k % 2 ? rgb(0x8A8480) : rgb(0x5A0A16));
  QRectF band(0, 0, W, stripe * 6);
  p.fillRect(band, rgb(0x18245A));
  p.setClipRect(band);
  paintWrapped(p, W, H, [&](QPainter& q) {
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 10; ++col) {
        QPointF c(6 + col * 12 + (row % 2 ? 6 : 0), 6 + row * 11);
        q.setPen(Qt::NoPen);
        q.setBrush(rgb(0xF0F0F0));
        q.drawPath(starPath(c, 3.4, 1.4, 5));
      }
  });
  p.end();
  // The cloth ripples, which also darkens it.
  Fbm n(2, 2, 3, 431);
  for (int y = 0; y < H; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < W; ++x) {
      double f = 0.62 + 0.25 * std::sin(TAU * (x / W * 2 + 0.6 * n.at(double(x) / W, double(y) / H)));
      QRgb c = line[x];
      line[x] = qRgb(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f));
    }
  }
  return img;
}

QImage bench() {
  QImage img = woodTile(rgb(0x6A4424), rgb(0x3A2410), 10, 441, 0);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < 5; ++k) {
    double y = k * 20;
    p.fillRect(QRectF(0, y + 16, W, 4), rgb(0x0A0604));
    QLinearGradient g(0, y, 0, y + 16);
    g.setColorAt(0, QColor(255, 255, 255, 40));
    g.setColorAt(0.2, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, y, W, 16), g);
    for (double bx : {20.0, 80.0}) {
      p.setPen(QPen(rgb(0x1A1A1A), 0.6));
      p.setBrush(rgb(0x7A7A78));
      p.drawEllipse(QPointF(bx, y + 8), 1.8, 1.8);
    }
  }
  return img;
}

QImage serge() {
  Fbm n(12, 10, 3, 451);
  return fillPixels(W, H, [&](double x, double y) {
    double twill = 0.5 + 0.5 * std::sin(TAU * (x + y) / 5.0);
    QColor base = mix(rgb(0x101838), rgb(0x20305A), 0.6 * twill + 0.4 * n.at(x / W, y / H));
    return base;
  });
}

QImage weave() {
  // Basket weave: blocks of three strands, across and down by turns, 30 x 25 pixels.
  Fbm n(8, 8, 3, 461);
  return fillPixels(W, H, [&](double x, double y) {
    int bx = int(x / 30), by = int(y / 25);
    bool across = (bx + by) % 2 == 0;
    double along = across ? fract(y / 25.0) * 3 : fract(x / 30.0) * 3;
    double within = fract(along);
    double round = std::sin(M_PI * within);
    double edgeShade = across ? fract(x / 30.0) : fract(y / 25.0);
    double dim = 0.85 + 0.15 * std::sin(M_PI * edgeShade);
    QColor straw = mix(rgb(0xC8B078), rgb(0xF0E0B0), n.at(x / W, y / H));
    return shade(straw, (0.72 + 0.3 * round) * dim);
  });
}

QImage skin() {
  Cells cells(0, W, H, 471, 12);
  Fbm n(5, 5, 3, 472);
  return cellsImage(cells, [&](double d1, double d2, int, double x, double y) {
    double edge = d2 - d1;
    QColor scale = mix(rgb(0xD8C098), rgb(0xF4E4C4), n.at(x / W, y / H));
    if (edge < 1.3) return rgb(0x9A7850);
    return shade(scale, std::clamp(1.08 - d1 / 22.0, 0.82, 1.08));
  });
}

QImage baize(QColor low, QColor high, uint64_t seed) {
  Rng r(seed);
  Fbm n(6, 5, 4, seed + 1);
  return fillPixels(W, H, [&](double x, double y) {
    return shade(mix(low, high, n.at(x / W, y / H)), 0.94 + 0.12 * r.uniform());
  });
}

QImage table() { return baize(rgb(0x074A20), rgb(0x0E6A30), 481); }

QImage wheat() {
  QImage img = noiseFill(4, 4, 3, 491, [](double n, double, double) { return mix(rgb(0xF0E0A0), rgb(0xFAF0C8), n); });
  scatter(img, 492, 10, 30, 44, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(-25, 25));
    QColor gold = mix(rgb(0xC08A30), rgb(0xE0B050), r.uniform());
    p.setPen(QPen(shade(gold, 0.8), 1.0));
    p.drawLine(QPointF(0, 0), QPointF(0, -s));
    p.setPen(QPen(shade(gold, 0.7), 0.6));
    p.setBrush(gold);
    for (int k = 0; k < 7; ++k) {
      double y = -s + k * 3.2;
      for (int side = -1; side <= 1; side += 2) {
        p.save();
        p.translate(side * 1.8, y);
        p.rotate(side * 25);
        p.drawEllipse(QRectF(-1.6, -3, 3.2, 6));
        p.restore();
      }
      p.drawLine(QPointF(0, y - 2), QPointF(k % 2 ? 3 : -3, y - 8));
    }
    p.restore();
  });
  return img;
}

QImage business() {
  QImage img = noiseFill(6, 6, 2, 501, [](double n, double, double) { return mix(rgb(0xF0F4F8), rgb(0xFCFDFF), n); });
  wrapped(img, [](QPainter& p) {
    for (int i = 0; i < 12; ++i) {
      p.setPen(QPen(QColor(0x90, 0xB0, 0xD8, i % 2 ? 70 : 150), i % 2 ? 0.5 : 0.9));
      p.drawLine(QPointF(i * 10 + 0.5, 0), QPointF(i * 10 + 0.5, H));
    }
    for (int j = 0; j < 10; ++j) {
      p.setPen(QPen(QColor(0x90, 0xB0, 0xD8, j % 2 ? 70 : 150), j % 2 ? 0.5 : 0.9));
      p.drawLine(QPointF(0, j * 10 + 0.5), QPointF(W, j * 10 + 0.5));
    }
    // Bars and a trend line that starts and ends at the same height.
    static const double bars[6] = {18, 30, 24, 40, 34, 52};
    for (int k = 0; k < 6; ++k) {
      QRectF b(k * 20 + 5, 90 - bars[k], 10, bars[k]);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x60, 0x90, 0xC8, 90));
      p.drawRect(b);
    }
    static const double line[7] = {60, 52, 56, 40, 46, 30, 60};
    QPainterPath trend;
    trend.moveTo(0, line[0]);
    for (int k = 1; k < 7; ++k) trend.lineTo(k * 20, line[k]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC0, 0x30, 0x30, 170), 1.4));
    p.drawPath(trend);
  });
  return img;
}

QImage snow() {
  QImage img = noiseFill(4, 4, 3, 511, [](double n, double, double) { return mix(rgb(0xE2ECF6), rgb(0xF8FBFF), n); });
  scatter(img, 512, 9, 5, 11, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(0, 60));
    p.setPen(QPen(QColor(0x80, 0xA8, 0xD0, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 6; ++k) {
      p.drawLine(QPointF(0, 0), QPointF(0, -s));
      p.drawLine(QPointF(0, -s * 0.55), QPointF(s * 0.25, -s * 0.8));
      p.drawLine(QPointF(0, -s * 0.55), QPointF(-s * 0.25, -s * 0.8));
      p.rotate(60);
    }
    p.restore();
  });
  return img;
}

QImage straw() {
  QImage img = noiseFill(4, 4, 3, 521, [](double n, double, double) { return mix(rgb(0xE0C878), rgb(0xF4E4A8), n); });
  scatter(img, 522, 70, 20, 50, [](QPainter& p, QPointF c, double s, Rng& r) {
    double a = r.range(-0.5, 0.5) + (r.uniform() < 0.5 ? 0 : M_PI / 2);
    QPointF d(std::cos(a) * s / 2, std::sin(a) * s / 2);
    QColor col = mix(rgb(0xB08A3A), rgb(0xFFF0B8), r.uniform());
    p.setPen(QPen(shade(col, 0.75), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - d, c + d);
    p.setPen(QPen(col, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - d, c + d);
  });
  return img;
}

QImage matrix() {
  QImage img = noiseFill(4, 4, 2, 531, [](double n, double, double) { return mix(rgb(0xE4F2E8), rgb(0xF2FAF4), n); });
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font("Liberation Mono", 10, true));
  Rng r(532);
  for (int col = 0; col < 12; ++col) {
    int head = r.below(8);
    int length = 3 + r.below(4);
    for (int row = 0; row < 8; ++row) {
      int behind = (head - row + 8) % 8;
      if (behind > length) continue;
      int alpha = behind == 0 ? 210 : 150 - behind * 20;
      p.setPen(QColor(0x20, 0x90, 0x40, alpha));
      QString glyph = QString(QChar(r.uniform() < 0.5 ? '0' : '1'));
      p.drawText(QRectF(col * 10, row * 12.5, 10, 12.5), Qt::AlignCenter, glyph);
    }
  }
  return img;
}

QImage curtain() {
  Fbm n(3, 6, 3, 541);
  return fillPixels(W, H, [&](double x, double y) {
    double u = x / W;
    double fold = 0.5 + 0.5 * std::sin(TAU * (u * 4 + 0.15 * std::sin(TAU * u * 2)));
    double v = 0.35 + 0.65 * std::pow(fold, 1.5);
    return shade(mix(rgb(0x200006), rgb(0x6E1020), v), 0.92 + 0.12 * n.at(u, y / H));
  });
}

QImage mist() {
  return noiseFill(2, 2, 5, 551, [](double n, double, double) { return mix(rgb(0xC8CCD4), rgb(0xF6F8FA), n * 1.2 - 0.1); });
}

QImage dust() {
  QImage img = noiseFill(3, 3, 5, 561, [](double n, double, double) { return mix(rgb(0x2A241C), rgb(0x4A4034), n); });
  scatter(img, 562, 90, 0.3, 1.1, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0xD0, 0xB0, int(r.range(50, 160))));
    p.drawEllipse(c, s, s);
  });
  scatter(img, 563, 6, 6, 14, [](QPainter& p, QPointF c, double s, Rng& r) {
    QPainterPath f;
    f.moveTo(c);
    f.cubicTo(c + QPointF(r.range(-s, s), r.range(-s, s)), c + QPointF(r.range(-s, s), r.range(-s, s)), c + QPointF(r.range(-s, s), r.range(-s, s)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xC0, 0xB0, 0x90, 90), 0.5));
    p.drawPath(f);
  });
  return img;
}

QImage sea() {
  Fbm n(3, 3, 4, 571);
  return fillPixels(W, H, [&](double x, double y) {
    double phase = y / H * 5 + 0.25 * std::sin(TAU * x / W * 3) + 0.8 * n.at(x / W, y / H);
    double f = fract(phase);
    double crest = std::pow(std::clamp(1 - std::fabs(f - 0.85) / 0.12, 0.0, 1.0), 2);
    QColor water = mix(rgb(0x06244A), rgb(0x164A7A), f);
    return mix(water, rgb(0xB8D8F0), crest * 0.7);
  });
}

QImage beige() {
  Rng r(581);
  Fbm n(8, 8, 3, 582);
  std::vector<double> rowTone(H), colTone(W);
  for (double& t : rowTone) t = r.range(-1, 1);
  for (double& t : colTone) t = r.range(-1, 1);
  return fillPixels(W, H, [&](double x, double y) {
    double linen = 0.02 * (rowTone[size_t(y)] + colTone[size_t(x)]);
    return shade(mix(rgb(0xE0D2B6), rgb(0xECE0C8), n.at(x / W, y / H)), 1 + linen);
  });
}

QImage ghost() {
  QImage img = noiseFill(2, 2, 5, 591, [](double n, double, double) { return mix(rgb(0xD4D6DE), rgb(0xF0F0F6), n); });
  scatter(img, 592, 3, 20, 28, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(-15, 15));
    QPainterPath g;
    g.moveTo(-s * 0.4, s * 0.5);
    g.lineTo(-s * 0.4, -s * 0.1);
    g.cubicTo(-s * 0.4, -s * 0.6, s * 0.4, -s * 0.6, s * 0.4, -s * 0.1);
    g.lineTo(s * 0.4, s * 0.5);
    for (int k = 0; k < 4; ++k) g.quadTo(s * (0.3 - k * 0.2), s * (k % 2 ? 0.58 : 0.38), s * (0.2 - k * 0.2), s * 0.5);
    g.closeSubpath();
    p.setPen(QPen(QColor(0x90, 0x90, 0xA8, 60), 0.8));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x50, 0x68, 90));
    p.drawEllipse(QPointF(-s * 0.14, -s * 0.12), s * 0.06, s * 0.09);
    p.drawEllipse(QPointF(s * 0.14, -s * 0.12), s * 0.06, s * 0.09);
    p.restore();
  });
  return img;
}

QImage blind() {
  QImage img = fillPixels(W, H, [](double, double y) {
    double t = fract(y / 10.0);
    if (t > 0.9) return rgb(0x9A9A92);
    return mix(rgb(0xF8F8F0), rgb(0xC8C8BE), t / 0.9);
  });
  QPainter p(&img);
  p.setPen(QPen(QColor(0x80, 0x78, 0x68, 150), 1.0));
  for (double x : {30.5, 90.5}) p.drawLine(QPointF(x, 0), QPointF(x, H));
  return img;
}

QImage loveWords() {
  QImage img = noiseFill(4, 4, 3, 611, [](double n, double, double) { return mix(rgb(0xF4E2EC), rgb(0xFCF0F6), n); });
  wrapped(img, [](QPainter& p) {
    p.setFont(font("Liberation Serif", 15, true, true));
    for (int row = 0; row < 4; ++row) {
      p.save();
      p.translate(row % 2 ? 30 : 0, 20 + row * 25);
      p.rotate(-8);
      p.setPen(QColor(0xD0, 0x40, 0x70, 170));
      p.drawText(QPointF(4, 0), "love");
      p.drawText(QPointF(64, 0), "love");
      p.restore();
      for (int k = 0; k < 2; ++k) {
        QRectF box((row % 2 ? 30 : 0) + 44 + k * 60, 8 + row * 25, 9, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE0, 0x30, 0x50, 170));
        p.drawPath(heartPath(box));
      }
    }
  });
  return img;
}

QImage pole() {
  return fillPixels(W, H, [](double x, double y) {
    double t = fract(2 * x / W + 2 * y / H);
    QColor c = t < 0.25 ? rgb(0xE86868) : t < 0.5 ? rgb(0xFAFAF6) : t < 0.75 ? rgb(0x7890D8) : rgb(0xFAFAF6);
    double round = 0.88 + 0.14 * std::sin(TAU * x / W * 2);
    return shade(c, round);
  });
}

QImage christmas() {
  QImage img = noiseFill(3, 3, 4, 631, [](double n, double, double) { return mix(rgb(0x062A12), rgb(0x0E4020), n); });
  scatter(img, 632, 5, 12, 16, [](QPainter& p, QPointF c, double s, Rng& r) {
    // Holly: two spiky leaves and three berries.
    for (int side = -1; side <= 1; side += 2) {
      p.save();
      p.translate(c);
      p.rotate(side * 60 + r.range(-10, 10));
      QPainterPath leaf;
      leaf.moveTo(0, 0);
      for (int k = 1; k <= 4; ++k) leaf.lineTo((k % 2 ? 1.0 : 0.5) * s * 0.3, -k * s / 4.0);
      leaf.lineTo(0, -s);
      for (int k = 4; k >= 1; --k) leaf.lineTo(-(k % 2 ? 1.0 : 0.5) * s * 0.3, -k * s / 4.0);
      leaf.closeSubpath();
      p.setPen(QPen(rgb(0x0A3A14), 0.6));
      p.setBrush(rgb(0x2A8A3A));
      p.drawPath(leaf);
      p.restore();
    }
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
      QPointF b = c + QPointF((k - 1) * 2.8, 1.5 + (k == 1 ? 1.6 : 0));
      QRadialGradient g(b - QPointF(0.8, 0.8), 2.4);
      g.setColorAt(0, rgb(0xFF8080));
      g.setColorAt(1, rgb(0xB00010));
      p.setBrush(g);
      p.drawEllipse(b, 2.1, 2.1);
    }
  });
  scatter(img, 633, 4, 4, 6, [](QPainter& p, QPointF c, double s, Rng& r) {
    static const int colours[3] = {0xD02020, 0xE0B030, 0x3060D0};
    QColor col = rgb(colours[r.below(3)]);
    QRadialGradient g(c - QPointF(s * 0.3, s * 0.3), s * 1.2);
    g.setColorAt(0, shade(col, 1.6));
    g.setColorAt(1, shade(col, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, s, s);
    p.setBrush(rgb(0xC0A040));
    p.drawRect(QRectF(c.x() - 1.2, c.y() - s - 1.6, 2.4, 1.8));
  });
  scatter(img, 634, 5, 2.5, 4, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0xF0D060));
    p.drawPath(starPath(c, s, s * 0.42, 5, r.range(0, 1)));
  });
  return img;
}

QImage eye() {
  QImage img = noiseFill(4, 4, 3, 641, [](double n, double, double) { return mix(rgb(0xEEE8D8), rgb(0xFAF6EC), n); });
  scatter(img, 642, 4, 20, 26, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(-12, 12));
    QPainterPath almond;
    almond.moveTo(-s / 2, 0);
    almond.quadTo(0, -s * 0.42, s / 2, 0);
    almond.quadTo(0, s * 0.42, -s / 2, 0);
    p.setPen(QPen(rgb(0x6A5A4A), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(almond);
    p.setClipPath(almond);
    QColor iris = r.uniform() < 0.5 ? rgb(0x4A80C0) : rgb(0x5A9A5A);
    QRadialGradient g(QPointF(0, 0), s * 0.2);
    g.setColorAt(0, shade(iris, 1.3));
    g.setColorAt(1, shade(iris, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), s * 0.19, s * 0.19);
    p.setBrush(rgb(0x101010));
    p.drawEllipse(QPointF(0, 0), s * 0.08, s * 0.08);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-s * 0.06, -s * 0.06), s * 0.03, s * 0.03);
    p.restore();
  });
  return img;
}

QImage oz() {
  Cells cells(16, W, H, 651);
  Rng r(652);
  std::vector<double> facet;
  for (size_t i = 0; i < cells.points.size(); ++i) facet.push_back(r.range(0.65, 1.15));
  QImage img = cellsImage(cells, [&](double d1, double d2, int i, double, double) {
    if (d2 - d1 < 1.2) return rgb(0x5AD090);
    return shade(mix(rgb(0x0A4A28), rgb(0x188A50), std::clamp(1 - d1 / 24, 0.0, 1.0)), facet[size_t(i)]);
  });
  // The yellow brick road across the tile.
  QPainter p(&img);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 7; ++k) {
      QRectF b(k * 20 + (row ? -10 : 0), 40 + row * 10, 20, 10);
      QLinearGradient g(0, b.top(), 0, b.bottom());
      g.setColorAt(0, rgb(0xB09028));
      g.setColorAt(1, rgb(0x6A5208));
      p.fillRect(b.adjusted(0.5, 0.5, -0.5, -0.5), g);
    }
  return img;
}

QImage pinyin() {
  QImage img = noiseFill(5, 5, 4, 661, [](double n, double, double) { return mix(rgb(0xF0E8D4), rgb(0xFAF4E6), n); });
  wrapped(img, [](QPainter& p) {
    static const char16_t* words[] = {u"nǐ hǎo", u"xiè xie", u"zài jiàn", u"péng you", u"mā má", u"chá", u"shū fǎ", u"lǜ", u"mǎ mà"};
    QFont f = font("Liberation Serif", 12, false, true);
    p.setFont(f);
    QFontMetricsF fm(f);
    Rng r(662);
    // Each row is filled with whole words that end before the tile does, so copies never collide.
    for (int row = 0; row < 5; ++row) {
      double x = r.range(0, 10);
      for (int k = 0; k < 4; ++k) {
        QString word = QString::fromUtf16(words[r.below(9)]);
        double w = fm.horizontalAdvance(word);
        if (x + w > W - 8) break;
        p.setPen(row % 2 ? QColor(0xA0, 0x20, 0x20, 150) : QColor(0x30, 0x30, 0x40, 140));
        p.drawText(QPointF(x, 14 + row * 20), word);
        x += w + 10;
      }
    }
  });
  return img;
}

QImage tableTop() { return woodTile(rgb(0x502010), rgb(0x240A06), 3, 671, 0.08); }

QImage top() {
  QImage img = noiseFill(3, 3, 4, 681, [](double n, double, double) { return mix(rgb(0x0A1030), rgb(0x182250), n); });
  scatter(img, 682, 4, 18, 24, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(-25, 25));
    static const int colours[4] = {0xE03030, 0xF0C030, 0x30A0E0, 0x40C060};
    QColor a = rgb(colours[r.below(4)]), b = rgb(colours[r.below(4)]);
    // Body: a wide top half and a point below, banded in two colours; a handle on top.
    QPainterPath body;
    body.moveTo(-s * 0.5, 0);
    body.cubicTo(-s * 0.5, -s * 0.35, s * 0.5, -s * 0.35, s * 0.5, 0);
    body.cubicTo(s * 0.4, s * 0.25, s * 0.08, s * 0.45, 0, s * 0.55);
    body.cubicTo(-s * 0.08, s * 0.45, -s * 0.4, s * 0.25, -s * 0.5, 0);
    QLinearGradient g(-s / 2, 0, s / 2, 0);
    g.setColorAt(0, shade(a, 0.6));
    g.setColorAt(0.4, shade(a, 1.3));
    g.setColorAt(1, shade(a, 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.setBrush(g);
    p.drawPath(body);
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    p.drawRect(QRectF(-s, -s * 0.05, 2 * s, s * 0.12));
    p.setClipping(false);
    p.setBrush(rgb(0xC0A060));
    p.drawRect(QRectF(-s * 0.05, -s * 0.55, s * 0.1, s * 0.32));
    p.restore();
  });
  return img;
}

QImage garden() {
  QImage img = noiseFill(4, 4, 4, 691, [](double n, double, double) { return mix(rgb(0x072408), rgb(0x164A16), n); });
  scatter(img, 692, 22, 8, 14, [](QPainter& p, QPointF c, double s, Rng& r) {
    p.save();
    p.translate(c);
    p.rotate(r.range(0, 360));
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(0x2A6A24));
    p.drawPath(leafPath(s, s * 0.35));
    p.restore();
  });
  scatter(img, 693, 9, 4, 7, [](QPainter& p, QPointF c, double s, Rng& r) {
    static const int colours[5] = {0xE03040, 0xF0D040, 0xF080C0, 0xF4F4F4, 0x9060E0};
    QColor petal = rgb(colours[r.below(5)]);
    p.setPen(QPen(shade(petal, 0.7), 0.5));
    p.setBrush(petal);
    double turn = r.range(0, 72);
    for (int k = 0; k < 5; ++k) {
      p.save();
      p.translate(c);
      p.rotate(turn + k * 72);
      p.drawEllipse(QRectF(-s * 0.32, -s, s * 0.64, s * 0.9));
      p.restore();
    }
    p.setBrush(rgb(0xF0B020));
    p.drawEllipse(c, s * 0.28, s * 0.28);
  });
  return img;
}

QImage panel() {
  QImage img = woodTile(rgb(0x6A4422), rgb(0x3A220E), 2, 701, 0);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Two raised panels per tile, each 60 x 100 inside its frame.
  for (int k = 0; k < 2; ++k) {
    QRectF outer(k * 60 + 8, 8, 44, 84);
    QRectF inner = outer.adjusted(6, 6, -6, -6);
    QPolygonF topLeft, bottomRight;
    topLeft << outer.topLeft() << outer.topRight() << inner.topRight() << inner.topLeft() << inner.bottomLeft() << outer.bottomLeft();
    bottomRight << outer.bottomLeft() << outer.bottomRight() << outer.topRight() << inner.topRight() << inner.bottomRight() << inner.bottomLeft();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 200, 40));
    p.drawPolygon(topLeft);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPolygon(bottomRight);
    p.setPen(QPen(QColor(0, 0, 0, 140), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.drawRect(inner);
  }
  return img;
}

QImage wall() {
  // Bricks 30 x 12.5 in eight courses, every other course shifted by half a brick.
  Rng r(711);
  std::vector<QColor> tones;
  for (int i = 0; i < 40; ++i) tones.push_back(mix(rgb(0x3A1208), rgb(0x602410), r.uniform()));
  Fbm n(8, 8, 3, 712);
  return fillPixels(W, H, [&](double x, double y) {
    int course = int(y / 12.5);
    double shifted = x + (course % 2 ? 15 : 0);
    int brick = int(shifted / 30) % 4;
    double bx = fract(shifted / 30) * 30, by = fract(y / 12.5) * 12.5;
    double grit = n.at(x / W, y / H);
    if (bx < 2 || by < 2) return mix(rgb(0x34302C), rgb(0x4A4640), grit);
    QColor c = tones[size_t(course * 4 + brick)];
    return shade(c, 0.85 + 0.3 * grit);
  });
}

}  // namespace

const std::vector<QString>& textureNames() {
  static const std::vector<QString> names = {
      " --  no texture  -- ", "paper", "storm", "love", "pond", "grass", "blizzard", "pebbles", "night", "bat", "space",
      "sky", "wood", "marble", "mud", "stream", "blue poles", "electric", "japan", "jungle", "lava", "mars", "hope",
      "moon", "psycho", "vert", "raindeer", "page", "link", "cell", "pad", "worm", "tart", "shadow", "USA", "bench",
      "serge", "weave", "skin", "table", "wheat", "business", "snow", "straw", "matrix", "curtain", "mist", "dust",
      "sea", "beige", "ghost", "blind", "love", "pole", "christmas", "eye", "Oz", "pinyin", "table", "top", "garden",
      "panel", "wall"};
  return names;
}

bool isLightTexture(int index) {
  static const std::set<int> light = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 27, 30, 37, 38, 40, 41,
                                      42, 43, 44, 46, 49, 50, 51, 52, 53, 55, 57};
  return light.count(index) > 0;
}

QImage drawTexture(int index) {
  switch (index) {
    case 1: return paper();
    case 2: return storm();
    case 3: return love();
    case 4: return pond();
    case 5: return grass();
    case 6: return blizzard();
    case 7: return pebbles();
    case 8: return night();
    case 9: return bat();
    case 10: return space();
    case 11: return sky();
    case 12: return wood();
    case 13: return marble();
    case 14: return mud();
    case 15: return stream();
    case 16: return bluePoles();
    case 17: return electric();
    case 18: return japan();
    case 19: return jungle();
    case 20: return lava();
    case 21: return mars();
    case 22: return hope();
    case 23: return moon();
    case 24: return psycho();
    case 25: return vert();
    case 26: return raindeer();
    case 27: return page();
    case 28: return link();
    case 29: return cell();
    case 30: return pad();
    case 31: return worm();
    case 32: return tart();
    case 33: return shadow();
    case 34: return usa();
    case 35: return bench();
    case 36: return serge();
    case 37: return weave();
    case 38: return skin();
    case 39: return table();
    case 40: return wheat();
    case 41: return business();
    case 42: return snow();
    case 43: return straw();
    case 44: return matrix();
    case 45: return curtain();
    case 46: return mist();
    case 47: return dust();
    case 48: return sea();
    case 49: return beige();
    case 50: return ghost();
    case 51: return blind();
    case 52: return loveWords();
    case 53: return pole();
    case 54: return christmas();
    case 55: return eye();
    case 56: return oz();
    case 57: return pinyin();
    case 58: return tableTop();
    case 59: return top();
    case 60: return garden();
    case 61: return panel();
    case 62: return wall();
    default: return {};
  }
}

bool writeTextures(const QString& dir) {
  QImage sheet(kTextureCount * W, H, QImage::Format_RGB32);
  QPainter p(&sheet);
  for (int k = 1; k <= kTextureCount; ++k) {
    QImage tile = drawTexture(k);
    if (tile.size() != QSize(W, H)) {
      std::fprintf(stderr, "make_pictures: texture %d has no picture\n", k);
      return false;
    }
    p.drawImage((k - 1) * W, 0, tile);
  }
  p.end();
  return saveImage(sheet, dir + "/5.crd", "BMP");
}

}  // namespace pictures
