// The web app in Debian's Chromium, headless, through Playwright: phone emulation (touch,
// 390 x 844 at device scale 3) and a tablet. It serves build/web/site itself, finds where the
// buttons are from the desktop program's dump of the same play, and taps them with real
// touch events. Screenshots go to docs/web/. Usage: node run.mjs SITE_DIR DESKTOP_PROGRAM
import { readFile, mkdir, writeFile, mkdtemp } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import { gzipSync } from "node:zlib";
import { tmpdir } from "node:os";
import path from "node:path";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { serve } from "./static-server.mjs";
import { playByTouch } from "./touch-play.mjs";

const [siteDir, desktopProgram] = process.argv.slice(2).map((argument) => path.resolve(argument));
const here = path.dirname(new URL(import.meta.url).pathname);
const docsDir = path.resolve(here, "../../docs/web");
const scenariosDir = path.resolve(here, "scenarios");
const STAGE = { width: 480, height: 800 };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const TABLET = { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Where the named objects are after a play, from the desktop program's dump of it.
function positionsAfter(scriptLines) {
  const dump = path.join(tmpdir(), `kivaro-web-${process.pid}.json`);
  const script = dump.replace(/json$/, "txt");
  return writeFile(script, [...scriptLines, `dump ${dump}`].join("\n") + "\n").then(async () => {
    execFileSync(desktopProgram, ["--headless", "--no-audio", "--script", script]);
    const found = {};
    (function walk(node) {
      if (node.name && node.visible !== false && node.bounds && !(node.name in found)) {
        const [x, y, w, h] = node.bounds;
        found[node.name] = { x: x + w / 2, y: y + h / 2 };
      }
      (node.children || []).forEach(walk);
    })(JSON.parse(await readFile(dump, "utf8")).stage);
    return found;
  });
}

async function tapStage(page, device, point) {
  await page.touchscreen.tap(point.x * device.viewport.width / STAGE.width,
                             point.y * device.viewport.height / STAGE.height);
}

// The share of pixels that differ clearly between two screenshots of the same size.
async function difference(page, a, b) {
  return page.evaluate(async ([first, second]) => {
    async function pixels(base64) {
      const image = await createImageBitmap(await (await fetch("data:image/png;base64," + base64)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    }
    const [p, q] = [await pixels(first), await pixels(second)];
    let differing = 0;
    for (let i = 0; i < p.length; i += 4) {
      if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 60) differing++;
    }
    return differing / (p.length / 4);
  }, [a.toString("base64"), b.toString("base64")]);
}

// When the first frame was drawn, on the page's clock.
async function started(page) {
  await page.waitForFunction(() => window.kivaroFirstFrameMs !== undefined, null, { timeout: 60000 });
  return page.evaluate(() => window.kivaroFirstFrameMs);
}

const checks = [];
async function check(name, body) {
  try {
    await body();
    checks.push(`ok   ${name}`);
  } catch (error) {
    checks.push(`FAIL ${name}: ${error.message.split("\n")[0]}`);
  }
  console.log(checks[checks.length - 1]);
}

// The scenario scripts are served beside the page.
const server = await serve(siteDir, scenariosDir);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.KIVARO_CHROMIUM || "/usr/bin/chromium",
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  // Sound as on a phone: only after a touch.
  ignoreDefaultArgs: ["--autoplay-policy=no-user-gesture-required"],
});
await mkdir(docsDir, { recursive: true });

const welcome = await positionsAfter(["wait 90"]);
const board = await positionsAfter(["wait 90", "tap btnPlay", "wait 90"]);

// Scenario runs make the same random choices both ways.
const SEED = "7";

// A scenario script run by the desktop program headless, in a folder of its own for the files
// it writes: its exit code, what it said and its dump.
async function runOnDesktop(scenario, flags = []) {
  const folder = await mkdtemp(path.join(tmpdir(), "kivaro-scenario-"));
  const dump = path.join(folder, "end.json");
  try {
    execFileSync(desktopProgram, ["--headless", "--no-audio", "--seed", SEED, ...flags, "--script", path.join(scenariosDir, scenario), "--dump", dump],
                 { cwd: folder, stdio: ["ignore", "ignore", "pipe"] });
    return { exitCode: 0, errors: "", dump: JSON.parse(await readFile(dump, "utf8")) };
  } catch (error) {
    return { exitCode: error.status, errors: String(error.stderr || error.message), dump: null };
  }
}

