// make_pictures OUTDIR DECK.svgz
//
// Draws every picture file the program reads into OUTDIR. Layouts (all coordinates in pixels):
//
// Card sheets "64.crd", "8.crd", "1.crd", "12.crd", "16.crd" (BMP data, 24-bit, under the .crd name;
// the classes 640x480, 800x600, 1024x768, 1280x1024, 1600x1200):
//   size 12 x cell width by 5 x cell height; cell sizes 53x73, 67x91, 85x116, 106x146, 134x182.
//   Face of suit s (1 clubs .. 4 spades), rank r (2..14): cell f = 4 * (r - 1) + k, k = 0 spades,
//   1 clubs, 2 diamonds, 3 hearts; column f % 12, row f / 12. Cells 0..3 are empty.
//   North back, West back, East back, the replay icons Forward / Reverse / Stop and the four suit
//   symbols (spades, clubs, diamonds, hearts, side by side) at the rectangles of sheetLayouts()
//   in card_sheets.cpp. Mask colour #808080 around faces and backs and wherever nothing is drawn;
//   #C0C0C0 around the suit symbols (the replay icons are opaque on a #C0C0C0 face).
// "40.crd" (BMP data) 956 x 64: red bid tiles in one row at y 0, for each class a normal tile and
//   a highlighted one: 57x26 at x 0 / 57; 72x32 at 114 / 186; 92x41 at 258 / 350; 114x55 at 442 /
//   556; 143x64 at 670 / 813. Mask #808080 at the rounded corners and below the smaller tiles.
// "5.crd" (BMP data) 7440 x 100: textures 1..62, texture k at x (k - 1) * 120, 120 x 100, each
//   tiling without a seam; light ones (black table texts) light, the others dark.
// "BACKGRND.BMP" (BMP) 746 x 700: the main menu picture.
// "splash.png" 490 x 280: the title picture; the twinkling ring goes round (380, 40), radius 25.
// "scorecard.png" 474 x 832: the score card, black outline on white; the card's left edge is
//   black from x 0 in every row it spans, white margins above, right and below.
// "book.png" 438 x 296: the open Bidding Logic book, #0000FF outside; pages at (14, 9) and
//   (222, 9), each 202 x 276.
// "scoretable0.png" .. "scoretable3.png" 990 x 824: the blackboard of the Score Table window
//   (0 Chicago, North-South not vulnerable; 1 Chicago vulnerable; 2 rubber not vulnerable;
//   3 rubber vulnerable); grid origin (0.182 W, 0.19 H), cells 0.143 W x 0.08 H, five strains by
//   seven levels; the board spans x 16..963, y 0..776, the chalk ledge the full width below.
// "scoretablecross.png" 48 x 48: the close cross.
// "endofhand.png" 531 x 291: the decoration of the end-of-hand window (stretched to it).
// "scrolltop.png", "scrollmiddle.png", "scrollbottom.png": the message scroll, each 320 wide;
//   heights 34, 100, 46 (top roll, middle sheet, bottom roll, stacked in that order).
// "7.crd": text, one corner "x y" a line (CR LF) in pixels of the stacked scroll pictures (y from
//   the top of the top roll, x across their common width); the list simply ends with the file, as
//   the outline never passes through (0, 0).
#include "generators.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_pictures OUTDIR DECK.svgz\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);   // text needs the font database
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString deck = QString::fromLocal8Bit(argv[2]);
  bool ok = pictures::writeCardSheets(dir, deck) && pictures::writeBidTiles(dir) && pictures::writeTextures(dir) &&
            pictures::writePictures(dir, deck);
  return ok ? 0 : 1;
}
