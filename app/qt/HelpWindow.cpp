#include "app/qt/HelpWindow.h"

#include <QAction>
#include <QByteArray>
#include <QDesktopServices>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>

namespace {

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
    resize(780, 640);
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

    if (!m_window) m_window = std::make_unique<HelpWindow>();
    m_window->showPage(std::move(archive), url);
    if (m_window->isMinimized()) m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}
