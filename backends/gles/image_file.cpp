#include "backends/gles/image_file.h"

#include <algorithm>
#include <cstdio>
#include <string>

// The page's build goes without it (set_image_reader). Private copy of the decoder: static, so it
// never clashes with another one in the same binary.
#if NUMBOX_PNG_DECODER
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
#endif

namespace gles {

namespace {

ImageLoad decode(const std::string& path, [[maybe_unused]] Image& out, std::string& error) {
  std::string bytes;
  if (!read_text_file(path, bytes)) {
    error = "cannot read " + path;
    return ImageLoad::Missing;
  }
#if NUMBOX_PNG_DECODER
  int w = 0, h = 0, n = 0;
  // The size is read from the header first: a small file may claim a huge picture.
  if (stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()), &w, &h, &n) != 0 &&
      (w > kMaxImageSide || h > kMaxImageSide)) {
    error = path + ": " + std::to_string(w) + " x " + std::to_string(h) + " pixels, past the " +
            std::to_string(kMaxImageSide) + " a side a picture may have";
    return ImageLoad::Damaged;
  }
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (data == nullptr) {
    error = path + ": " + stbi_failure_reason();
    return ImageLoad::Damaged;
  }
  out.width = w;
  out.height = h;
  out.channels = 4;
  out.pixels.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return ImageLoad::Loaded;
#else
  error = path + ": this build decodes no PNG itself";
  return ImageLoad::Damaged;
#endif
}

FileReader& file_reader() {
  static FileReader reader;
  return reader;
}

ImageReader& image_reader() {
  static ImageReader reader;
  return reader;
}

}  // namespace

void premultiply(Image& image) {
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const unsigned a = image.pixels[i + 3];
    for (int c = 0; c < 3; ++c) {
      image.pixels[i + c] = static_cast<unsigned char>((image.pixels[i + c] * a + 127) / 255);
    }
  }
}

void set_file_reader(FileReader reader) {
  file_reader() = std::move(reader);
}

void set_image_reader(ImageReader reader) {
  image_reader() = std::move(reader);
}

// Plain C files: the streams would bring the whole locale machinery into the web page.
bool read_text_file(const std::string& path, std::string& out) {
  // An installed reader replaces the disk entirely: when it returns false, no file is tried.
  if (const FileReader& reader = file_reader()) return reader(path, out);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  out.clear();
  char chunk[16384];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, got);
  // fread returns 0 both at the end and on an error; ferror tells them apart.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

ImageLoad load_rgba_premultiplied(const std::string& path, Image& out, std::string& error) {
  const ImageReader& reader = image_reader();
  const ImageLoad got = reader ? reader(path, out, error) : decode(path, out, error);
  if (got == ImageLoad::Loaded) premultiply(out);
  return got;
}

Image half_size(const Image& in) {
  Image out;
  out.width = std::max(1, in.width / 2);
  out.height = std::max(1, in.height / 2);
  out.channels = in.channels;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * out.channels);
  // Rows and columns past an odd edge repeat the last one. Plain loops: a size-optimised build
  // keeps a helper per sample as a call, some 20 ms for the picture atlas' copies in the page.
  const std::size_t n = static_cast<std::size_t>(in.channels);
  const std::size_t in_row = static_cast<std::size_t>(in.width) * n;
  const std::size_t out_row = static_cast<std::size_t>(out.width) * n;
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* r0 = in.pixels.data() + std::min(2 * y, in.height - 1) * in_row;
    const unsigned char* r1 = in.pixels.data() + std::min(2 * y + 1, in.height - 1) * in_row;
    unsigned char* to = out.pixels.data() + y * out_row;
    for (int x = 0; x < out.width; ++x) {
      // The clamp matters only for a side of 1: at width 1 both a and b are column 0, counted
      // twice. At width 5 the two results use columns 0 to 3.
      const std::size_t a = 2 * x * n, b = std::min(2 * x + 1, in.width - 1) * n;
      for (std::size_t c = 0; c < n; ++c) {
        const unsigned sum = r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c];
        to[x * n + c] = static_cast<unsigned char>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace gles
