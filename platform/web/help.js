// "Help": the README's account of using vgadraw, shown in the page. The
// README is served beside the page; the parts for a visitor (its first
// drawing, the tools, the menu, dialogs, icon mode and the browser) are
// turned from their Markdown into HTML the first time Help is opened.
(function() {
'use strict';

// The README's sections shown, by heading; of "Start", only the paragraph
// of the first drawing.
var Sections = ['Using vgadraw', 'Icon mode', 'In a browser'];
var FirstDrawing = '**A first drawing.**';

var button = document.getElementById('help');
var dialog = document.getElementById('help-dialog');
var text = document.getElementById('help-text');
var loaded = false;

function escape(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
          .replace(/"/g, '&quot;');
}

// The inline Markdown the README uses: code, bold, italic, images.
function inline(s) {
  return escape(s)
      .replace(/`([^`]+)`/g, '<code>$1</code>')
      .replace(/!\[([^\]]*)\]\(([^)\s]+)\)/g, '<img alt="$1" src="$2">')
      .replace(/\*\*([^*]+)\*\*/g, '<b>$1</b>')
      .replace(/\*([^*]+)\*/g, '<i>$1</i>');
}

// Paragraphs, "- " lists (continued by indented lines), headings and
// indented code; tables and the rest are left out.
function render(markdown) {
  var html = [], paragraph = [], item = null, list = false, code = [];
  function flush() {
    if (item !== null) { html.push('<li>' + inline(item) + '</li>'); item = null; }
    if (paragraph.length) { html.push('<p>' + inline(paragraph.join(' ')) + '</p>'); paragraph = []; }
    if (code.length) { html.push('<pre><code>' + escape(code.join('\n')) + '</code></pre>'); code = []; }
  }
  function endList() { flush(); if (list) { html.push('</ul>'); list = false; } }
  markdown.split('\n').forEach(function(line) {
    var heading = /^(#{2,3}) (.*)$/.exec(line);
    if (heading) {
      endList();
      html.push('<h' + (heading[1].length + 1) + '>' + inline(heading[2]) + '</h' +
                (heading[1].length + 1) + '>');
    } else if (/^- /.test(line)) {
      flush();
      if (!list) { html.push('<ul>'); list = true; }
      item = line.slice(2);
    } else if (item !== null && /^ {2}\S/.test(line)) {
      item += ' ' + line.trim();
    } else if (/^ {4}/.test(line) && !paragraph.length) {
      if (item !== null) flush();
      code.push(line.slice(4));
    } else if (line.trim() === '' || /^\|/.test(line)) {
      if (code.length && line.trim() === '') return;
      if (list && item === null && line.trim() === '') return;
      endList();
    } else {
      if (list && item === null) endList();
      if (code.length) flush();
      paragraph.push(line.trim());
    }
  });
  endList();
  return html.join('\n');
}

// The sections asked for, each from its "## " heading to the next.
function pick(readme) {
  var parts = readme.split(/\n(?=## )/);
  var shown = [];
  var start = readme.indexOf(FirstDrawing);
  if (start >= 0) shown.push('## A first drawing\n\n' +
                             readme.slice(start + FirstDrawing.length, readme.indexOf('\n\n', start)).trim());
  Sections.forEach(function(title) {
    parts.forEach(function(part) {
      if (part.indexOf('## ' + title + '\n') === 0) shown.push(part);
    });
  });
  return shown.join('\n\n');
}

button.addEventListener('click', function() {
  dialog.showModal();
  if (loaded) return;
  fetch('README.md').then(function(response) {
    if (!response.ok) throw new Error('the server answered ' + response.status);
    return response.text();
  }).then(function(readme) {
    text.innerHTML = render(pick(readme));
    loaded = true;
  }).catch(function(error) {
    text.textContent = 'The help could not be loaded: ' + error.message;
  });
});
dialog.addEventListener('close', function() { document.getElementById('screen').focus(); });
})();
