/*
 * Keeps a model of menus whose entries may nest submenus, and builds Qt menu bars from it,
 * possibly one per window through CreateFor. Each action built is recorded under its entry name,
 * so SetCaption and SetChecked update both the model and every action still alive. Captions pass
 * through Translate when a context is set, using the menu's comment, which Append gives to all its
 * entries. A chosen entry reaches the chosen callback, except that Edit entries act on the focused
 * line edit and Quit entries request that the application quit.
 */
#include "platform/MenuBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>

#include "platform/Application.h"
#include "platform/Translation.h"

namespace platform {
namespace {

// The standard text editing of the Edit entries, in whatever line edit has
// the focus.
void editFocusedField(const std::string& name) {
  // Only a focused QLineEdit is acted on; no focus, another widget, or a name matching none of
  // these does nothing.
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!field) return;
  if (name == "EditUndo") field->undo();
  if (name == "EditCut") field->cut();
  if (name == "EditCopy") field->copy();
  if (name == "EditPaste") field->paste();
  if (name == "EditClear") field->del();
  if (name == "EditSelectAll") field->selectAll();
}

// Empty until SetApplicationMenuBar sets it.
std::function<QMenuBar*(QWidget*)>& applicationMenuBar() {
  static std::function<QMenuBar*(QWidget*)> create;
  return create;
}

// Qt's Quit and About roles let it move these actions into the application menu on platforms that
// have one.
QAction::MenuRole roleOf(MenuBar::Kind kind) {
  switch (kind) {
    case MenuBar::Kind::Quit: return QAction::QuitRole;
    case MenuBar::Kind::About: return QAction::AboutRole;
    default: return QAction::NoRole;
  }
}

// Searches depth-first and returns the first match, so with duplicate names the earliest entry
// wins.
MenuBar::Entry* findIn(std::vector<MenuBar::Entry>& entries, const std::string& name) {
  for (MenuBar::Entry& entry : entries) {
    if (entry.Name == name) return &entry;
    if (MenuBar::Entry* inside = findIn(entry.Submenu, name)) return inside;
  }
  return nullptr;
}

// Overwrites the comment of every entry at every depth.
void giveComment(std::vector<MenuBar::Entry>& entries, const std::string& comment) {
  for (MenuBar::Entry& entry : entries) {
    entry.Comment = comment;
    giveComment(entry.Submenu, comment);
  }
}

}  // namespace

void MenuBar::Append(Menu menu) {
  giveComment(menu.Entries, menu.Comment);
  menus.push_back(std::move(menu));
}

// With no context, the caption is shown untranslated; an empty comment is passed as null.
QString MenuBar::Displayed(const std::string& caption, const std::string& comment) const {
  if (context.empty()) return QString::fromStdString(caption);
  return QString::fromStdString(Translate(context.c_str(), caption.c_str(), comment.empty() ? nullptr : comment.c_str()));
}

MenuBar::Entry* MenuBar::Find(const std::string& name) {
  for (Menu& menu : menus)
    if (Entry* entry = findIn(menu.Entries, name)) return entry;
  return nullptr;
}

const MenuBar::Entry* MenuBar::Child(const std::string& name) const {
  // Reuses Find and returns the entry read-only.
  return const_cast<MenuBar*>(this)->Find(name);
}

std::vector<QAction*> MenuBar::Shown(const std::string& name) {
  // Pairs whose action reports null are dropped first, so the list shrinks as actions go away.
  std::erase_if(actions, [](const auto& a) { return a.second.isNull(); });
  std::vector<QAction*> shown;
  for (const auto& [entryName, action] : actions)
    if (entryName == name) shown.push_back(action);
  return shown;
}

void MenuBar::SetCaption(const std::string& name, const std::string& caption) {
  Entry* entry = Find(name);
  // The model is updated even when no action is shown, so bars built later show the new caption.
  if (!entry || entry->Caption == caption) return;
  entry->Caption = caption;
  const QString shown = Displayed(caption, entry->Comment);
  for (QAction* action : Shown(name)) action->setText(shown);
}

