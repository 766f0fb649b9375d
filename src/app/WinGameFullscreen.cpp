#include "app/WinGameFullscreen.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "store/WindowManager.h"
#include "platform/CarbonWindowAttributes.h"
#include "view/GameView.h"

WinGameFullscreen* WinGameFullscreen::Instance(App& app) {
  if (!app.FullscreenWindow) new WinGameFullscreen(app);
  return IfOpen(app);
}

WinGameFullscreen* WinGameFullscreen::IfOpen(const App& app) {
  return static_cast<WinGameFullscreen*>(app.FullscreenWindow);
}

WinGameFullscreen::WinGameFullscreen(App& app) : GameWindow(app, app.FullscreenWindow, 64, 64) {
  // Qt rebuilds a native window whose flags change, so the attributes are
  // set before the window first shows rather than when it opens.
  CarbonWindowAttributes::Attribute(this, CarbonWindowAttributes::NoTitleBar, true);
  CarbonWindowAttributes::Attribute(this, CarbonWindowAttributes::NoShadow, true);
  viewLayout = AddView();
  WatchMouseMoves(gameView);
  // Not part of the layout: shown at an edge it lies over the view.
  menuBar = MenuBar1::CreateFor(app, this);
  menuBar->hide();
}

void WinGameFullscreen::ShowOnFrontScreen() {
  QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : nullptr;
  if (!screen) screen = QApplication::primaryScreen();
  if (screen) setGeometry(screen->geometry());
  showFullScreen();
}

// Without leaving fullscreen on the way, and without showing the window
// anew: either would flash it and take the keyboard from a dialog in front.
void WinGameFullscreen::FitToScreen() {
  if (QScreen* s = screen()) setGeometry(s->geometry());
  setWindowState(windowState() | Qt::WindowFullScreen);
}

bool WinGameFullscreen::MenuBarVisible() const { return menuBar->isVisible(); }

void WinGameFullscreen::SetMenuBarVisible(bool visible) {
  if (visible != menuBar->isVisible()) {
    menuBar->setVisible(visible);
    if (visible) {
      menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
      menuBar->raise();
    }
  }
  PlaceView();
}

// Where the bar stays (on any screen but the first) the view starts below
// it, so the bar hides none of the header.
void WinGameFullscreen::PlaceView() {
  const int top = menuBar->isVisible() && MenuBarWanted() ? menuBar->sizeHint().height() : 0;
  if (viewLayout->contentsMargins().top() != top) viewLayout->setContentsMargins(0, top, 0, 0);
}

bool WinGameFullscreen::MenuBarWanted() const { return WindowManager::GetScreenForWindow(this) != 0; }

void WinGameFullscreen::Event_Open() { SetMenuBarVisible(MenuBarWanted()); }

void WinGameFullscreen::Event_MouseMove(int x, int y) {
  const int W = gameView->width();
  const int H = gameView->height();
  const bool atEdge = y < 1 || x < 1 || x > W - 2 || y > H - 2;
  if (atEdge) {
    if (!MenuBarVisible()) SetMenuBarVisible(true);
  } else if (MenuBarVisible()) {
    SetMenuBarVisible(MenuBarWanted());
  }
}

// It has no close box, but the window system may close it all the same (a
// window manager's close key). While it is the game window that ends the
// program, as the normal window's close box does; left alone the game would
// run on without a window.
void WinGameFullscreen::Event_CancelClose(bool quitting) {
  Closed(quitting);
}

void WinGameFullscreen::resizeEvent(QResizeEvent* event) {
  platform::WindowWidget::resizeEvent(event);
  if (menuBar->isVisible()) menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
  PlaceView();
}

void WinGameFullscreen::moveEvent(QMoveEvent* event) {
  platform::WindowWidget::moveEvent(event);
  PlaceView();
}
