#pragma once

#include <cstdint>

// The browser's side of the web back end: functions of the page's JavaScript library
// (web/library_skewer.js), called with pixel coordinates and plain numbers.
extern "C" {
// Canvas size in device pixels and the device's pixels per CSS pixel.
int skw_canvas_width();
int skw_canvas_height();
double skw_pixel_ratio();

// Sprites: the SVG file of each, rasterised by the browser at a density in pixels per unit.
void skw_sprite_add(int id, const char* svgPath, int frames, double width, double height);
void skw_sprites_rasterise(double pixelsPerUnit);

void skw_frame_begin(double clipX, double clipY, double clipW, double clipH);
void skw_draw_sprite(int id, int frame, double left, double top, double right, double bottom,
                     int mirrorX, int mirrorY, int r, int g, int b, double alpha);
void skw_fill_rect(double left, double top, double right, double bottom, int r, int g, int b,
                   double alpha);
// Text at a baseline; align 0 left, 1 centre, 2 right.
void skw_draw_text(int font, const char* utf8, double x, double baseline, double pixelSize,
                   int align, int r, int g, int b, double alpha);

int skw_surface_create(int width, int height);
int skw_surface_exists(int id);
void skw_surface_free(int id);
void skw_target(int id);  // -1 is the screen
void skw_target_clear(int r, int g, int b, double alpha);
void skw_draw_surface(int id, double left, double top, double right, double bottom, double alpha);

// Sounds: PCM made by the synthesiser; gains are final (sound gain times group volume).
void skw_sound_add(int id, const std::int16_t* stereo, int frames, int sampleRate);
void skw_sound_play(int id, double gain);
void skw_sound_loop(int id, double gain);
void skw_sound_stop(int id);
void skw_sound_gain(int id, double gain);

// Device.
int skw_clock_minutes();  // minutes since local midnight
void skw_language(char* out, int size);
void skw_message_box(const char* title, const char* text);
int skw_open_url(const char* url);

// Storage: one browser-storage entry per file; a write replaces the entry whole or not at all.
char* skw_storage_read(const char* key);  // malloc'd, or null when absent
int skw_storage_write(const char* key, const char* text);
int skw_storage_remove(const char* key);

// The run ended (its frame count reached): the state text for whoever drives the page.
void skw_finished(const char* stateText);
}
