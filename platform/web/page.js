// The page around vgadraw: starts the program in the canvas, keeps the
// drawings folder in the browser's IndexedDB, offers its files for download,
// takes uploads into it, and starts the program again after it has ended.
//
// window.vgadraw tells how things stand: state ('loading', 'running',
// 'ended'), status (the program's end), syncs (how many times the folder was
// written to IndexedDB) and syncing.
//
// Everything but window.Module and window.vgadraw stays inside this function:
// the program's own script defines globals of common names (run, ...).
(function() {
'use strict';

var Folder = '/drawings';   // the program's current folder, kept in IndexedDB
var DataFolder = '/data';   // the packaged data files
var ScreenWidth = 640, ScreenHeight = 480;

var vgadraw = window.vgadraw = {state: 'loading', status: null, syncs: 0, syncing: false};

var canvas = document.getElementById('screen');
var statusText = document.getElementById('status');
var fileList = document.getElementById('files');
var restartButton = document.getElementById('restart');

function say(text) { statusText.textContent = text; }

// The largest whole scale at which the screen fits below the bar.
function fitCanvas() {
  var bar = document.getElementById('bar').getBoundingClientRect().bottom;
  var scale = Math.max(1, Math.floor(Math.min(window.innerWidth / ScreenWidth,
                                              (window.innerHeight - bar) / ScreenHeight)));
  canvas.style.width = ScreenWidth * scale + 'px';
  canvas.style.height = ScreenHeight * scale + 'px';
}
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
window.addEventListener('pointerdown', allowSound, true);
window.addEventListener('keydown', allowSound, true);

function dataFiles() {
  return FS.readdir(DataFolder).filter(function(n) { return n !== '.' && n !== '..'; });
}

// The user's files in the folder: everything but the packaged data files.
function userFiles() {
  var data = dataFiles();
  return FS.readdir(Folder).filter(function(name) {
    if (name === '.' || name === '..' || data.indexOf(name) >= 0) return false;
    return FS.isFile(FS.stat(Folder + '/' + name).mode);
  }).sort();
}

function refreshList() {
  var chosen = fileList.value;
  fileList.textContent = '';
  userFiles().forEach(function(name) {
    var option = document.createElement('option');
    option.value = option.textContent = name;
    fileList.appendChild(option);
  });
  if (userFiles().indexOf(chosen) >= 0) fileList.value = chosen;
}

// Writes the folder to IndexedDB once it has changed; changes made while a
// write runs bring another write after it.
var syncDue = false, syncTimer = 0;
function scheduleSync() {
  syncDue = true;
  if (!syncTimer && !vgadraw.syncing) syncTimer = setTimeout(sync, 0);
}
function sync() {
  syncTimer = 0;
  syncDue = false;
  vgadraw.syncing = true;
  FS.syncfs(false, function(error) {
    vgadraw.syncing = false;
    if (error) say('Could not keep the drawings in the browser: ' + error);
    else vgadraw.syncs++;
    refreshList();
    if (syncDue) scheduleSync();
  });
}

function inFolder(path) { return typeof path === 'string' && path.indexOf(Folder + '/') === 0; }

// Every file the program writes, renames or removes in the folder brings a
// sync, so that a saved drawing survives a reload.
function watchFolder() {
  var close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = function(stream) {
    var written = (stream.flags & 3) !== 0;   // O_WRONLY or O_RDWR
    var path = stream.path;
    var result = close.apply(this, arguments);
    if (written && inFolder(path)) scheduleSync();
    return result;
  };
  FS.rename = function(from, to) {
    var result = rename.apply(this, arguments);
    if (inFolder(FS.cwd() + '/' + to) || inFolder(to)) scheduleSync();
    return result;
  };
  FS.unlink = function(path) {
    var result = unlink.apply(this, arguments);
    scheduleSync();
    return result;
  };
}

// The packaged data files into the folder, fresh at every start, so that no
// upload or earlier run can leave the program without them.
function copyDataFiles() {
  dataFiles().forEach(function(name) {
    FS.writeFile(Folder + '/' + name, FS.readFile(DataFolder + '/' + name));
  });
}

function run() {
  copyDataFiles();
  FS.chdir(Folder);
  Module._WebHostReset();
  vgadraw.state = 'running';
  vgadraw.status = null;
  restartButton.hidden = true;
  say('');
  canvas.focus();
  Module.ccall('main', 'number', ['number', 'number'], [0, 0], {async: true})
      .then(function(status) { ended(status); });
}

function ended(status) {
  if (vgadraw.state === 'ended') return;
  vgadraw.state = 'ended';
  vgadraw.status = status;
  var said = statusText.textContent;
  say('vgadraw has ended' + (status ? ' (status ' + status + ')' : '') + '.' +
      (said ? ' ' + said : ''));
  restartButton.hidden = false;
  restartButton.focus();
}

restartButton.addEventListener('click', run);

function isExit(error) { return error && error.name === 'ExitStatus'; }
window.addEventListener('error', function(e) { if (isExit(e.error)) e.preventDefault(); });
window.addEventListener('unhandledrejection', function(e) { if (isExit(e.reason)) e.preventDefault(); });

document.getElementById('download').addEventListener('click', function() {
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
});

var uploadInput = document.getElementById('upload-file');
document.getElementById('upload').addEventListener('click', function() { uploadInput.click(); });
uploadInput.addEventListener('change', function() {
  var file = uploadInput.files[0];
  uploadInput.value = '';
  if (!file) return;
  if (dataFiles().indexOf(file.name) >= 0) {
    say('"' + file.name + '" is one of the program\'s own files: rename it first.');
    return;
  }
  file.arrayBuffer().then(function(buffer) {
    // The program's loader checks the file when it is loaded.
    FS.writeFile(Folder + '/' + file.name, new Uint8Array(buffer));
    scheduleSync();
    refreshList();
    fileList.value = file.name;
    say('Uploaded "' + file.name + '" (' + buffer.byteLength + ' bytes).');
    canvas.focus();
  });
});
fileList.addEventListener('focus', refreshList);

window.Module = {
  canvas: canvas,
  print: function(text) { say(text); console.log(text); },
  printErr: function(text) { console.warn(text); },
  preRun: [function() {
    FS.mkdir(Folder);
    FS.mount(IDBFS, {}, Folder);
    addRunDependency('drawings');
    FS.syncfs(true, function(error) {
      if (error) say('The drawings kept in the browser could not be read: ' + error);
      removeRunDependency('drawings');
    });
  }],
  onRuntimeInitialized: function() {
    watchFolder();
    refreshList();
    run();
  },
  // std::exit (a run-time error) ends the program here; what it throws to
  // stop the program is no error of the page.
  quit: function(status, toThrow) {
    ended(status);
    throw toThrow;
  },
  onAbort: function(what) { say('vgadraw stopped: ' + what); },
};
})();
