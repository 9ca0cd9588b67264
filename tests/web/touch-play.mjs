// Plays a scenario script in the web app as a child would: its taps, presses, moves and
// releases as real touch events, each at the point the desktop program finds for it after the
// same play, and its waits as the game's own frames. `expect` and `step` lines are for headless runs.
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";

const STAGE = { width: 480, height: 800 };
const FRAME_MS = 1000 / 30;

// The object a PATH names in a dump's tree, found as scripts find it: each name among
// everything under the one before, nearest first and, at the same depth, front-most first.
function findByPath(root, objectPath) {
  let at = root;
  for (const name of objectPath.split("/").filter(Boolean)) {
    const queue = [at];
    let found = null;
    while (queue.length && !found) {
      const node = queue.shift();
      if (node !== at && node.name === name) found = node;
      queue.push(...[...(node.children || [])].reverse());
    }
    if (!found) throw new Error(`no object named '${name}' on the display list`);
    at = found;
  }
  const [x, y, w, h] = at.bounds;
  return { x: x + w / 2, y: y + h / 2 };
}

// Where each input of the script lands: the desktop program runs it with a dump before each.
async function inputPoints(desktopProgram, lines, seed) {
  const folder = await mkdtemp(path.join(tmpdir(), "kivaro-touch-"));
  const annotated = [];
  const targets = [];
  for (const line of lines) {
    const input = /^(tap|press|move|release)\s+(\S+)(?:\s+(\S+))?$/.exec(line);
    if (input) {
      annotated.push(`dump ${path.join(folder, `${targets.length}.json`)}`);
      targets.push(input[3] === undefined ? input[2] : null);
    }
    annotated.push(line);
  }
  const script = path.join(folder, "play.txt");
  await writeFile(script, annotated.join("\n") + "\n");
  execFileSync(desktopProgram, ["--headless", "--no-audio", "--seed", seed, "--script", script], { cwd: folder });
  return Promise.all(targets.map(async (objectPath, index) => {
    if (objectPath === null) return null;
    return findByPath(JSON.parse(await readFile(path.join(folder, `${index}.json`), "utf8")).stage, objectPath);
  }));
}

// `onStep` hears the name of each step as the play reaches it.
export async function playByTouch(page, viewport, desktopProgram, scriptText, seed, onStep = () => {}) {
  const lines = scriptText.split("\n").map((line) => line.replace(/#.*/, "").trim()).filter(Boolean);
  const points = await inputPoints(desktopProgram, lines, seed);
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, point) => cdp.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x: point.x * viewport.width / STAGE.width, y: point.y * viewport.height / STAGE.height }],
  });
  // Waits go by the game's own logical frames, which the page counts, so a slow machine only
  // makes the play take longer.
  const framesPass = async (count) => {
    const from = await page.evaluate(() => window.kivaroFrame);
    await page.waitForFunction((until) => window.kivaroFrame >= until, from + count, { timeout: 60000, polling: 10 });
  };
  const kinds = { press: "touchStart", move: "touchMove", release: "touchEnd" };
  let input = 0;
  for (const line of lines) {
    const [command, ...rest] = line.split(/\s+/);
    if (command in kinds || command === "tap") {
      const point = points[input++] || { x: Number(rest[0]), y: Number(rest[1]) };
      if (command === "tap") {
        await page.touchscreen.tap(point.x * viewport.width / STAGE.width, point.y * viewport.height / STAGE.height);
      } else {
        await touch(kinds[command], point);
      }
      await framesPass(1);
    } else if (command === "wait") {
      await framesPass(rest[1] === "ms" ? Math.ceil(Number(rest[0]) / FRAME_MS) : Number(rest[0]));
    } else if (command === "step") {
      await onStep(rest[0]);
    } else if (command !== "expect") {
      throw new Error(`a touch play cannot '${line}'`);
    }
  }
}
