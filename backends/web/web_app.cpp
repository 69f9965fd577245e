#include "backends/web/web_app.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "backends/stubs/stub_ads.h"
#include "backends/stubs/stub_app_services.h"
#include "backends/web/asset_files.h"
#include "backends/web/browser_device.h"
#include "backends/web/browser_log.h"
#include "backends/web/browser_sharing.h"
#include "backends/web/fetch_files.h"
#include "backends/web/local_storage_slot.h"
#include "backends/web/packed_textures.h"
#include "backends/web/text_slot_prefs.h"
#include "backends/web/web_audio.h"
#include "engine/camera.h"
#include "engine/host_frame.h"
#include "engine/input_queue.h"
#include "engine/number_text.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "platform/platform.h"

#ifdef NUMBOX_WEB_RENDERER
#include <GLES3/gl3.h>

#include "backends/gles/image_file.h"
#include "backends/gles/renderer.h"
#endif

namespace web {
namespace {

constexpr const char* kCanvas = "#canvas";
// The mouse is a pointer of its own, apart from touch identifiers.
constexpr engine::InputQueue::Source kMouse = -1;
constexpr int kMostBareFrames = 120;
constexpr int kStepsBeforeFirstFrame = 4;
// Frames in a row that changed nothing before the page stops asking the browser for frames.
constexpr int kStillFramesBeforeRest = 3;
// A wait for the game's next timed event shorter than this is slept through in frames.
constexpr double kShortestNap = 0.05;
// The game's Korean texts (ui/localization_manager.h), which only the Korean faces can draw.
constexpr const char* kKoreanTexts = "localizedText_Quenby_kor.json";

void fetch_asset(const std::string& file);
void wake();

struct App {
  AppHooks hooks;
  BrowserLog log;
  LocalStorageSlot storage;
  std::unique_ptr<TextSlotPreferenceStore> prefs;
  FetchDataFiles files;
  WebAudio audio;
  std::unique_ptr<BrowserDevice> device;
  headless::StubAds ads;
  BrowserSharing sharing;
  headless::StubAppServices app_services;
  AssetFiles assets;
  PackedTextures textures{assets, fetch_asset};
  platform::Platform platform;
  std::unique_ptr<engine::World> world;
  engine::InputQueue touches;
  int width = 0, height = 0;  // canvas pixels
  double last_time_ms = -1;
  bool running = false;
  bool hidden = false;
  // At rest (no frames asked for) until an event or the game's next timed one.
  bool resting = false;
  int still_frames = 0;
  // Each start of the frame loop has its own number; a loop of an earlier start ends itself.
  std::intptr_t loop = 0;
  bool first_frame_shown = false;
  int bare_frames = 0;  // before the first that shows anything
  int quiet_frames = 0;
  std::string report;
  std::string words;  // last handed to the page
  std::string control_at;
  int fonts_on_the_way = 0;
#ifdef NUMBOX_WEB_RENDERER
  std::unique_ptr<gles::Renderer> renderer;
#endif
};

App* g_app = nullptr;

// A file of the page's assets asked for after the start ("/assets/Textures/tx_tileset2.png",
// "/assets/shop_atlas.png"): it joins the others when it comes (a PNG file once the browser has
// decoded it), and the frame after shows it.
void fetch_asset(const std::string& file) {
  const auto lost = [file] { g_app->log.error("web: " + file.substr(1) + " did not arrive"); };
  if (file.ends_with(".png")) {
    fetch_picture(file.substr(1), [file, lost](bool ok, DecodedPicture picture) {
      if (!ok) return lost();
      g_app->assets.add_picture(file, std::move(picture));
      g_app->world->mark_dirty();
    });
    return;
  }
  fetch_bytes(file.substr(1), [file, lost](bool ok, std::string bytes) {
    if (!ok) return lost();
    g_app->assets.add(file, std::move(bytes));
    g_app->world->mark_dirty();
  });
}

// Canvas pixels per CSS pixel, and the canvas' CSS height, for event coordinates.
void css_scale(double& scale_x, double& scale_y, double& css_height) {
  double w = 0, h = 0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  scale_x = w > 0 ? g_app->width / w : 1;
  scale_y = h > 0 ? g_app->height / h : 1;
  css_height = h;
}

engine::Vec2 to_screen(double css_x, double css_y) {
  double sx, sy, h;
  css_scale(sx, sy, h);
  return {float(css_x * sx), float((h - css_y) * sy)};
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const engine::Vec2 at = to_screen(t.targetX, t.targetY);
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        g_app->touches.press(t.identifier, at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        g_app->touches.move(t.identifier, at);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        g_app->touches.lift(t.identifier, at);
        break;
      default:
        g_app->touches.cancel(t.identifier);
        break;
    }
  }
  wake();
  // No scrolling or emulated mouse events; two fingers are the browser's pinch zoom.
  return e->numTouches < 2 ? EM_TRUE : EM_FALSE;
}

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  // Moves and releases come from the window: the canvas fills it from its corner, so the
  // window's coordinates are the canvas'.
  const engine::Vec2 at = to_screen(e->clientX, e->clientY);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      g_app->touches.press(kMouse, at);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      // A pointer passing over the page is nothing to the game.
      if ((e->buttons & 1) == 0) return EM_TRUE;
      g_app->touches.move(kMouse, at);
      break;
    default:
      g_app->touches.lift(kMouse, at);
      break;
  }
  wake();
  return EM_TRUE;
}

