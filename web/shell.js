// The page around the game: the progress bar while the program and its content download,
// the motion-sensor permission, and the notes the player needs when the browser refuses
// something. Defines Module before game.js runs.
(function () {
  'use strict';

  var program = 'game';  // game.js, game.wasm and game.data
  var loading = document.getElementById('loading');
  var bar = loading.querySelector('.bar');
  var fill = loading.querySelector('.fill');
  var detail = loading.querySelector('.detail');
  var failed = false;

  // --- the progress bar: the program and the content (pictures, texts, fonts) ---
  var parts = { program: { loaded: 0, total: 0 }, content: { loaded: 0, total: 0 } };

  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

  function showProgress() {
    if (failed) return;
    var loaded = 0, total = 0;
    Object.keys(parts).forEach(function (name) {
      var part = parts[name];
      if (!part.total) return;
      loaded += Math.min(part.loaded, part.total);
      total += part.total;
    });
    var percent = total ? Math.floor(100 * loaded / total) : 0;
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    detail.textContent = total && loaded < total ? 'Loading… ' + megabytes(loaded) + ' of ' + megabytes(total)
                                                 : 'Starting…';
  }

  function progress(name, loaded, total) {
    parts[name].loaded = loaded;
    if (total) parts[name].total = total;
    showProgress();
  }

  function fail(message) {
    if (failed) return;
    failed = true;
    loading.classList.remove('done');
    loading.classList.add('failed');
    detail.textContent = message + ' Reload the page to try again.';
  }

  // The program is fetched here rather than by game.js, so its bytes can be counted.
  function countedResponse(response) {
    var total = Number(response.headers.get('Content-Length')) || 0;
    progress('program', 0, total);
    if (!response.body || typeof ReadableStream === 'undefined') return response;
    var reader = response.body.getReader();
    var loaded = 0;
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            var size = Math.max(loaded, parts.program.total);
            progress('program', size, size);
            controller.close();
            return;
          }
          loaded += chunk.value.byteLength;
          progress('program', loaded);
          controller.enqueue(chunk.value);
        });
      }
    });
    return new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
  }

  function instantiateProgram(imports, receive) {
    fetch(program + '.wasm', { credentials: 'same-origin' })
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return countedResponse(response);
      })
      .then(function (response) {
        if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(response, imports);
        return response.arrayBuffer().then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
      })
      .then(function (result) { receive(result.instance, result.module); })
      .catch(function (error) { fail('The game could not be downloaded (' + error.message + ').'); });
    return {};
  }

  // Emscripten reports the content package as "Downloading data... (loaded/total)".
  function setStatus(text) {
    var counts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (counts) progress('content', Number(counts[1]), Number(counts[2]));
  }

  function started() {
    // main has run up to the frame loop; hide the bar once a frame is on the screen.
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        if (failed) return;
        window.gameFirstFrameMs = Math.round(performance.now());
        console.log('first frame after ' + window.gameFirstFrameMs + ' ms');
        loading.classList.add('done');
      });
    });
  }

  // --- notes for the player ---
  var notice = document.getElementById('notice');
  notice.querySelector('.close').addEventListener('click', function () { notice.hidden = true; });

  function tell(text) {
    notice.querySelector('.text').textContent = text;
    notice.hidden = false;
  }

  function storageStatus(state, message) {
    if (state === 'unavailable')
      tell('This browser does not let the page keep your progress: it lasts until the tab is closed.');
    else if (state === 'failed')
      tell('Your latest progress could not be saved. Keep the tab open; it is saved again after your next move.');
    if (message) console.log('storage ' + state + ': ' + message);
  }

  // --- motion sensors ---
  var motion = document.getElementById('motion');
  var ask = motion.querySelector('.ask');
  var refused = motion.querySelector('.refused');
  var allow = motion.querySelector('.allow');
  motion.querySelector('.close').addEventListener('click', function () { motion.hidden = true; });

  function showRefused() {
    ask.hidden = true;
    allow.hidden = true;
    refused.hidden = false;
    motion.hidden = false;
    motion.dataset.state = 'refused';
  }

  function askPermission(kind) {
    return kind && typeof kind.requestPermission === 'function' ? kind.requestPermission() : Promise.resolve('granted');
  }

  // Some browsers give the sensors only after the player agrees, and ask only from a tap.
  function setUpMotionPermission() {
    var motionEvent = window.DeviceMotionEvent;
    var orientationEvent = window.DeviceOrientationEvent;
    if (motionEvent && typeof motionEvent.requestPermission === 'function') {
      motion.dataset.state = 'ask';
      motion.hidden = false;
      allow.addEventListener('click', function () {
        Promise.all([askPermission(motionEvent), askPermission(orientationEvent)])
          .then(function (answers) {
            if (answers.every(function (a) { return a === 'granted'; })) {
              motion.hidden = true;
              motion.dataset.state = 'granted';
            } else {
              showRefused();
            }
          })
          .catch(showRefused);
      });
      return;
    }
    // Others ask on their own, or are set to block the sensors for the site.
    if (!navigator.permissions || !navigator.permissions.query) return;
    ['accelerometer', 'gyroscope'].forEach(function (name) {
      navigator.permissions.query({ name: name }).then(function (status) {
        var check = function () { if (status.state === 'denied') showRefused(); };
        if (status.addEventListener) status.addEventListener('change', check);
        check();
      }).catch(function () { /* a browser that does not know the name */ });
    });
  }

  // --- the page must not scroll, zoom or select while fingers play ---
  ['gesturestart', 'gesturechange', 'dblclick', 'contextmenu'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });

  var canvas = document.getElementById('canvas');
  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    setStatus: setStatus,
    instantiateWasm: instantiateProgram,
    postRun: [started],
    onAbort: function (what) { fail('The game stopped (' + what + ').'); },
    storageStatus: storageStatus,
  };
  window.addEventListener('error', function (e) {
    if (!window.gameFirstFrameMs) fail('The game could not start (' + e.message + ').');
  });

  setUpMotionPermission();
  showProgress();

  var script = document.createElement('script');
  script.src = program + '.js';
  script.async = true;
  script.onerror = function () { fail('The game could not be downloaded.'); };
  document.body.appendChild(script);
})();
