// Browser tests of the web build, in Debian's chromium, headless, against a server on the
// loopback address:
//   node tests/web/web_test.mjs --site build-web/site --native build/skewer-road [--out DIR]
//   (add --figures to measure instead: first frame, frame times, memory)
// Prints "N passed, N failed" and exits non-zero on any failure.
import { spawnSync, execFile } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const opts = { out: path.join(os.tmpdir(), 'skewer-web-test') };
for (let i = 2; i < process.argv.length; i++) {
  const a = process.argv[i];
  if (a === '--figures') opts.figures = true;
  else opts[a.replace(/^--/, '')] = process.argv[++i];
}
if (!opts.site || !opts.native) {
  console.error('usage: web_test.mjs --site DIR --native BINARY [--out DIR] [--figures]');
  process.exit(2);
}
fs.mkdirSync(opts.out, { recursive: true });
const dataDir = path.join(here, 'data');

// ---- a static server of the built site, plus the tests' input scripts ----
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ttf': 'font/ttf', '.txt': 'text/plain' };
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let file = url.pathname.startsWith('/test-data/')
      ? path.join(dataDir, path.basename(url.pathname))
      : path.join(opts.site, path.normalize(url.pathname));
    if (file.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}
function closeServer(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (found.status === 0) return found.stdout.trim();
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

const browser = await chromium.launch({
  executablePath: findChromium(),
  // The machine's network is closed: no background connections, no component downloads.
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-quic'],
});
let server = await serve();
let base = `http://127.0.0.1:${server.address().port}`;

const PHONES = [
  { name: '360x640@2', width: 360, height: 640, dpr: 2 },
  { name: '412x915@3', width: 412, height: 915, dpr: 3 },
];

async function openPage(phone, query, { serviceWorker = false } = {}) {
  const context = await browser.newContext({
    viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.dpr,
    isMobile: true, hasTouch: true, locale: 'en-US',
    serviceWorkers: serviceWorker ? 'allow' : 'block',
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(`${base}/?${serviceWorker ? '' : 'nosw&'}${query}`);
  return { context, page, errors };
}

const waitFinished = (page, timeout = 180000) =>
  page.waitForFunction(() => window.SkewerPage && SkewerPage.state(), null, { timeout })
    .then(() => page.evaluate(() => SkewerPage.state()));
const stateNow = (page) => page.evaluate(() => Module.UTF8ToString(Module._skw_state()));
const roomOf = (state) => (/^room = (\S+)$/m.exec(state) || [])[1];
async function waitRoom(page, room, framesAfter = 0) {
  await page.waitForFunction((r) => window.skewerStarted &&
    /^room = (\S+)$/m.exec(Module.UTF8ToString(Module._skw_state()))?.[1] === r,
    room, { timeout: 120000 });
  if (framesAfter) {
    const start = Number(/^frame = (\d+)$/m.exec(await stateNow(page))[1]);
    await page.waitForFunction((n) => Number(/^frame = (\d+)$/m.exec(
      Module.UTF8ToString(Module._skw_state()))[1]) >= n, start + framesAfter, { timeout: 60000 });
  }
}

// The native headless build's state after a run; it runs while the browser does its part.
function runNative(args, name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'skewer-native-'));
  const dump = path.join(dir, 'dump.txt');
  return new Promise((resolve, reject) => {
    execFile(opts.native, ['--headless', '--data-dir', path.join(dir, 'data'),
                           '--dump-state', dump, ...args], (err) => {
      if (err) { reject(new Error(`native run failed: ${err.message}`)); return; }
      const text = fs.readFileSync(dump, 'utf8');
      fs.writeFileSync(path.join(opts.out, `${name}-native.txt`), text);
      fs.rmSync(dir, { recursive: true, force: true });
      resolve(text);
    });
  });
}

const results = [];
async function test(name, body) {
  const began = Date.now();
  try {
    await body();
    results.push([name, null]);
    console.log(`ok     ${name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push([name, e]);
    console.log(`FAILED ${name}\n  ${String(e.stack || e).split('\n').slice(0, 6).join('\n  ')}`);
  }
}
function assert(cond, message) {
  if (!cond) throw new Error(message);
}
function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++)
    if (x[i] !== y[i]) return `line ${i + 1}: browser "${x[i]}" vs native "${y[i]}"`;
  return null;
}

// Colours on the canvas itself: a blank, black or single-colour frame has very few.
async function canvasColours(page) {
  return page.evaluate(() => {
    const c = SkewerPage.canvas;
    const copy = document.createElement('canvas');
    copy.width = 90; copy.height = 160;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0, copy.width, copy.height);
    const d = g.getImageData(0, 0, copy.width, copy.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | d[i + 2] >> 3);
    return { colours: seen.size, width: c.width, height: c.height };
  });
}

// ---- the same seed and script give the same state as the native headless build ----
const REPLAYS = [
  { name: 'new-game-story', frames: 3000, seed: 5, input: 'new_game_story.txt', extra: [] },
  { name: 'business-day-autoplay', frames: 2400, seed: 7, room: 'roomInGame', autoplay: true },
];

async function replays() {
  for (const r of REPLAYS) {
    await test(`state after "${r.name}" equals the native build's`, async () => {
      // The 360 x 640 phone at one pixel a point: the same layout as at two, and a quarter of
      // the pixels for the native build to draw in software.
      const phone = { width: 360, height: 640, dpr: 1 };
      let query = `seed=${r.seed}&frames=${r.frames}&turbo=12`;
      const args = ['--platform', 'android',
                    '--display', `${phone.width * phone.dpr}x${phone.height * phone.dpr}@${phone.dpr}`,
                    '--seed', String(r.seed), '--frames', String(r.frames)];
      if (r.input) { query += `&input=/test-data/${r.input}`; args.push('--input', path.join(dataDir, r.input)); }
      if (r.room) { query += `&room=${r.room}`; args.push('--room', r.room); }
      if (r.autoplay) { query += '&autoplay'; args.push('--autoplay'); }
      const nativeRun = runNative(args, r.name);
      const { context, page, errors } = await openPage(phone, query);
      const web = await waitFinished(page);
      const native = await nativeRun;
      fs.writeFileSync(path.join(opts.out, `${r.name}-browser.txt`), web);
      await context.close();
      assert(errors.length === 0, `page errors: ${errors.join('; ')}`);
      assert(new RegExp(`^frame = ${r.frames}$`, 'm').test(web), 'the run did not reach its last frame');
      const diff = firstDifference(web, native);
      assert(diff === null, `states differ at ${diff}`);
    });
  }
}

