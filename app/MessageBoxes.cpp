#include "app/MessageBoxes.h"

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"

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

int CDeruridaApp::AskUser(const std::string& text, int type) {
    const bool jp = settings.Language == 1;
    if (type == 3) {
        CMessageBox2 box(text, jp ? LoadText(37009) : "YES", jp ? LoadText(37008) : "NO",
                         jp ? LoadText(37010) : "Cancel");
        return box.DoModal(*this);
    }
    errorFlag = 1;
    std::string left, right;
    if (type == 1) {
        left = jp ? LoadText(37009) : "OK";
        right = jp ? LoadText(37010) : "Cancel";
    } else {
        left = jp ? LoadText(37009) : "YES";
        right = jp ? LoadText(37008) : "NO";
    }
    CMessageBox1 box(text, left, right);
    const int result = box.DoModal(*this);
    if (type == 1) return result == kResultYes ? kResultOk : kResultCancel;
    return result;
}

int CDeruridaApp::AskYesNo(int id) {
    const bool jp = settings.Language == 1;
    CMessageBox1 box(LoadText(id), jp ? "はい" : "YES", jp ? "いいえ" : "NO");
    return box.DoModal(*this);
}

int CDeruridaApp::CheckWaveHeightRange(const std::string& value, int kind) {
    const double h = numtext::LeadingDouble(value);
    if (h >= 17.5 && h < 25.0) return AskYesNo(kind == 1 ? 36011 : 36012) == kResultYes ? 1 : 0;
    if (h >= 25.0) {
        ShowErrorBox("", kind == 1 ? 35155 : 35158);
        return 0;
    }
    return 1;
}

int CDeruridaApp::CheckWavePeriodRange(int low, int high, const std::string& value) {
    const int n = numtext::LeadingInt(value);
    if (n >= low && n < high) return AskYesNo(low == 20 ? 36009 : 36010) == kResultYes ? 1 : 0;
    // 99 is "confused sea, period not determined": always a valid code.
    if (n >= high && n != 99) {
        ShowErrorBox("", low == 20 ? 35154 : 35157);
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
