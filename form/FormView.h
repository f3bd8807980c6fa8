#pragma once
// What the observation form's logic needs of its window: controls by id. The
// Qt window implements it over its widgets; tests implement it with a fake
// that stores texts and, when the focus moves, calls the leave and enter
// handlers at once, in the order Qt does.
#include <string>

class IFormView {
  public:
    virtual ~IFormView() = default;
    virtual std::string Text(int id) const = 0;
    // Writing a text that differs from the control's clears its modified mark.
    virtual void SetText(int id, const std::string& text) = 0;
    virtual bool Enabled(int id) const = 0;
    virtual void enableField(int id, bool enabled) = 0;
    virtual void SetReadOnly(int id, bool readOnly) = 0;
    virtual bool ReadOnly(int id) const = 0;
    virtual bool Modified(int id) const = 0;
    virtual void SetModified(int id, bool modified) = 0;
    virtual bool Checked(int id) const = 0;  // radio buttons
    virtual void SetChecked(int id, bool checked) = 0;
    virtual void focusField(int id) = 0;
    virtual int Focus() const = 0;  // id of the control with the focus, 0 when none
    virtual void SetMenuEnabled(int commandId, bool enabled) = 0;
    virtual void SetAllControlsEnabled(bool enabled) = 0;
    // The one-line status under the form (empty: nothing shown). A view
    // without a status line shows nothing.
    virtual void SetStatusLine(const std::string& text) { (void)text; }
};
