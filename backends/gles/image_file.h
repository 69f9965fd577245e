#pragma once
// PNG files into memory for textures: RGBA with premultiplied alpha (what the blending expects),
// or one channel as stored.
#include <string>
#include <vector>

#include "base/callback.h"

namespace gles {

struct Image {
  int width = 0, height = 0, channels = 0;
  std::vector<unsigned char> pixels;
};

// What became of a picture file asked for.
enum class ImageLoad { Loaded, Missing, Damaged };
// Wider or taller pictures are refused before they are decoded (16384 x 16384 took 1 GiB).
inline constexpr int kMaxImageSide = 4096;

// Missing or Damaged come with a reason that names the file.
ImageLoad load_rgba_premultiplied(const std::string& path, Image& out, std::string& error);

// Where load_rgba_premultiplied takes its pictures from, straight RGBA, when something else
// decodes them (the page has the browser decode each PNG file as it arrives; its build carries
// no decoder). Each picture is asked for once (the renderer keeps its texture), so the reader may
// give its pixels away. None set decodes what read_text_file reads.
using ImageReader =
    engine::Callback<ImageLoad(const std::string& path, Image& out, std::string& error)>;
void set_image_reader(ImageReader reader);

// Straight RGBA to premultiplied, as the files are loaded.
void premultiply(Image& image);

// The picture at half size, each pixel the mean of the 2x2 it covers (odd edges drop their
// last row or column); for premultiplied colour that is the right filter. Never below 1x1.
Image half_size(const Image& image);

// A whole text file; false when it cannot be read.
bool read_text_file(const std::string& path, std::string& out);

// Where read_text_file finds the renderer's files when not on a disk (the page keeps the ones it
// fetched in memory); none set reads the disk.
using FileReader = engine::Callback<bool(const std::string& path, std::string& out)>;
void set_file_reader(FileReader reader);

}  // namespace gles
