// The page around the game: the loading bar, sound after the first touch, sound paused with
// the tab in the background, the app kept for playing offline. kivaro.js reads `Module`.
"use strict";

(function () {
  var bar = document.getElementById("loading");
  var query = new URLSearchParams(location.search);

  // What the address asks of the game, as the program's flags. A portal is a short code of
  // capital letters (the game hands over only one it knows); anything else is ignored.
  var args = [];
  var portal = query.get("portal");
  if (portal && /^[A-Z]{2,8}$/.test(portal)) args.push("--portal", portal);
  // ?seed=N makes every random choice repeatable, as the program's --seed does.
  var seed = query.get("seed");
  if (seed && /^[0-9]{1,20}$/.test(seed)) args.push("--seed", seed);
  // ?bench=NAME opens a scene of the game held at its heaviest, for timing its frames, as the
  // program's --bench does; the page reports what it shows as kivaroBenchLoad.
  var bench = query.get("bench");
  if (bench && /^[a-z]{1,20}$/.test(bench)) args.push("--bench", bench);

  // ?script=NAME runs a script of inputs, a file served beside the page, headless and silent as
  // `kivaro --headless --script` does, and hands its end to the page as kivaroScriptResult:
  // { exitCode, dump, errors }. Only a plain file name is taken: no folder, no other site.
  var scriptName = query.get("script");
  var scriptText = null;
  var scriptPath = "/scripts/run.txt";
  function endScript(exitCode, dumpJson, errors) {
    window.kivaroScriptResult = { exitCode: exitCode, dump: JSON.parse(dumpJson), errors: errors };
    console.log("kivaro script ended with exit code " + exitCode);
  }
  if (scriptName !== null) {
    if (/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(scriptName)) {
      scriptText = fetch(scriptName).then(function (response) {
        if (!response.ok) throw new Error("the server answered " + response.status);
        return response.text();
      }).then(function (text) {
        return { text: text };
      }, function (error) {
        return { problem: error.message };
      });
    } else {
      scriptText = Promise.resolve({ problem: "only a file beside the page can be a script" });
    }
    args.push("--headless", "--no-audio", "--script", scriptPath);
  }
  // The script is in the program's file system before the program starts.
  function placeScript() {
    if (!scriptText) return;
    Module.addRunDependency("script");
    scriptText.then(function (script) {
      if (script.problem) {
        endScript(2, "null", "cannot read the script '" + scriptName + "': " + script.problem);
        bar.className = "done";
        return;
      }
      Module.FS_createPath("/", "scripts", true, true);
      Module.FS_createDataFile("/scripts", "run.txt", script.text, true, false, false);
      Module.removeRunDependency("script");
    });
  }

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

  function showProgress(loaded, total) {
    if (total > 0) bar.firstElementChild.style.width = Math.min(100, 100 * loaded / total) + "%";
  }

  // The art comes in one pack a scale, and only one is fetched: the one that suits the canvas
  // at this screen's pixel ratio, as the game chooses (2 when the canvas is more than 1.5 times
  // the 480 x 800 stage either way), or 1 for a script, which runs on the stage's own size.
  // When that one cannot be had (offline, after the pixel ratio changed since the pack kept for
  // offline play was fetched), the other serves, and the game draws with it.
  function artScaleForScreen() {
    if (scriptName !== null) return 1;
    var ratio = window.devicePixelRatio || 1;
    return Math.max(innerWidth * ratio / 480, innerHeight * ratio / 800) > 1.5 ? 2 : 1;
  }
  function fetchOk(file) {
    return fetch(file).then(function (response) {
      if (!response.ok) throw new Error(file + ": the server answered " + response.status);
      return response;
    });
  }
  // The pack's bytes, with the loading bar following them.
  function fetchPack(scale) {
    var name = "kivaro-" + scale + "x";
    return fetchOk(name + ".json").then(function (response) {
      return response.json();
    }).then(function (list) {
      return fetchOk(name + ".data").then(function (response) {
        var bytes = new Uint8Array(list.remote_package_size);
        var loaded = 0;
        var reader = response.body.getReader();
        return (function read() {
          return reader.read().then(function (part) {
            if (part.done) {
              if (loaded !== bytes.length) throw new Error(name + ".data is cut short");
              return { scale: scale, files: list.files, bytes: bytes };
            }
            if (loaded + part.value.length > bytes.length) throw new Error(name + ".data is too long");
            bytes.set(part.value, loaded);
            loaded += part.value.length;
            showProgress(loaded, bytes.length);
            return read();
          });
        })();
      });
    });
  }
  var wantedScale = artScaleForScreen();
  var art = fetchPack(wantedScale).catch(function (error) {
    console.log("the art at " + wantedScale + "x cannot be had (" + error.message + "): the other scale serves");
    return fetchPack(3 - wantedScale);
  });
  art.catch(function (error) { console.error("the game's art cannot be had: " + error.message); });
  // The art is in the program's file system before the program starts.
  function placeArt() {
    Module.addRunDependency("art");
    art.then(function (pack) {
      pack.files.forEach(function (file) {
        var slash = file.filename.lastIndexOf("/");
        var folder = file.filename.slice(0, slash);
        Module.FS_createPath("/", folder.slice(1), true, true);
        Module.FS_createDataFile(folder, file.filename.slice(slash + 1),
                                 pack.bytes.subarray(file.start, file.end), true, false, true);
      });
      window.kivaroArtScale = pack.scale;
      Module.removeRunDependency("art");
    });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    preRun: [placeArt, placeScript],
    postRun: [function () {
      bar.className = "done";
      window.kivaroStartedMs = performance.now();
    }],
    // The game asked to end: a page cannot close, so it starts again at the welcome screen.
    onGameEnded: function () { location.reload(); },
    onScriptEnded: endScript,
    // What tests read: when the first frame was drawn (the game answers taps from then on), how
    // many logical frames the game has run and, on a bench, what its scene shows that moves.
    onFrameShown: function (logicalFrames, benchLoad) {
      if (window.kivaroFirstFrameMs === undefined) window.kivaroFirstFrameMs = performance.now();
      window.kivaroFrame = logicalFrames;
      window.kivaroBenchLoad = benchLoad;
    },
    // What tests read: the sound output's state.
    kivaroAudioStates: function () {
      return audioContexts.map(function (context) { return context.state; });
    },
  };
  window.kivaroAudioStates = window.Module.kivaroAudioStates;
  // What tests read: the music playing (see page_library.js), each with its track, whether it
  // has started and loops, its volume, and how long it has played.
  window.kivaroMusic = function () {
    var playing = window.Module.kvMusic ? window.Module.kvMusic.playing : {};
    return Object.keys(playing).map(function (id) {
      var music = playing[id];
      return {
        track: music.track.slice(music.track.lastIndexOf("/") + 1),
        started: music.source !== null,
        loops: music.source !== null && music.source.loop,
        volume: music.gain.gain.value,
        playedSeconds: music.source ? music.context.currentTime - music.startedAt : 0,
      };
    });
  };

  // The worker keeps the files for playing offline, with the art of the scale the page uses.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    art.then(function (pack) { navigator.serviceWorker.register("sw.js?art=" + pack.scale); });
  }
})();
