#pragma once
// The stage catalogue "DBmap.json": one reader for the whole run, kept across scenes, answering
// lookups by sheet and stage number.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace numbox {

class ReadJson : public engine::Behaviour {
 public:
  const char* kind() const override { return "ReadJson"; }
  ReadJson() : m_strName("DBmap.json") {}

  // The single reader: found among the live objects or made on a kept host named "ReadJson".
  static ReadJson* INSTANCE(engine::World& world);

  void start() override { ReadMapData(); }
  void ReadMapData();
  void Interpret(const std::string& text);

  // The first record of `sheet` whose "name" reads as `name`; null when none does.
  const nlohmann::json* GetItem(const std::string& sheet, const std::string& name) const;

  // Raw values of a record; a missing sheet, record or member stops the caller (DataError).
  const nlohmann::json& GetName(const std::string& sheet, int id) const {
    return Get(sheet, id, "name");
  }
  const nlohmann::json& GetMapSizeX(const std::string& sheet, int id) const {
    return Get(sheet, id, "mapsizex");
  }
  const nlohmann::json& GetMapSizeY(const std::string& sheet, int id) const {
    return Get(sheet, id, "mapsizey");
  }
  const nlohmann::json& GetStartPos(const std::string& sheet, int id) const {
    return Get(sheet, id, "start");
  }
  const nlohmann::json& GetEndPos(const std::string& sheet, int id) const {
    return Get(sheet, id, "end");
  }
  const nlohmann::json& GetMoveChance(const std::string& sheet, int id) const {
    return Get(sheet, id, "movechance");
  }
  const nlohmann::json& GetBoxnums(const std::string& sheet, int id) const {
    return Get(sheet, id, "boxnums");
  }
  const nlohmann::json& GetStarpos(const std::string& sheet, int id) const {
    return Get(sheet, id, "star");
  }

  // The caller's conversions, with errors naming file, stage and field.
  int GetInt(const std::string& sheet, int id, const char* key) const;
  std::vector<int> GetIntList(const std::string& sheet, int id, const char* key) const;
  // The pieces of a comma list, unparsed.
  std::vector<std::string> GetPieces(const std::string& sheet, int id, const char* key) const;

  bool loaded() const { return loaded_; }

  std::string m_strName;
  nlohmann::json subData;

 private:
  const nlohmann::json& Get(const std::string& sheet, int id, const char* key) const;
  std::string Where(int id, const char* key) const;
  static engine::Ref<ReadJson> m_plnstance;
  bool loaded_ = false;
};

}  // namespace numbox
