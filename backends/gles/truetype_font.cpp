/*
 * Keeps a TrueType font's bytes in memory and answers lookups straight from them. Loading checks
 * the table directory, the fixed tables and the character map once; later lookups rely on those
 * checks and test only what varies by glyph or character. An outline goes from the glyph's byte
 * span to a reader of plain contours or a recursive reader of composites, both appending to one
 * vertex list. Lookups are meant for a font whose loading succeeded, since a failed one can leave
 * the fields half filled.
 */
#include "backends/gles/truetype_font.h"

#include <algorithm>
#include <cmath>

namespace gles {

namespace {

// Composites of composites are rare and shallow; a deeper one (or one naming itself) is damage.
constexpr int kMaxDepth = 8;
// Components met in all of one glyph's composites, so a damaged tree cannot take forever.
constexpr int kMaxParts = 1024;
// Outline steps of one glyph, its composite parts together. The most points of a glyph in the
// game's fonts is some 1900: one of many more is damage, not a reason to spend memory and frames.
constexpr std::uint64_t kMaxVertices = 8192;

// Clamps before narrowing, because converting an out-of-range float to a short is undefined. The
// fraction is cut toward zero: -2.7 becomes -2.
std::int16_t to_unit(float v) {
  return static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
}

// Callers pass coordinates already wrapped to 16 bits, or midpoints of two such, so the narrowing
// loses nothing.
FontVertex vertex(FontVertex::Kind kind, int x, int y, int cx, int cy) {
  return {kind, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
          static_cast<std::int16_t>(cx), static_cast<std::int16_t>(cy)};
}

}  // namespace

// Font files are big-endian. Going through unsigned char keeps a byte such as 0x80 from being
// sign-extended over the high bits. There is no bounds check here: the caller must have covered
// both bytes with fits.
std::uint32_t TrueTypeFont::u16(std::uint32_t at) const {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at])) << 8 |
         static_cast<unsigned char>(bytes_[at + 1]);
}

std::uint32_t TrueTypeFont::u32(std::uint32_t at) const {
  return u16(at) << 16 | u16(at + 2);
}

// Starts from a fresh object, so reading a second font inherits nothing from the first. The bytes
// are stored before parsing because parse reads them from the member; error is written only on
// failure.
bool TrueTypeFont::read(std::string bytes, std::string& error) {
  *this = TrueTypeFont{};
  bytes_ = std::move(bytes);
  const char* why = parse();
  if (why == nullptr) return true;
  error = why;
  return false;
}