// The same script run by the web app from ?script=, as the page hands its end over.
async function runInBrowser(scenario, query = "") {
  const context = await browser.newContext(PHONE);
  const scripted = await context.newPage();
  scripted.on("pageerror", (error) => errors.push(error.message));
  await scripted.goto(`${address}?script=${encodeURIComponent(scenario)}&seed=${SEED}${query}`);
  await scripted.waitForFunction(() => window.kivaroScriptResult !== undefined, null, { timeout: 120000 });
  const result = await scripted.evaluate(() => window.kivaroScriptResult);
  await context.close();
  return result;
}

const errors = [];
await check("the same scenarios pass on the desktop and in the browser, to the same end", async () => {
  for (const scenario of ["play-to-level-and-back.txt", "play-to-photo.txt", "more-games.txt"]) {
    const [desktop, web] = [await runOnDesktop(scenario), await runInBrowser(scenario)];
    assert.equal(desktop.exitCode, 0, `${scenario}: the desktop run failed: ${desktop.errors}`);
    assert.equal(web.exitCode, 0, `${scenario}: the browser run failed: ${web.errors}`);
    assert.equal(web.dump.frame, desktop.dump.frame, `${scenario}: the runs ended at different frames`);
    assert.deepEqual(web.dump.state, desktop.dump.state, `${scenario}: the runs ended in different states`);
    const events = (dump) => dump.log.map((entry) => `${entry.frame} ${entry.kind} ${entry.asset || ""}`);
    assert.deepEqual(events(web.dump), events(desktop.dump), `${scenario}: the runs played and saved different things`);
  }
});

await check("a script that is missing or not beside the page ends the run with a reason", async () => {
  for (const [scenario, reason] of [["no-such-scenario.txt", /404/], ["../index.html", /beside the page/]]) {
    const web = await runInBrowser(scenario);
    assert.equal(web.exitCode, 2, scenario);
    assert.match(web.errors, reason, scenario);
  }
});

await check("the address's portal reaches the game only when the game knows it", async () => {
  const pages = (run) => run.dump.log.filter((entry) => entry.kind === "url").map((entry) => entry.url);
  const byItself = pages(await runOnDesktop("more-games.txt"));
  for (const [portal, flags] of [["ZLM", ["--portal", "ZLM"]], ["XYZ", []], ["zlm", []], ["GP%20", []]]) {
    const web = await runInBrowser("more-games.txt", `&portal=${portal}`);
    assert.equal(web.exitCode, 0, `${portal}: ${web.errors}`);
    assert.deepEqual(pages(web), pages(await runOnDesktop("more-games.txt", flags)), `${portal}: another page opened`);
  }
  assert.notDeepEqual(pages(await runInBrowser("more-games.txt", "&portal=ZLM")), byItself, "the portal changed nothing");
});

const phone = await browser.newContext(PHONE);
const page = await phone.newPage();
page.on("pageerror", (error) => errors.push(error.message));

// The files of the site that a page fetches from the server (not from its service worker), by
// name, as long as it is watched.
function fetchedFiles(target) {
  const names = new Set();
  target.on("response", (response) => {
    const name = new URL(response.url()).pathname.slice(1);
    if (response.ok() && !response.fromServiceWorker() && name) names.add(name);
  });
  return names;
}
const artPacks = (names) => [...names].filter((name) => /^kivaro-\dx\./.test(name)).sort();

