// Pemola's entry point: the App of the run, the application object with its
// events handed to the App, and the event loop until a quit has completed.
#include "app/App.h"
#include "app/MenuBar1.h"
#include "platform/Application.h"
#include "platform/ApplicationIcon.h"
#include "platform/Resources.h"
#include "platform/Translations.h"
#include "view/PictureAssets.h"

int main(int argc, char** argv) {
  int status = 0;
  // Outlives the application object: the views go before what shows the game.
  App pemola;
  {
    platform::Application app(argc, argv);
    // In the player's language, before any window or text is made.
    const platform::Translations translations(platform::Translations::ShippedFolder());
    // Decoded while the windows and fonts are made.
    PictureAssets::LoadFirstScreenInBackground();
    QApplication::setApplicationName("Pemola");
    QApplication::setDesktopFileName("com.larkfen.pemola");
    platform::SetApplicationIcon(platform::ResourcesFolder() + "/Icon.png");
    platform::MenuBar::SetApplicationMenuBar([&pemola](QWidget* window) { return MenuBar1::CreateFor(pemola, window); });
    app.OnOpen = [&pemola] { pemola.Event_Open(); };
    app.OnClose = [&pemola] { pemola.Event_Close(); };
    app.OnDeactivate = [&pemola] { pemola.Event_Deactivate(); };
    status = app.Run();
    pemola.StopTimers();
    pemola.Desktop.reset();
  }
  // What showed the game goes before the game.
  pemola.ForgetGame();
  return status;
}
