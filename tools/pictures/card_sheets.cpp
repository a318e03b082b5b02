// Card sheets (one per screen class) and the sheet of red bid tiles.
#include "generators.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <QTransform>

#include <cstdio>

namespace pictures {

const std::array<SheetLayout, 5>& sheetLayouts() {
  static const std::array<SheetLayout, 5> layouts = {{
      {"64.crd", 640, 53, 73, {435, 301, 31, 36}, 472, 485, 301, 11, 46, 24, 22, {530, 292}, {556, 292}, {530, 314}, 9, {530, 337}},
      {"8.crd", 800, 67, 91, {549, 379, 42, 48}, 599, 619, 379, 14, 58, 32, 29, {670, 364}, {704, 364}, {670, 393}, 11, {670, 422}},
      {"1.crd", 1024, 85, 116, {689, 478, 53, 61}, 748, 769, 478, 17, 74, 41, 38, {893, 464}, {850, 464}, {850, 502}, 13, {850, 540}},
      {"12.crd", 1280, 106, 146, {858, 604, 62, 72}, 932, 960, 604, 22, 92, 48, 44, {1060, 584}, {1112, 584}, {1060, 628}, 15, {1060, 673}},
      {"16.crd", 1600, 134, 182, {1098, 758, 84, 96}, 1198, 1238, 758, 28, 116, 64, 58, {1340, 728}, {1408, 728}, {1340, 786}, 22, {1340, 844}},
  }};
  return layouts;
}

const std::array<TileLayout, 5>& tileLayouts() {
  static const std::array<TileLayout, 5> layouts = {{
      {640, 57, 26, 0, 57}, {800, 72, 32, 114, 186}, {1024, 92, 41, 258, 350},
      {1280, 114, 55, 442, 556}, {1600, 143, 64, 670, 813},
  }};
  return layouts;
}

int faceCell(int suit, int rank) {
  static const int suitOrder[5] = {0, 1, 2, 3, 0};   // clubs 1, diamonds 2, hearts 3, spades 0
  return 4 * (rank - 1) + suitOrder[suit];
}

QString cardElement(int suit, int rank) {
  static const char* suitNames[5] = {"", "club", "diamond", "heart", "spade"};
  QString r;
  if (rank == 14) r = "1";
  else if (rank == 11) r = "jack";
  else if (rank == 12) r = "queen";
  else if (rank == 13) r = "king";
  else r = QString::number(rank);
  return QString(suitNames[suit]) + "_" + r;
}

QImage renderCard(QSvgRenderer& deck, const QString& element, int w, int h) {
  QImage img = newArgb(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  deck.render(&p, element, QRectF(0, 0, w, h));
  return img;
}

QImage renderFace(QSvgRenderer& deck, const QString& element, int w, int h) {
  // The deck's cards are narrower than the cells: the card blank fills the cell and the art
  // keeps its own proportions in the middle, without its outline.
  QImage img = newArgb(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  double line = std::max(1.0, h / 160.0);
  QRectF card(line / 2, line / 2, w - line, h - line);
  double radius = w * 0.055;
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), line));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, radius, radius);
  QRectF art = deck.boundsOnElement(element);
  double scale = h / art.height();
  double artW = art.width() * scale;
  QRectF target((w - artW) / 2, 0, artW, h);
  p.setClipRect(target.adjusted(artW * 0.03, h * 0.02, -artW * 0.03, -h * 0.02));
  deck.render(&p, element, target);
  return img;
}

namespace {

// The back art drawn into a four-cornered shape: the hidden hands are seen at an angle.
QImage renderBack(QSvgRenderer& deck, int w, int h, const QPolygonF& corners) {
  const int big = 4;
  QImage art = renderCard(deck, "back", w * big, int(w * big * 1.4));
  QImage img = newArgb(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPolygonF src;
  src << QPointF(0, 0) << QPointF(art.width(), 0) << QPointF(art.width(), art.height()) << QPointF(0, art.height());
  QTransform t;
  QTransform::quadToQuad(src, corners, t);
  // Narrow backs lose the art's rounded corners when squeezed: round them off here.
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, w, h), std::max(2.0, w * 0.12), std::max(3.0, h * 0.08));
  QPainterPath quad;
  quad.addPolygon(corners);
  p.setClipPath(rounded.intersected(quad));
  p.setTransform(t);
  p.drawImage(0, 0, art);
  return img;
}

