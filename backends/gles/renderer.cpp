#include "backends/gles/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "backends/gles/draw_list.h"
#include "backends/gles/font_atlas.h"
#include "backends/gles/frame_damage.h"
#include "backends/gles/glyph_maker.h"
#include "backends/gles/image_file.h"
#include "backends/gles/mesh_geometry.h"
#include "backends/gles/painted_page.h"
#include "backends/gles/picture_atlas.h"
#include "backends/gles/shaders.h"
#include "engine/world.h"
#include "platform/log.h"

namespace gles {

namespace {

struct UiVertex {
  float position[3];
  float uv[2];
  float color[4];
};

// Consecutive quads of one kind (and pictures of one atlas page), drawn with that kind's program.
struct UiRun {
  QuadKind kind;
  int page;
  GLint first;
  GLsizei count;
};

// A program the driver builds while the caller goes on: nothing is asked of it until it is
// finished, as every question waits until the driver (a browser's GPU process) has caught up.
struct Building {
  GLuint program = 0, vertex = 0, fragment = 0;
};

Building start_program(const char* vertex, const char* fragment) {
  Building b;
  b.vertex = glCreateShader(GL_VERTEX_SHADER);
  b.fragment = glCreateShader(GL_FRAGMENT_SHADER);
  glShaderSource(b.vertex, 1, &vertex, nullptr);
  glShaderSource(b.fragment, 1, &fragment, nullptr);
  glCompileShader(b.vertex);
  glCompileShader(b.fragment);
  b.program = glCreateProgram();
  glAttachShader(b.program, b.vertex);
  glAttachShader(b.program, b.fragment);
  glLinkProgram(b.program);
  return b;
}

// The program, or 0 with the driver's reasons on `log`.
GLuint finish_program(const Building& b, platform::Log& log) {
  GLuint program = b.program;
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char text[1024] = {};
    bool compiled = true;
    for (GLuint shader : {b.vertex, b.fragment}) {
      GLint shader_ok = GL_FALSE;
      glGetShaderiv(shader, GL_COMPILE_STATUS, &shader_ok);
      if (shader_ok == GL_TRUE) continue;
      compiled = false;
      glGetShaderInfoLog(shader, sizeof text, nullptr, text);
      log.error(std::string("Renderer: shader does not compile: ") + text);
    }
    if (compiled) {
      glGetProgramInfoLog(program, sizeof text, nullptr, text);
      log.error(std::string("Renderer: shaders do not link: ") + text);
    }
    glDeleteProgram(program);
    program = 0;
  }
  glDeleteShader(b.vertex);
  glDeleteShader(b.fragment);
  return program;
}

GLuint link(const char* vertex, const char* fragment, platform::Log& log) {
  return finish_program(start_program(vertex, fragment), log);
}

// Smaller copies of a picture page: down to 1/8, which the gap between its pictures allows.
constexpr int kPageLevels = 3;

// A bound texture of that size with room for its smaller copies; `levels` says how many.
GLuint texture_storage(int width, int height, int channels, bool repeat, int mip_levels,
                       int& levels) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  levels = 0;
  while (levels < mip_levels && (width >> (levels + 1) > 0 || height >> (levels + 1) > 0)) {
    ++levels;
  }
  glTexStorage2D(GL_TEXTURE_2D, levels + 1, channels == 1 ? GL_R8 : GL_RGBA8, width, height);
  if (levels > 0) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return tex;
}

// `image` into the bound texture at (x, y) of level 0, and its smaller copies into the levels
// above at (x, y) halved (a part of a page lies on even places down to the last level).
void upload_levels(const Image& image, int x, int y, int levels) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = image.channels == 1 ? GL_RED : GL_RGBA;
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, format, GL_UNSIGNED_BYTE,
                  image.pixels.data());
  Image level;
  for (int made = 1; made <= levels; ++made) {
    level = half_size(made == 1 ? image : level);
    glTexSubImage2D(GL_TEXTURE_2D, made, x >> made, y >> made, level.width, level.height, format,
                    GL_UNSIGNED_BYTE, level.pixels.data());
  }
}