// A wheel turn over the page: lines or pages of a browser become notches of the game.
EM_BOOL on_wheel(int, const EmscriptenWheelEvent* e, void*) {
  const double step = e->deltaMode == DOM_DELTA_PIXEL  ? 100.0
                      : e->deltaMode == DOM_DELTA_LINE ? 3.0
                                                       : 1.0;
  // The page's y grows towards the player.
  g_app->touches.wheel(-float(e->deltaY / step), to_screen(e->mouse.clientX, e->mouse.clientY));
  wake();
  return EM_TRUE;
}

// The arrows and WASD by where they sit on the keyboard, whatever its layout: moves on a board,
// focus keys elsewhere (the game says which). The browser's own Tab, Enter and Space are the
// game's: the page's buttons for screen readers follow the game's focus.
EM_BOOL on_key(int, const EmscriptenKeyboardEvent* e, void*) {
  const std::string code = e->code;
  if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;  // the browser's own shortcuts
  engine::Key key;
  if (code == "ArrowUp" || code == "KeyW")
    key = engine::Key::Up;
  else if (code == "ArrowDown" || code == "KeyS")
    key = engine::Key::Down;
  else if (code == "ArrowLeft" || code == "KeyA")
    key = engine::Key::Left;
  else if (code == "ArrowRight" || code == "KeyD")
    key = engine::Key::Right;
  else if (code == "Tab")
    key = e->shiftKey ? engine::Key::BackTab : engine::Key::Tab;
  else if (code == "Enter" || code == "NumpadEnter")
    key = engine::Key::Enter;
  else if (code == "Space")
    key = engine::Key::Space;
  else if (std::string(e->key) == "Escape") {
    g_app->touches.back();
    wake();
    return EM_TRUE;
  } else
    return EM_FALSE;
  if (!e->repeat) g_app->touches.key(key);
  wake();
  return EM_TRUE;
}

// clang-format off
// The page's safe-area insets (notch, home bar) in canvas pixels: a probe element padded by them.
EM_JS(double, page_safe_inset, (int edge), {
  let probe = document.getElementById('numbox-safe-probe');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'numbox-safe-probe';
    probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  const style = getComputedStyle(probe);
  const side = ['paddingLeft', 'paddingRight', 'paddingTop', 'paddingBottom'][edge];
  return (parseFloat(style[side]) || 0) * (window.devicePixelRatio || 1);
});
// clang-format on

void resize_if_needed() {
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  if (w <= 0 || h <= 0 || (w == g_app->width && h == g_app->height)) return;
  g_app->width = w;
  g_app->height = h;
  g_app->world->set_screen_size({float(w), float(h)});
  g_app->touches.set_screen({float(w), float(h)});
  // The insets change with the turn of the phone, as the size does.
  g_app->world->set_safe_insets({float(page_safe_inset(0)), float(page_safe_inset(1)),
                                 float(page_safe_inset(2)), float(page_safe_inset(3))});
  g_app->world->mark_dirty();
}

// Where the start-up's time went, by part, in milliseconds of the page's clock (bench/
// web_first_load.mjs reads them): from the program's start, its own work up to the first frame's
// loop, then each of the browser's frames until one shows something, split into the game's
// steps, the renderer's draws and the wait for the next frame (the GPU process, the files).
struct StartParts {
  double begun = 0;     // the program's start (numbox.js ran main)
  double world = 0;     // the world made, the first scene built and started
  double renderer = 0;  // the renderer's atlases and faces ready
  double last = 0;      // the end of the latest frame before the first shown
  double steps = 0, draws = 0, waits = 0;
  int frames = 0;
};
StartParts g_start;

// clang-format off
EM_JS(void, page_in_words, (const char* json), {
  if (Module.numboxInWords) Module.numboxInWords(UTF8ToString(json));
});
// clang-format on