await check("the game starts and the title plays", async () => {
  const begin = Date.now();
  const fetched = fetchedFiles(page);
  await page.goto(address);
  const startMs = await started(page);
  const sizes = {};
  for (const file of ["kivaro.wasm", "kivaro.js", ...artPacks(fetched)]) {
    sizes[file] = gzipSync(await readFile(path.join(siteDir, file))).length;
  }
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  console.log(`start to first frame: ${startMs.toFixed(0)} ms on the page's clock (${Date.now() - begin} ms with the browser); ` +
              `download compressed: ${Object.entries(sizes).map(([f, s]) => `${f} ${(s / 1e6).toFixed(2)} MB`).join(", ")}, ` +
              `total ${(total / 1e6).toFixed(2)} MB`);
  assert.deepEqual(artPacks(fetched), ["kivaro-2x.data", "kivaro-2x.json"], "the phone fetched other art than its scale's");
  const early = await page.screenshot();
  await page.waitForTimeout(3000);
  const titled = await page.screenshot({ path: path.join(docsDir, "welcome-phone.png") });
  assert.ok(await difference(page, early, titled) > 0.01, "the welcome screen did not move");
});

let boardShot;
await check("the tap on Play reaches the board, and the sound runs after it", async () => {
  // Headless Chromium may let sound start without a touch; a phone's browser does not.
  const before = await page.evaluate(() => window.kivaroAudioStates());
  console.log(`sound before the first touch: ${before.join(", ") || "no output yet"}`);
  const welcomeShot = await page.screenshot();
  await tapStage(page, PHONE, welcome.btnPlay);
  await page.waitForTimeout(3000);
  const after = await page.evaluate(() => window.kivaroAudioStates());
  assert.ok(after.includes("running"), `no sound after the first touch: ${after}`);
  boardShot = await page.screenshot({ path: path.join(docsDir, "board-phone.png") });
  assert.ok(await difference(page, welcomeShot, boardShot) > 0.3, "the board did not come");
});

await check("a tap on a board's card opens its level, and Back goes to the board within the page", async () => {
  await tapStage(page, PHONE, board.police);
  await page.waitForTimeout(3000);
  const levelShot = await page.screenshot({ path: path.join(docsDir, "level-phone.png") });
  assert.ok(await difference(page, boardShot, levelShot) > 0.3, "the level did not open");
  const startMs = await page.evaluate(() => window.kivaroStartedMs);
  const url = page.url();
  await page.goBack();
  await page.waitForTimeout(3000);
  assert.equal(page.url(), url, "Back left the game's page");
  assert.equal(await page.evaluate(() => window.kivaroStartedMs), startMs, "Back reloaded the page");
  const backShot = await page.screenshot();
  assert.ok(await difference(page, boardShot, backShot) < 0.2, "Back did not show the board");
});

// A headless browser has no real background: the page is told so as a browser tells it, with
// the document hidden and its visibilitychange event.
async function setHidden(target, hidden) {
  await target.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await target.waitForTimeout(500);
}

await check("the tab in the background stops the sound, and it comes back", async () => {
  await setHidden(page, true);
  assert.ok(!(await page.evaluate(() => window.kivaroAudioStates())).includes("running"), "sound went on in the background");
  await setHidden(page, false);
  assert.ok((await page.evaluate(() => window.kivaroAudioStates())).includes("running"), "sound did not come back");
});

// The welcome screen's settings panel open, with the music on and then off.
const settingsOpen = ["wait 150", "tap btnSetting", "wait 30"];
const musicOn = await positionsAfter(settingsOpen);
const musicOff = await positionsAfter([...settingsOpen, "tap s1", "wait 10"]);
// A page of its own on `device`, the game started on it.
async function openGame(device) {
  const context = await browser.newContext(device);
  const opened = await context.newPage();
  opened.on("pageerror", (error) => errors.push(error.message));
  await opened.goto(address);
  await started(opened);
  return [context, opened];
}

