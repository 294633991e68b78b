// The page side of the web back end: canvas drawing, sprites rasterised from their SVG files,
// web fonts, Web Audio, browser storage, and pointer and key input handed to the game.
'use strict';

var SkewerPage = (function () {
  var GUTTER = 2;  // transparent pixels between frames, so scaling never bleeds a neighbour in
  var FONT_FAMILIES = ['SkewerGeneral', 'SkewerTiny'];
  var MAX_ASPECT = 4 / 3;  // the widest view the game is laid out for is 3 wide by 4 high

  var canvas = document.getElementById('game');
  var screen = canvas.getContext('2d');
  var ctx = screen;
  var clipped = false;
  var scratch = document.createElement('canvas');
  var scratchCtx = scratch.getContext('2d');

  function rgba(r, g, b, a) {
    return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')';
  }

  // ---- canvas size: the largest portrait area of the window, in device pixels ----
  function pixelRatio() {
    return window.devicePixelRatio || 1;
  }

  function fitCanvas() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w * MAX_ASPECT > h) w = Math.round(h / MAX_ASPECT);
    var dpr = pixelRatio();
    var pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    if (canvas.width !== pw || canvas.height !== ph) {
      canvas.width = pw;
      canvas.height = ph;
      clipped = false;  // a resized canvas loses its state
      ctx = screen;
    }
  }

  // ---- sprites ----
  var sprites = [];
  var pendingImages = 0, loadedImages = 0;
  var wantedPpu = 0;
  var rasterQueue = [];

  function addSprite(id, svg, frames, width, height) {
    var s = { frames: frames, width: width, height: height, image: null, bitmap: null,
              framePx: 0, frameH: 0, ppu: 0 };
    sprites[id] = s;
    var img = new Image();
    pendingImages++;
    var url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    img.onload = img.onerror = function () {
      URL.revokeObjectURL(url);
      loadedImages++;
      if (img.naturalWidth > 0) {
        s.image = img;
        if (wantedPpu > 0 && rasterQueue.indexOf(id) < 0) rasterQueue.push(id);
      }
    };
    img.src = url;
  }

  function rasterise(s, ppu) {
    var fw = Math.max(1, Math.round(s.width * ppu)), fh = Math.max(1, Math.round(s.height * ppu));
    if (scratch.width < fw * s.frames || scratch.height < fh) {
      scratch.width = Math.max(scratch.width, fw * s.frames);
      scratch.height = Math.max(scratch.height, fh);
    }
    scratchCtx.clearRect(0, 0, scratch.width, scratch.height);
    // The whole strip at the target size, so the browser draws the vectors sharp at it.
    scratchCtx.drawImage(s.image, 0, 0, fw * s.frames, fh);
    var packed = document.createElement('canvas');
    packed.width = (fw + GUTTER) * s.frames;
    packed.height = fh;
    var pc = packed.getContext('2d');
    for (var f = 0; f < s.frames; f++)
      pc.drawImage(scratch, f * fw, 0, fw, fh, f * (fw + GUTTER), 0, fw, fh);
    s.bitmap = packed;
    s.framePx = fw;
    s.frameH = fh;
    s.ppu = ppu;
  }

  function rasteriseAll(ppu) {
    wantedPpu = ppu;
    rasterQueue = [];
    for (var id = 0; id < sprites.length; id++)
      if (sprites[id] && sprites[id].image) rasterQueue.push(id);
  }

  // Rasterises queued sprites for at most `budgetMs`; the rest wait for the next frame and the
  // old pictures are drawn scaled meanwhile.
  function rasteriseSome(budgetMs) {
    var until = performance.now() + budgetMs;
    while (rasterQueue.length && performance.now() < until) {
      var s = sprites[rasterQueue.shift()];
      if (s && s.image && s.ppu !== wantedPpu) rasterise(s, wantedPpu);
    }
    return rasterQueue.length;
  }

  function drawSprite(id, frame, l, t, r, b, mx, my, cr, cg, cb, a) {
    var s = sprites[id];
    if (!s || !s.bitmap) {
      // Needed before its turn: made at once.
      if (s && s.image && wantedPpu > 0) rasterise(s, wantedPpu);
      if (!s || !s.bitmap) return;
    }
    var w = r - l, h = b - t;
    var sx = frame * (s.framePx + GUTTER);
    var target = ctx;
    var tinted = !(cr === 255 && cg === 255 && cb === 255);
    if (tinted) {
      // Multiply the colour in on a scratch copy, then keep the picture's own alpha.
      var tw = Math.ceil(w), th = Math.ceil(h);
      if (tintCanvas.width < tw || tintCanvas.height < th) {
        tintCanvas.width = Math.max(tintCanvas.width, tw);
        tintCanvas.height = Math.max(tintCanvas.height, th);
      }
      tintCtx.globalCompositeOperation = 'copy';
      tintCtx.drawImage(s.bitmap, sx, 0, s.framePx, s.frameH, 0, 0, w, h);
      tintCtx.globalCompositeOperation = 'multiply';
      tintCtx.fillStyle = rgba(cr, cg, cb, 1);
      tintCtx.fillRect(0, 0, w, h);
      tintCtx.globalCompositeOperation = 'destination-in';
      tintCtx.drawImage(s.bitmap, sx, 0, s.framePx, s.frameH, 0, 0, w, h);
    }
    target.globalAlpha = a;
    if (mx || my) {
      target.save();
      target.translate(mx ? r : l, my ? b : t);
      target.scale(mx ? -1 : 1, my ? -1 : 1);
      if (tinted) target.drawImage(tintCanvas, 0, 0, w, h, 0, 0, w, h);
      else target.drawImage(s.bitmap, sx, 0, s.framePx, s.frameH, 0, 0, w, h);
      target.restore();
    } else if (tinted) {
      target.drawImage(tintCanvas, 0, 0, w, h, l, t, w, h);
    } else {
      target.drawImage(s.bitmap, sx, 0, s.framePx, s.frameH, l, t, w, h);
    }
    target.globalAlpha = 1;
  }
  var tintCanvas = document.createElement('canvas');
  var tintCtx = tintCanvas.getContext('2d');

  function fillRect(l, t, r, b, cr, cg, cb, a) {
    ctx.fillStyle = rgba(cr, cg, cb, a);
    ctx.fillRect(l, t, r - l, b - t);
  }

  function drawText(font, text, x, baseline, size, align, cr, cg, cb, a) {
    ctx.font = size.toFixed(2) + 'px ' + FONT_FAMILIES[font];
    ctx.textAlign = align === 0 ? 'left' : align === 1 ? 'center' : 'right';
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = rgba(cr, cg, cb, a);
    ctx.fillText(text, x, baseline);
  }

  function beginFrame(x, y, w, h) {
    ctx = screen;
    if (clipped) screen.restore();
    screen.setTransform(1, 0, 0, 1, 0, 0);
    screen.globalAlpha = 1;
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, canvas.width, canvas.height);
    screen.save();
    screen.beginPath();
    screen.rect(x, y, w, h);
    screen.clip();
    clipped = true;
  }

  // ---- off-screen surfaces ----
  var surfaces = {};
  var nextSurface = 1;

  function createSurface(w, h) {
    var c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    var id = nextSurface++;
    surfaces[id] = { canvas: c, ctx: c.getContext('2d') };
    return id;
  }

  function setTarget(id) {
    ctx = id >= 0 && surfaces[id] ? surfaces[id].ctx : screen;
  }

  function clearTarget(cr, cg, cb, a) {
    ctx.clearRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.fillStyle = rgba(cr, cg, cb, a);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  }

  function drawSurface(id, l, t, r, b, a) {
    var s = surfaces[id];
    if (!s) return;
    ctx.globalAlpha = a;
    ctx.drawImage(s.canvas, l, t, r - l, b - t);
    ctx.globalAlpha = 1;
  }

  // ---- sound ----
  var sound = (function () {
    var AudioCtx = window.AudioContext || window.webkitAudioContext;
    var ac = AudioCtx ? new AudioCtx() : null;
    var buffers = {}, loops = {};
    var unlocked = false;

    function add(id, pcm, frames, rate) {
      if (!ac) return;
      var buffer = ac.createBuffer(2, frames, rate);
      var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
      for (var i = 0; i < frames; i++) {
        left[i] = pcm[2 * i] / 32768;
        right[i] = pcm[2 * i + 1] / 32768;
      }
      buffers[id] = buffer;
    }
    function voice(id, gain, loop) {
      var node = ac.createBufferSource();
      node.buffer = buffers[id];
      node.loop = loop;
      var g = ac.createGain();
      g.gain.value = gain;
      node.connect(g).connect(ac.destination);
      node.start();
      return { node: node, gain: g };
    }
    function play(id, gain) {
      // Effects asked for while the page may not sound yet are dropped, not saved up.
      if (ac && buffers[id] && ac.state === 'running') voice(id, gain, false);
    }
    function loop(id, gain) {
      if (!ac || !buffers[id] || loops[id]) return;
      loops[id] = voice(id, gain, true);
    }
    function stop(id) {
      if (!loops[id]) return;
      loops[id].node.stop();
      delete loops[id];
    }
    function setGain(id, gain) {
      if (loops[id]) loops[id].gain.gain.value = gain;
    }
    // Browsers let a page sound only after a touch or a key.
    function unlock() {
      if (!ac || unlocked) return;
      unlocked = true;
      ac.resume();
    }
    function visibility(hidden) {
      if (!ac || !unlocked) return;
      if (hidden) ac.suspend(); else ac.resume();
    }
    return { add: add, play: play, loop: loop, stop: stop, gain: setGain, unlock: unlock,
             visibility: visibility, context: ac };
  })();

  // ---- storage: one entry per file, replaced whole ----
  var storage = {
    read: function (key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    write: function (key, text) {
      try { window.localStorage.setItem(key, text); return true; } catch (e) { return false; }
    },
    remove: function (key) {
      try {
        var had = window.localStorage.getItem(key) !== null;
        window.localStorage.removeItem(key);
        return had;
      } catch (e) { return false; }
    },
  };
  // Ask that the saves outlive the browser's clean-ups of storage it thinks unused.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();

  function language() {
    return (navigator.language || 'en').slice(0, 2);
  }

  // ---- input: one pointer, keys, the back gesture ----
  var module = null;
  var activePointer = null;

  function canvasPoint(e) {
    var rect = canvas.getBoundingClientRect();
    return [(e.clientX - rect.left) * canvas.width / rect.width,
            (e.clientY - rect.top) * canvas.height / rect.height];
  }

  function pointer(phase, e) {
    if (!module) return;
    var p = canvasPoint(e);
    module._skw_touch(phase, p[0], p[1]);
  }

  canvas.addEventListener('pointerdown', function (e) {
    sound.unlock();
    if (e.pointerType === 'touch') goFullScreen();
    // A second finger while the first is down is ignored, as on the desktop.
    if (activePointer !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    activePointer = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    pointer(0, e);
    e.preventDefault();
  });
  canvas.addEventListener('pointermove', function (e) {
    if (e.pointerId === activePointer) pointer(1, e);
  });
  function pointerEnd(e) {
    if (e.pointerId !== activePointer) return;
    activePointer = null;
    pointer(2, e);
  }
  canvas.addEventListener('pointerup', pointerEnd);
  canvas.addEventListener('pointercancel', pointerEnd);
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  var KEY_NAMES = { Escape: 'back', Enter: 'enter', ' ': 'space', ArrowLeft: 'left',
                    ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down' };
  window.addEventListener('keydown', function (e) {
    sound.unlock();
    if (!module || e.repeat || e.ctrlKey || e.metaKey || e.altKey) return;
    var name = KEY_NAMES[e.key] || (/^[0-9]$/.test(e.key) ? e.key : null);
    if (name) module.ccall('skw_key', null, ['string'], [name]);
    if (e.key.length === 1) module.ccall('skw_text', null, ['string'], [e.key]);
    if (name || e.key.length === 1) e.preventDefault();
  });

  // The browser's back (a phone's back key or gesture) is the game's back key: a guard entry
  // in the history takes the step back and is put back at once.
  function guardHistory() {
    history.pushState({ skewerRoad: true }, '');
  }
  window.addEventListener('popstate', function () {
    if (module) module.ccall('skw_key', null, ['string'], ['back']);
    guardHistory();
  });

  function goFullScreen() {
    var el = document.documentElement;
    if (document.fullscreenElement || !el.requestFullscreen) return;
    el.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (window.screen.orientation && window.screen.orientation.lock)
        window.screen.orientation.lock('portrait').catch(function () {});
    }).catch(function () {});
  }

  document.addEventListener('visibilitychange', function () {
    sound.visibility(document.hidden);
  });
  window.addEventListener('resize', fitCanvas);

  // ---- the frame loop ----
  var finishedState = null;
  var frameTimes = [];
  var turbo = 1;

  function finished(state) {
    finishedState = state;
    window.dispatchEvent(new CustomEvent('skewer-finished', { detail: state }));
  }

  function start(m, options) {
    module = m;
    window.skewerStarted = true;
    turbo = options.turbo || 1;
    guardHistory();
    var clock = 0;
    function tick(now) {
      fitCanvas();
      rasteriseSome(8);
      var began = performance.now();
      // A test may run the game faster than real time: several frames per animation frame.
      clock = turbo > 1 ? clock + turbo * 1000 / 60 : now;
      // Four frames of catch-up at most after a stall; a test's run may ask for more.
      var more = module._skw_frame(clock, Math.max(4, turbo));
      frameTimes.push(performance.now() - began);
      if (frameTimes.length > 20000) frameTimes.shift();
      if (!window.skewerFirstFrameMs) window.skewerFirstFrameMs = performance.now();
      if (more) requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  }

  // Waits until every sprite's SVG has been read by the browser, telling the loading bar how
  // far it has come. Rasterising waits for the game: a picture is made when first drawn, the
  // rest a few each frame.
  function whenSpritesReady(progress) {
    return new Promise(function (resolve) {
      function poll() {
        progress(pendingImages ? loadedImages / pendingImages : 1);
        if (loadedImages >= pendingImages) resolve();
        else setTimeout(poll, 10);
      }
      poll();
    });
  }

  fitCanvas();
  return {
    canvas: canvas, pixelRatio: pixelRatio, addSprite: addSprite, rasteriseAll: rasteriseAll,
    beginFrame: beginFrame, drawSprite: drawSprite, fillRect: fillRect, drawText: drawText,
    createSurface: createSurface, surfaceExists: function (id) { return !!surfaces[id]; },
    freeSurface: function (id) { delete surfaces[id]; }, setTarget: setTarget,
    clearTarget: clearTarget, drawSurface: drawSurface, sound: sound, storage: storage,
    language: language, finished: finished, start: start, whenSpritesReady: whenSpritesReady,
    fontFamilies: FONT_FAMILIES,
    state: function () { return finishedState; },
    frameTimes: function () { return frameTimes.slice(); },
    rasterPending: function () { return rasterQueue.length; },
  };
})();
