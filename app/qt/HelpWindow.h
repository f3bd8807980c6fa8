#pragma once
// The help viewer of the program: one top-level help window, reused for every
// request, that shows the pages of a compiled help file (CHM). Pages, pictures
// and the links between pages are read from the CHM itself (platform
// ChmArchive over chmlib); nothing is unpacked to the disk.
#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "app/HelpViewer.h"
#include "platform/ChmArchive.h"

class QAction;

// A text browser whose documents come from one CHM. A page of the CHM has the
// URL "chm:/<name inside the file>", so relative links and pictures resolve
// against the page as on the Windows help viewer. Style sheets are not applied:
// those written for the Windows viewer lay pages out worse in a QTextBrowser
// than none.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void setArchive(const ChmArchive* archive) { m_archive = archive; }
    // "/Capter11-2_E.htm" -> chm:/Capter11-2_E.htm
    static QUrl urlOf(const std::string& name);
    static constexpr const char* kScheme = "chm";

    QVariant loadResource(int type, const QUrl& name) override;

  private:
    const ChmArchive* m_archive = nullptr;
    QUrl m_page;  // the page last loaded: relative pictures resolve against it
};

// Help is read while a screen waits for the officer: every screen is modal,
// and a modal window blocks every window that does not stand above it. The
// help window therefore stands above the topmost modal screen (its transient
// child, not owned by it, so it outlives the screen), and moves up again when
// another screen opens over it.
class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    HelpWindow();
    // Shows page (a URL of HelpBrowser, possibly with an anchor) of archive,
    // which the window keeps. The Back list is kept while the file stays the same.
    void showPage(ChmArchive archive, const QUrl& page);
    // Stands above the topmost modal window (none: a window of its own), so
    // that it takes input while that window waits.
    void standAboveModalWindow();
    // Shows the window inside the free area of the screen: over the window
    // the officer asked from when it was closed, where it was otherwise.
    void showOnScreen(const QWidget* askedFrom);
    HelpBrowser* browser() const { return m_browser; }
    const ChmArchive& archive() const { return m_archive; }

  protected:
    bool event(QEvent* event) override;

  private:
    void followLink(const QUrl& url);
    void showContents();
    void updateTitle();
    void setLabels();

    ChmArchive m_archive;
    HelpBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_contents;
    QMetaObject::Connection m_overClosed;  // the modal window help stands above closing
};

class QtHelpViewer final : public IHelpViewer {
  public:
    QtHelpViewer();
    ~QtHelpViewer() override;
    // "file::/topic" or "file": opens (or reuses) the help window at the topic,
    // or at the file's default topic. A missing or unreadable file, or a topic
    // the file does not hold, opens nothing and leaves an open window as it was.
    bool Display(const std::string& fileAndTopic) override;
    // The window once a call has opened it, else null.
    HelpWindow* window() const { return m_window.get(); }

  private:
    std::unique_ptr<HelpWindow> m_window;
};
