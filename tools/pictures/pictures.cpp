// The single pictures: menu background, splash title, score card, Bidding Logic book, the Score
// Table blackboards and their close cross, the end-of-hand decoration and the message scroll.
#include "generators.h"
#include "paint_kit.h"

#include <QFile>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTextStream>

#include <cmath>

namespace pictures {

namespace {

const QString kSerif = "Liberation Serif";
const QString kSans = "Liberation Sans";

void setHints(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Grain over a picture: light fbm shading so flat areas look like cloth, wood or paper.
void grain(QImage& img, double strength, int period, uint64_t seed, const QRect& area) {
  Fbm noise(period, period, 4, seed);
  Rng rng(seed + 7);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      double n = noise.at(double(x) / img.width(), double(y) / img.width()) - 0.5;
      double f = 1 + strength * (n + 0.35 * (rng.uniform() - 0.5));
      QRgb c = line[x];
      auto ch = [&](int v) { return std::clamp(int(v * f), 0, 255); };
      line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
    }
  }
}

// Wood grain along x: rings from noise, in the given colour pair.
QImage woodImage(int w, int h, QColor light, QColor dark, uint64_t seed, bool alongY = false) {
  Fbm n(4, 4, 4, seed);
  return fillPixels(w, h, [&](double x, double y) {
    double u = alongY ? y : x, v = alongY ? x : y;
    double t = n.at(u / 900.0, v / 90.0) * 9 + v / 23.0;
    double ring = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    ring = std::pow(ring, 3);
    double fine = n.at(u / 200.0, v / 8.0);
    return mix(light, dark, 0.55 * ring + 0.35 * fine);
  });
}

// Chalk: what was drawn on the layer is broken up by grain before it is laid on the board.
void chalkOnto(QImage& board, const QImage& layer, uint64_t seed) {
  QImage l = layer.convertToFormat(QImage::Format_ARGB32);
  Fbm n(40, 34, 2, seed);
  Rng rng(seed);
  for (int y = 0; y < l.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(l.scanLine(y));
    for (int x = 0; x < l.width(); ++x) {
      double keep = std::clamp(0.35 + 1.1 * n.at(double(x) / l.width(), double(y) / l.height()) * rng.range(0.5, 1.3), 0.0, 1.0);
      QRgb c = line[x];
      line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), int(qAlpha(c) * keep));
    }
  }
  QPainter p(&board);
  p.drawImage(0, 0, l);
}

QImage renderDeckCard(QSvgRenderer& deck, const QString& element, int h) {
  int w = int(std::lround(h * 0.645));
  return renderCard(deck, element, w, h);
}

void drawCardAt(QPainter& p, const QImage& card, QPointF centre, double angleDeg, bool shadow = true) {
  p.save();
  p.translate(centre);
  p.rotate(angleDeg);
  if (shadow) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(QRectF(-card.width() / 2.0 + 3, -card.height() / 2.0 + 4, card.width(), card.height()), 6, 6);
  }
  p.drawImage(QPointF(-card.width() / 2.0, -card.height() / 2.0), card);
  p.restore();
}

// ---- menu background ------------------------------------------------------------------------

