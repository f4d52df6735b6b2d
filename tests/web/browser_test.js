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
const Icon = {line: 0, iconMode: 2, floodFill: 3, ellipse: 5, text: 6, exit: 7,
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
  constructor(context, env, width, height) {
    this.context = context;
    this.env = env;
    this.viewport = {width, height};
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
    await this.page.goto(this.env.server.url, {waitUntil: 'load'});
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

  // The middle of the page pixels that show framebuffer pixel (x, y).
  async pagePoint(x, y) {
    const box = await this.canvasBox();
    return [box.left + (x + 0.5) * box.width / ScreenWidth,
            box.top + (y + 0.5) * box.height / ScreenHeight];
  }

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
// The drawing of drawFourObjects as the script host replays its file.
function drawingScreen(env) { return referenceScreen(env, 'drawing.txt'); }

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
    await s.waitForScreen((shown) => pixel(shown, 321, 239) === 0 && pixel(shown, 322, 241) === White
        ? null : 'tip ' + pixel(shown, 321, 239) + ', face ' + pixel(shown, 322, 241),
        'no arrow cursor at the pointer');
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
  await s.chooseIcon(Icon.leaveIconMode);
  await s.leave();

  await s.reload();
  await s.expectScreen(startScreen(env), 'the screen after the reload');
  await s.chooseIcon(Icon.iconMode);
  await s.chooseIcon(Icon.loadDrawing);
  await s.typeLine('WEB.DAT');
  await s.click(...FormOk);
  await s.chooseIcon(Icon.leaveIconMode);
  await s.leave();
  await s.expectScreen(drawn, 'the loaded drawing');

  // The file, as the browser saves it.
  const downloads = fs.mkdtempSync(path.join(env.work, 'downloads-'));
  const cdp = await s.page.browser().target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
                 {behavior: 'allow', downloadPath: downloads, browserContextId: context.id});
  await s.page.select('#files', 'WEB.DAT');
  await s.page.click('#download');
  await expectFile(path.join(downloads, 'WEB.DAT'),
                   fs.readFileSync(path.join(env.reference, 'WEB.DAT')),
                   'the download of WEB.DAT vs the file the Linux program saves');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));

  // And back: the Linux program's file, uploaded into a page of its own
  // and loaded there, shows the same drawing.
  const other = await context.browser().createBrowserContext();
  try {
    const t = new Session(other, env, 800, 600);
    await t.open();
    await t.upload(path.join(env.reference, 'WEB.DAT'));
    await t.chooseIcon(Icon.iconMode);
    await t.chooseIcon(Icon.loadDrawing);
    await t.typeLine('WEB.DAT');
    await t.click(...FormOk);
    await t.chooseIcon(Icon.leaveIconMode);
    await t.leave();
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
    for (let y = y1; y <= y2; ++y) rows += shown.slice(y * ScreenWidth + x1, y * ScreenWidth + x2 + 1);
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
    return off.length === 0 ? null : off.length + ' dots off the grid lines, the first at ' + off[0];
  }, 'no grid of 20');

  // The exit icon ends the program; the page says so and starts it afresh.
  await s.chooseIcon(Icon.exit);
  await waitFor(async () => {
    const said = await s.page.$eval('#status', (e) => e.textContent);
    const restart = await s.page.$eval('#restart', (e) => !e.hidden && e.offsetWidth > 0);
    const state = await s.state();
    return state === 'ended' && /ended/.test(said) && restart ? null
        : 'state ' + state + ', the page says "' + said + '", ' +
          (restart ? 'a way' : 'no way') + ' to start again';
  }, 'the end of the program');
  const heap = await s.page.evaluate(() => HEAP8.length);
  for (let run = 0; run < 2; ++run) {
    await s.page.click('#restart');
    await s.page.waitForFunction(() => vgadraw.state === 'running', {timeout: StepTimeoutMs});
    await s.settle();
    await s.expectScreen(startScreen(env), 'the fresh start');
    await s.chooseIcon(Icon.exit);
    await s.page.waitForFunction(() => vgadraw.state === 'ended', {timeout: StepTimeoutMs});
  }
  check(await s.page.evaluate(() => HEAP8.length) === heap, 'the heap grew over the restarts');
  check(s.errors.length === 0, 'page errors: ' + s.errors.join('; '));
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
  const startTask = await taskSeconds();
  const start = process.hrtime.bigint();
  // The measuring window: nothing is sent to the page in it.
  await new Promise((r) => setTimeout(r, IdleSeconds * 1000));
  const busy = (await taskSeconds()) - startTask;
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
