#include "platform/WindowWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/Application.h"

namespace platform {

WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);
  for (QScreen* screen : QGuiApplication::screens()) FollowScreen(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    FollowScreen(screen);
    LimitSize();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WindowWidget::LimitSize, Qt::QueuedConnection);
}

void WindowWidget::FollowScreen(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, &WindowWidget::LimitSize);
}

void WindowWidget::SetMaxSize(int width, int height) {
  maxAsked = QSize(width, height);
  LimitSize();
}

// The extent of all screens together: no window needs more.
void WindowWidget::LimitSize() {
  QRect all;
  for (const QScreen* screen : QGuiApplication::screens()) all |= screen->geometry();
  const QSize limit = all.isEmpty() ? maxAsked : maxAsked.boundedTo(all.size()).expandedTo(minimumSize());
  if (limit != maximumSize()) setMaximumSize(limit);
}

// A window manager honours the limit; without one, a client may still make
// the window larger, and the window shrinks back before it paints.
void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (width() > maximumWidth() || height() > maximumHeight()) resize(size().boundedTo(maximumSize()));
}

WindowWidget::~WindowWidget() { Closed(this); }

namespace {

// Qt keeps a rectangle as its corners, so an edge far out plus a size would
// overflow; no window reaches past Qt's largest widget size either way.
int32_t position(int32_t value) { return std::clamp(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }
int32_t extent(int32_t value) { return std::clamp(value, 0, QWIDGETSIZE_MAX); }

}  // namespace

void WindowWidget::SetLeft(int32_t value) { setGeometry(position(value), Top(), Width(), Height()); }

void WindowWidget::SetTop(int32_t value) { setGeometry(Left(), position(value), Width(), Height()); }

void WindowWidget::SetWidth(int32_t value) { setGeometry(Left(), Top(), extent(value), Height()); }

void WindowWidget::SetHeight(int32_t value) { setGeometry(Left(), Top(), Width(), extent(value)); }

void WindowWidget::WatchMouseMoves(QWidget* control) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
}

void WindowWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened) return;
  opened = true;
  Opened(this);
  Event_Open();
}

// A close is never refused, so the window leaves the list first: a quit
// that its own handler asks for finds it closed already.
void WindowWidget::closeEvent(QCloseEvent* event) {
  Closed(this);
  Event_CancelClose(Application::Quitting());
  event->accept();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto* move = static_cast<QMouseEvent*>(event);
    const QPoint p = mapFromGlobal(move->globalPosition().toPoint());
    Event_MouseMove(p.x(), p.y());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace platform
