// A canvas as assistive technology reads it through Qt: the parts it
// describes, where they lie on the screen, tables by row and column,
// presses, parts that come and go, and the messages it says. Events reach
// a reader only over AT-SPI, which the end-to-end test reads.
#include "platform/CanvasAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/CanvasWidget.h"

namespace {

using Node = platform::AccessibleNode;
using Role = platform::AccessibleNode::Role;

// Builds a part with only the fields every test reads; description, shortcut, row, column and
// enabled keep their defaults unless the caller sets them afterwards.
Node Part(const std::string& key, Role role, const std::string& name, platform::Canvas::Rect rect) {
  Node node;
  node.key = key;
  node.role = role;
  node.name = name;
  node.rect = rect;
  return node;
}

// A canvas that describes a button, a line of text and a 2 x 2 table, and
// counts its descriptions and the presses it is given.
class DescribedCanvas : public platform::CanvasWidget {
 public:
  // The size gives childAt and the cell rectangles room inside the widget; the tree is built once
  // here, and tests change it in place and then call Refresh.
  explicit DescribedCanvas(QWidget* parent = nullptr) : CanvasWidget(parent) {
    resize(300, 200);
    Node go = Part("go", Role::Button, "Go", {10, 5, 40, 20});
    go.description = "Starts it";
    go.shortcut = "G";
    tree.children.push_back(go);
    tree.children.push_back(Part("title", Role::Text, "Level 1", {60, 5, 100, 20}));
    Node table = Part("board", Role::Table, "Board", {0, 40, 200, 100});
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) {
        // Keys are the row and column digits, so the cell at row 1, column 0 has key "10", name
        // "cell 2" (1 * 2 + 0) and a rectangle starting at x 0, y 90 (40 + 1 * 50).
        Node cell = Part(std::to_string(r) + std::to_string(c), Role::Cell, "cell " + std::to_string(r * 2 + c),
                         {c * 100, 40 + r * 50, 100, 50});
        cell.row = r;
        cell.column = c;
        table.children.push_back(cell);
      }
    tree.children.push_back(table);
    tree.name = "Game";
  }
  void Paint(platform::Graphics&) override {}

  // Public so that a test can edit the description before calling Refresh.
  Node tree;
  // Counts calls to Event_Describe, showing when, and how often, the accessible side asks for the
  // tree.
  int descriptions = 0;
  std::vector<std::string> presses;

 protected:
  // Returns the tree by value, so each description is a snapshot of the tree at that call.
  Node Event_Describe() override {
    ++descriptions;
    return tree;
  }
  // Records the path it is handed; the press test expects this to be the part's key, "go".
  void Event_AccessiblePress(const std::string& path) override { presses.push_back(path); }
};

class CanvasAccessibleTest : public testing::Test {
 protected:
  // Qt's factory makes the canvas's interface; the first test asserts that the cast succeeds.
  platform::CanvasAccessible& Reader() {
    return *dynamic_cast<platform::CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
  }
  QAccessibleInterface* Child(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i)
      if (parent->child(i)->text(QAccessible::Name) == name) return parent->child(i);
    return nullptr;
  }

  // Each test gets a new canvas, so edits made to its tree do not carry over to the next test.
  DescribedCanvas canvas;
};

}  // namespace

// Asking for the interface must not describe the canvas; reading the role and name together costs
// exactly one description.
TEST_F(CanvasAccessibleTest, QtMakesOneForEveryCanvasAndItDescribesNothingUntilRead) {
  ASSERT_NE(dynamic_cast<platform::CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas)), nullptr);
  EXPECT_EQ(canvas.descriptions, 0);
  EXPECT_EQ(Reader().role(), QAccessible::Canvas);
  EXPECT_EQ(Reader().text(QAccessible::Name), "Game");
  EXPECT_EQ(canvas.descriptions, 1);
}

TEST_F(CanvasAccessibleTest, PartsReadTheirNamesRolesAndPlacesOnTheScreen) {
  canvas.move(0, 0);
  // Parts give rectangles in canvas coordinates and the interface reports screen coordinates, so
  // Go at (10,5) is expected at the canvas's global origin plus (10,5).
  const QPoint origin = canvas.mapToGlobal(QPoint(0, 0));
  QAccessibleInterface& reader = Reader();
  ASSERT_EQ(reader.childCount(), 3);
  QAccessibleInterface* go = reader.child(0);
  EXPECT_EQ(go->text(QAccessible::Name), "Go");
  EXPECT_EQ(go->text(QAccessible::Description), "Starts it");
  EXPECT_EQ(go->role(), QAccessible::Button);
  EXPECT_EQ(go->rect(), QRect(origin + QPoint(10, 5), QSize(40, 20)));
  EXPECT_EQ(go->parent(), &reader);
  EXPECT_EQ(reader.indexOfChild(go), 0);
  EXPECT_EQ(reader.child(1)->role(), QAccessible::StaticText);
  // The point (70,10) lies inside the title's rectangle, which spans x 60 to 159, and outside
  // Go's, which spans x 10 to 49, so childAt picks the title.
  EXPECT_EQ(reader.childAt(origin.x() + 70, origin.y() + 10), reader.child(1));
  // The same part is the same interface each time it is asked for.
  EXPECT_EQ(reader.child(0), go);
}

