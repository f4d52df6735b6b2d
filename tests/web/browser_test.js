// The browser tests: the web build of vgadraw in headless Chromium, driven
// through real mouse and key events by puppeteer-core, the page served by a
// static server on 127.0.0.1 that this driver starts and stops by its pid.
//
//   node browser_test.js --site DIR --data DIR --reference DIR [--only NAME]
//
// --site is the web build's page folder (build-web/run), --data the folder
// of the data files it packages (for desktop.inf's icon places), and
// --reference what web_reference_tests wrote for the same session through
// the script host. Each case runs in a browser context of its own, so that
// the drawings one keeps in IndexedDB are not another's. Prints one line per
// case and exits with 1 when any failed.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {startServer, stopServer, launchBrowser} = require('./browser.js');

const ScreenWidth = 640, ScreenHeight = 480;
// Generous: a loaded machine may start and draw slowly.
const StartTimeoutMs = 60000;
const StepTimeoutMs = 20000;
// Between two looks of a wait.
const PollMs = 20;
// How long a check that nothing changes watches: the program answers input
// within a frame or two, and even a busy machine shows a change well within
// this.
const NothingChangesMs = 1000;
const IdleSeconds = 10;
const IdleBusyLimit = 0.03;

// The palette as the canvas shows it; a pixel of another colour is 'x'.
const Palette = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF];
const LightGrey = 7, White = 15, Cyan = 3;

// The points of the session, as tests/web/web_reference_test.cpp has them.
const Away = [600, 450];
const Menu = [60, 40];
const ConfirmOk = [240, 260];
const FormOk = [241, 330];
const FormRing = [223, 332];                // a pixel of the form's "ok" ring
const FormField = [321, 184, 449, 191];     // where the form's first field shows
const Fine = [251, 260];
const Corner = [ScreenWidth - 1, ScreenHeight - 1];   // the cursor shows only its tip there
const Icon = {line: 0, rectangle: 1, iconMode: 2, floodFill: 3, ellipse: 5, text: 6, exit: 7,
              saveDrawing: 0, loadDrawing: 1, leaveIconMode: 6};
const Item = {fillShape: 1, setGrid: 5, showGrid: 6};

function parseArguments() {
  const args = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const required of ['site', 'data', 'reference']) {
    if (!args[required]) throw new Error('--' + required + ' DIR is needed');
  }
  return args;
}

// Where desktop.inf puts icon i: x, y and size, from its little-endian words.
function layoutIcon(layout, i) {
  const word = (k) => layout.readInt16LE(2 * k);
  const entry = 5 + 7 * i;
  return {x: word(entry + 4), y: word(entry + 5), size: word(entry + 6)};
}

// ---- Waits for what the page shows.

class Failure extends Error {}

function check(condition, message) {
  if (!condition) throw new Failure(message);
}

// Waits for the whole of a state: look() answers null when all of it is
// there, else what differs; it is asked at once, then every PollMs, until
// timeoutMs has passed. A failure says what the last look saw.
async function waitFor(look, what, timeoutMs = StepTimeoutMs) {
  const start = Date.now();
  let seen = 'nothing looked at';
  for (let looks = 1; ; ++looks) {
    seen = await look();
    if (seen === null) return;
    if (Date.now() - start >= timeoutMs) {
      throw new Failure(what + ': after ' + (Date.now() - start) + ' ms and ' + looks +
                        ' looks, the last saw: ' + seen);
    }
    await new Promise((r) => setTimeout(r, PollMs));
  }
}

// Checks that something does not happen: look() must answer null at every
// look for holdMs, long enough that a slow machine would have shown the
// change. A failure gives the first answer that was not.
async function staysFor(look, what, holdMs = NothingChangesMs) {
  const start = Date.now();
  for (;;) {
    const seen = await look();
    if (seen !== null) throw new Failure(what + ': after ' + (Date.now() - start) + ' ms: ' + seen);
    if (Date.now() - start >= holdMs) return;
    await new Promise((r) => setTimeout(r, PollMs));
  }
}

// ---- One page of the program.

class Session {
  // touch: a touch screen (and a mouse) instead of a mouse only.
  constructor(context, env, width, height, {touch = false, url = null} = {}) {
    this.context = context;
    this.env = env;
    this.viewport = {width, height, hasTouch: touch};
    this.url = url;
  }

  async open() {
    this.page = await this.context.newPage();
    this.errors = [];
    this.page.on('pageerror', (e) => this.errors.push(String(e)));
    // What the page said, printed when the case fails.
    this.env.log.length = 0;
    this.page.on('console', (m) => this.env.log.push(m.type() + ': ' + m.text()));
    this.page.on('pageerror', (e) => this.env.log.push('error: ' + String(e)));
    await this.page.setViewport(this.viewport);
    await this.page.goto(this.url || this.env.server.url, {waitUntil: 'load'});
    await this.waitUntilRunning();
  }

  async waitUntilRunning() {
    await this.page.waitForFunction(
        () => window.vgadraw && vgadraw.state === 'running' && Module.vgPresents > 0,
        {timeout: StartTimeoutMs});
    await this.settle();
  }

  async reload() {
    await this.page.reload({waitUntil: 'load'});
    await this.waitUntilRunning();
  }

  // Waits until the program has taken every input event sent so far: the
  // host rests only after a quiet moment with nothing left to show. With
  // `since` (an inputs() count from before the events), also until the page
  // has counted at least one event after it.
  async settle(since = -1) {
    await this.page.waitForFunction(
        (since) => vgadraw.state === 'ended' ||
                   ((Module.vgInputs || 0) > since && Module.vgRestInputs !== undefined &&
                    Module.vgRestInputs === (Module.vgInputs || 0)),
        {timeout: StepTimeoutMs, polling: 10}, since);
  }

  async inputs() { return this.page.evaluate(() => Module.vgInputs || 0); }

  async canvasBox() {
    return this.page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
  }

  // The middle of the page pixels that show framebuffer pixel (x, y); with
  // within, that far into them instead.
  async pagePoint(x, y, within = 0.5) {
    const box = await this.canvasBox();
    return [box.left + (x + within) * box.width / ScreenWidth,
            box.top + (y + within) * box.height / ScreenHeight];
  }

  // Where a finger touches pixel (x, y): touch points are rounded to whole
  // page pixels, so a quarter into it, which rounds into it at scale 1 too.
  async fingerPoint(x, y) { return this.pagePoint(x, y, 0.25); }

  async move(x, y) {
    const [px, py] = await this.pagePoint(x, y);
    await this.page.mouse.move(px, py);
    await this.settle();
  }

  // The pointer to (x, y), then a press and a release of the button there.
  async click(x, y, button = 'left') {
    await this.move(x, y);
    const since = await this.inputs();
    await this.page.mouse.down({button});
    await this.page.mouse.up({button});
    await this.settle(since);
  }

