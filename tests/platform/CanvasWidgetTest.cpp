// The drawing canvas as Qt delivers to it: keys become one-character
// strings, only a press that asks for tracking gets its drag and release,
// and UpdateNow paints what is still to be painted.
#include "platform/CanvasWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "support/DesktopSession.h"

namespace {

// Records every key and pointer event the canvas passes on as strings that tests compare whole,
// and collects the region of every paint.
class RecordingCanvas : public platform::CanvasWidget {
 public:
  void Paint(platform::Graphics&) override {}

  // Sends the press straight to the widget, without focus or a shown window; text is what Qt would
  // have typed, and it is empty for keys that type nothing.
  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(this, &press);
  }
  void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held) {
    // Both the local point and its global mapping are given, so the event is consistent wherever
    // the widget lies.
    QMouseEvent event(type, QPointF(x, y), mapToGlobal(QPointF(x, y)), button, held, Qt::NoModifier);
    QApplication::sendEvent(this, &event);
  }

  std::vector<std::string> keys;
  std::vector<std::string> pointer;
  // What Event_MouseDown returns; true asks the canvas to track that press.
  bool track = false;
  QRegion painted;

 protected:
  // Adds up each paint's region before the base class paints, so a test can see exactly what was
  // painted since it last cleared painted.
  void paintEvent(QPaintEvent* event) override {
    painted += event->region();
    CanvasWidget::paintEvent(event);
  }
  void Event_KeyDown(const std::string& key) override { keys.push_back(key); }
  bool Event_MouseDown(int x, int y) override {
    pointer.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return track;
  }
  void Event_MouseDrag(int x, int y) override { pointer.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); }
  void Event_MouseUp(int x, int y) override { pointer.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
  void Event_MouseMove(int x, int y) override { pointer.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
};

}  // namespace

TEST(CanvasWidgetTest, EveryKeyButALoneModifierArrivesAsOneCharacter) {
  struct Case {
    int key;
    QString text;
    std::vector<std::string> arrives;
  };
  // Keys with empty text still arrive, so the canvas maps them itself; Escape gives the same
  // character with or without text, and a modifier pressed alone delivers nothing.
  const Case cases[] = {
      {Qt::Key_P, "P", {"P"}},
      {Qt::Key_Space, " ", {" "}},
      {Qt::Key_3, "3", {"3"}},
      {Qt::Key_Escape, "", {"\x1b"}},
      {Qt::Key_Escape, "\x1b", {"\x1b"}},
      {Qt::Key_Left, "", {"\x1c"}},
      {Qt::Key_Down, "", {"\x1f"}},
      {Qt::Key_PageDown, "", {"\x0c"}},
      {Qt::Key_F5, "", {"\x10"}},
      {Qt::Key_Return, "\r", {"\r"}},
      {Qt::Key_Shift, "", {}},
      {Qt::Key_Control, "", {}},
      {Qt::Key_CapsLock, "", {}},
  };
  // A new canvas for each case keeps keys from earlier cases out of the comparison.
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    canvas.Key(c.key, c.text);
    EXPECT_EQ(canvas.keys, c.arrives) << "key " << std::hex << c.key;
  }
}

TEST(CanvasWidgetTest, OnlyATrackedLeftPressGetsItsDragAndRelease) {
  struct Case {
    const char* what;
    bool track;
    Qt::MouseButton button;
    std::vector<std::string> arrives;
  };
  // When tracked, the held move to (20,-5) outside the widget is a drag and the release still
  // arrives; when untracked, both are moves and there is no up; the right button gives no down at
  // all.
  const Case cases[] = {
      {"tracked", true, Qt::LeftButton, {"down 10,10", "drag 20,-5", "up 30,-5", "move 40,40"}},
      {"not tracked", false, Qt::LeftButton, {"down 10,10", "move 20,-5", "move 40,40"}},
      {"right button", true, Qt::RightButton, {"move 20,-5", "move 40,40"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    canvas.resize(100, 100);
    canvas.track = c.track;
    // Every case sends the same four events in the same order: press, held move, release, then a
    // free move.
    canvas.Mouse(QEvent::MouseButtonPress, 10, 10, c.button, c.button);
    canvas.Mouse(QEvent::MouseMove, 20, -5, Qt::NoButton, c.button);
    canvas.Mouse(QEvent::MouseButtonRelease, 30, -5, c.button, Qt::NoButton);
    canvas.Mouse(QEvent::MouseMove, 40, 40, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(canvas.pointer, c.arrives) << c.what;
  }
}

// A transition hands the window only what changes, and so relies on the
// window showing everything asked for before it began.
TEST(CanvasWidgetTest, UpdateNowPaintsWhatIsStillPendingAndNothingElse) {
  // Waits until the event loop has painted, so that the pending area is used up before UpdateNow.
  const auto paintedByTheEventLoop = [](RecordingCanvas& c) {
    ASSERT_TRUE(desktop_session::WaitUntil([&] { return !c.painted.isEmpty(); }));
  };
  struct Case {
    const char* what;
    std::function<void(RecordingCanvas&)> before;
    QRegion now;  // what UpdateNow then paints
  };
  // The whole canvas is 100 by 80 from the resize below; a rectangle inside a pending whole adds
  // nothing, and resizing to 120 by 90 leaves the new whole pending.
  const Case cases[] = {
      {"nothing asked", [](RecordingCanvas&) {}, QRegion()},
      {"a rectangle", [](RecordingCanvas& c) { c.RefreshRect(10, 20, 30, 40); }, QRect(10, 20, 30, 40)},
      {"the whole canvas", [](RecordingCanvas& c) { c.Refresh(); }, QRect(0, 0, 100, 80)},
      {"a rectangle within the whole",
       [](RecordingCanvas& c) {
         c.Refresh();
         c.RefreshRect(10, 20, 30, 40);
       },
       QRect(0, 0, 100, 80)},
      {"a rectangle the event loop painted",
       [&](RecordingCanvas& c) {
         c.RefreshRect(10, 20, 30, 40);
         paintedByTheEventLoop(c);
       },
       QRegion()},
      {"the whole the event loop painted",
       [&](RecordingCanvas& c) {
         c.Refresh();
         paintedByTheEventLoop(c);
       },
       QRegion()},
      {"a new size", [](RecordingCanvas& c) { c.resize(120, 90); }, QRect(0, 0, 120, 90)},
      {"carried out already",
       [](RecordingCanvas& c) {
         c.RefreshRect(10, 20, 30, 40);
         c.UpdateNow();
       },
       QRegion()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingCanvas canvas;
    canvas.resize(100, 80);
    canvas.show();
    // The first show paints; waiting for it and then clearing painted makes each case start with
    // nothing pending.
    ASSERT_TRUE(desktop_session::WaitUntil([&] { return !canvas.painted.isEmpty(); })) << "first shown";
    canvas.painted = QRegion();
    c.before(canvas);
    // Cleared again so that only UpdateNow's painting is compared, not anything the case itself
    // painted, as the last case does.
    canvas.painted = QRegion();
    canvas.UpdateNow();
    EXPECT_EQ(canvas.painted, c.now);
  }
}
