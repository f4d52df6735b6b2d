// The page around vgadraw: starts the program in the canvas (with a drawing
// loaded when the visitor opens one, as `vgadraw FILE` does), keeps the
// drawings folder in the browser's IndexedDB, lists its files, downloads
// them, takes uploads into it under names the program can load, sizes the
// screen to the window, shows an ended program as ended and starts it again.
//
// window.vgadraw tells how things stand: state ('loading', 'running',
// 'ended'), status (the program's end), opened (the file it was started
// with), syncs (how many times the folder was written to IndexedDB) and
// syncing.
//
// Everything but window.Module and window.vgadraw stays inside this function:
// the program's own script defines globals of common names (run, ...).
(function() {
'use strict';

var Folder = '/drawings';   // the program's current folder, kept in IndexedDB
var DataFolder = '/data';   // the packaged data files
var ScreenWidth = 640, ScreenHeight = 480;
var MaxNameLength = 11;     // the longest name the program loads
var StatusShownMs = 8000;   // how long a note of what just happened stays
var OpenParameter = 'open'; // index.html?open=NAME starts with NAME loaded

var vgadraw = window.vgadraw = {state: 'loading', status: null, opened: null,
                                syncs: 0, syncing: false};

var $ = function(id) { return document.getElementById(id); };
var canvas = $('screen');
var frame = $('frame');
var statusText = $('status');
var fileList = $('files');
var sizeChoice = $('size');

// ---- The status line: what just happened, until it no longer applies.

var statusTimer = 0;
function say(text, lasting) {
  clearTimeout(statusTimer);
  statusTimer = 0;
  statusText.textContent = text;
  if (text && !lasting) statusTimer = setTimeout(function() { say(''); }, StatusShownMs);
}
canvas.addEventListener('mousedown', function() {
  if (!statusTimer) return;   // a lasting message stays
  say('');
});

// ---- The screen's size.

// The largest whole scale at which the screen fits in the window under the
// bar with the help line below it; "Fit" fills that room with any scale. A
// window too small for scale 1 gets a smaller screen rather than one below
// the fold, smoothed: square pixels would drop whole lines of it.
function fitCanvas() {
  var top = $('top').getBoundingClientRect().bottom;
  var help = $('help-line').getBoundingClientRect().height + 8;
  var room = Math.min(window.innerWidth / ScreenWidth,
                      (window.innerHeight - top - help) / ScreenHeight);
  var scale = sizeChoice.value === 'fit' || room < 1 ? room : Math.floor(room);
  scale = Math.max(scale, 0.25);
  canvas.style.width = Math.floor(ScreenWidth * scale) + 'px';
  canvas.style.height = Math.floor(ScreenHeight * scale) + 'px';
  canvas.classList.toggle('shrunk', scale < 1);
}
try { sizeChoice.value = localStorage.getItem('vgadraw-size') || 'whole'; } catch (e) { /* none */ }
sizeChoice.addEventListener('change', function() {
  try { localStorage.setItem('vgadraw-size', sizeChoice.value); } catch (e) { /* none */ }
  fitCanvas();
  canvas.focus();
});
window.addEventListener('resize', fitCanvas);
fitCanvas();

// The right button is the program's; keys go to the canvas.
canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
canvas.addEventListener('mousedown', function() { canvas.focus(); });

// Browsers allow sound only after a gesture: the audio context is made (or
// resumed) at the first one.
function allowSound() {
  try {
    if (!Module.vgAudioContext) Module.vgAudioContext = new AudioContext();
    if (Module.vgAudioContext.state === 'suspended') Module.vgAudioContext.resume();
  } catch (e) { /* no audio: the speaker stays silent */ }
}
['pointerdown', 'touchend', 'keydown'].forEach(function(type) {
  window.addEventListener(type, allowSound, true);
});

// ---- The folder.

function dataFiles() {
  return FS.readdir(DataFolder).filter(function(n) { return n !== '.' && n !== '..'; });
}

function exists(name) {
  try { return FS.isFile(FS.stat(Folder + '/' + name).mode); } catch (e) { return false; }
}

// The user's files in the folder: everything but the packaged data files.
function userFiles() {
  var data = dataFiles();
  return FS.readdir(Folder).filter(function(name) {
    return data.indexOf(name) < 0 && name !== '.' && name !== '..' && exists(name);
  }).sort();
}

function refreshList() {
  var chosen = fileList.value;
  var names = userFiles();
  fileList.textContent = '';
  names.forEach(function(name) {
    var option = document.createElement('option');
    option.value = option.textContent = name;
    fileList.appendChild(option);
  });
  if (names.length === 0) {
    var none = document.createElement('option');
    none.value = '';
    none.textContent = 'none yet';
    none.disabled = true;
    fileList.appendChild(none);
  }
  fileList.value = names.indexOf(chosen) >= 0 ? chosen : (names[0] || '');
  $('open').disabled = $('download').disabled = names.length === 0;
}
fileList.addEventListener('focus', refreshList);

// Writes the folder to IndexedDB once it has changed; changes made while a
// write runs bring another write after it. The names the program saved are
// told once they are kept.
var syncDue = false, syncTimer = 0, saved = [], afterSync = [];
function scheduleSync() {
  syncDue = true;
  if (!syncTimer && !vgadraw.syncing) syncTimer = setTimeout(sync, 0);
}
function sync() {
  syncTimer = 0;
  syncDue = false;
  vgadraw.syncing = true;
  var told = saved.filter(function(n, i) { return exists(n) && saved.indexOf(n) === i; });
  saved = [];
  FS.syncfs(false, function(error) {
    vgadraw.syncing = false;
    if (error) say('Could not keep the drawings in this browser: ' + error, true);
    else vgadraw.syncs++;
    refreshList();
    if (!error && told.length) {
      say('Saved ' + told.map(function(n) { return '"' + n + '"'; }).join(', ') +
          ' in this browser.');
    }
    if (syncDue) { scheduleSync(); return; }
    var waiting = afterSync;
    afterSync = [];
    waiting.forEach(function(f) { f(); });
  });
}
// Runs f once nothing written is left to keep.
function whenSynced(f) {
  if (!syncDue && !syncTimer && !vgadraw.syncing) f();
  else afterSync.push(f);
}

function inFolder(path) { return typeof path === 'string' && path.indexOf(Folder + '/') === 0; }
function baseName(path) { return path.slice(path.lastIndexOf('/') + 1); }

// Every file the program writes, renames or removes in the folder brings a
// sync, so that a saved drawing survives a reload; the page's own writes
// (the data files, uploads) are not told as saved.
var pageWriting = false;
function watchFolder() {
  var close = FS.close, rename = FS.rename, unlink = FS.unlink;
  var isUser = function(path) {
    return inFolder(path) && dataFiles().indexOf(baseName(path)) < 0;
  };
  FS.close = function(stream) {
    var written = (stream.flags & 3) !== 0;   // O_WRONLY or O_RDWR
    var path = stream.path;
    var result = close.apply(this, arguments);
    if (written && inFolder(path)) {
      if (!pageWriting && isUser(path)) saved.push(baseName(path));
      scheduleSync();
    }
    return result;
  };
  FS.rename = function(from, to) {
    var result = rename.apply(this, arguments);
    var target = to.charAt(0) === '/' ? to : FS.cwd() + '/' + to;
    if (inFolder(target)) {
      if (!pageWriting && isUser(target)) saved.push(baseName(target));
      scheduleSync();
    }
    return result;
  };
  FS.unlink = function(path) {
    var result = unlink.apply(this, arguments);
    scheduleSync();
    return result;
  };
}

function pageWrite(name, bytes) {
  pageWriting = true;
  try { FS.writeFile(Folder + '/' + name, bytes); } finally { pageWriting = false; }
}

// The packaged data files into the folder, fresh at every start, so that no
// upload or earlier run can leave the program without them.
function copyDataFiles() {
  dataFiles().forEach(function(name) { pageWrite(name, FS.readFile(DataFolder + '/' + name)); });
}

// ---- Names the program can load: at most 11 printable characters, no
// folder separator.

function loadable(name) {
  return name.length >= 1 && name.length <= MaxNameLength && /^[!-~]+$/.test(name) &&
         name.indexOf('/') < 0 && name !== '.' && name !== '..';
}

function problemWith(name) {
  if (!name) return 'Type a name.';
  if (name.length > MaxNameLength) {
    return 'The name is ' + name.length + ' characters long; vgadraw loads names of at most ' +
           MaxNameLength + '.';
  }
  if (!loadable(name)) return 'vgadraw cannot take spaces, "/" or letters beyond A to Z in a name.';
  if (dataFiles().indexOf(name) >= 0) return '"' + name + '" is one of vgadraw\'s own files.';
  return '';
}

// A name the program can load for an uploaded file: the first letters and
// digits of its name (eight, or fewer where the extension needs the room)
// and up to three of its extension, made unique with a number.
function proposeName(original) {
  var dot = original.lastIndexOf('.');
  var plain = function(s) { return s.replace(/[^A-Za-z0-9]/g, ''); };
  var extension = dot > 0 ? plain(original.slice(dot + 1)).slice(0, 3) : '';
  extension = extension ? '.' + extension : '';
  var stem = plain(dot > 0 ? original.slice(0, dot) : original) || 'DRAWING';
  var room = Math.min(8, MaxNameLength - extension.length);
  var taken = function(n) { return exists(n) || dataFiles().indexOf(n) >= 0; };
  var name = stem.slice(0, room) + extension;
  for (var n = 1; taken(name); ++n) {
    name = stem.slice(0, room - String(n).length) + n + extension;
  }
  return name;
}

// ---- The page's questions, in one dialog: text, an optional name field
// checked as it is typed, and two buttons. Resolves with the name (or true)
// on the first button, null on the other.

function ask(text, yes, name) {
  var dialog = $('ask'), field = $('ask-name'), problem = $('ask-problem'), ok = $('ask-yes');
  $('ask-text').textContent = text;
  ok.textContent = yes;
  field.parentNode.hidden = name === undefined;
  field.value = name || '';
  var check = function() {
    problem.textContent = name === undefined ? '' : problemWith(field.value);
    ok.disabled = problem.textContent !== '';
  };
  field.oninput = check;
  check();
  return new Promise(function(resolve) {
    dialog.onclose = function() {
      dialog.onclose = null;
      if (dialog.returnValue !== 'yes') resolve(null);
      else resolve(name === undefined ? true : field.value);
    };
    dialog.returnValue = '';
    dialog.showModal();
    if (name !== undefined) field.select();
  });
}

// ---- Running the program.

// Starts the program, with file loaded when given, as `vgadraw FILE` does.
function run(file) {
  copyDataFiles();
  FS.chdir(Folder);
  Module._WebHostReset();
  vgadraw.state = 'running';
  vgadraw.status = null;
  vgadraw.opened = file || null;
  frame.classList.remove('ended');
  $('ended').hidden = true;
  if (file) say('Opened "' + file + '".');
  canvas.focus();
  // "--": a name that begins with "-" is a file, not an option.
  var argv = programArguments(['vgadraw'].concat(file ? ['--', file] : []));
  Module.ccall('main', 'number', ['number', 'number'], [argv.count, argv.pointer], {async: true})
      .then(function(status) { ended(status); });
}

// argv for main in the program's memory: the strings, then their pointers
// and a null; freed when the program has ended.
var argvMemory = 0;
function programArguments(words) {
  var bytes = words.map(function(w) { return new TextEncoder().encode(w); });
  var size = 4 * (words.length + 1);
  bytes.forEach(function(b) { size += b.length + 1; });
  var base = argvMemory = Module._malloc(size);
  var text = base + 4 * (words.length + 1);
  bytes.forEach(function(b, i) {
    Module.HEAP32[(base >> 2) + i] = text;
    Module.HEAPU8.set(b, text);
    Module.HEAPU8[text + b.length] = 0;
    text += b.length + 1;
  });
  Module.HEAP32[(base >> 2) + words.length] = 0;
  return {count: words.length, pointer: base};
}

var lastPrinted = '';
function ended(status) {
  if (vgadraw.state === 'ended') return;
  vgadraw.state = 'ended';
  vgadraw.status = status;
  $('ended-text').textContent = 'vgadraw has ended' + (status ? ' (status ' + status + ')' : '') +
                                '.' + (lastPrinted ? ' ' + lastPrinted : '');
  lastPrinted = '';
  if (argvMemory) Module._free(argvMemory);
  argvMemory = 0;
  frame.classList.add('ended');
  $('ended').hidden = false;
  $('restart').focus();
}

$('restart').addEventListener('click', function() { run(); });

function isExit(error) { return error && error.name === 'ExitStatus'; }
window.addEventListener('error', function(e) { if (isExit(e.error)) e.preventDefault(); });
window.addEventListener('unhandledrejection', function(e) { if (isExit(e.reason)) e.preventDefault(); });

// Opening a file starts the program afresh with it. A program still running
// is asked about first: what it shows and was not saved goes. The page is
// loaded again with the name in its address, once every saved file is kept.
function open(name) {
  if (!name || !exists(name)) return;
  if (vgadraw.state === 'ended') { run(name); return; }
  ask('Open "' + name + '"? vgadraw starts again with it; what is drawn now and was not ' +
      'saved is lost.', 'Open').then(function(yes) {
    if (!yes) { canvas.focus(); return; }
    whenSynced(function() {
      var url = new URL(location.href);
      url.search = '?' + OpenParameter + '=' + encodeURIComponent(name);
      location.replace(url.href);
    });
  });
}
$('open').addEventListener('click', function() { open(fileList.value); });
fileList.addEventListener('keydown', function(e) {
  if (e.key === 'Enter') open(fileList.value);
});

// The file the address asks for, once; the address is put back without it,
// so that a reload starts with the empty drawing.
function fileAsked() {
  var params = new URLSearchParams(location.search);
  var name = params.get(OpenParameter);
  if (name === null) return null;
  params.delete(OpenParameter);
  var url = new URL(location.href);
  url.search = params.toString();
  history.replaceState(null, '', url.href);
  return name;
}

// ---- Download and upload.

$('download').addEventListener('click', function() {
  var name = fileList.value;
  if (!name) { say('No file to download yet: save a drawing in icon mode first.'); return; }
  var bytes = FS.readFile(Folder + '/' + name);
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  say('Downloaded "' + name + '" (' + bytes.length + ' bytes).');
});

// An upload is stored under a name the program can load: a name it cannot
// is replaced by a proposal the visitor may edit; a name in use is replaced
// only when the visitor says so.
function upload(file) {
  var bytes;
  file.arrayBuffer().then(function(buffer) {
    bytes = new Uint8Array(buffer);
    if (problemWith(file.name) === '') return file.name;
    return ask('vgadraw cannot load "' + file.name + '": ' + problemWith(file.name) +
               ' Keep it in this browser as:', 'Keep', proposeName(file.name));
  }).then(function(name) {
    if (!name || !exists(name)) return name;
    return ask('"' + name + '" is already in this browser. Replace it with the uploaded file?',
               'Replace').then(function(yes) { return yes ? name : null; });
  }).then(function(name) {
    if (!name) { say('Upload of "' + file.name + '" cancelled.'); canvas.focus(); return; }
    pageWrite(name, bytes);
    scheduleSync();
    refreshList();
    fileList.value = name;
    say('Uploaded "' + file.name + '"' + (name !== file.name ? ' as "' + name + '"' : '') +
        ' (' + bytes.length + ' bytes): Open starts vgadraw with it.');
    canvas.focus();
  });
}

var uploadInput = $('upload-file');
$('upload').addEventListener('click', function() { uploadInput.click(); });
uploadInput.addEventListener('change', function() {
  var file = uploadInput.files[0];
  uploadInput.value = '';
  if (file) upload(file);
});

// ---- Offline: the service worker keeps the page and the program's files
// after the first visit. When a new build's worker takes over, the page
// running now is the old build until the next start.

if ('serviceWorker' in navigator) {
  var hadWorker = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    if (hadWorker) say('A new version of vgadraw is ready: it starts when the page is loaded again.', true);
    hadWorker = true;
  });
  window.addEventListener('load', function() {
    // An existing registration is checked for a new build at every start
    // (offline, the check fails and the kept build runs).
    navigator.serviceWorker.register('service-worker.js').then(function(registration) {
      return registration.update();
    }).catch(function(error) {
      console.warn('service worker: ' + error);
    });
  });
}

// ---- The program's module.

window.Module = {
  canvas: canvas,
  print: function(text) { lastPrinted = text; say(text, true); console.log(text); },
  printErr: function(text) { console.warn(text); },
  preRun: [function() {
    FS.mkdir(Folder);
    FS.mount(IDBFS, {}, Folder);
    addRunDependency('drawings');
    FS.syncfs(true, function(error) {
      if (error) say('The drawings kept in this browser could not be read: ' + error, true);
      removeRunDependency('drawings');
    });
  }],
  onRuntimeInitialized: function() {
    watchFolder();
    refreshList();
    say('');
    // Only a name in the drawings folder: the address is anyone's to write.
    var asked = fileAsked();
    if (asked !== null && !loadable(asked)) {
      say('vgadraw opens drawings of this browser only, not "' + asked + '".', true);
      asked = null;
    }
    if (asked !== null) fileList.value = asked;
    run(asked);
  },
  // std::exit (a run-time error) ends the program here; what it throws to
  // stop the program is no error of the page.
  quit: function(status, toThrow) {
    ended(status);
    throw toThrow;
  },
  onAbort: function(what) { say('vgadraw stopped: ' + what, true); },
};
})();
