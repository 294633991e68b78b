#pragma once

namespace platform {

// ALSA prints every failed probe of a missing sound card to stderr through its own error
// handler; this replaces that handler with a silent one (when ALSA is installed at all), so the
// game's own one-line notice is what a player without sound sees.
void quietAlsaErrors();

}  // namespace platform
