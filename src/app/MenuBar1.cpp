/*
 * Describes the menu bar once, as three menus (game, edit and help), and gives each window a Qt
 * menu bar made from it. The entries route by name to App::MenuAction, and opening a menu
 * refreshes the captions and checks through Event_EnableMenuItems. The entry names are the keys
 * MenuHandlers looks up; a name without a handler there makes MenuAction return false.
 */
#include "app/MenuBar1.h"

#include "app/App.h"
#include "platform/Translation.h"

namespace MenuBar1 {
namespace {

using Kind = platform::MenuBar::Kind;
using Menu = platform::MenuBar::Menu;

// The captions stay English here (the menu bar shows them translated), and
// are marked for the translator with the menu each is in.

// The player's choice of motion: one of three, checked as the preference
// stands.
std::vector<platform::MenuBar::Entry> MotionChoices() {
  // These names must match those Event_EnableMenuItems checks and MenuHandlers dispatches. The
  // trailing true sets a field the plain entries leave at its default.
  return {{"FileMotionDesktop", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Follow the Desktop", "Game menu"), "", Kind::Normal, {}, true},
          {"FileMotionReduce", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Reduce Motion", "Game menu"), "", Kind::Normal, {}, true},
          {"FileMotionFull", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Full Motion", "Game menu"), "", Kind::Normal, {}, true}};
}

Menu Untitled0() {
  // Each entry holds a name, a caption and a shortcut, and optionally a kind and a submenu. The
  // "-" entries sit between groups. FileMute's caption here is replaced each time before a menu
  // shows. FileQuit carries its own kind and has no MenuHandlers entry, while FileClose maps to
  // App::Quit. The last two strings repeat the contexts the entries and the title are marked with.
  return {"FileMenu",
          PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Game", "The menu bar's menu"),
          {{"FileNewGame", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "New Game", "Game menu"), "Cmd+N"},
           {"FileReload", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Reload this Level", "Game menu"), "Cmd+R"},
           {"FileClose", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Close Window", "Game menu"), "Cmd+W"},
           {"UntitledSeparator0", "-", ""},
           {"FilePauseResume", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Pause/Resume", "Game menu"), "Cmd+P"},
           {"FileHighscore", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Highscore", "Game menu"), "Cmd+Shift+H"},
           {"FileStatistics", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Statistics", "Game menu"), "Cmd+Shift+S"},
           {"FileExportHistory", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Export History...", "Game menu"), ""},
           {"UntitledSeparator", "-", ""},
           {"FileMute", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Mute", "Game menu"), "Cmd+M"},
           {"UntitledSeparator1", "-", ""},
           {"FileFullscreen", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Fullscreen", "Game menu"), "Cmd+F"},
           {"FileQuit", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Quit", "Game menu"), "Cmd+Q", Kind::Quit},
           {"FileAbout", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "About", "Game menu"), "", Kind::About},
           {"UntitledSeparator3", "-", ""},
           {"FileMotion", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Motion", "Game menu"), "", Kind::Normal, MotionChoices()}},
          "Game menu",
          "The menu bar's menu"};
}

Menu Untitled1() {
  // Every edit entry is Kind::Edit, and none of them is in MenuHandlers, so MenuAction returns
  // false for each.
  return {"EditMenu",
          PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Edit", "The menu bar's menu"),
          {{"EditUndo", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Undo", "Edit menu"), "Cmd+Z", Kind::Edit},
           {"UntitledMenu1", "-", ""},
           {"EditCut", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Cu&t", "Edit menu"), "Cmd+X", Kind::Edit},
           {"EditCopy", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Copy", "Edit menu"), "Cmd+C", Kind::Edit},
           {"EditPaste", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Paste", "Edit menu"), "Cmd+V", Kind::Edit},
           {"EditClear", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "&Delete", "Edit menu"), "", Kind::Edit},
           {"UntitledMenu0", "-", ""},
           {"EditSelectAll", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Select &All", "Edit menu"), "Cmd+A", Kind::Edit}},
          "Edit menu",
          "The menu bar's menu"};
}

Menu Untitled2() {
  // Each help entry opens a page through one of App's static launchers; the separator has no
  // handler.
  return {"HelpMenu",
          PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Help", "The menu bar's menu"),
          {{"HelpWebsite", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Website...", "Help menu"), ""},
           {"HelpContact", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Contact Developer...", "Help menu"), ""},
           {"UntitledSeparator2", "-", ""},
           {"HelpShareOnFacebook", PEMOLA_TRANSLATE_NOOP3("MenuBar1", "Share on Facebook...", "Help menu"), ""}},
          "Help menu",
          "The menu bar's menu"};
}

}  // namespace

platform::MenuBar Build() {
  // The menus are appended in order: game, then edit, then help.
  platform::MenuBar bar("MenuBar1");
  bar.Append(Untitled0());
  bar.Append(Untitled1());
  bar.Append(Untitled2());
  return bar;
}

QMenuBar* CreateFor(App& app, QWidget* window) {
  // Captures app by reference, so the App must outlive this menu bar. The first callback runs an
  // entry by name; the second runs before a menu shows.
  return app.MenuBar.CreateFor(
      window, [&app](const std::string& name) { app.MenuAction(name); }, [&app] { app.Event_EnableMenuItems(); });
}

}  // namespace MenuBar1
