// A dialog on a real (offscreen) window: its size and the places of its
// controls whether or not the menu bar shows, its kind, place and close, and
// the menu's editing entries on its text field.
#include "platform/Dialog.h"

#include <QApplication>
#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/MenuBar.h"
#include "platform/WindowWidget.h"

namespace {

// Each test gets a 486 by 142 dialog holding a label and a field, and a menu factory with two Edit
// entries, installed before any dialog is shown.
class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    menus.Append({"EditMenu", "&Edit", {{"EditSelectAll", "Select &All", "Cmd+A", platform::MenuBar::Kind::Edit},
                                         {"EditClear", "&Delete", "", platform::MenuBar::Kind::Edit}}});
    // The factory builds the bar for whichever window asks; its callbacks do nothing, since only
    // the Edit entries are triggered here and they act on the focused field.
    platform::MenuBar::SetApplicationMenuBar(
        [this](QWidget* window) { return menus.CreateFor(window, [](const std::string&) {}, [] {}); });
    dialog.AddLabel("lblMessage", 20, 20, 446, 20, "Name?");
    dialog.AddTextField("textName", 51, 60, 385, 22, "Your Name");
  }
  // Closing the dialog and clearing the factory keep later tests from seeing this dialog or its
  // menu bar.
  ~DialogTest() override {
    dialog.Close();
    platform::MenuBar::SetApplicationMenuBar(nullptr);
  }

  // Returns the first visible top-level QDialog, or nullptr when none is shown.
  static QDialog* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
  }

  platform::MenuBar menus;
  platform::Dialog dialog{"Highscore", 486, 142};
};

}  // namespace

TEST_F(DialogTest, KeepsItsSizeWithTheMenuBarOverItsTop) {
  for (const bool menuBar : {false, true}) {
    dialog.SetMenuBarVisible(menuBar);
    dialog.ShowWithin(nullptr);
    QDialog* shown = Shown();
    ASSERT_TRUE(shown);
    const auto* bar = shown->findChild<QMenuBar*>();
    ASSERT_TRUE(bar) << "hidden, the bar is still there for its shortcuts";
    EXPECT_EQ(bar->isVisible(), menuBar);
    // The bar takes no room from the content: with or without it, the window stays 486 by 142 and
    // the field stays at its given (51,60).
    EXPECT_EQ(shown->size(), QSize(486, 142)) << "menu bar " << menuBar;
    const auto* field = shown->findChild<QLineEdit*>();
    EXPECT_EQ(QRect(field->mapTo(shown, QPoint(0, 0)), field->size()), QRect(51, 60, 385, 22))
        << "menu bar " << menuBar;
    if (menuBar) {
      // When it shows, the bar lies within the top 20 pixels, which the controls leave free.
      EXPECT_EQ(bar->geometry().top(), 0);
      EXPECT_LE(bar->geometry().bottom(), 20) << "above the message, which starts at 20";
      EXPECT_GT(bar->height(), 0);
    }
    dialog.Close();
  }
}

// Window managers see a dialog (not a utility window with buttons to
// minimise and maximise it), transient for and modal to the game window,
// centred on that window and kept within the usable area of its screen.
TEST_F(DialogTest, ADialogOfItsWindowCentredOnItWithinTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  platform::WindowWidget window;
  window.show();
  // The dialog's frame is as wide as its window's.
  const QRect frame = window.frameGeometry(), content = window.geometry();
  // m holds the frame's thickness on each side, so the expected content corners can allow for the
  // dialog's frame.
  const QMargins m(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                   frame.bottom() - content.bottom());
  struct Case {
    QRect window;
    QPoint dialog;  // the content's corner
  };
  // A 600 by 400 window at (100,100) centres the dialog at (157,229); the first window would
  // centre it at x -143, so it moves to the area's left edge plus the frame, and the last two are
  // pushed back inside the right and bottom edges.
  const Case cases[] = {
      {{0, 22, 200, 300}, {area.left() + m.left(), 22 + (300 - 142) / 2}},
      {{100, 100, 600, 400}, {100 + (600 - 486) / 2, 100 + (400 - 142) / 2}},
      {{area.right() - 150, area.bottom() - 350, 200, 300},
       {area.right() + 1 - m.right() - 486, area.bottom() - 350 + (300 - 142) / 2}},
      {{area.left() + 10, area.bottom() - 50, 300, 300},
       {area.left() + m.left(), area.bottom() + 1 - m.bottom() - 142}},
  };
  for (const Case& c : cases) {
    window.setGeometry(c.window);
    dialog.ShowWithin(&window);
    QDialog* shown = Shown();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->windowType(), Qt::Dialog);
    EXPECT_EQ(shown->windowModality(), Qt::WindowModal);
    EXPECT_EQ(shown->parentWidget(), &window);
    ASSERT_TRUE(shown->windowHandle());
    EXPECT_EQ(shown->windowHandle()->transientParent(), window.windowHandle());
    EXPECT_EQ(shown->geometry().topLeft(), c.dialog) << "window at " << c.window.x() << "," << c.window.y();
    // Wherever the window lies, the dialog's whole frame stays within the available area.
    EXPECT_TRUE(area.contains(shown->frameGeometry()));
    dialog.Close();
  }
}

