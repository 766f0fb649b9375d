#include "game/BlankoutTimer.h"

#include "game/GameInstance.h"

void BlankoutTimer::Action() {
  GameInstance* game = ref;
  if (!game) return;
  game->CountDown -= 1;
  game->Report([](GameListener& l) { l.Changed(); });
  // The blankout drops this timer, so it comes last.
  if (game->CountDown <= 0) game->DoBlankout();
}