QImage menuBackground(QSvgRenderer& deck) {
  const int W = 746, H = 700;
  QImage img = woodImage(W, H, QColor(0x9A, 0x5B, 0x2E), QColor(0x4A, 0x22, 0x0C), 11);
  QPainter p(&img);
  setHints(p);
  // The felt: an inset rounded table top with a darker rim and a soft vignette.
  QRectF felt(34, 34, W - 68, H - 68);
  QPainterPath feltPath;
  feltPath.addRoundedRect(felt, 70, 70);
  p.setPen(QPen(QColor(0x2A, 0x10, 0x04), 6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(feltPath);
  QImage cloth = fillPixels(W, H, [&](double x, double y) {
    double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
    double v = std::clamp(1.0 - 0.45 * (dx * dx + dy * dy), 0.0, 1.0);
    return mix(QColor(0x04, 0x38, 0x18), QColor(0x18, 0x86, 0x40), v);
  });
  grain(cloth, 0.18, 24, 5, cloth.rect());
  p.save();
  p.setClipPath(feltPath);
  p.drawImage(0, 0, cloth);
  // Faint suit emblems woven into the cloth.
  for (int i = 0; i < 4; ++i) {
    QRectF box(i % 2 ? W - 210 : 70, i < 2 ? 90 : H - 230, 140, 140);
    p.fillPath(suitPath(i + 1, box), QColor(255, 255, 255, 16));
  }
  p.restore();
  // Gold beading round the felt.
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x50), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(felt.adjusted(8, 8, -8, -8), 62, 62);

  QImage back = renderDeckCard(deck, "back", 120);
  // North: a fan of backs at the top.
  for (int i = 0; i < 13; ++i) drawCardAt(p, back, QPointF(W / 2.0 + (i - 6) * 18, 112 + std::abs(i - 6) * 2.5), (i - 6) * 3.0);
  // West and East: fans of backs down the sides.
  for (int i = 0; i < 13; ++i) {
    drawCardAt(p, back, QPointF(130 - std::abs(i - 6) * 2.5, H / 2.0 + (i - 6) * 20), 90 + (i - 6) * 3.0);
    drawCardAt(p, back, QPointF(W - 130 + std::abs(i - 6) * 2.5, H / 2.0 + (i - 6) * 20), -90 - (i - 6) * 3.0);
  }
  // South: a hand face up.
  const int hand[13][2] = {{4, 14}, {4, 13}, {4, 11}, {4, 7}, {3, 14}, {3, 12}, {3, 10}, {2, 13}, {2, 9}, {2, 4}, {1, 14}, {1, 8}, {1, 3}};
  for (int i = 0; i < 13; ++i)
    drawCardAt(p, renderDeckCard(deck, cardElement(hand[i][0], hand[i][1]), 130), QPointF(W / 2.0 + (i - 6) * 24, H - 132 + std::abs(i - 6) * 3.0),
               (i - 6) * 3.5);
  // The trick in the middle.
  drawCardAt(p, renderDeckCard(deck, cardElement(4, 12), 110), QPointF(W / 2.0 - 8, H / 2.0 - 40), -8);
  drawCardAt(p, renderDeckCard(deck, cardElement(4, 6), 110), QPointF(W / 2.0 + 40, H / 2.0 + 4), 12);
  drawCardAt(p, renderDeckCard(deck, cardElement(4, 14), 110), QPointF(W / 2.0 - 4, H / 2.0 + 44), 4);
  drawCardAt(p, renderDeckCard(deck, cardElement(4, 2), 110), QPointF(W / 2.0 - 52, H / 2.0 + 2), 80);
  return img;
}

// ---- splash -----------------------------------------------------------------------------------

void drawPomelo(QPainter& p, QPointF c, double r) {
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
  g.setColorAt(0, QColor(0xFF, 0xF6, 0xA0));
  g.setColorAt(0.5, QColor(0xE6, 0xD2, 0x38));
  g.setColorAt(1, QColor(0x8A, 0x86, 0x10));
  p.setPen(QPen(QColor(0x6A, 0x60, 0x08), 1.2));
  p.setBrush(g);
  p.drawEllipse(c, r, r * 0.92);
  // Leaf and stalk.
  QPainterPath leaf;
  QPointF s = c + QPointF(r * 0.1, -r * 0.88);
  leaf.moveTo(s);
  leaf.cubicTo(s + QPointF(r * 0.3, -r * 0.6), s + QPointF(r * 0.9, -r * 0.5), s + QPointF(r * 1.0, -r * 0.2));
  leaf.cubicTo(s + QPointF(r * 0.7, r * 0.05), s + QPointF(r * 0.3, r * 0.05), s);
  QLinearGradient lg(s, s + QPointF(r, -r * 0.4));
  lg.setColorAt(0, QColor(0x2E, 0x8A, 0x2A));
  lg.setColorAt(1, QColor(0x7C, 0xC8, 0x48));
  p.setBrush(lg);
  p.setPen(QPen(QColor(0x1A, 0x50, 0x18), 1));
  p.drawPath(leaf);
  // A highlight.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 110));
  p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.35), r * 0.22, r * 0.14);
}