// The page's layer for screen readers follows what the frame changed.
void tell_page_in_words() {
  if (!g_app->hooks.accessibility) return;
  const std::string words = g_app->hooks.accessibility(*g_app->world);
  if (words == g_app->words) return;
  g_app->words = words;
  page_in_words(words.c_str());
}

// clang-format off
EM_JS(void, page_first_frame, (double begun, double world, double renderer, double steps,
                               double draws, double waits, int frames), {
  Module.numboxStartParts = {begun: begun, world: world, renderer: renderer, steps: steps,
                             draws: draws, waits: waits, frames: frames};
  if (Module.numboxFirstFrame) Module.numboxFirstFrame();
});
// clang-format on

void run_loop();

// The page sleeps, as the desktop's window does, once frames change nothing: no animation frame
// is asked for until an event, or the timeout of the game's next timed event (a delayed call, a
// timed wait, a tween's delay), whose time then counts as game time.
bool rest_if_still(const engine::HostFrame& f) {
  App& app = *g_app;
  app.still_frames = f.changed ? 0 : app.still_frames + 1;
  if (app.still_frames < kStillFramesBeforeRest || app.touches.busy()) return false;
  const double still = app.world->still_for();
  if (still < kShortestNap) return false;
  app.resting = true;
  app.running = false;
  if (std::isfinite(still)) {
    emscripten_set_timeout([](void*) { run_loop(); }, still * 1000, nullptr);
  } else {
    // Nothing waits: the time until the next event changes nothing.
    app.last_time_ms = -1;
  }
  return true;
}

EM_BOOL frame(double time_ms, void* loop) {
  App& app = *g_app;
  if (!app.running || reinterpret_cast<std::intptr_t>(loop) != app.loop) return EM_FALSE;
  const double dt = app.last_time_ms < 0 ? 1.0 / 60 : (time_ms - app.last_time_ms) / 1000.0;
  app.last_time_ms = time_ms;
  resize_if_needed();
  if (app.first_frame_shown) {
    // A timed rest ends in one frame that takes all the time it slept, in steps the game's
    // longest frame allows.
    const int steps = std::max(1, int(std::ceil(dt / engine::kLongestFrame - 1e-9)));
    engine::HostFrame f;
    for (int step = 0; step < steps; ++step) {
      const engine::HostFrame s = engine::host_frame(*app.world, app.touches, dt / steps);
      f.changed = f.changed || s.changed;
      f.animating = s.animating;
    }
    app.quiet_frames = f.changed ? 0 : app.quiet_frames + 1;
#ifdef NUMBOX_WEB_RENDERER
    if (f.draw()) app.renderer->draw(*app.world, app.width, app.height, false);
#endif
    if (f.changed) tell_page_in_words();
    return rest_if_still(f) ? EM_FALSE : EM_TRUE;
  }
  // Until the first frame shows something the world goes on in smaller steps, each followed by
  // a try at drawing: the start's waits (the settings, the data, the texts, each noticed a step
  // after the last) pass in fewer of the browser's frames.
  double now = emscripten_get_now();
  g_start.waits += now - g_start.last;
  ++g_start.frames;
  for (int step = 0; step < kStepsBeforeFirstFrame; ++step) {
    const engine::HostFrame f =
        engine::host_frame(*app.world, app.touches, dt / kStepsBeforeFirstFrame);
    app.quiet_frames = f.changed ? 0 : app.quiet_frames + 1;
    const double stepped = emscripten_get_now();
    g_start.steps += stepped - now;
    bool shows = true;
#ifdef NUMBOX_WEB_RENDERER
    // Until then only a frame that shows something is drawn: each bare one keeps the browser's
    // GPU process from the programs and holds the next frame back.
    const bool skip_bare = app.bare_frames < kMostBareFrames;
    shows = app.renderer->draw(*app.world, app.width, app.height, skip_bare);
#endif
    now = emscripten_get_now();
    g_start.draws += now - stepped;
    // The page's own mark stays until the game shows more than a background, or a while at most.
    if (shows || (step + 1 == kStepsBeforeFirstFrame && ++app.bare_frames > kMostBareFrames)) {
      app.first_frame_shown = true;
      page_first_frame(g_start.begun, g_start.world, g_start.renderer, g_start.steps, g_start.draws,
                       g_start.waits, g_start.frames);
      break;
    }
  }
  g_start.last = now;
  return EM_TRUE;
}

