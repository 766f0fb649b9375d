/*
 * Each tick sets its own period: FirstFrameMs until a presenter has painted, then WatchMs when
 * DrawAhead() returns true, else PartMs (zero).
 */
#include "app/DrawAheadTimer.h"

#include "app/App.h"

DrawAheadTimer::DrawAheadTimer(App& app) : app(app) {}

void DrawAheadTimer::Action() {
  GamePresenter* presenter = app.Presenter.get();
  const int period = !presenter || !presenter->Painted() ? FirstFrameMs
                     : presenter->DrawAhead()           ? WatchMs
                                                        : PartMs;
  if (Period() != period) SetPeriod(period);
}