// ---- title, map and business day drawn at two phone sizes ----
const SCREENS = [
  { name: 'title', query: 'seed=1', room: 'roomIntro', after: 60 },
  { name: 'map', query: 'seed=1&room=roomMain', room: 'roomMain', after: 60 },
  { name: 'business-day', query: 'seed=1&room=roomInGame&autoplay', room: 'roomInGame', after: 600 },
];

async function screenshots() {
  for (const phone of PHONES) {
    for (const s of SCREENS) {
      await test(`${s.name} is drawn at ${phone.name}`, async () => {
        const { context, page, errors } = await openPage(phone, `${s.query}&turbo=12`);
        await waitRoom(page, s.room, s.after);
        const shot = path.join(opts.out, `${s.name}-${phone.name}.png`);
        await page.screenshot({ path: shot });
        const c = await canvasColours(page);
        // Both game fonts drawn as web fonts, none refused for a fallback face.
        const fonts = await page.evaluate(() => [...document.fonts].map((f) => `${f.family} ${f.status}`));
        await context.close();
        assert(errors.length === 0, `page errors: ${errors.join('; ')}`);
        assert(fonts.join() === 'SkewerGeneral loaded,SkewerTiny loaded', `fonts: ${fonts.join(', ')}`);
        assert(c.width === phone.width * phone.dpr && c.height === phone.height * phone.dpr,
               `canvas ${c.width}x${c.height} is not the screen's device pixels`);
        assert(c.colours >= 24, `only ${c.colours} colours on the canvas: blank?`);
      });
    }
  }
}

