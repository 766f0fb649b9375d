#include "platform/Dialog.h"

#include <QDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "platform/MenuBar.h"
#include "platform/Window.h"

namespace platform {
namespace {

std::function<void(Dialog&)>& observer() {
  static std::function<void(Dialog&)> fn;
  return fn;
}

// The top-left corner of the content area of a dialog of this size,
// centred on the window and, with its frame, kept within the usable area of
// the window's screen. The dialog's frame is taken to be as wide as the
// window's.
QPoint PlaceOn(const QWidget& window, const QSize& size) {
  const QRect content = window.geometry();
  const QRect frame = window.frameGeometry();
  const QMargins m(content.left() - frame.left(), content.top() - frame.top(), frame.right() - content.right(),
                   frame.bottom() - content.bottom());
  QPoint corner(content.x() + (content.width() - size.width()) / 2,
                content.y() + (content.height() - size.height()) / 2);
  const QScreen* screen = QGuiApplication::screenAt(content.center());
  if (!screen) screen = window.screen();
  if (!screen) return corner;
  const QRect area = screen->availableGeometry();
  corner.setX(std::max(area.left() + m.left(), std::min(corner.x(), area.right() + 1 - m.right() - size.width())));
  corner.setY(std::max(area.top() + m.top(), std::min(corner.y(), area.bottom() + 1 - m.bottom() - size.height())));
  return corner;
}

// Return or Enter on a button that has the keyboard presses that button:
// the default button answers them only while no other button has it.
class PressOnReturn : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    static_cast<QPushButton*>(watched)->click();
    return true;
  }
};

// The room above the first control. A bar taller than that (the desktop's
// font may have a tall line, as Noto Sans has) is set in a smaller size
// until it fits, so that it never covers a control.
void FitAbove(QMenuBar* bar, int room) {
  QFont font = bar->font();
  if (font.pointSizeF() <= 0) font.setPointSizeF(QFontInfo(font).pointSizeF());
  while (bar->sizeHint().height() > room && font.pointSizeF() > 5) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    bar->setFont(font);
  }
}

}  // namespace

struct Dialog::Impl {
  // A parent window that goes away takes its dialogs along.
  QPointer<QDialog> dialog = new QDialog;
  // The controls' area, below the menu bar when there is one.
  QWidget* content = new QWidget(dialog);
  QMenuBar* menuBar = nullptr;
  std::map<std::string, QWidget*> controls;
  std::map<std::string, std::function<void()>> actions;
  bool open = false;
  bool mirrored = false;

  void FitTexts();
  void GrowLabel(QLabel* label);
  void WidenButtonsOf(int row);

  template <class T>
  T* control(const std::string& name) const {
    if (!dialog) return nullptr;
    const auto it = controls.find(name);
    return it == controls.end() ? nullptr : qobject_cast<T*>(it->second);
  }
};

// A text longer than its control (a translation) is shown whole: a label
// wraps and grows downwards, moving what lies below it; a button widens
// towards the left, moving the buttons left of it. Texts that fit keep
// the controls where they were placed. In a language written from right to
// left the controls are then mirrored.
void Dialog::Impl::FitTexts() {
  std::vector<QLabel*> labels;
  for (const auto& [name, control] : controls)
    if (auto* label = qobject_cast<QLabel*>(control)) labels.push_back(label);
  std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() > b->y(); });
  for (QLabel* label : labels) GrowLabel(label);
  // The rows of buttons, where the labels have left them.
  std::vector<int> rows;
  for (const auto& [name, control] : controls)
    if (qobject_cast<QPushButton*>(control) && std::find(rows.begin(), rows.end(), control->y()) == rows.end())
      rows.push_back(control->y());
  for (const int row : rows) WidenButtonsOf(row);
  if (QGuiApplication::isRightToLeft() && !mirrored) {
    mirrored = true;
    for (const auto& [name, control] : controls)
      control->move(content->width() - control->x() - control->width(), control->y());
  }
}