void MenuBar::SetChecked(const std::string& name, bool checked) {
  Entry* entry = Find(name);
  // Entries that are not checkable are ignored.
  if (!entry || !entry->Checkable) return;
  entry->Checked = checked;
  for (QAction* action : Shown(name)) action->setChecked(checked);
}

QKeySequence MenuBar::KeySequence(const std::string& shortcut) {
  QString text = QString::fromStdString(shortcut);
  // Example: "Cmd+Q" becomes "Ctrl+Q"; Qt reads Ctrl in portable text as the Command key on macOS.
  text.replace("Cmd+", "Ctrl+");
  return QKeySequence(text, QKeySequence::PortableText);
}

QMenuBar* MenuBar::CreateFor(QWidget* window, std::function<void(const std::string&)> chosen,
                             std::function<void()> aboutToShow) {
  auto* bar = new QMenuBar(window);
  // The game windows paint themselves black; the bar keeps the desktop's
  // colours instead of inheriting theirs.
  QPalette standard = QApplication::palette(bar);
  // Setting every resolve bit marks all roles as set, so the bar's palette is not merged with the
  // black window's palette.
  standard.setResolveMask(~QPalette::ResolveMask(0));
  bar->setPalette(standard);
  for (const Menu& menu : menus) {
    QMenu* qmenu = bar->addMenu(Displayed(menu.Caption, menu.CaptionComment));
    qmenu->setObjectName(QString::fromStdString(menu.Name));
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, aboutToShow);
    AddEntries(qmenu, window, menu.Entries, chosen);
  }
  return bar;
}

void MenuBar::AddEntries(QMenu* qmenu, QWidget* window, const std::vector<Entry>& entries,
                         const std::function<void(const std::string&)>& chosen) {
  // All checkable entries at one menu level share a single group, and a submenu gets its own
  // through the recursion. A QActionGroup is exclusive by default, so one entry in it is checked
  // at a time.
  QActionGroup* choice = nullptr;
  for (const Entry& entry : entries) {
    // A caption of "-" makes a separator that still carries the entry's name.
    if (entry.Caption == "-") {
      qmenu->addSeparator()->setObjectName(QString::fromStdString(entry.Name));
      continue;
    }
    if (!entry.Submenu.empty()) {
      QMenu* submenu = qmenu->addMenu(Displayed(entry.Caption, entry.Comment));
      submenu->setObjectName(QString::fromStdString(entry.Name));
      AddEntries(submenu, window, entry.Submenu, chosen);
      continue;
    }
    QAction* action = qmenu->addAction(Displayed(entry.Caption, entry.Comment));
    action->setObjectName(QString::fromStdString(entry.Name));
    action->setMenuRole(roleOf(entry.Type));
    if (entry.Checkable) {
      if (!choice) choice = new QActionGroup(qmenu);
      action->setCheckable(true);
      action->setChecked(entry.Checked);
      choice->addAction(action);
    }
    if (!entry.Shortcut.empty()) {
      action->setShortcut(KeySequence(entry.Shortcut));
      // Adding the action to the window, with a window-wide context, makes its shortcut work
      // anywhere in that window.
      action->setShortcutContext(Qt::WindowShortcut);
      window->addAction(action);
    }
    // The name is copied so that the lambdas do not depend on the entry.
    const std::string name = entry.Name;
    // Each action is the connection's context, so the connection ends when the action is deleted.
    if (entry.Type == Kind::Edit)
      QObject::connect(action, &QAction::triggered, action, [name] { editFocusedField(name); });
    else if (entry.Type == Kind::Quit)
      QObject::connect(action, &QAction::triggered, action, [] { Application::RequestQuit(0); });
    else
      QObject::connect(action, &QAction::triggered, action, [chosen, name] { chosen(name); });
    // Only plain actions are recorded; separators and submenus are not.
    actions.emplace_back(entry.Name, action);
  }
}

void MenuBar::SetApplicationMenuBar(std::function<QMenuBar*(QWidget*)> create) {
  applicationMenuBar() = std::move(create);
}

QMenuBar* MenuBar::CreateApplicationMenuBarFor(QWidget* window) {
  // Null when no creator was set.
  return applicationMenuBar() ? applicationMenuBar()(window) : nullptr;
}

}  // namespace platform
