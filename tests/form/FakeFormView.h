#pragma once
// The form's window as the logic sees it, without a display: texts, states and
// the focus by control id. Disabling the whole form keeps each control's own
// state, as disabling a parent widget does.
#include <map>
#include <set>
#include <string>

#include "form/FormView.h"

class FakeFormView : public IFormView {
public:
    std::map<int, std::string> texts;
    std::map<int, bool> enabled, readOnly, modified, checked;
    std::map<int, bool> menu;
    bool formEnabled = true;
    int focus = 0;

    std::string Text(int id) const override { return get(texts, id, std::string()); }
    void SetText(int id, const std::string& t) override {
        if (Text(id) != t) modified[id] = false;
        texts[id] = t;
    }
    bool Enabled(int id) const override { return formEnabled && get(enabled, id, true); }
    void SetEnabled(int id, bool e) override { enabled[id] = e; }
    void SetReadOnly(int id, bool r) override { readOnly[id] = r; }
    bool ReadOnly(int id) const override { return get(readOnly, id, false); }
    bool Modified(int id) const override { return get(modified, id, false); }
    void SetModified(int id, bool m) override { modified[id] = m; }
    bool Checked(int id) const override { return get(checked, id, false); }
    void SetChecked(int id, bool c) override { checked[id] = c; }
    void SetFocus(int id) override { focus = id; }
    int Focus() const override { return focus; }
    void SetMenuEnabled(int command, bool e) override { menu[command] = e; }
    void SetAllControlsEnabled(bool e) override { formEnabled = e; }

    // The officer types: the text changes and the field carries the modified mark.
    void Type(int id, const std::string& t) {
        texts[id] = t;
        modified[id] = true;
    }

private:
    template <class T>
    static T get(const std::map<int, T>& m, int id, T fallback) {
        auto it = m.find(id);
        return it == m.end() ? fallback : it->second;
    }
};
