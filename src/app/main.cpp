// Pemola's entry point: the application object, its events handed to App,
// and the event loop until a quit has completed.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "platform/Application.h"
#include "platform/ApplicationIcon.h"
#include "platform/Resources.h"

int main(int argc, char** argv) {
  int status = 0;
  {
    platform::Application app(argc, argv);
    QApplication::setApplicationName("Pemola");
    QApplication::setDesktopFileName("com.larkfen.pemola");
    platform::SetApplicationIcon(platform::ResourcesFolder() + "/Icon.png");
    platform::MenuBar::SetApplicationMenuBar(MenuBar1::CreateFor);
    app.OnOpen = App::Event_Open;
    app.OnClose = App::Event_Close;
    app.OnDeactivate = App::Event_Deactivate;
    status = app.Run();
    App::DelayPreload.reset();
    App::tmrDC.reset();
  }
  // No view takes an event any more; what shows the game goes before the game.
  App::ForgetGame();
  return status;
}
