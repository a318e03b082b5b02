#include "table/help_viewer.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace table {

const char* const HELP_INDEX = "index.html";

namespace {

std::vector<QPointer<QWidget>>& helpWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void forget() {
    auto& w = helpWindows();
    w.erase(std::remove_if(w.begin(), w.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }), w.end());
}

// The card table's window, unless that is `except`.
QWidget* cardTable(const QWidget* except) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != except && w->objectName() == QLatin1String("formbrg")) return w;
    return nullptr;
}

// A modal window that opens over a help window (the end of a hand shows its window again after
// Help was chosen from the review) would leave the help behind it, unable to take a click. The
// help moves onto that window while it is up, so it stays in front and usable, and goes back to
// the window it was opened from when the modal window goes. When the window it was opened from
// goes (the main menu closes as the game starts), the help stays open and belongs to the card table.
class FollowsModalWindows : public QObject {
public:
    FollowsModalWindows(QWidget* help, QWidget* owner) : QObject(help), help_(help), owner_(owner) {
        setObjectName(QStringLiteral("followsModalWindows"));
        help->installEventFilter(this);
        if (owner) owner->installEventFilter(this);
    }
    QWidget* owner() const { return owner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (waitingForTable_) {
            if (e->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == QLatin1String("formbrg"))
                belongTo(static_cast<QWidget*>(watched));
            return false;
        }
        if (watched == owner_ && watched != help_->parentWidget()) return false;
        if (watched == owner_ && e->type() == QEvent::Hide) {
            owner_->removeEventFilter(this);
            if (QWidget* table = cardTable(owner_)) {
                belongTo(table);
            } else {
                // The table is not made yet: the help waits on its own until the table shows.
                owner_ = nullptr;
                moveOnto(nullptr);
                waitingForTable_ = true;
                qApp->installEventFilter(this);
            }
        } else if (watched == help_ && e->type() == QEvent::WindowBlocked) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != help_->parentWidget()) {
                modal->installEventFilter(this);
                moveOnto(modal);
            }
        } else if (watched != help_ && e->type() == QEvent::Hide && watched == help_->parentWidget()) {
            watched->removeEventFilter(this);
            moveOnto(owner_);
        }
        return false;
    }

private:
    void belongTo(QWidget* table) {
        if (waitingForTable_) qApp->removeEventFilter(this);
        waitingForTable_ = false;
        owner_ = table;
        table->installEventFilter(this);
        moveOnto(table);
        // The table comes to the front as it opens; the help goes in front of it once it stands.
        QTimer::singleShot(0, help_, [help = help_] { help->raise(); });
    }

    void moveOnto(QWidget* window) {
        const QRect place = help_->geometry();
        const bool shown = help_->isVisible();
        help_->setParent(window, help_->windowFlags());
        help_->setGeometry(place);
        if (shown) help_->show();
    }

    QWidget* help_;
    QPointer<QWidget> owner_;
    bool waitingForTable_ = false;
};

// The window a help window was opened from, wherever it stands now.
QWidget* ownerOf(QWidget* help) {
    return static_cast<FollowsModalWindows*>(help->findChild<QObject*>(QStringLiteral("followsModalWindows"),
                                                                      Qt::FindDirectChildrenOnly))
        ->owner();
}

// The page in the browser, or a line that says what is missing.
void openPage(QTextBrowser* browser, const QString& path) {
    if (QFileInfo(path).isFile()) {
        browser->setSource(QUrl::fromLocalFile(path));
        return;
    }
    browser->setHtml(QStringLiteral("<h2>Help</h2><p>The help page <code>%1</code> is missing. Reinstalling the game puts "
                                    "it back.</p>")
                         .arg(path.toHtmlEscaped()));
}

QWidget* makeWindow(QWidget* parent) {
    auto* w = new QWidget(parent ? parent->window() : nullptr, Qt::Window);
    w->setObjectName(QStringLiteral("helpWindow"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    new FollowsModalWindows(w, parent ? parent->window() : nullptr);
    w->setWindowTitle(QStringLiteral("Dududu Help"));
    auto* browser = new QTextBrowser(w);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    browser->setOpenExternalLinks(false);
    auto* contents = new QPushButton(QStringLiteral("&Contents"), w);
    contents->setObjectName(QStringLiteral("helpContents"));
    auto* back = new QPushButton(QStringLiteral("&Back"), w);
    back->setObjectName(QStringLiteral("helpBack"));
    auto* forward = new QPushButton(QStringLiteral("&Forward"), w);
    forward->setObjectName(QStringLiteral("helpForward"));
    auto* close = new QPushButton(QStringLiteral("C&lose"), w);
    close->setObjectName(QStringLiteral("helpClose"));
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {contents, back, forward}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(w);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(close, &QPushButton::clicked, w, &QWidget::close);
    QObject::connect(browser, &QTextBrowser::sourceChanged, w, [w, browser] {
        const QString title = browser->documentTitle();
        w->setWindowTitle(title.isEmpty() ? QStringLiteral("Dududu Help") : title);
    });
    // The window is sized for reading on any screen, never beyond it.
    const QWidget* over = parent ? parent->window() : nullptr;
    const QSize room = over ? over->size() : QSize(800, 600);
    w->resize(std::clamp(room.width() * 4 / 5, 320, 900), std::clamp(room.height() * 5 / 6, 240, 800));
    return w;
}

}  // namespace

std::string helpPagePath(const core::GameState& g, const std::string& topic) {
    return g.appFolder + "help/" + (topic.empty() ? std::string(HELP_INDEX) : topic);
}

QWidget* showHelp(const core::GameState& g, QWidget* parent, const std::string& topic) {
    static bool closesAtExit = false;
    if (!closesAtExit) {
        qAddPostRoutine(closeHelpWindows);
        closesAtExit = true;
    }
    forget();
    QWidget* w = nullptr;
    QWidget* owner = parent ? parent->window() : nullptr;
    for (const QPointer<QWidget>& p : helpWindows())
        if (p && ownerOf(p) == owner) w = p;
    if (!w) {
        w = makeWindow(parent);
        helpWindows().emplace_back(w);
        if (parent) w->move(owner->mapToGlobal(QPoint((owner->width() - w->width()) / 2, (owner->height() - w->height()) / 2)));
    }
    auto* browser = w->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    const QString path = QString::fromStdString(helpPagePath(g, topic));
    browser->setSearchPaths({QFileInfo(path).absolutePath()});
    openPage(browser, path);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void closeHelpWindows() {
    forget();
    const std::vector<QPointer<QWidget>> open = helpWindows();
    for (const QPointer<QWidget>& p : open)
        if (p) p->close();
    forget();
}

int openHelpWindows() {
    forget();
    return static_cast<int>(std::count_if(helpWindows().begin(), helpWindows().end(),
                                          [](const QPointer<QWidget>& p) { return p && p->isVisible(); }));
}

}  // namespace table
