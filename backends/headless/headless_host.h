#pragma once
// A whole run without a window: the headless platform, a World on a virtual clock, and a finger.
// Tests and the headless runner drive the game through it.
#include <memory>
#include <string>

#include "backends/headless/null_audio.h"
#include "backends/headless/recording_device.h"
#include "backends/headless/touch_driver.h"
#include "backends/native/captured_log.h"
#include "backends/native/directory_files.h"
#include "backends/native/folder_textures.h"
#include "backends/native/memory_prefs.h"
#include "backends/stubs/stub_ads.h"
#include "backends/stubs/stub_app_services.h"
#include "backends/stubs/stub_game_services.h"
#include "backends/stubs/stub_sharing.h"
#include "engine/world.h"
#include "platform/platform.h"

namespace headless {

// What the scriptable ads service does: nothing ready, or every video ready with this result.
enum class AdsScript { None, Finished, Skipped, Failed };
// Sign-in refused, accepted, or no game-services platform at all (the game keeps its own).
enum class ServicesMode { Refuse, Accept, Local };

struct HostOptions {
  std::string data_dir;
  std::string prefs_file;  // empty: in memory
  std::string language = "en";
  std::string assets_dir;  // the generated textures; empty: none exists
  bool echo_log = false;
  engine::Vec2 screen{1080, 1920};
  AdsScript ads = AdsScript::None;
  ServicesMode services = ServicesMode::Refuse;
};

class HeadlessHost {
 public:
  explicit HeadlessHost(const HostOptions& options);
  ~HeadlessHost();

  engine::World& world() { return *world_; }
  platform::PreferenceStore& prefs() { return *prefs_; }
  // The save file is open in another copy of the game: this host should not play.
  bool save_in_use() const { return save_in_use_; }
  CapturedLog& log() { return log_; }
  RecordingDevice& device() { return device_; }
  NullAudio& audio() { return audio_; }
  StubAds& ads() { return ads_; }
  StubGameServices& game_services() { return game_services_; }
  StubSharing& sharing() { return sharing_; }
  TouchDriver& finger() { return finger_; }
  engine::InputQueue& input() { return input_; }

  // One frame of dt seconds, with the touches the input queue makes of that frame.
  void frame(float dt);
  // Frames of 1/fps until `seconds` have passed (the last one shortened to land exactly).
  void advance(double seconds, double fps);
  double fps = 60;

  using Dir = engine::Direction;
  // A key swipe, as the arrow keys play one: a drag low in the middle of the screen.
  void swipe(Dir dir) { input_.key_swipe(dir); }
  // Queues a press and release at the centre of the visible button on the object `name`;
  // false when there is none, when its scroll view has moved that centre out of sight, or when
  // another control lies over it there (the tap would land on that one): `why` then says which.
  bool tap(const std::string& name, std::string* why = nullptr);
  // Frames at `fps` until the finger and the input queue have played what they hold.
  void play_finger();

 private:
  CapturedLog log_;
  std::unique_ptr<platform::PreferenceStore> prefs_;
  bool save_in_use_ = false;
  std::unique_ptr<DirectoryDataFiles> files_;
  FolderTextures textures_;
  RecordingDevice device_;
  NullAudio audio_;
  StubAds ads_;
  StubGameServices game_services_;
  StubSharing sharing_;
  StubAppServices app_services_;
  platform::Platform platform_;
  std::unique_ptr<engine::World> world_;
  TouchDriver finger_;
  engine::InputQueue input_;
};

}  // namespace headless