void Dialog::Impl::GrowLabel(QLabel* label) {
  if (label->sizeHint().width() <= label->width()) return;
  label->setWordWrap(true);
  const int needed = label->heightForWidth(label->width());
  const int extra = needed - label->height();
  if (extra <= 0) return;
  const int below = label->y() + label->height();
  for (const auto& [name, control] : controls)
    if (control->y() >= below) control->move(control->x(), control->y() + extra);
  label->resize(label->width(), needed);
  content->setFixedHeight(content->height() + extra);
}

void Dialog::Impl::WidenButtonsOf(int row) {
  std::vector<QPushButton*> buttons;
  for (const auto& [name, control] : controls)
    if (auto* button = qobject_cast<QPushButton*>(control); button && button->y() == row) buttons.push_back(button);
  std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() > b->x(); });
  int right = buttons.front()->x() + buttons.front()->width();
  for (size_t i = 0; i < buttons.size(); ++i) {
    QPushButton* button = buttons[i];
    const int gap = i + 1 < buttons.size() ? button->x() - (buttons[i + 1]->x() + buttons[i + 1]->width()) : 0;
    const int width = std::max(button->width(), button->sizeHint().width());
    button->setGeometry(right - width, button->y(), width, button->height());
    right = button->x() - gap;
  }
}

Dialog::Dialog(const std::string& title, int width, int height) : impl(std::make_unique<Impl>()) {
  impl->dialog->setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(impl->dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  impl->content->setFixedSize(width, height);
  layout->addWidget(impl->content);
  // A dialog to window managers (a sheet would be a utility window, with
  // buttons to minimise and maximise it), with a title and a close box.
  impl->dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
  impl->dialog->setWindowModality(Qt::WindowModal);
  // Escape reaches the cancel button, not QDialog's own reject.
  QObject::connect(impl->dialog, &QDialog::rejected, impl->dialog, [this] {
    if (impl->open) {
      for (auto& [name, widget] : impl->controls)
        if (auto* b = qobject_cast<QPushButton*>(widget); b && b->property("cancel").toBool()) return Press(name);
    }
  });
}

Dialog::~Dialog() {
  if (impl->dialog) impl->dialog->deleteLater();
}

void Dialog::AddLabel(const std::string& name, int left, int top, int width, int height, const std::string& text) {
  auto* label = new QLabel(QString::fromStdString(text), impl->content);
  label->setGeometry(left, top, width, height);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  impl->controls[name] = label;
}

void Dialog::AddTextField(const std::string& name, int left, int top, int width, int height, const std::string& cue) {
  auto* field = new QLineEdit(impl->content);
  field->setGeometry(left, top, width, height);
  field->setPlaceholderText(QString::fromStdString(cue));
  // The cue names the field for screen readers, whatever it holds.
  field->setAccessibleName(QString::fromStdString(cue));
  // A typed or pasted text is kept whole, however long.
  field->setMaxLength(std::numeric_limits<int>::max());
  impl->controls[name] = field;
}

void Dialog::AddButton(const std::string& name, int left, int top, int width, int height, const std::string& caption,
                       Role role, std::function<void()> action) {
  auto* button = new QPushButton(QString::fromStdString(caption), impl->content);
  button->setGeometry(left, top, width, height);
  button->setDefault(role == Role::Default);
  button->setAutoDefault(role == Role::Default);
  button->setProperty("cancel", role == Role::Cancel);
  if (role != Role::Default) button->installEventFilter(new PressOnReturn(button));
  impl->controls[name] = button;
  impl->actions[name] = std::move(action);
  QObject::connect(button, &QPushButton::clicked, button, [this, name] { Press(name); });
}

void Dialog::SetTabOrder(const std::vector<std::string>& names) {
  for (size_t i = 1; i < names.size(); ++i) {
    QWidget* from = impl->control<QWidget>(names[i - 1]);
    QWidget* to = impl->control<QWidget>(names[i]);
    if (from && to) QWidget::setTabOrder(from, to);
  }
}

std::string Dialog::Text(const std::string& name) const {
  if (auto* field = impl->control<QLineEdit>(name)) return field->text().toStdString();
  if (auto* label = impl->control<QLabel>(name)) return label->text().toStdString();
  if (auto* button = impl->control<QPushButton>(name)) return button->text().toStdString();
  return {};
}

namespace {

bool TextWhole(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control))
    return label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                             : label->sizeHint().width() <= label->width();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->sizeHint().width() <= button->width();
  if (auto* field = qobject_cast<const QLineEdit*>(control)) {
    const QMargins m = field->textMargins();
    return field->fontMetrics().horizontalAdvance(field->placeholderText()) + m.left() + m.right() + 8 <= field->width();
  }
  return true;
}

}  // namespace

