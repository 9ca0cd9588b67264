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
});