void drawIcon(QImage& sheet, QPoint at, int w, int h, int kind) {
  // kind 0 forward, 1 reverse, 2 stop; drawn on the grey face of the replay buttons.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF box(w * 0.14, h * 0.16, w * 0.72, h * 0.68);
  QPainterPath shape;
  QColor top, bottom;
  if (kind == 2) {
    shape.addRoundedRect(QRectF(w * 0.28, h * 0.22, w * 0.44, h * 0.56), w * 0.06, w * 0.06);
    top = QColor(0xF0, 0x40, 0x30);
    bottom = QColor(0x90, 0x00, 0x00);
  } else {
    for (int i = 0; i < 2; ++i) {
      double x0 = box.left() + i * box.width() * 0.45, x1 = x0 + box.width() * 0.55;
      QPolygonF tri;
      if (kind == 0) tri << QPointF(x0, box.top()) << QPointF(x1, box.center().y()) << QPointF(x0, box.bottom());
      else tri << QPointF(x1, box.top()) << QPointF(x0, box.center().y()) << QPointF(x1, box.bottom());
      shape.addPolygon(tri);
      shape.closeSubpath();
    }
    shape = shape.simplified();
    top = QColor(0x40, 0xD0, 0x40);
    bottom = QColor(0x00, 0x70, 0x10);
  }
  QLinearGradient g(0, h * 0.2, 0, h * 0.8);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  // A soft shadow below right, then the symbol with a dark rim.
  p.fillPath(shape.translated(std::max(1.0, w / 24.0), std::max(1.0, h / 22.0)), QColor(0, 0, 0, 90));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), std::max(1.0, w / 30.0)));
  p.setBrush(g);
  p.drawPath(shape);
  p.end();
  QPainter s(&sheet);
  s.drawImage(at, img);
}

void drawSuitSymbol(QImage& sheet, QPoint at, int size, int suit) {
  const int big = 8;
  QImage art = newArgb(size * big, size * big);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    double rim = size >= 13 ? 1.0 : 0.8;   // white rim in pixels of the final size
    QRectF box(rim * big, rim * big, (size - 2 * rim) * big, (size - 2 * rim) * big);
    QPainterPath shape = suitPath(suit, box);
    p.setPen(QPen(Qt::white, 2 * rim * big, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(suitColour(suit));
    p.drawPath(shape);
  }
  QImage small = art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter s(&sheet);
  s.drawImage(at, hardMask(small, kSymbolMask));
}

}  // namespace

