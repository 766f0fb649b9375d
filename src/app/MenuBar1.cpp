#include "app/MenuBar1.h"

#include "app/App.h"

namespace MenuBar1 {
namespace {

using Kind = platform::MenuBar::Kind;
using Menu = platform::MenuBar::Menu;

// The player's choice of motion: one of three, checked as the preference
// stands.
std::vector<platform::MenuBar::Entry> MotionChoices() {
  return {{"FileMotionDesktop", "Follow the Desktop", "", Kind::Normal, {}, true},
          {"FileMotionReduce", "Reduce Motion", "", Kind::Normal, {}, true},
          {"FileMotionFull", "Full Motion", "", Kind::Normal, {}, true}};
}

Menu Untitled0() {
  return {"FileMenu",
          "&Game",
          {{"FileNewGame", "New Game", "Cmd+N"},
           {"FileReload", "Reload this Level", "Cmd+R"},
           {"FileClose", "Close Window", "Cmd+W"},
           {"UntitledSeparator0", "-", ""},
           {"FilePauseResume", "Pause/Resume", "Cmd+P"},
           {"FileHighscore", "Highscore", "Cmd+Shift+H"},
           {"FileStatistics", "Statistics", "Cmd+Shift+S"},
           {"FileExportHistory", "Export History...", ""},
           {"UntitledSeparator", "-", ""},
           {"FileMute", "Mute", "Cmd+M"},
           {"UntitledSeparator1", "-", ""},
           {"FileFullscreen", "Fullscreen", "Cmd+F"},
           {"FileQuit", "&Quit", "Cmd+Q", Kind::Quit},
           {"FileAbout", "About", "", Kind::About},
           {"UntitledSeparator3", "-", ""},
           {"FileMotion", "Motion", "", Kind::Normal, MotionChoices()}}};
}

Menu Untitled1() {
  return {"EditMenu",
          "&Edit",
          {{"EditUndo", "&Undo", "Cmd+Z", Kind::Edit},
           {"UntitledMenu1", "-", ""},
           {"EditCut", "Cu&t", "Cmd+X", Kind::Edit},
           {"EditCopy", "&Copy", "Cmd+C", Kind::Edit},
           {"EditPaste", "&Paste", "Cmd+V", Kind::Edit},
           {"EditClear", "&Delete", "", Kind::Edit},
           {"UntitledMenu0", "-", ""},
           {"EditSelectAll", "Select &All", "Cmd+A", Kind::Edit}}};
}

Menu Untitled2() {
  return {"HelpMenu",
          "Help",
          {{"HelpWebsite", "Website...", ""},
           {"HelpContact", "Contact Developer...", ""},
           {"UntitledSeparator2", "-", ""},
           {"HelpShareOnFacebook", "Share on Facebook...", ""}}};
}

}  // namespace

platform::MenuBar Build() {
  platform::MenuBar bar;
  bar.Append(Untitled0());
  bar.Append(Untitled1());
  bar.Append(Untitled2());
  return bar;
}

QMenuBar* CreateFor(App& app, QWidget* window) {
  return app.MenuBar.CreateFor(
      window, [&app](const std::string& name) { app.MenuAction(name); }, [&app] { app.Event_EnableMenuItems(); });
}

}  // namespace MenuBar1
