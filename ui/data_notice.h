#pragma once
// The on-screen notice that a shipped data file is damaged. Every warning or error line that names
// a data file (a ".json" file) still goes to the log; the notice, over every screen, names each
// such file with the latest of its lines, while the game goes on with what it has. A tap on the
// notice hides it; a line not seen before shows it again.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace numbox {

inline constexpr const char* kDataNotice = "DataNotice";

// Puts the notice's watch in front of the world's log. Once, before the first scene starts.
void install_data_notice(engine::World& world);

// What the notice shows now, line by line; empty while it is hidden.
std::vector<std::string> data_notice_lines(const engine::World& world);

// The data file a log line names (the first word ending in ".json"), or empty.
std::string data_file_named(const std::string& line);

// `text` broken at spaces into lines of at most `width` characters, at most `lines` of them;
// what does not fit ends in "…".
std::string wrapped(const std::string& text, std::size_t width, std::size_t lines);

}  // namespace numbox
