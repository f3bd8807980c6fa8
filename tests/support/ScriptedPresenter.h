#pragma once
// Answers the program's boxes from a script: each expected box names its text
// (or part of it) and the answer the test chose. A box the script did not
// expect fails the test and is answered with its right button.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/MessageBoxes.h"

class ScriptedPresenter : public IBoxPresenter {
  public:
    struct Expected {
        std::string text;  // the box's message must contain it
        int answer;
    };

    void Expect(std::string text, int answer) { m_script.push_back({std::move(text), answer}); }

    int Present(const BoxRequest& box) override {
        shown.push_back(box);
        if (m_script.empty()) {
            ADD_FAILURE() << "unexpected box: " << box.message;
            return box.screen == BoxScreen::MessageBox2 ? kResultCancel
                   : box.screen == BoxScreen::ErrorBox  ? kResultOk
                                                        : kResultNo;
        }
        Expected next = m_script.front();
        m_script.pop_front();
        EXPECT_NE(box.message.find(next.text), std::string::npos)
            << "box \"" << box.message << "\" where \"" << next.text << "\" was expected";
        if (onPresent) onPresent(box);
        return next.answer;
    }

    bool Done() const { return m_script.empty(); }
    ~ScriptedPresenter() override {
        EXPECT_TRUE(m_script.empty()) << m_script.size() << " expected boxes not shown";
    }

    std::vector<BoxRequest> shown;
    std::function<void(const BoxRequest&)> onPresent;  // e.g. to ask a second box while one is open

  private:
    std::deque<Expected> m_script;
};