std::vector<Dialog::Place> Dialog::Places() const {
  std::vector<Place> places;
  for (const auto& [name, control] : impl->controls)
    places.push_back({name, control->x(), control->y(), control->width(), control->height(), TextWhole(control)});
  return places;
}

int Dialog::ContentWidth() const { return impl->content->width(); }

int Dialog::ContentHeight() const { return impl->content->height(); }

void Dialog::SetText(const std::string& name, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (auto* field = impl->control<QLineEdit>(name)) field->setText(t);
  if (auto* label = impl->control<QLabel>(name)) label->setText(t);
}

void Dialog::FocusAndSelectAll(const std::string& name) {
  if (auto* field = impl->control<QLineEdit>(name)) {
    field->setFocus();
    field->selectAll();
  }
}

// The bar lies over the top of the content area, above the first control,
// so the dialog keeps its size with or without it.
void Dialog::SetMenuBarVisible(bool visible) {
  if (!impl->dialog) return;
  if (!impl->menuBar) {
    impl->menuBar = MenuBar::CreateApplicationMenuBarFor(impl->dialog);
    if (!impl->menuBar) return;
  }
  int room = impl->content->height();
  for (const auto& [name, control] : impl->controls) room = std::min(room, control->y());
  FitAbove(impl->menuBar, room);
  impl->menuBar->setGeometry(0, 0, impl->content->width(), std::min(room, impl->menuBar->sizeHint().height()));
  impl->menuBar->setVisible(visible);
  impl->menuBar->raise();
}

bool Dialog::MenuBarVisible() const { return impl->dialog && impl->menuBar && !impl->menuBar->isHidden(); }

void Dialog::ShowWithin(Window* parent) {
  impl->open = true;
  if (impl->dialog) impl->FitTexts();
  if (observer()) return observer()(*this);
  if (!impl->dialog) return;
  if (auto* window = dynamic_cast<QWidget*>(parent)) {
    impl->dialog->setParent(window, impl->dialog->windowFlags());
    impl->dialog->layout()->activate();
    // Placed by its content area: a window manager keeps that where it is
    // asked to be, whatever frame it adds.
    impl->dialog->setGeometry(QRect(PlaceOn(*window, impl->dialog->size()), impl->dialog->size()));
  }
  impl->dialog->show();
}

// The parent takes the keyboard back: without a window manager it would
// fall to the root window, and keys would do nothing until a click.
void Dialog::Close() {
  impl->open = false;
  if (!impl->dialog) return;
  impl->dialog->hide();
  if (QWidget* parent = impl->dialog->parentWidget()) parent->activateWindow();
}

bool Dialog::IsOpen() const { return impl->open; }

void Dialog::Press(const std::string& name) {
  const auto it = impl->actions.find(name);
  if (it != impl->actions.end() && it->second) it->second();
}

void Dialog::SetShowObserver(std::function<void(Dialog&)> fn) { observer() = std::move(fn); }

}  // namespace platform
