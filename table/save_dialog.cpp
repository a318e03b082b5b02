#include "table/save_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/encodings.h"
#include "core/saved_game.h"
#include "core/wait.h"
#include "table/card_images.h"
#include "table/card_table.h"
#include "table/masked_picture.h"

namespace table {

namespace fs = std::filesystem;

namespace {

const char* const MY_GAME = "my game";

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

QFont designFont(const char* family, double points, double scale, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(fontPixels(points, scale));
    f.setBold(bold);
    return f;
}

// Two cards of the screen's own sheet, fanned: the dialog's picture.
QPixmap dialogPicture(const core::GameState& g) {
    const core::ScreenClass c = core::screenClass(screenPixelsWide(g), screenPixelsHigh(g));
    const int cls = classOfScreen(c.width, c.height);
    const SheetLayout& layout = sheetLayout(cls);
    const QImage sheet(QString::fromStdString(g.appFolder) + QString::fromLatin1(layout.file));
    const QImage ace = clipPicture(sheet, faceRect(layout, core::ACE, core::SPADES));
    const QImage king = clipPicture(sheet, faceRect(layout, core::KING, core::HEARTS));
    if (ace.isNull() || king.isNull()) return {};
    const int shift = layout.face.width() / 3;
    QImage both(layout.face.width() + shift, layout.face.height() + shift / 2, QImage::Format_ARGB32);
    both.fill(Qt::transparent);
    QPainter p(&both);
    p.drawImage(0, shift / 2, king);
    p.drawImage(shift, 0, ace);
    p.end();
    // The sheet's grey corners are its mask colour.
    for (int y = 0; y < both.height(); ++y)
        for (int x = 0; x < both.width(); ++x)
            if (both.pixelColor(x, y) == QColor(0x80, 0x80, 0x80)) both.setPixelColor(x, y, Qt::transparent);
    // About two thirds of a card high on the table, whatever the sheet.
    const int high = std::max(24, scaledY(g, 1000));
    return QPixmap::fromImage(both.scaledToHeight(std::min(high, both.height()), Qt::SmoothTransformation));
}

}  // namespace

std::vector<std::string> savedGameNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || lowered(name) == core::TEMP_GAME_NAME) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lowered(a), lb = lowered(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

SaveDialog::SaveDialog(core::GameState& g, QWidget* table)
    : QDialog(table, Qt::Dialog | Qt::FramelessWindowHint), g_(g) {
    setObjectName(QStringLiteral("SaveFile"));
    setWindowTitle(QStringLiteral("Save File"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setPixmap(dialogPicture(g));
    picture_->adjustSize();
    heading_ = new QLabel(QStringLiteral("Enter A Name"), this);
    heading_->setObjectName(QStringLiteral("Label1"));
    heading_->setFont(designFont("Liberation Serif", 13.5, g.scaleX, true));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setFont(designFont("Liberation Sans", 9.75, g.scaleX, false));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setFont(designFont("Liberation Sans", 8.25, g.scaleX, false));
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setAutoDefault(false);
    delete_ = new QPushButton(QStringLiteral("&Delete"), this);
    delete_->setObjectName(QStringLiteral("DeleteButton"));
    delete_->setAutoDefault(false);
    for (QPushButton* b : {ok_, cancel_, delete_}) b->setFont(designFont("Liberation Sans", 8.25, g.scaleX, true));

    // Design places in twips at 640 x 480, scaled like every window.
    const int pictureRight = std::max(scaledX(g, 240) + picture_->width(), scaledX(g, 1200));
    picture_->move(scaledX(g, 180), scaledY(g, 150));
    heading_->adjustSize();
    const int width = std::max(scaledX(g, 4320), pictureRight + heading_->width() + scaledX(g, 360));
    heading_->move(pictureRight + (width - pictureRight - heading_->width()) / 2,
                   picture_->y() + std::max(0, (picture_->height() - heading_->height()) / 2));
    const int below = std::max(picture_->geometry().bottom(), heading_->geometry().bottom()) + scaledY(g, 150);
    const int inner = width - 2 * scaledX(g, 180);
    name_->setGeometry(scaledX(g, 180), below, inner, std::max(scaledY(g, 345), name_->sizeHint().height()));
    files_->setGeometry(scaledX(g, 180), name_->geometry().bottom() + scaledY(g, 120), inner, scaledY(g, 1800));
    const int buttonTop = files_->geometry().bottom() + scaledY(g, 180);
    const int buttonW = (inner - 2 * scaledX(g, 180)) / 3;
    const int buttonH = std::max(scaledY(g, 375), ok_->sizeHint().height());
    ok_->setGeometry(scaledX(g, 180), buttonTop, buttonW, buttonH);
    cancel_->setGeometry(ok_->geometry().right() + 1 + scaledX(g, 180), buttonTop, buttonW, buttonH);
    delete_->setGeometry(cancel_->geometry().right() + 1 + scaledX(g, 180), buttonTop, buttonW, buttonH);
    setFixedSize(width, buttonTop + buttonH + scaledY(g, 180));

    connect(ok_, &QPushButton::clicked, this, &SaveDialog::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &SaveDialog::reject);
    connect(delete_, &QPushButton::clicked, this, &SaveDialog::deleteClicked);
    connect(files_, &QListWidget::itemClicked, this, &SaveDialog::fileClicked);
    connect(files_, &QListWidget::itemDoubleClicked, this, &SaveDialog::fileDoubleClicked);
    connect(name_, &QLineEdit::textChanged, this, &SaveDialog::nameEdited);
    picture_->installEventFilter(this);
    heading_->installEventFilter(this);
    nameEdited();
}

std::string SaveDialog::run(Purpose purpose) {
    purpose_ = purpose;
    result_.clear();
    const bool saving = purpose == Purpose::Save;
    setWindowTitle(saving ? QStringLiteral("Save Game") : QStringLiteral("Load Game"));
    heading_->setText(saving ? QStringLiteral("Enter A Name") : QStringLiteral("Choose A Game"));
    heading_->adjustSize();
    std::error_code ec;
    fs::create_directories(core::savedGamesFolder(g_), ec);
    if (!activate()) return "";
    // Centred over the table.
    if (QWidget* table = parentWidget())
        move(table->mapToGlobal(QPoint((table->width() - width()) / 2, (table->height() - height()) / 2)));
    exec();
    return result_;
}

bool SaveDialog::activate() {
    files_->clear();
    const std::vector<std::string> names = savedGameNames(core::savedGamesFolder(g_));
    for (const std::string& n : names) files_->addItem(QString::fromStdString(n));
    name_->clear();
    name_->setFocus();
    std::string proposed = MY_GAME;
    if (purpose_ == Purpose::Load) {
        if (names.empty()) {
            core::messageBox(g_, "I'm sorry, but there are no Saved Games to load.", "Save one first, then you can load it",
                             core::Icon::Warning);
            name_->clear();
            hide();
            return false;
        }
        // The game of that name as the folder spells it, else the first one listed.
        proposed = names.front();
        for (const std::string& n : names)
            if (lowered(n) == MY_GAME) proposed = n;
    }
    name_->setText(QString::fromStdString(proposed));
    name_->selectAll();
    return true;
}

std::string SaveDialog::chosenName() const { return trimmed(name_->text().toStdString()); }

bool SaveDialog::gameExists(const std::string& name) const {
    // Without a user folder there are no saved games, and a bare name would be a file of the
    // current folder, which is never ours to touch.
    const std::string folder = core::savedGamesFolder(g_);
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder + name, ec);
}

bool SaveDialog::nameRefused(const std::string& name) {
    if (core::savedGameNameOk(name)) return false;
    core::messageBox(g_, "This Saved Game name contains characters which I cannot handle!!!!", "Give 'er another name....",
                     core::Icon::Warning);
    name_->clear();
    return true;
}

void SaveDialog::okClicked() {
    const std::string name = chosenName();
    if (name.empty() || nameRefused(name)) return;
    if (purpose_ == Purpose::Save && gameExists(name)) {
        const core::Answer a = core::messageBox(g_, "Really over write this existing Saved Game?", "Last chance....",
                                                core::Icon::Warning, core::Buttons::YesNo);
        if (a != core::Answer::Yes) return;
    }
    if (purpose_ == Purpose::Load && !gameExists(name)) {
        core::messageBox(g_, "This Saved Game does not exist!!!!", "Give 'er another go....", core::Icon::Warning);
        name_->clear();
        return;
    }
    result_ = name;
    accept();
}

void SaveDialog::deleteClicked() {
    const std::string name = chosenName();
    if (name.empty() || nameRefused(name)) return;
    std::error_code ec;
    if (!gameExists(name) || !fs::remove(core::savedGamesFolder(g_) + name, ec) || ec) {
        core::messageBox(g_, "I could not delete this file", "never mind", core::Icon::Warning);
        return;
    }
    if (!activate()) reject();  // the last game has gone: nothing is left to load
}

void SaveDialog::reject() {
    name_->clear();
    result_.clear();
    QDialog::reject();
}

void SaveDialog::fileClicked(QListWidgetItem* item) {
    if (item) name_->setText(item->text());
}

void SaveDialog::fileDoubleClicked(QListWidgetItem* item) {
    if (!item || purpose_ != Purpose::Load) return;
    name_->setText(item->text());
    okClicked();
}

void SaveDialog::nameEdited() {
    const bool some = !chosenName().empty();
    ok_->setEnabled(some);
    delete_->setEnabled(some);
}

void SaveDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

bool SaveDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_ && watched != heading_) return false;
    // The window moves with its picture or heading, once the pointer has moved more than a pixel.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (m->button() != Qt::LeftButton) return false;
            pressed_ = true;
            moving_ = false;
            grab_ = m->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (!pressed_ || !(m->buttons() & Qt::LeftButton)) return false;
            const QPoint now = m->globalPosition().toPoint();
            if (!moving_ && (now - grab_).manhattanLength() <= 1) return true;
            moving_ = true;
            move(pos() + (now - grab_));
            grab_ = now;
            return true;
        }
        case QEvent::MouseButtonRelease:
            pressed_ = moving_ = false;
            return false;
        default: return false;
    }
}

SaveDialog* installSaveDialog(core::GameState& g, QWidget* table) {
    QPointer<SaveDialog> dialog = new SaveDialog(g, table);
    dialog->hide();
    g.frontend.askSaveName = [dialog]() -> std::string {
        return dialog ? dialog->run(SaveDialog::Purpose::Save) : std::string();
    };
    g.frontend.chooseLoadFile = [dialog, &g]() -> std::string {
        if (!dialog) return {};
        const std::string name = dialog->run(SaveDialog::Purpose::Load);
        return name.empty() ? name : core::savedGamesFolder(g) + name;
    };
    return dialog;
}

}  // namespace table
