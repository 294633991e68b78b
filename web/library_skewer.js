// The game's calls into the page. Each forwards to SkewerPage (skewer_page.js), turning
// pointers into strings and arrays on the way.
mergeInto(LibraryManager.library, {
  skw_canvas_width: function () { return SkewerPage.canvas.width; },
  skw_canvas_height: function () { return SkewerPage.canvas.height; },
  skw_pixel_ratio: function () { return SkewerPage.pixelRatio(); },

  skw_sprite_add__deps: ['$FS'],
  skw_sprite_add: function (id, path, frames, width, height) {
    var svg = FS.readFile(UTF8ToString(path), { encoding: 'utf8' });
    SkewerPage.addSprite(id, svg, frames, width, height);
  },
  skw_sprites_rasterise: function (ppu) { SkewerPage.rasteriseAll(ppu); },

  skw_frame_begin: function (x, y, w, h) { SkewerPage.beginFrame(x, y, w, h); },
  skw_draw_sprite: function (id, frame, l, t, r, b, mx, my, cr, cg, cb, a) {
    SkewerPage.drawSprite(id, frame, l, t, r, b, mx, my, cr, cg, cb, a);
  },
  skw_fill_rect: function (l, t, r, b, cr, cg, cb, a) {
    SkewerPage.fillRect(l, t, r, b, cr, cg, cb, a);
  },
  skw_draw_text: function (font, text, x, baseline, size, align, cr, cg, cb, a) {
    SkewerPage.drawText(font, UTF8ToString(text), x, baseline, size, align, cr, cg, cb, a);
  },

  skw_surface_create: function (w, h) { return SkewerPage.createSurface(w, h); },
  skw_surface_exists: function (id) { return SkewerPage.surfaceExists(id) ? 1 : 0; },
  skw_surface_free: function (id) { SkewerPage.freeSurface(id); },
  skw_target: function (id) { SkewerPage.setTarget(id); },
  skw_target_clear: function (cr, cg, cb, a) { SkewerPage.clearTarget(cr, cg, cb, a); },
  skw_draw_surface: function (id, l, t, r, b, a) { SkewerPage.drawSurface(id, l, t, r, b, a); },

  skw_sound_add: function (id, pcm, frames, rate) {
    SkewerPage.sound.add(id, HEAP16.subarray(pcm >> 1, (pcm >> 1) + frames * 2), frames, rate);
  },
  skw_sound_play: function (id, gain) { SkewerPage.sound.play(id, gain); },
  skw_sound_loop: function (id, gain) { SkewerPage.sound.loop(id, gain); },
  skw_sound_stop: function (id) { SkewerPage.sound.stop(id); },
  skw_sound_gain: function (id, gain) { SkewerPage.sound.gain(id, gain); },

  skw_clock_minutes: function () {
    var now = new Date();
    return now.getHours() * 60 + now.getMinutes();
  },
  skw_language: function (out, size) { stringToUTF8(SkewerPage.language(), out, size); },
  skw_message_box: function (title, text) {
    window.alert(UTF8ToString(title) + '\n\n' + UTF8ToString(text));
  },
  skw_open_url: function (url) {
    return window.open(UTF8ToString(url), '_blank', 'noopener') ? 1 : 0;
  },

  skw_storage_read: function (key) {
    var text = SkewerPage.storage.read(UTF8ToString(key));
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  },
  skw_storage_write: function (key, text) {
    return SkewerPage.storage.write(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0;
  },
  skw_storage_remove: function (key) {
    return SkewerPage.storage.remove(UTF8ToString(key)) ? 1 : 0;
  },

  skw_finished: function (state) { SkewerPage.finished(UTF8ToString(state)); },
});
