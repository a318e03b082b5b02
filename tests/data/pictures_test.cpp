// The generated pictures, read back the way the windows read them: sheet sizes and cells, the
// mask colours where pictures must be transparent, the 62 seamless textures, the score card's
// margins, the book's blue surround, the Score Table boards and the scroll with its outline.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPolygon>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <vector>

namespace {

QString dataFile(const char* name) { return QString(DUDUDU_DATA) + "/" + name; }

QImage load(const char* name) {
  QImage img(dataFile(name));
  return img.convertToFormat(QImage::Format_RGB32);
}

const QRgb kCardMask = qRgb(0x80, 0x80, 0x80);
const QRgb kSymbolMask = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kBookMask = qRgb(0x00, 0x00, 0xFF);

bool isRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
bool isGreen(QRgb c) { return qGreen(c) > 120 && qRed(c) < 100 && qBlue(c) < 100; }
bool isWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }
bool isBlack(QRgb c) { return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0; }

int countIn(const QImage& img, const QRect& r, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixel(x, y));
  return n;
}

struct Sheet {
  const char* file;
  int cardW, cardH;
  QRect north, west, east;
  QSize icon;
  QPoint forward, reverse, stop;
  int symbol;
  QPoint symbols;
};

const Sheet kSheets[] = {
    {"64.crd", 53, 73, {435, 301, 31, 36}, {472, 301, 11, 46}, {485, 301, 11, 46}, {24, 22}, {530, 292}, {556, 292}, {530, 314}, 9, {530, 337}},
    {"8.crd", 67, 91, {549, 379, 42, 48}, {599, 379, 14, 58}, {619, 379, 14, 58}, {32, 29}, {670, 364}, {704, 364}, {670, 393}, 11, {670, 422}},
    {"1.crd", 85, 116, {689, 478, 53, 61}, {748, 478, 17, 74}, {769, 478, 17, 74}, {41, 38}, {893, 464}, {850, 464}, {850, 502}, 13, {850, 540}},
    {"12.crd", 106, 146, {858, 604, 62, 72}, {932, 604, 22, 92}, {960, 604, 22, 92}, {48, 44}, {1060, 584}, {1112, 584}, {1060, 628}, 15, {1060, 673}},
    {"16.crd", 134, 182, {1098, 758, 84, 96}, {1198, 758, 28, 116}, {1238, 758, 28, 116}, {64, 58}, {1340, 728}, {1408, 728}, {1340, 786}, 22, {1340, 844}},
};

void PrintTo(const Sheet& s, std::ostream* os) { *os << s.file; }

class CardSheet : public ::testing::TestWithParam<Sheet> {};

// Face cell of suit s (1 clubs .. 4 spades) and rank r: 4 (r - 1) + k, k 0 spades, 1 clubs,
// 2 diamonds, 3 hearts.
QRect faceRect(const Sheet& s, int suit, int rank) {
  static const int k[5] = {0, 1, 2, 3, 0};
  int f = 4 * (rank - 1) + k[suit];
  return QRect((f % 12) * s.cardW, (f / 12) * s.cardH, s.cardW, s.cardH);
}

TEST_P(CardSheet, EveryFaceFillsItsCellWithMaskedCornersAndItsSuitsColour) {
  const Sheet& s = GetParam();
  QImage img = load(s.file);
  ASSERT_FALSE(img.isNull()) << s.file;
  ASSERT_EQ(img.size(), QSize(12 * s.cardW, 5 * s.cardH));
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      SCOPED_TRACE(testing::Message() << s.file << " suit " << suit << " rank " << rank);
      QRect r = faceRect(s, suit, rank);
      // Rounded corners let the table show through; the edges themselves belong to the card.
      EXPECT_EQ(img.pixel(r.topLeft()), kCardMask);
      EXPECT_EQ(img.pixel(r.topRight()), kCardMask);
      EXPECT_EQ(img.pixel(r.bottomLeft()), kCardMask);
      EXPECT_EQ(img.pixel(r.bottomRight()), kCardMask);
      EXPECT_NE(img.pixel(r.left(), r.center().y()), kCardMask);
      EXPECT_NE(img.pixel(r.right(), r.center().y()), kCardMask);
      EXPECT_NE(img.pixel(r.center().x(), r.top()), kCardMask);
      EXPECT_NE(img.pixel(r.center().x(), r.bottom()), kCardMask);
      // No mask colour inside the card, or a hole would open in it.
      EXPECT_EQ(countIn(img, r.adjusted(4, 4, -4, -4), [](QRgb c) { return c == kCardMask; }), 0);
      int red = countIn(img, r.adjusted(3, 3, -3, -3), isRed);
      bool redSuit = suit == 2 || suit == 3;
      // Court cards carry red in their pictures whatever the suit; pip cards only in red suits.
      if (rank <= 10 || rank == 14) {
        if (redSuit) EXPECT_GT(red, 10);
        else EXPECT_EQ(red, 0);
      }
    }
}