// `mip_levels` above 0 adds that many smaller copies, so pictures drawn well under their size
// stay smooth; an atlas keeps it low enough that neighbours never bleed in. The copies are made
// here: a software driver's own mipmap pass costs more than a hundred milliseconds at start.
// Storage for all levels is set aside at once: a driver given one level at a time keeps the
// texture twice while it moves level 0 into a tree that has room for the rest.
GLuint make_texture(const Image& image, bool repeat, int mip_levels = 0) {
  int levels = 0;
  const GLuint tex =
      texture_storage(image.width, image.height, image.channels, repeat, mip_levels, levels);
  upload_levels(image, 0, 0, levels);
  return tex;
}

// Every row of the glyphs' texture: made (`tex` 0) or given again after it grew.
GLuint upload_glyph_texture(const GlyphMaker& glyphs, GLuint tex) {
  const bool made = tex == 0;
  if (made) glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs.width(), glyphs.height(), 0, GL_RED,
               GL_UNSIGNED_BYTE, glyphs.pixels().data());
  if (!made) return tex;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

// Quads of a part (`first_run` the part's first) join the run before them where they can.
void push_quad(std::vector<UiVertex>& out, std::vector<UiRun>& runs, std::size_t first_run,
               const engine::Vec3 (&p)[4], engine::Vec2 uv0, engine::Vec2 uv1,
               const engine::Color (&c)[4], QuadKind kind, int page) {
  if (runs.size() <= first_run || runs.back().kind != kind || runs.back().page != page) {
    runs.push_back({kind, page, static_cast<GLint>(out.size()), 0});
  }
  runs.back().count += 6;
  // Corners bottom-left, bottom-right, top-right, top-left; v runs down the picture.
  const float uv[4][2] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
  auto v = [&](int i) {
    return UiVertex{
        {p[i].x, p[i].y, p[i].z}, {uv[i][0], uv[i][1]}, {c[i].r, c[i].g, c[i].b, c[i].a}};
  };
  out.insert(out.end(), {v(0), v(1), v(2), v(0), v(2), v(3)});
}

// What the driver has been asked to draw since the last flush. Mesa's software driver keeps the
// list of the textures a batch reads in the batch's memory, where it is made at the batch's
// first texture read; WebKit's compositor thread walks that list unlocked, and when the list
// was made after the board's boxes (thousands of triangles, past the batch's first block of
// memory) it walked a block just freed: the web process died a second into the title
// (tests/e2e/webkit/late_textures_repro.html shows it without the game). A first texture read
// after the boxes starts a batch of its own, so the list lies in memory that stays: at most one
// flush a frame, only in frames whose boxes come before any texture. A window of our own has
// no such compositor and is spared the flush (`split` off).
struct Batch {
  bool split = true;
  bool heavy = false;  // boxes drawn into it
  bool reads_textures = false;

  void reads() {
    if (reads_textures) return;
    if (heavy && split) glFlush();
    heavy = false;
    reads_textures = true;
  }
};

// Where a pass's quads lie among the frame's runs: its background's [background, ui), its UI's
// [ui, end).
struct PassRuns {
  std::size_t background = 0, ui = 0, end = 0;
};

// How a frame's ground is laid. The first camera that clears paints its gradient over the whole
// view and all before it: opaque, it needs no clear under it and no blending; of one colour
// and the first pass, the clear is the gradient.
struct Ground {
  bool clear = true;
  engine::Color clear_color;
  bool opaque = false;   // the background drawn without blending
  bool cleared = false;  // no background drawn: the clear is it
};

Ground ground_of(const DrawList& list) {
  Ground g;
  g.clear_color = list.clear_color;
  const auto first = std::find_if(list.passes.begin(), list.passes.end(),
                                  [](const CameraPass& p) { return p.clears; });
  if (first == list.passes.end() || first->background_top.a < 1 || first->background_bottom.a < 1) {
    return g;
  }
  if (first == list.passes.begin() && first->background_top == first->background_bottom) {
    g.clear_color = first->background_top;
    g.cleared = true;
    return g;
  }
  g.clear = false;
  g.opaque = true;
  return g;
}

}  // namespace

struct Renderer::State {
  platform::Log* log = nullptr;
  std::string assets_dir;
  bool ready = false;