QImage splash(QSvgRenderer& deck) {
  const int W = 490, H = 280;
  QImage img = fillPixels(W, H, [&](double x, double y) {
    double dx = (x - 300) / 330.0, dy = (y - 120) / 260.0;
    return mix(QColor(0x1C, 0x4E, 0x9C), QColor(0x06, 0x12, 0x3A), std::sqrt(dx * dx + dy * dy));
  });
  grain(img, 0.06, 16, 21, img.rect());
  QPainter p(&img);
  setHints(p);
  // Light rays from behind the title.
  for (int i = 0; i < 18; ++i) {
    QPainterPath ray;
    double a = i * M_PI / 9, b = a + M_PI / 30;
    QPointF c(320, 150);
    ray.moveTo(c);
    ray.lineTo(c + QPointF(600 * std::cos(a), 600 * std::sin(a)));
    ray.lineTo(c + QPointF(600 * std::cos(b), 600 * std::sin(b)));
    ray.closeSubpath();
    p.fillPath(ray, QColor(255, 255, 255, 10));
  }
  // A fan of the four aces on the left.
  for (int i = 0; i < 4; ++i) {
    static const int suits[4] = {4, 3, 2, 1};
    QImage card = renderDeckCard(deck, cardElement(suits[i], 14), 120);
    p.save();
    p.translate(108, 262);
    p.rotate(-27 + i * 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(QRectF(-card.width() / 2.0 + 4, -card.height() - 24 + 5, card.width(), card.height()), 6, 6);
    p.drawImage(QPointF(-card.width() / 2.0, -card.height() - 24), card);
    p.restore();
  }
  // The emblem inside the twinkling ring at (380, 40).
  p.setPen(QPen(QColor(0xF0, 0xD0, 0x60), 1.5));
  p.setBrush(QColor(0x0A, 0x20, 0x50));
  p.drawEllipse(QPointF(380, 40), 21, 21);
  drawPomelo(p, QPointF(378, 43), 13);
  // Title.
  QFont title = font(kSerif, 66, true, true);
  QPainterPath text;
  text.addText(0, 0, title, "Dududu");
  QRectF tb = text.boundingRect();
  text.translate(342 - tb.center().x(), 140 - tb.center().y());
  p.fillPath(text.translated(3, 4), QColor(0, 0, 0, 120));
  QLinearGradient gold(0, 140 - tb.height() / 2, 0, 140 + tb.height() / 2);
  gold.setColorAt(0, QColor(0xFF, 0xF4, 0xB0));
  gold.setColorAt(0.5, QColor(0xF0, 0xC0, 0x30));
  gold.setColorAt(1, QColor(0xA0, 0x68, 0x08));
  p.setPen(QPen(QColor(0x50, 0x30, 0x00), 1.5));
  p.setBrush(gold);
  p.drawPath(text);
  p.setFont(font(kSerif, 22, true));
  p.setPen(QColor(0xF6, 0xF0, 0xDC));
  p.drawText(QRectF(210, 180, 270, 30), Qt::AlignCenter, "Contract Bridge");
  p.setFont(font(kSerif, 15, false, true));
  p.setPen(QColor(0xC8, 0xD8, 0xF0));
  p.drawText(QRectF(210, 214, 270, 24), Qt::AlignCenter, "From Pomelo");
  // Four small suit symbols under the subtitle.
  for (int s = 1; s <= 4; ++s) {
    QRectF box(302 + (s - 1) * 20, 242, 13, 13);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(suitColour(s));
    p.drawPath(suitPath(s, box));
  }
  return img;
}

// ---- score card -------------------------------------------------------------------------------

QImage scoreCard() {
  const int W = 474, H = 832;
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  setHints(p);
  // The card: its left edge is solid black from x 0 in every row, margins above, right, below.
  const int top = 6, bottom = H - 7, right = W - 13;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, top, right + 1, 5), Qt::black);
  p.fillRect(QRect(0, bottom - 4, right + 1, 5), Qt::black);
  p.fillRect(QRect(0, top, 5, bottom - top + 1), Qt::black);
  p.fillRect(QRect(right - 4, top, 5, bottom - top + 1), Qt::black);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A thin red rule inside and suit pips in its corners.
  QRectF inner(14, top + 14, right - 28, bottom - top - 28);
  p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(inner);
  p.setPen(QPen(QColor(0xB0, 0x10, 0x10), 1));
  p.drawRect(inner.adjusted(5, 5, -5, -5));
  const QPointF corners[4] = {inner.topLeft() + QPointF(14, 14), inner.topRight() + QPointF(-14, 14),
                              inner.bottomLeft() + QPointF(14, -14), inner.bottomRight() + QPointF(-14, -14)};
  for (int s = 1; s <= 4; ++s) {
    QRectF box(corners[s - 1].x() - 8, corners[s - 1].y() - 8, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(s));
    p.drawPath(suitPath(s, box));
  }
  return img;
}

// ---- Bidding Logic book -----------------------------------------------------------------------

