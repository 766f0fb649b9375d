#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Window;

// A small dialog window of fixed size, built from named controls placed in
// points from the top-left corner of its content area, in the system font.
// It may show the application's menu bar over the top of that area. Shown
// within a parent window it is centred on it, kept on its screen,
// window-modal, and does not wait: its buttons act. Its close box acts as
// the cancel button.
class Dialog {
 public:
  enum class Role { Plain, Default, Cancel };

  Dialog(const std::string& title, int width, int height);
  ~Dialog();
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  void AddLabel(const std::string& name, int left, int top, int width, int height, const std::string& text);
  // A one-line text field showing cue while it is empty; the cue is also
  // its name for screen readers.
  void AddTextField(const std::string& name, int left, int top, int width, int height, const std::string& cue);
  // Default answers Return, Cancel answers Escape; Return on a button that
  // has the keyboard presses that button.
  void AddButton(const std::string& name, int left, int top, int width, int height, const std::string& caption,
                 Role role, std::function<void()> action);
  // The keyboard visits the controls in this order.
  void SetTabOrder(const std::vector<std::string>& names);

  std::string Text(const std::string& name) const;

  // Where each control is, within the controls' area of ContentWidth by
  // ContentHeight, and whether its text (a field's cue) shows whole.
  struct Place {
    std::string name;
    int left, top, width, height;
    bool textWhole;
  };
  std::vector<Place> Places() const;
  int ContentWidth() const;
  int ContentHeight() const;
  void SetText(const std::string& name, const std::string& text);
  void FocusAndSelectAll(const std::string& name);

  // Shows or hides the application's menu bar; hidden, its shortcuts
  // still work in the dialog.
  void SetMenuBarVisible(bool visible);
  bool MenuBarVisible() const;

  void ShowWithin(Window* parent);
  void Close();
  bool IsOpen() const;
  // Acts as a press of the named button.
  void Press(const std::string& name);

  // Tests see every dialog that is shown (and may answer it); while set,
  // no real window appears.
  static void SetShowObserver(std::function<void(Dialog&)> observer);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace platform
