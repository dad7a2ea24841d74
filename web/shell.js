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

  function askBoth() {
    return Promise.all([askPermission(window.DeviceMotionEvent), askPermission(window.DeviceOrientationEvent)])
      .then(function (answers) { return answers.every(function (a) { return a === 'granted'; }); });
  }

  // What the browser says of the sensors without asking the player: 'granted', 'denied',
  // or 'unknown' (it answers only a request, or does not know the names).
  function sensorState() {
    if (!navigator.permissions || !navigator.permissions.query) return Promise.resolve('unknown');
    return Promise.all(['accelerometer', 'gyroscope'].map(function (name) {
      return navigator.permissions.query({ name: name }).then(function (status) {
        if (status.addEventListener)
          status.addEventListener('change', function () { if (status.state === 'denied') showRefused(); });
        return status.state;
      }, function () { return 'unknown'; });
    })).then(function (states) {
      if (states.indexOf('denied') >= 0) return 'denied';
      return states.every(function (s) { return s === 'granted'; }) ? 'granted' : 'unknown';
    });
  }

  function showAsk() {
    motion.dataset.state = 'ask';
    motion.hidden = false;
  }

  // A browser may block the sensors for the site, give them freely, or give them only
  // once the player agrees, asking only from a tap: then the banner's button asks.
  function setUpMotionPermission() {
    allow.addEventListener('click', function () {
      askBoth().then(function (granted) {
        if (!granted) return showRefused();
        motion.hidden = true;
        motion.dataset.state = 'granted';
      }, showRefused);
    });
    sensorState().then(function (state) {
      if (state === 'denied') return showRefused();
      if (state === 'granted') return;
      var motionEvent = window.DeviceMotionEvent;
      if (!motionEvent || typeof motionEvent.requestPermission !== 'function') return;
      // Asked without a tap, a browser that already has the player's answer gives it; one
      // that needs a tap refuses the request itself.
      askBoth().then(function (granted) { if (!granted) showRefused(); }, showAsk);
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