  // A press and its release in one task of the page, so that the program
  // cannot poll between them: a click quicker than any poll.
  async instantClick(x, y, button = 'left') {
    await this.move(x, y);
    const since = await this.inputs();
    const [px, py] = await this.pagePoint(x, y);
    await this.page.evaluate((px, py, button) => {
      const canvas = document.getElementById('screen');
      const init = {clientX: px, clientY: py, button, bubbles: true, cancelable: true};
      canvas.dispatchEvent(new MouseEvent('mousedown', init));
      canvas.dispatchEvent(new MouseEvent('mouseup', init));
    }, px, py, button === 'right' ? 2 : 0);
    await this.settle(since);
  }

  async leave() { await this.move(...Away); }

  async chooseIcon(i) {
    const icon = layoutIcon(this.env.layout, i);
    await this.click(icon.x + Math.floor(icon.size / 2), icon.y + Math.floor(icon.size / 2), 'right');
  }

  async chooseMenuItem(k) {
    await this.click(...Menu, 'right');
    await this.click(Menu[0] + 100, Menu[1] + 16 * k + 34);
  }

  async typeLine(text) {
    const since = await this.inputs();
    await this.page.keyboard.type(text);
    await this.page.keyboard.press('Enter');
    await this.settle(since);
  }

  // The canvas as colour indices, one hexadecimal digit per pixel.
  async screen() {
    return this.page.evaluate((palette) => {
      const c = document.getElementById('screen');
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      const index = new Map(palette.map((rgb, i) => [rgb, '0123456789abcdef'[i]]));
      let out = '';
      for (let i = 0; i < data.length; i += 4) {
        out += index.get(data[i] << 16 | data[i + 1] << 8 | data[i + 2]) || 'x';
      }
      return out;
    }, Palette);
  }

  // The screen with the pointer in the bottom right corner, where the
  // cursor covers only the corner pixel, which is left out. One read, at
  // once: to see a state the program moves to, wait for it (expectScreen,
  // waitForScreen).
  async screenWithoutCursor() {
    await this.move(...Corner);
    const s = await this.screen();
    return s.slice(0, -1);
  }

  // Waits until the screen shows what look checks for (null when it does,
  // else what differs); returns the screen it saw.
  async waitForScreen(look, what) {
    let shown = '';
    await waitFor(async () => look(shown = await this.screen()), what);
    return shown;
  }

  // The pointer to the bottom right corner, then waits until the screen
  // shows expected (a screen without its last pixel, as referenceScreen
  // gives).
  async expectScreen(expected, what) {
    await this.move(...Corner);
    await this.waitForScreen((shown) => {
      const d = difference(shown.slice(0, -1), expected);
      return d.count === 0 ? null : d.count + ' pixels differ (page vs expected): ' + d.text;
    }, what);
  }

  async state() { return this.page.evaluate(() => vgadraw.state); }

  // The file through the page's "Upload", until the folder lists it.
  async upload(file) {
    const [chooser] = await Promise.all([this.page.waitForFileChooser(), this.page.click('#upload')]);
    await chooser.accept([file]);
    await this.page.waitForFunction(
        (name) => Array.from(document.querySelectorAll('#files option')).some((o) => o.value === name),
        {timeout: StepTimeoutMs}, path.basename(file));
  }

  async text(selector) { return this.page.$eval(selector, (e) => e.textContent); }

  async expectStatus(expected, what) {
    await waitFor(async () => {
      const said = await this.text('#status');
      return said === expected ? null : 'the status line says "' + said + '"';
    }, what + ': the status line "' + expected + '"');
  }

  // Waits until the page's question shows as expected: each field given
  // (text, problem: patterns; name: the proposed name, null for none; yes:
  // its first button; yesEnabled) as it is.
  async expectQuestion(expected, what) {
    await waitFor(async () => {
      const q = await this.page.evaluate(() => {
        const name = document.getElementById('ask-name');
        return {
          open: document.getElementById('ask').open,
          text: document.getElementById('ask-text').textContent,
          name: name.parentNode.hidden ? null : name.value,
          problem: document.getElementById('ask-problem').textContent,
          yes: document.getElementById('ask-yes').textContent,
          yesEnabled: !document.getElementById('ask-yes').disabled,
        };
      });
      const wrong = Object.keys(expected).filter((k) => expected[k] instanceof RegExp
                                                         ? !expected[k].test(q[k]) : expected[k] !== q[k]);
      return q.open && wrong.length === 0 ? null
          : (q.open ? 'wrong ' + wrong.join(', ') : 'no question') + ': ' + JSON.stringify(q);
    }, what);
  }

  // Answers it with its first button (yes) or "Cancel", until it is gone.
  async answer(yes) {
    await this.page.click(yes ? '#ask-yes' : '#ask-no');
    await waitFor(async () => (await this.page.evaluate(() => document.getElementById('ask').open))
                      ? 'the question still shows' : null, 'the question answered');
  }

  // A file through "Upload" with its chooser only: what follows is the
  // page's to ask.
  async chooseUpload(file) {
    const [chooser] = await Promise.all([this.page.waitForFileChooser(), this.page.click('#upload')]);
    await chooser.accept([file]);
  }

  // Waits until the page keeps exactly expected (a Buffer) under name.
  async expectKept(name, expected, what) {
    await waitFor(async () => {
      const kept = await this.page.evaluate((name) => {
        try { return Array.from(FS.readFile('/drawings/' + name)); } catch (e) { return null; }
      }, name);
      if (!kept) return 'no ' + name;
      return Buffer.from(kept).equals(expected) ? null
          : name + ' holds ' + kept.length + ' bytes, not the ' + expected.length + ' expected';
    }, what);
  }

  async listed() {
    return this.page.$$eval('#files option', (all) => all.map((o) => o.textContent));
  }

  // ---- Touch, at framebuffer points.

  async touchStart(x, y) {
    const since = await this.inputs();
    this.touch = await this.page.touchscreen.touchStart(...await this.fingerPoint(x, y));
    await this.settle(since);
  }

  async touchMove(x, y) {
    const since = await this.inputs();
    await this.touch.move(...await this.fingerPoint(x, y));
    await this.settle(since);
  }

  async touchEnd() {
    const since = await this.inputs();
    await this.touch.end();
    this.touch = null;
    await this.settle(since);
  }

  // A finger down and up at once, as quick a tap as the browser makes.
  async tap(x, y) {
    const since = await this.inputs();
    await this.page.touchscreen.tap(...await this.fingerPoint(x, y));
    await this.settle(since);
  }

