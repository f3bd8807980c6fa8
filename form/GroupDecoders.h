#pragma once
// The steps every decoder of the group panel shares, and the decoders of the
// panel's lower rows (section 2 of the FM 13 report and the ice group), which
// live in their own file.
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ObservationItems.h"
#include "resources/MessageIds.h"

class CDeruridaDlg;

namespace groupdecoders {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool AllDigits(std::string_view s);
// Every character is one of allowed or a digit.
bool Figures(std::string_view s, std::string_view allowed);

// The form read, and the group as typed: at most five characters, blanks
// kept (a blank is a figure of its own in some groups).
std::string GroupText(CDeruridaDlg& form, int groupId);
// A cleared group shows its all-"*" form again.
bool ClearGroup(CDeruridaDlg& form, int groupId);

// The group text is one of the forms that ask for the group to be cleared.
bool IsClearForm(const std::string& group, std::initializer_list<std::string_view> forms);

// The figures from..from+len-1 (counted from 0) as an element: an element of
// "*" alone (not entered) or of blanks alone is empty.
std::string Element(const std::string& group, std::size_t from, std::size_t len);

// A malformed or refused group: the message (no box while silent), the form
// written back, the focus back on the group. Nothing is stored. False.
bool RefuseGroup(CDeruridaDlg& form, int groupId, int messageId = msg::InputError);
// A question answered No (or a check that refused with its own box): the form
// written back and the focus back on the group. False.
bool Refocus(CDeruridaDlg& form, int groupId);
// An element field receives a value, or its blanks when the value is empty.
void PutField(CDeruridaDlg& form, int fieldId, const std::string& value);
// A cleared group's element field: blanks, or left empty when it is empty
// already (a new observation's batch only resets the group placeholders).
void ClearField(CDeruridaDlg& form, int fieldId);
// Redisplay the group, write the form back, clear the error flag unless silent.
bool Finish(CDeruridaDlg& form, int groupId);
bool Observed(CDeruridaDlg& form, ObservationItems::Item item);

// A half-metre wave height code in metres, as the height fields show it:
// "1.5", "12.5"; "00", "99", "//" and the empty code are copied unchanged.
std::string HalfMetresToMetres(const std::string& code);
// Three code figures re-punctuated for a temperature field (and the tendency
// amount): "-" when negative, figures 1-2, ".", figure 3: "053" is "05.3".
std::string TemperatureText(bool negative, const std::string& figures);
// The cloud-base field shows the upper limit in metres of class h ("/" and
// empty copied), the visibility field that of class VV ("//" and codes below
// 90 give an empty field).
std::string CloudBaseMetres(const std::string& h);
std::string VisibilityMetres(const std::string& vv);

// Section 2 and the ice group.
bool Decode0SsTwTwTw(CDeruridaDlg& form);
bool Decode1PaPaHaHa(CDeruridaDlg& form);
bool Decode2PwPwHwHw(CDeruridaDlg& form);
bool Decode3dw1dw2(CDeruridaDlg& form);
bool DecodeSwellGroup(CDeruridaDlg& form, int groupId);  // 4Pw1Pw1Hw1Hw1 and 5Pw2Pw2Hw2Hw2
bool Decode6IsEsEsRs(CDeruridaDlg& form);
bool Decode8SwTbTbTb(CDeruridaDlg& form);
bool DecodeIceGroup(CDeruridaDlg& form);
bool Decode222DsVs(CDeruridaDlg& form);

}  // namespace groupdecoders
