// The browser benchmark (scripts/web --bench): RedrawDrawing of the
// 10,000-record drawing in headless Chromium against the Linux figure of the
// same run, the page's load to its first complete frame, and the sizes of
// the .wasm and of everything the page loads.
//   node web_bench.js --site build-web/run --native build-web/host/run/redraw_bench
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const {startServer, stopServer, launchBrowser} = require('../../tests/web/browser.js');

const TimeoutMs = 120000;
const Loads = 7;   // page loads timed; the median is printed

function parseArguments() {
  const args = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) args[argv[i].replace(/^--/, '')] = argv[i + 1];
  return args;
}

function msPerRedraw(line) {
  const m = /RedrawDrawing: ([0-9.]+) ms per redraw of (\d+) records/.exec(line);
  if (!m) throw new Error('no figure in: ' + line);
  return {ms: Number(m[1]), records: Number(m[2])};
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const args = parseArguments();
  const site = path.resolve(args.site);
  const native = path.resolve(args.native);
  // The Linux program builds and saves the drawing beside the page.
  const nativeLine = execFileSync(native, [path.join(site, 'bench.dat')],
                                  {cwd: path.dirname(native), encoding: 'utf8'}).trim();
  const linux = msPerRedraw(nativeLine);

  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vgadraw-bench-'));
  let server = null, browser = null;
  try {
    server = await startServer(site);
    browser = await launchBrowser(path.join(work, 'profile'));

    const page = await browser.newPage();
    await page.goto(server.url + 'bench.html');
    await page.waitForFunction(() => window.benchDone === true, {timeout: TimeoutMs});
    const browserLine = (await page.$eval('#out', (e) => e.textContent)).trim();
    const web = msPerRedraw(browserLine);
    await page.close();

    const firstFrames = [];
    let loaded = 0;
    for (let i = 0; i < Loads; ++i) {
      const context = await browser.createBrowserContext();
      const p = await context.newPage();
      await p.setViewport({width: 800, height: 600});
      await p.goto(server.url, {waitUntil: 'load'});
      await p.waitForFunction(() => Module.vgFirstFrameMs > 0, {timeout: TimeoutMs});
      firstFrames.push(await p.evaluate(() => Module.vgFirstFrameMs));
      loaded = await p.evaluate(() => performance.getEntriesByType('resource')
          .concat(performance.getEntriesByType('navigation'))
          .reduce((sum, e) => sum + e.encodedBodySize, 0));
      await context.close();
    }

    console.log('Linux:   ' + nativeLine);
    console.log('browser: ' + browserLine);
    if (web.records !== linux.records) throw new Error('not the same drawing');
    console.log('RedrawDrawing in the browser / on Linux: ' + (web.ms / linux.ms).toFixed(2));
    console.log('page load to the first complete frame: median ' + median(firstFrames).toFixed(0) +
                ' ms of ' + Loads + ' loads (' + firstFrames.map((v) => v.toFixed(0)).join(' ') + ')');
    const size = (name) => fs.statSync(path.join(site, name)).size;
    console.log('vgadraw.wasm ' + size('vgadraw.wasm') + ' bytes; the page loads ' + loaded +
                ' bytes (vgadraw.js ' + size('vgadraw.js') + ', vgadraw.data ' + size('vgadraw.data') +
                ', index.html ' + size('index.html') + ', page.js ' + size('page.js') + ')');
  } finally {
    if (browser) await browser.close();
    stopServer(server);
    fs.rmSync(work, {recursive: true, force: true});
  }
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exitCode = 1;
});
