#pragma once
// The shape both shipped catalogues share ("DBmap.json" and "DBtileset.json"): one reader for the
// whole run on a kept host, loaded by the logged data read, answering lookups by sheet and
// position. Each catalogue is a thin class over this one that names its file and its getters.
#include <string>
#include <vector>

#include "core/data_error.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/world.h"
#include "json/rapidjson.h"

namespace numbox {

class JsonCatalogue : public engine::Behaviour {
 public:
  // `record` names a position in log lines ("stage", "tile"); `without` says what a file that
  // cannot be read leaves the game without.
  JsonCatalogue(std::string file, std::string record, std::string without)
      : m_strName(std::move(file)), record_(std::move(record)), without_(std::move(without)) {}

  void start() override { ReadMapData(); }
  // Fetches the file again; the parse replaces the whole document.
  void ReadMapData();
  void Interpret(const std::string& text);

  // The first record of `sheet` whose "name" reads as `name`; null when none does.
  const json::Value* GetItem(const std::string& sheet, const std::string& name) const;

  // The caller's conversions, with errors naming file, record and field.
  Result<int> GetInt(const std::string& sheet, int id, const char* key) const;
  // An integer from `low` to `high`; one outside is a data error that says so.
  Result<int> GetIntWithin(const std::string& sheet, int id, const char* key, int low,
                           int high) const;
  Result<std::vector<int>> GetIntList(const std::string& sheet, int id, const char* key) const;
  Result<std::string> GetText(const std::string& sheet, int id, const char* key) const;
  // The pieces of a comma list, unparsed.
  Result<std::vector<std::string>> GetPieces(const std::string& sheet, int id,
                                             const char* key) const;
  // Records in `sheet`; 0 when there is no such sheet.
  int Count(const std::string& sheet) const;

  bool loaded() const { return loaded_; }

  std::string m_strName;
  json::Document subData;  // null until read, and when the text is not JSON

 protected:
  // The sheet `sheet` when the document has one as an array; null otherwise.
  const json::Value* Sheet(const std::string& sheet) const;
  // A raw member, or why a sheet, record or member is missing.
  Result<const json::Value*> Get(const std::string& sheet, int id, const char* key) const;

  // The single reader of type T: the recorded one, else the first live one, else a new one on
  // a kept host named `host`.
  template <class T>
  static T* find_or_make(engine::World& world, engine::Ref<T>& recorded, const char* host) {
    // One thread runs the game; the lock of a threaded engine has nothing to guard here.
    if (T* r = recorded.get()) return r;
    if (T* found = world.find_first<T>()) {
      recorded = engine::Ref<T>(found);
      return found;
    }
    engine::GameObject& o = world.create(host);
    o.set_persistent(true);
    T& reader = o.add<T>();
    recorded = engine::Ref<T>(&reader);
    return &reader;
  }

 private:
  std::string Where(int id, const char* key) const;
  std::string record_, without_;
  bool loaded_ = false;
};

}  // namespace numbox
