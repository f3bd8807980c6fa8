#pragma once
// The program's own boxes: the error box, the two-button box (dialog 241),
// the three-button box (dialog 242) and the long-text box (dialog 254). Every
// error, question and notice of the program goes through them; each hands the
// box to a presenter, which shows the real dialog in the program and answers
// from a script in the tests.
#include <string>
#include <vector>

class CDeruridaApp;

enum class BoxScreen {
    ErrorBox,     // message and one OK button; result 1
    MessageBox1,  // dialog 241: left (control 1) 6, right (control 2) / Escape / close 7
    MessageBox2,  // dialog 242: left (1) 1, middle (3) 7, right (2) / Escape / close 2
    MessageBox3,  // dialog 254, long text: as MessageBox1
};

struct BoxRequest {
    BoxScreen screen = BoxScreen::ErrorBox;
    std::string title;  // "ZERUDI for WIN" ("ZERUDI for Win" for the long-text box)
    std::string message;
    std::vector<std::string> buttons;  // left to right
};

class IBoxPresenter {
  public:
    virtual ~IBoxPresenter() = default;
    // Shows the box modally and returns its result code (see BoxScreen).
    virtual int Present(const BoxRequest& box) = 0;
};

// The buttons of a question asked with CDeruridaApp::AskUser.
enum class AskButtons {
    OkCancel,     // OK / Cancel: kResultOk, kResultCancel
    YesNo,        // Yes / No: kResultYes, kResultNo
    YesNoCancel,  // the three-button box: kResultOk (Yes), kResultNo, kResultCancel
};

inline constexpr int kResultOk = 1;      // also Yes of the three-button box
inline constexpr int kResultCancel = 2;  // also Cancel of the three-button box
inline constexpr int kResultYes = 6;
inline constexpr int kResultNo = 7;  // also No of the three-button box

// Two-button box. DoModal counts as the left button without showing anything
// while another guarded box is open.
class CMessageBox1 {
  public:
    CMessageBox1(std::string message, std::string left = "", std::string right = "");
    virtual ~CMessageBox1() = default;
    int DoModal(CDeruridaApp& app);
    int Result() const { return m_result; }

  protected:
    virtual BoxScreen screen() const { return BoxScreen::MessageBox1; }
    virtual const char* title() const { return "ZERUDI for WIN"; }

  private:
    std::string m_left, m_right, m_message;
    int m_result = kResultYes;
};

// Three-button box, not guarded.
class CMessageBox2 {
  public:
    CMessageBox2(std::string message, std::string left, std::string middle, std::string right);
    int DoModal(CDeruridaApp& app);
    int Result() const { return m_result; }

  private:
    std::string m_left, m_middle, m_right, m_message;
    int m_result = kResultCancel;
};

// The long-text box of the position check: a read-only text with scrolling,
// otherwise CMessageBox1.
class CMessageBox3 : public CMessageBox1 {
  public:
    using CMessageBox1::CMessageBox1;

  protected:
    BoxScreen screen() const override { return BoxScreen::MessageBox3; }
    const char* title() const override { return "ZERUDI for Win"; }
};