QImage book() {
  const int W = 438, H = 296;
  QImage art = newArgb(W, H);
  QPainter p(&art);
  setHints(p);
  // Leather cover.
  QRectF cover(1, 1, W - 2, H - 4);
  QLinearGradient leather(0, 0, W, H);
  leather.setColorAt(0, QColor(0x7A, 0x20, 0x14));
  leather.setColorAt(0.5, QColor(0x5A, 0x14, 0x0C));
  leather.setColorAt(1, QColor(0x3E, 0x0C, 0x06));
  p.setPen(QPen(QColor(0x24, 0x06, 0x02), 2));
  p.setBrush(leather);
  p.drawRoundedRect(cover, 10, 10);
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x50), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(cover.adjusted(4, 4, -4, -4), 7, 7);
  // Page edges stacked under each page, then the pages with shade towards the spine.
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 10 : 220, x1 = side == 0 ? 218 : 428;
    for (int k = 4; k >= 0; --k) {
      QRectF edge(x0 + (side == 0 ? -k * 0.6 : 0), 6 + k * 0.8, x1 - x0 + k * 0.6, 282 + k * 0.6);
      p.setPen(QPen(QColor(0xB8, 0xA8, 0x80), 0.8));
      p.setBrush(QColor(0xF4, 0xEC, 0xD4));
      p.drawRoundedRect(edge, 3, 3);
    }
    QRectF page(side == 0 ? 12 : 220, 7, 206, 280);
    QLinearGradient shade(page.left(), 0, page.right(), 0);
    QColor paper(0xFF, 0xFA, 0xEA), gutter(0xD8, 0xCC, 0xAA);
    shade.setColorAt(side == 0 ? 0 : 1, paper);
    shade.setColorAt(side == 0 ? 0.86 : 0.14, paper);
    shade.setColorAt(side == 0 ? 1 : 0, gutter);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(page);
  }
  // The spine fold and a ribbon hanging out at the bottom.
  p.setPen(QPen(QColor(0x90, 0x80, 0x60), 1));
  p.drawLine(QPointF(219, 7), QPointF(219, 287));
  QPainterPath ribbon;
  ribbon.moveTo(250, 280);
  ribbon.lineTo(262, 280);
  ribbon.lineTo(262, 294);
  ribbon.lineTo(256, 290);
  ribbon.lineTo(250, 294);
  ribbon.closeSubpath();
  p.fillPath(ribbon, QColor(0x20, 0x40, 0xA0));
  p.end();
  return hardMask(art, kBookMask);
}

// ---- Score Table blackboards ------------------------------------------------------------------

constexpr int kBoardW = 990, kBoardH = 824;