  // A finger held at (x, y) until the ring is full and the program has
  // taken the right press; then lifted unless hold.
  async longPress(x, y, hold = false) {
    await this.touchStart(x, y);
    const since = await this.inputs();
    await this.expectRing('full', 'the long press at (' + x + ', ' + y + ')');
    await this.settle(since);
    if (!hold) await this.touchEnd();
  }

  // Waits until the ring is as expected: 'filling' or 'full' around the
  // finger, or null: hidden.
  async expectRing(expected, what) {
    await waitFor(async () => {
      const ring = await this.page.evaluate(() => {
        const r = document.getElementById('ring');
        const b = r.getBoundingClientRect();
        return {hidden: r.hidden, filling: r.classList.contains('filling'), full: r.classList.contains('full'),
                x: b.left + b.width / 2, y: b.top + b.height / 2};
      });
      if (expected === null) return ring.hidden ? null : 'the ring shows: ' + JSON.stringify(ring);
      return !ring.hidden && ring[expected] ? null : 'the ring is ' + JSON.stringify(ring);
    }, what + ': the ring ' + (expected || 'hidden'));
  }

  // The drawing in file name loaded through icon mode, back on the main
  // desktop with the pointer off the canvas.
  async loadInIconMode(name) {
    await this.chooseIcon(Icon.iconMode);
    await this.chooseIcon(Icon.loadDrawing);
    await this.typeLine(name);
    await this.click(...FormOk);
    await this.chooseIcon(Icon.leaveIconMode);
    await this.leave();
  }

  // A mouse button pressed or released where the pointer is.
  async press(button) {
    const since = await this.inputs();
    await this.page.mouse.down({button});
    await this.settle(since);
  }

  async release(button) {
    const since = await this.inputs();
    await this.page.mouse.up({button});
    await this.settle(since);
  }

  async close() { await this.page.close(); }
}

// ---- Checks.

// How many pixels differ, and where the first few are.
function difference(a, b) {
  let count = 0;
  const first = [];
  for (let i = 0; i < Math.min(a.length, b.length); ++i) {
    if (a[i] === b[i]) continue;
    if (++count <= 6) first.push('(' + i % ScreenWidth + ', ' + Math.floor(i / ScreenWidth) + '): ' +
                               a[i] + ' vs ' + b[i]);
  }
  return {count: count + Math.abs(a.length - b.length), text: first.join(' ')};
}

function pixel(screen, x, y) { return parseInt(screen[y * ScreenWidth + x], 16); }

// The script host's screens, without the last pixel (see screenWithoutCursor).
function referenceScreen(env, name) {
  return fs.readFileSync(path.join(env.reference, name), 'latin1').slice(0, -1);
}
function startScreen(env) { return referenceScreen(env, 'start.txt'); }
function messageScreen(env) { return referenceScreen(env, 'message.txt'); }
function iconModeScreen(env) { return referenceScreen(env, 'icon-mode.txt'); }
// The drawing of drawFourObjects as the script host replays its file, and
// as the program started with that file shows it.
function drawingScreen(env) { return referenceScreen(env, 'drawing.txt'); }
function openFailedScreen(env) { return referenceScreen(env, 'open-failed.txt'); }

// Waits until the file holds exactly the bytes expected.
async function expectFile(file, expected, what) {
  await waitFor(() => {
    if (!fs.existsSync(file)) return 'no file';
    const got = fs.readFileSync(file);
    return got.equals(expected) ? null : got.length + ' bytes, not the ' + expected.length +
        ' expected (' + got.toString('hex') + ' vs ' + expected.toString('hex') + ')';
  }, what);
}

// The session of web_reference_test.cpp: a line, a filled ellipse, a flood
// fill and a text; the screen with the drawing is returned.
async function drawFourObjects(s) {
  await s.chooseIcon(Icon.line);
  await s.click(100, 100, 'right');
  await s.click(200, 100);
  await s.leave();
  await s.chooseMenuItem(Item.fillShape);
  await s.click(...ConfirmOk);
  await s.chooseIcon(Icon.ellipse);
  await s.click(300, 200);
  await s.leave();
  await s.chooseIcon(Icon.floodFill);
  await s.click(400, 300);
  await s.leave();
  await s.chooseIcon(Icon.text);
  await s.typeLine('Hi');
  await s.click(...FormOk);
  await s.click(150, 300);
  await s.leave();
}

// How the ended screen looks, in the page: its text, whether it covers the
// program's screen (what is under the screen's middle), how bright the
// screen is drawn, and whether "Start again" lies over the screen.
function endedLooks() {
  const screen = document.getElementById('screen');
  const ended = document.getElementById('ended');
  const r = screen.getBoundingClientRect();
  const under = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 4);
  const b = document.getElementById('restart').getBoundingClientRect();
  const filter = getComputedStyle(screen).filter;
  const m = /brightness\(([\d.]+)\)/.exec(filter);
  return {
    text: document.getElementById('ended-text').textContent,
    covered: !ended.hidden && ended.contains(under),
    filter,
    brightness: m ? Number(m[1]) : 1,
    restartOver: b.width > 0 && b.left >= r.left && b.right <= r.right && b.top >= r.top &&
                 b.bottom <= r.bottom,
  };
}

// ---- The cases.

const cases = [];
function testCase(name, body) { cases.push({name, body}); }

// At the page's smallest scale and at twice it: the canvas as large as fits
// in whole steps, crisp, and the desktop as the script host starts it.
for (const size of [{width: 800, height: 600, scale: 1}, {width: 1400, height: 1100, scale: 2}]) {
  testCase('StartShowsTheScriptHostsStartScreenAtScale' + size.scale, async (env, context) => {
    const s = new Session(context, env, size.width, size.height);
    await s.open();
    const box = await s.canvasBox();
    check(box.width === ScreenWidth * size.scale && box.height === ScreenHeight * size.scale,
          'canvas ' + box.width + ' x ' + box.height + ', not at scale ' + size.scale);
    const rendering = await s.page.evaluate(
        () => getComputedStyle(document.getElementById('screen')).imageRendering);
    check(rendering === 'pixelated', 'image-rendering ' + rendering);
    await s.expectScreen(startScreen(env), 'the start screen');
    // The cursor's tip at the pointer, drawn over the picture only.
    await s.move(321, 239);
    const arrow = (shown) => pixel(shown, 321, 239) === 0 && pixel(shown, 322, 241) === White
        ? null : 'tip ' + pixel(shown, 321, 239) + ', face ' + pixel(shown, 322, 241);
    await s.waitForScreen(arrow, 'no arrow cursor at the pointer');
    check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
  });
}

