// The steps of a quit on windows of our own: which order the windows are
// offered their close in, and which sequence a request reaches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/QuitSequence.h"
#include "platform/Window.h"

namespace {

// A window that notes its close, and whether a quit was running then.
class NotingWindow : public platform::Window {
 public:
  NotingWindow(std::string windowName, std::vector<std::string>& notes) : name(std::move(windowName)), log(notes) {}
  int32_t Left() const override { return 0; }
  int32_t Top() const override { return 0; }
  int32_t Width() const override { return 0; }
  int32_t Height() const override { return 0; }
  void SetLeft(int32_t) override {}
  void SetTop(int32_t) override {}
  void SetWidth(int32_t) override {}
  void SetHeight(int32_t) override {}
  int32_t MinWidth() const override { return 0; }
  int32_t MinHeight() const override { return 0; }
  int32_t MaxWidth() const override { return 0; }
  int32_t MaxHeight() const override { return 0; }
  void Close() override {
    log.push_back("close " + name + (platform::Application::Quitting() ? ", quitting" : ""));
    // A window's close may ask for a quit itself, as the normal game
    // window's close box does.
    platform::Application::RequestQuit(1);
  }

 private:
  std::string name;
  std::vector<std::string>& log;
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