QImage scoreTable(int picture) {
  const int W = kBoardW, H = kBoardH;
  const double left = 20.0 / 1238 * W, right = 1204.0 / 1238 * W, boardBottom = 97.0 / 103 * H;
  QImage img(W, H, QImage::Format_RGB32);
  img.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&img);
  setHints(p);
  // Wooden frame and slate.
  QImage frame = woodImage(W, H, QColor(0xB0, 0x78, 0x40), QColor(0x60, 0x34, 0x14), 31);
  QRectF board(left, 0, right - left, boardBottom);
  p.drawImage(board, frame, board);
  const double rim = 18;
  QRectF slate = board.adjusted(rim, rim, -rim, -rim);
  QImage slateImg = fillPixels(W, H, [&](double x, double y) {
    double dx = (x - W / 2.0) / W, dy = (y - H / 2.0) / H;
    return mix(QColor(0x2E, 0x4A, 0x3A), QColor(0x16, 0x28, 0x1E), 1.6 * (dx * dx + dy * dy));
  });
  grain(slateImg, 0.22, 12, 37, slateImg.rect());
  p.drawImage(slate, slateImg, slate);
  p.setPen(QPen(QColor(0x3A, 0x1E, 0x08), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(slate);
  p.drawRect(board.adjusted(1, 1, -1, -1));
  // Old smudges of wiped chalk.
  {
    QImage smudge = newArgb(W, H);
    QPainter s(&smudge);
    s.setRenderHint(QPainter::Antialiasing);
    Rng rng(41);
    for (int i = 0; i < 14; ++i) {
      QPointF c(rng.range(slate.left() + 40, slate.right() - 40), rng.range(slate.top() + 30, slate.bottom() - 30));
      QRadialGradient g(c, rng.range(40, 110));
      g.setColorAt(0, QColor(255, 255, 255, 22));
      g.setColorAt(1, QColor(255, 255, 255, 0));
      s.setPen(Qt::NoPen);
      s.setBrush(g);
      s.drawEllipse(c, 120, 60);
    }
    s.end();
    p.drawImage(0, 0, smudge);
  }
  // The chalk ledge across the full width below the board, with chalk and a duster.
  QRectF ledge(0, boardBottom + 2, W, H - boardBottom - 2);
  QImage ledgeWood = woodImage(W, H, QColor(0xA8, 0x70, 0x38), QColor(0x58, 0x30, 0x10), 33);
  p.drawImage(ledge, ledgeWood, ledge);
  QLinearGradient lip(0, ledge.top(), 0, ledge.bottom());
  lip.setColorAt(0, QColor(255, 255, 255, 60));
  lip.setColorAt(0.3, QColor(0, 0, 0, 0));
  lip.setColorAt(1, QColor(0, 0, 0, 90));
  p.fillRect(ledge, lip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF4, 0xF4, 0xEE));
  p.drawRoundedRect(QRectF(150, ledge.top() + 12, 64, 11), 5, 5);
  p.setBrush(QColor(0xF0, 0xB0, 0xC0));
  p.drawRoundedRect(QRectF(236, ledge.top() + 14, 40, 10), 5, 5);
  QRectF duster(700, ledge.top() + 5, 150, 30);
  p.setBrush(QColor(0x7A, 0x4A, 0x20));
  p.drawRoundedRect(duster, 5, 5);
  p.setBrush(QColor(0xD8, 0xD4, 0xC8));
  p.drawRect(QRectF(duster.left(), duster.bottom() - 9, duster.width(), 9));

  // Chalk work: title, grid, labels, vulnerability.
  QImage chalk = newArgb(W, H);
  QPainter c(&chalk);
  setHints(c);
  const QColor white(0xF4, 0xF4, 0xEC), pink(0xF8, 0x9C, 0xA8), yellow(0xF8, 0xE8, 0x80);
  const double gx = 0.182 * W, gy = 0.19 * H, cw = 0.143 * W, ch = 0.08 * H;
  const bool chicago = picture <= 1, vulnerable = picture == 1 || picture == 3;
  c.setFont(font(kSerif, 46, true, true));
  c.setPen(white);
  c.drawText(QRectF(slate.left(), slate.top() + 2, slate.width(), 0.12 * H - slate.top()), Qt::AlignCenter,
             chicago ? "Score Table  -  Chicago" : "Score Table  -  Rubber");
  c.setPen(QPen(white, 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i <= 5; ++i) c.drawLine(QPointF(gx + i * cw, gy - 0.07 * H), QPointF(gx + i * cw, gy + 7 * ch));
  for (int j = 0; j <= 7; ++j) c.drawLine(QPointF(gx - 0.1 * W, gy + j * ch), QPointF(gx + 5 * cw, gy + j * ch));
  // Strain headings above the grid.
  for (int s = 1; s <= 5; ++s) {
    QRectF head(gx + (s - 1) * cw, gy - 0.07 * H, cw, 0.07 * H);
    if (s == 5) {
      c.setFont(font(kSerif, 40, true));
      c.setPen(yellow);
      c.drawText(head, Qt::AlignCenter, "NT");
    } else {
      double size = head.height() * 0.72;
      QRectF box(head.center().x() - size / 2, head.center().y() - size / 2, size, size);
      c.setPen(Qt::NoPen);
      c.setBrush(s == 2 || s == 3 ? pink : white);
      c.drawPath(suitPath(s, box));
    }
  }
  // Levels down the left, and each cell's bid written small.
  c.setFont(font(kSerif, 40, true));
  for (int level = 1; level <= 7; ++level) {
    c.setPen(yellow);
    c.drawText(QRectF(gx - 0.1 * W, gy + (level - 1) * ch, 0.1 * W, ch), Qt::AlignCenter, QString::number(level));
  }
  c.setFont(font(kSerif, 26, true));
  for (int level = 1; level <= 7; ++level)
    for (int s = 1; s <= 5; ++s) {
      QRectF cell(gx + (s - 1) * cw, gy + (level - 1) * ch, cw, ch);
      QColor col = (s == 2 || s == 3) ? pink : white;
      col.setAlpha(150);
      c.setPen(col);
      if (s == 5) {
        c.drawText(cell, Qt::AlignCenter, QString::number(level) + " NT");
      } else {
        QRectF num(cell.center().x() - 30, cell.top(), 30, cell.height());
        c.drawText(num, Qt::AlignRight | Qt::AlignVCenter, QString::number(level));
        double size = ch * 0.4;
        c.setPen(Qt::NoPen);
        c.setBrush(col);
        c.drawPath(suitPath(s, QRectF(cell.center().x() + 4, cell.center().y() - size / 2, size, size)));
      }
    }
  // Vulnerability below the grid.
  QRectF vul(slate.left(), gy + 7 * ch + 10, slate.width(), slate.bottom() - (gy + 7 * ch + 10));
  c.setFont(font(kSerif, 44, true, true));
  c.setPen(vulnerable ? pink : white);
  c.drawText(vul, Qt::AlignCenter, vulnerable ? "North - South VULNERABLE" : "North - South not vulnerable");
  if (vulnerable) {
    QFontMetricsF fm(c.font());
    double tw = fm.horizontalAdvance("North - South VULNERABLE");
    c.setPen(QPen(pink, 4, Qt::SolidLine, Qt::RoundCap));
    double y = vul.center().y() + fm.ascent() * 0.55;
    c.drawLine(QPointF(W / 2.0 - tw / 2, y), QPointF(W / 2.0 + tw / 2, y));
  }
  c.end();
  p.end();
  chalkOnto(img, chalk, 51);
  return img;
}

QImage scoreTableCross() {
  const int S = 48;
  QImage img = fillPixels(S, S, [&](double x, double y) {
    return mix(QColor(0xB0, 0x78, 0x40), QColor(0x70, 0x40, 0x18), (x + y) / (2.0 * S));
  });
  QPainter p(&img);
  setHints(p);
  QRectF face(5, 5, S - 10, S - 10);
  QLinearGradient g(0, face.top(), 0, face.bottom());
  g.setColorAt(0, QColor(0xF0, 0x50, 0x40));
  g.setColorAt(1, QColor(0x90, 0x08, 0x04));
  p.setPen(QPen(QColor(0x40, 0x00, 0x00), 2));
  p.setBrush(g);
  p.drawRoundedRect(face, 7, 7);
  p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 16), QPointF(S - 16, S - 16));
  p.drawLine(QPointF(S - 16, 16), QPointF(16, S - 16));
  return img;
}

