// What the browser tests and the browser benchmark share: the static server
// on 127.0.0.1 that serves the web build, started and stopped by its pid,
// and headless Chromium kept off the network.
'use strict';

const fs = require('fs');
const {spawn} = require('child_process');
const puppeteer = require('puppeteer-core');

const ServerTimeoutMs = 30000;

// On the given port, or on one the system picks.
function startServer(site, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1',
                                     '--directory', site], {stdio: ['ignore', 'pipe', 'pipe']});
    let said = '';
    const timer = setTimeout(() => reject(new Error('no server: ' + said)), ServerTimeoutMs);
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const m = /port (\d+)/.exec(said);
      if (m) {
        clearTimeout(timer);
        resolve({process: server, url: 'http://127.0.0.1:' + m[1] + '/'});
      }
    });
    server.stderr.on('data', () => {});   // one line per request
    server.on('exit', (code) => reject(new Error('the server ended with ' + code + ': ' + said)));
  });
}

// Resolves once the server has ended.
function stopServer(server) {
  if (!server || server.process.exitCode !== null || server.process.signalCode !== null) {
    return Promise.resolve();
  }
  const ended = new Promise((resolve) => server.process.once('exit', resolve));
  process.kill(server.process.pid, 'SIGTERM');
  return ended;
}

function findChromium() {
  for (const p of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (p && fs.existsSync(p)) return p;
  }
  throw new Error('no chromium: set CHROMIUM or install it');
}

// Headless, and off the network: no proxy, every host name but the
// loopback address resolving to nothing, no background services.
function launchBrowser(profile) {
  return puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--no-proxy-server',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-default-apps', '--disable-extensions', '--no-first-run',
      '--disable-domain-reliability', '--disable-client-side-phishing-detection',
      '--disable-breakpad', '--metrics-recording-only', '--no-pings', '--mute-audio',
      '--disable-features=Translate,OptimizationHints,MediaRouter,InterestFeedContentSuggestions',
      '--disable-dev-shm-usage',
    ],
  });
}

module.exports = {startServer, stopServer, launchBrowser};