// Each check comes before the reads that depend on it, and the values it accepts are the
// preconditions of the lookups below. Returns nullptr on success.
const char* TrueTypeFont::parse() {
  const Span file{0, static_cast<std::uint32_t>(std::min<std::size_t>(bytes_.size(), 0xffffffffu))};
  if (!fits(file, 0, 12)) return "too short for a font";
  const std::uint32_t version = u32(0);
  if (version != 0x00010000 && version != 0x74727565) return "not a TrueType font";
  const std::uint32_t tables = u16(4);
  // Each directory record is 16 bytes after a 12-byte header, so 10 tables need 172 bytes.
  if (!fits(file, 12, tables * 16)) return "table directory cut short";
  // Every record is checked, including tables not used here, so the spans copied below are known
  // to lie inside the file.
  for (std::uint32_t t = 0; t < tables; ++t) {
    if (!fits(file, u32(12 + t * 16 + 8), u32(12 + t * 16 + 12))) {
      return "a table past the end";
    }
  }
  Span head, hhea, maxp;
  const struct {
    const char* tag;
    Span* span;
  } wanted[] = {{"head", &head},  {"hhea", &hhea},  {"maxp", &maxp}, {"cmap", &cmap_},
                {"hmtx", &hmtx_}, {"loca", &loca_}, {"glyf", &glyf_}};
  for (const auto& w : wanted) {
    bool found = false;
    for (std::uint32_t t = 0; t < tables && !found; ++t) {
      const std::uint32_t record = 12 + t * 16;
      if (bytes_.compare(record, 4, w.tag) != 0) continue;
      *w.span = {u32(record + 8), u32(record + 12)};
      found = true;
    }
    if (!found) return "a table missing";
  }
  // These sizes cover the furthest field read from each table: offset 50 in head, 34 in hhea and 4
  // in maxp, each two bytes long.
  if (head.size < 54 || hhea.size < 36 || maxp.size < 6) return "tables cut short";
  if (u16(head.at + 18) == 0) return "no units per em";
  loca_format_ = s16(head.at + 50);
  if (loca_format_ != 0 && loca_format_ != 1) return "unknown loca format";
  ascent_ = s16(hhea.at + 4);
  descent_ = s16(hhea.at + 6);
  line_gap_ = s16(hhea.at + 8);
  // Upside down, every glyph would be drawn with a negative size.
  if (ascent_ <= descent_) return "no height";
  long_metrics_ = static_cast<int>(u16(hhea.at + 34));
  glyphs_ = static_cast<int>(u16(maxp.at + 4));
  // At least one long metric is required because h_metrics falls back on the last one, at index
  // long_metrics_ - 1.
  if (glyphs_ == 0 || long_metrics_ == 0 || long_metrics_ > glyphs_) {
    return "glyph counts do not agree";
  }
  const auto glyphs = static_cast<std::uint32_t>(glyphs_),
             longs = static_cast<std::uint32_t>(long_metrics_);
  // The first glyphs have an advance and a bearing (4 bytes), the rest a bearing alone (2 bytes):
  // 100 glyphs with 90 long metrics need 380 bytes.
  if (!fits(hmtx_, 0, 4 * longs + 2 * (glyphs - longs))) return "hmtx cut short";
  // There is one entry more than there are glyphs, because a glyph ends where the next one starts.
  if (!fits(loca_, 0, (glyphs + 1) * (loca_format_ == 0 ? 2 : 4))) {
    return "loca cut short";
  }

  // The Unicode map, the last of the encodings read as Unicode.
  if (!fits(cmap_, 0, 4)) return "cmap cut short";
  const std::uint32_t maps = u16(cmap_.at + 2);
  if (!fits(cmap_, 4, maps * 8)) return "cmap cut short";
  // Offset 0 is the header of cmap itself and cannot be a map, so 0 serves as "none found".
  std::uint32_t chosen = 0;
  for (std::uint32_t i = 0; i < maps; ++i) {
    const std::uint32_t record = cmap_.at + 4 + 8 * i;
    const std::uint32_t platform = u16(record), encoding = u16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
      chosen = u32(record + 4);
    }
  }
  if (chosen == 0 || !fits(cmap_, chosen, 2)) return "no Unicode map";
  // The span runs to the end of cmap, whatever length the map itself states, and lookups are
  // bounded by that.
  map_ = {cmap_.at + chosen, cmap_.size - chosen};
  map_format_ = static_cast<int>(u16(map_.at));
  if (map_format_ == 4) {
    // The field at 6 is twice the segment count. Four arrays of two bytes a segment, plus two
    // bytes of padding, follow the 14-byte header: 10 segments take 82 bytes more.
    if (!fits(map_, 0, 14) || !fits(map_, 14, u16(map_.at + 6) / 2 * 8 + 2)) {
      return "character map cut short";
    }
  } else if (map_format_ == 12) {
    // The group count is compared by division first, since count * 12 can wrap in 32 bits:
    // 357913942 groups would come out as 8 bytes and pass the second test.
    if (!fits(map_, 0, 16) || u32(map_.at + 12) > map_.size / 12 ||
        !fits(map_, 16, u32(map_.at + 12) * 12)) {
      return "character map cut short";
    }
  } else {
    return "character map of an unknown format";
  }
  return nullptr;
}

// With ascent 800 and descent -200, 50 pixels give 0.05. The divisor is positive because parse
// refuses a font whose ascent is not above its descent.
float TrueTypeFont::scale_for_pixel_height(float pixels) const {
  return pixels / static_cast<float>(ascent_ - descent_);
}

