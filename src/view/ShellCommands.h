#pragma once

// The commands of the application around the game, and what it decides
// after a lost game. The application implements them, and keys, menu
// entries and dialogs reach them alike, so that each behaves the same
// whichever way it is asked for.
class ShellCommands {
 public:
  virtual ~ShellCommands() = default;

  // Switches between the normal and the fullscreen window; waits, as the
  // game's commands do, while a lost game waits for its name.
  virtual void ToggleFullscreen() = 0;
  virtual void ToggleMute() = 0;
  // Ends the program.
  virtual void Quit() = 0;
  // Whether a lost game waits for the name dialog's answer, which starts
  // the next game: commands that would change the game wait with it.
  virtual bool AwaitsName() const = 0;
  // A wrong answer has ended the game and it shows how it stood: ask for a
  // name when the result earns a place in the table, else start the next
  // game.
  virtual void FollowLostGame() = 0;
};