// Asks for frames again, after a rest or while hidden; the time of a timed rest goes on counting.
void run_loop() {
  App& app = *g_app;
  if (app.running || app.hidden) return;
  app.running = true;
  app.resting = false;
  app.still_frames = 0;
  ++app.loop;
  emscripten_request_animation_frame_loop(frame, reinterpret_cast<void*>(app.loop));
}

// An event the game must see: a page at rest takes it up in its next frame.
void wake() {
  if (g_app != nullptr && g_app->resting) run_loop();
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  App& app = *g_app;
  app.audio.set_page_hidden(e->hidden != 0);
  app.hidden = e->hidden != 0;
  if (app.hidden) {
    app.running = false;  // the loop ends at its next callback
    // A finger held while the page went away will never be released.
    app.touches.cancel_all();
  } else {
    // The time spent hidden is no game time.
    app.last_time_ms = -1;
    run_loop();
  }
  return EM_FALSE;
}

#ifdef NUMBOX_WEB_RENDERER
// clang-format off
// The page's notice in place of the game: a page that only showed its background would look
// like a game still loading. (WebKit gives no WebGL 2 on a driver without 4 samples a pixel,
// such as Mesa's softpipe.)
EM_JS(void, page_cannot_draw, (), {
  if (Module.onAbort) Module.onAbort('it gives no WebGL 2');
});
// clang-format on

bool make_context(platform::Log& log) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  // The shaders smooth every edge themselves: no multisampled canvas.
  attrs.antialias = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.stencil = EM_FALSE;
  // WebGL2 itself has all the renderer uses; enabling every extension costs a tenth of a second.
  attrs.enableExtensionsByDefault = EM_FALSE;
  // page.js made the context already with these attributes (the first making decides them).
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(kCanvas, &attrs);
  if (ctx <= 0) {
    log.error("web: this browser gives no WebGL2 context; nothing can be drawn");
    page_cannot_draw();
    return false;
  }
  emscripten_webgl_make_context_current(ctx);
  // Lets a browser that can build the shader programs on threads of its own.
  emscripten_webgl_enable_extension(ctx, "KHR_parallel_shader_compile");
  return true;
}

#endif

}  // namespace

// Whether this tab holds the save (page.js asks the browser's locks before the game starts).
// clang-format off
EM_JS(int, owns_save, (), { return Module.numboxOwnsSave === false ? 0 : 1; });
// clang-format on

void start(AppHooks hooks) {
  g_start.begun = emscripten_get_now();
  g_app = new App();  // lives as long as the page
  App& app = *g_app;
  app.hooks = std::move(hooks);
  app.prefs = std::make_unique<TextSlotPreferenceStore>(app.storage, app.log);
  if (!owns_save()) {
    // Two tabs on one save each wrote their own view back and lost the other's progress.
    app.prefs->set_saving(false);
    app.log.warning("web: the game is open in another tab; this tab saves nothing until it closes");
  }
  app.device = std::make_unique<BrowserDevice>(app.audio, app.log);
  app.platform.log = &app.log;
  app.platform.prefs = app.prefs.get();
  app.platform.files = &app.files;
  app.platform.device = app.device.get();
  app.platform.audio = &app.audio;
  app.platform.ads = &app.ads;
  // No game-services platform in the browser: the game keeps its own on the device.
  app.platform.game_services = nullptr;
  app.platform.sharing = &app.sharing;
  app.platform.app_services = &app.app_services;
  app.platform.textures = &app.textures;
  app.world = std::make_unique<engine::World>(app.platform);
  app.world->random().seed(engine::Random::time_seed());
  app.touches.set_blocked(
      [](engine::Vec2 p) { return engine::Button::top_at(*g_app->world, p) != nullptr; });
  resize_if_needed();
#ifdef NUMBOX_WEB_RENDERER
  // The browser builds the shader programs while the world is made below.
  app.renderer = std::make_unique<gles::Renderer>();
  const bool drawing = make_context(app.log);
  if (drawing) app.renderer->start_programs();
  app.assets.take_prefetched();
  gles::set_file_reader(
      [](const std::string& path, std::string& out) { return g_app->assets.read(path, out); });
  gles::set_image_reader([](const std::string& path, gles::Image& out, std::string& error) {
    DecodedPicture picture;
    if (!g_app->assets.take_picture(path, picture)) {
      error = "cannot read " + path;
      return gles::ImageLoad::Missing;
    }
    if (!picture.error.empty()) {
      error = path + ": " + picture.error;
      return gles::ImageLoad::Damaged;
    }
    out.width = picture.width;
    out.height = picture.height;
    out.channels = 4;
    out.pixels = std::move(picture.pixels);
    return gles::ImageLoad::Loaded;
  });
  // The Korean faces come with the Korean texts, whatever picked them (the page's language, or
  // the English texts damaged); answers wait for them so no frame shows a glyph missing.
  app.files.when_first_read(kKoreanTexts, [] {
    for (const char* face : {"font_ko_regular.ttf", "font_ko_bold.ttf"}) {
      ++g_app->fonts_on_the_way;
      fetch_bytes(std::string("assets/") + face, [face](bool ok, std::string bytes) {
        --g_app->fonts_on_the_way;
        if (ok) g_app->assets.add(std::string("/assets/") + face, std::move(bytes));
        if (!ok) g_app->log.error(std::string("web: the font ") + face + " did not arrive");
        g_app->world->mark_dirty();
      });
    }
  });
  app.files.hold_while([] { return g_app->fonts_on_the_way > 0; });
#endif

  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, on_touch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, on_touch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, on_mouse);
  // Moves and releases outside the canvas still belong to a drag begun on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, on_key);
  emscripten_set_wheel_callback(kCanvas, nullptr, EM_FALSE, on_wheel);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, on_visibility);
  // A file that arrives is taken up at once, as is a new canvas size (page.js tells of it).
  after_each_arrival(wake);

  if (app.hooks.register_game) app.hooks.register_game(*app.world);
  app.world->load_scene(0);
  // Two updates before the renderer's textures are made: the first builds the first scene, the
  // second starts it, which asks for the data files; they travel while the renderer gets ready.
  for (int i = 0; i < 2; ++i) engine::host_frame(*app.world, app.touches, 1.0 / 60);
  g_start.world = emscripten_get_now();
