// Loads the game: fonts, the program and its pictures and sounds, with a loading bar; then
// starts the frame loop. Query options are for tests: seed, frames, input (a script's URL),
// turbo (game frames per animation frame), room, autoplay.
'use strict';

(function () {
  var params = new URLSearchParams(location.search);
  // Start-up milestones, read by the figures script.
  window.skewerTimes = {};
  var fill = document.getElementById('loading-fill');
  var bar = { download: 0, sprites: 0 };
  function show() {
    fill.style.width = Math.round(100 * (0.7 * bar.download + 0.3 * bar.sprites)) + '%';
  }
  function fail(text) {
    document.getElementById('loading-error').textContent = text;
  }

  // Each font file and the name the game opens it by.
  var FONT_FILES = [{ url: 'fonts/NanumSquareRoundB.ttf', file: 'NanumSquareRoundB.ttf' },
                    { url: 'fonts/SkewerTiny-Bold.ttf', file: 'NanumGothicBold.ttf' }];
  var args = [];
  ['seed', 'frames', 'room'].forEach(function (k) {
    if (params.has(k)) args.push('--' + k, params.get(k));
  });
  if (params.has('autoplay')) args.push('--autoplay');
  if (params.has('input')) args.push('--input', '/input.txt');

  if ('serviceWorker' in navigator && !params.has('nosw'))
    navigator.serviceWorker.register('sw.js').catch(function () {});

  var fetches = FONT_FILES.map(function (f) {
    return fetch(f.url).then(function (r) {
      if (!r.ok) throw new Error(f.url + ': ' + r.status);
      return r.arrayBuffer();
    });
  });
  if (params.has('input')) {
    fetches.push(fetch(params.get('input')).then(function (r) { return r.text(); }));
  }

  var Module = window.Module = {
    canvas: SkewerPage.canvas,
    arguments: args,
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) { bar.download = Number(m[1]) / Math.max(1, Number(m[2])); show(); }
    },
    preRun: [function () {
      Module.addRunDependency('fonts');
      Promise.all(fetches).then(function (loaded) {
        window.skewerTimes.fontsFetched = performance.now();
        Module.FS.mkdirTree('/assets/fonts');
        FONT_FILES.forEach(function (f, i) {
          Module.FS.writeFile('/assets/fonts/' + f.file, new Uint8Array(loaded[i]));
          document.fonts.add(new FontFace(SkewerPage.fontFamilies[i], loaded[i]));
        });
        if (params.has('input')) Module.FS.writeFile('/input.txt', loaded[FONT_FILES.length]);
        Module.removeRunDependency('fonts');
      }).catch(function (e) { fail('Cannot load the game: ' + e.message); });
    }],
    postRun: [function () {
      window.skewerTimes.programStarted = performance.now();
      bar.download = 1;
      Promise.all([document.fonts.ready, SkewerPage.whenSpritesReady(function (p) {
        bar.sprites = p; show();
      })]).then(function () {
        window.skewerTimes.picturesReady = performance.now();
        document.getElementById('loading').className = 'done';
        SkewerPage.start(Module, { turbo: Number(params.get('turbo') || 1) });
      });
    }],
    onAbort: function (what) { fail('The game stopped: ' + what); },
  };

  var script = document.createElement('script');
  script.src = 'skewer-road.js';
  script.onerror = function () { fail('Cannot load the game.'); };
  document.body.appendChild(script);
})();