TEST_F(DialogTest, CloseBoxActsAsCancelAndTheWindowTakesTheKeyboardBack) {
  int cancelled = 0;
  dialog.AddButton("btnCancel", 294, 102, 80, 20, "Skip", platform::Dialog::Role::Cancel, [&] {
    ++cancelled;
    dialog.Close();
  });
  platform::WindowWidget window;
  window.setGeometry(100, 100, 600, 400);
  window.show();
  QApplication::setActiveWindow(&window);
  dialog.ShowWithin(&window);
  QDialog* shown = Shown();
  ASSERT_TRUE(shown);
  QApplication::setActiveWindow(shown);
  ASSERT_EQ(QApplication::activeWindow(), shown);

  // Closing the window as the close box does runs the Cancel button's action once, and that
  // action's Close leaves the dialog shut.
  shown->close();
  EXPECT_EQ(cancelled, 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(shown->isVisible());
  // The activation passes back through the event loop, so events are processed before the check.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &window);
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
  // Deselected so that the Select All entry's effect can be seen.
  field->deselect();

  // Entries are found by the object names given to Append.
  auto* edit = shown->findChild<QMenuBar*>()->findChild<QMenu*>("EditMenu");
  ASSERT_TRUE(edit);
  for (QAction* action : edit->actions())
    if (action->objectName() == "EditSelectAll") action->trigger();
  EXPECT_EQ(field->selectedText(), "Ada Lovelace");
  for (QAction* action : edit->actions())
    if (action->objectName() == "EditClear") action->trigger();
  EXPECT_EQ(dialog.Text("textName"), "");
}

// Tab visits the field and both buttons; Return presses the button that has
// the keyboard, or Add from the field; Escape skips from anywhere.
TEST_F(DialogTest, TheKeyboardAloneReachesAndPressesEveryButton) {
  std::vector<std::string> pressed;
  dialog.AddButton("btnCancel", 294, 102, 80, 20, "Skip", platform::Dialog::Role::Cancel,
                   [&] { pressed.push_back("Skip"); });
  dialog.AddButton("btnAdd", 386, 102, 80, 20, "Add", platform::Dialog::Role::Default,
                   [&] { pressed.push_back("Add"); });
  // The label cannot take focus, so Tab from Add wraps to Skip and focus cycles through the field
  // and the two buttons.
  dialog.SetTabOrder({"btnCancel", "textName", "btnAdd", "lblMessage"});
  dialog.ShowWithin(nullptr);
  QDialog* shown = Shown();
  ASSERT_TRUE(shown);
  QApplication::setActiveWindow(shown);
  dialog.FocusAndSelectAll("textName");
  // Sends each key to whichever widget has focus, as the keyboard would.
  const auto key = [](int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  };
  const auto focused = [] {
    if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) return button->text().toStdString();
    return std::string(qobject_cast<QLineEdit*>(QApplication::focusWidget()) ? "field" : "other");
  };

  // The text passed to AddTextField becomes the field's accessible name.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(shown->findChild<QLineEdit*>())->text(QAccessible::Name),
            "Your Name");
  // Return in the field presses Add, Enter on Add presses it again, Return on Skip presses Skip,
  // and Escape in the field skips, which gives the four entries expected below.
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Add");
  key(Qt::Key_Enter);
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Skip");
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  EXPECT_EQ(focused(), "field");
  key(Qt::Key_Escape);
  EXPECT_EQ(pressed, (std::vector<std::string>{"Add", "Add", "Skip", "Skip"}));
}