  // The board's boxes' mesh program, the UI's and the mask's while the driver builds them. The
  // UI's and the mask's come from start_programs (the page, early: its first screen has a mask)
  // or their first draw; what the first frame did not need is started by the draw after it (the
  // window's first frame shows only its background, and each program costs the driver start-up
  // time and memory). Each is finished when first drawn.
  static constexpr int kMeshBuilding = 0, kUiBuilding = 1, kMaskBuilding = 4;
  Building building[5];
  int draws = 0;
  // The mesh program with a picture or without, rounded or flat (kTextured | kRounded), each
  // built the first time a mesh of its kind is drawn.
  static constexpr int kTextured = 1, kRounded = 2;
  struct MeshProgram {
    bool tried = false;
    GLuint id = 0;
    GLint mvp = -1, model = -1, normal = -1, uv = -1, rect = -1, clamp = -1, color = -1, light = -1,
          texture = -1, inner = -1, eye = -1;
  };
  MeshProgram mesh_programs[4];
  // Indexed by QuadKind.
  GLuint ui_programs[3] = {0, 0, 0};
  bool ui_tried[3] = {false, false, false};
  GLint ui_vps[3] = {-1, -1, -1}, ui_textures[3] = {-1, -1, -1};
  // Built the first time a mask is drawn (on the page, started early: its first screen has
  // one): few screens have one, and every program the driver builds costs start-up time and
  // memory.
  GLuint mask_program = 0;
  bool mask_tried = false;
  GLint mask_edge = -1, mask_strength = -1, mask_inner = -1, mask_hole = -1, mask_pieces = -1;
  // The ring the mask is drawn on, in four-sided pieces round the middle it leaves as it is.
  static constexpr int kMaskPieces = 24;
  GLuint mask_vao = 0;

