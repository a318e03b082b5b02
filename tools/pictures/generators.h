// The picture generators and the layouts they draw to (the tests read the same tables).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

class QSvgRenderer;

namespace pictures {

inline const QColor kCardMask{0x80, 0x80, 0x80};     // faces, backs, bid tiles
inline const QColor kSymbolMask{0xC0, 0xC0, 0xC0};   // suit symbols
inline const QColor kBookMask{0x00, 0x00, 0xFF};     // the Bidding Logic book

struct SheetLayout {
  const char* file;
  int screenWidth;
  int cardW, cardH;
  QRect northBack;
  int westBackX, eastBackX, sideY, sideW, sideH;
  int iconW, iconH;
  QPoint forward, reverse, stop;
  int symbolSize;
  QPoint symbols;   // spades, clubs, diamonds, hearts from here to the right
};

struct TileLayout {
  int screenWidth, w, h, normalX, highlightX;
};

const std::array<SheetLayout, 5>& sheetLayouts();
const std::array<TileLayout, 5>& tileLayouts();
int faceCell(int suit, int rank);          // suit 1 clubs .. 4 spades, rank 2..14
QString cardElement(int suit, int rank);   // element id in the card deck
QImage renderCard(QSvgRenderer& deck, const QString& element, int w, int h);   // element stretched to w x h
QImage renderFace(QSvgRenderer& deck, const QString& element, int w, int h);   // a card face for a cell

// Textures: 62 tiles of 120 x 100 in one row.
constexpr int kTextureW = 120, kTextureH = 100, kTextureCount = 62;
const std::vector<QString>& textureNames();   // index 1..62 (0 is "no texture")
bool isLightTexture(int index);
QImage drawTexture(int index);

// The message scroll: three pictures of one width and the outline that matches them.
struct ScrollLayout {
  int width, topH, middleH, bottomH;
};
ScrollLayout scrollLayout();
std::vector<QPoint> scrollOutline();

bool writeCardSheets(const QString& dir, const QString& deckPath);
bool writeBidTiles(const QString& dir);
bool writeTextures(const QString& dir);
bool writePictures(const QString& dir, const QString& deckPath);

}  // namespace pictures