// Both map formats are sorted by character and searched by halving. A character outside every
// segment or group leaves the result at 0.
int TrueTypeFont::glyph_index(char32_t cp) const {
  std::uint32_t glyph = 0;
  if (map_format_ == 4) {
    if (cp > 0xffff) return 0;
    const std::uint32_t segments = u16(map_.at + 6) / 2;
    // The extra 2 steps over the padding word between the segment ends and the segment starts.
    const std::uint32_t ends = map_.at + 14, starts = ends + segments * 2 + 2;
    const std::uint32_t deltas = starts + segments * 2, ranges = deltas + segments * 2;
    // The first segment ending at or after the character.
    std::uint32_t low = 0, high = segments;
    while (low < high) {
      const std::uint32_t mid = (low + high) / 2;
      if (u16(ends + 2 * mid) < cp) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    if (low == segments || cp < u16(starts + 2 * low)) return 0;
    const std::uint32_t delta = u16(deltas + 2 * low), range = u16(ranges + 2 * low);
    if (range == 0) {
      // The delta is added modulo 65536, which lets it act as a negative number: character 65 with
      // delta 65507 gives glyph 36.
      glyph = (cp + delta) & 0xffff;
    } else {
      // A range offset is counted from its own place in the ranges array, so the address starts
      // there and then moves two bytes for each character into the segment. It comes from the file
      // and may point anywhere, hence the check that follows.
      const std::uint64_t at =
          std::uint64_t{ranges} + 2 * low + range + 2 * (cp - u16(starts + 2 * low));
      if (!fits(map_, at - map_.at, 2)) return 0;
      glyph = u16(static_cast<std::uint32_t>(at));
      // A stored 0 means the missing glyph and must stay 0, so the delta is not applied to it.
      if (glyph != 0) glyph = (glyph + delta) & 0xffff;
    }
  } else if (map_format_ == 12) {
    std::uint32_t low = 0, high = u32(map_.at + 12);
    while (low < high) {
      const std::uint32_t mid = (low + high) / 2, group = map_.at + 16 + mid * 12;
      if (cp < u32(group)) {
        high = mid;
      } else if (cp > u32(group + 4)) {
        low = mid + 1;
      } else {
        // A group holds its first character, last character and first glyph: in a group 100 to 110
        // starting at glyph 50, character 103 is glyph 53.
        glyph = u32(group + 8) + (cp - u32(group));
        break;
      }
    }
  }
  // The map can name glyphs the font does not have; those become 0, so the result is a valid glyph
  // number.
  return glyph < static_cast<std::uint32_t>(glyphs_) ? static_cast<int>(glyph) : 0;
}

void TrueTypeFont::h_metrics(int glyph, int& advance, int& bearing) const {
  advance = bearing = 0;
  if (glyph < 0 || glyph >= glyphs_) return;
  const auto g = static_cast<std::uint32_t>(glyph),
             longs = static_cast<std::uint32_t>(long_metrics_);
  if (g < longs) {
    advance = s16(hmtx_.at + 4 * g);
    bearing = s16(hmtx_.at + 4 * g + 2);
  } else {
    // Glyphs past the long metrics share the last advance but have their own bearing. With 3 long
    // metrics, glyph 5 takes its advance at byte 8 and its bearing at byte 16.
    advance = s16(hmtx_.at + 4 * (longs - 1));
    bearing = s16(hmtx_.at + 4 * longs + 2 * (g - longs));
  }
}

TrueTypeFont::Span TrueTypeFont::glyph_span(int glyph) const {
  if (glyph < 0 || glyph >= glyphs_) return {};
  const auto g = static_cast<std::uint32_t>(glyph);
  std::uint32_t first = 0, end = 0;
  if (loca_format_ == 0) {
    // The short format stores half the offset, so an entry of 150 means byte 300.
    first = u16(loca_.at + 2 * g) * 2;
    end = u16(loca_.at + 2 * g + 2) * 2;
  } else {
    first = u32(loca_.at + 4 * g);
    end = u32(loca_.at + 4 * g + 4);
  }
  // Equal offsets are how a font marks a glyph without an outline. Reversed offsets and ones past
  // the table give the same empty span.
  if (end <= first || !fits(glyf_, first, end - first)) return {};
  return {glyf_.at + first, end - first};
}

bool TrueTypeFont::box(int glyph, int& x0, int& y0, int& x1, int& y1) const {
  x0 = y0 = x1 = y1 = 0;
  const Span g = glyph_span(glyph);
  if (g.size < 10) return false;
  const int left = s16(g.at + 2), bottom = s16(g.at + 4), right = s16(g.at + 6),
            top = s16(g.at + 8);
  // A box inside out is damage; its glyph is drawn as a space.
  if (right < left || top < bottom) return false;
  x0 = left;
  y0 = bottom;
  x1 = right;
  y1 = top;
  return true;
}

// Replaces whatever out held. On failure it is emptied again, so a caller does not see the parts
// added before the damage was found.
bool TrueTypeFont::shape(int glyph, std::vector<FontVertex>& out, std::string& error) const {
  out.clear();
  int parts = 0;
  const char* why = add_shape(glyph, 0, parts, out);
  if (why == nullptr) return true;
  error = why;
  out.clear();
  return false;
}

// Appends the glyph's steps to out. A negative contour count marks a composite, whose parts are
// read by calling this again; parts is one counter shared by the whole tree, while depth counts
// only the current branch.
const char* TrueTypeFont::add_shape(int glyph, int depth, int& parts,
                                    std::vector<FontVertex>& out) const {
  const Span g = glyph_span(glyph);
  if (g.size == 0) return nullptr;
  if (g.size < 10) return "glyph cut short";
  const int contours = s16(g.at);
  if (contours >= 0) return simple_shape(g, contours, out);

  std::uint32_t at = 10;
  for (bool more = true; more;) {
    if (!fits(g, at, 4)) return "composite glyph cut short";
    const std::uint32_t flags = u16(g.at + at), part = u16(g.at + at + 2);
    at += 4;
    // Without this flag the two arguments are point numbers to be matched up rather than an x and
    // y offset, and such glyphs are refused.
    if ((flags & 2) == 0) return "composite placed by points";
    const std::uint32_t args = (flags & 1) ? 4 : 2;
    const std::uint32_t scales = (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
    if (!fits(g, at, args + scales)) return "composite glyph cut short";
    float mtx[6] = {1, 0, 0, 1, 0, 0};
    if (flags & 1) {
      mtx[4] = static_cast<float>(s16(g.at + at));
      mtx[5] = static_cast<float>(s16(g.at + at + 2));
    } else {
      mtx[4] = static_cast<float>(static_cast<signed char>(bytes_[g.at + at]));
      mtx[5] = static_cast<float>(static_cast<signed char>(bytes_[g.at + at + 1]));
    }
    at += args;
    // Fixed point with 14 fraction bits: 0x4000 is 1 and 0x6000 is 1.5. It reads from the current
    // position, so it must run after the arguments are skipped and before the scales are.
    auto f2dot14 = [&](std::uint32_t k) {
      return static_cast<float>(s16(g.at + at + 2 * k)) / 16384.0f;
    };
    if (flags & 8) {
      mtx[0] = mtx[3] = f2dot14(0);
    } else if (flags & 0x40) {
      mtx[0] = f2dot14(0);
      mtx[3] = f2dot14(1);
    } else if (flags & 0x80) {
      for (std::uint32_t k = 0; k < 4; ++k) mtx[k] = f2dot14(k);
    }
    at += scales;
    more = (flags & 0x20) != 0;
    // Tested before descending, so a glyph that names itself ends here instead of exhausting the
    // stack.
    if (depth + 1 > kMaxDepth || ++parts > kMaxParts) {
      return "composite glyph nested too deep";
    }
    // Only the steps added from here on belong to this part. Nested parts have had their own
    // transform by then, and earlier siblings must not be moved again.
    const std::size_t first = out.size();
    if (const char* why = add_shape(static_cast<int>(part), depth + 1, parts, out)) return why;
    // The same arithmetic as the font library, so outlines come out the same to the unit.
    const float m = std::sqrt(mtx[0] * mtx[0] + mtx[1] * mtx[1]);
    const float n = std::sqrt(mtx[2] * mtx[2] + mtx[3] * mtx[3]);
    for (std::size_t i = first; i < out.size(); ++i) {
      FontVertex& v = out[i];
      const float x = v.x, y = v.y, cx = v.cx, cy = v.cy;
      v.x = to_unit(m * (mtx[0] * x + mtx[2] * y + mtx[4]));
      v.y = to_unit(n * (mtx[1] * x + mtx[3] * y + mtx[5]));
      v.cx = to_unit(m * (mtx[0] * cx + mtx[2] * cy + mtx[4]));
      v.cy = to_unit(n * (mtx[1] * cx + mtx[3] * cy + mtx[5]));
    }
  }
  return nullptr;
}

// Reads the flags of all points, then all x, then all y, since the file stores them in that order,
// and only then walks the contours. Zero contours is an empty outline, not an error.
const char* TrueTypeFont::simple_shape(Span g, int contours, std::vector<FontVertex>& out) const {
  if (contours == 0) return nullptr;
  const auto count = static_cast<std::uint32_t>(contours);
  const std::uint32_t ends = 10;
  if (!fits(g, ends, count * 2 + 2)) return "glyph cut short";
  // Skips the contour ends, the instruction length and the instructions: 3 contours and 20
  // instruction bytes put the first flag at 10 + 6 + 2 + 20 = 38.
  std::uint32_t at = ends + count * 2 + 2 + u16(g.at + ends + count * 2);
  // The last contour's end is the highest point index, so the count is one more.
  const std::uint32_t points = 1 + u16(g.at + ends + count * 2 - 2);
  // Each point takes at least a flag byte (or a share of a repeated one): a count far beyond the
  // glyph's bytes is damage, not a reason to set aside memory.
  if (points > std::uint64_t{g.size} * 256) return "glyph cut short";
  // Each point makes at most one step, and each contour a move and two to close it.
  if (out.size() + points + 2 * std::uint64_t{count} > kMaxVertices) {
    return "glyph of too many points";
  }

  struct Point {
    std::uint8_t flags;
    int x, y;
  };
  std::vector<Point> p(points);
  for (std::uint32_t i = 0; i < points;) {
    if (!fits(g, at, 1)) return "glyph cut short";
    const auto flags = static_cast<std::uint8_t>(bytes_[g.at + at++]);
    std::uint32_t repeat = 1;
    if (flags & 8) {
      if (!fits(g, at, 1)) return "glyph cut short";
      // The next byte says how many further points share this flag: a 3 fills four points in all.
      repeat += static_cast<unsigned char>(bytes_[g.at + at++]);
    }
    // The second condition stops a repeat that is longer than the points left from writing past
    // the vector.
    for (; repeat > 0 && i < points; --repeat) p[i++].flags = flags;
  }
  // x then y: a byte (its sign in the flags), the same as the last, or a signed short.
  for (int axis = 0; axis < 2; ++axis) {
    const std::uint8_t is_byte = axis == 0 ? 2 : 4, same_or_positive = axis == 0 ? 16 : 32;
    // Coordinates are stored as differences from the previous point, and the running value carries
    // over from one contour to the next.
    int v = 0;
    for (Point& q : p) {
      if (q.flags & is_byte) {
        if (!fits(g, at, 1)) return "glyph cut short";
        const int d = static_cast<unsigned char>(bytes_[g.at + at++]);
        v += (q.flags & same_or_positive) ? d : -d;
      } else if (!(q.flags & same_or_positive)) {
        if (!fits(g, at, 2)) return "glyph cut short";
        v += s16(g.at + at);
        at += 2;
      }
      v = static_cast<std::int16_t>(v);
      (axis == 0 ? q.x : q.y) = v;
    }
  }

  // Contours of on- and off-curve points as moves, lines and curves: two off-curve points in a
  // row have an on-curve one between them, and a contour starting off the curve starts on the
  // next point (or between the two).
  bool was_off = false, start_off = false;
  // (sx, sy) is where the contour starts, (cx, cy) the control point still waiting for its curve's
  // end, and (scx, scy) the control point of a contour that began off the curve.
  int sx = 0, sy = 0, cx = 0, cy = 0, scx = 0, scy = 0;
  // Returns to the contour's start. If it began off the curve, the saved first control point
  // shapes the last curve, after one more curve to the midpoint when another control point is
  // still waiting.
  auto close = [&] {
    if (start_off) {
      if (was_off)
        out.push_back(vertex(FontVertex::kCurve, (cx + scx) >> 1, (cy + scy) >> 1, cx, cy));
      out.push_back(vertex(FontVertex::kCurve, sx, sy, scx, scy));
    } else {
      out.push_back(was_off ? vertex(FontVertex::kCurve, sx, sy, cx, cy)
                            : vertex(FontVertex::kLine, sx, sy, 0, 0));
    }
  };
  std::uint32_t next_move = 0, contour = 0;
  for (std::uint32_t i = 0; i < points; ++i) {
    const int x = p[i].x, y = p[i].y;
    if (i == next_move) {
      if (i != 0) close();
      start_off = !(p[i].flags & 1);
      if (start_off) {
        if (i + 1 >= points) return "contour of one point off the curve";
        scx = x;
        scy = y;
        if (!(p[i + 1].flags & 1)) {
          // Off-curve points (0, 0) and (10, 20) start the contour at (5, 10). The second point is
          // not skipped, because the next turn of the loop must take it as a control point.
          sx = (x + p[i + 1].x) >> 1;
          sy = (y + p[i + 1].y) >> 1;
        } else {
          sx = p[i + 1].x;
          sy = p[i + 1].y;
          // This on-curve point has become the start, so it must not be drawn to again.
          ++i;
        }
      } else {
        sx = x;
        sy = y;
      }
      out.push_back(vertex(FontVertex::kMove, sx, sy, 0, 0));
      was_off = false;
      // Guards the read below: a further contour would take its end from beyond the array of ends.
      if (contour >= count) return "contour ends out of order";
      next_move = 1 + u16(g.at + ends + 2 * contour++);
    } else if (!(p[i].flags & 1)) {
      // Control points (0, 0) and (10, 0) in a row end the first curve at (5, 0); the second then
      // waits for its own end.
      if (was_off) out.push_back(vertex(FontVertex::kCurve, (cx + x) >> 1, (cy + y) >> 1, cx, cy));
      cx = x;
      cy = y;
      was_off = true;
    } else {
      out.push_back(was_off ? vertex(FontVertex::kCurve, x, y, cx, cy)
                            : vertex(FontVertex::kLine, x, y, 0, 0));
      was_off = false;
    }
  }
  // A contour is otherwise closed when the next one starts, so the last one is closed here.
  close();
  return nullptr;
}

}  // namespace gles