  struct Mesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
  };
  std::map<std::tuple<int, int, int, int>, Mesh> meshes;
  GLuint ui_vao = 0, ui_vbo = 0;
  std::size_t ui_capacity = 0;
  std::vector<UiVertex> ui_vertices;
  std::vector<UiRun> ui_runs;
  std::vector<PassRuns> pass_runs;  // by pass, into ui_runs

  // The frame the framebuffer holds, where it keeps it between draws; its pictures' textures
  // unchanged since (the objects it names may be gone: only its contents are compared).
  bool frames_kept = false;
  std::optional<DrawList> kept;
  int kept_width = 0, kept_height = 0;
  bool split_batches = true;

  Batch batch;
  GlyphMaker glyphs;
  FontAtlas font;
  PictureAtlas pictures;
  std::vector<GLuint> page_textures;  // by picture page; 0 until the page is loaded
  bool all_painted = false;           // every picture of the first page
  PaintedPart ahead;                  // the one being painted behind the frames, if a name
  std::string ahead_name;
  bool shown = false;  // a frame showed something
  PictureAtlas::Fetch fetch;
  GLuint font_texture = 0, white_texture = 0;
  std::map<std::string, GLuint> file_textures;
  std::set<std::string> missing_textures;

  const Mesh& mesh(engine::MeshShape shape, engine::Vec3 size) {
    // Sizes to a tenth of a millimetre of a cell are the same mesh.
    auto q = [](float v) { return static_cast<int>(std::lround(v * 10000.0f)); };
    const auto key = std::make_tuple(static_cast<int>(shape), q(size.x), q(size.y), q(size.z));
    auto it = meshes.find(key);
    if (it != meshes.end()) return it->second;
    // The triangles keep their order; each corner they share is stored and shaded once.
    std::vector<MeshVertex> vertices;
    std::vector<GLuint> indices;
    std::map<std::vector<float>, GLuint> seen;
    for (const MeshVertex& v : make_mesh(shape, size)) {
      std::vector<float> k(v.position, v.position + 3);
      k.insert(k.end(), v.normal, v.normal + 3);
      k.insert(k.end(), v.uv, v.uv + 2);
      const auto [at, added] = seen.emplace(std::move(k), static_cast<GLuint>(vertices.size()));
      if (added) vertices.push_back(v);
      indices.push_back(at->second);
    }
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(indices.size());
    return meshes.emplace(key, m).first->second;
  }

  // The texture of a material and where its picture lies in it (origin, extent).
  GLuint material_texture(const MeshDraw& d, float (&rect)[4], bool& clamp) {
    rect[0] = rect[1] = 0;
    rect[2] = rect[3] = 1;
    clamp = false;
    if (d.texture.empty()) return 0;
    if (const Picture* p = pictures.find(d.texture); p != nullptr && page_texture(p->page) != 0) {
      const float w = static_cast<float>(pictures.width(p->page)),
                  h = static_cast<float>(pictures.height(p->page));
      rect[0] = p->x / w;
      rect[1] = p->y / h;
      rect[2] = p->w / w;
      rect[3] = p->h / h;
      clamp = true;
      return page_texture(p->page);
    }
    if (auto it = file_textures.find(d.texture); it != file_textures.end()) return it->second;
    if (missing_textures.count(d.texture) != 0) return 0;
    Image image;
    std::string error;
    if (load_rgba_premultiplied(assets_dir + "/" + d.texture + ".png", image, error) !=
        ImageLoad::Loaded) {
      log->error("Renderer: texture \"" + d.texture + "\" cannot be used (" + error +
                 "); drawn in its colour");
      missing_textures.insert(d.texture);
      return 0;
    }
    const GLuint tex = make_texture(image, true);
    file_textures[d.texture] = tex;
    return tex;
  }

  const MeshProgram& mesh_program(int variant) {
    MeshProgram& p = mesh_programs[variant];
    if (p.tried) return p;
    p.tried = true;
    if (variant == kRounded && building[kMeshBuilding].program != 0) {
      // On its way since the draw after the first.
      p.id = finish_program(building[kMeshBuilding], *log);
      building[kMeshBuilding] = Building{};
    } else {
      p.id = link(shaders::kMeshVertex, mesh_fragment(variant).c_str(), *log);
    }
    locate(p);
    return p;
  }

  static std::string mesh_fragment(int variant) {
    return shaders::mesh_fragment((variant & kTextured) != 0, (variant & kRounded) != 0);
  }

  static void locate(MeshProgram& p) {
    if (p.id == 0) return;
    p.mvp = glGetUniformLocation(p.id, "u_mvp");
    p.model = glGetUniformLocation(p.id, "u_model");
    p.inner = glGetUniformLocation(p.id, "u_inner");
    p.eye = glGetUniformLocation(p.id, "u_eye");
    p.normal = glGetUniformLocation(p.id, "u_normal");
    p.uv = glGetUniformLocation(p.id, "u_uv");
    p.rect = glGetUniformLocation(p.id, "u_rect");
    p.clamp = glGetUniformLocation(p.id, "u_clamp");
    p.color = glGetUniformLocation(p.id, "u_color");
    p.light = glGetUniformLocation(p.id, "u_light");
    p.texture = glGetUniformLocation(p.id, "u_texture");
  }

  void draw_meshes(const CameraPass& pass) {
    if (pass.meshes.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const engine::Vec3 light = engine::normalized({-0.35f, 1.0f, -0.5f});
    glActiveTexture(GL_TEXTURE0);
    const engine::Mat4 vp = pass.projection * pass.view;
    // The eye in the world, or the way a parallel view looks.
    const engine::Mat4 to_world = pass.view.inverse();
    const bool parallel = pass.projection.m[3][3] > 0.5f;
    const engine::Vec3 eye = parallel ? engine::normalized(to_world.transform_vector({0, 0, -1}))
                                      : to_world.transform_point({0, 0, 0});
    const MeshProgram* in_use = nullptr;
    for (const MeshDraw& d : pass.meshes) {
      float rect[4];
      bool clamp = false;
      const GLuint tex = material_texture(d, rect, clamp);
      const float radius = rounding_radius(d.shape, d.size);
      const MeshProgram& p = mesh_program((tex != 0 ? kTextured : 0) | (radius > 0 ? kRounded : 0));
      if (p.id == 0) continue;
      if (&p != in_use) {
        in_use = &p;
        glUseProgram(p.id);
        glUniform3f(p.light, light.x, light.y, light.z);
        glUniform1i(p.texture, 0);
        glUniform4f(p.eye, eye.x, eye.y, eye.z, parallel ? 0.0f : 1.0f);
      }
      glDepthMask(d.blended ? GL_FALSE : GL_TRUE);
      // Closed shapes hide their far side. The view mirrors z (the scene's axes are
      // left-handed), so the faces wound counter-clockwise in the object show clockwise.
      if (d.shape == engine::MeshShape::Quad) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
      }
      const Mesh& m = mesh(d.shape, d.size);
      const engine::Mat4 mvp = vp * d.model;
      glUniformMatrix4fv(p.mvp, 1, GL_FALSE, &mvp.m[0][0]);
      glUniformMatrix4fv(p.model, 1, GL_FALSE, &d.model.m[0][0]);
      if (radius > 0) {
        glUniform3f(p.inner, std::max(d.size.x * 0.5f - radius, 0.0f),
                    std::max(d.size.y * 0.5f - radius, 0.0f),
                    std::max(d.size.z * 0.5f - radius, 0.0f));
      }
      const engine::Mat4 inv = d.model.inverse();
      float normal[9];
      for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) normal[c * 3 + r] = inv.m[r][c];
      }
      glUniformMatrix3fv(p.normal, 1, GL_FALSE, normal);
      glUniform4f(p.uv, d.texture_offset.x, d.texture_offset.y, d.texture_scale.x,
                  d.texture_scale.y);
      glUniform4f(p.rect, rect[0], rect[1], rect[2], rect[3]);
      glUniform1f(p.clamp, clamp ? 1.0f : 0.0f);
      if (tex != 0) batch.reads();
      glBindTexture(GL_TEXTURE_2D, tex != 0 ? tex : white_texture);
      glUniform4f(p.color, d.color.r, d.color.g, d.color.b, d.color.a);
      glBindVertexArray(m.vao);
      glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
      batch.heavy = true;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
  }

  // Every pass's quads into the one buffer, sent once a frame however many parts of it are
  // drawn: its background's (in clip space, unless the clear is the background) and its UI's.
  void gather_quads(const DrawList& list, bool background_cleared) {
    ui_vertices.clear();
    ui_runs.clear();
    pass_runs.clear();
    for (const CameraPass& pass : list.passes) {
      PassRuns r;
      r.background = ui_runs.size();
      if (pass.clears && !background_cleared) {
        const engine::Vec3 p[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        const engine::Color c[4] = {pass.background_bottom, pass.background_bottom,
                                    pass.background_top, pass.background_top};
        push_quad(ui_vertices, ui_runs, r.background, p, {0, 0}, {1, 1}, c, QuadKind::Solid, 0);
      }
      r.ui = ui_runs.size();
      for (const UiQuad& q : pass.quads) {
        push_quad(ui_vertices, ui_runs, r.ui, q.corners, q.uv_min, q.uv_max, q.colors, q.kind,
                  q.picture_page);
      }
      r.end = ui_runs.size();
      pass_runs.push_back(r);
    }
    if (ui_vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, ui_vbo);
    const std::size_t bytes = ui_vertices.size() * sizeof(UiVertex);
    if (bytes > ui_capacity) {
      ui_capacity = bytes * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), ui_vertices.data());
  }

  void draw_runs(const engine::Mat4& vp, std::size_t first, std::size_t end) {
    if (first == end) return;
    glBindVertexArray(ui_vao);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = first; i < end; ++i) {
      const UiRun& run = ui_runs[i];
      const auto k = static_cast<std::size_t>(run.kind);
      if (ui_program(k) == 0) continue;
      glUseProgram(ui_programs[k]);
      glUniformMatrix4fv(ui_vps[k], 1, GL_FALSE, &vp.m[0][0]);
      if (run.kind != QuadKind::Solid) {
        const GLuint tex = run.kind == QuadKind::Glyph ? font_texture : page_texture(run.page);
        glUniform1i(ui_textures[k], 0);
        batch.reads();
        glBindTexture(GL_TEXTURE_2D, tex != 0 ? tex : white_texture);
      }
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glBindVertexArray(0);
  }

  // The frame, or the part of it the scissor leaves, from the quads gathered for it.
  void draw_frame(const DrawList& list, const Ground& ground) {
    if (ground.clear) {
      const engine::Color c = ground.clear_color;
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    for (std::size_t p = 0; p < list.passes.size(); ++p) {
      const CameraPass& pass = list.passes[p];
      const PassRuns& r = pass_runs[p];
      if (ground.opaque) glDisable(GL_BLEND);
      draw_runs(engine::Mat4{}, r.background, r.ui);
      glEnable(GL_BLEND);
      // Only boxes test depth; a pass without them leaves it alone.
      if (!pass.meshes.empty()) {
        glClear(GL_DEPTH_BUFFER_BIT);
        draw_meshes(pass);
      }
      draw_runs(pass.projection * pass.view, r.ui, r.end);
    }
    if (list.mask) draw_mask(*list.mask);
  }

  void start_ui_program(std::size_t k) {
    if (ui_tried[k] || building[kUiBuilding + k].program != 0) return;
    static const char* const fragments[3] = {shaders::kUiPictureFragment, shaders::kUiGlyphFragment,
                                             shaders::kUiSolidFragment};
    building[kUiBuilding + k] = start_program(shaders::kUiVertex, fragments[k]);
  }

  // The program of a kind of quad, 0 when it does not build (logged once).
  GLuint ui_program(std::size_t k) {
    if (ui_tried[k]) return ui_programs[k];
    start_ui_program(k);
    ui_tried[k] = true;
    ui_programs[k] = finish_program(building[kUiBuilding + k], *log);
    building[kUiBuilding + k] = Building{};
    if (ui_programs[k] != 0) {
      ui_vps[k] = glGetUniformLocation(ui_programs[k], "u_view_projection");
      ui_textures[k] = glGetUniformLocation(ui_programs[k], "u_texture");
      if (k == static_cast<std::size_t>(QuadKind::Glyph)) {
        // The glyph maker's field, which never changes: set once, the program keeps it.
        constexpr float kFieldStep =
            static_cast<float>(GlyphMaker::kOnEdge) / GlyphMaker::kPadding / 255.0f;
        glUseProgram(ui_programs[k]);
        glUniform1f(glGetUniformLocation(ui_programs[k], "u_field_step"), kFieldStep);
      }
    }
    return ui_programs[k];
  }

  void start_mask_program() {
    if (mask_tried || building[kMaskBuilding].program != 0) return;
    building[kMaskBuilding] = start_program(shaders::kMaskVertex, shaders::kMaskFragment);
  }

  // Built the first time a mask is drawn, if not started early.
  void mask_program_once() {
    if (mask_tried) return;
    start_mask_program();
    mask_tried = true;
    mask_program = finish_program(building[kMaskBuilding], *log);
    building[kMaskBuilding] = Building{};
    if (mask_program != 0) {
      mask_edge = glGetUniformLocation(mask_program, "u_edge");
      mask_strength = glGetUniformLocation(mask_program, "u_strength");
      mask_inner = glGetUniformLocation(mask_program, "u_inner");
      mask_hole = glGetUniformLocation(mask_program, "u_hole");
      mask_pieces = glGetUniformLocation(mask_program, "u_pieces");
    }
    glGenVertexArrays(1, &mask_vao);
  }

  // The first draw takes the programs started early before it draws anything, so that no
  // question about one waits for what was asked of the driver after them (a mask is drawn
  // last); the second starts the rest.
  void programs_for_draw(bool masked) {
    if (draws == 0) {
      for (std::size_t k = 0; k < 3; ++k) {
        if (building[kUiBuilding + k].program != 0) ui_program(k);
      }
      if (masked && building[kMaskBuilding].program != 0) mask_program_once();
    } else if (draws == 1) {
      for (std::size_t k = 0; k < 3; ++k) start_ui_program(k);
      if (!mesh_programs[kRounded].tried) {
        building[kMeshBuilding] =
            start_program(shaders::kMeshVertex, mesh_fragment(kRounded).c_str());
      }
      // On its way to the driver now, not when a later call fills the queue.
      glFlush();
    }
    ++draws;
  }

  // Multiplies what is on screen by the mask: the finished image drawn through it.
  void draw_mask(const engine::MaskMaterial& m) {
    mask_program_once();
    if (mask_program == 0) return;
    glDisable(GL_DEPTH_TEST);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glUseProgram(mask_program);
    glUniform3f(mask_edge, m.edge.r, m.edge.g, m.edge.b);
    glUniform1f(mask_strength, m.strength);
    glUniform1f(mask_inner, m.inner);
    glUniform1f(mask_hole, m.inner);
    glUniform1f(mask_pieces, static_cast<float>(kMaskPieces));
    glBindVertexArray(mask_vao);
    glDrawArrays(GL_TRIANGLES, 0, 6 * kMaskPieces);
    glBindVertexArray(0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  GLuint page_texture(int page) const {
    return page >= 0 && page < static_cast<int>(page_textures.size()) ? page_textures[page] : 0;
  }

  // A part of the first page onto its texture, made with the first of them: its picture is
  // drawn from there on.
  void upload(const PaintedPart& part, const std::string& name) {
    if (page_textures[0] == 0) {
      int levels = 0;
      page_textures[0] =
          texture_storage(pictures.width(), pictures.height(), 4, false, kPageLevels, levels);
    }
    glBindTexture(GL_TEXTURE_2D, page_textures[0]);
    upload_levels(part.image, part.x, part.y, kPageLevels);
    pictures.painted(name);
  }
  // Pictures a frame draws, whole before it: painted while the driver builds the first frame's
  // programs, uploaded once they are taken (a question about them waits for every upload asked
  // before it).
  using Painted = std::vector<std::pair<std::string, PaintedPart>>;
  Painted paint(const std::vector<std::string>& names) {
    Painted parts;
    for (const std::string& name : names) {
      if (name == ahead_name) {
        paint_rows(ahead, ahead.image.height);
        parts.emplace_back(name, std::move(ahead));
        ahead = PaintedPart{};
        ahead_name.clear();
      } else if (PaintedPart part; paint_part(name, part)) {
        parts.emplace_back(name, std::move(part));
      }
    }
    return parts;
  }
  void upload(const Painted& parts) {
    for (const auto& [name, part] : parts) upload(part, name);
  }
  // Pictures no frame has drawn yet, a few rows at a time for a small share of a frame, so the
  // screens after the first find theirs painted and no frame waits long for them.
  void paint_ahead() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kShare = std::chrono::microseconds(2000);
    constexpr int kRows = 2;
    if (all_painted) return;
    const Clock::time_point start = Clock::now();
    do {
      if (ahead_name.empty() && !start_ahead()) {
        all_painted = true;
        return;
      }
      if (paint_rows(ahead, kRows)) {
        upload(ahead, ahead_name);
        ahead_name.clear();
      }
    } while (Clock::now() - start < kShare);
  }
  bool start_ahead() {
    for (const auto& [name, picture] : pictures.pictures()) {
      if (picture.page != 0 || !picture.unpainted) continue;
      if (start_part(name, ahead)) {
        ahead_name = name;
        return true;
      }
    }
    return false;
  }

  // Later picture pages the frame waits for: loaded when their files are here. true when one
  // came, so the frame is made again with its pictures.
  bool load_pages(const std::vector<int>& wanted) {
    bool came = false;
    for (int page : wanted) {
      Image image;
      std::string error;
      switch (pictures.load_page(page, assets_dir, fetch, image, error)) {
        case PageLoad::Loaded:
          if (page_textures.size() <= static_cast<std::size_t>(page)) {
            page_textures.resize(static_cast<std::size_t>(page) + 1, 0);
          }
          page_textures[page] = make_texture(image, false, kPageLevels);
          came = true;
          break;
        case PageLoad::Failed:
          // Its pictures are forgotten: the screen goes on without them.
          log->error("Renderer: " + error);
          came = true;
          break;
        case PageLoad::Waiting:
          break;
      }
    }
    return came;
  }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {}

void Renderer::fetch_later_files_with(engine::Callback<void(const std::string& path)> fetch) {
  state_->fetch = std::move(fetch);
}

Renderer::~Renderer() {
  // Meant to go before its context; with none current these calls do nothing.
  State& s = *state_;
  if (!s.ready) return;
  for (auto& [key, m] : s.meshes) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [name, tex] : s.file_textures) glDeleteTextures(1, &tex);
  std::vector<GLuint> textures = s.page_textures;
  textures.push_back(s.font_texture);
  textures.push_back(s.white_texture);
  for (GLuint tex : textures) {
    if (tex != 0) glDeleteTextures(1, &tex);
  }
  glDeleteVertexArrays(1, &s.ui_vao);
  glDeleteBuffers(1, &s.ui_vbo);
  for (const State::MeshProgram& p : s.mesh_programs) {
    if (p.id != 0) glDeleteProgram(p.id);
  }
  for (GLuint program : s.ui_programs) {
    if (program != 0) glDeleteProgram(program);
  }
  if (s.mask_program != 0) glDeleteProgram(s.mask_program);
  if (s.mask_vao != 0) glDeleteVertexArrays(1, &s.mask_vao);
  for (const Building& b : s.building) {
    if (b.program == 0) continue;
    glDeleteProgram(b.program);
    glDeleteShader(b.vertex);
    glDeleteShader(b.fragment);
  }
}

void Renderer::start_programs() {
  State& s = *state_;
  // The UI's and the mask's, which the page's first screens draw with; the board's boxes' at the
  // draw after the first, the other mesh kinds when first drawn.
  for (std::size_t k = 0; k < 3; ++k) s.start_ui_program(k);
  s.start_mask_program();
  // On its way to the driver now, not when a later call fills the queue.
  glFlush();
}

bool Renderer::init(const std::string& assets_dir, platform::Log& log) {
  State& s = *state_;
  s.log = &log;
  s.assets_dir = assets_dir;
  bool complete = true;

  glGenVertexArrays(1, &s.ui_vao);
  glGenBuffers(1, &s.ui_vbo);
  glBindVertexArray(s.ui_vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.ui_vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  Image white;
  white.width = white.height = 1;
  white.channels = 4;
  white.pixels = {255, 255, 255, 255};
  s.white_texture = make_texture(white, true);

  // The base faces now; the Korean ones when a Korean text is first drawn.
  if (std::string error; !add_game_fonts(s.glyphs, assets_dir, error)) {
    log.error("Renderer: " + error);
    complete = false;
  }
  if (s.glyphs.has_face(false)) s.font.use(s.glyphs);

  // Each picture is painted when first drawn, or in a frame behind the first. The page's texture
  // waits for the first of them: the driver fills all of it when it is made, and the window's
  // first frame shows no picture.
  place_painted_pictures(s.pictures);
  s.page_textures = {0};

  // The programs are taken by the first draws; one that fails is logged then.
  s.ready = true;
  return complete;
}

bool Renderer::draw(const engine::World& world, int width, int height, bool skip_bare) {
  State& s = *state_;
  if (!s.ready || width <= 0 || height <= 0) return false;
  DrawAtlases atlases;
  atlases.font = &s.font;
  atlases.pictures = &s.pictures;
  // Behind the first frame, not before its picture is on the screen.
  if (s.shown) s.paint_ahead();
  DrawList list = build_draw_list(world, width, height, atlases);
  if (skip_bare && !list.shows_anything()) return false;
  // What the kept frame was drawn with changes when a texture is made or grows; pictures painted
  // behind the frames were never drawn.
  bool textures_changed = false;
  if (!list.wanted_pages.empty() && s.load_pages(list.wanted_pages)) {
    list = build_draw_list(world, width, height, atlases);
    textures_changed = true;
  }
  const State::Painted painted = s.paint(list.unpainted);
  textures_changed = textures_changed || !painted.empty();
  s.programs_for_draw(list.mask.has_value());
  s.upload(painted);
  // Glyphs drawn for this frame go up to the texture, which comes with the first of them; when
  // it had to grow, the frame's texture coordinates were taken against the old size, so the list
  // is made again.
  if (const std::string why = s.glyphs.take_problems(); !why.empty()) {
    s.log->error("Renderer: " + why);
  }
  int first_row = 0, end_row = 0;
  const bool grew = s.glyphs.take_changes(first_row, end_row);
  if (grew || (s.font_texture == 0 && end_row > first_row)) {
    textures_changed = true;
    s.font_texture = upload_glyph_texture(s.glyphs, s.font_texture);
    first_row = end_row = 0;
    if (grew) {
      list = build_draw_list(world, width, height, atlases);
      s.glyphs.take_changes(first_row, end_row);
    }
  }
  if (end_row > first_row) {
    glBindTexture(GL_TEXTURE_2D, s.font_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, first_row, s.glyphs.width(), end_row - first_row, GL_RED,
        GL_UNSIGNED_BYTE,
        s.glyphs.pixels().data() + static_cast<std::size_t>(first_row) * s.glyphs.width());
  }

  FrameDamage damage;
  damage.whole = true;
#ifdef NUMBOX_KEPT_FRAMES
  if (s.kept && s.kept_width == width && s.kept_height == height && !textures_changed) {
    damage = frame_damage(*s.kept, list, width, height);
  }
#endif
  const bool shows = list.shows_anything();
  s.shown = s.shown || shows;
  if (damage.whole || !damage.rects.empty()) {
    // The browser ends each frame's batch as it shows the frame.
    s.batch = Batch{};
    s.batch.split = s.split_batches;
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Ground ground = ground_of(list);
    s.gather_quads(list, ground.cleared);
    if (damage.whole) {
      s.draw_frame(list, ground);
    } else {
      glEnable(GL_SCISSOR_TEST);
      for (const PixelRect& r : damage.rects) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        s.draw_frame(list, ground);
      }
      glDisable(GL_SCISSOR_TEST);
    }
  }
  if (s.frames_kept) {
    s.kept = std::move(list);
    s.kept_width = width;
    s.kept_height = height;
  }
  return shows;
}

void Renderer::set_frames_kept([[maybe_unused]] bool kept) {
#ifdef NUMBOX_KEPT_FRAMES
  state_->frames_kept = kept;
  state_->kept.reset();
#endif
}

void Renderer::set_split_batches(bool split) {
  state_->split_batches = split;
}

}  // namespace gles
