// Where the main thread's time goes from navigation to the first frame: a CPU profile of a fresh
// phone page (bench/web_first_load.mjs's device), self and total time by function. Names come
// from a build linked with --profiling-funcs:
//   cmake --preset web -B build/web-prof -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
//   cmake --build build/web-prof && NUMBOX_WEB_SITE=build/web-prof/site node bench/web_start_profile.mjs [RUNS]
import { serve, phone } from '../tests/e2e/web/browser.mjs';

const runs = Number(process.argv[2] || 3);
const top = Number(process.argv[3] || 40);
const server = await serve();
const self = new Map();
const total = new Map();
// The start-up path by part: each sample goes to the innermost frame of its stack that names a
// part (the first pattern it matches), else to the wasm's other work, else to the browser's.
const PARTS = [
  ['glyphs', /glyph|GlyphMaker|TrueType|truetype|FontAtlas|font_atlas/i],
  ['painting pictures', /^paint::|PaintedPage|painted_page|PictureAtlas|picture_atlas|paint_/],
  ['program links', /getProgramParameter|getShaderParameter|linkProgram|compileShader|finish_program|start_program/],
  ['draw list', /build_draw_list|DrawList|draw_list/],
  ['data', /rapidjson|parse_json|json::|read_stage/],
  ['the WebGL context', /getContext|webgl_create_context/],
  ['wasm compile and start', /^(compile|instantiate|WebAssembly)|instantiateWasm/],
  ['drawing (GL calls)', /^_?gl[A-Z]|^gl[A-Z]|drawElements|drawArrays|bufferData|texImage2D|texSubImage2D/],
  ['main', /^main$|web::start|register_game|load_scene|host_frame|World::/],
];
const parts = new Map();
const isWasm = (f) => /\.wasm/.test(f.url) || /^wasm-function/.test(f.functionName);
const firsts = [];
for (let run = 0; run < runs; run++) {
  const { context, page, close } = await phone({ width: 390, height: 844, scale: 2 });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  await cdp.send('Profiler.start');
  await page.goto(server.url);
  const first = await page.waitForFunction(() => window.numboxFirstFrameAt, null,
    { timeout: 60000 }).then((h) => h.jsonValue());
  firsts.push(first);
  const { profile } = await cdp.send('Profiler.stop');
  await close();
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i + 1] || 0) / 1000 / runs;
    const n = byId.get(id);
    const name = n.callFrame.functionName || `(${n.callFrame.url.split('/').pop()})`;
    self.set(name, (self.get(name) || 0) + dt);
    let part = null;
    let wasm = false;
    for (let at = id; at !== undefined && !part; at = parent.get(at)) {
      const f = byId.get(at).callFrame;
      wasm = wasm || isWasm(f);
      const hit = PARTS.find(([, re]) => re.test(f.functionName));
      if (hit) part = hit[0];
    }
    if (!part) part = name === '(idle)' ? '(idle)' : wasm ? 'other wasm work' : 'the browser and scripts';
    parts.set(part, (parts.get(part) || 0) + dt);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const f = byId.get(at).callFrame;
      const key = f.functionName || `(${f.url.split('/').pop()})`;
      if (seen.has(key)) continue;
      seen.add(key);
      total.set(key, (total.get(key) || 0) + dt);
    }
  });
}
server.stop();
function show(m, title) {
  console.log(title);
  for (const [name, ms] of [...m].sort((a, b) => b[1] - a[1]).slice(0, top)) {
    console.log(`  ${ms.toFixed(1).padStart(8)} ms  ${name.slice(0, 110)}`);
  }
}
console.log(`first frame at ${firsts.map((f) => f.toFixed(0)).join(', ')} ms`);
show(parts, 'navigation to the first frame by part, ms per run:');
show(self, 'self time per run, ms:');
show(total, 'total time (with callees) per run, ms:');