TEST_P(CardSheet, CourtCardsSitInCourtCellsAndUnusedCellsAreEmpty) {
  const Sheet& s = GetParam();
  QImage img = load(s.file);
  ASSERT_FALSE(img.isNull());
  // The court pictures are the only faces with blue in them.
  auto blue = [](QRgb c) { return qBlue(c) > 120 && qRed(c) < 90 && qGreen(c) < 120; };
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      int n = countIn(img, faceRect(s, suit, rank).adjusted(3, 3, -3, -3), blue);
      if (rank >= 11 && rank <= 13) EXPECT_GT(n, 5) << s.file << " " << suit << " " << rank;
      else EXPECT_EQ(n, 0) << s.file << " " << suit << " " << rank;
    }
  for (int cell = 0; cell < 4; ++cell) {
    QRect r(cell * s.cardW, 0, s.cardW, s.cardH);
    EXPECT_EQ(countIn(img, r, [](QRgb c) { return c != kCardMask; }), 0) << "cell " << cell;
  }
}

TEST_P(CardSheet, BacksIconsAndSuitSymbolsAtTheirRectangles) {
  const Sheet& s = GetParam();
  QImage img = load(s.file);
  ASSERT_FALSE(img.isNull());
  for (QRect back : {s.north, s.west, s.east}) {
    SCOPED_TRACE(testing::Message() << s.file << " back at " << back.x() << "," << back.y());
    double red = 0, blue = 0;
    QRect inner = back.adjusted(back.width() / 4, back.height() / 4, -back.width() / 4, -back.height() / 4);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
      for (int x = inner.left(); x <= inner.right(); ++x) red += qRed(img.pixel(x, y)), blue += qBlue(img.pixel(x, y));
    EXPECT_GT(blue, 1.3 * red) << "the back's blue pattern";
    EXPECT_EQ(img.pixel(back.topLeft()), kCardMask);
    EXPECT_EQ(img.pixel(back.topRight()), kCardMask);
    // Nothing of the back spills outside its rectangle.
    for (int y = back.top(); y <= back.bottom(); ++y) {
      EXPECT_EQ(img.pixel(back.left() - 1, y), kCardMask);
      EXPECT_EQ(img.pixel(back.right() + 1, y), kCardMask);
    }
  }
  // Forward points right and Reverse left: the mass of a row of triangles lies towards their
  // bases. Stop is red.
  auto greenCentroid = [&](QPoint at) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < s.icon.height(); ++y)
      for (int x = 0; x < s.icon.width(); ++x)
        if (isGreen(img.pixel(at.x() + x, at.y() + y))) sum += x, ++n;
    return n ? sum / n / s.icon.width() : -1.0;
  };
  double forward = greenCentroid(s.forward), reverse = greenCentroid(s.reverse);
  EXPECT_GT(forward, 0);
  EXPECT_LT(forward, 0.5);
  EXPECT_GT(reverse, 0.5);
  EXPECT_EQ(greenCentroid(s.stop), -1.0);
  EXPECT_GT(countIn(img, QRect(s.stop, s.icon), isRed), 10);
  EXPECT_EQ(img.pixel(s.forward), kSymbolMask) << "icons lie on the buttons' grey face";
  // Suit symbols: spades, clubs, diamonds, hearts on the grey mask.
  for (int i = 0; i < 4; ++i) {
    QRect cell(s.symbols + QPoint(i * s.symbol, 0), QSize(s.symbol, s.symbol));
    EXPECT_EQ(img.pixel(cell.topLeft()), kSymbolMask) << s.file << " symbol " << i;
    EXPECT_EQ(img.pixel(cell.topRight()), kSymbolMask) << s.file << " symbol " << i;
    int drawn = countIn(img, cell, [](QRgb c) { return c != kSymbolMask; });
    EXPECT_GT(drawn, s.symbol * s.symbol / 5) << s.file << " symbol " << i;
    int red = countIn(img, cell, isRed);
    if (i >= 2) EXPECT_GT(red, 0) << s.file << " symbol " << i;
    else EXPECT_EQ(red, 0) << s.file << " symbol " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(AllClasses, CardSheet, ::testing::ValuesIn(kSheets),
                         [](const testing::TestParamInfo<Sheet>& info) { return "w" + std::to_string(info.param.cardW); });

TEST(BidTiles, NormalAndHighlightedTileForEveryClass) {
  QImage img = load("40.crd");
  ASSERT_FALSE(img.isNull());
  ASSERT_EQ(img.size(), QSize(956, 64));
  struct Tile { int w, h, normal, highlighted; };
  const Tile tiles[] = {{57, 26, 0, 57}, {72, 32, 114, 186}, {92, 41, 258, 350}, {114, 55, 442, 556}, {143, 64, 670, 813}};
  for (const Tile& t : tiles)
    for (int x0 : {t.normal, t.highlighted}) {
      SCOPED_TRACE(testing::Message() << "tile at " << x0);
      QRect r(x0, 0, t.w, t.h);
      QRgb centre = img.pixel(r.center());
      EXPECT_GT(qRed(centre), 2 * qGreen(centre)) << "red body";
      EXPECT_EQ(img.pixel(r.topLeft()), kCardMask);
      EXPECT_EQ(img.pixel(r.bottomRight()), kCardMask);
      EXPECT_NE(img.pixel(r.left(), r.center().y()), kCardMask);
      EXPECT_NE(img.pixel(r.right(), r.center().y()), kCardMask);
      if (t.h < 64) {
        EXPECT_EQ(img.pixel(r.center().x(), t.h), kCardMask);
      }
    }
  for (const Tile& t : tiles) {
    QRgb a = img.pixel(t.normal + t.w / 2, t.h / 2), b = img.pixel(t.highlighted + t.w / 2, t.h / 2);
    EXPECT_GT(std::abs(qGreen(a) - qGreen(b)) + std::abs(qRed(a) - qRed(b)), 30) << "highlight shows";
  }
}

// ---- textures ---------------------------------------------------------------------------------

double luminance(QRgb c) { return (0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)) / 255.0; }
double diff(QRgb a, QRgb b) { return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)); }

