// The steps of a quit on windows of our own: which order the windows are
// offered their close in, and which sequence a request reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/QuitSequence.h"
#include "platform/Window.h"
#include "support/FakeWindow.h"

namespace {

// A window that notes its close, and whether a quit was running then. Its
// close asks for a quit itself, as the normal game window's close box does.
struct NotingWindow : FakeWindow {
  NotingWindow(const std::string& name, std::vector<std::string>& notes) {
    onClose = [name, &notes] {
      notes.push_back("close " + name + (platform::Application::Quitting() ? ", quitting" : ""));
      platform::Application::RequestQuit(1);
    };
  }
};

class QuitSequenceTest : public testing::Test {
 protected:
  QuitSequenceTest() {
    platform::Window::SetOpenWindowsSource([this] { return std::vector<platform::Window*>{&game, &dialog}; });
  }
  ~QuitSequenceTest() override { platform::Window::SetOpenWindowsSource(nullptr); }

  std::vector<std::string> notes;
  NotingWindow game{"game", notes};
  NotingWindow dialog{"dialog", notes};
};

}  // namespace

TEST_F(QuitSequenceTest, WindowsCloseLastOpenedFirstThenCloseThenTheEnd) {
  platform::QuitSequence quit([this] { notes.push_back("Close"); },
                              [this](int status) { notes.push_back("ends with " + std::to_string(status)); });
  EXPECT_FALSE(platform::Application::Quitting());
  platform::Application::RequestQuit(0);
  const std::vector<std::string> expected = {"close dialog, quitting", "close game, quitting", "Close", "ends with 0"};
  EXPECT_EQ(notes, expected);
  platform::Application::RequestQuit(2);
  EXPECT_EQ(notes, expected) << "a second request changes nothing";
  EXPECT_TRUE(platform::Application::Quitting());
}

TEST_F(QuitSequenceTest, RequestsReachTheLatestLiveSequence) {
  platform::Window::SetOpenWindowsSource([] { return std::vector<platform::Window*>{}; });
  platform::Application::RequestQuit(0);
  EXPECT_TRUE(notes.empty()) << "without a sequence a request does nothing";
  platform::QuitSequence outer([this] { notes.push_back("outer Close"); }, nullptr);
  {
    platform::QuitSequence inner([this] { notes.push_back("inner Close"); }, nullptr);
    platform::Application::RequestQuit(0);
  }
  EXPECT_FALSE(platform::Application::Quitting()) << "the outer sequence has not run";
  platform::Application::RequestQuit(0);
  EXPECT_EQ(notes, (std::vector<std::string>{"inner Close", "outer Close"}));
}
