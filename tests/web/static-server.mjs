// A static file server on 127.0.0.1, as any would serve the web app: each path is looked for
// in the folders in turn. Resolves to the listening server.
import { createServer } from "node:http";
import { existsSync } from "node:fs";
import { readFile } from "node:fs/promises";
import path from "node:path";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".png": "image/png",
                ".data": "application/octet-stream", ".txt": "text/plain" };

export function serve(...folders) {
  const roots = folders.map((folder) => path.resolve(folder));
  const server = createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (name.endsWith("/")) name += "index.html";
    const root = roots.find((candidate) => existsSync(path.join(candidate, path.normalize(name)))) || roots[0];
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}