struct Seams {
  double across, down;            // the wrap-around seams
  double typicalX, typicalY;      // the sharpest step between neighbouring columns / rows inside
};

Seams seamsOf(const QImage& tile) {
  const int w = tile.width(), h = tile.height();
  auto columnDiff = [&](int a, int b) {
    double s = 0;
    for (int y = 0; y < h; ++y) s += diff(tile.pixel(a, y), tile.pixel(b, y));
    return s / h;
  };
  auto rowDiff = [&](int a, int b) {
    double s = 0;
    for (int x = 0; x < w; ++x) s += diff(tile.pixel(x, a), tile.pixel(x, b));
    return s / w;
  };
  std::vector<double> cols, rows;
  for (int x = 0; x + 1 < w; ++x) cols.push_back(columnDiff(x, x + 1));
  for (int y = 0; y + 1 < h; ++y) rows.push_back(rowDiff(y, y + 1));
  // The seam may be as sharp as the sharpest step inside the tile (bricks, slats and stitches
  // have edges that fall on the seam), but no sharper.
  return {columnDiff(w - 1, 0), rowDiff(h - 1, 0), *std::max_element(cols.begin(), cols.end()),
          *std::max_element(rows.begin(), rows.end())};
}

bool seamless(const Seams& s) { return s.across <= s.typicalX + 4 && s.down <= s.typicalY + 4; }