// ---- end-of-hand decoration -------------------------------------------------------------------

QPainterPath leafShape(double length, double width) {
  QPainterPath leaf;
  leaf.moveTo(0, 0);
  leaf.cubicTo(width, length * 0.25, width * 0.8, length * 0.75, 0, length);
  leaf.cubicTo(-width * 0.8, length * 0.75, -width, length * 0.25, 0, 0);
  return leaf;
}

QImage endOfHand() {
  const int W = 531, H = 291;
  QImage img = fillPixels(W, H, [&](double x, double y) {
    double dx = (x - W / 2.0) / W, dy = (y - H / 2.0) / H;
    return mix(QColor(0xFF, 0xFF, 0xE4), QColor(0xF2, 0xE2, 0x9C), 2.2 * (dx * dx + dy * dy));
  });
  grain(img, 0.05, 10, 61, img.rect());
  QPainter p(&img);
  setHints(p);
  // Double border: gold and dark red.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xB8, 0x86, 0x20), 6));
  p.drawRoundedRect(QRectF(7, 7, W - 14, H - 14), 16, 16);
  p.setPen(QPen(QColor(0x90, 0x10, 0x10), 2));
  p.drawRoundedRect(QRectF(15, 15, W - 30, H - 30), 11, 11);
  // A chain of small suit symbols along the top and bottom edges.
  for (int i = 0; i < 26; ++i) {
    int s = i % 4 + 1;
    double x = 36 + i * (W - 72) / 25.0;
    for (double y : {24.0, H - 36.0}) {
      QRectF box(x - 5, y, 10, 10);
      QColor col = suitColour(s);
      col.setAlpha(150);
      p.setPen(Qt::NoPen);
      p.setBrush(col);
      p.drawPath(suitPath(s, box));
    }
  }
  // Large corner flourishes: the four suits, one in each corner.
  const QPointF corners[4] = {{44, 62}, {W - 44.0, 62}, {44, H - 74.0}, {W - 44.0, H - 74.0}};
  for (int s = 1; s <= 4; ++s) {
    QRectF box(corners[s - 1].x() - 14, corners[s - 1].y() - 14, 28, 28);
    p.setPen(QPen(QColor(0xB8, 0x86, 0x20), 1.5));
    p.setBrush(suitColour(s));
    p.drawPath(suitPath(s, box));
  }
  // Two laurel sprigs curving up either side of the title.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath stem;
    QPointF base(W / 2.0 + side * 50, 178), tip(W / 2.0 + side * 165, 56), ctrl(W / 2.0 + side * 190, 170);
    stem.moveTo(base);
    stem.quadTo(ctrl, tip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6A, 0x7A, 0x30, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int k = 1; k <= 9; ++k) {
      double t = k / 10.0;
      QPointF at = stem.pointAtPercent(t);
      double angle = stem.angleAtPercent(t);
      for (int leafSide = -1; leafSide <= 1; leafSide += 2) {
        p.save();
        p.translate(at);
        p.rotate(-angle + leafSide * 55 + 90);
        QLinearGradient g(0, 0, 0, 20);
        g.setColorAt(0, QColor(0x4A, 0x7A, 0x28, 190));
        g.setColorAt(1, QColor(0x8A, 0xB0, 0x48, 190));
        p.setPen(QPen(QColor(0x3A, 0x5A, 0x18, 150), 0.8));
        p.setBrush(g);
        p.drawPath(QPainterPath(leafShape(20 - 6 * t, 6)));
        p.restore();
      }
    }
  }
  return img;
}

