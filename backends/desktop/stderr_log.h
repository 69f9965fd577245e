#pragma once
// The desktop's debug log: warnings and errors on stderr, marked; the plain lines too with
// --verbose. --log FILE keeps every line in a file as well. Lines come from the store's and the
// sound's opening threads too; each is one stdio call, whole.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/log.h"

namespace desktop {

class StderrLog : public platform::Log {
 public:
  StderrLog(bool verbose, const std::string& file) : verbose_(verbose) {
    if (file.empty()) return;
    file_ = std::fopen(file.c_str(), "w");
    if (file_ == nullptr) {
      std::fprintf(stderr, "numbox: error: --log: cannot write \"%s\"; no log file is kept\n",
                   file.c_str());
    }
  }
  ~StderrLog() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  StderrLog(const StderrLog&) = delete;
  StderrLog& operator=(const StderrLog&) = delete;

  void write(platform::LogLevel level, std::string_view line) override {
    const char* mark = level == platform::LogLevel::Error     ? "error: "
                       : level == platform::LogLevel::Warning ? "warning: "
                                                              : "";
    if (verbose_ || level != platform::LogLevel::Plain) {
      std::fprintf(stderr, "numbox: %s%.*s\n", mark, int(line.size()), line.data());
    }
    if (file_ != nullptr) {
      std::fprintf(file_, "%s%.*s\n", mark, int(line.size()), line.data());
      std::fflush(file_);
    }
  }

 private:
  bool verbose_;
  std::FILE* file_ = nullptr;
};

}  // namespace desktop