testCase('ADrawingSavedInIconModeComesBackAfterAReloadAndIsTheLinuxProgramsFile',
         async (env, context) => {
  const s = new Session(context, env, 800, 600);
  await s.open();
  await drawFourObjects(s);
  const drawn = drawingScreen(env);
  check(difference(drawn, startScreen(env)).count > 1000, 'the reference holds no drawing');
  await s.expectScreen(drawn, 'the drawing vs the replay of its file');

  await s.chooseIcon(Icon.iconMode);
  await s.chooseIcon(Icon.saveDrawing);
  const syncs = await s.page.evaluate(() => vgadraw.syncs);
  await s.typeLine('WEB.DAT');
  await s.click(...FormOk);
  await s.page.waitForFunction((n) => vgadraw.syncs > n && !vgadraw.syncing,
                               {timeout: StepTimeoutMs}, syncs);
  // The status line tells the save, until the next press on the screen.
  await s.expectStatus('Saved "WEB.DAT" in this browser.', 'after the save');
  await s.chooseIcon(Icon.leaveIconMode);
  await s.expectStatus('', 'after a press on the screen');
  await s.leave();

  await s.reload();
  await s.expectScreen(startScreen(env), 'the screen after the reload');
  await s.loadInIconMode('WEB.DAT');
  await s.expectScreen(drawn, 'the loaded drawing');

  // The file, as the browser saves it.
  const downloads = fs.mkdtempSync(path.join(env.work, 'downloads-'));
  const cdp = await s.page.browser().target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
                 {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
  await s.page.select('#files', 'WEB.DAT');
  await s.page.click('#download');
  const expected = fs.readFileSync(path.join(env.reference, 'WEB.DAT'));
  await expectFile(path.join(downloads, 'WEB.DAT'), expected,
                   'the download of WEB.DAT vs the file the Linux program saves');
  await s.expectStatus('Downloaded "WEB.DAT" (' + expected.length + ' bytes).', 'after the download');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));

  // And back: the Linux program's file, uploaded into a page of its own
  // and loaded there, shows the same drawing.
  const other = await context.browser().createBrowserContext();
  try {
    const t = new Session(other, env, 800, 600);
    await t.open();
    await t.upload(path.join(env.reference, 'WEB.DAT'));
    await t.loadInIconMode('WEB.DAT');
    await t.expectScreen(drawn, "the Linux program's drawing");
  } finally {
    await other.close();
  }
});