TEST_F(CanvasAccessibleTest, ATableFindsItsCellsByRowAndColumn) {
  QAccessibleInterface* board = Reader().child(2);
  ASSERT_EQ(board->role(), QAccessible::Table);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->columnCount(), 2);
  QAccessibleInterface* cell = table->cellAt(1, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "cell 2");
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  ASSERT_NE(cell->tableCellInterface(), nullptr);
  EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 1);
  EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 0);
  EXPECT_EQ(cell->tableCellInterface()->table(), board);
  // Row 2 is past the last of the two rows, so there is no cell to find.
  EXPECT_EQ(table->cellAt(2, 0), nullptr);
}

TEST_F(CanvasAccessibleTest, AButtonIsPressedOnceTheEventLoopTurnsAndADisabledOneIsNot) {
  QAccessibleInterface* go = Reader().child(0);
  QAccessibleActionInterface* action = go->actionInterface();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  EXPECT_EQ(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"G"});
  EXPECT_EQ(Reader().child(1)->actionInterface(), nullptr);

  // The press is posted, not delivered, so nothing is recorded until posted events are sent.
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(canvas.presses.empty());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(canvas.presses, std::vector<std::string>{"go"});

  // The edit reaches the existing interface only through Refresh; the same pointer then reads
  // disabled, and a second press is dropped, leaving one.
  canvas.tree.children[0].enabled = false;
  Reader().Refresh();
  EXPECT_TRUE(go->state().disabled);
  action->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(canvas.presses.size(), 1u);
}

TEST_F(CanvasAccessibleTest, APartThatGoesIsForgottenAndOneThatStaysReadsItsNewName) {
  QAccessibleInterface* cell = Reader().child(2)->child(3);
  // The last cell's id is kept so the test can check, after that cell is removed and Refresh runs,
  // that Qt no longer resolves it, while the title keeps its interface.
  const QAccessible::Id cellId = QAccessible::uniqueId(cell);
  QAccessibleInterface* title = Reader().child(1);

  canvas.tree.children[1].name = "Level 2";
  canvas.tree.children[2].children.pop_back();
  Reader().Refresh();
  EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr);
  EXPECT_EQ(Reader().child(2)->childCount(), 3);
  EXPECT_EQ(Reader().child(1), title);
  EXPECT_EQ(title->text(QAccessible::Name), "Level 2");
}

TEST_F(CanvasAccessibleTest, AMessageIsANotificationThatTakesTheLastOnesPlace) {
  // The message becomes a fourth child after the three parts, and it reads as neither invisible
  // nor offscreen.
  Reader().Announce("Right! Level 2.");
  ASSERT_EQ(Reader().childCount(), 4);
  QAccessibleInterface* said = Reader().child(3);
  EXPECT_EQ(said->role(), QAccessible::Notification);
  EXPECT_EQ(said->text(QAccessible::Name), "Right! Level 2.");
  EXPECT_FALSE(said->state().invisible);
  EXPECT_FALSE(said->state().offscreen);
  const QAccessible::Id first = QAccessible::uniqueId(said);

  // A second message replaces the first: there are still four children, and the first message's id
  // no longer resolves.
  Reader().Announce("Paused.");
  Reader().Refresh();
  ASSERT_EQ(Reader().childCount(), 4);
  EXPECT_EQ(Reader().child(3)->text(QAccessible::Name), "Paused.");
  EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
}

TEST_F(CanvasAccessibleTest, PartsOfACanvasThatIsGoneAreNoLongerValid) {
  // Made on the heap so it can be deleted partway through the test; once it is deleted, its
  // child's id no longer resolves.
  auto* other = new DescribedCanvas;
  QAccessibleInterface* go = QAccessible::queryAccessibleInterface(other)->child(0);
  ASSERT_TRUE(go->isValid());
  const QAccessible::Id id = QAccessible::uniqueId(go);
  delete other;
  EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// A canvas with a parent is not a top-level window, yet it must still get a CanvasAccessible that
// lists its three parts.
TEST_F(CanvasAccessibleTest, ACanvasMadeInsideAParentIsReadAsACanvasToo) {
  QWidget parent;
  auto* inside = new DescribedCanvas(&parent);
  parent.show();
  auto* reader = dynamic_cast<platform::CanvasAccessible*>(QAccessible::queryAccessibleInterface(inside));
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->childCount(), 3);
}

TEST_F(CanvasAccessibleTest, WithoutAReaderTheCanvasNeitherDescribesNorSays) {
  // No assistive technology is active here, so AccessibleChanged and Announce must not ask for the
  // tree, even after posted events run.
  ASSERT_FALSE(QAccessible::isActive());
  canvas.AccessibleChanged();
  canvas.Announce("Paused.");
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(canvas.descriptions, 0);
  EXPECT_FALSE(canvas.AccessibilityActive());
}
