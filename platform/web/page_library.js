// The page's side of the web platform, linked into kivaro.js (see PageFunctions.h).
mergeInto(LibraryManager.library, {
  // Always a new tab, so the game stays where it is; the new page cannot reach back into it.
  kv_open_in_new_tab: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  },

  // Copies the pixels into a canvas of their own before it returns; the browser encodes the
  // PNG later, off the game's frame, and shares it where it can share files, else downloads it.
  kv_share_photo: function (rgba, width, height, prefix) {
    var canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4));
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    var stamp = new Date().toISOString().replace(/[:.]/g, "-");
    var name = UTF8ToString(prefix) + "-" + stamp + ".png";
    function download(blob) {
      var link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    }
    canvas.toBlob(function (blob) {
      if (!blob) return;
      var file = new File([blob], name, { type: "image/png" });
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file] }).catch(function (error) {
          // The parent closed the share sheet: nothing more to do.
          if (error.name !== "AbortError") download(blob);
        });
      } else {
        download(blob);
      }
    }, "image/png");
  },

  // A screen wake lock where the browser has one; it lapses by itself in the background.
  kv_keep_screen_awake: function (awake) {
    if (!navigator.wakeLock) return;
    if (!awake) {
      if (Module.kvWakeLock) Module.kvWakeLock.release();
      Module.kvWakeLock = null;
      return;
    }
    navigator.wakeLock.request("screen")
      .then(function (lock) { Module.kvWakeLock = lock; })
      .catch(function () {});
  },

  // Keeps one history entry of the game's own on top: Back takes it away (the page stays),
  // the press is counted and the entry put back.
  kv_trap_back_gesture: function () {
    if (Module.kvBackPresses !== undefined) return;
    Module.kvBackPresses = 0;
    history.pushState({ kivaro: true }, "");
    addEventListener("popstate", function () {
      Module.kvBackPresses++;
      history.pushState({ kivaro: true }, "");
    });
  },

  kv_take_back_presses: function () {
    var presses = Module.kvBackPresses | 0;
    Module.kvBackPresses = 0;
    return presses;
  },

  kv_show_hand_cursor: function (canvas, hand) {
    document.querySelector(UTF8ToString(canvas)).style.cursor = hand ? "pointer" : "";
  },

  kv_frame_shown: function (logicalFrames, benchLoad) {
    if (Module.onFrameShown) Module.onFrameShown(logicalFrames, benchLoad);
  },

  kv_game_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },

  kv_script_ended: function (exitCode, dumpJson, errors) {
    if (Module.onScriptEnded) {
      Module.onScriptEnded(exitCode, UTF8ToString(dumpJson), UTF8ToString(errors));
    }
  },

  // Music through Web Audio, on the audio context of the sound output (Emscripten's OpenAL), so
  // that the page's resume on the first touch and suspend in the background hold for it too.
  // The browser decodes a whole track off the page's thread and an AudioBufferSourceNode loops
  // it without a gap. The track decoded last is kept: the same music again starts at once.
  // Module.kvMusic.playing holds the playings by id (the page's tests read them).
  kv_music_play__deps: ["$AL", "$FS"],
  kv_music_play: function (path, startMs, plays) {
    if (!AL.currentCtx) return 0;
    var music = Module.kvMusic = Module.kvMusic || { next: 1, playing: {}, lastTrack: null };
    var context = AL.currentCtx.audioCtx;
    var track = UTF8ToString(path);
    var last = music.lastTrack;
    if (!last || last.path !== track || last.context !== context) {
      var bytes;
      try {
        bytes = FS.readFile(track);  // a copy of its own, which the decoder takes over
      } catch (error) {
        return 0;
      }
      last = music.lastTrack = {
        path: track,
        context: context,
        decoded: new Promise(function (resolve, reject) {
          context.decodeAudioData(bytes.buffer, resolve, reject);
        }),
      };
    }
    var gain = context.createGain();
    var panner = context.createStereoPanner ? context.createStereoPanner() : null;
    if (panner) {
      gain.connect(panner);
      panner.connect(AL.currentCtx.gain);
    } else {
      gain.connect(AL.currentCtx.gain);
    }
    var id = music.next++;
    var playing = music.playing[id] = {
      track: track, context: context, gain: gain, panner: panner,
      source: null, startedAt: 0, offset: 0, ended: false,
    };
    last.decoded.then(function (buffer) {
      if (music.playing[id] !== playing) return;  // stopped while it was being decoded
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = plays > 1;
      source.connect(gain);
      source.onended = function () { playing.ended = true; };
      var offset = Math.min(Math.max(startMs / 1000, 0), buffer.duration);
      playing.startedAt = context.currentTime;
      playing.offset = offset;
      playing.source = source;
      source.start(0, offset);
      if (source.loop) source.stop(playing.startedAt + buffer.duration * plays - offset);
    }, function () {
      playing.ended = true;
    });
    return id;
  },

  kv_music_set_volume: function (id, volume, pan) {
    var playing = Module.kvMusic && Module.kvMusic.playing[id];
    if (!playing) return;
    playing.gain.gain.value = Math.max(0, volume);
    if (playing.panner) playing.panner.pan.value = Math.min(1, Math.max(-1, pan));
  },

  kv_music_position_ms: function (id) {
    var playing = Module.kvMusic && Module.kvMusic.playing[id];
    if (!playing || !playing.source) return 0;
    var duration = playing.source.buffer.duration;
    var at = playing.offset + playing.context.currentTime - playing.startedAt;
    return 1000 * (playing.source.loop ? at % duration : Math.min(at, duration));
  },

  kv_music_has_ended: function (id) {
    var playing = Module.kvMusic && Module.kvMusic.playing[id];
    return !playing || playing.ended;
  },

  kv_music_stop: function (id) {
    var playing = Module.kvMusic && Module.kvMusic.playing[id];
    if (!playing) return;
    delete Module.kvMusic.playing[id];
    if (playing.source) {
      playing.source.onended = null;
      playing.source.stop();
      playing.source.disconnect();
    }
    playing.gain.disconnect();
    if (playing.panner) playing.panner.disconnect();
  },
});
