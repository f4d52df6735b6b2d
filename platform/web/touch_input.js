// Touch on the screen as the program's mouse: the pointer follows the
// finger; a tap is a click of the left button; a finger held still for
// LongPressMs (a ring fills meanwhile) presses the right button; a finger
// moved while down drags with the left button, or with the right one after a
// long press. The page neither scrolls nor zooms under the finger. One finger
// counts: others are ignored until it lifts.
//
// The touches become mouse events on the canvas, which the program's input
// handlers take as they take the mouse's; the screen keyboard's keys become
// key events there.
(function() {
'use strict';

var LongPressMs = 500;
var MoveSlackPx = 10;   // a finger moved less than this is held still
var Left = 0, Right = 2;

var canvas = document.getElementById('screen');
var ring = document.getElementById('ring');

// The finger being followed: its identifier, where it went down, where it
// is, and which button it holds (null while none yet).
var finger = null;

function mouse(type, x, y, button) {
  canvas.dispatchEvent(new MouseEvent(type, {
    clientX: x, clientY: y, button: button, bubbles: true, cancelable: true, view: window}));
}

function showRing(x, y, state) {
  ring.style.left = x + 'px';
  ring.style.top = y + 'px';
  ring.classList.remove('filling', 'full');
  ring.hidden = !state;
  if (!state) return;
  // A fresh start of the fill's transition.
  void ring.getBoundingClientRect();
  ring.classList.add(state);
}

function tracked(e) {
  if (!finger) return null;
  for (var i = 0; i < e.changedTouches.length; ++i) {
    if (e.changedTouches[i].identifier === finger.id) return e.changedTouches[i];
  }
  return null;
}

function press(button) {
  clearTimeout(finger.timer);
  finger.button = button;
  mouse('mousedown', finger.x, finger.y, button);
}

canvas.addEventListener('touchstart', function(e) {
  e.preventDefault();
  if (finger) return;
  var t = e.changedTouches[0];
  finger = {id: t.identifier, startX: t.clientX, startY: t.clientY,
            x: t.clientX, y: t.clientY, button: null, timer: 0};
  canvas.focus();
  mouse('mousemove', t.clientX, t.clientY, Left);
  showRing(t.clientX, t.clientY, 'filling');
  finger.timer = setTimeout(function() {
    press(Right);
    showRing(finger.x, finger.y, 'full');
  }, LongPressMs);
}, {passive: false});

canvas.addEventListener('touchmove', function(e) {
  e.preventDefault();
  var t = tracked(e);
  if (!t) return;
  finger.x = t.clientX;
  finger.y = t.clientY;
  if (finger.button === null) {
    if (Math.hypot(t.clientX - finger.startX, t.clientY - finger.startY) < MoveSlackPx) return;
    // Moved before the long press: a drag with the left button from where
    // the finger went down.
    finger.x = finger.startX;
    finger.y = finger.startY;
    press(Left);
    showRing(0, 0, null);
    finger.x = t.clientX;
    finger.y = t.clientY;
  }
  if (finger.button === Right) showRing(t.clientX, t.clientY, 'full');
  mouse('mousemove', t.clientX, t.clientY, finger.button);
}, {passive: false});

function lift(e) {
  e.preventDefault();
  var t = tracked(e);
  if (!t) return;
  if (finger.button === null) press(Left);   // a tap
  mouse('mouseup', finger.x, finger.y, finger.button);
  showRing(0, 0, null);
  finger = null;
}
canvas.addEventListener('touchend', lift, {passive: false});
canvas.addEventListener('touchcancel', lift, {passive: false});

// The screen keyboard: a touch screen has no keys for the program's
// dialogs. "Keyboard" focuses a field of no size; what is typed into it goes
// to the program as keys, characters one by one, and the keys that type
// nothing (Enter, Backspace, ...) as themselves.
var keyboardButton = document.getElementById('keyboard');
var keys = document.getElementById('keys');
var NamedKeys = ['Enter', 'Backspace', 'Escape', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete'];

function key(name) {
  canvas.dispatchEvent(new KeyboardEvent('keydown', {key: name, bubbles: true, cancelable: true}));
}

// Offered on a touch screen from the start, or once the screen is touched;
// the bar it joins may take more room, so the screen is fitted again.
function offerKeyboard() {
  if (!keyboardButton.hidden) return;
  keyboardButton.hidden = false;
  window.dispatchEvent(new Event('resize'));
}
if (navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches) offerKeyboard();
canvas.addEventListener('touchstart', offerKeyboard);
keyboardButton.addEventListener('click', function() { keys.value = ''; keys.focus(); });
keys.addEventListener('keydown', function(e) {
  if (NamedKeys.indexOf(e.key) < 0) return;
  e.preventDefault();
  key(e.key);
});
keys.addEventListener('input', function(e) {
  var typed = e.data !== null && e.data !== undefined ? e.data : keys.value;
  keys.value = '';
  for (var i = 0; i < typed.length; ++i) key(typed.charAt(i));
});
})();
