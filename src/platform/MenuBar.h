#pragma once

#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A menu bar as the program describes it: menus of named entries with a
// caption ("&" marks the access letter, "-" makes a separator) and an
// optional shortcut ("Cmd+Shift+H"; Cmd is Ctrl here, and Qt turns it back
// into Cmd on macOS). An entry with entries of its own is a submenu; the
// checkable entries of a submenu are a choice of one. Each window shows a
// copy of its own; a caption or check set on the model reaches every copy.
// The model keeps the English captions; with a translation context, each
// copy shows them in the player's language, the menu's comment telling the
// translator which menu an entry is in (so its access letter is its own).
class MenuBar {
 public:
  enum class Kind { Normal, Quit, About, Edit };

  explicit MenuBar(std::string translationContext = {}) : context(std::move(translationContext)) {}

  struct Entry {
    std::string Name;
    std::string Caption;
    std::string Shortcut;
    Kind Type = Kind::Normal;
    std::vector<Entry> Submenu = {};
    bool Checkable = false;
    bool Checked = false;
    // The menu's comment, given by Append.
    std::string Comment = {};
  };

  struct Menu {
    std::string Name;
    std::string Caption;
    std::vector<Entry> Entries;
    // For the translator: which menu the entries are in ("Game menu").
    std::string Comment = {};
    // For the translator, of the menu's own caption.
    std::string CaptionComment = {};
  };

  void Append(Menu menu);
  const std::vector<Menu>& Menus() const { return menus; }

  // The entry of that name, or nullptr.
  const Entry* Child(const std::string& name) const;
  void SetCaption(const std::string& name, const std::string& caption);
  void SetChecked(const std::string& name, bool checked);

  // A Qt menu bar for window: chosen(name) runs when an entry is chosen,
  // aboutToShow before a menu opens. The shortcuts are also installed on the
  // window, so they work while its menu bar is hidden.
  QMenuBar* CreateFor(QWidget* window, std::function<void(const std::string&)> chosen,
                      std::function<void()> aboutToShow);

  // The Qt form of a shortcut such as "Cmd+Shift+H".
  static QKeySequence KeySequence(const std::string& shortcut);

  // The application's menu bar, for windows that have none of their own:
  // set once at launch, it makes a Qt menu bar for a window.
  static void SetApplicationMenuBar(std::function<QMenuBar*(QWidget*)> create);
  // A Qt menu bar for window from the application's menu bar, or nullptr.
  static QMenuBar* CreateApplicationMenuBarFor(QWidget* window);

 private:
  Entry* Find(const std::string& name);
  // A caption as shown: in the player's language when translated.
  QString Displayed(const std::string& caption, const std::string& comment) const;
  void AddEntries(QMenu* menu, QWidget* window, const std::vector<Entry>& entries,
                  const std::function<void(const std::string&)>& chosen);
  // Each shown copy of the entry of that name.
  std::vector<QAction*> Shown(const std::string& name);

  std::string context;
  std::vector<Menu> menus;
  std::vector<std::pair<std::string, QPointer<QAction>>> actions;
};

}  // namespace platform