// ---- touches reach the game in view units, one finger only; back stays in the game ----
async function input() {
  await test('touches arrive in view units, a second finger is ignored, back stays in the game', async () => {
    const phone = PHONES[0];
    const { context, page, errors } = await openPage(phone, 'seed=2&room=roomMain');
    await waitRoom(page, 'roomMain', 10);
    const cdp = await context.newCDPSession(page);
    const box = await page.locator('#game').boundingBox();
    const ppuCss = box.width / 160;  // CSS pixels per view unit
    const at = (ux, uy) => ({ x: box.x + ux * ppuCss, y: box.y + uy * ppuCss, id: 0 });
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const lastTouch = async () => (/^lastTouch = (.*)$/m.exec(await stateNow(page)) || [])[1];
    // Within a pixel: the letterbox may shift the view by part of one.
    const near = (text, ux, uy) => {
      const [x, y] = text.split(', ').map(Number);
      return Math.abs(x - ux) < 0.5 && Math.abs(y - uy) < 0.5;
    };
    const settle = () => page.waitForTimeout(200);
    // One finger: pressed and lifted at view (40, 100).
    await touch('touchStart', [at(40, 100)]);
    await touch('touchEnd', []);
    await settle();
    assert(near(await lastTouch(), 40, 100), `one finger at (40, 100) arrived as ${await lastTouch()}`);
    // A second finger comes down and moves while the first holds still: only the first counts.
    const first = at(60, 120), second = { ...at(120, 200), id: 1 };
    await touch('touchStart', [first]);
    await touch('touchStart', [first, second]);
    await touch('touchMove', [first, { ...second, x: second.x + 20 }]);
    await touch('touchEnd', [first]);
    await touch('touchEnd', []);
    await settle();
    assert(near(await lastTouch(), 60, 120), `the second finger moved the touch: ${await lastTouch()}`);
    // The browser's back is the game's back key; the page itself stays.
    const url = page.url();
    await page.goBack();
    await settle();
    assert(page.url() === url && roomOf(await stateNow(page)), 'back left the game');
    await context.close();
    assert(errors.length === 0, `page errors: ${errors.join('; ')}`);
  });
}

// ---- a save made in the game is there after a reload ----
async function saveSurvivesReload() {
  await test('a save survives a reload', async () => {
    const phone = PHONES[0];
    const { context, page, errors } = await openPage(phone, 'seed=11&room=roomMain');
    await waitRoom(page, 'roomMain', 30);
    // The bottom bar's save button, in canvas pixels (view unit 4.5 pixels at this size).
    const box = await page.locator('#game').boundingBox();
    await page.touchscreen.tap(box.x + 80 * 4.5 / phone.dpr, box.y + 269 * 4.5 / phone.dpr);
    await page.waitForFunction(() => localStorage.getItem('skewer-road/saveMst.sav'), null,
                               { timeout: 10000 });
    const saved = await page.evaluate(() => localStorage.getItem('skewer-road/saveMst.sav'));
    // Another seed makes another forecast; only a loaded save brings the first one back.
    await page.goto(`${base}/?nosw&seed=12&room=roomMain`);
    await waitRoom(page, 'roomMain', 5);
    const state = await stateNow(page);
    await context.close();
    assert(errors.length === 0, `page errors: ${errors.join('; ')}`);
    const weather = (t) => t.split('\n').filter((l) => l.startsWith('weather[')).join('\n');
    assert(weather(saved).length > 0, 'the saved file has no forecast');
    assert(weather(state) === weather(saved), 'the reloaded game does not hold the saved forecast');
    const fresh = await runNative(['--seed', '12', '--room', 'roomMain', '--frames', '5'], 'fresh-seed-12');
    assert(weather(fresh) !== weather(saved), 'seed 12 alone gives the saved forecast: no proof');
  });
}

