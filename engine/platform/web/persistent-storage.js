// Joined to the program at link time (--pre-js). The player's folder (the preference
// store, analytics, the settings and the log under $HOME) lives on an IndexedDB-backed
// file system: it is loaded from IndexedDB before the program starts, and every change
// to it is written back as soon as the frame that made it has returned to the browser.
// The page may define Module.storageStatus(state, message) to hear of
// 'ready' | 'unavailable' | 'failed'; Module.probe lets the page's tests read the game.
(function () {
  var home = '/home/web_user';
  var dirty = false;
  var syncing = false;
  var scheduled = false;
  var lastSyncStarted = 0;
  var offline = false;  // IndexedDB refused: nothing to copy to

  function tell(state, message) {
    if (message) (state === 'ready' ? console.log : console.error)('storage: ' + message);
    if (typeof Module['storageStatus'] === 'function') Module['storageStatus'](state, message || '');
  }

  function pathOf(target) {
    if (typeof target === 'string') return target;
    if (target && target.path) return target.path;            // a stream
    try { return FS.getPath(target); } catch (e) { return ''; } // a node
  }

  function persistent(path) {
    path = PATH.normalize(String(path));
    return path === home || path.indexOf(home + '/') === 0;
  }

  // IndexedDB keeps a file again only when its time stamp changed; a write in the same
  // millisecond as the last copy began would otherwise be skipped.
  function stamp(node) {
    if (node && node.timestamp <= lastSyncStarted) node.timestamp = lastSyncStarted + 1;
  }

  function flush() {
    scheduled = false;
    if (syncing || !dirty) return;
    syncing = true;
    dirty = false;
    lastSyncStarted = Date.now();
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        dirty = true;
        tell('failed', 'progress could not be saved: ' + error);
      }
      if (dirty) schedule();
    });
  }

  function schedule() {
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(flush);
  }

  function changed(path, node) {
    if (offline || !persistent(path)) return;
    stamp(node);
    dirty = true;
    schedule();
  }

  // Every change to the folder goes through one of these.
  function watchChanges() {
    var write = FS.write;
    FS.write = function (stream) {
      var written = write.apply(this, arguments);
      changed(pathOf(stream), stream.node);
      return written;
    };
    var truncate = FS.truncate;
    FS.truncate = function (target) {
      var result = truncate.apply(this, arguments);
      var path = pathOf(target);
      var node = null;
      try { node = FS.lookupPath(path).node; } catch (e) {}
      changed(path, node);
      return result;
    };
    ['rename', 'unlink', 'rmdir', 'mkdir', 'symlink'].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path) {
        var result = original.apply(this, arguments);
        changed(pathOf(path), null);
        if (name === 'rename') changed(pathOf(arguments[1]), null);
        return result;
      };
    });
  }

  function mountAndLoad() {
    try {
      FS.mount(IDBFS, {}, home);
    } catch (e) {
      tell('unavailable', 'progress is kept for this visit only: ' + e);
      return;
    }
    addRunDependency('persistent-storage');
    FS.syncfs(true, function (error) {
      if (error) {
        offline = true;
        tell('unavailable', 'saved progress could not be read; progress is kept for this visit only: ' + error);
      } else {
        // Only now: the files loading in must not be copied back while the rest still
        // loads, which would drop what had not arrived yet.
        watchChanges();
        tell('ready');
      }
      removeRunDependency('persistent-storage');
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  window.addEventListener('pagehide', function () { if (dirty) flush(); });

  Module['preRun'] = [].concat(Module['preRun'] || [], mountAndLoad);

  // --- read-only look into the running game, for the page's tests ---
  function ask(name, argument) {
    if (argument !== undefined) {
      var size = Module['_page_probe_argument_size']();
      if (lengthBytesUTF8(argument) >= size) throw new Error('probe argument too long: ' + argument);
      stringToUTF8(argument, Module['_page_probe_argument'](), size);
    }
    return JSON.parse(UTF8ToString(Module['_' + name]()));
  }
  var running = false;
  Module['preRun'] = [].concat(Module['preRun'] || [], function () { addOnInit(function () { running = true; }); });
  Module['probe'] = {
    // False until the program is running: the other calls need it.
    ready: function () { return running; },
    state: function () { return ask('page_probe_state'); },
    object: function (path) { return ask('page_probe_object', path); },
    prefInt: function (key) { return ask('page_probe_pref_int', key); },
    // True while a copy to IndexedDB is waiting or running.
    saving: function () { return dirty || syncing || scheduled; },
  };
})();