// ---- message scroll ---------------------------------------------------------------------------

const QColor kParchLight(0xFA, 0xEE, 0xC8), kParchMid(0xE8, 0xD0, 0x98), kParchDark(0xA8, 0x80, 0x48);
constexpr double kSheetLeft = 22, kSheetInset = 22;   // the sheet is narrower than the rolls

QColor sheetColour(double x, double width) {
  double u = (x - kSheetLeft) / (width - 2 * kSheetInset);
  double edge = std::min(u, 1 - u);
  double t = std::clamp(edge / 0.12, 0.0, 1.0);
  return mix(kParchMid, kParchLight, t);
}

// A horizontal roll of paper centred at y = cy with radius r, with curled ends.
void drawRoll(QPainter& p, double width, double cy, double r) {
  QRectF body(8, cy - r, width - 16, 2 * r);
  QLinearGradient g(0, body.top(), 0, body.bottom());
  g.setColorAt(0, kParchMid);
  g.setColorAt(0.3, kParchLight);
  g.setColorAt(0.75, kParchMid);
  g.setColorAt(1, kParchDark);
  p.setPen(QPen(QColor(0x70, 0x50, 0x20), 1.2));
  p.setBrush(g);
  p.drawRect(body);
  for (double ex : {8.0, width - 8.0}) {
    QRadialGradient eg(QPointF(ex, cy), r);
    eg.setColorAt(0, QColor(0x80, 0x58, 0x20));
    eg.setColorAt(0.35, kParchMid);
    eg.setColorAt(1, kParchDark);
    p.setBrush(eg);
    p.drawEllipse(QPointF(ex, cy), 6, r);
    // The spiral of the curl.
    p.setPen(QPen(QColor(0x70, 0x50, 0x20), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(ex, cy), 3, r * 0.55);
    p.setPen(QPen(QColor(0x70, 0x50, 0x20), 1.2));
  }
}

}  // namespace

ScrollLayout scrollLayout() { return {320, 34, 100, 46}; }

// Roll centres and radii within their own pictures.
namespace {
constexpr double kTopRollY = 16, kTopRollR = 14, kBottomRollY = 28, kBottomRollR = 15;
}

std::vector<QPoint> scrollOutline() {
  const ScrollLayout L = scrollLayout();
  const double w = L.width, m = L.topH, o = L.topH + L.middleH;
  std::vector<QPoint> pts;
  auto add = [&](double x, double y) {
    QPoint q(int(std::lround(x)), int(std::lround(y)));
    if (pts.empty() || pts.back() != q) pts.push_back(q);
  };
  // Half an end cap: an ellipse of 6 by r round (cx, cy) from angle a0 to a1 (degrees).
  auto cap = [&](double cx, double cy, double r, double a0, double a1) {
    for (int i = 0; i <= 8; ++i) {
      double a = (a0 + (a1 - a0) * i / 8.0) * M_PI / 180;
      add(cx + 6.5 * std::cos(a), cy + (r + 0.5) * std::sin(a));
    }
  };
  // Clockwise from the top roll's left end: over the top, down its right end, down the sheet's
  // right edge, round the bottom roll, and back up the sheet's left edge.
  cap(8, kTopRollY, kTopRollR, 180, 270);
  cap(w - 8, kTopRollY, kTopRollR, 270, 450);
  add(w - kSheetInset, kTopRollY + kTopRollR);
  add(w - kSheetInset, m);
  add(w - kSheetInset, o);
  add(w - kSheetInset, o + kBottomRollY - kBottomRollR);
  cap(w - 8, o + kBottomRollY, kBottomRollR, 270, 450);
  cap(8, o + kBottomRollY, kBottomRollR, 90, 270);
  add(kSheetLeft, o + kBottomRollY - kBottomRollR);
  add(kSheetLeft, o);
  add(kSheetLeft, m);
  add(kSheetLeft, kTopRollY + kTopRollR);
  cap(8, kTopRollY, kTopRollR, 90, 180);
  return pts;
}

