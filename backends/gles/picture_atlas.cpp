#include "backends/gles/picture_atlas.h"

#include <nlohmann/json.hpp>

namespace gles {

const Picture* PictureAtlas::find(const std::string& name) const {
  const auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

void PictureAtlas::add(const std::string& name, const Picture& picture, int width, int height) {
  pictures_[name] = picture;
  width_ = width;
  height_ = height;
}

bool PictureAtlas::parse(const std::string& json_text, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(json_text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not JSON";
    return false;
  }
  try {
    if (!j.contains("width") || !j.contains("height") || !j.contains("pictures") ||
        !j["pictures"].is_object()) {
      error = "no width, height or pictures";
      return false;
    }
    std::map<std::string, Picture> pictures;
    for (const auto& [name, p] : j["pictures"].items()) {
      if (!p.contains("rect") || p["rect"].size() != 4) {
        error = "picture \"" + name + "\" has no rect of 4 numbers";
        return false;
      }
      Picture pic;
      pic.x = p["rect"][0].get<float>();
      pic.y = p["rect"][1].get<float>();
      pic.w = p["rect"][2].get<float>();
      pic.h = p["rect"][3].get<float>();
      if (p.contains("border")) {
        if (p["border"].size() != 4) {
          error = "picture \"" + name + "\" has a border that is not 4 numbers";
          return false;
        }
        for (int k = 0; k < 4; ++k) pic.border[k] = p["border"][k].get<float>();
      }
      pictures[name] = pic;
    }
    width_ = j["width"].get<int>();
    height_ = j["height"].get<int>();
    if (width_ <= 0 || height_ <= 0) {
      error = "empty atlas size";
      return false;
    }
    pictures_ = std::move(pictures);
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace gles
