#pragma once
// The form's window as the logic sees it, without a display: texts, states and
// the focus by control id. Disabling the whole form keeps each control's own
// state, as disabling a parent widget does.
//
// Attached to a form, a focus change runs the form's leave and enter handlers
// at once, as QApplication does inside setFocus(): the focus widget is the new
// one first, the old one gets FocusOut (its check runs, and may put the focus
// back), and the new one gets FocusIn only when the focus is still there. A
// check that puts the focus back therefore leaves the field the officer went
// to before its own field is entered again. Unattached, focusField only records
// the focus, for tests that call the checks themselves.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "form/CDeruridaDlg.h"
#include "form/FormFields.h"
#include "form/FormView.h"

class FakeFormView : public IFormView {
  public:
    std::map<int, std::string> texts;
    std::map<int, bool> enabled, readOnly, modified, checked;
    std::map<int, bool> menu;
    bool formEnabled = true;
    int focus = 0;
    std::string statusLine;

    std::string Text(int id) const override { return get(texts, id, std::string()); }
    void SetText(int id, const std::string& t) override {
        if (Text(id) != t) modified[id] = false;
        texts[id] = t;
    }
    bool Enabled(int id) const override { return formEnabled && get(enabled, id, true); }
    void enableField(int id, bool e) override { enabled[id] = e; }
    void SetReadOnly(int id, bool r) override { readOnly[id] = r; }
    bool ReadOnly(int id) const override { return get(readOnly, id, false); }
    bool Modified(int id) const override { return get(modified, id, false); }
    void SetModified(int id, bool m) override { modified[id] = m; }
    bool Checked(int id) const override { return get(checked, id, false); }
    void SetChecked(int id, bool c) override { checked[id] = c; }
    void focusField(int id) override {
        if (!m_form) {
            focus = id;
            return;
        }
        // Qt ignores setFocus() on a disabled widget and on the one that has the focus.
        if (id == focus || (id != 0 && !Enabled(id))) return;
        const int old = std::exchange(focus, id);
        // The window leaves a hemisphere button without repeating its click in a silent batch.
        if (old != 0 && tracked(old) && !(isHemisphere(old) && m_form->silent)) m_form->OnLeave(old);
        if (id != 0 && focus == id && tracked(id)) m_form->OnEnter(id);
    }
    int Focus() const override { return focus; }
    void SetMenuEnabled(int command, bool e) override { menu[command] = e; }
    void SetAllControlsEnabled(bool e) override { formEnabled = e; }
    void SetStatusLine(const std::string& t) override { statusLine = t; }

    // The officer types: the text changes and the field carries the modified
    // mark; an attached form hears of the change, as the window tells it.
    void Type(int id, const std::string& t) {
        texts[id] = t;
        modified[id] = true;
        if (m_form) m_form->OnEdited(id);
    }

    // From now on a focus change runs the form's handlers (nullptr: no longer).
    void Attach(CDeruridaDlg* form) { m_form = form; }
    // The officer moves to another field (Tab or a click): true when the focus
    // arrived there, false when a check put it back or the field is disabled.
    bool Tab(int toId) {
        focusField(toId);
        return focus == toId;
    }

  private:
    // The controls whose focus the window reports to the form: the edit boxes
    // (element and group fields) and the hemisphere buttons.
    static bool tracked(int id) {
        for (const ElementField& f : kElementFields)
            if (f.id == id) return true;
        for (const GroupField& g : kGroupFields)
            if (g.id == id) return true;
        return isHemisphere(id);
    }
    static bool isHemisphere(int id) {
        return id == fid::LatN || id == fid::LatS || id == fid::LonE || id == fid::LonW;
    }

    CDeruridaDlg* m_form = nullptr;

    template <class T>
    static T get(const std::map<int, T>& m, int id, T fallback) {
        auto it = m.find(id);
        return it == m.end() ? fallback : it->second;
    }
};