bool writeCardSheets(const QString& dir, const QString& deckPath) {
  QSvgRenderer deck(deckPath);
  if (!deck.isValid() || !deck.elementExists("spade_king") || !deck.elementExists("back")) {
    std::fprintf(stderr, "make_pictures: no usable card deck at %s\n", qPrintable(deckPath));
    return false;
  }
  for (const SheetLayout& L : sheetLayouts()) {
    QImage sheet(12 * L.cardW, 5 * L.cardH, QImage::Format_RGB32);
    sheet.fill(kCardMask);
    QPainter s(&sheet);
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank) {
        int f = faceCell(suit, rank);
        QImage face = hardMask(renderFace(deck, cardElement(suit, rank), L.cardW, L.cardH), kCardMask);
        s.drawImage((f % 12) * L.cardW, (f / 12) * L.cardH, face);
      }
    // North's backs lean away (narrower at the top); West's and East's are seen from the side.
    const QRect& n = L.northBack;
    double inset = n.width() * 0.07;
    QPolygonF north;
    north << QPointF(inset, 0) << QPointF(n.width() - inset, 0) << QPointF(n.width(), n.height()) << QPointF(0, n.height());
    s.drawImage(n.topLeft(), hardMask(renderBack(deck, n.width(), n.height(), north), kCardMask));
    double drop = L.sideH * 0.05;
    QPolygonF west, east;
    west << QPointF(0, drop) << QPointF(L.sideW, 0) << QPointF(L.sideW, L.sideH) << QPointF(0, L.sideH - drop);
    east << QPointF(0, 0) << QPointF(L.sideW, drop) << QPointF(L.sideW, L.sideH - drop) << QPointF(0, L.sideH);
    s.drawImage(L.westBackX, L.sideY, hardMask(renderBack(deck, L.sideW, L.sideH, west), kCardMask));
    s.drawImage(L.eastBackX, L.sideY, hardMask(renderBack(deck, L.sideW, L.sideH, east), kCardMask));
    s.end();
    drawIcon(sheet, L.forward, L.iconW, L.iconH, 0);
    drawIcon(sheet, L.reverse, L.iconW, L.iconH, 1);
    drawIcon(sheet, L.stop, L.iconW, L.iconH, 2);
    // Suit symbols: spades, clubs, diamonds, hearts.
    static const int symbolSuits[4] = {4, 1, 2, 3};
    for (int i = 0; i < 4; ++i) drawSuitSymbol(sheet, L.symbols + QPoint(i * L.symbolSize, 0), L.symbolSize, symbolSuits[i]);
    if (!saveImage(sheet, dir + "/" + L.file, "BMP")) return false;
  }
  return true;
}

namespace {

QImage drawTile(int w, int h, bool highlighted) {
  const int big = 4;
  QImage art = newArgb(w * big, h * big);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(big * 0.5, big * 0.5, (w - 1) * big, (h - 1) * big);
    double radius = h * big * 0.22;
    QLinearGradient body(0, r.top(), 0, r.bottom());
    if (highlighted) {
      body.setColorAt(0, QColor(0xFF, 0xB0, 0x60));
      body.setColorAt(0.45, QColor(0xFF, 0x60, 0x20));
      body.setColorAt(1, QColor(0xC8, 0x20, 0x00));
    } else {
      body.setColorAt(0, QColor(0xFF, 0x50, 0x40));
      body.setColorAt(0.45, QColor(0xE0, 0x10, 0x10));
      body.setColorAt(1, QColor(0x98, 0x00, 0x00));
    }
    QColor rim = highlighted ? QColor(0xFF, 0xE0, 0x30) : QColor(0x60, 0x00, 0x00);
    p.setPen(QPen(rim, big * (highlighted ? 2.2 : 1.2)));
    p.setBrush(body);
    p.drawRoundedRect(r, radius, radius);
    // Gloss across the upper half.
    QRectF gloss(r.left() + r.width() * 0.06, r.top() + r.height() * 0.08, r.width() * 0.88, r.height() * 0.38);
    QLinearGradient g(0, gloss.top(), 0, gloss.bottom());
    g.setColorAt(0, QColor(255, 255, 255, highlighted ? 150 : 120));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(gloss, radius * 0.7, radius * 0.7);
  }
  return hardMask(art.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), kCardMask);
}

}  // namespace

bool writeBidTiles(const QString& dir) {
  const TileLayout& last = tileLayouts().back();
  QImage sheet(last.highlightX + last.w, last.h, QImage::Format_RGB32);
  sheet.fill(kCardMask);
  QPainter s(&sheet);
  for (const TileLayout& t : tileLayouts()) {
    s.drawImage(t.normalX, 0, drawTile(t.w, t.h, false));
    s.drawImage(t.highlightX, 0, drawTile(t.w, t.h, true));
  }
  s.end();
  return saveImage(sheet, dir + "/40.crd", "BMP");
}

}  // namespace pictures