namespace {

void writeScroll(const QString& dir, bool& ok) {
  const ScrollLayout L = scrollLayout();
  const QColor outside(0x80, 0x80, 0x80);
  auto sheetRows = [&](QImage& img, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = int(kSheetLeft); x < L.width - int(kSheetInset); ++x) line[x] = sheetColour(x + 0.5, L.width).rgb();
    }
  };
  // Middle sheet: the same in every row, so it stretches to any height; fine fibres run down it.
  QImage middle(L.width, L.middleH, QImage::Format_RGB32);
  middle.fill(outside);
  sheetRows(middle, 0, L.middleH);
  {
    Rng rng(71);
    std::vector<double> fibre(L.width);
    for (double& f : fibre) f = 1 + 0.05 * (rng.uniform() - 0.5);
    for (int y = 0; y < L.middleH; ++y) {
      auto* line = reinterpret_cast<QRgb*>(middle.scanLine(y));
      for (int x = int(kSheetLeft); x < L.width - int(kSheetInset); ++x) {
        QRgb c = line[x];
        auto ch = [&](int v) { return std::clamp(int(v * fibre[x]), 0, 255); };
        line[x] = qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
      }
    }
  }
  QImage top(L.width, L.topH, QImage::Format_RGB32);
  top.fill(outside);
  sheetRows(top, int(kTopRollY), L.topH);
  {
    QPainter p(&top);
    setHints(p);
    // The roll's shadow on the sheet just below it.
    QLinearGradient sh(0, kTopRollY + kTopRollR, 0, L.topH);
    sh.setColorAt(0, QColor(0x60, 0x40, 0x10, 90));
    sh.setColorAt(1, QColor(0x60, 0x40, 0x10, 0));
    p.fillRect(QRectF(kSheetLeft, kTopRollY + kTopRollR, L.width - 2 * kSheetInset, L.topH - kTopRollY - kTopRollR), sh);
    drawRoll(p, L.width, kTopRollY, kTopRollR);
  }
  QImage bottom(L.width, L.bottomH, QImage::Format_RGB32);
  bottom.fill(outside);
  sheetRows(bottom, 0, int(kBottomRollY));
  {
    QPainter p(&bottom);
    setHints(p);
    drawRoll(p, L.width, kBottomRollY, kBottomRollR);
  }
  ok = ok && saveImage(top, dir + "/scrolltop.png", "PNG") && saveImage(middle, dir + "/scrollmiddle.png", "PNG") &&
       saveImage(bottom, dir + "/scrollbottom.png", "PNG");
  QFile outline(dir + "/7.crd");
  if (!outline.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "make_pictures: cannot write 7.crd\n");
    ok = false;
    return;
  }
  QTextStream out(&outline);
  for (const QPoint& q : scrollOutline()) out << q.x() << " " << q.y() << "\r\n";
}

}  // namespace

bool writePictures(const QString& dir, const QString& deckPath) {
  QSvgRenderer deck(deckPath);
  if (!deck.isValid()) return false;
  bool ok = saveImage(menuBackground(deck), dir + "/BACKGRND.BMP", "BMP") && saveImage(splash(deck), dir + "/splash.png", "PNG") &&
            saveImage(scoreCard(), dir + "/scorecard.png", "PNG") && saveImage(book(), dir + "/book.png", "PNG");
  for (int i = 0; i < 4 && ok; ++i) ok = saveImage(scoreTable(i), dir + QString("/scoretable%1.png").arg(i), "PNG");
  ok = ok && saveImage(scoreTableCross(), dir + "/scoretablecross.png", "PNG") && saveImage(endOfHand(), dir + "/endofhand.png", "PNG");
  writeScroll(dir, ok);
  return ok;
}

}  // namespace pictures
