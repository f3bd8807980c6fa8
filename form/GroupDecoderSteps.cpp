// The steps every decoder of the group panel shares: the clear-forms, the
// refusal with the focus back on the group, the element fields written in
// their units, and the redisplay that ends an accepted decode.
#include <algorithm>

#include "app/CDeruridaApp.h"
#include "core/NumberText.h"
#include "form/CDeruridaDlg.h"
#include "form/GroupDecoders.h"

namespace groupdecoders {

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), IsDigit);
}

bool Figures(std::string_view s, std::string_view allowed) {
    return std::all_of(s.begin(), s.end(),
                       [&](char c) { return IsDigit(c) || allowed.find(c) != std::string_view::npos; });
}

std::string GroupText(CDeruridaDlg& form, int groupId) {
    form.readForm();
    return form.text[groupId];
}

bool ClearGroup(CDeruridaDlg& form, int groupId) {
    form.DisplayGroup(groupId);
    form.writeForm();
    return true;
}

bool IsClearForm(const std::string& group, std::initializer_list<std::string_view> forms) {
    std::string t = group;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    // Every group clears on an empty text and on "*****".
    if (t.empty() || t == "*****") return true;
    return std::find(forms.begin(), forms.end(), std::string_view(t)) != forms.end();
}

std::string Element(const std::string& group, std::size_t from, std::size_t len) {
    std::string e = group.substr(from, len);
    if (std::all_of(e.begin(), e.end(), [](char c) { return c == '*'; })) return std::string();
    if (std::all_of(e.begin(), e.end(), [](char c) { return c == ' '; })) return std::string();
    return e;
}

bool RefuseGroup(CDeruridaDlg& form, int groupId, int messageId) {
    form.ReportError(messageId);
    return Refocus(form, groupId);
}

bool Refocus(CDeruridaDlg& form, int groupId) {
    form.writeForm();
    // A refused group and a refused field (a group refused earlier, or a sea
    // temperature a loaded report brought in beyond what the field takes)
    // share one guard against pulling the focus to and fro.
    form.TakeFocusBack(groupId);
    return false;
}

void PutField(CDeruridaDlg& form, int fieldId, const std::string& value) {
    form.text[fieldId] = value.empty() ? CDeruridaDlg::Blanks(fieldId) : value;
}

void ClearField(CDeruridaDlg& form, int fieldId) {
    if (!form.text[fieldId].empty()) form.text[fieldId] = CDeruridaDlg::Blanks(fieldId);
}

bool Finish(CDeruridaDlg& form, int groupId) {
    form.DisplayGroup(groupId);
    form.writeForm();
    form.Accepted();
    return true;
}

bool Observed(CDeruridaDlg& form, ObservationItems::Item item) {
    return form.app().items.observed(item);
}

std::string HalfMetresToMetres(const std::string& code) {
    if (code.empty() || code == "00" || code == "99" || code == "//" || !AllDigits(code)) return code;
    const int half = numtext::LeadingInt(code);
    return numtext::FormatFixed(half * 0.5, 1);
}

std::string TemperatureText(bool negative, const std::string& figures) {
    return (negative ? "-" : "") + figures.substr(0, 2) + "." + figures.substr(2, 1);
}

}  // namespace groupdecoders
