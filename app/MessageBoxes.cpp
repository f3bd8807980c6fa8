#include "app/MessageBoxes.h"

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"
#include "resources/MessageIds.h"

CMessageBox1::CMessageBox1(std::string message, std::string left, std::string right)
    : m_left(left.empty() ? "&YES" : std::move(left)),
      m_right(right.empty() ? "&NO" : std::move(right)),
      m_message(std::move(message)) {}

int CMessageBox1::DoModal(CDeruridaApp& app) {
    m_result = kResultYes;
    // A box asked while another is open is answered with its left button:
    // checks that re-enter through focus changes must not stack boxes.
    if (app.messageBoxGuard) return m_result;
    app.messageBoxGuard = true;
    BoxRequest box{screen(), title(), m_message, {m_left, m_right}};
    m_result = app.PresentBox(box) == kResultYes ? kResultYes : kResultNo;
    app.messageBoxGuard = false;
    return m_result;
}

CMessageBox2::CMessageBox2(std::string message, std::string left, std::string middle, std::string right)
    : m_left(std::move(left)),
      m_middle(std::move(middle)),
      m_right(std::move(right)),
      m_message(std::move(message)) {}

int CMessageBox2::DoModal(CDeruridaApp& app) {
    BoxRequest box{BoxScreen::MessageBox2, "ZERUDI for WIN", m_message, {m_left, m_middle, m_right}};
    const int answer = app.PresentBox(box);
    m_result = answer == kResultOk || answer == kResultNo ? answer : kResultCancel;
    return m_result;
}

// The application's box operations.

void CDeruridaApp::ShowErrorBox(const std::string& text, int id) {
    if (messageBoxGuard) return;
    std::string message = id > 0 ? LoadText(id) : text.empty() ? std::string("Check Error") : text;
    messageBoxGuard = true;
    errorFlag = 1;
    PresentBox(BoxRequest{BoxScreen::ErrorBox, "ZERUDI for WIN", std::move(message), {"OK"}});
    messageBoxGuard = false;
}

int CDeruridaApp::AskUser(const std::string& text, AskButtons buttons) {
    const bool jp = settings.Language == 1;
    if (buttons == AskButtons::YesNoCancel) {
        CMessageBox2 box(text, jp ? LoadText(msg::ButtonYesJapanese) : "YES",
                         jp ? LoadText(msg::ButtonNoJapanese) : "NO",
                         jp ? LoadText(msg::ButtonCancelJapanese) : "Cancel");
        return box.DoModal(*this);
    }
    errorFlag = 1;
    std::string left, right;
    if (buttons == AskButtons::OkCancel) {
        left = jp ? LoadText(msg::ButtonYesJapanese) : "OK";
        right = jp ? LoadText(msg::ButtonCancelJapanese) : "Cancel";
    } else {
        left = jp ? LoadText(msg::ButtonYesJapanese) : "YES";
        right = jp ? LoadText(msg::ButtonNoJapanese) : "NO";
    }
    CMessageBox1 box(text, left, right);
    const int result = box.DoModal(*this);
    if (buttons == AskButtons::OkCancel) return result == kResultYes ? kResultOk : kResultCancel;
    return result;
}

int CDeruridaApp::AskYesNo(int id) {
    const bool jp = settings.Language == 1;
    CMessageBox1 box(LoadText(id), jp ? "はい" : "YES", jp ? "いいえ" : "NO");
    return box.DoModal(*this);
}

int CDeruridaApp::CheckWaveHeightRange(const std::string& value, int kind) {
    const double h = numtext::LeadingDouble(value);
    if (h >= 17.5 && h < 25.0)
        return AskYesNo(kind == 1 ? msg::WindWaveHeightUnusual : msg::SwellHeightUnusual) == kResultYes ? 1
                                                                                                        : 0;
    if (h >= 25.0) {
        ShowErrorBox("", kind == 1 ? msg::WindWaveHeightOutOfRange : msg::SwellHeightOutOfRange);
        return 0;
    }
    return 1;
}

int CDeruridaApp::CheckWavePeriodRange(int low, int high, const std::string& value) {
    const int n = numtext::LeadingInt(value);
    if (n >= low && n < high)
        return AskYesNo(low == 20 ? msg::WindWavePeriodUnusual : msg::SwellPeriodUnusual) == kResultYes ? 1
                                                                                                        : 0;
    // 99 is "confused sea, period not determined": always a valid code.
    if (n >= high && n != 99) {
        ShowErrorBox("", low == 20 ? msg::WindWavePeriodOutOfRange : msg::SwellPeriodOutOfRange);
        return 0;
    }
    return 1;
}

int CDeruridaApp::PresentBox(const BoxRequest& box) {
    // Without a presenter (a program part run without its window) every box
    // counts as answered by its right button: nothing is done on a guess.
    if (!m_boxes)
        return box.screen == BoxScreen::MessageBox2 ? kResultCancel
               : box.screen == BoxScreen::ErrorBox  ? kResultOk
                                                    : kResultNo;
    return m_boxes->Present(box);
}