TEST(Textures, SeamCheckCatchesATileThatDoesNotRepeat) {
  // A smooth ramp jumps at the wrap; the same ramp folded back and forth does not.
  QImage ramp(120, 100, QImage::Format_RGB32), folded(120, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) {
      ramp.setPixel(x, y, qRgb(x * 2, y * 2, 100));
      folded.setPixel(x, y, qRgb(2 * std::min(x, 120 - x) * 2, 2 * std::min(y, 100 - y) * 2, 100));
    }
  EXPECT_FALSE(seamless(seamsOf(ramp)));
  EXPECT_TRUE(seamless(seamsOf(folded)));
}

TEST(Textures, SixtyTwoSeamlessTilesLightOrDarkForTheTextColours) {
  QImage sheet = load("5.crd");
  ASSERT_FALSE(sheet.isNull());
  ASSERT_EQ(sheet.size(), QSize(62 * 120, 100));
  const std::set<int> light = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 27, 30, 37, 38, 40, 41, 42, 43, 44, 46, 49, 50,
                               51, 52, 53, 55, 57};
  std::vector<QImage> tiles;
  for (int k = 1; k <= 62; ++k) {
    SCOPED_TRACE(testing::Message() << "texture " << k);
    QImage tile = sheet.copy((k - 1) * 120, 0, 120, 100);
    Seams s = seamsOf(tile);
    EXPECT_TRUE(seamless(s)) << "seam across " << s.across << " (sharpest inside " << s.typicalX << "), down " << s.down
                             << " (sharpest inside " << s.typicalY << ")";
    double mean = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) mean += luminance(tile.pixel(x, y));
    mean /= 120 * 100;
    // Black texts go on light textures, yellow ones on the others.
    if (light.count(k)) EXPECT_GT(mean, 0.6);
    else EXPECT_LT(mean, 0.42);
    for (size_t j = 0; j < tiles.size(); ++j) EXPECT_NE(tile, tiles[j]) << "same picture as texture " << j + 1;
    tiles.push_back(tile);
  }
}

// How far the tile, seen from a little way off (its luminance averaged over every 12 x 12 square,
// round the tile's edges), strays from its own mean, in levels of 255. An even grain stays close
// to its mean everywhere; a pad, a stone or a bolt stands out of it.
double unevenness(const QImage& tile) {
  const int w = tile.width(), h = tile.height(), box = 12;
  std::vector<double> lum(size_t(w) * h);
  double mean = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) mean += lum[size_t(y) * w + x] = 255 * luminance(tile.pixel(x, y));
  mean /= w * h;
  double worst = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int dy = 0; dy < box; ++dy)
        for (int dx = 0; dx < box; ++dx) sum += lum[size_t((y + dy) % h) * w + (x + dx) % w];
      worst = std::max(worst, std::abs(sum / (box * box) - mean));
    }
  return worst;
}

constexpr double kEvenGrain = 4.0;

TEST(Textures, EvennessCheckCatchesATileWithAnObjectOnIt) {
  QImage grain(120, 100, QImage::Format_RGB32), pad(120, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) {
      const int n = ((x * 7 + y * 13) ^ (x * y)) % 24;  // a fine, even speckle
      grain.setPixel(x, y, qRgb(150 + n, 200 + n, 205 + n));
      const bool onPad = (x - 60) * (x - 60) + (y - 50) * (y - 50) < 12 * 12;
      pad.setPixel(x, y, onPad ? qRgb(90, 160, 70) : grain.pixel(x, y));
    }
  EXPECT_LE(unevenness(grain), kEvenGrain);
  EXPECT_GT(unevenness(pad), kEvenGrain);
}

// The table lays 40 more copies of these tiles at random places over their rows; each copy's
// edges cut what lies beneath, so these must be an even grain with nothing on it to cut.
TEST(Textures, TheTilesLaidAtRandomPlacesAreAnEvenGrain) {
  QImage sheet = load("5.crd");
  ASSERT_FALSE(sheet.isNull());
  for (int k = 1; k <= 18; ++k) {
    if (k == 9 || k == 11) continue;
    EXPECT_LE(unevenness(sheet.copy((k - 1) * 120, 0, 120, 100)), kEvenGrain) << "texture " << k;
  }
}

// ---- single pictures --------------------------------------------------------------------------

