// A dialog on a real (offscreen) window: its controls keep their places in
// the content area whether or not the menu bar shows above it, and the
// menu's editing entries edit its text field.
#include "platform/Dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "platform/MenuBar.h"

namespace {

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    menus.Append({"EditMenu", "&Edit", {{"EditSelectAll", "Select &All", "Cmd+A", platform::MenuBar::Kind::Edit},
                                         {"EditClear", "&Delete", "", platform::MenuBar::Kind::Edit}}});
    platform::MenuBar::SetApplicationMenuBar(
        [this](QWidget* window) { return menus.CreateFor(window, [](const std::string&) {}, [] {}); });
    dialog.AddLabel("lblMessage", 20, 20, 446, 20, "Name?");
    dialog.AddTextField("textName", 51, 60, 385, 22, "Your Name");
  }
  ~DialogTest() override {
    dialog.Close();
    platform::MenuBar::SetApplicationMenuBar(nullptr);
  }

  static QDialog* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
  }

  platform::MenuBar menus;
  platform::Dialog dialog{"Highscore", 486, 142};
};

}  // namespace

TEST_F(DialogTest, ControlsKeepTheirPlaceBelowTheMenuBar) {
  for (const bool menuBar : {false, true}) {
    dialog.SetMenuBarVisible(menuBar);
    dialog.ShowWithin(nullptr);
    QDialog* shown = Shown();
    ASSERT_TRUE(shown);
    const auto* bar = shown->findChild<QMenuBar*>();
    ASSERT_TRUE(bar) << "hidden, the bar is still there for its shortcuts";
    const int barHeight = menuBar ? bar->height() : 0;
    EXPECT_EQ(bar->isVisible(), menuBar);
    EXPECT_EQ(barHeight > 0, menuBar);
    EXPECT_EQ(shown->size(), QSize(486, 142 + barHeight)) << "menu bar " << menuBar;
    const auto* field = shown->findChild<QLineEdit*>();
    EXPECT_EQ(QRect(field->mapTo(shown, QPoint(0, 0)), field->size()), QRect(51, 60 + barHeight, 385, 22))
        << "menu bar " << menuBar;
    dialog.Close();
  }
}

TEST_F(DialogTest, EditEntriesEditTheFocusedField) {
  dialog.SetMenuBarVisible(true);
  dialog.ShowWithin(nullptr);
  QDialog* shown = Shown();
  ASSERT_TRUE(shown);
  QApplication::setActiveWindow(shown);
  dialog.SetText("textName", "Ada Lovelace");
  dialog.FocusAndSelectAll("textName");
  auto* field = shown->findChild<QLineEdit*>();
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->deselect();

  auto* edit = shown->findChild<QMenuBar*>()->findChild<QMenu*>("EditMenu");
  ASSERT_TRUE(edit);
  for (QAction* action : edit->actions())
    if (action->objectName() == "EditSelectAll") action->trigger();
  EXPECT_EQ(field->selectedText(), "Ada Lovelace");
  for (QAction* action : edit->actions())
    if (action->objectName() == "EditClear") action->trigger();
  EXPECT_EQ(dialog.Text("textName"), "");
}
