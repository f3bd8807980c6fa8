#pragma once
// Plays the officer on the modal screens a test expects, one after another:
// each step names its screen (object name, which is the dialog id, or class)
// and what is done there. A step waits for its screen, however long the
// machine takes to open it, and acts only inside that screen's own event loop.
//
// Why the own loop: when a screen closes, the loop that ran it may still
// dispatch a few events before it returns, while the screen under it is
// already the active modal one. Acting on that screen then would run ahead
// of the code that opened the closed one (the fixed data screen's OK ran
// before the card just entered was taken, and refused the missing card).
// So after a step closes its screen, a screen that was open under it waits
// until the closed screen's loop has ended: the loop level has dropped below
// it, or the screen is gone.
//
// A screen that opens while the script runs and is not the next step's fails
// the test and is closed, so that a wrong road cannot hang the suite. Screens
// open before the script started are left to the test. A step whose screen
// never opened fails the test when the script ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class ScreenScript : public QObject {
  public:
    ScreenScript() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) m_openBefore.emplace_back(w);
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        // The interval only spaces the looks at the screens; no step waits
        // for time, each for its screen.
        m_poll.start(2);
    }
    ~ScreenScript() override {
        for (const Step& s : m_steps) ADD_FAILURE() << "screen " << s.what << " never came";
    }
    ScreenScript(const ScreenScript&) = delete;
    ScreenScript& operator=(const ScreenScript&) = delete;

    // The next screen by its object name.
    ScreenScript& Then(const QString& objectName, std::function<void(QWidget&)> act) {
        m_steps.push_back({objectName.toStdString(),
                           [objectName](QWidget* w) { return w->objectName() == objectName; },
                           std::move(act)});
        return *this;
    }
    // The next screen by its class.
    template <class Screen>
    ScreenScript& Then(std::function<void(Screen&)> act) {
        m_steps.push_back({typeid(Screen).name(),
                           [](QWidget* w) { return dynamic_cast<Screen*>(w) != nullptr; },
                           [act](QWidget& w) { act(dynamic_cast<Screen&>(w)); }});
        return *this;
    }
    // The next screen: this one, once it is shown.
    ScreenScript& Then(const QWidget& screen, std::function<void(QWidget&)> act) {
        m_steps.push_back({screen.objectName().toStdString() + " (" + screen.metaObject()->className() + ")",
                           [&screen](QWidget* w) { return w == &screen; }, std::move(act)});
        return *this;
    }

    bool Done() const { return m_steps.empty(); }
    // The steps left are not expected after all (a screen that may accept
    // itself unseen).
    void Cancel() { m_steps.clear(); }
    // Object names of the screens acted on, in order.
    const std::vector<std::string>& Seen() const { return m_seen; }

  private:
    struct Step {
        std::string what;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget&)> act;
    };

    static int loopLevel() { return QThread::currentThread()->loopLevel(); }
    static bool in(const std::vector<QPointer<QWidget>>& list, QWidget* w) {
        return std::any_of(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p == w; });
    }

    // The screen the officer would see: the active modal one; when none is
    // (a window shown before its exec() loop is not modal), the next step's
    // screen among the shown windows.
    QWidget* screenInFront() const {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (m_steps.empty()) return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && m_steps.front().matches(w)) return w;
        return nullptr;
    }

    // Whether the screen runs its own loop now, and no step on it is under way.
    bool settled(QWidget* screen) {
        if (in(m_acting, screen)) return false;
        if (m_closed) {
            if (loopLevel() < m_closedLevel)
                m_closed = nullptr;
            else if (in(m_openUnderClosed, screen))
                return false;
        }
        return true;
    }

    void look() {
        if (m_posted) return;
        QWidget* screen = screenInFront();
        if (!screen || !settled(screen)) return;
        if (!m_steps.empty() && m_steps.front().matches(screen)) {
            m_posted = true;
            QPointer<QWidget> target(screen);
            // Posted, not run here: a step that opens a screen runs that
            // screen's loop, and this timer must keep looking inside it.
            QMetaObject::invokeMethod(
                this, [this, target] { act(target); }, Qt::QueuedConnection);
            return;
        }
        if (!QApplication::activeModalWidget() || in(m_openBefore, screen)) return;
        ADD_FAILURE() << "unexpected screen " << screen->objectName().toStdString() << " where "
                      << (m_steps.empty() ? std::string("none") : m_steps.front().what) << " was expected";
        if (auto* dialog = qobject_cast<QDialog*>(screen))
            dialog->reject();
        else
            screen->close();
    }

    void act(QPointer<QWidget> target) {
        m_posted = false;
        // Looked at again: the screen may have gone between the look and now.
        if (!target || m_steps.empty() || screenInFront() != target || !settled(target) ||
            !m_steps.front().matches(target))
            return;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        m_seen.push_back(target->objectName().toStdString());
        const int level = loopLevel();
        std::vector<QPointer<QWidget>> openUnder;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != target && w->isVisible()) openUnder.emplace_back(w);
        m_acting.emplace_back(target.data());
        step.act(*target);
        m_acting.erase(std::remove_if(m_acting.begin(), m_acting.end(),
                                      [&](const QPointer<QWidget>& p) { return !p || p == target; }),
                       m_acting.end());
        if (!target || !target->isVisible()) {
            m_closed = target ? target.data() : nullptr;
            // A screen destroyed at once has certainly left its loop.
            m_closedLevel = level;
            m_openUnderClosed = std::move(openUnder);
        }
    }

    QTimer m_poll;
    std::deque<Step> m_steps;
    std::vector<std::string> m_seen;
    std::vector<QPointer<QWidget>> m_openBefore, m_acting, m_openUnderClosed;
    QPointer<QWidget> m_closed;
    int m_closedLevel = 0;
    bool m_posted = false;
};
