#include "app/qt/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDesktopServices>
#include <QScreen>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

namespace {

// The window's size when the screen has room for it.
constexpr int kPreferredWidth = 780, kPreferredHeight = 640;
// The window manager's frame before the window has been shown once (the
// frame is known only then): a title bar and thin borders.
constexpr QMargins kAssumedFrame(4, 30, 4, 4);

// Windows language ids carry the language in their low ten bits; 0x11 is Japanese.
bool IsJapanese(std::uint32_t languageId) {
    return (languageId & 0x3ff) == 0x11;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setObjectName("helpBrowser");
    // Links are followed by the window, which knows which of them the CHM holds.
    setOpenLinks(false);
}

QUrl HelpBrowser::urlOf(const std::string& name) {
    QUrl url;
    url.setScheme(kScheme);
    url.setPath(QString::fromStdString(name));
    return url;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!m_archive) return {};
    const QUrl url = name.isRelative() ? m_page.resolved(name) : name;
    if (url.scheme() != kScheme || type == QTextDocument::StyleSheetResource) return {};
    const std::optional<std::string> bytes = m_archive->read(url.path().toStdString());
    if (!bytes) return {};
    const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    if (type != QTextDocument::HtmlResource) return data;
    m_page = url;
    // Our pages are UTF-8; help written on Windows says "charset=Shift_JIS"
    // in its meta tag, which ICU decodes. A page that names no charset is UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    return QString(decoder(data));
}

HelpWindow::HelpWindow() {
    setObjectName("helpWindow");
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main form, not with its help
    m_browser = new HelpBrowser(this);
    setCentralWidget(m_browser);

    QToolBar* bar = addToolBar(QString());
    bar->setObjectName("helpToolBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    m_contents = bar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    m_back->setObjectName("helpBack");
    m_forward->setObjectName("helpForward");
    m_contents->setObjectName("helpContents");
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_contents, &QAction::triggered, this, &HelpWindow::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    setLabels();
    resize(kPreferredWidth, kPreferredHeight);
}

bool HelpWindow::event(QEvent* event) {
    // A screen opened while help is shown: help moves above it at once (the
    // screen is already the topmost modal window), so the officer can go on reading.
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowBlocked) standAboveModalWindow();
    return result;
}

void HelpWindow::standAboveModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* over = modal && modal != this ? modal->window()->windowHandle() : nullptr;
    winId();  // the native window, whose transient parent is set
    QWindow* own = windowHandle();
    if (!own || own->transientParent() == over) return;
    own->setTransientParent(over);
    // When that screen closes (and is destroyed, as screens are after one
    // use), help moves down to the window below it, the form as a rule:
    // otherwise the form, modal itself, would block it.
    disconnect(m_overClosed);
    if (over)
        m_overClosed = connect(
            over, &QWindow::visibleChanged, this,
            [this](bool visible) {
                if (!visible) standAboveModalWindow();
            },
            Qt::QueuedConnection);
}

void HelpWindow::showOnScreen(const QWidget* askedFrom) {
    const bool wasShown = isVisible() && !isMinimized();
    QScreen* screen = wasShown    ? this->screen()
                      : askedFrom ? askedFrom->screen()
                                  : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry(), client = geometry();
    QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
    if (!testAttribute(Qt::WA_WState_Created) || (!wasShown && margins.isNull())) margins = kAssumedFrame;
    const int frameWidth = margins.left() + margins.right(), frameHeight = margins.top() + margins.bottom();

    QSize size = wasShown ? client.size() : QSize(kPreferredWidth, kPreferredHeight);
    size = size.boundedTo(QSize(available.width() - frameWidth, available.height() - frameHeight));
    QRect outer(QPoint(), size.grownBy(margins));
    if (wasShown)
        outer.moveTopLeft(frame.topLeft());
    else
        outer.moveCenter(askedFrom ? askedFrom->window()->frameGeometry().center() : available.center());
    // Inside the free area: not under a panel, not past an edge.
    outer.moveLeft(std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    resize(size);
    move(outer.topLeft());
    if (isMinimized()) showNormal();
    show();
}

void HelpWindow::showPage(ChmArchive archive, const QUrl& page) {
    const bool sameFile = archive.path() == m_archive.path();
    m_archive = std::move(archive);
    m_browser->setArchive(&m_archive);
    setLabels();
    m_browser->setSource(page);
    if (!sameFile) {
        // Another file may hold a page of the same name, which the browser
        // would not load again; and Back must not lead into the other file.
        m_browser->reload();
        m_browser->clearHistory();
    }
    updateTitle();
}

void HelpWindow::followLink(const QUrl& url) {
    if (url.scheme() == HelpBrowser::kScheme) {
        // A link to a page the file does not hold leaves the page as it is.
        const std::optional<std::string> page = m_archive.find(url.path().toStdString());
        if (!page) return;
        QUrl target = HelpBrowser::urlOf(*page);
        target.setFragment(url.fragment());
        m_browser->setSource(target);
    } else if (url.scheme() == "http" || url.scheme() == "https" || url.scheme() == "mailto") {
        QDesktopServices::openUrl(url);
    }
}

void HelpWindow::showContents() {
    const std::string page = m_archive.defaultTopic();
    if (!page.empty()) m_browser->setSource(HelpBrowser::urlOf(page));
}

void HelpWindow::updateTitle() {
    QString title = m_browser->documentTitle();
    if (title.isEmpty()) title = QString::fromStdString(m_archive.title());
    if (title.isEmpty()) title = QString::fromStdString(m_archive.path());
    setWindowTitle(title);
}

// The window speaks the language of the help file it shows: the program opens
// the Japanese or the English file by the language in force.
void HelpWindow::setLabels() {
    const bool jp = IsJapanese(m_archive.languageId());
    m_back->setText(jp ? QStringLiteral("戻る") : QStringLiteral("Back"));
    m_forward->setText(jp ? QStringLiteral("進む") : QStringLiteral("Forward"));
    m_contents->setText(jp ? QStringLiteral("目次") : QStringLiteral("Contents"));
}

QtHelpViewer::QtHelpViewer() = default;
QtHelpViewer::~QtHelpViewer() = default;

bool QtHelpViewer::Display(const std::string& fileAndTopic) {
    const HelpLocation where = SplitHelpLocation(fileAndTopic);
    ChmArchive archive;
    if (!archive.open(where.file)) return false;
    // "page.htm#anchor": the anchor is a place on the page, not part of its name.
    const std::size_t hash = where.topic.find('#');
    const std::string topic = where.topic.substr(0, hash);
    const std::optional<std::string> page =
        where.topic.empty() ? std::optional<std::string>(archive.defaultTopic()) : archive.find(topic);
    if (!page || page->empty()) return false;
    QUrl url = HelpBrowser::urlOf(*page);
    if (hash != std::string::npos) url.setFragment(QString::fromStdString(where.topic.substr(hash + 1)));

    // The window the request came from: the screen whose Help button was
    // pressed, or the form for the Help menu.
    QWidget* askedFrom = QApplication::activeModalWidget();
    if (!askedFrom) askedFrom = QApplication::activeWindow();
    if (!m_window) m_window = std::make_unique<HelpWindow>();
    if (askedFrom == m_window.get()) askedFrom = nullptr;
    m_window->showPage(std::move(archive), url);
    m_window->standAboveModalWindow();
    m_window->showOnScreen(askedFrom);
    m_window->raise();
    m_window->activateWindow();
    return true;
}