// ---- offline after the first visit ----
async function offline() {
  await test('starts with the network cut after the first visit', async () => {
    const phone = PHONES[0];
    const { context, page, errors } = await openPage(phone, '', { serviceWorker: true });
    await page.evaluate(async () => {
      const reg = await navigator.serviceWorker.ready;
      return reg.active.state;
    });
    await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith('skewer-road-')),
                               null, { timeout: 30000 });
    await closeServer(server);  // the network is gone
    await page.reload();
    await waitRoom(page, 'roomIntro', 10);
    const c = await canvasColours(page);
    await page.screenshot({ path: path.join(opts.out, 'offline-title.png') });
    await context.close();
    server = await serve();
    base = `http://127.0.0.1:${server.address().port}`;
    assert(errors.length === 0, `page errors: ${errors.join('; ')}`);
    assert(c.colours >= 24, 'the offline page drew nothing');
  });
}

// ---- figures for the notes (not pass/fail) ----
function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}
async function figures() {
  const phone = PHONES[0];
  // First drawn frame, from a blank page: navigation to the first frame the game drew.
  const firsts = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext({ viewport: { width: phone.width, height: phone.height },
      deviceScaleFactor: phone.dpr, isMobile: true, hasTouch: true, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.goto('about:blank');
    await page.goto(`${base}/?nosw`);
    await page.waitForFunction(() => window.skewerFirstFrameMs, null, { timeout: 60000 });
    firsts.push(await page.evaluate(() => window.skewerFirstFrameMs));
    const steps = await page.evaluate(() => window.skewerTimes);
    console.log(`  start-up steps (ms): ${Object.entries(steps).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(', ')}`);
    await context.close();
  }
  console.log(`first drawn frame (ms, 3 cold loads): ${firsts.map((x) => x.toFixed(0)).join(', ')}`);

  // The business day with the built-in player serving, in real time.
  const { context, page } = await openPage(phone, 'seed=7&room=roomInGame&autoplay');
  await waitRoom(page, 'roomInGame', 60);
  // Measured once every picture has been rasterised, as in a day after the first.
  await page.waitForFunction(() => SkewerPage.rasterPending() === 0, null, { timeout: 60000 });
  await page.waitForTimeout(Number(opts.seconds || 40) * 1000);
  const times = (await page.evaluate(() => SkewerPage.frameTimes())).slice(-Number(opts.seconds || 40) * 60).sort((a, b) => a - b);
  console.log(`business-day frame (ms, ${times.length} frames): p50 ${percentile(times, 0.5).toFixed(2)}` +
              ` p99 ${percentile(times, 0.99).toFixed(2)} max ${times[times.length - 1].toFixed(2)}`);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map((m) => [m.name, m.value]));
  const wasm = await page.evaluate(() => Module.HEAP8.length);
  console.log(`memory: JS heap ${(metrics.JSHeapUsedSize / 1048576).toFixed(1)} MiB used of ` +
              `${(metrics.JSHeapTotalSize / 1048576).toFixed(1)}, wasm memory ${(wasm / 1048576).toFixed(1)} MiB`);
  // The tab's whole process (pictures and canvases included): its renderer's resident memory.
  const info = await (await browser.newBrowserCDPSession()).send('SystemInfo.getProcessInfo');
  const rss = info.processInfo.filter((p) => p.type === 'renderer').map((p) => {
    const status = fs.readFileSync(`/proc/${p.id}/status`, 'utf8');
    return Number((/VmRSS:\s+(\d+)/.exec(status) || [0, 0])[1]);
  });
  if (rss.length) console.log(`memory: tab process ${(Math.max(...rss) / 1024).toFixed(0)} MiB resident`);
  console.log(`state at end: ${roomOf(await stateNow(page))}`);
  await context.close();
}

try {
  if (opts.figures) {
    await figures();
  } else {
    await replays();
    await screenshots();
    await input();
    await saveSurvivesReload();
    await offline();
  }
} finally {
  await browser.close();
  await closeServer(server);
}
if (!opts.figures) {
  const failed = results.filter(([, e]) => e).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}
