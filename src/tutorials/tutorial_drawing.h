#pragma once

#include <span>
#include <string_view>

#include "platform/sprite_catalog.h"
#include "tutorials/lesson_tables.h"

// The small drawing operations every lesson calls. W and H are the room's width and height.

// Marks the rectangle with top-left corner (x, y) and the given size: four corner marks and an
// arrow. "Up", "Down", "Left" and "Right" put the arrow outside the rectangle, pointing at it;
// "CenterUp", "CenterDown", "CenterLeft" and "CenterRight" put it in the middle (the two ends of
// a drag). Any other text draws the corners alone.
void drawTutorialPoint(std::string_view direction, double x, double y, double width, double height);

// Every pointer of a lesson's table whose key (a step, or a line) is `key`.
void drawLessonPointers(std::span<const LessonPointer> pointers, int key, const LessonGeometry& g);

// Black over the whole room at percent / 100; what is drawn next is fully opaque again.
void drawShadowRectangle(double percent);

// A walking figure with two images: one seen from behind for directions 0 and 2, one from the
// front for 1 and 3. Directions are screen diagonals: 0 up-right, 1 down-left, 2 up-left,
// 3 down-right; 0 and 1 are the images mirrored.
void drawWalkingFigure(platform::SpriteId front, platform::SpriteId back, int direction,
                       double frame, double x, double y);

// The walking player, in the figure of the player's gender.
void drawPlayerSpriteIndex(int direction, double frame, double x, double y);

// The portrait beside the story and main-screen lessons' box: speaker 1 the player (frame = the
// gender frame) at the left edge, any other the mentor at the right edge.
void drawTutorialStorySpeakerSprite(int speaker, int genderFrame);

// 0 for "MALE", 1 for "FEMALE".
int genderFrame();

// The shown part of a dialogue line in the box, over a light darkening of the scene, with the
// box of the side and the speaker's name tag. The caller draws the portrait in between.
void drawConversationCover();
void drawConversationBox(int side, int speaker, std::string_view line, int shownCharacters);

// The skip tab with its top right corner at (x, y); frame 1 while held.
void drawSkipButton(double x, double y, bool pressed);
platform::SpriteId skipButtonSprite();

// Black over the whole room at percent / 100.
void drawBlackCover(double percent);
