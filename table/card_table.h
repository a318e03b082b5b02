// The card table window: every control at its design place scaled to the screen, the cloth
// (colour or texture), the text colours, the right-button "Review Options" menu, the replay
// panel's drag and the close paths. The window only sets fields of the game record; the game
// loop, which pumps events while it waits, acts on them.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/screen.h"
#include "table/masked_picture.h"

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTextEdit;

namespace table {

// ---- Scaling arithmetic (design twips at 640 x 480, 15 twips a pixel) ----

// Design twips to pixels on this screen.
int scaledX(const core::GameState& g, double twips);
int scaledY(const core::GameState& g, double twips);
// A design rectangle by the generic rule (position and size scaled), in pixels.
QRect scaledRect(const core::GameState& g, double left, double top, double width, double height);
// A font size in points scaled, as a pixel size (the design is 96 dots an inch).
int fontPixels(double points, double scale);

// The screen in pixels as the record holds it, and its class (card set and wide-screen shift).
int screenPixelsWide(const core::GameState& g);
int screenPixelsHigh(const core::GameState& g);
// Sets g.wideScreenShift (twips) from the screen class and returns the class.
core::ScreenClass chooseScreenClass(core::GameState& g);

// Where South's card in slot 1..13 lies (top left, pixels).
QPoint southFacePlace(const core::GameState& g, int slot);
// Where the card-key label i (0..12) lies, under South's fan, for a card of w x h pixels and a
// label of labelHeight pixels.
QPoint cardKeyLabelPlace(const core::GameState& g, int i, int cardW, int cardH, int labelHeight);
// The trick place of a seat (pixels).
QPoint trickPlace(const core::GameState& g, int seat);
// The top of South's message label (pixels): its scaled top raised by 1.5 x the shift.
int southMessageTop(const core::GameState& g);

// The hidden-hand back positions (pixels) of back i (0..12) of West, North, East, for backs of
// the given width (East's row never runs off the screen).
QPoint backPlace(const core::GameState& g, int seat, int i, int backWidth = 0);

// Text colours by texture: message labels and their kin, name labels, the contract line.
struct TextColours {
    QColor text, names, contract;
};
TextColours textColours(int texture);
// True for the textures that get 40 tiles at random places on top of the rows.
bool scattersTiles(int texture);
// The table colour setting (blue, green, red bytes as stored) as a colour.
QColor tableColourOf(std::int32_t setting);

// The header over the two score columns from the players' names ("WE,EA NO,You").
std::string scoreHeader(const core::GameState& g);

// An engine text as the table shows it: the engine writes its texts as label captions, where
// "&&" stands for one ampersand and lines end with "\r\n".
QString tableText(const std::string& engineText);

// The rounded outline that marks a seat's place in the trick.
class TrickOutline : public QWidget {
public:
    TrickOutline(QColor colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

class CardTable : public QWidget {
    Q_OBJECT
public:
    explicit CardTable(core::GameState& g);
    ~CardTable() override;

    core::GameState& g;

    // ---- Controls (objectName = the control's name with its index) ----
    std::array<QLabel*, 3> namelabel{};        // West, North, East
    std::array<QLabel*, 4> messagelabel{};     // seat - 1; 3 is South's status line
    std::array<TrickOutline*, 4> displayshape{};
    std::array<QLabel*, 3> scorelabel{};       // header, scores, tricks
    QLabel* Bidlabel = nullptr;                // contract or auction line
    std::array<QFrame*, 4> bidPanel{};
    std::array<QTextEdit*, 4> bidbox{};
    QPushButton* reviewbutton = nullptr;
    std::array<QLabel*, 13> Fcardlabel{};
    QFrame* ReplayFrame3D = nullptr;
    QPushButton* BackCommand3D = nullptr;
    QPushButton* StopCommand3D = nullptr;
    QPushButton* ForwardCommand3D = nullptr;
    QScrollBar* ReplayScroll = nullptr;
    QLabel* ReplayTrickLabel = nullptr;
    QLabel* ReplaySpeedLabel = nullptr;

    // Card pictures: faces 1..52 (element 0 unused), the backs of the three hidden hands, the
    // frames of a moving card.
    std::array<MaskedPicture*, 53> vcCard{};
    std::array<MaskedPicture*, 13> vcBack{}, vcLeftBack{}, vcRightBack{};
    std::vector<MaskedPicture*> vcMovingCard;
    std::vector<std::uint32_t> moveFrameTicks;  // when each frame of the last move was shown

    // ---- The "Review Options" menu ----
    // Other windows add their items to it; the four hand-arrangement items sit between
    // arrangementStart and arrangementEnd (both separators).
    QMenu* mnuReview = nullptr;
    QAction* arrangementStart = nullptr;
    QAction* sortLeftToRight = nullptr;
    QAction* trumpsStandard = nullptr;
    QAction* trumpsLeft = nullptr;
    QAction* trumpsRight = nullptr;
    QAction* arrangementEnd = nullptr;
    void popupReviewMenu(QPoint globalPos);
    // Puts the hand-arrangement check marks from handLayout.
    void markArrangement();

    // ---- Card set (filled by the card-set loader) ----
    int screenClassWidth = 640, screenClassHeight = 480;
    int faceClassWidth = 640;  // the class of the sheet the faces come from
    QSize faceSize{53, 73};
    QImage faceSheet;          // the faces, backs and replay icons
    QImage classSheet;         // the sheet of the screen class itself (suit symbols)

    // ---- The cloth ----
    QImage tile;               // the texture tile, null without a texture
    QImage cloth;              // the painted background, kept until the next first activation
    bool tableFirstActivation = true;
    // Paints the cloth, sets the text colours and the menu's check marks and shows South's hand,
    // once after each load or return from the main menu (tableFirstActivation set).
    void firstActivation();
    void paintCloth();
    void applyTextColours();

    // ---- Picks and keys ----
    bool cardMenuShown = false;
    // During the auction the keys are bid keys: the bid entry sets this; it returns true when
    // it used the key.
    std::function<bool(QKeyEvent*)> auctionKeys;

    // ---- Close ----
    bool closedByUser = false;  // the close box was used: the next pump ends the program
    bool closingByProgram = false;
    std::function<void()> onUserClose;   // extra work of other windows when the program ends

    // Puts a label of automatic size at its anchor: left edge, centre or right edge at x.
    enum class Anchor { Left, Centre, Right };
    void placeLabel(QLabel* label, int x, int y, Anchor anchor);
    void setMessage(int index, const std::string& text);
    void setContractLine(const std::string& text);
    void setScoreLabels(const std::string& scores, const std::string& tricks);

    // Called when the card set changes: trick outlines take the face size.
    void sizeOutlines();

    // The room the Bidding Logic book takes when it is shown, clear of every label, of the bid
    // board's controls (`board`, in the table's pixels) and of South's cards: the band below the
    // contract line, North's name and call and the score boxes, between West's and East's calls
    // and above the board; or, when it holds a larger book, the corner below West's hand, left of
    // the board and above South's cards.
    QRect bookRoom(const QRect& board) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void buildReplayPanel();
    void loadTile();
    void arrangementChosen(QAction* item);
    std::array<QPoint, 4> messageAnchor_{};
    std::array<Anchor, 4> messageAnchorKind_{};
    std::array<QPoint, 3> nameAnchor_{};
    std::array<Anchor, 3> nameAnchorKind_{};
    QPoint bidLabelPlace_;
    QPoint replayGrab_;
    bool replayDragging_ = false;
    bool replayMoving_ = false;
};

// The task bar layer: this desktop keeps its panels to itself, so hiding and showing only
// records the wish (the table covers the screen while it is maximised).
void setTaskbar(bool show);
bool taskbarShown();

}  // namespace table