#ifdef NUMBOX_WEB_RENDERER
  if (drawing) app.renderer->init("/assets", app.log);
  // The shop's pictures come when the shop first shows.
  app.renderer->fetch_later_files_with(fetch_asset);
#endif
  g_start.renderer = g_start.last = emscripten_get_now();
  run_loop();
}

}  // namespace web

// page.js: the tab that held the save has closed and this one holds it now. It plays on from the
// save as that tab left it, from the first scene, and saves from now on.
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_take_over_save() {
  web::App* app = web::g_app;
  if (app == nullptr || app->prefs->saving()) return;
  app->prefs->reload();
  app->prefs->set_saving(true);
  app->log.plain("web: the other tab has closed; this tab saves from now on");
  app->world->load_scene(0);
}

// page.js: the canvas took a new size.
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_wake() {
  web::wake();
}

// A screen reader's press of the page's button for the control `name`: through the one input
// queue, as a key's press would go.
extern "C" EMSCRIPTEN_KEEPALIVE void numbox_press(const char* name) {
  if (web::g_app == nullptr || name == nullptr) return;
  web::g_app->touches.press_control(name);
  web::wake();
}

#ifdef NUMBOX_WEB_TEST_HOOK
// The page's test hook: window.numboxState() parses this.
extern "C" EMSCRIPTEN_KEEPALIVE const char* numbox_state() {
  if (web::g_app == nullptr || !web::g_app->hooks.state_report) return "{}";
  web::g_app->report = web::g_app->hooks.state_report(*web::g_app->world);
  return web::g_app->report.c_str();
}

// For tests and measurements: frames in a row that changed nothing on screen.
extern "C" EMSCRIPTEN_KEEPALIVE int numbox_quiet_frames() {
  return web::g_app != nullptr ? web::g_app->quiet_frames : 0;
}

// Whether the page asks for no frames now (a timed rest included).
extern "C" EMSCRIPTEN_KEEPALIVE int numbox_resting() {
  return web::g_app != nullptr && web::g_app->resting ? 1 : 0;
}

// For tests that press a control as a player would: the centre of the visible button on the
// object `name` in CSS pixels of the page, {"x":..,"y":..}, or null when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* numbox_control_at(const char* name) {
  web::App* app = web::g_app;
  if (app == nullptr || name == nullptr) return "null";
  engine::GameObject* object = app->world->find(name);
  engine::Button* button = object != nullptr ? object->get<engine::Button>() : nullptr;
  if (button == nullptr || !button->active_and_enabled() || !button->interactable) return "null";
  engine::Camera* camera = app->world->camera_for_layer(object->layer());
  if (camera == nullptr) return "null";
  const engine::Vec3 p = camera->world_to_screen(object->world_position());
  double sx, sy, css_height;
  web::css_scale(sx, sy, css_height);
  app->control_at = "{\"x\":" + engine::general_text(p.x / sx, 9) +
                    ",\"y\":" + engine::general_text(css_height - p.y / sy, 9) + "}";
  return app->control_at.c_str();
}
#endif