await check("the music loops in the browser's own player, and its volume follows the music toggle", async () => {
  const [context, listening] = await openGame(PHONE);
  await listening.waitForTimeout(5000);
  await tapStage(listening, PHONE, musicOn.btnSetting);
  await listening.waitForTimeout(1500);
  const music = () => listening.evaluate(() => window.kivaroMusic());
  const playing = await music();
  assert.equal(playing.length, 1, `not one music: ${JSON.stringify(playing)}`);
  assert.ok(playing[0].started && playing[0].loops && playing[0].volume > 0, `the music does not loop aloud: ${JSON.stringify(playing)}`);
  await listening.waitForTimeout(500);
  assert.ok((await music())[0].playedSeconds > playing[0].playedSeconds, "the music stands still");
  await tapStage(listening, PHONE, musicOn.s1);
  await listening.waitForTimeout(500);
  assert.deepEqual((await music()).map((each) => each.volume), [0], "the music sounds on when switched off");
  await tapStage(listening, PHONE, musicOff.s2);
  await listening.waitForTimeout(500);
  const back = await music();
  assert.ok(back.length === 1 && back[0].volume > 0 && back[0].track === playing[0].track, `the music did not come back: ${JSON.stringify(back)}`);
  await context.close();
});

await check("a second visit starts offline from the service worker", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith("kivaro-")), null, { timeout: 60000 });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  await phone.setOffline(true);
  await page.reload();
  await started(page);
  await page.waitForTimeout(2000);
  await page.screenshot({ path: path.join(docsDir, "offline-phone.png") });
  await phone.setOffline(false);
});

// A window so small that the 1x art suits it, offline: only the 2x pack was kept, and it serves.
await check("offline at a pixel ratio whose art was never fetched, the kept art serves", async () => {
  await phone.setOffline(true);
  await page.setViewportSize({ width: 150, height: 260 });
  await page.reload();
  await started(page);
  assert.equal(await page.evaluate(() => window.kivaroArtScale), 2);
  await page.waitForTimeout(1000);
  assert.ok(await page.evaluate(() => window.kivaroFrame) > 10, "the game does not run");
  await phone.setOffline(false);
  await page.setViewportSize(PHONE.viewport);
});

await check("a screen at pixel ratio 1 fetches the 1x art only", async () => {
  const context = await browser.newContext({ viewport: STAGE, deviceScaleFactor: 1 });
  const small = await context.newPage();
  small.on("pageerror", (error) => errors.push(error.message));
  const fetched = fetchedFiles(small);
  await small.goto(address);
  await started(small);
  assert.deepEqual(artPacks(fetched), ["kivaro-1x.data", "kivaro-1x.json"]);
  assert.equal(await small.evaluate(() => window.kivaroArtScale), 1);
  await context.close();
});

await check("the tablet shows the whole stage", async () => {
  const [tablet, tabletPage] = await openGame(TABLET);
  await tabletPage.waitForTimeout(3000);
  await tabletPage.screenshot({ path: path.join(docsDir, "welcome-tablet.png") });
  const canvas = await tabletPage.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
  assert.deepEqual(canvas, [TABLET.viewport.width * 2, TABLET.viewport.height * 2], "the canvas is not at the device's pixels");
  await tablet.close();
});

await check("the camera on the celebration screen saves the photo as a 480 x 800 PNG download", async () => {
  const context = await browser.newContext(PHONE);
  const playing = await context.newPage();
  playing.on("pageerror", (error) => errors.push(error.message));
  await playing.goto(`${address}?seed=${SEED}`);
  await started(playing);
  const script = await readFile(path.join(scenariosDir, "play-to-photo.txt"), "utf8");
  const downloads = [];
  playing.on("download", (download) => downloads.push(download));
  const steps = [];
  await playByTouch(playing, PHONE.viewport, desktopProgram, script, SEED, (step) => steps.push(step));
  await playing.screenshot({ path: path.join(docsDir, "photo-phone.png") });
  await playing.waitForFunction(() => true, null, { timeout: 1000 });
  assert.equal(downloads.length, 1, `no photo came after the steps ${steps.join(", ")}`);
  const [download] = downloads;
  const png = await readFile(await download.path());
  assert.match(download.suggestedFilename(), /^kivaro-.*\.png$/);
  assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], "not a PNG");
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [STAGE.width, STAGE.height], "not the stage's size");
  await context.close();
});

await check("no script error on the page", async () => {
  assert.deepEqual(errors, [], errors.join("; "));
});

await browser.close();
server.close();
const failed = checks.filter((line) => line.startsWith("FAIL")).length;
console.log(`${checks.length - failed} of ${checks.length} browser checks passed`);
process.exit(failed ? 1 : 0);
