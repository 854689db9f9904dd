// ALSA, which SDL's audio uses on Linux, prints its own error lines to stderr when the machine has
// no sound card (eight of them for a missing "default" device). The game says once, on its own
// log, that it runs silent; this keeps ALSA's lines out of the player's terminal.
#pragma once

namespace engine {

// Gives ALSA a handler that drops its error lines. Call before SDL opens its audio. Does nothing
// where ALSA's library is not installed (SDL then uses no ALSA either).
void silenceAlsaErrors();

}  // namespace engine
