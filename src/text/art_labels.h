#pragma once

#include "platform/sprite_catalog.h"

// Words drawn into the art of a few sprites ("TOUCH TO START", "NEW GAME", "LOAD", ...). Each of
// those sprites holds its lettered frames first and then the same frames without lettering; in
// Korean the plain frame is drawn and the word is written over it in Hangul, where the art's
// letters stood.
enum class ArtLabel { TouchToStart, NoSaveData, NewGameButton, LoadButton, Skip, NewGameTitle };

// Draws frame `frame` of a sprite whose first `letteredFrames` frames carry the label, in the
// language shown now. `pressed` moves the Korean word down with a pressed button's face.
void drawLabelledSprite(platform::SpriteId sprite, int frame, int letteredFrames, double x,
                        double y, ArtLabel label, bool pressed = false);