testCase('ADamagedUploadIsRefusedByTheLoaderAndTheProgramRunsOn', async (env, context) => {
  const s = new Session(context, env, 800, 600);
  await s.open();
  const damaged = path.join(env.work, 'BAD.DAT');
  fs.writeFileSync(damaged, Buffer.alloc(25, 0xCE));
  await s.upload(damaged);

  await s.chooseIcon(Icon.iconMode);
  await s.expectScreen(iconModeScreen(env), 'icon mode');
  await s.chooseIcon(Icon.loadDrawing);
  await s.typeLine('BAD.DAT');
  const tones = await s.page.evaluate(() => Module.vgTones || 0);
  await s.click(...FormOk);
  await s.expectScreen(messageScreen(env), 'the screen with the message');
  // The message's beep, its 20 tones on the page's oscillator: the clicks
  // before were the gesture that lets the page sound. The beep is over
  // before the box waits for its button, so no further tone may follow.
  const beeped = async () => await s.page.evaluate(() => Module.vgTones || 0) - tones;
  await waitFor(async () => { const n = await beeped(); return n >= 20 ? null : n + ' tones'; },
                'the beep');
  await staysFor(async () => { const n = await beeped(); return n === 20 ? null : n + ' tones'; },
                 'the beep gave more than 20 tones');
  await s.click(...Fine);
  await s.expectScreen(iconModeScreen(env), 'the screen after the message');

  // The program runs on: back to the main desktop, a line drawn.
  await s.chooseIcon(Icon.leaveIconMode);
  await s.leave();
  await s.chooseIcon(Icon.line);
  await s.click(100, 120, 'right');
  await s.click(300, 120);
  await s.leave();
  await s.waitForScreen((after) => {
    const missing = [100, 150, 300].filter((x) => pixel(after, x, 120) !== White);
    return missing.length === 0 ? null : 'not white at x ' + missing.join(' ');
  }, 'the line at y 120');
  check(await s.state() === 'running', 'the program ended');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

testCase('TheMenuAFormDialogTheExitIconAndAFreshStartAtScale2', async (env, context) => {
  const s = new Session(context, env, 1400, 1100);
  await s.open();
  const before = startScreen(env);
  await s.expectScreen(before, 'the start screen');
  // The menu at a right press on the canvas, however quick: its MENU
  // button's colour-3 ring; a left press outside closes it and leaves the
  // screen as it was.
  await s.instantClick(250, 200, 'right');
  await s.waitForScreen((shown) => pixel(shown, 250 + 66 + 2, 200 + 8 + 12) === Cyan ? null
      : 'the ring shows ' + pixel(shown, 250 + 66 + 2, 200 + 8 + 12), 'no menu');
  await s.click(470, 60);
  await s.expectScreen(before, 'the screen after the menu');

  // "Set grid": the form dialog shows (its "ok" button's colour-3 ring),
  // takes the typed 20 into its field, and goes.
  await s.click(...Menu, 'right');
  await s.click(Menu[0] + 100, Menu[1] + 16 * Item.setGrid + 34);
  const ring = (shown) => pixel(shown, FormRing[0], FormRing[1]);
  const dialog = await s.waitForScreen(
      (shown) => ring(shown) === Cyan ? null : 'the ring shows ' + ring(shown), 'no form dialog');
  const field = (shown) => {
    const [x1, y1, x2, y2] = FormField;
    let rows = '';
    for (let y = y1; y <= y2; ++y) {
      rows += shown.slice(y * ScreenWidth + x1, y * ScreenWidth + x2 + 1);
    }
    return rows;
  };
  await s.page.keyboard.press('Backspace');
  await s.page.keyboard.press('Backspace');
  await s.page.keyboard.press('Backspace');
  await s.typeLine('20');
  await s.waitForScreen((typed) => field(typed) !== field(dialog) ? null : 'the field as it was',
                        'the typed number does not show');
  await s.click(...FormOk);
  await s.expectScreen(before, 'the screen after the dialog');

  // "Show grid": dotted lines across the canvas, 20 pixels apart.
  await s.chooseMenuItem(Item.showGrid);
  await s.click(...ConfirmOk);
  await s.move(...Corner);
  await s.waitForScreen((grid) => {
    const columns = new Map(), rows = new Map(), dots = [];
    for (let y = 17; y < 390; ++y) {
      for (let x = 17; x < 500; ++x) {
        if (pixel(grid, x, y) === LightGrey) continue;
        dots.push([x, y]);
        columns.set(x, (columns.get(x) || 0) + 1);
        rows.set(y, (rows.get(y) || 0) + 1);
      }
    }
    // A line's column or row holds a good share of the canvas's height or width.
    const lines = (counts) => [...counts].filter(([, n]) => n > 100).map(([at]) => at).sort((a, b) => a - b);
    const xs = lines(columns), ys = lines(rows);
    const spaced = (at) => at.every((v, i) => i === 0 || v - at[i - 1] === 20);
    if (!(xs.length >= 20 && ys.length >= 15 && spaced(xs) && spaced(ys))) {
      return 'lines at x ' + xs.join(' ') + ' and y ' + ys.join(' ');
    }
    const off = dots.filter(([x, y]) => !xs.includes(x) && !ys.includes(y));
    return off.length === 0 ? null
        : off.length + ' dots off the grid lines, the first at ' + off[0];
  }, 'no grid of 20');

  // The exit icon ends the program; the page says so and starts it afresh.
  await s.chooseIcon(Icon.exit);
  await waitFor(async () => {
    const state = await s.state();
    const looks = await s.page.evaluate(endedLooks);
    return state === 'ended' && looks.text === 'vgadraw has ended.' && looks.covered &&
           looks.brightness < 0.5 && looks.restartOver ? null
        : 'state ' + state + ', the ended screen ' + JSON.stringify(looks);
  }, 'the ended screen: dimmed, its text and "Start again" over it');
  const heap = await s.page.evaluate(() => HEAP8.length);
  for (let run = 0; run < 2; ++run) {
    await s.page.click('#restart');
    await s.page.waitForFunction(() => vgadraw.state === 'running', {timeout: StepTimeoutMs});
    await s.settle();
    await waitFor(async () => {
      const looks = await s.page.evaluate(endedLooks);
      return !looks.covered && looks.brightness === 1 ? null : 'the screen ' + JSON.stringify(looks);
    }, 'the fresh start, not looking ended');
    await s.expectScreen(startScreen(env), 'the fresh start');
    await s.chooseIcon(Icon.exit);
    await s.page.waitForFunction(() => vgadraw.state === 'ended', {timeout: StepTimeoutMs});
  }
  check(await s.page.evaluate(() => HEAP8.length) === heap, 'the heap grew over the restarts');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

testCase('TheFirstScreenSaysWhatVgadrawIsAndShowsTheHelp', async (env, context) => {
  const s = new Session(context, env, 1366, 768);
  await s.open();
  await waitFor(async () => {
    const shown = await s.page.evaluate(() => ({
      title: document.title,
      heading: document.querySelector('h1').textContent + ': ' +
               document.getElementById('tagline').textContent,
      help: document.getElementById('help-line').textContent.replace(/\s+/g, ' '),
      label: document.querySelector('label[for=files]').textContent,
      list: Array.from(document.querySelectorAll('#files option')).map((o) => o.textContent).join(),
      disabled: ['open', 'download'].filter((id) => document.getElementById(id).disabled).join(),
      status: document.getElementById('status').textContent,
    }));
    const wrong = [];
    if (!/^vgadraw\b.*drawing program/.test(shown.title)) wrong.push('title');
    if (!/^vgadraw: a vector drawing program/.test(shown.heading)) wrong.push('heading');
    for (const said of [/right button on an icon chooses its tool/, /right button on the canvas opens the menu/,
                        /stack of pictures is icon mode, where drawings are saved and loaded/]) {
      if (!said.test(shown.help)) wrong.push('help line without ' + said);
    }
    if (shown.label !== 'Drawings in this browser') wrong.push('label');
    if (shown.list !== 'none yet') wrong.push('list');
    if (shown.disabled !== 'open,download') wrong.push('buttons enabled with no file');
    if (shown.status !== '') wrong.push('status');
    return wrong.length === 0 ? null : wrong.join(', ') + ': ' + JSON.stringify(shown);
  }, 'the first screen');

  // Help: the README's usage in the page, its picture included; closed,
  // the keys are the program's again.
  await s.page.click('#help');
  await waitFor(async () => {
    const help = await s.page.evaluate(() => ({
      open: document.getElementById('help-dialog').open,
      headings: Array.from(document.querySelectorAll('#help-text h3')).map((h) => h.textContent).join('|'),
      text: document.getElementById('help-text').textContent,
      pictures: Array.from(document.querySelectorAll('#help-text img')).map((i) => i.complete && i.naturalWidth),
    }));
    const told = /A press of the right button on an icon chooses its tool/.test(help.text) &&
                 /Save drawing/.test(help.text);
    return help.open && help.headings === 'A first drawing|Using vgadraw|Icon mode|In a browser' && told &&
           help.pictures.length > 0 && help.pictures.every((w) => w > 0) ? null
        : JSON.stringify({open: help.open, headings: help.headings, told, pictures: help.pictures});
  }, 'the help');
  await s.page.click('#help-dialog button');
  await waitFor(async () => (await s.page.evaluate(
      () => !document.getElementById('help-dialog').open &&
            document.activeElement === document.getElementById('screen'))) ? null
      : 'the help open, or the keys elsewhere', 'the help closed');

  // The web app's manifest, with its icons at the sizes it names.
  const app = await s.page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of manifest.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      icons.push(icon.sizes + ' ' + image.naturalWidth + 'x' + image.naturalHeight);
    }
    return {name: manifest.name, display: manifest.display, start: manifest.start_url, icons};
  });
  check(app.name === 'vgadraw' && app.display === 'standalone' && app.start === './',
        'manifest ' + JSON.stringify(app));
  check(app.icons.join() === '192x192 192x192,480x480 480x480', 'icons ' + app.icons.join());
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

// A site of its own (a copy of the build, on its own port) in the browser's
// lasting profile, where an app can be installed.
testCase('AfterOneVisitVgadrawIsInstallableStartsWithTheServerStoppedAndUpdatesItself',
         async (env, context) => {
  const site = fs.mkdtempSync(path.join(env.work, 'site-'));
  fs.cpSync(env.site, site, {recursive: true});
  let server = await startServer(site);
  const port = Number(new URL(server.url).port);
  const lasting = context.browser().defaultBrowserContext();
  const s = new Session(lasting, env, 800, 600, {url: server.url});
  const worker = fs.readFileSync(path.join(site, 'service-worker.js'), 'latin1');
  const version = /var Version = '([0-9a-f]+)'/.exec(worker)[1];
  const files = (/var Files = \[([^\]]*)\]/.exec(worker)[1].match(/'[^']*'/g) || []).length;
  // Waits until the page is controlled by a worker and the caches are the
  // one of the version, with every file.
  const expectKeptBuild = (v, what) => waitFor(async () => {
    // Only a cache that is the one left is opened to count its files:
    // opening one that a worker is removing would make it again, empty.
    const seen = await s.page.evaluate(async () => {
      const names = await caches.keys();
      const out = names.length === 1 ? [names[0] + ' ' + (await (await caches.open(names[0])).keys()).length]
                                     : names;
      return {controlled: navigator.serviceWorker.controller !== null, caches: out.join()};
    });
    return seen.controlled && seen.caches === 'vgadraw-' + v + ' ' + files ? null
        : JSON.stringify(seen) + ', not the ' + files + ' files of ' + v;
  }, what, StartTimeoutMs);
  try {
    await s.open();
    await expectKeptBuild(version, 'the build kept after the first visit');
    const cdp = await s.page.createCDPSession();
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(installabilityErrors));

    await stopServer(server);
    server = null;
    const reached = await s.page.evaluate(() => fetch('no-such-file').then(() => true, () => false));
    check(!reached, 'the server still answers');
    await s.reload();
    await s.expectScreen(startScreen(env), 'the start without the server');

    // A new build served: the next visit brings its worker, which keeps the
    // new files in place of the old; the visit after shows them.
    const newVersion = 'feedface' + version.slice(8);
    fs.writeFileSync(path.join(site, 'service-worker.js'), worker.replace(version, newVersion));
    const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(site, 'index.html'), index.replace('<title>', '<title>(new) '));
    // The server dates its files to the second and answers a browser that
    // asks whether the worker changed since then from those dates: the new
    // build is dated a minute after the old, as a build made later is.
    const later = new Date(fs.statSync(path.join(site, 'vgadraw.js')).mtimeMs + 60000);
    for (const name of ['service-worker.js', 'index.html']) fs.utimesSync(path.join(site, name), later, later);
    server = await startServer(site, port);
    await s.reload();
    await expectKeptBuild(newVersion, 'the new build kept in place of the old');
    await s.expectStatus('A new version of vgadraw is ready: it starts when the page is loaded again.',
                         'the new build kept');
    await s.reload();
    const title = await s.page.evaluate(() => document.title);
    check(title.startsWith('(new) '), 'the page after the update is titled "' + title + '"');
    check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
  } finally {
    if (s.page) await s.close();
    await stopServer(server);
  }
});

testCase('OpenStartsVgadrawWithTheDrawingAsTheCommandLineDoes', async (env, context) => {
  const s = new Session(context, env, 800, 600);
  await s.open();
  await s.upload(path.join(env.reference, 'WEB.DAT'));
  check(await s.page.$eval('#files', (e) => e.value) === 'WEB.DAT', 'the upload is not chosen');

  // While the program runs, Open asks first; "Cancel" leaves it as it was.
  await s.page.evaluate(() => { window.sameRun = true; });
  await s.page.click('#open');
  await s.expectQuestion({text: /^Open "WEB\.DAT"\?.*lost/, name: null, yes: 'Open'}, 'the question of Open');
  await s.answer(false);
  await staysFor(async () => await s.page.evaluate(
      () => window.sameRun === true && vgadraw.state === 'running') ? null
      : 'the page was loaded again or the program ended', '"Cancel" did not leave the program running');
  await s.expectScreen(startScreen(env), 'the screen after "Cancel"');

  await s.page.click('#open');
  await s.expectQuestion({text: /^Open "WEB\.DAT"/}, 'the question of Open');
  await Promise.all([s.page.waitForNavigation({waitUntil: 'load', timeout: StartTimeoutMs}),
                     s.page.click('#ask-yes')]);
  await s.waitUntilRunning();
  const started = await s.page.evaluate(() => ({opened: vgadraw.opened, search: location.search}));
  check(started.opened === 'WEB.DAT' && started.search === '', 'started ' + JSON.stringify(started));
  await s.expectStatus('Opened "WEB.DAT".', 'the start with WEB.DAT');
  await s.expectScreen(drawingScreen(env), 'the screen of the program started with WEB.DAT');

  // A file the program cannot load: the message of icon mode's load over
  // the empty drawing. After the program has ended, Open asks nothing.
  const damaged = path.join(env.work, 'BAD.DAT');
  fs.writeFileSync(damaged, Buffer.alloc(25, 0xCE));
  await s.upload(damaged);
  await s.chooseIcon(Icon.exit);
  await s.page.waitForFunction(() => vgadraw.state === 'ended', {timeout: StepTimeoutMs});
  await s.page.select('#files', 'BAD.DAT');
  await s.page.click('#open');
  await s.page.waitForFunction(() => vgadraw.state === 'running' && vgadraw.opened === 'BAD.DAT',
                               {timeout: StepTimeoutMs});
  await s.expectScreen(openFailedScreen(env), 'the screen with the message');
  check(await s.page.evaluate(() => !document.getElementById('ask').open), 'Open asked after the end');
  await s.click(...Fine);
  await s.expectScreen(startScreen(env), 'the screen after the message');

  // An address naming a path beyond the drawings folder starts the empty
  // drawing and says why.
  await s.page.goto(env.server.url + '?open=' + encodeURIComponent('/data/desktop.inf'), {waitUntil: 'load'});
  await s.waitUntilRunning();
  await s.expectStatus('vgadraw opens drawings of this browser only, not "/data/desktop.inf".',
                       'the start with a path');
  check(await s.page.evaluate(() => vgadraw.opened === null), 'the path was opened');
  await s.expectScreen(startScreen(env), 'the start with a path');

  // A name that begins with "-" is a drawing too, not an option.
  const dashed = path.join(fs.mkdtempSync(path.join(env.work, 'dashed-')), '-WEB.DAT');
  fs.copyFileSync(path.join(env.reference, 'WEB.DAT'), dashed);
  await s.upload(dashed);
  await s.page.select('#files', '-WEB.DAT');
  await s.page.click('#open');
  await s.expectQuestion({text: /^Open "-WEB\.DAT"/}, 'the question of Open');
  await Promise.all([s.page.waitForNavigation({waitUntil: 'load', timeout: StartTimeoutMs}),
                     s.page.click('#ask-yes')]);
  await s.waitUntilRunning();
  await s.expectScreen(drawingScreen(env), 'the screen of the program started with -WEB.DAT');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

testCase('AnUploadIsKeptUnderANameVgadrawLoadsAndReplacesAFileOnlyWhenAsked', async (env, context) => {
  const s = new Session(context, env, 800, 600);
  await s.open();
  const drawing = fs.readFileSync(path.join(env.reference, 'WEB.DAT'));
  const folder = fs.mkdtempSync(path.join(env.work, 'uploads-'));
  const file = (name, bytes) => {
    const at = path.join(folder, name);
    fs.writeFileSync(at, bytes);
    return at;
  };

  // Names the program cannot load and what the page proposes: the first
  // letters and digits (as many as the 11 characters leave beside the
  // extension, up to 8) and the extension, unique.
  const renames = [
    {upload: 'a-long-drawing-name.dat', proposed: 'alongdr.dat'},
    {upload: 'a-long-drawing-name.dat', proposed: 'alongd1.dat'},   // the first one is kept
    {upload: 'my drawing.dat', proposed: 'mydrawi.dat'},
    {upload: 'été 2026.drawing', proposed: 't2026.dra'},
    {upload: 'icons.dat', proposed: 'icons1.dat'},                  // one of the program's own files
  ];
  for (const r of renames) {
    await s.chooseUpload(file(r.upload, drawing));
    await s.expectQuestion({text: new RegExp('^vgadraw cannot load "' + r.upload + '"'), name: r.proposed,
                            yesEnabled: true}, r.upload + ': the proposal');
    await s.answer(true);
    await s.expectKept(r.proposed, drawing, r.upload + ' kept as ' + r.proposed);
  }
  await waitFor(async () => {
    const listed = await s.listed();
    return renames.every((r) => listed.includes(r.proposed) && !listed.includes(r.upload)) ? null
        : 'the list: ' + listed.join(', ');
  }, 'the list of the renamed uploads');

  // The proposal may be edited; a name the program cannot take is not kept.
  await s.chooseUpload(file('another-long-name.dat', drawing));
  await s.expectQuestion({name: 'another.dat'}, 'the proposal');
  const edits = [
    {name: 'TWELVE_CHARS', problem: /at most 11/},
    {name: 'TWO WORDS', problem: /spaces/},
    {name: 'desktop.inf', problem: /vgadraw's own files/},
    {name: '', problem: /Type a name/},
    {name: 'MINE.DAT', problem: /^$/},
  ];
  for (const e of edits) {
    await s.page.$eval('#ask-name', (field) => field.select());
    await s.page.keyboard.press('Backspace');
    await s.page.keyboard.type(e.name);
    await s.expectQuestion({name: e.name, problem: e.problem, yesEnabled: e.name === 'MINE.DAT'},
                           'the name edited to "' + e.name + '"');
  }
  await s.answer(true);
  await s.expectKept('MINE.DAT', drawing, 'the upload kept as MINE.DAT');
  // A renamed upload loads in icon mode by the name it got.
  await s.loadInIconMode('alongdr.dat');
  await s.expectScreen(drawingScreen(env), 'the drawing loaded as alongdr.dat');

  // Over a name in use: asked; "Cancel" keeps the file there, "Replace"
  // puts the new one in its place.
  const other = drawing.subarray(0, 30);
  for (const replace of [false, true]) {
    await s.chooseUpload(file('MINE.DAT', other));
    await s.expectQuestion({text: /^"MINE\.DAT" is already in this browser/, name: null, yes: 'Replace'},
                           'the question of the replace');
    await s.answer(replace);
    await s.expectKept('MINE.DAT', replace ? other : drawing, replace ? '"Replace"' : '"Cancel"');
    await s.expectStatus(replace ? 'Uploaded "MINE.DAT" (30 bytes): Open starts vgadraw with it.'
                                 : 'Upload of "MINE.DAT" cancelled.', replace ? '"Replace"' : '"Cancel"');
  }
  // A new name the program loads is kept as it is, without a question.
  await s.upload(file('PLAIN.DAT', drawing));
  await staysFor(async () => await s.page.evaluate(() => !document.getElementById('ask').open) ? null
      : 'the question is open', 'a loadable name was questioned');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

// Whole steps where they fit, "Fit" filling the room between two of them,
// and never a screen below the fold: the canvas and the help line within
// the window, however small.
testCase('TheScreenFitsTheWindowInWholeStepsOrFilled', async (env, context) => {
  const sizes = [
    {width: 1366, height: 768, size: 'whole', scale: 1},
    {width: 1920, height: 1080, size: 'whole', scale: 2},
    {width: 1366, height: 768, size: 'fit', larger: 1},
    {width: 640, height: 480, size: 'whole', smaller: 1},
  ];
  const s = new Session(context, env, 800, 600);
  await s.open();
  const menuRing = (shown) => pixel(shown, 250 + 66 + 2, 200 + 8 + 12);
  for (const c of sizes) {
    const what = c.width + ' x ' + c.height + ' ' + c.size;
    await s.page.setViewport({width: c.width, height: c.height});
    await s.page.select('#size', c.size);
    await waitFor(async () => {
      const box = await s.page.evaluate(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        const help = document.getElementById('help-line').getBoundingClientRect();
        return {width: r.width, height: r.height, right: r.right, bottom: help.bottom,
                pixelated: getComputedStyle(document.getElementById('screen')).imageRendering};
      });
      const scale = box.width / ScreenWidth;
      const wrong = [];
      if (box.right > c.width || box.bottom > c.height) wrong.push('below the fold');
      // Square pixels from scale 1 up; a smaller screen smoothed, keeping
      // every line in sight.
      if (box.pixelated !== (c.smaller ? 'auto' : 'pixelated')) wrong.push('rendering ' + box.pixelated);
      if (c.scale && (box.width !== ScreenWidth * c.scale || box.height !== ScreenHeight * c.scale)) {
        wrong.push('not at scale ' + c.scale);
      }
      if (c.larger && !(scale > c.larger + 0.2)) wrong.push('not larger than ' + c.larger);
      if (c.smaller && !(scale < c.smaller)) wrong.push('not smaller than ' + c.smaller);
      return wrong.length === 0 ? null : wrong.join(', ') + ': ' + JSON.stringify(box);
    }, what + ': the screen\'s size');
    // The pointer where the picture shows it: the menu at a right press.
    await s.instantClick(250, 200, 'right');
    await s.waitForScreen((shown) => menuRing(shown) === Cyan ? null : 'the ring shows ' + menuRing(shown),
                          what + ': the menu at the press');
    await s.click(470, 60);
    // Below scale 1 the pointer cannot reach the last pixel: its cursor
    // covers the one before too.
    await s.move(...Corner);
    await s.waitForScreen((shown) => {
      const d = difference(shown.slice(0, -2), startScreen(env).slice(0, -1));
      return d.count === 0 ? null : d.count + ' pixels differ: ' + d.text;
    }, what + ': the screen after the menu');
  }
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
});

// The same session by touch and by mouse, each in its own page, ends in the
// same screen: a line (a long press on its icon, a long press for its
// start, a tap for its end), a rectangle stretched by a long press moved,
// and a text typed on the screen keyboard. A long press on the canvas opens
// the menu.
testCase('TouchTapsAndLongPressesDrawAsTheMouseDoes', async (env, context) => {
  const t = new Session(context, env, 800, 600, {touch: true});
  await t.open();
  await t.page.evaluate(() => {
    window.touchesLeftToBrowser = 0;
    for (const type of ['touchstart', 'touchmove', 'touchend']) {
      window.addEventListener(type, (e) => {
        if (e.target.id === 'screen' && !e.defaultPrevented) ++window.touchesLeftToBrowser;
      });
    }
  });
  const middle = (i) => {
    const icon = layoutIcon(env.layout, i);
    return [icon.x + Math.floor(icon.size / 2), icon.y + Math.floor(icon.size / 2)];
  };
  const lineAt = middle(Icon.line);

  // The pointer follows the finger; while the finger is held, the ring
  // fills around it, and goes when the finger lifts.
  await t.touchStart(...lineAt);
  const finger = await t.fingerPoint(...lineAt);
  await waitFor(async () => {
    const ring = await t.page.evaluate(() => {
      const r = document.getElementById('ring');
      const b = r.getBoundingClientRect();
      return {hidden: r.hidden, x: b.left + b.width / 2, y: b.top + b.height / 2};
    });
    return !ring.hidden && Math.abs(ring.x - finger[0]) < 2 && Math.abs(ring.y - finger[1]) < 2 ? null
        : 'the ring ' + JSON.stringify(ring) + ', the finger at ' + finger;
  }, 'the ring at the finger');
  await t.waitForScreen((shown) => pixel(shown, lineAt[0], lineAt[1]) === 0 &&
                                   pixel(shown, lineAt[0] + 1, lineAt[1] + 2) === White ? null
      : 'no arrow cursor at ' + lineAt, 'the pointer at the finger');
  await t.expectRing('full', 'the finger held on the line icon');
  await t.touchEnd();
  await t.expectRing(null, 'the finger lifted');

  await t.longPress(100, 100);
  await t.tap(200, 100);
  await t.tap(...Away);
  await t.longPress(...middle(Icon.rectangle));
  await t.longPress(100, 150, true);
  await t.touchMove(140, 180);
  await t.touchMove(180, 220);
  await t.touchEnd();
  await t.tap(300, 150);
  await t.tap(...Away);
  // A text through the screen keyboard: the text icon, "Keyboard", the line
  // typed, "ok", and a tap where the text goes.
  await t.longPress(...middle(Icon.text));
  await waitFor(async () => (await t.page.evaluate(() => document.getElementById('keyboard').hidden))
                    ? 'no "Keyboard"' : null, 'the screen keyboard offered');
  await (await t.page.$('#keyboard')).tap();
  await waitFor(async () => (await t.page.evaluate(() => document.activeElement.id)) === 'keys' ? null
                    : 'the keys go elsewhere', 'the screen keyboard open');
  await t.typeLine('Hi');
  await t.tap(...FormOk);
  await t.tap(150, 300);
  await t.tap(...Away);
  await t.move(...Corner);
  const touched = await t.waitForScreen((shown) => pixel(shown, 150, 100) === White ? null
      : 'no line at (150, 100)', 'the line drawn by touch');

  // The menu at a long press on the canvas; a tap outside closes it.
  const menuRing = (shown) => pixel(shown, 250 + 66 + 2, 200 + 8 + 12);
  await t.longPress(250, 200);
  await t.waitForScreen((shown) => menuRing(shown) === Cyan ? null : 'the ring shows ' + menuRing(shown),
                        'the menu at the long press');
  await t.tap(470, 60);
  await t.expectScreen(touched.slice(0, -1), 'the screen after the menu');
  const left = await t.page.evaluate(() => window.touchesLeftToBrowser);
  check(left === 0, left + ' touch events on the screen left to the browser to scroll or zoom with');
  check(t.errors.length === 0, 'page errors: ' + t.errors.join('; '));

  const other = await context.browser().createBrowserContext();
  try {
    const m = new Session(other, env, 800, 600);
    await m.open();
    await m.chooseIcon(Icon.line);
    await m.click(100, 100, 'right');
    await m.click(200, 100);
    await m.click(...Away);
    await m.chooseIcon(Icon.rectangle);
    await m.move(100, 150);
    await m.press('right');
    await m.move(140, 180);
    await m.move(180, 220);
    await m.release('right');
    await m.click(300, 150);
    await m.click(...Away);
    await m.chooseIcon(Icon.text);
    await m.typeLine('Hi');
    await m.click(...FormOk);
    await m.click(150, 300);
    await m.click(...Away);
    await m.expectScreen(touched.slice(0, -1), 'the mouse session against the touch session');
  } finally {
    await other.close();
  }
});

// With no input for IdleSeconds, the page's main thread is busy for at most
// IdleBusyLimit of the time (the renderer's own count of its tasks' time).
testCase('AnIdlePageKeepsTheMainThreadAlmostFree', async (env, context) => {
  const s = new Session(context, env, 800, 600);
  await s.open();
  await s.move(...Away);
  const cdp = await s.page.createCDPSession();
  await cdp.send('Performance.enable');
  const taskSeconds = async () => {
    const {metrics} = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const turns = () => s.page.evaluate(() => Module.vgTurns || 0);
  const startTask = await taskSeconds();
  const startTurns = await turns();
  const start = process.hrtime.bigint();
  // The measuring window: nothing is sent to the page in it.
  await new Promise((r) => setTimeout(r, IdleSeconds * 1000));
  const busy = (await taskSeconds()) - startTask;
  // The program waits for input with no timer: its loop takes no turn.
  const idleTurns = (await turns()) - startTurns;
  check(idleTurns === 0, idleTurns + ' turns of the program\'s loop with nothing sent');
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  const share = busy / seconds;
  console.log('  idle: main thread busy ' + (share * 100).toFixed(2) + '% of ' +
              seconds.toFixed(1) + ' s');
  check(share <= IdleBusyLimit, 'busy ' + (share * 100).toFixed(2) + '% of the time');
});

// ---- The run.

async function main() {
  const args = parseArguments();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vgadraw-browser-'));
  const env = {
    reference: args.reference,
    site: args.site,
    layout: fs.readFileSync(path.join(args.data, 'desktop.inf')),
    work,
    log: [],
  };
  let server = null, browser = null, failed = 0;
  try {
    server = env.server = await startServer(args.site);
    browser = await launchBrowser(path.join(work, 'profile'));
    for (const c of cases) {
      if (args.only && c.name.indexOf(args.only) < 0) continue;
      const context = await browser.createBrowserContext();
      const started = Date.now();
      try {
        await c.body(env, context);
        console.log('ok   ' + c.name + ' (' + (Date.now() - started) + ' ms)');
      } catch (e) {
        ++failed;
        console.log('FAIL ' + c.name + ': ' + (e instanceof Failure ? e.message : e.stack));
        for (const line of env.log.slice(-20)) console.log('  page ' + line);
      } finally {
        await context.close();
      }
    }
  } finally {
    if (browser) await browser.close();
    stopServer(server);
    fs.rmSync(work, {recursive: true, force: true});
  }
  console.log(failed ? failed + ' browser test(s) failed' : 'all browser tests passed');
  process.exitCode = failed ? 1 : 0;
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exitCode = 1;
});