TEST(Pictures, EveryPictureLoadsAtItsSize) {
  struct Expect { const char* file; QSize size; };
  const Expect pictures[] = {
      {"BACKGRND.BMP", {746, 700}}, {"splash.png", {490, 280}},        {"scorecard.png", {474, 832}},
      {"book.png", {438, 296}},     {"scoretable0.png", {990, 824}},   {"scoretable1.png", {990, 824}},
      {"scoretable2.png", {990, 824}}, {"scoretable3.png", {990, 824}}, {"scoretablecross.png", {48, 48}},
      {"endofhand.png", {531, 291}},
  };
  for (const Expect& e : pictures) {
    QImage img(dataFile(e.file));
    EXPECT_FALSE(img.isNull()) << e.file;
    EXPECT_EQ(img.size(), e.size) << e.file;
  }
  // The menu picture is what its name says, a bitmap.
  QImageReader reader(dataFile("BACKGRND.BMP"));
  EXPECT_EQ(reader.format(), "bmp");
}

TEST(Pictures, ScoreCardSurroundsCanBeCutAwayRowByRow) {
  // The score card replaces white rows above, white to the right and white to the left below
  // with the table: that only spares the card when its left edge is black from the first column
  // in every row it spans and a black outline stops the scan from the right.
  QImage img = load("scorecard.png");
  ASSERT_FALSE(img.isNull());
  const int w = img.width(), h = img.height();
  int top = 0;
  while (top < h && isWhite(img.pixel(0, top)) && isWhite(img.pixel(1, top))) ++top;
  ASSERT_LT(top, 20) << "the card starts near the top";
  int bottom = h - 1;
  while (bottom > top && !isBlack(img.pixel(0, bottom))) --bottom;
  ASSERT_GT(bottom, h - 20) << "the card reaches near the bottom";
  for (int y = 0; y < h; ++y) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    bool inCard = y >= top && y <= bottom;
    if (!inCard) {
      EXPECT_EQ(countIn(img, QRect(0, y, w, 1), [](QRgb c) { return !isWhite(c); }), 0);
      continue;
    }
    EXPECT_TRUE(isBlack(img.pixel(0, y)));
    EXPECT_TRUE(isWhite(img.pixel(w - 1, y)));
    int x = w - 1;
    while (x > 0 && isWhite(img.pixel(x, y))) --x;
    EXPECT_TRUE(isBlack(img.pixel(x, y))) << "outline met from the right at " << x;
  }
  // The writing area is white, so black text ANDed onto it shows.
  EXPECT_TRUE(isWhite(img.pixel(w / 2, h / 2)));
}

TEST(Pictures, BookIsBlueOutsideAndHasNoBlueOnItsPages) {
  QImage img = load("book.png");
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.pixel(0, 0), kBookMask);
  EXPECT_EQ(img.pixel(img.width() - 1, 0), kBookMask);
  EXPECT_EQ(img.pixel(0, img.height() - 1), kBookMask);
  EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), kBookMask);
  for (QRect page : {QRect(14, 9, 202, 276), QRect(222, 9, 202, 276)})
    EXPECT_EQ(countIn(img, page, [](QRgb c) { return c == kBookMask; }), 0);
  // The cover: the middle of each side is part of the book.
  EXPECT_NE(img.pixel(img.width() / 2, 2), kBookMask);
  EXPECT_NE(img.pixel(2, img.height() / 2), kBookMask);
  EXPECT_NE(img.pixel(img.width() - 3, img.height() / 2), kBookMask);
}

TEST(Pictures, ScoreTablesShowTheScoringKindAboveAndTheVulnerabilityBelow) {
  // 0 Chicago not vulnerable, 1 Chicago vulnerable, 2 rubber not vulnerable, 3 rubber vulnerable.
  QImage t[4];
  for (int i = 0; i < 4; ++i) {
    t[i] = load(QString("scoretable%1.png").arg(i).toUtf8().constData());
    ASSERT_FALSE(t[i].isNull());
  }
  const int W = t[0].width(), H = t[0].height();
  const QRect title(0, 0, W, int(0.12 * H));
  const QRect grid(int(0.182 * W), int(0.19 * H), int(5 * 0.143 * W), int(7 * 0.08 * H));
  const QRect below(0, grid.bottom() + 8, W, int(97.0 / 103 * H) - grid.bottom() - 8);
  auto differ = [](const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) != b.copy(r); };
  EXPECT_FALSE(differ(t[0], t[1], title));
  EXPECT_TRUE(differ(t[0], t[1], below));
  EXPECT_TRUE(differ(t[0], t[2], title));
  EXPECT_FALSE(differ(t[0], t[2], below));
  EXPECT_FALSE(differ(t[1], t[3], below));
  EXPECT_FALSE(differ(t[0], t[3], grid));
  // The grid lies on the dark slate.
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 5; ++col) {
      QPoint c(int(0.182 * W + (col + 0.1) * 0.143 * W), int(0.19 * H + (row + 0.15) * 0.08 * H));
      EXPECT_LT(luminance(t[0].pixel(c)), 0.4) << row << "," << col;
    }
}

