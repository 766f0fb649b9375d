#pragma once

namespace platform {
class Sound;
}

// The game's four sounds, each loaded once on first use and shared for the
// run; nullptr when its file is missing. A sound is decoded in the
// background: played before that is done, it is heard once it is.
namespace SoundAssets {

platform::Sound* FlipPiece();
platform::Sound* CorrectSound();
platform::Sound* FlipBoard();
platform::Sound* GameOver();

// Plays a sound unless the player muted the game (read at this moment);
// a volume of 0 to 100 is set first, a negative one leaves it as it is.
void PlayUnlessMuted(platform::Sound* sound, int volume = -1);

// Starts loading the four sounds and sets each to its own current volume,
// so that they are decoded before the first game event plays one. Returns
// without waiting for decoding.
void Preload();

// Drops every loaded sound, stopping decoding that still runs, so the next
// calls try their files again. At quit, before the application object
// goes, and in tests that change the resources folder.
void Forget();

}  // namespace SoundAssets
