// The page around the game: the loading bar, sound after the first touch, sound paused with
// the tab in the background, the app kept for playing offline. kivaro.js reads `Module`.
"use strict";

(function () {
  var bar = document.getElementById("loading");
  var query = new URLSearchParams(location.search);

  // What the address asks of the game, as the program's flags. A portal is a short code of
  // capital letters; anything else is ignored.
  var args = [];
  var portal = query.get("portal");
  if (portal && /^[A-Z]{2,8}$/.test(portal)) args.push("--portal", portal);

  // Browsers keep sound off until the player touches the page. The game's sound output is
  // resumed on the first touch, click or key; the touch itself still reaches the game.
  var audioContexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    var RecordedAudioContext = function (options) {
      var context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    RecordedAudioContext.prototype = NativeAudioContext.prototype;
    window.AudioContext = window.webkitAudioContext = RecordedAudioContext;
  }
  var soundAllowed = false;
  function resumeSound() {
    audioContexts.forEach(function (context) {
      if (context.state !== "running") context.resume();
    });
  }
  function allowSound() {
    soundAllowed = true;
    if (!document.hidden) resumeSound();
  }
  ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (type) {
    addEventListener(type, allowSound, { capture: true, passive: true });
  });
  // The game pauses itself in the background; its sound stops with it.
  document.addEventListener("visibilitychange", function () {
    if (document.hidden) {
      audioContexts.forEach(function (context) { context.suspend(); });
    } else if (soundAllowed) {
      resumeSound();
    }
  });

  function showProgress(text) {
    var parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (parts && Number(parts[2]) > 0) {
      bar.firstElementChild.style.width = (100 * Number(parts[1]) / Number(parts[2])) + "%";
    }
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    setStatus: showProgress,
    postRun: [function () {
      bar.className = "done";
      window.kivaroStartedMs = performance.now();
    }],
    // The game asked to end: a page cannot close, so it starts again at the welcome screen.
    onGameEnded: function () { location.reload(); },
    // What tests read: the sound output's state.
    kivaroAudioStates: function () {
      return audioContexts.map(function (context) { return context.state; });
    },
  };
  window.kivaroAudioStates = window.Module.kivaroAudioStates;

  if ("serviceWorker" in navigator && window.isSecureContext) {
    addEventListener("load", function () { navigator.serviceWorker.register("sw.js"); });
  }
})();