// ---- the message scroll -------------------------------------------------------------------------

std::vector<QPoint> readOutline(const QString& path) {
  std::vector<QPoint> corners;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return corners;
  QTextStream in(&f);
  for (int line = 0; line < 150 && !in.atEnd(); ++line) {
    QStringList parts = in.readLine().split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
    if (parts.size() < 2) continue;
    QPoint p(parts[0].toInt(), parts[1].toInt());
    corners.push_back(p);
    if (p == QPoint(0, 0)) break;
  }
  return corners;
}

TEST(Scroll, OutlineFitsTheStackedPicturesAndEnclosesOnlyTheScroll) {
  QImage top = load("scrolltop.png"), middle = load("scrollmiddle.png"), bottom = load("scrollbottom.png");
  ASSERT_FALSE(top.isNull() || middle.isNull() || bottom.isNull());
  ASSERT_EQ(top.width(), middle.width());
  ASSERT_EQ(bottom.width(), middle.width());
  const int w = middle.width(), total = top.height() + middle.height() + bottom.height();
  // The middle sheet is stretched to the text's height: every row must be the same.
  for (int y = 1; y < middle.height(); ++y) ASSERT_EQ(middle.copy(0, y, w, 1), middle.copy(0, 0, w, 1)) << "row " << y;

  QFile file(dataFile("7.crd"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_LE(file.readAll().count('\n'), 150);
  std::vector<QPoint> corners = readOutline(dataFile("7.crd"));
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NE(corners.back(), QPoint(0, 0)) << "a (0, 0) corner would pull the outline to the top left";
  QPolygon outline;
  for (QPoint c : corners) {
    EXPECT_GE(c.x(), 0);
    EXPECT_LE(c.x(), w);
    EXPECT_GE(c.y(), 0);
    EXPECT_LE(c.y(), total);
    outline << c;
  }
  // Stack the pictures as the window does and check both sides of the outline.
  QImage stacked(w, total, QImage::Format_RGB32);
  for (int y = 0; y < total; ++y)
    for (int x = 0; x < w; ++x) {
      const QImage& part = y < top.height() ? top : y < top.height() + middle.height() ? middle : bottom;
      int py = y < top.height() ? y : y < top.height() + middle.height() ? y - top.height() : y - top.height() - middle.height();
      stacked.setPixel(x, y, part.pixel(x, py));
    }
  const QRgb outside = stacked.pixel(0, top.height() + middle.height() / 2);
  EXPECT_TRUE(outline.containsPoint(QPoint(w / 2, total / 2), Qt::WindingFill));
  EXPECT_TRUE(outline.containsPoint(QPoint(w / 2, top.height() / 2), Qt::WindingFill)) << "the top roll";
  EXPECT_TRUE(outline.containsPoint(QPoint(w / 2, total - bottom.height() / 2), Qt::WindingFill)) << "the bottom roll";
  int wrong = 0, inside = 0;
  for (int y = 0; y < total; ++y)
    for (int x = 0; x < w; ++x) {
      bool deepInside = true, deepOutside = true;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          bool in = outline.containsPoint(QPoint(x + dx, y + dy), Qt::WindingFill);
          deepInside = deepInside && in;
          deepOutside = deepOutside && !in;
        }
      if (deepInside) ++inside, wrong += stacked.pixel(x, y) == outside;
      if (deepOutside) wrong += stacked.pixel(x, y) != outside;
    }
  EXPECT_GT(inside, w * total / 2);
  EXPECT_EQ(wrong, 0) << "pixels on the wrong side of the outline";
}

}  // namespace
